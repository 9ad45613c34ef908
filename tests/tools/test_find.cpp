// The find rules over plain data: the node pattern, each place's search from
// the start and from a position, the last-row rule, the not-found texts; and
// Find and Find Next through the main window, on a small document with every
// kind of page: what is found and selected, the positions, which Find Next
// commands are on afterwards, and the dialog's text and history.
#include "DocFixtures.h"
#include "../shell/MainWindowFixture.h"
#include "album/AlbumPage.h"
#include "folder/FolderPage.h"
#include "list/ListPage.h"
#include "notelink/HyperPage.h"
#include "notelink/NotePage.h"
#include "tools/FindRules.h"
#include "tools/frmFind.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>

using namespace cairn;
using namespace cairn::test;
using fixtures::node;

namespace {

// Opens a document with a root folder, two notes, a list, a hyperlink page and three albums, all
// under FolderMain, for every test here to search.
struct Window : MainWindow {
    Window()
    {
        // The list has two columns. Its rows are " ab", "Abc", "zz" with "xabx" in its second
        // text, and "ab". A search for "ab" therefore meets a leading-space row, a case variant, a
        // match only in the second text, and a match in the last row.
        const ListBody list{{{"A", "Text,,0,0,0", 900}, {"B", "Text,,0,0,0", 900}},
                            {{" ab", "-"}, {"Abc", "-"}, {"zz", "xabx"}, {"ab", "-"}}};
        // Each album gets one picture with an empty path per title.
        const auto album = [](const char *key, const char *tag, QStringList titles) {
            AlbumBody body;
            for (const QString &title : titles)
                body.pictures.append({"", title});
            return node(key, "FolderMain", key, "NewAlbum", tag, "", body);
        };
        Document d;
        // Note1's text mixes line break styles and ends with an upper-case NOTE.
        d.nodes = {fixtures::root(), node("Note1", "FolderMain", "Diary", "NewNote", "1,2", "", fixtures::note("one\r\nnote\u00A0two\nNOTE")),
                   node("Note2", "FolderMain", "My notes", "NewNote", "2,3"), node("List1", "FolderMain", "Notes", "NewList", "1,4", "", list),
                   node("Hyper1", "FolderMain", "notes list", "NewHyper", "1,5", "",
                        HyperBody{{{"Blue notes", "/a", "File"}, {"notes", "/b", "File"}, {"No", "/c", "File"}}}),
                   album("Album1", "1,6", {"Sea", "Hill", "seaside"}), album("Album2", "2,7", {"Sea view"}),
                   album("Album3", "3,8,low", {"sun", "Sand"})};
        OpenWritten(main, dir, "find.cnh", d);
    }
    // Opens the dialog with the command (on the node key), types text and presses Enter.
    void find(void (frmMain::*command)(), const QString &text, const QString &key = {})
    {
        // Selecting first makes the command search that node's page.
        if (!key.isEmpty())
            main.SelectNode(key);
        // An empty text presses Esc, so the dialog closes without a search.
        onDialog<frmFind>([text](frmFind *dialog) { // no text: Esc
            dialog->cboFind->setEditText(text);
            QTest::keyClick(dialog->cboFind->lineEdit(), text.isEmpty() ? Qt::Key_Escape : Qt::Key_Return);
        });
        (main.*command)();
    }
    void next() { main.mnuToolsFindnext_Click(); }
    // 39 is the length of "Cairnholder has finished searching the ", so what is left starts with
    // the place searched, such as "nodes.". takeLast removes the message, so a later call sees
    // only newer ones.
    QString message() { return fake.messages.isEmpty() ? QString() : fake.messages.takeLast().text.mid(39); }
    // Tools > Find Next, Edit > Find Next Node, the folder pop-up's item, the toolbar's button.
    QString nextOn(const QString &toolbar = {})
    {
        // One digit per command, 1 when enabled; "010" means only Edit > Find Next Node is on.
        QString on;
        for (const char *name : {"mnuToolsFindnext", "mnuNodeFindNext", "popNodeNext"})
            on += Action(main, name)->isEnabled() ? u'1' : u'0';
        // The toolbar's FindNext button adds a fourth digit.
        return toolbar.isEmpty() ? on : on + (Button(main, toolbar, "FindNext")->isEnabled() ? u'1' : u'0');
    }
};

} // namespace

class TestFind : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void nodesAndNote()
    {
        Window w;
        w.find(&frmMain::mnuNodeFind_Click, "n?te");
        // "n?te" skips Diary and lands on "My notes", after which only Find Next Node is on.
        QCOMPARE(w.main.SelectedKey() + w.nextOn(), "Note2010");
        QCOMPARE(w.page(), Notes(w.main).page());
        w.main.mnuNodeFindNext_Click(); // literal: no "n?te" anywhere
        QCOMPARE(w.message() + w.nextOn(), "nodes. The search item was not found.000");
        w.find(&frmMain::mnuNodeFind_Click, "notes");
        w.main.mnuNodeFindNext_Click(); // "Notes" differs in case
        QCOMPARE(w.main.SelectedKey(), "Hyper1");

        w.find(&frmMain::mnuToolsFind_Click, "note", "Note1");
        NotePage &notes = Notes(w.main);
        // "one" and its line break take positions 0 to 3, so "note" starts at 4.
        QCOMPARE(notes.SelStart(), 4); // one LF per line break
        QCOMPARE(notes.SelText() + w.nextOn("tbText"), "note1101");
        w.next();
        // The search ignores case, so the next hit is the closing "NOTE".
        QCOMPARE(notes.SelStart(), notes.Text().lastIndexOf("NOTE"));
        w.next();
        // At the end, the selection stays on the last hit and only Find Next Node stays on.
        QCOMPARE(w.message() + notes.SelText() + w.nextOn("tbText"), "note. The search item was not found.NOTE0100");
    }

    void listRows()
    {
        Window w;
        w.find(&frmMain::mnuToolsFind_Click, "ab", "List1");
        QTreeView *view = Lists(w.main).view();
        // The first hit is row 1, "Abc", not row 0.
        QCOMPARE(view->selectionModel()->selectedRows(), QModelIndexList({view->model()->index(1, 0)}));
        // Tools Find Next and the list toolbar's button are on; the node commands are off.
        QCOMPARE(w.nextOn("tbList"), "1001");
        w.next(); // the last row, begun by the text: found and the end, without a message
        QCOMPARE(QString::number(view->currentIndex().row()) + w.nextOn("tbList") + w.message(), "30000");
        Lists(w.main).lvList_ColumnClick(0);
        Lists(w.main).lvList_ColumnClick(0); // "zz" first
        w.find(&frmMain::mnuToolsFind_Click, "xab"); // the second pass
        // With the rows sorted, the row holding "xabx" is found and is now row 0.
        QCOMPARE(view->selectionModel()->selectedRows(), QModelIndexList({view->model()->index(0, 0)}));
        QCOMPARE(view->currentIndex().data().toString(), "zz");
    }

    void linksAlbumsAndFolders()
    {
        Window w;
        w.find(&frmMain::mnuToolsFind_Click, "notes", "Hyper1");
        // "11001" means row 1 is current, with Tools Find Next and the toolbar button on.
        QCOMPARE(QString::number(Links(w.main).currentRow()) + w.nextOn("tbHyper"), "11001");

        w.find(&frmMain::mnuToolsFind_Click, "SEA", "Album1");
        QListWidget *pictures = Albums(w.main).view();
        w.next();
        // Album1's "Sea" and "seaside" are now both selected.
        QCOMPARE(Albums(w.main).store().find("Album1")->selected.size(), 2); // a thumbnail found joins the selection
        w.next(); // never "Sea view" of the other album
        QCOMPARE(w.message() + w.nextOn("tbAlbum"), "album. The search item was not found.0000");
        w.find(&frmMain::mnuToolsFind_Click, "s", "Album3");
        w.next();
        // After Find Next in Album3, only "Sand" is selected and every Find Next command is off.
        QVERIFY(pictures->selectedItems() == QList<QListWidgetItem *>({pictures->item(1)}) && w.nextOn("tbAlbum") == "0000");

        w.find(&frmMain::mnuToolsFind_Click, "NO", "FolderMain");
        // On the folder page, Tools Find Next and the pop-up item are on, but Find Next Node is
        // not.
        QCOMPARE(w.nextOn(), "101");
        w.next();
        // Find Next moves to "notes list" in the icon view and shows no message.
        QCOMPARE(Folders(w.main).lstviwIcon->currentItem()->text() + w.message(), "notes list");
    }

    // After each way a find ends, Down or a click on the tree that has the
    // focus shows the node moved to, and the page's commands act on it.
    void aMoveAfterAFindShowsTheNodeMovedTo()
    {
        // Each route gives the node started on, the text typed (empty for Esc), whether Find Next
        // follows, and the node the move should reach.
        const struct { const char *from, *text; bool next; const char *to; } routes[] = {
            {"Album1", "", false, "Album2"}, {"Album1", "Hill", false, "Album2"}, // Esc; a picture found
            {"Album1", "Sea", true, "Album2"}, {"Hyper1", "", false, "Album1"}};  // Ctrl+F3; a click after Esc
        for (const auto &r : routes) {
            // Each route gets a fresh window, so no find state carries over from one route to the
            // next.
            Window w;
            QTreeWidget *tree = Tree(w.main);
            w.main.show();
            w.main.SelectNode(r.from);
            tree->setFocus();
            w.find(&frmMain::mnuToolsFind_Click, r.text);
            w.main.activateWindow(); // the focus back on the tree, as the window manager gives it
            QTRY_VERIFY(tree->hasFocus());
            if (r.next)
                w.next();
            if (r.from == QString("Hyper1"))
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(w.main.Tree().NodeItem(r.to)).center());
            else
                QTest::keyClick(tree, Qt::Key_Down);
            // The selection, the header and status panel 2 must all show the node moved to, and
            // the panel names its kind.
            QCOMPARE(w.main.SelectedKey() + w.header() + Panel(w.main, "2"), QString(r.to) + r.to + "Album");
            w.fake.answers << MsgAnswer::Yes;
            // Delete All, confirmed by the queued Yes, may empty only the album now shown; Album1
            // keeps its three pictures unless it is the target.
            Button(w.main, "tbAlbum", "DeleteAll")->trigger();
            QCOMPARE(Albums(w.main).store().find("Album1")->pictures.size(), r.to == QString("Album1") ? 0 : 3);
            QVERIFY(w.page() == Albums(w.main).page() && Albums(w.main).store().find(r.to)->pictures.isEmpty());
        }
    }

    void dialogKeepsTextAndHistoryUntilClosed()
    {
        Window w;
        w.find(&frmMain::mnuNodeFind_Click, "Diary");
        w.find(&frmMain::mnuNodeFind_Click, "DIARY");
        frmFind *dialog = &frmFind::of(w.main);
        onDialog<frmFind>([](frmFind *d) { d->cboFind->setEditText("My"); d->cmdCancel->click(); });
        w.main.mnuNodeFind_Click();
        QCOMPARE(dialog->cboFind->count(), 1); // neither the case variant nor Cancel added one
        // The second find, "DIARY", found Note1 again and left the node position at 3.
        QCOMPARE(w.main.SelectedKey() + QString::number(programState().NodeFindPos), "Note13");
        for (int i = 0; i < 10; ++i) // the eleventh entry pushes "Diary" out; the text stays as typed
            w.find(&frmMain::mnuNodeFind_Click, QString::number(i));
        // With Diary gone, item 0 is the oldest entry left, "0", while the box still shows "9".
        QCOMPARE(dialog->cboFind->itemText(0) + dialog->searchText(), "09");
        onDialog<frmFind>([](frmFind *d) { d->close(); });
        w.main.mnuNodeFind_Click();
        dialog = &frmFind::of(w.main);
        // Once closed, the dialog starts over with no history, no text and OK off.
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
        for (const auto &c : cases)
            QVERIFY2(FindPattern(QString::fromUtf8(c.pattern)).matches(QString::fromUtf8(c.name)) == c.match, c.pattern);
        // A pattern longer than the name cannot match, and 10000 unclosed brackets still match
        // themselves.
        QVERIFY(!FindPattern(QString(10000, u'a')).matches(QString(9999, u'a')));
        QVERIFY(FindPattern(QString(10000, u'[')).matches(QString(10000, u'[')));
    }

    void nodeSearchesPastTheEndAndWithoutText()
    {
        const QStringList names = {"New Store", "Notes"};
        // Names are reached 1-based, so at(1) is "New Store".
        auto at = [&names](long i) -> const QString & { return names[i - 1]; };
        // Starting at 3, past the two names, finds nothing, and "x" is in no name; both calls
        // return 0.
        QCOMPARE(NextNodeName("Notes", 3, 2, at) + FindNodeName("x", 2, at), 0);
        QCOMPARE(NextNodeName("", 2, 2, at), 2); // an empty box steps on
    }

    void pageSearchesFirstAndNext()
    {
        // On this text page, positions are 1-based: "Note" is found at 3 and "NOTE" at 13. On a
        // page "?" is literal, so "n?te" is found at 8 rather than matching "Note".
        const PageFindData note{PageFindData::Text, "a\nNote n?te NOTE", {}, -1, false, {}, {}};
        const PageFindData list{PageFindData::Rows, {}, {{"one", "xabcx"}, {"Ab", "-"}, {"Abc", "-"}, {"two", "-", "zab"}, {"ab", "-", "-", "ab"}}, 3, true, {}, {}};
        // These are the same rows with the flag false. "bc", which appears only in row 1's second
        // text, is then not found.
        const PageFindData links{PageFindData::Rows, {}, list.rows, 3, false, {}, {}};
        // Only Album2's thumbnails count, so Album1's "Sea" is skipped and "sea" is first found at
        // 3.
        const PageFindData thumbs{PageFindData::Thumbs, {}, {}, -1, false,
                                  {{1, "Album1", "Sea"}, {2, "Album2", "Hill"}, {3, "Album2", "Seaside"}, {4, "Album2", "sea"}}, "Album2"};
        // Each case gives a page, a text, the position searched after, the hit expected (0 for
        // none), and the position the next search continues from.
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
            // On the list, a hit in its last row, such as "ab" found in row 5 of 5, continues from
            // 0, so the next search reports the end. Other hits continue from the hit itself.
            QCOMPARE(PositionAfter(c.page, found), c.position);
        }
    }

    void notFoundTexts()
    {
        const char *items = "Cairnholder has finished searching the items. The search item was not found.";
        const char *texts[] = {items,
                               "Cairnholder has finished searching the nodes. The search item was not found.",
                               "Cairnholder has finished searching the note. The search item was not found.",
                               "Cairnholder has finished searching the List. The search item was not found.",
                               "Cairnholder has finished searching the hyperlink. The search item was not found.",
                               "Cairnholder has finished searching the album. The search item was not found.",
                               items};
        // Modes 0 and 6 both give the general "items" text; modes 1 to 5 name the place searched.
        for (long mode = 0; mode <= 6; ++mode)
            QCOMPARE(NotFoundText(mode), QString(texts[mode]));
    }
};

QTEST_MAIN(TestFind)
#include "test_find.moc"
