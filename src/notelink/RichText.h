#pragma once
// A note's text with its character formatting in plain data form, and the
// Rich Text Format reader and writer over it, with the plain-text reading
// and writing that note import and export share. No window is involved:
// the note page converts this form to and from its document.

#include <QByteArray>
#include <QList>
#include <QString>

namespace cairn {

struct RichStyle {
    QString family;
    double size = 12; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    quint32 colour = 0; // 24-bit, red in the low byte

    bool operator==(const RichStyle &o) const
    {
        return size == o.size && bold == o.bold && italic == o.italic && underline == o.underline
            && strikethrough == o.strikethrough && colour == o.colour && family == o.family;
    }
    bool operator!=(const RichStyle &o) const { return !(*this == o); }
};

struct RichRun {
    int length = 0;
    RichStyle style;
    bool operator==(const RichRun &o) const { return length == o.length && style == o.style; }
};

// Text with LF line breaks, covered in order by runs of one style each; no
// run is empty and no two neighbours share a style.
struct RichText {
    QString text;
    QList<RichRun> runs;

    // Appends text in a style, joining it to the last run when that has it.
    void append(const QString &more, const RichStyle &style);
    bool operator==(const RichText &o) const { return text == o.text && runs == o.runs; }
};

// True when the first non-blank bytes are "{\rtf".
bool LooksLikeRtf(const QByteArray &bytes);

// Reads Rich Text Format; false (form untouched) when the bytes are not
// rich text. A file that ends before its groups close is read to its end.
// Font sizes are kept to those the font dialog offers.
bool ReadRtf(const QByteArray &bytes, RichText *form);

// Writes the form as 7-bit Rich Text Format.
QByteArray WriteRtf(const RichText &form);

// Plain text as a note takes it: UTF-8 when valid (a BOM is dropped),
// UTF-16 with a BOM, else Windows-1252; CR LF, CR and LF become LF and NUL
// characters are dropped.
QString DecodePlainText(const QByteArray &bytes);
// UTF-8 without a BOM, LF line ends.
QByteArray EncodePlainText(const QString &text);

} // namespace cairn
