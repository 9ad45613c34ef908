#pragma once
// The node model: kinds told by key prefixes, tags, depth, keys and the
// icon name table. Window-free; the main window and the document file use it.

#include <QByteArrayView>
#include <QAnyStringView>
#include <QString>
#include <QStringList>

namespace cairn {

enum NodeKind : long {
    KindNone = 0,
    KindFolder = 1,
    KindNote = 2,
    KindList = 3,
    KindAlbum = 4,
    KindHyper = 5,
};

// The root of every document.
inline const QString RootKey = QStringLiteral("FolderMain");
inline const QString NewStoreName = QStringLiteral("New Store");
inline constexpr int MaxDepth = 255;

// Kind from the first four letters of a key ("Fold", "Note", "List",
// "Albu", "Hype"), case-sensitive; 0 for anything else.
long GetNodeType(const QString &key);

// The word a new key starts with: "Folder", "Note", "List", "Album", "Hyper".
QString KindWord(long kind);
// "Untitled Folder", "Untitled Note", ... for a new node.
QString UntitledName(long kind);
// Status bar name of a page kind: "Folder", "Note", "List", "Album", "Hyperlink".
QString KindCaption(long kind);
// Icon of a new node: "Normal", "NewNote", "NewList", "NewAlbum", "NewHyper".
QString NewNodeIcon(long kind);

// A node tag: "page,notebox", with ",low" for an album held in list mode.
struct NodeTag {
    int page = 0;
    int noteBox = 1;
    bool low = false; // the album is shown as a list, not as thumbnails

    QString toString() const;
    // Parses a tag as the document stores it; "0" reads as "0,1".
    // Returns false (and leaves *out alone) for anything malformed.
    static bool parse(const QString &text, NodeTag *out);
    // The same on the tag's UTF-8 bytes, without decoding them.
    static bool parse(QByteArrayView utf8, NodeTag *out);
};

// What TagValue reads of a tag.
enum TagPart : int {
    TagNoteBox = 1,  // the note-box index, after the first comma
    TagPage = 2,     // the page index, before the first comma
    TagListMode = 3, // 1 when the tag ends in "low" (an album in list mode), else 0
};
// The tag reading of the program, by the numbers 1, 2 and 3 of TagPart. A
// tag "0" reads as "0,1"; parts that are not numbers read as 0.
int TagValue(int which, const QString &tag);

// The number after a key's kind word ("Note12" -> 12), or -1 when the key
// does not end in a plain decimal number. The key may be its text or the
// UTF-8 bytes read (as Latin-1), which give the same number.
long KeySuffix(QAnyStringView key);

// The 53 icon names a node may carry, in alphabetical order.
const QStringList &IconNames();
// The four icons of new pages, which are not in the table.
const QStringList &NewPageIconNames();

} // namespace cairn
