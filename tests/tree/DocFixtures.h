/*
 * Builds in-memory documents for the document-file tests, and loads test data files from the
 * CAIRN_TEST_DATA directory. Each builder adds its root first, then appends nodes whose parent key
 * names a node already in the list. node(), root() and note() keep the builders short.
 * difference() compares two documents node by node in list order, so a document read back must
 * keep the written order. all() pairs each builder with a label, so a test can loop over every
 * document.
 */
#pragma once
// Documents the document-file tests write, read and damage.

#include "tree/Document.h"
#include "tree/NodeModel.h"

#include <QFile>
#include <QList>
#include <QPair>

namespace fixtures {

using namespace cairn;

inline DocNode node(const QString &key, const QString &parent, const QString &name, const QString &icon,
                    const QString &tag, const QString &noteBox = {}, NodeBody body = {})
{
    // The arguments go straight into DocNode's aggregate fields in declaration order. Swapping two
    // QString arguments still compiles but fills the wrong header field.
    return DocNode{key, parent, name, icon, tag, noteBox, std::move(body)};
}

inline DocNode root(const QString &name = QStringLiteral("New Store"))
{
    // The key "FolderMain" with an empty parent is the root. The other builders name "FolderMain"
    // as the parent of their top-level nodes.
    return node("FolderMain", "", name, "Normal", "0,1");
}

inline NoteBody note(const QString &text)
{
    NoteBody b;
    b.text = text;
    return b;
}

// Empty when both documents hold the same nodes and contents.
inline QString difference(const Document &a, const Document &b)
{
    // A count mismatch is reported before any per-node check, so the loop below can index b
    // safely.
    if (a.nodes.size() != b.nodes.size())
        return QString("%1 nodes vs %2").arg(a.nodes.size()).arg(b.nodes.size());
    // Nodes are paired by position, so the same nodes in a different order count as a difference.
    for (qsizetype i = 0; i < a.nodes.size(); ++i) {
        const DocNode &x = a.nodes[i], &y = b.nodes[i];
        const QStringList hx = {x.key(), x.parentKey(), x.name(), x.icon(), x.tag(), x.noteBox()};
        const QStringList hy = {y.key(), y.parentKey(), y.name(), y.icon(), y.tag(), y.noteBox()};
        if (hx != hy)
            return "header " + hx.join('|') + " vs " + hy.join('|');
        // Both bodies are decoded with x's kind. The headers are already equal at this point, so
        // each node's body is read as the same kind.
        if (!(x.body.decoded(x.kind()).value() == y.body.decoded(x.kind()).value()))
            return "body of " + x.key();
    }
    return {};
}

// The file's bytes; empty when it cannot be read.
inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // An unreadable file and an empty file both give an empty array, which callers cannot tell
    // apart.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QByteArray readData(const QString &name)
{
    // CAIRN_TEST_DATA must expand to a string literal so it joins with "/"; without that this line
    // does not compile.
    const QByteArray bytes = fileBytes(QStringLiteral(CAIRN_TEST_DATA "/") + name);
    // qFatal ends the whole test run, so missing or empty data fails loudly instead of passing
    // with nothing read.
    if (bytes.isEmpty())
        qFatal("missing test data %s", qPrintable(name));
    return bytes;
}

// The file's tokens.
inline const QByteArray Splitter("\xE2\x80\xA1information splitter\xE2\x80\xA1");
inline const QByteArray Related("\xE2\x80\xA1information related to the node\xE2\x80\xA1");
// The literal is split so the hex escape stops before "e". As one literal, "\xA1e" would be read
// as a longer hex escape.
inline const QByteArray End("\xE2\x80\xA1" "end of package\xE2\x80\xA1");

// The worked example of the format description (data/example.cnh).
inline Document example()
{
    Document d;
    d.nodes.append(root());
    d.nodes.append(node("Note1", "FolderMain", "Shopping", "NewNote", "1,2", "Buy on Friday",
                        note("Milk\nBread")));
    const ListBody books{{{"Title", QString::fromUtf8("Text,,0,0,0\u00B6"), 1440},
                          {"Read", QString::fromUtf8("Yes / No,,0,1,0\u00B6"), 1440}},
                         {{"Dune", "Yes"}}};
    d.nodes.append(node("List1", "FolderMain", "Books", "NewList", "1,3", "", books));
    d.nodes.append(node("Album1", "FolderMain", "Trip", "NewAlbum", "1,4", "",
                        AlbumBody{{{"/home/ann/Pictures/sea.jpg", "sea.jpg"}}}));
    d.nodes.append(node("Hyper1", "FolderMain", "Sites", "NewHyper", "1,5", "",
                        HyperBody{{{"Example", "http://example.org", "WWW"}}}));
    return d;
}

inline Document nonLatin()
{
    // The emoji lie outside the Basic Multilingual Plane, so QString stores them as surrogate
    // pairs and each takes two code units.
    const QString greek = QString::fromUtf8("Καλημέρα κόσμε");
    const QString chinese = QString::fromUtf8("你好，世界");
    const QString emoji = QString::fromUtf8("😀 🎉");
    Document d;
    d.nodes.append(root(greek));
    NoteBody n = note(greek + "\n" + chinese + "\n" + emoji);
    n.fontName = QString::fromUtf8("Noto Sans CJK 中文");
    // A fractional size checks that the font size survives a round trip without rounding.
    n.size = 10.5;
    n.bold = true;
    n.underline = true;
    n.colour = 0x0000FF;
    d.nodes.append(node("Note1", "FolderMain", chinese, "NewNote", "1,2", emoji, n));
    const ListBody list{{{greek, QString::fromUtf8("Text,,0,0,0\u00B6"), 2000}, {emoji, QString::fromUtf8("Text,,0,0,0\u00B6"), 1000}},
                        {{chinese, emoji}, {greek, ""}}};
    // This list sits under the note instead of the root, so a node can parent another kind than a
    // folder.
    d.nodes.append(node("List1", "Note1", emoji, "NewList", "1,3", chinese, list));
    d.nodes.append(node("Album1", "FolderMain", greek, "NewAlbum", "1,4", "",
                        AlbumBody{{{QString::fromUtf8("/home/ann/Εικόνες/θάλασσα.jpg"),
                                    QString::fromUtf8("θάλασσα 🌊")}}}));
    d.nodes.append(node("Hyper1", "FolderMain", chinese, "NewHyper", "1,5", "",
                        HyperBody{{{chinese, QString::fromUtf8("http://例子.测试"), "WWW"}}}));
    return d;
}

inline Document smallPages()
{
    Document d;
    d.nodes.append(root());
    d.nodes.append(node("Note1", "FolderMain", "Empty", "NewNote", "1,2", "", note("")));
    // The note box holds an empty line, and the note ends in a break. Both must survive being
    // written and read back.
    d.nodes.append(node("Note2", "FolderMain", "Ends in a break", "NewNote", "2,3",
                        "first line\nsecond line\n\nfourth line", note("last line\n")));
    d.nodes.append(node("Note3", "FolderMain", "Only breaks", "NewNote", "3,4", "\n", note("\n\n")));
    // Spaces that must stay what they are: no-break, tab, leading and trailing.
    // Control characters and noncharacters are text like any other.
    const QString odd = QString("nul ") + QChar(0) + QString::fromUtf8(" \uFFFE\uFFFF \U0010FFFF \u0007");
    d.nodes.append(node("Note4", "FolderMain", " padded ", "NewNote", "4,5", odd,
                        note(QString::fromUtf8("  a\u00A0b\tc\u202Fd  "))));
    // A list with no columns still holds three rows, the last one empty.
    d.nodes.append(node("List1", "FolderMain", "No columns", "NewList", "1,6", "", ListBody{{}, {{"one"}, {"two"}, {""}}}));
    const ListBody definitions{{{"Answer", QString::fromUtf8("Text,,0,0,0\u00B6\u00FFes\u00B6no\u00B6\u00B6"), 1440},
                                {"Sum", QString::fromUtf8("Currency,Right,0,0,0\u00B6"), 0}},
                               {{QString::fromUtf8("\u00FFes"), "12.50"}, {"no", ""}}};
    d.nodes.append(node("List2", "FolderMain", QString::fromUtf8("Pilcrow \u00B6 and \u00FF"),
                        "NewList", "2,7", "", definitions));
    d.nodes.append(node("List3", "FolderMain", "Fields only", "NewList", "3,8", "",
                        ListBody{{{"A", QString::fromUtf8("Number,,1,0,0\u00B6"), 700}}, {}}));
    d.nodes.append(node("Album1", "FolderMain", "Empty album", "NewAlbum", "1,9", "", AlbumBody{}));
    // This tag has three comma-separated parts, where the others have two.
    d.nodes.append(node("Album2", "FolderMain", "Listed album", "NewAlbum", "2,10,low", "",
                        AlbumBody{{{"/a/one.png", "one"}, {"/a/two.gif", ""}, {"", ""}}}));
    d.nodes.append(node("Hyper1", "FolderMain", "No links", "NewHyper", "1,11", "", HyperBody{}));
    d.nodes.append(node("Hyper2", "FolderMain", "Links", "NewHyper", "2,12", "",
                        HyperBody{{{"Home", "/home/ann", "Folder"},
                                   {"Ann", "mailto:ann@example.org", "Email"},
                                   {"", "", "File"}}}));
    return d;
}

inline Document deepChain()
{
    Document d;
    d.nodes.append(root());
    QString parent = "FolderMain";
    // The loop chains 255 folders, each under the one before. Folder1 gets tag "0,2" and Folder255
    // gets "0,256", and the note below continues with "1,257".
    for (int i = 1; i <= 255; ++i) {
        const QString key = "Folder" + QString::number(i);
        // "\\x" puts a real backslash followed by x into each name.
        d.nodes.append(node(key, parent, "Level " + QString::number(i) + "\\x", "Normal",
                            "0," + QString::number(i + 1)));
        parent = key;
    }
    // parent now holds "Folder255", so the note is the deepest node.
    d.nodes.append(node("Note1", parent, "At the bottom", "NewNote", "1,257", "", note("deep")));
    return d;
}

// Every place a user text goes, holding the file's markers.
inline Document markers()
{
    // The dagger mark and the word joiner are combined below into texts that look like or border
    // on the file's tokens.
    const QString mark = QString::fromUtf8("\u2021");
    const QString joiner = QString::fromUtf8("\u2060");
    const QStringList texts = {
        mark + "information splitter" + mark,
        mark + "information related to the node" + mark,
        mark + "end of package" + mark,
        mark,
        mark + mark + joiner + mark,
        "a" + mark + joiner + "b" + joiner,
        "information splitter" + mark,
        "end of package" + mark + "\n",
    };
    Document d;
    d.nodes.append(root(texts[0]));
    // For each of the eight texts, five nodes are added, so the document holds 41 nodes with the
    // root. The text also goes into the icon of the note and the folder.
    for (int i = 1; i <= texts.size(); ++i) {
        const QString &t = texts[i - 1], n = QString::number(i);
        NoteBody body = note(t + "\n" + t);
        body.fontName = t;
        // The braced list is appended in order, and each list comes right after the note that is
        // its parent.
        d.nodes += {node("Note" + n, "FolderMain", t, t, n + ",1", t, body),
                    node("List" + n, "Note" + n, t, "NewList", "1,1", t, ListBody{{{t, t, 1440}}, {{t}, {t + t}}}),
                    node("Album" + n, "FolderMain", t, "NewAlbum", "1,1", t, AlbumBody{{{t, t}}}),
                    node("Hyper" + n, "FolderMain", t, "NewHyper", "1,1", t, HyperBody{{{t, t, t}}}),
                    node("Folder" + n, "FolderMain", t, t, "0,1", t)};
    }
    return d;
}

inline QList<QPair<QString, Document>> all()
{
    // Each label names its document in test output. The store from Document::newStore is included
    // as the empty baseline.
    return {{"example", example()},       {"non-Latin", nonLatin()},
            {"small pages", smallPages()}, {"255 deep", deepChain()},
            {"markers", markers()},        {"new store", Document::newStore()}};
}

} // namespace fixtures
