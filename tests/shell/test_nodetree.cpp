// The node tree of the main window: new nodes, rename, delete, move,
// properties, page switching and the enabling of menus.
#include "MainWindowFixture.h"
#include "folder/frmFolderPro.h"
#include "pages/frmCase.h"

#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>

using namespace cairn;
using namespace cairn::test;
using Window = MainWindow;

namespace {

// Runs a command that opens the folder dialog, types another name into the
// dialog and cancels it; returns the name the dialog showed.
QString folderDialogShownBy(const std::function<void()> &command)
{
    QString shown;
    onDialog<frmFolderPro>([&shown](frmFolderPro *d) {
        shown = d->txtLabel->text();
        d->txtLabel->setText("Other");
        d->cmdCancel->click();
    });
    command();
    return shown;
}

} // namespace

class TestNodeTree : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void newNodesGetKeysNamesIconsAndPages()
    {
        Window w;
        // A new store is one saved root, which cannot be deleted.
        QCOMPARE(w.order().join(',') + '|' + w.name(RootKey) + '|' + w.main.SelectedKey(), QString("FolderMain|New Store|FolderMain"));
        QVERIFY(programState().Saved && w.page() == Folders(w.main).page());
        QCOMPARE(w.states({"mnuFileSave", "mnuNodeDelete"}), QString("00"));
        QCOMPARE(Panel(w.main, "2") + '|' + Panel(w.main, "Level"), QString("Folder|Level: 0"));

        const QString folder = w.add(KindFolder);
        QCOMPARE(folder + '|' + w.name(folder) + '|' + w.main.Nodes().find(folder)->Image(), QString("Folder1|Untitled Folder|Normal"));
        QCOMPARE(w.states({"mnuFileSave", "mnuNodeDelete"}) + '|' + Panel(w.main, "Level"), QString("11|Level: 1"));

        const QString note = w.add(KindNote); // under the new folder
        QCOMPARE(note + '|' + w.main.Nodes().find(note)->ParentKey() + '|' + w.tag(note), QString("Note1|Folder1|1,3"));
        NoteContent *page = Notes(w.main).txtText(1);
        QVERIFY(page && Notes(w.main).view()->document() == &page->document && w.page() == Notes(w.main).page());
        QCOMPARE(Boxes(w.main).view()->document(), Boxes(w.main).txtNote(3));
        QCOMPARE(Panel(w.main, "2") + '|' + w.header(), QString("Note|Untitled Note"));

        const QStringList others = {w.add(KindList, folder), w.add(KindHyper, folder), w.add(KindAlbum, folder)};
        QCOMPARE(others.join(',') + '|' + w.tag("Album1"), QString("List1,Hyper1,Album1|1,6"));
        QVERIFY(Lists(w.main).lvList(1) && Links(w.main).lvLinks(1) && Albums(w.main).store().contains("Album1"));

        // The folder page shows the folder's children.
        w.main.SelectNode(folder);
        QCOMPARE(QString::number(Folders(w.main).lstviwIcon->count()) + ' ' + Folders(w.main).lstviwIcon->item(0)->text(),
                 QString("4 Untitled Note"));

        // Keys and elements already taken raise a counter that fell behind.
        Notes(w.main).counter() = 0;
        Boxes(w.main).counter() = 0;
        const QString second = w.add(KindNote, RootKey);
        QCOMPARE(second + '|' + w.tag(second), QString("Note2|2,7"));

        // A new note takes the default font; a new album the list option.
        auto &st = programState();
        st.DefaultFontName = "Courier New";
        st.DefaultFontSize = 12.5;
        st.DefaultFontBold = true;
        st.OpenPreview = true;
        const QFont font = Notes(w.main).contentOf(w.add(KindNote, RootKey))->document.defaultFont();
        QCOMPARE(font.family() + ' ' + QString::number(font.pointSizeF()) + (font.bold() ? " bold" : ""), QString("Courier New 12.5 bold"));
        QVERIFY(w.tag(w.add(KindAlbum, RootKey)).endsWith(",low") && Albums(w.main).lvAlbum(2));
    }

    void noNodeGoesDeeperThan255()
    {
        Window w;
        for (int i = 0; i < 255; ++i)
            w.add(KindFolder);
        QCOMPARE(w.main.Nodes().depth(w.main.SelectedKey()), 255);
        Trigger(w.main, "mnuNodeNote");
        QCOMPARE(w.main.Nodes().Count(), 256);
        // A drop that would go past 255 levels is refused with the same words.
        const QString note = w.add(KindNote, RootKey);
        QVERIFY(!w.main.Tree().MoveNode(note, "Folder255") && w.main.Nodes().find(note)->ParentKey() == RootKey);
        QCOMPARE(w.fake.messageTexts(), QStringList(2, "You cannot add more than 255 node to a subnode."));
    }

    void deleteRemovesTheSubtreeWithEveryWidget()
    {
        Window w;
        const QString folder = w.add(KindFolder), note = w.add(KindNote), list = w.add(KindList, folder),
                      other = w.add(KindNote, RootKey);
        QPointer<QTextDocument> notePage = &Notes(w.main).contentOf(note)->document, folderBox = w.main.LoadNoteBox(folder),
                                noteBox = w.main.LoadNoteBox(note);
        QPointer<ListPageModel> listPage = Lists(w.main).contentOf(list);
        QVERIFY(notePage && listPage && folderBox && noteBox);

        // The root cannot be deleted; No keeps everything.
        w.main.SelectNode(RootKey);
        w.main.mnuNodeDelete_Click();
        w.main.SelectNode(note); // left below in the hidden note view
        w.main.SelectNode(folder);
        w.fake.answers.enqueue(MsgAnswer::No);
        w.main.mnuNodeDelete_Click();
        QCOMPARE(w.main.Nodes().Count(), 5);
        QCOMPARE(w.fake.messages.last().title + '|' + w.fake.messages.last().text,
                 QString("Deletion confirm|Are you sure you want to delete the selected node and all its subnodes?"));

        programState().Saved = true;
        w.fake.answers.enqueue(MsgAnswer::Yes);
        w.main.mnuNodeDelete_Click();
        QCOMPARE(w.order(), QStringList({RootKey, other}));
        QVERIFY(!notePage && !listPage && !folderBox && !noteBox && !w.main.Tree().NodeItem(note));
        QCOMPARE(w.main.SelectedKey() + '|' + QString::number(Folders(w.main).lstviwIcon->count()), QString("FolderMain|1"));
        QVERIFY(!programState().Saved && Tree(w.main)->topLevelItem(0)->childCount() == 1 && w.page() == Folders(w.main).page());
        // Only the surviving note's contents remain: no list, the boxes of the root and the other note.
        QCOMPARE(QList<int>({Notes(w.main).madeCount(), Lists(w.main).madeCount(), Boxes(w.main).count()}), QList<int>({1, 0, 2}));
        w.main.SelectNode(other);
        QCOMPARE(Notes(w.main).view()->document(), &Notes(w.main).contentOf(other)->document);
    }

    void moveKeepsContentsAndAppendsTheSubtree()
    {
        Window w;
        const QString a = w.add(KindFolder), note = w.add(KindNote);
        Notes(w.main).contentOf(note)->document.setPlainText("kept text");
        w.main.LoadNoteBox(note)->setPlainText("kept box");
        const QString b = w.add(KindFolder, RootKey);

        // A move the rules refuse changes nothing and asks nothing.
        QVERIFY(!w.main.Tree().MoveNode(a, note) && w.fake.messages.isEmpty());
        QCOMPARE(w.order(), QStringList({RootKey, a, note, b}));

        programState().Saved = true;
        QVERIFY(w.main.Tree().MoveNode(a, b) && !programState().Saved);
        QCOMPARE(w.order(), QStringList({RootKey, b, a, note}));
        QVERIFY(w.main.Tree().NodeItem(a)->parent() == w.main.Tree().NodeItem(b) && w.main.Tree().NodeItem(note)->parent() == w.main.Tree().NodeItem(a));
        QCOMPARE(QStringList({w.main.Tree().NodeItem(note)->text(0), Notes(w.main).contentOf(note)->document.toPlainText(),
                              w.main.LoadNoteBox(note)->toPlainText(), w.main.SelectedKey(), Panel(w.main, "Level")}),
                 QStringList({"Untitled Note", "kept text", "kept box", a, "Level: 2"}));
    }

    void aBranchEmptiedByDeleteOrMoveShowsNoExpander()
    {
        Window w;
        const QString a = w.add(KindFolder), gone = w.add(KindNote, a), b = w.add(KindFolder, RootKey), moved = w.add(KindNote, b);
        w.saveAs(w.path("read.cnh"));
        QVERIFY(w.main.Document().OpenDocument(w.path("read.cnh")));
        auto expander = [&w](const QString &key) {
            QTreeWidgetItem *item = w.main.Tree().NodeItem(key);
            return item->childIndicatorPolicy() != QTreeWidgetItem::DontShowIndicatorWhenChildless || item->childCount();
        };
        w.main.SelectNode(gone);
        w.main.SelectNode(moved);
        QVERIFY(expander(a) && expander(b));
        w.fake.answers.enqueue(MsgAnswer::Yes);
        w.main.SelectNode(gone);
        w.main.mnuNodeDelete_Click();
        QVERIFY(w.main.Tree().MoveNode(moved, RootKey) && !expander(a) && !expander(b));
    }

    void renamesAndEditsClearSaved()
    {
        Window w;
        const QString note = w.add(KindNote);
        // Whether a step taken on a saved document leaves it unsaved.
        const auto changes = [&w](const std::function<void()> &step) {
            programState().Saved = true;
            w.main.SetMenus();
            step();
            return !programState().Saved && w.enabled("mnuFileSave");
        };
        QVERIFY(!changes([&] { QVERIFY(!w.enabled("mnuFileSave")); })); // Save is off on a saved document
        QVERIFY(changes([&] { Notes(w.main).view()->insertPlainText("x"); }));
        QVERIFY(changes([&] { Boxes(w.main).view()->insertPlainText("y"); }));
        QVERIFY(!changes([&] { w.main.SelectNode(RootKey); w.main.SelectNode(note); })); // only showing pages
        // The Edit menu's Case command counts as a change, even after Cancel.
        onDialog<frmCase>([](frmCase *dialog) { dialog->reject(); });
        QVERIFY(changes([&] { w.main.mnuNodeCase_Click(); }));

        // A rename in the tree; an empty name is refused and the rename starts again.
        QTreeWidgetItem *item = w.main.Tree().NodeItem(note);
        QVERIFY(changes([&] { item->setText(0, "Projects"); }));
        QCOMPARE(w.name(note) + '|' + w.header(), QString("Projects|Projects"));
        QVERIFY(!changes([&] { item->setText(0, ""); }));
        QCOMPARE(item->text(0) + '|' + w.name(note), QString("Projects|Projects"));
        QTRY_VERIFY(Tree(w.main)->findChild<QLineEdit *>());
    }

    // The commands follow the kind and the find positions; a quiet
    // selection and the focus back from a find keep the page.
    void menusAndPageFollowTheSelection()
    {
        Window w;
        const QString note = w.add(KindNote);
        QVERIFY(Menu(w.main, "mnuInsert")->menuAction()->isEnabled());
        QCOMPARE(w.states({"mnuToolsCase", "mnuFileExport", "mnuToolsFindnext"}), QString("110"));
        // Showing a note page starts its find again.
        Notes(w.main).NoteFindPos = 4;
        w.main.SetNode();
        QCOMPARE(QString::number(Notes(w.main).NoteFindPos) + w.states({"mnuToolsFindnext"}), QString("00"));

        w.main.SelectNode(RootKey);
        QCOMPARE(w.states({"mnuToolsCase", "mnuFileExport", "mnuToolsFind"}), QString("001"));

        const auto shown = [&w] { return w.header() + '|' + (w.page() == Notes(w.main).page() ? "note" : "folder"); };
        // A command working on another node for a moment shows nothing of it.
        w.main.SelectNodeQuietly(note);
        QCOMPARE(shown(), QString("New Store|folder"));
        // Back from a find the tree shows the node's place, the page stays
        // as the find left it; once: the next focus shows the node's page.
        programState().FindInProgress = true;
        w.main.Tree().tvNodes_GotFocus();
        QCOMPARE(shown(), QString("Untitled Note|folder"));
        w.main.Tree().tvNodes_GotFocus();
        QCOMPARE(shown(), QString("Untitled Note|note"));
    }

    void propertiesWriteTheFolderTheUserChose()
    {
        Window w;
        const QString a = w.add(KindFolder), inner = w.add(KindFolder), b = w.add(KindFolder, RootKey);
        w.add(KindNote, RootKey);
        w.main.SelectNode(a);
        programState().Saved = true;
        QString iconWhenRefused;
        onDialog<frmFolderPro>([&](frmFolderPro *d) {
            QCOMPARE(d->txtLabel->text() + '|' + d->cboIcon->currentText(), QString("Untitled Folder|Normal"));
            d->txtLabel->clear();
            d->cboIcon->setCurrentIndex(d->cboIcon->findText("Locked"));
            d->cmdOK->click(); // refused: nothing is written yet
            QCOMPARE(w.fake.messages.last().text, QString("Please enter a name for the selected Folder."));
            iconWhenRefused = w.main.Nodes().find(a)->Image();
            d->txtLabel->setText("Archive");
            d->txtNote->setPlainText("old things");
            d->cmdOK->click();
        });
        w.main.mnuNodeProperties_Click();
        QCOMPARE(iconWhenRefused + '|' + w.name(a) + '|' + w.main.Nodes().find(a)->Image() + '|'
                     + w.main.LoadNoteBox(a)->toPlainText(), QString("Normal|Archive|Locked|old things"));
        QVERIFY(!programState().Saved);

        // From the folder page's pop-up, cancelled: nothing changes, the selection stays.
        w.main.SelectNode(RootKey);
        programState().Saved = true;
        QListWidget *icons = Folders(w.main).lstviwIcon;
        icons->setCurrentRow(0);
        QCOMPARE(folderDialogShownBy([&] { Folders(w.main).popNodeProperties_Click(); }), QString("Archive"));
        QCOMPARE(w.name(a) + '|' + w.main.SelectedKey(), QString("Archive|FolderMain"));
        QVERIFY(programState().Saved);

        // A click on a note in the folder page, then the keyboard moves to a
        // folder there: Properties must not open the folder dialog for a kind
        // it was not chosen for, nor any dialog on a node of another kind.
        const auto clickItem = [icons](int row) { // as the user chooses it
            icons->setCurrentRow(row);
            Q_EMIT icons->itemClicked(icons->item(row));
        };
        QCOMPARE(icons->count(), 3);
        clickItem(2);
        icons->setCurrentRow(1); // the keyboard: no click
        w.main.Tree().NodeItem(b)->setText(0, "B");
        // The item shown selected, with its own dialog.
        QCOMPARE(folderDialogShownBy([&] { w.main.mnuNodeProperties_Click(); }), QString("B"));

        // After the folder page is filled again, no item is chosen any more:
        // the command works on the tree's node, whatever the page shows.
        w.main.SelectNode(a);
        clickItem(0); // the inner folder
        w.fake.answers.enqueue(MsgAnswer::Yes);
        w.main.mnuNodeDelete_Click(); // deletes the tree's node, a, with inner
        QVERIFY(!w.main.Nodes().contains(inner));
        QCOMPARE(w.main.SelectedKey(), QString(RootKey));
        icons->setCurrentRow(0); // the first item of the new page, never clicked
        QCOMPARE(folderDialogShownBy([&] { w.main.mnuNodeProperties_Click(); }), QString("New Store"));
    }

    void theFolderPageAnswersTheMouse()
    {
        Window w;
        w.add(KindNote);
        const QString list = w.add(KindList, RootKey);
        w.main.SelectNode(RootKey);
        w.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.main));
        // The pop-up comes on the right button's release, over an item only.
        FolderPage &folders = Folders(w.main);
        QWidget *surface = folders.lstviwIcon->viewport();
        const QPoint second = folders.lstviwIcon->visualItemRect(folders.lstviwIcon->item(1)).center();
        QTest::mousePress(surface, Qt::RightButton, {}, second);
        QVERIFY(!folders.popNode->isVisible());
        QTest::mouseRelease(surface, Qt::RightButton, {}, second);
        QVERIFY(folders.popNode->isVisible() && folders.lstviwIcon->currentRow() == 1);
        folders.popNode->hide();
        // Pressed on an item and released off it: no menu.
        const QPoint empty = folders.lstviwIcon->viewport()->rect().bottomRight() - QPoint(4, 4);
        QTest::mousePress(surface, Qt::RightButton, {}, second);
        QTest::mouseRelease(surface, Qt::RightButton, {}, empty);
        QVERIFY(!folders.popNode->isVisible());
        // A double click opens the item's node.
        Q_EMIT folders.lstviwIcon->itemDoubleClicked(folders.lstviwIcon->item(1));
        QVERIFY(w.main.SelectedKey() == list && w.page() == Lists(w.main).page());
    }
};

QTEST_MAIN(TestNodeTree)
#include "test_nodetree.moc"
