#pragma once
// The document in plain data form, and the document file (.cnh) that holds it.
//
// A document is its nodes in tree index order (root first, every parent
// before its children), each with the header every node has and the body of
// its kind. Reading keeps the bytes that were read and decodes a node's body
// only when it is asked for, so a large document opens quickly and a body that
// is never touched is written back byte for byte.

#include "tree/KeyIndex.h"

#include <QByteArray>
#include <QAnyStringView>
#include <QByteArrayView>
#include <QExplicitlySharedDataPointer>
#include <QSharedData>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <variant>

namespace cairn {

struct NoteBody {
    QString fontName = QStringLiteral("Arial");
    bool bold = false;
    bool italic = false;
    double size = 10;
    bool strikethrough = false;
    bool underline = false;
    quint32 colour = 0; // 24-bit, red in the low byte
    QString text;       // LF line breaks

    bool operator==(const NoteBody &o) const;
};

// The widest column a list page can show, in twips: Qt's widest header
// section (1048575 pixels) at 15 twips a pixel. The reader refuses wider ones,
// which a page would show, and so save, at another width.
inline constexpr int MaxColumnWidth = 1048575 * 15;

struct ListColumn {
    QString text;
    QString definition; // the field definition, kept character for character
    int width = 1440;   // twips, up to MaxColumnWidth

    bool operator==(const ListColumn &o) const;
};

struct ListBody {
    QList<ListColumn> columns;
    // One row per entry: the entry's text, then its sub-items; a row has
    // max(1, column count) cells.
    QList<QStringList> entries;

    bool operator==(const ListBody &o) const;
};

struct AlbumPicture {
    QString path;
    QString title;

    bool operator==(const AlbumPicture &o) const;
};

struct AlbumBody {
    // Thumbnails in their order (thumbnail mode) or rows in list order.
    QList<AlbumPicture> pictures;

    bool operator==(const AlbumBody &o) const;
};

struct LinkRow {
    QString title;
    QString target;
    QString kind; // "File", "Folder", "Email" or "WWW"

    bool operator==(const LinkRow &o) const;
};

struct HyperBody {
    QList<LinkRow> links;

    bool operator==(const HyperBody &o) const;
};

// What the nodes of a document share and never change: the bytes it was
// read from, or a body's value. It counts its own users, so a node's handle
// to it is one pointer.
class SharedPart : public QSharedData {
public:
    virtual ~SharedPart() = default;
};

// The bytes a document was read from, which its nodes keep until they are
// changed.
class SourceBytes : public SharedPart {
public:
    explicit SourceBytes(QByteArray b) : bytes(std::move(b)) {}
    const QByteArray bytes;
};
using SourceRef = QExplicitlySharedDataPointer<const SourceBytes>;

// The body of one node: either still the bytes it was read from, or a value.
// Folders have no body.
class NodeBody {
public:
    using Value = std::variant<std::monostate, NoteBody, ListBody, AlbumBody, HyperBody>;

    NodeBody() = default;
    NodeBody(NoteBody v) : m_data(new SharedValue(std::move(v))) {}
    NodeBody(ListBody v) : m_data(new SharedValue(std::move(v))) {}
    NodeBody(AlbumBody v) : m_data(new SharedValue(std::move(v))) {}
    NodeBody(HyperBody v) : m_data(new SharedValue(std::move(v))) {}

    // The longest raw body; no document read is longer (MaxDocumentBytes).
    static constexpr qsizetype MaxRawLength = 0xFFFFFFFF;
    // A body that stays undecoded in source[offset, offset + length) until
    // it is asked for. The source must have been validated by the reader.
    static NodeBody raw(SourceRef source, qsizetype offset, qsizetype length);
    // The same, for a body known to be of the given node kind; asking it for
    // another kind then gives an empty value without looking at the bytes.
    static NodeBody raw(SourceRef source, qsizetype offset, qsizetype length, long kind);

    bool isRaw() const { return m_raw; }
    // The node kind of a raw body as the reader found it (0 when not known).
    long rawKind() const { return m_rawKind; }
    // The undecoded bytes (empty unless isRaw()).
    QByteArrayView rawBytes() const;

    // Decoded contents; a raw body is decoded on every call, so callers that
    // need it twice keep the value. Asking for the wrong kind gives an empty value.
    NoteBody note() const;
    ListBody list() const;
    AlbumBody album() const;
    HyperBody hyper() const;
    // The body as a value of the given node kind (see note()).
    NodeBody decoded(long kind) const;
    // How many raw bodies were decoded in this run (what a benchmark counts).
    static long decodeCount();

    // The value (std::monostate for a raw body or a folder's).
    const Value &value() const;

private:
    class SharedValue : public SharedPart {
    public:
        explicit SharedValue(Value v) : value(std::move(v)) {}
        const Value value;
    };

    // A document holds a body per node, most of them raw, so a body is
    // small: the source bytes of a raw body or the value lives apart,
    // shared by copies and never changed.
    QExplicitlySharedDataPointer<const SharedPart> m_data;
    qsizetype m_offset = 0;
    quint32 m_length = 0;
    qint8 m_rawKind = 0;
    bool m_raw = false;
};

class DocNode {
public:
    DocNode() = default;
    DocNode(QString key, QString parentKey, QString name, QString icon, QString tag,
            QString noteBox = {}, NodeBody body = {});

    NodeBody body;

    // The header's texts, in the order of their fields: the key, the parent's
    // key (empty for the root), the name, the icon, the tag and the note-box
    // text (LF line breaks). A node that was read decodes each from the
    // bytes read when it is first asked for, so a large document holds no
    // string for what is never shown, and writes each it was not given as
    // those bytes.
    enum Text { Key, ParentKey, Name, Icon, Tag, NoteBox };
    const QString &key() const { return text(Key); }
    const QString &parentKey() const { return text(ParentKey); }
    const QString &name() const { return text(Name); }
    const QString &icon() const { return text(Icon); }
    const QString &tag() const { return text(Tag); }
    const QString &noteBox() const { return text(NoteBox); }
    void setKey(const QString &key);
    void setParentKey(const QString &parentKey) { setText(ParentKey, parentKey); }
    void setName(const QString &name) { setText(Name, name); }
    void setIcon(const QString &icon) { setText(Icon, icon); }
    void setTag(const QString &tag) { setText(Tag, tag); }
    void setNoteBox(const QString &noteBox) { setText(NoteBox, noteBox); }
    // The key or the parent's key without making a string of it: the bytes
    // read when they are plain ASCII (as every key this program makes is),
    // else the decoded string.
    QAnyStringView keyView() const { return view(Key); }
    QAnyStringView parentKeyView() const { return view(ParentKey); }

    // Takes every text from the header fields read at source[offset], each
    // ended by its splitter, for a node of the given kind. The reader has
    // checked them.
    void setRead(SourceRef source, qsizetype offset, long kind);
    // The text's bytes in file form while it is as read; false once it was
    // set. What is written for a text that was not set.
    bool readBytes(Text which, QByteArrayView *bytes) const;
    // The text, without keeping a decoded copy (for a look at every node).
    QString peek(Text which) const;

    // The node kind of the key (KindNone for none).
    long kind() const { return m_kind; }

private:
    const QString &text(Text which) const;
    void setText(Text which, const QString &text);
    QAnyStringView view(Text which) const;

    // The decoded or given texts, made when the first is needed: most nodes
    // of a large document never need them. Copies are deep.
    class Texts {
    public:
        Texts() = default;
        Texts(const Texts &o) : m_p(o.m_p ? std::make_unique<Array>(*o.m_p) : nullptr) {}
        Texts(Texts &&) noexcept = default;
        Texts &operator=(const Texts &o)
        {
            if (this != &o)
                m_p = o.m_p ? std::make_unique<Array>(*o.m_p) : nullptr;
            return *this;
        }
        Texts &operator=(Texts &&) noexcept = default;
        QString &operator[](int i)
        {
            if (!m_p)
                m_p = std::make_unique<Array>();
            return (*m_p)[size_t(i)];
        }
        QString at(int i) const { return m_p ? (*m_p)[size_t(i)] : QString(); }
        void clear() { m_p.reset(); }

    private:
        using Array = std::array<QString, 6>;
        std::unique_ptr<Array> m_p;
    };

    mutable Texts m_texts;
    SourceRef m_source;
    quint32 m_offset = 0;
    quint8 m_read = 0;             // a bit per text still as read
    mutable quint8 m_decoded = 63; // a bit per text in m_texts
    qint8 m_kind = 0;
};

struct NodeTag;

// The running counters after a document is read: each kind counter is the
// highest number among that kind's key suffixes and page indexes; the note-box
// counter the highest note-box index.
struct DocCounters {
    long lngFolderCounter = 0;
    long lngNoteCounter = 0;
    long lngListCounter = 0;
    long lngAlbCounter = 0;
    long lngHyperCounter = 0;
    long lngSNoteCounter = 0;

    // The counter of a node kind (0 for a number of no kind).
    long of(long kind) const;
    // Counts a node of the given kind, key and tag.
    void count(long kind, QAnyStringView key, const NodeTag &tag);
};

struct Document {
    QList<DocNode> nodes;
    // Each node's index in nodes by its key, as the reader found them (empty
    // for a document made otherwise), so the node store need not build its
    // own. Whoever changes the keys or the order of nodes clears it.
    KeyIndex keys;
    // The counters as the reader counted them, so that opening need not look
    // at every header again (none for a document made otherwise); whoever
    // changes the nodes read clears them.
    std::optional<DocCounters> readCounters;

    // A new store: the root "New Store" alone.
    static Document newStore();
    DocCounters counters() const;
};

// A refusal to read: the message box title and text.
struct DocumentError {
    QString title;
    QString text;
};

inline const QString ErrorReadingTitle = QStringLiteral("Error reading");
inline const QString DamagedFileText =
    QStringLiteral("The file is damaged or is not a Cairnholder file.");
inline const QString ErrorOpeningTitle = QStringLiteral("Error in opening");
inline const QString DamagedCharactersText = QStringLiteral(
    "The file has damaged characters. They are shown as \uFFFD; saving writes them so.");

// The largest document read: a node keeps where its header starts in 32 bits.
inline constexpr qsizetype MaxDocumentBytes = 0xFFFFFFFF;

// Reads document bytes. On a damaged or foreign file returns false with the
// "Error reading" error and leaves *out untouched. A file that reads with
// damaged characters (invalid UTF-8, shown as U+FFFD) gives true and, when
// warning is given, the message to show once it is open in *warning. The
// whole file is checked, bodies included, so decoding a body of the result
// later cannot fail. The bodies stay raw and share the bytes (which are
// copied only when they have to be converted: Windows-1252, damaged
// characters, CR LF line ends, or bytes the QByteArray does not own).
bool ReadDocument(const QByteArray &bytes, Document *out, DocumentError *error,
                  DocumentError *warning = nullptr);
// Writes a document; for every file this program wrote,
// WriteDocument(read(bytes)) == bytes. Raw bodies, and the texts of a node
// still as read, are copied byte for byte.
// Every "‡" of a text is written followed by U+2060 (the reader drops
// it again), and CR LF or a lone CR in a text is written as LF. A body whose
// kind does not match its node's key is written as the empty body of the
// key's kind; a node's key must have a kind (see GetNodeType).
QByteArray WriteDocument(const Document &document);

// Reads a document file; a missing or unreadable path, one that is no
// regular file (see ReadRegularFile) or one larger than MaxDocumentBytes
// gives "Cannot open " + path titled "Error in opening". Never changes the
// file. *warning as for ReadDocument.
bool ReadDocumentFile(const QString &path, Document *out, DocumentError *error,
                      DocumentError *warning = nullptr);
// Writes the document through a temporary file that replaces the old one only
// when it is complete, so a failed save leaves the old file whole. On failure
// returns false with the system's reason (see SaveFileWhole).
bool WriteDocumentFile(const QString &path, const Document &document, QString *reason);

} // namespace cairn
