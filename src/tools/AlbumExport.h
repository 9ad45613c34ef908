#pragma once
// The album export, window-free: the rules of the album dialog's number
// boxes, the dialog's state as the page writer's options, and the picture
// files made beside the page, one picture at a time.

#include "pages/PageExport.h"
#include "tools/HtmlExportOptions.h"
#include "tools/HtmlPage.h"

#include <QFile>

namespace cairn {

// A box's number: optional blanks, an optional sign, digits, then
// optionally "." and digits. False for anything else ("1e3", "2,5", "").
bool BoxNumber(const QString &text, double *value);
// A number as the arrows write it: plain decimal, "6" or "3.5".
QString PlainNumber(double value);
// The column box: what leaving it, its Down and its Up arrow make of a text.
QString ColumnLeave(const QString &text);
QString ColumnDown(const QString &text);
QString ColumnUp(const QString &text);
// A quality box, the same three.
QString QualityLeave(const QString &text);
QString QualityDown(const QString &text);
QString QualityUp(const QString &text);
// A whole number, halves to the even neighbour.
int RoundHalfEven(double value);

// The album dialog's controls.
struct AlbumExportChoice : ExportChoice {
    QString columns = QStringLiteral("5");
    bool compressThumbs = true; // chkThumb
    QString thumbQuality = QStringLiteral("60");
    bool compressImages = true; // chkImage: large JPEG pictures, else copies
    QString imageQuality = QStringLiteral("60");
};
// What the export is given: the page's options, the two JPEG qualities
// (0 to 100) and whether large pictures are made. Each box's leave rule
// is applied first.
struct AlbumExport {
    HtmlOptions options;
    int thumbQuality = 100;
    int imageQuality = 100;
    bool bigImages = true;
};
AlbumExport AlbumExportOptions(const AlbumExportChoice &choice);

// "Converting image 3/12..." with large pictures, else "Copying image 3/12...".
QString PictureProgressText(int n, int count, bool bigImages);

// Makes the files of an album's pictures in a folder: "image{n}.jpg" for
// each, and "imgb{n}.jpg" or a copy of the picture file. No file of the
// user's is ever written over: a copy takes the first free name
// ("name (2).ext") unless a file of its name holds the same bytes.
class AlbumPictureFiles {
public:
    AlbumPictureFiles(AlbumExportSource source, QString folder, int thumbQuality, int imageQuality, bool bigImages);

    // The album picture a generated name would write over, "" for none.
    QString overwrittenPicture() const;

    struct Result {
        bool ok = true;
        QString target;      // the name the picture's cell links to
        QString description; // "Cannot read " + path + ": " + reason
        long number = 0;
    };
    // Picture n (from 1) of the source.
    Result write(int n) const;
    int count() const { return int(m_source.pictures.size()); }

private:
    QString thumbName(int n) const;
    QString bigName(int n) const;
    bool writeJpeg(const QImage &image, const QString &name, int quality, Result &result) const;
    bool copy(const QString &path, QFile &source, Result &result) const;

    AlbumExportSource m_source;
    QString m_folder;
    int m_thumbQuality;
    int m_imageQuality;
    bool m_bigImages;
};

} // namespace cairn
