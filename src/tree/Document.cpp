/*
 * Holds a tree document as nodes whose header texts and bodies stay byte ranges of the bytes they
 * were read from until asked for, and reads and writes its text format. ReadDocument checks the
 * whole input once: per node six header fields, then for every non-folder a Related line and a
 * body checked by its kind's parser, then an End line. It keeps each node's offset and its body's
 * range in a shared SourceBytes. DocNode decodes a header text on first use and caches it, while
 * NodeBody parses a raw body again, with the same parser, on every accessor call. Writing copies
 * texts and bodies still as read unchanged and serialises the others in the same layout.
 */
#include "tree/Document.h"

#include "platform/Files.h"
#include "tree/DocumentText.h"
#include "tree/NodeModel.h"

#include <QHash>
#include <QMutex>

#include <atomic>
#include <cmath>

namespace cairn {

using namespace doctext;

// Compares every stored field; the size is compared as an exact double.
bool NoteBody::operator==(const NoteBody &o) const
{
    return fontName == o.fontName && bold == o.bold && italic == o.italic && size == o.size
        && strikethrough == o.strikethrough && underline == o.underline
        && colour == o.colour && text == o.text;
}

bool ListColumn::operator==(const ListColumn &o) const
{
    return text == o.text && definition == o.definition && width == o.width;
}

bool ListBody::operator==(const ListBody &o) const
{
    return columns == o.columns && entries == o.entries;
}

bool AlbumPicture::operator==(const AlbumPicture &o) const
{
    return path == o.path && title == o.title;
}

bool AlbumBody::operator==(const AlbumBody &o) const { return pictures == o.pictures; }

bool LinkRow::operator==(const LinkRow &o) const
{
    return title == o.title && target == o.target && kind == o.kind;
}

bool HyperBody::operator==(const HyperBody &o) const { return links == o.links; }

// The kind is derived from the key through GetNodeType, as setKey does, so kind() agrees with the
// key.
DocNode::DocNode(QString key, QString parentKey, QString name, QString icon, QString tag,
                 QString noteBox, NodeBody body)
    : body(std::move(body)), m_kind(qint8(GetNodeType(key)))
{
    m_texts[Key] = std::move(key);
    m_texts[ParentKey] = std::move(parentKey);
    m_texts[Name] = std::move(name);
    m_texts[Icon] = std::move(icon);
    m_texts[Tag] = std::move(tag);
    m_texts[NoteBox] = std::move(noteBox);
}

void DocNode::setKey(const QString &key)
{
    // kind() reads m_kind, not the key, so it must be recomputed whenever the key changes.
    setText(Key, key);
    m_kind = qint8(GetNodeType(key));
}

namespace {

// True for an empty view as well; any byte with the high bit set makes it false.
bool isAscii(QByteArrayView bytes)
{
    for (const char c : bytes)
        if (uchar(c) >= 0x80)
            return false;
    return true;
}

} // namespace

// Makes the node read-backed: all six header texts live in source at offset, which must be where
// the node's first header field starts, because readBytes rescans from there. Clearing m_decoded
// and m_texts drops any texts set before. kind is stored as given, not derived again from the key.
void DocNode::setRead(SourceRef source, qsizetype offset, long kind)
{
    m_source = std::move(source);
    m_offset = quint32(offset);
    m_read = (1 << Key) | (1 << ParentKey) | (1 << Name) | (1 << Icon) | (1 << Tag) | (1 << NoteBox);
    m_decoded = 0;
    m_kind = qint8(kind);
    m_texts.clear();
    // A key is looked up as its bytes only when they are plain ASCII, which
    // read as themselves; any other is decoded now.
    for (const Text which : {Key, ParentKey}) {
        QByteArrayView bytes;
        readBytes(which, &bytes);
        if (!isAscii(bytes))
            text(which);
    }
}

// Lets a text be compared without building a QString. A text already decoded or set, or one not
// read-backed, comes from text(); otherwise its bytes are shown as Latin-1. For Key and ParentKey,
// setRead has already decoded every non-ASCII case, so the bytes left read the same either way.
QAnyStringView DocNode::view(Text which) const
{
    QByteArrayView bytes;
    if ((m_decoded & (1 << which)) || !readBytes(which, &bytes))
        return text(which);
    return QLatin1StringView(bytes.data(), bytes.size());
}

// Finds a read-backed text by scanning the node's header again from its offset. It reads which + 1
// fields and keeps the last, so the Text values must follow the fields' order in the file, with
// Key first and NoteBox sixth. For example, Name, the third field, takes three field reads.
// Returns false, leaving bytes untouched, once the text has been set.
bool DocNode::readBytes(Text which, QByteArrayView *bytes) const
{
    if (!(m_read & (1 << which)))
        return false;
    const char *const begin = m_source->bytes.constData();
    Scanner sc(begin + m_offset, begin + m_source->bytes.size());
    Span span;
    for (int i = 0; i <= which; ++i)
        sc.field(&span);
    *bytes = QByteArrayView(span.p, span.n);
    return true;
}

namespace {

// The icon names are a handful, each shown for thousands of nodes: the
// first few seen are decoded once and shared by every node that shows them.
QString sharedIcon(QByteArrayView bytes)
{
    // The lock guards the shared list, which any call may extend. The list only grows; once it
    // holds 64 names, a new name is decoded on every call and not kept.
    static QMutex lock;
    static QList<std::pair<QByteArray, QString>> names;
    constexpr qsizetype MaxNames = 64;
    const QMutexLocker locked(&lock);
    for (const auto &[known, name] : std::as_const(names))
        if (known == bytes)
            return name;
    QString name = decodeText(Span{bytes.data(), bytes.size()});
    if (names.size() < MaxNames)
        names.append({bytes.toByteArray(), name});
    return name;
}

} // namespace

// Gives a text without caching it, so a const caller such as the writer or counters() leaves the
// node as it is. A decoded or set text comes from m_texts; otherwise its bytes are decoded afresh,
// icons through the shared cache.
QString DocNode::peek(Text which) const
{
    QByteArrayView bytes;
    if ((m_decoded & (1 << which)) || !readBytes(which, &bytes))
        return m_texts.at(which);
    if (which == Icon)
        return sharedIcon(bytes);
    return decodeText(Span{bytes.data(), bytes.size()});
}

const QString &DocNode::text(Text which) const
{
    // After the first call the decoded bit makes later calls return the stored string. The
    // returned reference follows that entry, which setText or setRead can replace.
    if (!(m_decoded & (1 << which))) {
        m_texts[which] = peek(which);
        m_decoded |= quint8(1 << which);
    }
    return m_texts[which];
}

void DocNode::setText(Text which, const QString &text)
{
    m_texts[which] = text;
    m_decoded |= quint8(1 << which);
    // Clearing the read bit detaches the text from the source bytes. readBytes then returns false
    // for it, and the writer serialises the new string instead of copying the old bytes.
    m_read &= quint8(~(1 << which));
}

// ---------------------------------------------------------------------------
// Bodies. One parser per kind serves both the reader, which only checks the
// bytes (out == nullptr), and the decoding of a raw body later, so a body the
// reader accepted always decodes.

namespace {

bool parseBool(Span s, bool *out)
{
    // Only the exact, case-sensitive words True and False are accepted; anything else fails the
    // whole body.
    if (s == "True") {
        *out = true;
        return true;
    }
    if (s == "False") {
        *out = false;
        return true;
    }
    return false;
}

template <class Sink>
bool parseNote(Scanner &sc, Sink *out)
{
    // A note body is one line of seven fields (font name, bold, italic, size, strikethrough,
    // underline, colour) in the order writeNote emits, then its text. The field count and the line
    // end are checked before any value, and out is filled only after every part has parsed.
    Span f[7];
    for (Span &field : f)
        if (!sc.field(&field))
            return false;
    if (!sc.newline())
        return false;
    bool flags[4];
    double size = 0;
    quint32 colour = 0;
    if (!parseBool(f[1], &flags[0]) || !parseBool(f[2], &flags[1])
        || !parseBool(f[4], &flags[2]) || !parseBool(f[5], &flags[3])
        || !parseWritableNumber(f[3], &size) || !parseColour(f[6], &colour))
        return false;
    Span text;
    if (!sc.bodyText(&text))
        return false;
    if (out) {
        out->fontName = decodeText(f[0]);
        out->bold = flags[0];
        out->italic = flags[1];
        out->size = size;
        out->strikethrough = flags[2];
        out->underline = flags[3];
        out->colour = colour;
        out->text = decodeText(text);
    }
    return true;
}

template <class Sink>
bool parseList(Scanner &sc, Sink *out)
{
    // A list body is a line with the column and entry counts, one line per column with text,
    // definition and width, then one line per cell of each entry. Example: 2 columns and 3 entries
    // take 1 + 2 + 3 × 2 = 9 lines. Widths above MaxColumnWidth fail the body; accepted ones are
    // rounded to the nearest int.
    Span countText[2];
    int columns = 0, entries = 0;
    if (!sc.field(&countText[0]) || !sc.field(&countText[1]) || !sc.newline()
        || !parseCount(countText[0], &columns) || !parseCount(countText[1], &entries))
        return false;
    if (out) {
        out->columns.reserve(columns);
        out->entries.reserve(entries);
    }
    for (int c = 0; c < columns; ++c) {
        Span text, definition, widthText;
        double width = 0;
        if (!sc.field(&text) || !sc.field(&definition) || !sc.field(&widthText)
            || !sc.newline() || !parseNumber(widthText, &width) || width > MaxColumnWidth)
            return false;
        if (out)
            out->columns.append(ListColumn{decodeText(text), decodeText(definition),
                                           int(std::lround(width))});
    }
    // A list with no columns still stores one cell per entry, matching writeList, which writes
    // max(1, columns) cells for every row.
    const int cells = std::max(1, columns);
    for (int e = 0; e < entries; ++e) {
        QStringList row;
        if (out)
            row.reserve(cells);
        for (int k = 0; k < cells; ++k) {
            Span cell;
            if (!sc.field(&cell) || !sc.newline())
                return false;
            if (out)
                row.append(decodeText(cell));
        }
        if (out)
            out->entries.append(std::move(row));
    }
    // Lines left after the counted entries fail the body.
    return sc.atBodyEnd();
}

template <class Sink>
bool parseAlbum(Scanner &sc, Sink *out)
{
    // Each album line holds a path and a title, repeated up to the body's end. An empty body is a
    // valid album with no pictures.
    while (!sc.atBodyEnd()) {
        Span path, title;
        if (!sc.field(&path) || !sc.field(&title) || !sc.newline())
            return false;
        if (out)
            out->pictures.append(AlbumPicture{decodeText(path), decodeText(title)});
    }
    return true;
}

template <class Sink>
bool parseHyper(Scanner &sc, Sink *out)
{
    // One line per link, holding title, target and kind, up to the body's end; zero links is
    // valid.
    while (!sc.atBodyEnd()) {
        Span title, target, kind;
        if (!sc.field(&title) || !sc.field(&target) || !sc.field(&kind) || !sc.newline())
            return false;
        if (out)
            out->links.append(LinkRow{decodeText(title), decodeText(target), decodeText(kind)});
    }
    return true;
}

// Checks the body of a node of the given kind starting at sc's position; on
// success sc stands on the body's end (the end-of-package token).
bool checkBody(Scanner &sc, long kind)
{
    // Folders have no body, so KindFolder, like any other kind not listed, fails here.
    // ReadDocument calls this only for kinds other than folders.
    switch (kind) {
    case KindNote:
        return parseNote<NoteBody>(sc, nullptr);
    case KindList:
        return parseList<ListBody>(sc, nullptr);
    case KindAlbum:
        return parseAlbum<AlbumBody>(sc, nullptr);
    case KindHyper:
        return parseHyper<HyperBody>(sc, nullptr);
    default:
        return false;
    }
}

// A body's value of the given kind: a raw body of that kind (or of none
// stated) decoded, a value of that kind copied, anything else empty.
std::atomic<long> g_decodes{0};

// Raw bodies are parsed on every call and not cached; each such parse adds one to g_decodes, which
// decodeCount reports. A raw body tagged with another kind gives an empty Body without parsing. So
// does one whose parser stops before the last byte, since pos must reach limit.
template <class Body, bool (*Parse)(Scanner &, Body *)>
Body decodeAs(const NodeBody &b, long kind)
{
    if (!b.isRaw()) {
        const auto *v = std::get_if<Body>(&b.value());
        return v ? *v : Body();
    }
    Body body;
    if (b.rawKind() != 0 && b.rawKind() != kind)
        return body;
    ++g_decodes;
    const QByteArrayView bytes = b.rawBytes();
    Scanner sc(bytes.data(), bytes.data() + bytes.size());
    if (!Parse(sc, &body) || sc.pos != sc.limit)
        return Body();
    return body;
}

} // namespace

long NodeBody::decodeCount() { return g_decodes; }

NodeBody NodeBody::raw(SourceRef source, qsizetype offset, qsizetype length)
{
    // Kind 0 means none stated: any of note(), list(), album() or hyper() will parse such a body,
    // and writeBody copies it for a node of any kind.
    return raw(std::move(source), offset, length, 0);
}

NodeBody NodeBody::raw(SourceRef source, qsizetype offset, qsizetype length, long kind)
{
    NodeBody body;
    // A null source, a negative or oversized length, or a range past the end gives an empty,
    // non-raw body instead of a failure.
    if (!source || offset < 0 || length < 0 || length > MaxRawLength || offset + length > source->bytes.size())
        return body;
    // The body holds a shared reference to the source, so the bytes stay alive as long as this
    // body does.
    body.m_data = QExplicitlySharedDataPointer<const SharedPart>(source.data());
    body.m_raw = true;
    body.m_offset = offset;
    body.m_length = quint32(length);
    body.m_rawKind = qint8(kind);
    return body;
}

const NodeBody::Value &NodeBody::value() const
{
    static const Value none;
    // m_data holds either the source bytes or a SharedValue, and m_raw tells which. A raw or empty
    // body therefore answers with one shared empty Value.
    return m_raw || !m_data ? none : static_cast<const SharedValue *>(m_data.data())->value;
}

QByteArrayView NodeBody::rawBytes() const
{
    // Empty for a body that holds a value; otherwise a view into the shared source, valid while
    // this body keeps it.
    if (!m_raw)
        return {};
    return QByteArrayView(static_cast<const SourceBytes *>(m_data.data())->bytes.constData() + m_offset,
                          qsizetype(m_length));
}

NoteBody NodeBody::note() const
{
    return decodeAs<NoteBody, parseNote<NoteBody>>(*this, KindNote);
}

ListBody NodeBody::list() const
{
    return decodeAs<ListBody, parseList<ListBody>>(*this, KindList);
}

AlbumBody NodeBody::album() const
{
    return decodeAs<AlbumBody, parseAlbum<AlbumBody>>(*this, KindAlbum);
}

HyperBody NodeBody::hyper() const
{
    return decodeAs<HyperBody, parseHyper<HyperBody>>(*this, KindHyper);
}

// Turns a body, raw or not, into a value of kind's type through the matching accessor. A raw body
// of another kind, or one that fails to parse, becomes that type's empty value; an unknown kind
// gives an empty NodeBody.
NodeBody NodeBody::decoded(long kind) const
{
    switch (kind) {
    case KindNote: return note();
    case KindList: return list();
    case KindAlbum: return album();
    case KindHyper: return hyper();
    default: return {};
    }
}

// ---------------------------------------------------------------------------
// Document

Document Document::newStore()
{
    // A new store is a single root node with the fixed root key, the new-store name, the Normal
    // icon and the tag 0,1.
    Document document;
    DocNode root;
    root.setKey(RootKey);
    root.setName(NewStoreName);
    root.setIcon(QStringLiteral("Normal"));
    root.setTag(QStringLiteral("0,1"));
    document.nodes.append(root);
    return document;
}

long DocCounters::of(long kind) const
{
    // The table is indexed by the kind number itself, so KindFolder to KindHyper must be 1 to 5 in
    // this order; any other kind counts as 0.
    const long *const byKind[] = {nullptr, &lngFolderCounter, &lngNoteCounter,
                                  &lngListCounter, &lngAlbCounter, &lngHyperCounter};
    return kind >= KindFolder && kind <= KindHyper ? *byKind[kind] : 0;
}

void DocCounters::count(long kind, QAnyStringView key, const NodeTag &tag)
{
    // Every node raises the note-box counter by its tag, whatever its kind. Its own kind's counter
    // rises to the largest of its current value, KeySuffix of the key and the tag's page. Example:
    // a list counter of 7, a suffix of 9 and a page of 4 leave it at 9.
    lngSNoteCounter = std::max(lngSNoteCounter, long(tag.noteBox));
    long *const byKind[] = {nullptr, &lngFolderCounter, &lngNoteCounter,
                            &lngListCounter, &lngAlbCounter, &lngHyperCounter};
    if (kind >= KindFolder && kind <= KindHyper)
        *byKind[kind] = std::max({*byKind[kind], KeySuffix(key), long(tag.page)});
}

DocCounters Document::counters() const
{
    // A read document answers with the counts taken while reading. Otherwise every node is
    // recounted through peek, which leaves the nodes' caches unchanged.
    if (readCounters)
        return *readCounters;
    DocCounters c;
    for (const DocNode &node : nodes) {
        const QString text = node.peek(DocNode::Tag);
        NodeTag tag;
        // A tag that NodeTag::parse rejects still counts: its page and note-box values are taken
        // one by one with TagValue.
        if (!NodeTag::parse(text, &tag))
            tag = NodeTag{TagValue(TagPage, text), TagValue(TagNoteBox, text), false};
        c.count(node.kind(), node.peek(DocNode::Key), tag);
    }
    return c;
}

// ---------------------------------------------------------------------------
// Reading

namespace {

bool damaged(DocumentError *error)
{
    // Fills error only when one is given and always returns false, so each failure below is a
    // single return.
    if (error)
        *error = DocumentError{ErrorReadingTitle, DamagedFileText};
    return false;
}

} // namespace

bool ReadDocument(const QByteArray &bytes, Document *out, DocumentError *error,
                  DocumentError *warning)
{
    // All or nothing: out is written only after every node has passed, so a failure leaves it as
    // it was. Damaged characters reported by PrepareDocumentBytes do not fail the read; they only
    // fill warning, and only on success.
    if (!out)
        return damaged(error);
    bool damagedCharacters = false;
    const SourceRef source(new SourceBytes(PrepareDocumentBytes(bytes, &damagedCharacters)));
    // The limit applies to the prepared bytes, which every node and raw body will point into.
    if (source->bytes.size() > MaxDocumentBytes)
        return damaged(error);
    const char *const begin = source->bytes.constData();
    Scanner sc(begin, begin + source->bytes.size());

    QList<DocNode> nodes;
    // Each key's node, so that every parent is known and no key comes twice.
    KeyIndex keys;
    DocCounters counters;
    // KeyIndex is given indexes into nodes, and this lambda reads the key for an index.
    const auto keyAt = [&nodes](qsizetype i) { return nodes[i].keyView(); };
    while (sc.pos < sc.limit) {
        Span header[6];
        for (Span &field : header)
            if (!sc.field(&field))
                return damaged(error);
        if (!sc.newline())
            return damaged(error);

        // A key whose form GetNodeType does not recognise fails the file.
        const long kind = GetNodeType(decodeText(header[0]));
        if (kind == KindNone)
            return damaged(error);
        DocNode node;
        // The offset of the first header field lets the node find its six texts again later
        // without copying them now.
        node.setRead(source, header[0].p - begin, kind);
        // The first node must be the root, with an empty parent field. Every later node's parent
        // must already have appeared, so parents come before children and the tree cannot contain
        // a cycle.
        if (nodes.isEmpty()) {
            if (node.keyView() != RootKey || header[1].n != 0)
                return damaged(error);
        } else if (keys.find(node.parentKeyView(), keyAt) < 0) {
            return damaged(error);
        }
        if (!keys.insert(node.keyView(), nodes.size(), keyAt))
            return damaged(error); // a second node with this key
        NodeTag tag;
        // Tags are strict here, unlike in counters(), where an unparsable tag is read field by
        // field.
        if (!NodeTag::parse(QByteArrayView(header[4].p, header[4].n), &tag))
            return damaged(error);
        // Counted while reading, so a read document's counters() needs no second pass; the key is
        // viewed as its Latin-1 bytes.
        counters.count(kind, QLatin1StringView(header[0].p, header[0].n), tag);

        // Only folders have no body. The body is checked in full now but kept raw, its range
        // running from after the Related line to where checkBody stopped, just before the End
        // token. That is why decodeAs later sees pos reach limit.
        if (kind != KindFolder) {
            if (!sc.token(Token::Related) || !sc.newline())
                return damaged(error);
            const char *bodyStart = sc.pos;
            if (!checkBody(sc, kind))
                return damaged(error);
            node.body = NodeBody::raw(source, bodyStart - begin, sc.pos - bodyStart, kind);
        }
        if (!sc.token(Token::End) || !sc.newline())
            return damaged(error);
        nodes.append(std::move(node));
    }
    // Input with no nodes at all is damaged, since a document always has its root.
    if (nodes.isEmpty())
        return damaged(error);
    out->nodes = std::move(nodes);
    out->keys = std::move(keys);
    out->readCounters = counters;
    if (damagedCharacters && warning)
        *warning = DocumentError{ErrorReadingTitle, DamagedCharactersText};
    return true;
}

bool ReadDocumentFile(const QString &path, Document *out, DocumentError *error,
                      DocumentError *warning)
{
    QByteArray bytes;
    // When ReadRegularFile fails, with MaxDocumentBytes as its limit, the error names the path
    // rather than a damaged file.
    if (!ReadRegularFile(path, &bytes, MaxDocumentBytes)) {
        if (error)
            *error = DocumentError{ErrorOpeningTitle, QStringLiteral("Cannot open ") + path};
        return false;
    }
    return ReadDocument(bytes, out, error, warning);
}

// ---------------------------------------------------------------------------
// Writing

namespace {

void writeNote(Output &o, const NoteBody &b)
{
    // Writes the fields in the order parseNote reads them, each ended by a splitter, then the line
    // end and the text.
    o.text(b.fontName);
    o.token(Token::Splitter);
    o.put(b.bold ? "True" : "False");
    o.token(Token::Splitter);
    o.put(b.italic ? "True" : "False");
    o.token(Token::Splitter);
    o.put(FormatNumber(b.size, "10"));
    o.token(Token::Splitter);
    o.put(b.strikethrough ? "True" : "False");
    o.token(Token::Splitter);
    o.put(b.underline ? "True" : "False");
    o.token(Token::Splitter);
    // Only the low 24 bits of the colour are written.
    o.put(QByteArray::number(b.colour & 0xFFFFFFu));
    o.token(Token::Splitter);
    o.newline();
    o.text(b.text);
}

void writeList(Output &o, const ListBody &b)
{
    // Mirrors parseList. A row shorter than the column count is padded with empty cells, each a
    // bare splitter, and a longer one is cut at the column count. For example, with 3 columns the
    // row {a} writes a and then two empty cells, so every entry again takes exactly three lines.
    // Negative widths are written as 0.
    o.put(QByteArray::number(b.columns.size()));
    o.token(Token::Splitter);
    o.put(QByteArray::number(b.entries.size()));
    o.token(Token::Splitter);
    o.newline();
    for (const ListColumn &column : b.columns) {
        o.field(column.text);
        o.field(column.definition);
        o.put(QByteArray::number(std::max(0, column.width)));
        o.token(Token::Splitter);
        o.newline();
    }
    const qsizetype cells = std::max<qsizetype>(1, b.columns.size());
    for (const QStringList &row : b.entries) {
        for (qsizetype k = 0; k < cells; ++k) {
            if (k < row.size())
                o.field(row[k]);
            else
                o.token(Token::Splitter);
            o.newline();
        }
    }
}

void writeAlbum(Output &o, const AlbumBody &b)
{
    for (const AlbumPicture &picture : b.pictures) {
        o.field(picture.path);
        o.field(picture.title);
        o.newline();
    }
}

void writeHyper(Output &o, const HyperBody &b)
{
    for (const LinkRow &link : b.links) {
        o.field(link.title);
        o.field(link.target);
        o.field(link.kind);
        o.newline();
    }
}

void writeBody(Output &o, const NodeBody &body, long kind)
{
    // A raw body that fits the node's kind, or states none, is copied as read without decoding.
    // Otherwise the body goes through the kind's accessor and writer, and kinds without a body
    // write nothing.
    if (body.isRaw() && (body.rawKind() == 0 || body.rawKind() == kind)) {
        o.raw(body.rawBytes());
        return;
    }
    // A value of another kind than the node's gives that kind's empty body.
    switch (kind) {
    case KindNote: writeNote(o, body.note()); break;
    case KindList: writeList(o, body.list()); break;
    case KindAlbum: writeAlbum(o, body.album()); break;
    case KindHyper: writeHyper(o, body.hyper()); break;
    default: break;
    }
}

// A text still as read is written as its bytes, which read back the same.
void writeText(Output &o, const DocNode &node, DocNode::Text which)
{
    QByteArrayView bytes;
    // peek rather than text(), since the node is const here and nothing needs caching.
    if (node.readBytes(which, &bytes))
        o.raw(bytes);
    else
        o.text(node.peek(which));
    o.token(Token::Splitter);
}

void writeDocument(Output &o, const Document &document)
{
    // Nodes are written in list order, so the root must stay first and every parent before its
    // children for the result to read back.
    for (const DocNode &node : document.nodes) {
        writeText(o, node, DocNode::Key);
        writeText(o, node, DocNode::ParentKey);
        writeText(o, node, DocNode::Name);
        writeText(o, node, DocNode::Icon);
        writeText(o, node, DocNode::Tag);
        writeText(o, node, DocNode::NoteBox);
        o.newline();
        const long kind = node.kind();
        // Folders get no Related line and no body, as ReadDocument expects.
        if (kind >= KindNote && kind <= KindHyper) {
            o.token(Token::Related);
            o.newline();
            writeBody(o, node.body, kind);
        }
        o.token(Token::End);
        o.newline();
    }
}

// A guess of the written size, so the output seldom has to grow: the
// header's tokens and up to three bytes per character of its fields, raw
// bodies exactly, one byte per character of a body's text.
qsizetype estimatedSize(const Document &document)
{
    qsizetype size = 0;
    for (const DocNode &node : document.nodes) {
        qsizetype texts = 0;
        for (const DocNode::Text which : {DocNode::Key, DocNode::ParentKey, DocNode::Name, DocNode::Icon,
                                          DocNode::Tag, DocNode::NoteBox}) {
            QByteArrayView bytes;
            if (node.readBytes(which, &bytes))
                size += bytes.size();
            else
                texts += node.peek(which).size();
        }
        // Example: a node whose six texts are all read-backed, 40 bytes together, with a raw body
        // of 1000 bytes, adds 40 + 256 + 1000 = 1296.
        size += 256 + 3 * texts;
        if (node.body.isRaw()) {
            size += node.body.rawBytes().size();
        } else if (const auto *note = std::get_if<NoteBody>(&node.body.value())) {
            size += 200 + note->text.size();
        } else if (const auto *list = std::get_if<ListBody>(&node.body.value())) {
            size += 64 + 100 * list->columns.size()
                + list->entries.size() * std::max<qsizetype>(1, list->columns.size()) * 40;
        } else if (const auto *album = std::get_if<AlbumBody>(&node.body.value())) {
            size += album->pictures.size() * 100;
        } else if (const auto *hyper = std::get_if<HyperBody>(&node.body.value())) {
            size += hyper->links.size() * 130;
        }
    }
    return size;
}

} // namespace

QByteArray WriteDocument(const Document &document)
{
    // An Output without a device collects the bytes in memory; reserving the estimate first keeps
    // regrowth rare.
    Output o(nullptr);
    o.reserve(estimatedSize(document));
    writeDocument(o, document);
    return o.take();
}

bool WriteDocumentFile(const QString &path, const Document &document, QString *reason)
{
    return SaveFileWhole(
        path,
        [&document](QIODevice &device) {
            // The document is written straight to the device SaveFileWhole opens, with no buffer
            // of its own, and finish()'s result is what the lambda hands back.
            Output o(&device);
            writeDocument(o, document);
            return o.finish();
        },
        reason);
}

} // namespace cairn
