// Find over plain data (the node pattern, each place's search from a
// position, the not-found texts) and through the main window on a document
// with every kind of page. HTML export: the pages byte for byte, the font
// reader's estimates, what the dialogs' choices give the writer; File > Export
// through the main window: the dialogs, the page, a failed write; the album's
// number boxes, its picture files beside the page (never writing over the
// user's files), its dialog, progress and Cancel.
#include "../tree/DocFixtures.h"
#include "../shell/MainWindowFixture.h"
#include "album/AlbumPage.h"
#include "folder/FolderPage.h"
#include "list/ListPage.h"
#include "notelink/HyperPage.h"
#include "notelink/LinkPageModel.h"
#include "notelink/NotePage.h"
#include "pages/ColourButton.h"
#include "pages/FontList.h"
#include "pages/frmProcess.h"
#include "pages/frmReadFont.h"
#include "platform/Files.h"
#include "tools/AlbumConverter.h"
#include "tools/FindRules.h"
#include "tools/HtmlExportOptions.h"
#include "tools/HtmlPage.h"
#include "tools/frmFind.h"
#include "tools/frmHTMLAlbum.h"
#include "tools/frmHTMLHyper.h"
#include "tools/frmHTMLNote.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImageReader>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>

#include <array>

#include <sys/resource.h>
#include <sys/stat.h>

using namespace cairn;
using namespace cairn::test;
using cairn::test::MainWindow;
using cairn::test::onDialog;
using fixtures::fileBytes;
using fixtures::node;
using State = AlbumExportPicture::State;

namespace {

// The BOM, then every line with its CR LF: the head, then body and the end.
QByteArray Page(const QString &title, const QStringList &body, const QStringList &style = {})
{
    // The style lines go between the title and the end of the head. The empty last entry makes the
    // join end the page with a CR LF after the closing html tag.
    const QStringList lines = QStringList{"<html>", "<head>", "<meta name=\"GENERATOR\" content=\"Tamrick Cairnholder 1.0\">",
                                          "<title>" + title + "</title>"}
        + style + QStringList{"</head>", "<body bgcolor=\"#FFFFFF\" text=\"#000000\" > "} + body
        + QStringList{"</body>", "</html>", ""};
    // The expected page is UTF-8, so the Greek, Chinese and emoji text in a body line is compared
    // byte for byte with what HtmlPageBytes writes.
    return "\xEF\xBB\xBF" + lines.join("\r\n").toUtf8();
}

// A main window whose font reading returns the fixed list Zeta, arial, so the export dialogs fill
// their font boxes without the system's fonts.
struct ExportWindow : MainWindow {
    ExportWindow() { frmReadFont::fontSource = [] { return QStringList{"Zeta", "arial"}; }; }
    // The comma operator saves the document as doc.cnh first and then returns the saved bytes,
    // which later exports must leave untouched.
    QByteArray saved() { return saveAs(path("doc.cnh")), fileBytes(path("doc.cnh")); }
    // The document and Saved as they were.
    void unchanged(const QByteArray &doc)
    {
        QVERIFY(programState().Saved);
        QCOMPARE(fileBytes(path("doc.cnh")), doc);
        // An export must leave the arrow cursor, not a busy one.
        QCOMPARE(main.cursor().shape(), Qt::ArrowCursor);
    }
};

// Fills a new image with one colour and saves it in the given format. It returns the path, so a
// call can stand wherever the path is needed.
QString Picture(const QString &path, QSize size, QColor colour, const char *format)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    image.save(path, format);
    return path;
}

AlbumExportSource Source(const QStringList &paths, bool listMode)
{
    AlbumExportSource source;
    source.listMode = listMode;
    // Pictures are decoded through DecodePicture into the given box. The substitute is solid blue,
    // so a thumbnail with little red shows the picture was not used.
    source.decode = [](const QString &path, int box) { return DecodePicture(path, box).image; };
    source.broken = QImage(128, 128, QImage::Format_RGB32);
    source.broken.fill(Qt::blue);
    for (const QString &path : paths)
        source.pictures.append({path, QFileInfo(path).baseName(), State::Untried, {}});
    return source;
}

struct FindWindow : MainWindow {
    FindWindow()
    {
        // Two columns, then four rows. " ab" does not begin with "ab" because of its space, and
        // "zz" holds "xab" only in its second cell.
        const ListBody list{{{"A", "Text,,0,0,0", 900}, {"B", "Text,,0,0,0", 900}},
                            {{" ab", "-"}, {"Abc", "-"}, {"zz", "xabx"}, {"ab", "-"}}};
        const auto album = [](const char *key, const char *tag, QStringList titles) {
            AlbumBody body;
            for (const QString &title : titles)
                body.pictures.append({"", title});
            // The album lambda gives each picture an empty path, so the find tests match titles
            // and never load image files.
            return node(key, "FolderMain", key, "NewAlbum", tag, "", body);
        };
        Document d;
        d.nodes = {fixtures::root(), node("Note1", "FolderMain", "Diary", "NewNote", "1,2", "", fixtures::note("one\r\nnote\u00A0two\nNOTE")),
                   node("Note2", "FolderMain", "My notes", "NewNote", "2,3"), node("List1", "FolderMain", "Notes", "NewList", "1,4", "", list),
                   node("Hyper1", "FolderMain", "notes list", "NewHyper", "1,5", "",
                        HyperBody{{{"Blue notes", "/a", "File"}, {"notes", "/b", "File"}, {"No", "/c", "File"}}}),
                   album("Album1", "1,6", {"Sea", "Hill", "seaside"}), album("Album2", "2,7", {"Sea view"}),
                   album("Album3", "3,8,low", {"sun", "Sand"})};
        // Writes the document as find.cnh and opens it in the window.
        OpenWritten(main, dir, "find.cnh", d);
    }
    // Opens the dialog with the command (on the node key), types text and presses Enter.
    void find(void (frmMain::*command)(), const QString &text, const QString &key = {})
    {
        if (!key.isEmpty())
            main.SelectNode(key);
        // onDialog sets up the handler before the command opens the modal dialog. An empty text
        // presses Esc, which leaves the dialog without searching.
        onDialog<frmFind>([text](frmFind *dialog) { // no text: Esc
            dialog->cboFind->setEditText(text);
            QTest::keyClick(dialog->cboFind->lineEdit(), text.isEmpty() ? Qt::Key_Escape : Qt::Key_Return);
        });
        (main.*command)();
    }
    void next() { main.mnuToolsFindnext_Click(); }
    // Drops the first 39 characters, the fixed "Cairnholder has finished searching the " lead-in.
    // What is left starts with the place searched.
    QString message() { return fake.messages.isEmpty() ? QString() : fake.messages.takeLast().text.mid(39); }
    // Tools > Find Next, Edit > Find Next Node, the folder pop-up's item, the toolbar's button.
    QString nextOn(const QString &toolbar = {})
    {
        QString on;
        for (const char *name : {"mnuToolsFindnext", "mnuNodeFindNext", "popNodeNext"})
            on += Action(main, name)->isEnabled() ? u'1' : u'0';
        // One digit per action, 1 for enabled, in the order given. A toolbar name adds that
        // toolbar's FindNext button as a fourth digit.
        return toolbar.isEmpty() ? on : on + (Button(main, toolbar, "FindNext")->isEnabled() ? u'1' : u'0');
    }
};

} // namespace

class TestTools : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void findNodesAndNote()
    {
        FindWindow w;
        w.find(&frmMain::mnuNodeFind_Click, "n?te");
        // "n?te" used as a pattern matches "My notes" (Note2), the first match in node order. Only
        // Edit > Find Next Node is then enabled, giving 010.
        QCOMPARE(w.main.SelectedKey() + w.nextOn(), "Note2010");
        QCOMPARE(w.page(), Notes(w.main).page());
        w.main.mnuNodeFindNext_Click(); // literal: no "n?te" anywhere
        // After not finding anything, all three actions are disabled.
        QCOMPARE(w.message() + w.nextOn(), "nodes. The search item was not found.000");
        w.find(&frmMain::mnuNodeFind_Click, "notes");
        w.main.mnuNodeFindNext_Click(); // "Notes" differs in case
        // Find Next steps from "My notes" past List1's "Notes" to Hyper1's "notes list".
        QCOMPARE(w.main.SelectedKey(), "Hyper1");

        // Tools > Find on the note searches the text of the open note.
        w.find(&frmMain::mnuToolsFind_Click, "note", "Note1");
        NotePage &notes = Notes(w.main);
        QCOMPARE(notes.SelStart(), 4); // one LF per line break
        // Tools > Find Next, the node's Find Next and the toolbar button are enabled after a hit
        // in the text. The folder pop-up item stays off.
        QCOMPARE(notes.SelText() + w.nextOn("tbText"), "note1101");
        w.next();
        // Find Next ignores case, so it stops at the upper-case "NOTE".
        QCOMPARE(notes.SelStart(), notes.Text().lastIndexOf("NOTE"));
        w.next();
        // The selection stays on the last hit, and only the node's Find Next stays enabled.
        QCOMPARE(w.message() + notes.SelText() + w.nextOn("tbText"), "note. The search item was not found.NOTE0100");
    }

    void findListRows()
    {
        FindWindow w;
        w.find(&frmMain::mnuToolsFind_Click, "ab", "List1");
        QTreeView *view = Lists(w.main).view();
        // "ab" selects row 1, "Abc", because row 0, " ab", does not begin with the text.
        QCOMPARE(view->selectionModel()->selectedRows(), QModelIndexList({view->model()->index(1, 0)}));
        QCOMPARE(w.nextOn("tbList"), "1001");
        w.next(); // the last row, begun by the text: found and the end, without a message
        // Row 3, "ab", is found. With no row after it, every Find Next turns off and no message is
        // shown.
        QCOMPARE(QString::number(view->currentIndex().row()) + w.nextOn("tbList") + w.message(), "30000");
        Lists(w.main).lvList_ColumnClick(0);
        Lists(w.main).lvList_ColumnClick(0); // "zz" first
        // No first cell begins with "xab", so the search looks inside the other cells and finds
        // the "zz" row, now sorted to the top.
        w.find(&frmMain::mnuToolsFind_Click, "xab"); // the second pass
        QCOMPARE(view->selectionModel()->selectedRows(), QModelIndexList({view->model()->index(0, 0)}));
        QCOMPARE(view->currentIndex().data().toString(), "zz");
    }

    void findLinksAlbumsAndFolders()
    {
        FindWindow w;
        w.find(&frmMain::mnuToolsFind_Click, "notes", "Hyper1");
        // "notes" picks row 1, "notes", not row 0, "Blue notes", whose title does not begin with
        // the text.
        QCOMPARE(QString::number(Links(w.main).currentRow()) + w.nextOn("tbHyper"), "11001");

        w.find(&frmMain::mnuToolsFind_Click, "SEA", "Album1");
        QListWidget *pictures = Albums(w.main).view();
        w.next();
        // The first hit "Sea" stays selected when Find Next adds "seaside", leaving two selected
        // thumbnails.
        QCOMPARE(Albums(w.main).store().find("Album1")->selected.size(), 2); // a thumbnail found joins the selection
        w.next(); // never "Sea view" of the other album
        QCOMPARE(w.message() + w.nextOn("tbAlbum"), "album. The search item was not found.0000");
        w.find(&frmMain::mnuToolsFind_Click, "s", "Album3");
        w.next();
        // In Album3, "s" first finds "sun" and then "Sand", which replaces it as the only selected
        // item. Being the last picture, it turns every Find Next off.
        QVERIFY(pictures->selectedItems() == QList<QListWidgetItem *>({pictures->item(1)}) && w.nextOn("tbAlbum") == "0000");

        w.find(&frmMain::mnuToolsFind_Click, "NO", "FolderMain");
        // On the folder, a hit enables Tools > Find Next and the pop-up item but not the node's
        // Find Next.
        QCOMPARE(w.nextOn(), "101");
        w.next();
        // The hit selects "notes list" in the folder's icon view, and no message follows.
        QCOMPARE(Folders(w.main).lstviwIcon->currentItem()->text() + w.message(), "notes list");
    }

    // After each way a find ends, Down or a click on the tree that has the
    // focus shows the node moved to, and the page's commands act on it.
    void aMoveAfterAFindShowsTheNodeMovedTo()
    {
        // from: the node selected before the find. text: what is typed, where empty means Esc.
        // next: whether Find Next follows. to: the node that Down, or the click, must reach.
        const struct { const char *from, *text; bool next; const char *to; } routes[] = {
            {"Album1", "", false, "Album2"}, {"Album1", "Hill", false, "Album2"}, // Esc; a picture found
            {"Album1", "Sea", true, "Album2"}, {"Hyper1", "", false, "Album1"}};  // Ctrl+F3; a click after Esc
        for (const auto &r : routes) {
            FindWindow w;
            QTreeWidget *tree = Tree(w.main);
            w.main.show();
            w.main.SelectNode(r.from);
            tree->setFocus();
            w.find(&frmMain::mnuToolsFind_Click, r.text);
            w.main.activateWindow(); // the focus back on the tree, as the window manager gives it
            // QTRY_VERIFY waits until the window manager has moved the focus back.
            QTRY_VERIFY(tree->hasFocus());
            if (r.next)
                w.next();
            if (r.from == QString("Hyper1"))
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(w.main.Tree().NodeItem(r.to)).center());
            else
                QTest::keyClick(tree, Qt::Key_Down);
            // The selection, the page header and status panel 2 must all name the node moved to,
            // so no stale page from before the find is left.
            QCOMPARE(w.main.SelectedKey() + w.header() + Panel(w.main, "2"), QString(r.to) + r.to + "Album");
            w.fake.answers << MsgAnswer::Yes;
            Button(w.main, "tbAlbum", "DeleteAll")->trigger();
            // The queued Yes confirms Delete All. Album1 keeps its three pictures unless it is the
            // node moved to.
            QCOMPARE(Albums(w.main).store().find("Album1")->pictures.size(), r.to == QString("Album1") ? 0 : 3);
            QVERIFY(w.page() == Albums(w.main).page() && Albums(w.main).store().find(r.to)->pictures.isEmpty());
        }
    }

    void findDialogKeepsTextAndHistoryUntilClosed()
    {
        FindWindow w;
        w.find(&frmMain::mnuNodeFind_Click, "Diary");
        w.find(&frmMain::mnuNodeFind_Click, "DIARY");
        frmFind *dialog = &frmFind::of(w.main);
        onDialog<frmFind>([](frmFind *d) { d->cboFind->setEditText("My"); d->cmdCancel->click(); });
        w.main.mnuNodeFind_Click();
        // "DIARY" differs from "Diary" only in case and adds no history entry. A cancelled dialog
        // adds none either.
        QCOMPARE(dialog->cboFind->count(), 1); // neither the case variant nor Cancel added one
        // The cancel leaves the selection on Note1 and NodeFindPos at 3.
        QCOMPARE(w.main.SelectedKey() + QString::number(programState().NodeFindPos), "Note13");
        for (int i = 0; i < 10; ++i) // the eleventh entry pushes "Diary" out; the text stays as typed
            w.find(&frmMain::mnuNodeFind_Click, QString::number(i));
        // The history holds ten entries, oldest first: after "0" to "9", "Diary" is gone, item 0
        // is "0", and the edit text is "9".
        QCOMPARE(dialog->cboFind->itemText(0) + dialog->searchText(), "09");
        onDialog<frmFind>([](frmFind *d) { d->close(); });
        w.main.mnuNodeFind_Click();
        dialog = &frmFind::of(w.main);
        // After close() the dialog is made anew, with empty history and text and OK disabled until
        // something is typed.
        QVERIFY(dialog->cboFind->count() == 0 && dialog->searchText().isEmpty() && !dialog->cmdOK->isEnabled());
    }

    void patternMatchesNamesAsTyped()
    {
        const struct { const char *pattern, *name; bool match; } cases[] = {
            {"n?te", "Notes", true}, {"n?te", "Diary", false}, {"NOTES", "my notes", true},
            {"v1.0", "v100", false}, {"v1.0", "v1.0 beta", true}, {"(x)", "a(x)", true}, {"(x)", "x", false},
            {"[^a]", "b", false}, {"[^a]", "^", true}, {"+", "ab", false}, {"a+", "a+b", true},
            {"$", "a$", true}, {"a|b", "a", false}, {"\\d", "5", false}, {"\\d", "\\d", true},
            {"v#", "v7", true}, {"v#", "v0", true}, {"v#", "v9", true}, {"v#", "vx", false}, {"#", "/:", false}, {"#", "\xD9\xA3", false},
            {"[a-c]x", "Bx", true}, {"[a-c]x", "dx", false}, {"[!a-c]x", "dx", true}, {"[!a-c]x", "ax", false},
            {"[z-a]", "m", false}, {"[!z-a]", "m", true}, {"[ab", "x[abc", true}, {"[ab", "a", false},
            {"a*c", "abbbc", true}, {"a*c", "ab", false}, {"a?b", "a\xF0\x9F\x98\x80" "b", true}, {"a??b", "a\xF0\x9F\x98\x80" "b", false}, {"\xCE\xBA\xCE\xB1\xCE\xBB", "\xCE\x9A\xCE\xB1\xCE\xBB\xCE\xB7", true},
        };
        // Matches are case-insensitive substring tests. Regex characters like . ( ) + $ | and \d
        // stand for themselves. # takes one ASCII digit, so "/" and ":" on either side of the
        // digits fail. ? takes one character, even one of four UTF-8 bytes. A [ range ignores
        // case, [! negates it, and a reversed range matches nothing.
        for (const auto &c : cases)
            QVERIFY2(FindPattern(QString::fromUtf8(c.pattern)).matches(QString::fromUtf8(c.name)) == c.match, c.pattern);
        // A pattern longer than the name cannot match.
        QVERIFY(!FindPattern(QString(10000, u'a')).matches(QString(9999, u'a')));
        // An unclosed [ is literal, so even 10000 of them match themselves.
        QVERIFY(FindPattern(QString(10000, u'[')).matches(QString(10000, u'[')));
    }

    // Each place's search from a position, what the next one starts from,
    // the node search past the end and with an empty box, and the texts
    // when nothing more is found.
    void findFromAPosition()
    {
        // Text in the note is "a\nNote n?te NOTE". Hits are 1-based: "Note" starts at index 2, so
        // "note" gives 3. The literal "n?te" gives 8, and "NOTE" gives 13.
        const PageFindData note{PageFindData::Text, "a\nNote n?te NOTE", {}, -1, false, {}, {}};
        // Each row holds its cells. The current row is 3, and the flag is on for the list and off
        // for the links. The rows are shared by both.
        const PageFindData list{PageFindData::Rows, {}, {{"one", "xabcx"}, {"Ab", "-"}, {"Abc", "-"}, {"two", "-", "zab"}, {"ab", "-", "-", "ab"}}, 3, true, {}, {}};
        const PageFindData links{PageFindData::Rows, {}, list.rows, 3, false, {}, {}};
        // Thumbnails carry their album key. Only items of Album2, the open album, are searched, so
        // item 1, "Sea", is skipped.
        const PageFindData thumbs{PageFindData::Thumbs, {}, {}, -1, false,
                                  {{1, "Album1", "Sea"}, {2, "Album2", "Hill"}, {3, "Album2", "Seaside"}, {4, "Album2", "sea"}}, "Album2"};
        // Each case gives the page, the text, the position to search after, the expected hit (0
        // for none) and where the next search starts.
        const struct { const PageFindData &page; const char *what; long after, found, position; } cases[] = {
            {note, "n?te", 0, 8, 8}, {note, "note", 0, 3, 3}, {note, "note", 3, 13, 13}, {note, "note", 13, 0, 0},
            {note, "", 5, 6, 6}, {note, "a", 99, 0, 0},
            {list, "ab", 0, 2, 2}, {list, "bc", 0, 1, 1}, {list, "ab", 2, 3, 3}, {list, "ab", 3, 5, 0},
            {list, "zab", 0, 4, 4}, {list, "zab", 4, 0, 0}, {list, "", 1, 2, 2}, {list, "ab", 50, 0, 0},
            {links, "bc", 0, 0, 0}, {links, "one", 0, 1, 1},
            {thumbs, "sea", 0, 3, 3}, {thumbs, "SEA", 3, 4, 4}, {thumbs, "sea", 4, 0, 0}, {thumbs, "sea", 70, 0, 0},
        };
        for (const auto &c : cases) {
            const long found = FindOnPage(c.page, c.what, c.after);
            QCOMPARE(found, c.found);
            QCOMPARE(PositionAfter(c.page, found), c.position);
        }
        const QStringList names = {"New Store", "Notes"};
        // Node numbers are 1-based, so node i is names[i - 1].
        auto at = [&names](long i) -> const QString & { return names[i - 1]; };
        // Starting at 3 of two names is past the end, and "x" names no node: both give 0.
        QCOMPARE(NextNodeName("Notes", 3, 2, at) + FindNodeName("x", 2, at), 0);
        QCOMPARE(NextNodeName("", 2, 2, at), 2); // an empty box steps on
        // Index 0 and index 6 both give "items".
        const char *places[] = {"items", "nodes", "note", "List", "hyperlink", "album", "items"};
        for (long mode = 0; mode <= 6; ++mode)
            QCOMPARE(NotFoundText(mode),
                     QString("Cairnholder has finished searching the %1. The search item was not found.").arg(places[mode]));
    }

    void notePage()
    {
        HtmlOptions o;
        QCOMPARE(HtmlPageBytes(o), Page("", {"<font face=\"\" size=\"2\"> ", "", "", "", "</font>"}));
        o.title = "Q&A <1>", o.face = "Arial", o.size = 3, o.bold = o.underline = true;
        o.text = "a  b\nx   y\n<i>Ελληνικά 中文 😀</i> & \"q\"\u00a0";
        // Markup characters in the title and text become entities. Each pair of spaces becomes two
        // &nbsp;, so three spaces leave one plain space, and a newline becomes <br>. Quotes and
        // the no-break character pass through unchanged.
        QCOMPARE(HtmlPageBytes(o), Page("Q&amp;A &lt;1&gt;", {"<font face=\"Arial\" size=\"3\"> ", "<b><u>",
                                                    "a&nbsp;&nbsp;b<br>x&nbsp;&nbsp; y<br>&lt;i&gt;Ελληνικά 中文 😀&lt;/i&gt; &amp; \"q\"\u00a0",
                                                    "</b></u>", "</font>"}));
    }

    // A web address gets "http://" when it has no scheme, a file's
    // "#?%\"\\" are escaped; markup characters in a name or the face become
    // entities, and a target that is no file, folder, mail or web address is
    // written as text, never as a link. Then the page's link colours.
    void linkPage()
    {
        // A capital-letter scheme is kept. A web address's quotes become %22. In a mail address, ?
        // and # stay as given. Script and data targets fall back to the "title (target)" text
        // form. A Windows path has its backslash encoded as %5C.
        const QList<std::array<QString, 4>> rows = { // kind, title, target, line
            {"WWW", "Home", "www.x.org", "<a href=\"http://www.x.org\">Home</a><br>"},
            {"WWW", "Secure", "HTTPS://y.org", "<a href=\"HTTPS://y.org\">Secure</a><br>"},
            {"WWW", "Plain", "http://z.org/?a=\"b\"#c", "<a href=\"http://z.org/?a=%22b%22#c\">Plain</a><br>"},
            {"File", "Trip", "/p/trip #2?100%\".jpg", "<a href=\"/p/trip %232%3F100%25%22.jpg\">Trip</a><br>"},
            {"Email", "Mail", "mailto:a@b.org?subject=x#y", "<a href=\"mailto:a@b.org?subject=x#y\">Mail</a><br>"},
            {"WWW", "Q&A <s>", "x.org/?a=1&b=<2>", "<a href=\"http://x.org/?a=1&amp;b=&lt;2&gt;\">Q&amp;A &lt;s&gt;</a><br>"},
            {"Email", "M", "javascript:x()", "M (javascript:x())<br>"},
            {"File", "Run", "javascript:alert(1)", "Run (javascript:alert(1))<br>"},
            {"Folder", "<D>", "data:text/html,<b>", "&lt;D&gt; (data:text/html,&lt;b&gt;)<br>"},
            {"File", "F", "C:\\a&b.txt", "<a href=\"C:%5Ca&amp;b.txt\">F</a><br>"},
            {"File", "F", "file:///a.txt", "<a href=\"file:///a.txt\">F</a><br>"}};
        HtmlOptions o;
        // The face's quote and ampersand become entities in the font tag. Underline gives no tag
        // in a link page's opener, which holds only <b><i>.
        o.kind = HtmlKind::Hyper, o.face = "A\"B&C", o.bold = o.italic = o.underline = true;
        QList<LinkRow> links;
        QStringList body = {"<font face=\"A&quot;B&amp;C\" size=\"2\"> ", "<b><i>"};
        for (const auto &[kind, title, target, line] : rows)
            links.append({title, target, kind}), body << line;
        QCOMPARE(HtmlPageBytes(o, links), Page("", body + QStringList{"</b></i>", "</font>"}));
        o.bold = o.italic = false, o.linkStyle = true, o.link = "111111", o.visited = "222222", o.active = "333333", o.hover = "444444";
        // With bold and italic off, the opener line and the closer line are left empty but still
        // written.
        body[1] = "";
        // linkStyle adds a style block in the head with the colours in the order link, active,
        // visited, hover. The spacing inside each rule is compared exactly.
        QCOMPARE(HtmlPageBytes(o, links), Page("", body << "" << "</font>", {"<STYLE type=text/css>", "A:link {    COLOR: #111111; TEXT-DECORATION: none }",
                                                         "A:active {  COLOR: #333333; TEXT-DECORATION: none }",
                                                         "A:visited {     COLOR: #222222; TEXT-DECORATION: none }",
                                                         "A:hover:unknown {   COLOR: #444444; TEXT-DECORATION: none }", "</STYLE>"}));
    }

    // Picture 1 links to its own file, 2 to its own name, the others to their
    // large pictures; rows as "c" for a cell and "|" for a row break.
    void albumCells()
    {
        // Each entry gives the picture count, pictures per row and the expected layout. {4, 2}
        // ends on a break, so the table closes an empty last row. A per-row of 0 keeps every cell
        // on one row.
        const QList<std::tuple<int, int, QString>> albums = {{0, 3, ""}, {4, 2, "cc|cc|"}, {3, 2, "cc|c"}, {3, 0, "ccc"}};
        for (const auto &[pictures, perRow, rows] : albums) {
            HtmlOptions o;
            o.kind = HtmlKind::Album, o.face = "F", o.bold = o.underline = true, o.perRow = perRow;
            QList<HtmlCell> cells;
            for (int n = 1; n <= pictures; ++n)
                cells.append({QString("<T%1>").arg(n), n == 1 ? "trip #1&.jpg" : PictureTarget(n, "C:\\a/b\\p.jpg", n > 2)});
            QStringList body = {"<div align=\"center\">", "<center>",
                                "<table border=\"0\" width=\"100%\" cellspacing=\"0\" cellpadding=\"0\">", "<tr>"};
            // n counts cells only, so a "|" never uses up a picture number.
            int n = 0;
            for (QChar c : rows) {
                if (c == u'|') {
                    body << "</tr>" << "<tr>";
                    continue;
                }
                ++n;
                body << QString("<td width=\"20%\" valign=\"top\" align=\"center\"><font face=\"F\" size=\"2\"><a href=\"%1\">"
                                "<img border=\"0\" src=\"image%2.jpg\"><br><b><u>&lt;T%2&gt;</u></b></a><br><br><br></font></td>")
                            .arg(n == 1 ? "trip %231&amp;.jpg" : n == 2 ? "b%5Cp.jpg" : QString("imgb%1.jpg").arg(n)).arg(n);
            }
            QCOMPARE(HtmlPageBytes(o, {}, cells), Page("", body + QStringList{"</tr>", "</table>", "</center>", "</div>"}));
        }
    }

    // Fonts read one a tenth of a second: estimates after fonts 120 and 239
    // of 300; none for 119; a half goes to the even neighbour.
    void fontListAndEstimates()
    {
        // Runs a FontReadEstimate over count fonts, where at(i) is the time after font i, and
        // keeps each non-empty text prefixed by its font number.
        const auto shown = [](int count, double started, const std::function<double(int)> &at) {
            FontReadEstimate estimate(count, started);
            QStringList texts;
            for (int i = 1; i <= count; ++i)
                if (const QString text = estimate.after(i, at(i)); !text.isEmpty())
                    texts << QString::number(i) + u':' + text;
            return texts;
        };
        const auto tenths = [](int i) { return i / 10.0; };
        QCOMPARE(shown(300, 0.4, tenths), QStringList({"120:Remaining: 18 seconds", "239:Remaining: 6 seconds"}));
        QCOMPARE(shown(119, 0, tenths), QStringList());
        // 300 seconds at font 120 is 2.5 seconds a font. With one font left, 2.5 goes to 2.
        QCOMPARE(shown(121, 0, [](int i) { return i < 120 ? 0.0 : 300.0; }), QStringList({"120:Remaining: 2 seconds"}));
        // The list: each family once, by the name a page can use.
        const QList<QPair<QStringList, QStringList>> names = {
            {{"Nimbus Sans [UKWN]", "Arial", "Nimbus Sans [urw]", "Nimbus Sans [URW ]"}, {"Nimbus Sans", "Arial"}},
            {{"C059 [urw]", "C059", "c059 [x]"}, {"C059"}}, {{"Font [1] Sans", "", "[x]"}, {"Font [1] Sans"}}};
        // Bracketed endings are dropped. "Arial" stands for itself, and families whose names
        // differ only in case are kept once. Empty names and names that are only a bracket are
        // dropped.
        for (const auto &[families, listed] : names)
            QCOMPARE(PageFontNames(families), listed);
    }

    // What the dialogs' choices give the writer.
    void dialogOptions()
    {
        // Text, face, 12 points, not bold, italic, not underlined, and colour 16711680. As
        // 0xFF0000, its low byte is red, which is 0 here.
        const NoteExportSource note{"a\nb", "Georgia", 12, false, true, false, 16711680};
        NoteExportChoice forced{{"/p.html", "T", true, "Arial", "2 (10 pt)", false, false}, false, 0, 0xFFFFFF};
        HtmlOptions want;
        want.path = "/p.html", want.title = "T", want.text = "a\nb", want.face = "Arial";
        // Forced, the choice's face is used and the other options keep their defaults. Nothing is
        // taken from the note's style.
        QCOMPARE(NoteExportOptions(forced, note), want);
        // The note's own style, whatever the forced controls hold.
        forced.forced = false, forced.fore = forced.back = 0x00FF00, forced.bold = true;
        // 12 points gives HTML size 3, and 0xFF0000 becomes the text colour "0000FF".
        want.face = "Georgia", want.size = 3, want.italic = true, want.textColour = "0000FF";
        QCOMPARE(NoteExportOptions(forced, note), want);

        HyperExportChoice links{{"/l.html", "L", true, "", "", true, false}};
        HtmlOptions page;
        page.path = "/l.html", page.title = "L", page.kind = HtmlKind::Hyper, page.bold = page.linkStyle = true;
        page.hover = "C04000";
        // Forced with bold, the link page turns bold and the link style on, with the hover colour
        // C04000.
        QCOMPARE(HyperExportOptions(links), page);
        links.forced = false, links.background = 0x00FF00;
        page.bold = page.linkStyle = false, page.hover = "FF9933", page.face = "verdana, arial";
        // Unforced, the choice's background does not reach the options. The face is "verdana,
        // arial" and the hover is FF9933.
        QCOMPARE(HyperExportOptions(links), page);
        // Colours as a page writes them, point sizes as HTML sizes.
        for (const auto &[colour, text] : QList<std::pair<quint32, QString>>{{0, "000000"}, {16777215, "FFFFFF"}, {33023, "FF8000"},
                                                                             {16711680, "0000FF"}, {10, "0A0000"}, {0x0F0F0F, "0F0F0F"}})
            QCOMPARE(HtmlColour(colour), text);
        QList<int> sizes;
        for (double points : {7.5, 8.0, 10.0, 10.5, 12.0, 15.0, 18.0, 24.0, 24.5, 26.0})
            sizes << HtmlSizeOfPoints(points);
        // 7.5 gives 1, 8 and 10 give 2, 10.5 and 12 give 3, 15 gives 4, 18 gives 5, 24 gives 6,
        // and 24.5 or more gives 7.
        QCOMPARE(sizes, QList<int>({1, 2, 2, 3, 3, 4, 5, 6, 7, 7}));
    }

    void noteExport()
    {
        ExportWindow w;
        const QString key = w.add(KindNote);
        Notes(w.main).view()->setPlainText(QStringLiteral("Ελληνικά 😀\na < b & c"));
        const QByteArray doc = w.saved();
        // The first save dialog is cancelled, with an empty path. The second returns note.html.
        w.fake.savePaths << "" << w.path("note.html");
        onDialog<frmHTMLNote>([&](frmHTMLNote *d) {
            QVERIFY(d->txtTitle->text() == w.name(key) && d->optSame->isChecked() && !d->cboFonts->isEnabled());
            d->cmdHelp->click();
            d->cmdOK->click(); // the save dialog cancelled: the dialog stays
            QVERIFY(d->isVisible() && d->cboFonts->count() == 0);
            d->optForce->setChecked(true); // reads the fonts: no "Arial", none chosen
            // Choosing Force reads the fonts. As neither is "Arial", no font is chosen, and the
            // list puts "arial" before "Zeta".
            QVERIFY(d->cboFonts->isEnabled() && d->cboFonts->currentIndex() == -1 && d->cboFonts->itemText(0) == "arial");
            d->chkBold->setChecked(true);
            d->cmdOK->click();
        });
        w.main.mnuFileExport_Click();
        // The fonts read are kept in the program state after an empty first entry.
        QCOMPARE(programState().FontNames, QStringList({"", "Zeta", "arial"}));
        QCOMPARE(w.fake.helpContexts, QList<int>{400});
        // With no font chosen, the face stays empty. The text's markup characters become entities
        // and its newline becomes <br>.
        QVERIFY(fileBytes(w.path("note.html")).contains("<font face=\"\" size=\"2\"> \r\n<b>\r\nΕλληνικά 😀<br>a &lt; b &amp; c\r\n</b>\r\n"));
        QCOMPARE(w.fake.messageTexts(), QStringList{"Do you want to see generated file?"});
        // With no answer queued, the question is not answered Yes, so the page is not opened.
        QVERIFY(w.fake.messages.last().buttons == MsgButtons::YesNo && w.fake.opened.isEmpty());
        w.unchanged(doc);
    }

    void linksExport()
    {
        ExportWindow w;
        const QString key = w.add(KindHyper);
        const QList<LinkRow> rows = {{"X", "www.x.org", "WWW"}};
        Links(w.main).contentOf(key)->setBody(HyperBody{rows});
        const QByteArray doc = w.saved();
        // Setting the font names first means the forced box can pick "Arial" without reading
        // fonts.
        programState().FontNames = QStringList{"", "Zeta", "Arial"};
        const QString page = w.path("links.html");
        w.fake.savePaths << page << "";
        w.fake.answers << MsgAnswer::Yes;
        // The first colour dialog is cancelled. The second accepts green.
        w.fake.colourAnswers << false << true;
        w.fake.nextColour = 0x00FF00;
        onDialog<frmHTMLHyper>([&](frmHTMLHyper *d) {
            d->optForce->setChecked(true);
            d->cmdBG->click(); // Cancel keeps white
            QVERIFY(d->cboFonts->currentText() == "Arial" && d->cmdBG->colour() == 0xFFFFFFu);
            d->cmdBG->click();
            d->cmdHelp->click();
            d->cmdOK->click();
        });
        w.main.mnuFileExport_Click();
        const QByteArray written = fileBytes(page);
        for (const char *part : {"<font face=\"Arial\" size=\"2\">", "A:hover:unknown {   COLOR: #C04000;",
                                 "bgcolor=\"#00FF00\"", "<a href=\"http://www.x.org\">X</a>"})
            QVERIFY2(written.contains(part), part);
        // The queued Yes answers the question, and the page is opened.
        QVERIFY(w.fake.opened == QStringList{page} && w.fake.helpContexts == QList<int>{70});
        // A cancelled save dialog closes the dialog and writes nothing.
        onDialog<frmHTMLHyper>([](frmHTMLHyper *d) { d->cmdOK->click(); });
        w.main.mnuFileExport_Click();
        // Unlike the note dialog, a cancelled save closes this dialog and leaves the page as
        // written before.
        QVERIFY(!QApplication::activeModalWidget() && fileBytes(page) == written);
        QCOMPARE(Links(w.main).contentOf(key)->body().links, rows);
        w.unchanged(doc);
    }

    // A path that is a folder; a file size limit over an older page.
    void exportFailedWrite()
    {
        ExportWindow w;
        w.add(KindNote);
        const QByteArray doc = w.saved();
        // Going over RLIMIT_FSIZE raises SIGXFSZ, which would end the test process by default.
        IgnoreFileSizeSignal(); // as the program does
        struct rlimit saved;
        getrlimit(RLIMIT_FSIZE, &saved);
        // A 64-byte limit is smaller than any page written here.
        const struct rlimit small = {64, saved.rlim_max};
        const QString old = w.file("old.html", "old");
        for (const QString &page : {w.dir.path(), old}) {
            w.fake.savePaths << page;
            onDialog<frmHTMLNote>([](frmHTMLNote *d) { d->cmdOK->click(); });
            // The limit is lifted right after the export, so the test's own reads and writes are
            // not limited.
            setrlimit(RLIMIT_FSIZE, page == old ? &small : &saved);
            w.main.mnuFileExport_Click();
            setrlimit(RLIMIT_FSIZE, &saved);
            QVERIFY(w.fake.errorReports.size() == 1 && w.fake.messages.isEmpty());
            const ErrorDetails report = w.fake.errorReports.takeFirst();
            // A failed write goes to the error report from htmlSave() with no question asked, and
            // no message follows.
            QVERIFY(report.procedure + report.module == "htmlSave()mdlVariables" && !report.answerUsed);
            QVERIFY2(report.description.startsWith("Cannot write " + page + ": ") && report.number != 0,
                     qPrintable(report.description));
            w.unchanged(doc);
        }
        // The failed write leaves the older page's bytes as they were.
        QCOMPARE(fileBytes(old), "old");
    }

    // The album dialog's number boxes as they are left and stepped.
    void albumBoxesAndOptions()
    {
        using Rule = QString (*)(const QString &);
        // Leaving a columns box clamps it to 1..32000. Text that is not a number, or uses an
        // exponent, becomes 1, while "2.5" is kept. Stepping adds or takes 1 within the range. The
        // quality boxes clamp to 100 and fall back to 100, but keep "-5". Stepping down an empty
        // box gives 99.
        const QList<std::tuple<Rule, QString, QString>> cases = {
            {ColumnLeave, "abc", "1"},   {ColumnLeave, "0", "1"},        {ColumnLeave, "40000", "32000"},
            {ColumnLeave, "2.5", "2.5"}, {ColumnLeave, "1e3", "1"},      {ColumnDown, "2", "1"},
            {ColumnDown, "7", "6"},      {ColumnDown, "x", "1"},         {ColumnUp, "31999", "32000"},
            {ColumnUp, "32000", "32000"}, {ColumnUp, " +3.5", "4.5"},    {ColumnUp, "0x10", "1"},
            {QualityLeave, "abc", "100"}, {QualityLeave, "250", "100"}, {QualityLeave, "-5", "-5"},
            {QualityLeave, "2,5", "100"}, {QualityUp, "-5", "-5"},      {QualityUp, "99", "100"},
            {QualityUp, "100", "100"},   {QualityDown, "0", "0"},        {QualityDown, "1", "0"},
            {QualityDown, "", "99"}};
        for (const auto &[rule, text, expected] : cases)
            QVERIFY2(rule(text) == expected, qPrintable(text + " -> " + rule(text)));
        // What the album dialog's boxes and choices give the export.
        AlbumExportChoice c;
        c.columns = "2.5", c.bold = true, c.font = "Zeta", c.thumbQuality = "-5", c.imageQuality = "abc";
        AlbumExport e = AlbumExportOptions(c);
        // "2.5" columns rounds to 2. Unforced, the face is "verdana, arial", bold is dropped, and
        // the size is 2. A quality of "-5" becomes 0, and "abc" becomes 100.
        QVERIFY(e.options.perRow == 2 && e.options.face == "verdana, arial" && !e.options.bold && e.options.size == 2);
        QVERIFY(e.thumbQuality == 0 && e.imageQuality == 100 && e.bigImages && e.options.kind == HtmlKind::Album);
        c.columns = "3.5", c.forced = true, c.sizeItem = "4 (14 pt)", c.compressThumbs = c.compressImages = false;
        e = AlbumExportOptions(c);
        // "3.5" rounds to 4, so a half goes to the even neighbour. Forced, the chosen face, bold
        // and "4 (14 pt)" give size 4. With compression off, both qualities are 100 and big images
        // are off.
        QVERIFY(e.options.perRow == 4 && e.options.face == "Zeta" && e.options.bold && e.options.size == 4);
        QVERIFY(e.thumbQuality == 100 && e.imageQuality == 100 && !e.bigImages);
    }

    // Each picture gives a real JPEG, its own or the substitute, in both
    // modes with big images off and on: missing, empty, damaged, a FIFO
    // (never waited on), cut short.
    void albumPictureFiles()
    {
        QTemporaryDir dir;
        const QByteArray jpeg = fileBytes(Picture(dir.filePath("red.jpg"), {400, 300}, Qt::red, "JPG"));
        Picture(dir.filePath("clear.png"), {50, 50}, Qt::transparent, "PNG");
        // An empty file, a JPEG header followed by filler, and a JPEG missing its last 40 bytes.
        for (const auto &[name, bytes] : {std::pair{"empty.jpg", QByteArray()}, {"noise.jpg", jpeg.left(20) + QByteArray(900, 'Z')},
                                          {"cut.jpg", jpeg.left(jpeg.size() - 40)}}) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        }
        QCOMPARE(mkfifo(QFile::encodeName(dir.filePath("fifo.jpg")).constData(), 0600), 0);
        const QStringList names = {"red.jpg", "clear.png", "gone.jpg", "empty.jpg", "noise.jpg", "fifo.jpg", "cut.jpg"};
        QStringList paths;
        for (const QString &name : names)
            paths << dir.filePath(name);
        for (int mode = 0; mode < 4; ++mode) {
            // Bit 0 is list mode and bit 1 is big images. broken marks the pictures that give the
            // blue substitute: the missing, empty, filler and FIFO files.
            const bool listMode = mode & 1, big = mode & 2, broken[] = {0, 0, 1, 1, 1, 1, 0};
            const QString out = dir.filePath(QString::number(mode));
            QDir().mkpath(out);
            const AlbumPictureFiles files(Source(paths, listMode), out, 60, 60, big);
            for (int n = 1; n <= names.size(); ++n) {
                const AlbumPictureFiles::Result result = files.write(n);
                // With copies in list mode a file that cannot be read ends the run.
                QVERIFY2(result.ok != (listMode && !big && (n == 3 || n == 6)), qPrintable(names[n - 1]));
                const QImage thumb(out + QStringLiteral("/image%1.jpg").arg(n), "JPG");
                QVERIFY2(thumb.width() <= 128 && (thumb.pixelColor(1, 1).red() < 100) == broken[n - 1], qPrintable(names[n - 1]));
                // A thumbnail without its picture gets nothing more.
                const QString other = big ? QStringLiteral("imgb%1.jpg").arg(n) : names[n - 1];
                // Outside list mode, a picture that is not usable gets no copy or large image. A
                // failed write gets nothing more either.
                QCOMPARE(QFileInfo::exists(out + '/' + other), (listMode || !broken[n - 1]) && result.ok);
            }
        }
        // Mode 3 is list mode with big images: 400x300 scales to a 128x96 thumbnail, and the large
        // picture keeps its 400x300 size.
        QCOMPARE(QImageReader(dir.filePath("3/image1.jpg")).size(), QSize(128, 96));
        QCOMPARE(QImageReader(dir.filePath("3/imgb1.jpg")).size(), QSize(400, 300));
        // The transparent PNG is painted on white.
        QCOMPARE(QImage(dir.filePath("3/image2.jpg")).pixelColor(25, 25).lightness(), 255); // on white
        const AlbumPictureFiles low(Source(paths, false), dir.path(), 10, 10, true);
        // Quality 10 makes a smaller large picture than quality 60 did in mode 2.
        QVERIFY(low.write(1).ok && QFileInfo(dir.filePath("imgb1.jpg")).size() < QFileInfo(dir.filePath("2/imgb1.jpg")).size());

        // Copies never write over the user's files.
        const QString out = dir.filePath("out");
        QDir().mkpath(out + "/b");
        const QString a = Picture(dir.filePath("sea.png"), {20, 20}, Qt::green, "PNG");
        const QString b = Picture(out + "/b/sea.png", {30, 30}, Qt::yellow, "PNG");
        const QString inside = Picture(out + "/own\\pic.png", {10, 10}, Qt::gray, "PNG");
        // out/sea.png now holds b's yellow bytes, not a's green ones.
        QFile::copy(b, out + "/sea.png"); // another picture of the same name
        const QByteArray before = fileBytes(out + "/sea.png") + fileBytes(inside);
        // The pictures are a, b, a picture already inside out, and a missing file.
        AlbumExportSource source = Source({a, b, inside, dir.filePath("gone.png")}, true);
        const AlbumPictureFiles files(source, out, 60, 60, false);
        // The one of the same bytes is kept, so is the first's copy the second time, and the picture itself.
        QCOMPARE(QStringList({files.write(1).target, files.write(2).target, files.write(1).target, files.write(3).target}),
                 QStringList({"sea (2).png", "sea.png", "sea (2).png", "own\\pic.png"}));
        QCOMPARE(fileBytes(out + "/sea.png") + fileBytes(inside), before);
        QCOMPARE(fileBytes(out + "/sea (2).png"), fileBytes(a));
        const AlbumPictureFiles::Result gone = files.write(4);
        // The missing file gives a "Cannot copy" description with the path and the reason.
        QVERIFY(!gone.ok && gone.description.startsWith("Cannot copy " + dir.filePath("gone.png") + ": "));

        source.pictures[0].path = Picture(out + "/image2.jpg", {10, 10}, Qt::red, "JPG");
        // The first picture now lies at out/image2.jpg, where a thumbnail would be written, and
        // overwrittenPicture reports that path.
        QCOMPARE(AlbumPictureFiles(source, out, 60, 60, false).overwrittenPicture(), out + "/image2.jpg");
        QCOMPARE(AlbumPictureFiles(Source({a}, true), out, 60, 60, true).overwrittenPicture(), QString());
    }

    void albumDialogAndExport()
    {
        MainWindow w;
        // This window's font reading returns only "Arial".
        frmReadFont::fontSource = [] { return QStringList{"Arial"}; };
        const QString other = w.add(KindAlbum);
        // The other album's picture must not appear in this export.
        Albums(w.main).store().setPictures(other, {{w.path("x.jpg"), "x"}});
        w.add(KindAlbum);
        Albums(w.main).store().setPictures(w.main.SelectedKey(), {{Picture(w.path("p1.jpg"), {64, 64}, Qt::red, "JPG"), "one"},
                                                                  {Picture(w.path("p2.jpg"), {64, 64}, Qt::red, "JPG"), "two"}});
        w.fake.savePaths << w.path("album.html");
        onDialog<frmHTMLAlbum>([&](frmHTMLAlbum *d) {
            QVERIFY(d->tabOption->tabText(1) == "&Advaced" && d->lblHint->isHidden());
            d->tabOption->setCurrentIndex(1);
            d->chkImage->setChecked(false);
            QVERIFY(!d->lblHint->isHidden() && !d->imgHint->isHidden() && !d->txtImageComp->isEnabled());
            d->UpDown->down->click();
            d->upThumb->up->click();
            // Stepping the columns down from 5 gives 4, and stepping thumbnail quality up from 60
            // gives 61.
            QVERIFY(d->txtCol->text() == "4" && d->txtThumbComp->text() == "61");
            d->cmdHelp->click();
            d->cmdOK->click();
        });
        w.main.mnuFileExport_Click();
        QCOMPARE(w.fake.helpContexts, QList<int>{60});
        const QByteArray page = fileBytes(w.path("album.html"));
        // Only this album's two pictures are written. With big images off, the page links to the
        // copied p2.jpg.
        QVERIFY(page.contains("p2.jpg") && page.contains("image2.jpg") && !page.contains("image3"));
        // Thumbnails are written beside the page, but no large pictures are.
        QVERIFY(QFileInfo::exists(w.path("image1.jpg")) && !QFileInfo::exists(w.path("imgb1.jpg")));
    }

    // A scripted Cancel after picture 3 of 5, and a disk that fills up after
    // picture 2 (a file size limit): what was made stays, the progress window
    // follows every picture, one without its picture too, nothing is asked.
    void albumCancelAndFullDisk()
    {
        IgnoreFileSizeSignal(); // as the program does
        struct rlimit saved;
        getrlimit(RLIMIT_FSIZE, &saved);
        for (bool full : {false, true}) {
            MainWindow w;
            QStringList paths;
            QList<AlbumPicture> pictures;
            // Random pixels keep the JPEG large enough for the 6000-byte limit to stop a write.
            QImage noise(200, 200, QImage::Format_RGB32); // a few kilobytes as a JPEG
            for (int i = 0; i < 200 * 200; ++i)
                reinterpret_cast<QRgb *>(noise.bits())[i] = QRandomGenerator::global()->generate();
            for (int i = 1; i <= 5; ++i) {
                paths << w.path(QStringLiteral("p%1.jpg").arg(i));
                QVERIFY(i == 2 || noise.save(paths.last(), "JPG", 95)); // the second is missing
                pictures.append({paths.last(), "p"});
            }
            QDir().mkpath(w.path("out"));
            AlbumConverter converter(w.main, Source(paths, false), 60, 60);
            QStringList texts;
            bool modal = false;
            // Runs after each picture. It records the progress text, checks that the window is
            // application-modal while the menus are off, then clicks Cancel after picture 3 or
            // sets the size limit after picture 2.
            converter.afterPicture = [&](int n, frmProcess &process) {
                texts << process.txtInfo->text();
                modal = process.windowModality() == Qt::ApplicationModal && !w.enabled("mnuFileNew");
                const struct rlimit small = {6000, saved.rlim_max};
                if (n == 3 && !full)
                    process.cmdCancel->click();
                else if (n == 2 && full)
                    setrlimit(RLIMIT_FSIZE, &small);
            };
            HtmlOptions options;
            options.path = w.path("out/album.html");
            options.kind = HtmlKind::Album;
            // The pictures are p1 to p5, with p2 missing.
            htmlSave(w.main, options, pictures, true, converter, nullptr);
            setrlimit(RLIMIT_FSIZE, &saved);
            QCOMPARE(texts, QStringList({"Converting image 1/5...", "Converting image 2/5...", "Converting image 3/5..."})
                                .mid(0, full ? 2 : 3));
            QVERIFY(modal && w.enabled("mnuFileNew") && w.fake.messages.size() == int(full)); // the question after the page
            QVERIFY(QFileInfo::exists(w.path("out/imgb1.jpg")) && !QFileInfo::exists(w.path("out/image4.jpg")));
            QCOMPARE(QFileInfo::exists(w.path("out/imgb3.jpg")), !full);
            // The page naming image5.jpg is written only after the full-disk run.
            QCOMPARE(fileBytes(options.path).contains("image5.jpg"), full); // the page is still written
            QCOMPARE(w.fake.errorReports.size(), int(full));
            QVERIFY(!full || !w.fake.errorReports[0].answerUsed);
            if (full)
                QCOMPARE(w.fake.errorReports[0].procedure + w.fake.errorReports[0].description,
                         "SaveThumbs()Cannot write " + w.path("out/imgb3.jpg") + ": File too large");
        }
    }
};

// QTEST_MAIN builds a full QApplication, as these tests open windows and dialogs.
QTEST_MAIN(TestTools)
#include "test_tools.moc"
