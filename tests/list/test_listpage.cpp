// The list page in the main window: the toolbar rule after mouse and
// keyboard selection, deleting entries (toolbar and Delete key), the list
// properties, and lists that read, sort and save as they were read.
#include "ListWindow.h"
#include "folder/FolderPage.h"
#include "list/frmListPro.h"
#include "shell/NoteBoxes.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace cairn;
using namespace cairn::test;

namespace {

// "Books" (two fields, five entries), "Bare" (no columns, three entries)
// and "Damaged" (a definition without its pilcrow, a type of no known kind).
Document lists()
{
    return Lists({ListNode(1, "Books", {"Title:Text,,0,0,0" + P, "Pages:Number,,0,0,0" + P},
                           {{"1", "300"}, {"2", "20"}, {"3", ""}, {"4", "100"}, {"5", "9"}}, "about books"),
                  ListNode(2, "Bare", {}, {{"x"}, {"y"}, {"z"}}),
                  ListNode(3, "Damaged", {"Odd:Number,,0", "Kind:Colour,,0,0,0" + P}, {{"a", ""}, {"b", "p"}, {"c", "q"}})});
}

struct Window : ListWindow {
    explicit Window(const QString &shown = "List1") : ListWindow(lists(), shown) {}
    bool canSave() { return Action(main, "mnuFileSave")->isEnabled(); }
    void showAndFocus(QWidget *w)
    {
        main.show();
        QApplication::setActiveWindow(&main);
        w->setFocus();
        QTRY_VERIFY(w->hasFocus());
    }
};

} // namespace

class TestListPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void buttonsFollowTheSelectionByMouseAndKeyboard()
    {
        Window w;
        QVERIFY(w.button("New")->isEnabled());
        QVERIFY(!w.button("Delete")->isEnabled());
        w.showAndFocus(w.view());
        QTest::mouseClick(w.view()->viewport(), Qt::LeftButton, {},
                          w.view()->visualRect(w.view()->model()->index(1, 0)).center());
        QVERIFY(w.button("Delete")->isEnabled());
        w.view()->clearSelection();
        QVERIFY(!w.button("Delete")->isEnabled());
        QTest::keyClick(w.view(), Qt::Key_Down, Qt::ShiftModifier);
        QVERIFY(w.button("Delete")->isEnabled());

        // A list without columns cannot take a new entry; a double-click
        // with nothing selected asks nothing and changes nothing.
        w.main.SelectNode("List2");
        QVERIFY(!w.button("New")->isEnabled());
        QVERIFY(!w.button("Delete")->isEnabled());
        QTest::mouseDClick(w.view()->viewport(), Qt::LeftButton, {}, QPoint(5, w.view()->viewport()->height() - 5));
        QVERIFY(w.fake.messages.isEmpty());
        QVERIFY(programState().Saved);
    }

    void deletingEntries()
    {
        Window w;
        w.select({1, 2});
        w.button("Delete")->trigger(); // the fake answers No: everything stays
        QCOMPARE(w.fake.messages.at(0).text, QString("Are you sure you want to delete selected list entries?"));
        QCOMPARE(w.list().entryCount(), 5);
        QVERIFY(programState().Saved);

        // One, three and four of five: the entry now at the lowest removed
        // position is the selected one.
        w.select({0, 2, 3});
        w.fake.answers.enqueue(MsgAnswer::Yes);
        w.button("Delete")->trigger();
        QCOMPARE(w.fake.messages.size(), 2);
        QCOMPARE(w.fake.messages.at(1).text, QString("Are you sure you want to delete selected list entries?"));
        QCOMPARE(w.fake.messages.at(1).title, QString("Deletion confirm"));
        QCOMPARE(w.fake.messages.at(1).buttons, MsgButtons::YesNo);
        QCOMPARE(w.firstCells(), QStringList({"2", "5"}));
        QCOMPARE(w.main.PanelText(2), QString("List (2 entries)"));
        QVERIFY(!programState().Saved);
        QVERIFY(w.canSave());
        QCOMPARE(w.view()->currentIndex().row(), 0);
        QCOMPARE(w.selected().size(), 1);
        QVERIFY(w.button("Delete")->isEnabled());

        // The last entries: the new last one is selected.
        w.select({1});
        w.fake.answers.enqueue(MsgAnswer::Yes);
        w.button("Delete")->trigger();
        QCOMPARE(w.fake.messages.at(2).text, QString("Are you sure you want to delete selected list entry?"));
        QCOMPARE(w.firstCells(), QStringList({"2"}));
        QCOMPARE(w.view()->currentIndex().row(), 0);
        QCOMPARE(w.main.PanelText(2), QString("List (1 entry)"));
        w.main.mnuFileSave_Click();
        QCOMPARE(w.main.Nodes().storedBody(*w.main.Nodes().find("List1")).list().entries, QList<QStringList>({{"2", "20"}}));

        // Yes with nothing selected removes nothing, yet counts as a change.
        w.view()->clearSelection();
        w.fake.answers.enqueue(MsgAnswer::Yes);
        w.page().tbList_ButtonClick(w.button("Delete"));
        QCOMPARE(w.fake.messages.last().text, QString("Are you sure you want to delete selected list entry?"));
        QCOMPARE(w.list().entryCount(), 1);
        QVERIFY(!programState().Saved);
    }

    void theDeleteKeyActsOnlyInTheList()
    {
        Window w;
        w.select({4});
        w.showAndFocus(w.main.Boxes().view());
        QTest::keyClick(w.main.Boxes().view(), Qt::Key_Delete);
        QVERIFY(w.fake.messages.isEmpty());
        w.showAndFocus(w.view());
        w.fake.answers.enqueue(MsgAnswer::Yes);
        QTest::keyClick(w.view(), Qt::Key_Delete);
        QCOMPARE(w.fake.messages.size(), 1);
        QCOMPARE(w.firstCells(), QStringList({"1", "2", "3", "4"}));
        QVERIFY(w.canSave());
    }

    void propertiesNameTheListAndItsNote()
    {
        Window w;
        // An empty name is refused and the dialog stays; a blank is a name.
        onDialog<frmListPro>([&w](frmListPro *d) {
            QCOMPARE(d->txtLabel->text(), QString("Books"));
            QCOMPARE(d->txtNote->toPlainText(), QString("about books"));
            d->txtLabel->clear();
            d->cmdOK->click();
            QCOMPARE(w.fake.messages.last().text, QString("Please enter a name for the selected List."));
            QCOMPARE(w.fake.messages.last().title, QString("No name"));
            QVERIFY(d->isVisible());
            d->txtLabel->setText(" ");
            d->txtNote->setPlainText("new note");
            d->cmdOK->click();
        });
        w.main.mnuNodeProperties_Click();
        QCOMPARE(w.main.Nodes().find("List1")->Text(), QString(" "));
        QCOMPARE(Tree(w.main)->currentItem()->text(0), QString(" "));
        QCOMPARE(Part<QLabel>(w.main, "Label2")->text(), QString(" "));
        QCOMPARE(w.main.Boxes().view()->toPlainText(), QString("new note"));
        QVERIFY(!programState().Saved);
        QVERIFY(w.canSave());

        // Cancel writes nothing.
        w.main.mnuFileSave_Click();
        onDialog<frmListPro>([](frmListPro *d) {
            d->txtLabel->setText("Other");
            d->txtNote->setPlainText("other");
            d->cmdCancel->click();
        });
        w.main.mnuNodeProperties_Click();
        QCOMPARE(w.main.Nodes().find("List1")->Text(), QString(" "));
        QCOMPARE(w.main.Boxes().view()->toPlainText(), QString("new note"));
        QVERIFY(programState().Saved);
    }

    void propertiesAfterAClickInTheFolderPageRenameTheList()
    {
        Window w("FolderMain");
        w.showAndFocus(w.main.Folders().lstviwIcon);
        QListWidget *icons = w.main.Folders().lstviwIcon;
        QListWidgetItem *item = icons->item(2);
        QCOMPARE(item->text(), QString("Damaged"));
        QTest::mouseClick(icons->viewport(), Qt::LeftButton, {}, icons->visualItemRect(item).center());
        onDialog<frmListPro>([](frmListPro *d) {
            QCOMPARE(d->txtLabel->text(), QString("Damaged"));
            d->txtLabel->setText("Mended");
            d->cmdOK->click();
        });
        w.main.mnuNodeProperties_Click();
        QCOMPARE(w.main.Nodes().find("List3")->Text(), QString("Mended"));
        QCOMPARE(w.main.Nodes().find("FolderMain")->Text(), QString("New Store"));
        QCOMPARE(w.main.SelectedKey(), QString("FolderMain"));
        QCOMPARE(icons->item(2)->text(), QString("Mended"));
        QVERIFY(w.canSave());
    }

    void listsReadSortAndSaveAsRead()
    {
        Window w;
        const QByteArray read = fixtures::fileBytes(w.file);
        // Sorts that leave the order as it was are no change: the damaged
        // column sorts as text, the unknown type too.
        w.main.SelectNode("List3");
        w.page().lvList_ColumnClick(0);
        w.page().lvList_ColumnClick(1);
        QCOMPARE(w.firstCells(), QStringList({"a", "b", "c"}));
        w.main.SelectNode("List2");
        w.page().lvList_ColumnClick(0); // no columns: nothing to click
        w.main.SelectNode("List1");
        w.page().lvList_ColumnClick(0);
        QCOMPARE(w.page().shown()->sortMark(0), 1);
        QVERIFY(programState().Saved);
        w.main.mnuFileSave_Click();
        QCOMPARE(fixtures::fileBytes(w.file), read);

        // A sort that moves entries is saved in its order, with the rest as read.
        w.page().lvList_ColumnClick(1);
        QCOMPARE(w.firstCells(), QStringList({"3", "5", "2", "4", "1"}));
        QVERIFY(!programState().Saved);
        w.main.mnuFileSave_Click();
        ListBody expected = lists().nodes.at(1).body.list();
        expected.entries = {expected.entries[2], expected.entries[4], expected.entries[1], expected.entries[3],
                            expected.entries[0]};
        QCOMPARE(w.main.Nodes().storedBody(*w.main.Nodes().find("List1")).list(), expected);
    }
};

QTEST_MAIN(TestListPage)
#include "test_listpage.moc"
