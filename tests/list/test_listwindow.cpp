// The list windows over the main window, with scripted message boxes and
// choosers: the page and its toolbar, the entry dialog and the fields
// dialogs. What a user types and clicks through from start to save is done
// on a virtual display (xvfb_list.sh, xvfb_entry.sh, xvfb_fields.sh).
#include "DocFixtures.h"
#include "../shell/MainWindowFixture.h"
#include "folder/FolderPage.h"
#include "list/FieldListView.h"
#include "list/ListPage.h"
#include "list/ListValues.h"
#include "list/frmAddItem.h"
#include "list/frmAddNew.h"
#include "list/frmConstraint.h"
#include "list/frmData.h"
#include "list/frmListPro.h"
#include "list/frmMonthView.h"
#include "list/ucDate.h"
#include "shell/NoteBoxes.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTreeView>

#include <functional>

using namespace cairn;
using namespace cairn::test;

namespace {

const QString P = QString(FieldSeparator);
const QString M = u',' + CannotChangeMarker();

// List n under the root: its columns as "name:definition", its entries.
DocNode ListNode(int n, const QString &name, const QStringList &columns, const QList<QStringList> &entries,
                 const QString &note = {})
{
    ListBody body;
    for (const QString &c : columns)
        body.columns.append({c.section(u':', 0, 0), c.section(u':', 1), 1440});
    body.entries = entries;
    return fixtures::node(QString("List%1").arg(n), "FolderMain", name, "NewList", QString("%1,%2").arg(n).arg(n + 1),
                          note, body);
}

Document Lists(const QList<DocNode> &lists)
{
    Document d;
    d.nodes = QList<DocNode>{fixtures::root()} + lists;
    return d;
}

// "Books" (two fields, five entries), "Bare" (no columns, three entries)
// and "Damaged" (a definition without its pilcrow, a type of no known kind).
Document shelf()
{
    return Lists({ListNode(1, "Books", {"Title:Text,,0,0,0" + P, "Pages:Number,,0,0,0" + P},
                           {{"1", "300"}, {"2", "20"}, {"3", ""}, {"4", "100"}, {"5", "9"}}),
                  ListNode(2, "Bare", {}, {{"x"}, {"y"}, {"z"}}),
                  ListNode(3, "Damaged", {"Odd:Number,,0", "Kind:Colour,,0,0,0" + P}, {{"a", ""}, {"b", "p"}, {"c", "q"}}, "odd ones")});
}

// "Books": a Text with a choice, a Number, an Email Address and a Date;
// "Odd": a column of no known type before a Text, a Yes / No and paths.
Document books()
{
    return Lists({ListNode(1, "Books", {"Title:Text,,0,0,0" + P + "red" + P + "blue", "Pages:Number,,0,0,0" + P,
                                        "Mail:Email Address,,0,0,0" + P, "Bought:Date,,0,0,0" + P},
                           {{"Dune", "412", "a@b.org", "Dec 25,2020"}, {"Emma", "300", "", ""}}),
                  ListNode(2, "Odd", {"Kind:Colour,,0,0,0" + P, "Name:Text,,0,0,0" + P, "Flag:Yes / No,,0,1,0" + P,
                                      "Shelf:Folder Path,,0,0,0" + P, "Scan:File Path,,0,0,0" + P},
                           {{"teal", "x", "yes", "/srv", "/a.txt"}})});
}

// "Three": fields A (text, allowed a and b, right-aligned), B (number,
// increasing), C (date) and two entries.
Document three()
{
    return Lists({ListNode(1, "Three", {"A:Text,right,0,0,0" + P + "a" + P + "b", "B:Number,,1,0,0" + P, "C:Date,,0,0,1" + P},
                           {{"a1", "b1", "c1"}, {"a2", "b2", "c2"}})});
}

// The window open on a document of lists, one of them shown.
struct Window : MainWindow {
    QString file;
    explicit Window(const Document &document, const QString &shown = "List1")
        : file(OpenWritten(main, dir, "lists.cnh", document))
    {
        main.resize(800, 600);
        main.SelectNode(shown);
    }
    ListPage &page() { return cairn::test::Lists(main); }
    ListPageModel &list() { return *page().shown(); }
    QTreeView *view() { return page().view(); }
    QAction *button(const char *key) { return Button(main, "tbList", key); }
    // Only these entries selected, the first of them current.
    void select(std::initializer_list<int> rows)
    {
        view()->clearSelection();
        for (int r : rows)
            view()->selectionModel()->select(view()->model()->index(r, 0),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
        if (rows.size())
            view()->selectionModel()->setCurrentIndex(view()->model()->index(*rows.begin(), 0), QItemSelectionModel::NoUpdate);
    }
    QModelIndexList selected() { return view()->selectionModel()->selectedRows(); }
    // The window shown and active, the focus on w when given.
    void activate(QWidget *w = nullptr)
    {
        main.show();
        QApplication::setActiveWindow(&main);
        if (!QTest::qWaitForWindowActive(&main))
            qFatal("the main window did not become active");
        if (w) {
            w->setFocus();
            QTRY_VERIFY(w->hasFocus());
        }
    }
    // Closed dialogs deleted, as the event loop does.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // The entry dialog for the selected entry (modify) or a new one, as the user opens it.
    frmData *open(bool modify)
    {
        modify ? page().lvList_DblClick() : button("New")->trigger();
        return page().entryDialog();
    }
    // A new entry's dialog opened from the shown and active window.
    frmData *openActive()
    {
        activate();
        frmData *dialog = open(false);
        // not qWaitForWindowActive: a window counts as active while its owner is
        if (!QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }))
            qFatal("the entry dialog did not become active");
        return dialog;
    }
};

// A dialog's toolbar button by its key, as the window's are found.
QAction *button(QToolBar *bar, const char *key) { return Part<QAction>(*bar, bar->objectName() + u'.' + key); }
// A button of a dialog's toolbar pressed (nothing happens when it is off).
void press(QToolBar *bar, const char *key) { button(bar, key)->trigger(); }
// These texts written into the entry dialog's rows, then OK.
void fillAndOk(frmData *dialog, const QList<std::pair<int, QString>> &texts)
{
    for (const auto &[row, text] : texts)
        dialog->datMain->setText(row, text);
    dialog->cmdOK_Click();
}

// The next field properties dialog gets this name (and this type, with Auto Date) and OK.
void answerField(const QString &name, const QString &dateType = {})
{
    onDialog<frmAddNew>([=](frmAddNew *p) {
        p->txtName->setText(name);
        if (!dateType.isEmpty())
            p->cboType->setCurrentText(dateType), p->chkDate->setChecked(true);
        p->cmdOK->click();
    });
}

FieldRow row(const QString &name, const QString &tag, const QString &key = {})
{
    return {name, FieldFlagText(tag, 1), FieldFlagText(tag, 3), FieldFlagText(tag, 4), tag, key};
}

} // namespace

class TestListWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void selectingAndDeletingEntries()
    {
        Window w(shelf());
        QVERIFY(w.button("New")->isEnabled() && !w.button("Delete")->isEnabled());
        w.activate(w.view());
        QTest::mouseClick(w.view()->viewport(), Qt::LeftButton, {},
                          w.view()->visualRect(w.view()->model()->index(1, 0)).center());
        QVERIFY(w.button("Delete")->isEnabled());
        w.view()->clearSelection();
        QVERIFY(!w.button("Delete")->isEnabled());
        // The Delete key in the note box is not the list's.
        w.activate(Boxes(w.main).view());
        QTest::keyClick(Boxes(w.main).view(), Qt::Key_Delete);
        // A list without columns cannot take a new entry; a double-click
        // with nothing selected asks nothing and changes nothing.
        w.main.SelectNode("List2");
        QVERIFY(!w.button("New")->isEnabled() && !w.button("Delete")->isEnabled());
        QTest::mouseDClick(w.view()->viewport(), Qt::LeftButton, {}, QPoint(5, w.view()->viewport()->height() - 5));
        QVERIFY(w.fake.messages.isEmpty() && programState().Saved);

        w.main.SelectNode("List1");
        // These entries selected and deleted with this answer: the question asked.
        const auto remove = [&w](std::initializer_list<int> rows, MsgAnswer answer) {
            w.select(rows);
            w.fake.answers.enqueue(answer);
            rows.size() ? w.button("Delete")->trigger() : w.page().tbList_ButtonClick(w.button("Delete"));
            return w.fake.messages.last().title + '|' + w.fake.messages.last().text;
        };
        const QString one = "Deletion confirm|Are you sure you want to delete selected list entry?";
        const QString many = "Deletion confirm|Are you sure you want to delete selected list entries?";
        QCOMPARE(remove({1, 2}, MsgAnswer::No), many);
        QVERIFY(w.list().entryCount() == 5 && programState().Saved);
        // One, three and four of five: the entry now at the lowest removed
        // position is the selected one.
        QCOMPARE(remove({0, 2, 3}, MsgAnswer::Yes), many);
        QCOMPARE(w.fake.messages.last().buttons, MsgButtons::YesNo);
        QCOMPARE(w.list().body().entries, QList<QStringList>({{"2", "20"}, {"5", "9"}}));
        QCOMPARE(Panel(w.main, "2"), QString("List (2 entries)"));
        QVERIFY(!programState().Saved && w.enabled("mnuFileSave") && w.button("Delete")->isEnabled());
        QCOMPARE(w.selected(), QModelIndexList{w.list().index(0, 0)});
        QCOMPARE(w.view()->currentIndex().row(), 0);
        // The last entries: the new last one is selected.
        QCOMPARE(remove({1}, MsgAnswer::Yes), one);
        QCOMPARE(w.view()->currentIndex().row(), 0);
        QCOMPARE(Panel(w.main, "2"), QString("List (1 entry)"));
        w.main.Document().mnuFileSave_Click(); // the one left, as saved
        QCOMPARE(w.main.Nodes().storedBody(*w.main.Nodes().find("List1")).list().entries, QList<QStringList>({{"2", "20"}}));
        // Yes with nothing selected removes nothing, yet counts as a change.
        QCOMPARE(remove({}, MsgAnswer::Yes), one);
        QVERIFY(w.list().entryCount() == 1 && !programState().Saved);
    }

    void listsReadSortAndSaveAsReadAndTheirProperties()
    {
        Window w(shelf());
        const QByteArray read = fixtures::fileBytes(w.file);
        // Sorts that leave the order as it was are no change: the damaged
        // column sorts as text, the unknown type too; no columns, nothing to click.
        for (const auto &[key, column] : {std::pair{"List3", 0}, {"List3", 1}, {"List2", 0}, {"List1", 0}}) {
            w.main.SelectNode(key);
            w.page().lvList_ColumnClick(column);
        }
        QCOMPARE(w.page().shown()->sortMark(0), 1);
        QVERIFY(programState().Saved);
        w.main.Document().mnuFileSave_Click();
        QCOMPARE(fixtures::fileBytes(w.file), read);

        // A sort that moves entries is saved in its order, with the rest as read.
        w.page().lvList_ColumnClick(1);
        QVERIFY(!programState().Saved);
        w.main.Document().mnuFileSave_Click();
        ListBody expected = shelf().nodes.at(1).body.list();
        expected.entries = {expected.entries[2], expected.entries[4], expected.entries[1], expected.entries[3],
                            expected.entries[0]};
        QCOMPARE(w.main.Nodes().storedBody(*w.main.Nodes().find("List1")).list(), expected);

        // A click in the folder page names the list for the properties
        // dialog; the rest of it is every node's (the note tests).
        w.main.SelectNode("FolderMain");
        QListWidget *icons = Folders(w.main).lstviwIcon;
        w.activate(icons);
        QTest::mouseClick(icons->viewport(), Qt::LeftButton, {}, icons->visualItemRect(icons->item(2)).center());
        // An empty name is refused and the dialog stays; a blank is a name.
        onDialog<frmListPro>([&w](frmListPro *d) {
            QCOMPARE(d->txtLabel->text() + '|' + d->txtNote->toPlainText(), QString("Damaged|odd ones"));
            d->txtLabel->clear();
            d->cmdOK->click();
            QCOMPARE(w.fake.messages.last().text, QString("Please enter a name for the selected List."));
            QVERIFY(d->isVisible());
            d->txtLabel->setText(" ");
            d->txtNote->setPlainText("new note");
            d->cmdOK->click();
        });
        w.main.mnuNodeProperties_Click();
        QCOMPARE(w.main.Nodes().find("List3")->Text() + '|' + icons->item(2)->text() + '|' + w.main.LoadNoteBox("List3")->toPlainText(),
                 QString(" | |new note"));
        QVERIFY(w.enabled("mnuFileSave"));
    }

    void addingAndModifyingWithEveryKindOfBox()
    {
        Window w(books());
        frmData *dialog = w.open(false);
        QVERIFY(dialog && !dialog->isModal());
        // One at a time: the Insert key and a double-click bring the open one.
        w.page().insertKey();
        w.select({0});
        QCOMPARE(w.open(true), dialog);
        QVERIFY(!dialog->modifying() && dialog->datMain->dropDown(0)->count() == 2);
        QCOMPARE(dialog->datMain->values(), QStringList({"red", "0", "", ""})); // the first allowed string
        fillAndOk(dialog, {{0, "Zed"}, {1, "7"}, {2, "z@y.org"}});
        w.settle();
        QVERIFY(!w.page().entryDialog() && !programState().Saved);
        QCOMPARE(w.list().body().entries.last(), QStringList({"Zed", "7", "z@y.org", ""}));
        QCOMPARE(Panel(w.main, "2"), "List (3 entries)");
        QCOMPARE(w.selected(), QModelIndexList{w.list().index(2, 0)});

        // In a sorted list the new entry goes to its place and is current there.
        w.page().lvList_ColumnClick(0);
        fillAndOk(w.open(false), {{0, "Anna"}});
        QCOMPARE(w.list().cell(0, 0), "Anna");
        QCOMPARE(w.selected(), QModelIndexList{w.list().index(0, 0)});
        QCOMPARE(w.view()->currentIndex().row(), 0);

        // A column of no known type keeps its values; paths browse.
        w.main.SelectNode("List2");
        w.select({0});
        dialog = w.open(true);
        QCOMPARE(dialog->datMain->values(), QStringList({"teal", "x", "Yes", "/srv", "/a.txt"}));
        // a cancelled chooser keeps the box, a chosen file replaces it
        w.fake.folders.enqueue("");
        QTest::mouseClick(dialog->datMain->sideButton(3), Qt::LeftButton);
        w.fake.openPaths.enqueue("/b.png");
        QTest::mouseClick(dialog->datMain->sideButton(4), Qt::LeftButton);
        QCOMPARE(w.fake.dialogTitles.first(), "Select a folder");
        fillAndOk(dialog, {{1, "y"}});
        QCOMPARE(w.list().body().entries.first(), QStringList({"teal", "y", "Yes", "/srv", "/b.png"}));
        fillAndOk(w.open(false), {{0, "plum"}}); // the check flag ticks the new entry's box
        QCOMPARE(w.list().body().entries.last(), QStringList({"plum", "", "Yes", "", ""}));
    }

    void numberAndDateBoxesAndTheCalendar()
    {
        Window w(books());
        frmData *dialog = w.openActive();
        auto *number = qobject_cast<QLineEdit *>(dialog->datMain->box(1));
        // back from the main window, the focus moves two stops on again
        w.main.activateWindow(); // through the platform, which the dialog's owner takes part in
        QVERIFY(QTest::qWaitForWindowActive(&w.main));
        number->setFocus();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QTRY_COMPARE(QApplication::focusWidget(), dialog->datMain->box(3));

        number->setFocus();
        QVERIFY(number->hasFocus());
        // digits and one point after them; control keys do their work
        for (const auto &[keys, text] : {std::pair{"1.5.a", "1.5"}, {"1.5\b", "1."}, {".7", "7"}, {"-3,000", "3000"}}) {
            number->clear();
            QTest::keyClicks(number, keys);
            QCOMPARE(number->text(), QString(text));
        }
        number->setText("nan");
        dialog->datMain->box(3)->setFocus();
        QCOMPARE(number->text(), "0");
        fillAndOk(dialog, {{3, "hello"}}); // Enter leaves no box: OK runs the step itself
        QCOMPARE(w.list().body().entries.last().at(3), EditorDateText(QDate::currentDate()));

        dialog = w.openActive(); // the calendar writes on a day click only
        ucDate *editor = dialog->datMain;
        const auto days = [editor] {
            QTest::mouseClick(editor->sideButton(3), Qt::LeftButton);
            return editor->calendar() ? editor->calendar()->MonthView1->findChild<QTableView *>() : nullptr;
        };
        QTableView *table = days();
        QPointer<frmMonthView> calendar = editor->calendar();
        QVERIFY(table);
        QCOMPARE(calendar->MonthView1->selectedDate(), QDate::currentDate());
        // moving through the days, Enter and another month write nothing; Escape closes
        QTest::keyClick(table, Qt::Key_Right);
        QTest::keyClick(table, Qt::Key_Return);
        calendar->MonthView1->showNextMonth();
        QVERIFY(calendar);
        QTest::keyClick(table, Qt::Key_Escape);
        w.settle();
        QVERIFY(!calendar && editor->Text(3).isEmpty());

        // a day clicked is written, and the focus moves on from the date box
        table = days();
        calendar = editor->calendar();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(3, 3)).center());
        const QDate picked = calendar ? calendar->MonthView1->selectedDate() : QDate();
        w.settle();
        QVERIFY(!calendar && picked.isValid());
        QCOMPARE(editor->Text(3), EditorDateText(picked));
        QCOMPARE(QApplication::focusWidget(), dialog->datMain->box(1)); // two rows on, wrapping
        dialog->reject();
    }

    void boundToItsPageAndEntry()
    {
        Window w(books());
        ListPageModel *books = &w.list();
        w.select({1});
        frmData *dialog = w.open(true);
        dialog->datMain->setText(1, "9");
        w.select({0});
        w.main.SelectNode("List2");
        const QString panel = Panel(w.main, "2");
        dialog->cmdOK_Click();
        QCOMPARE(books->body().entries.at(1), QStringList({"Emma", "9", "", ""}));
        QCOMPARE(books->cell(0, 1), "412");
        QCOMPARE(w.list().body().entries, QList<QStringList>({{"teal", "x", "yes", "/srv", "/a.txt"}}));
        QCOMPARE(Panel(w.main, "2"), panel); // no count of another page

        // an entry deleted before it: the dialog follows its own entry
        w.main.SelectNode("List1");
        w.select({1});
        QPointer<frmData> open = w.open(true);
        books->removeEntries({0});
        QVERIFY(open && open->row() == 0);
        // its own entry deleted: closed
        books->removeEntries({0});
        w.settle();
        QVERIFY(!open);
        // among equal entries it follows its own, not a copy
        ListBody twins = books->body();
        twins.entries = {{"Dune", "1", "", ""}, {"Emma", "2", "", ""}, {"Dune", "1", "", ""}};
        books->setBody(twins);
        w.select({2});
        open = w.open(true);
        books->removeEntries({1});
        fillAndOk(open, {{1, "3"}});
        twins.entries = {{"Dune", "1", "", ""}, {"Dune", "3", "", ""}};
        QCOMPARE(books->body().entries, twins.entries);

        // the fields changed, or its node deleted: closed without writing
        open = w.open(false);
        twins.columns.removeLast();
        books->setBody(twins);
        w.settle();
        QVERIFY(!open);
        QCOMPARE(books->body().entries, twins.entries);
        open = w.open(false);
        w.fake.answers.enqueue(MsgAnswer::Yes);
        w.main.mnuNodeDelete_Click();
        w.settle();
        QVERIFY(!open);
    }

    void manyFieldsScrollOneKeepsTheFocusInItsRow()
    {
        QStringList wide;
        for (int c = 0; c < 20; ++c)
            wide << QString("F%1:").arg(c) + (c == 17 ? "Date,,0,0,0" : "Text,,0,0,0") + P;
        Window w(Lists({ListNode(1, "Wide", wide, {}), ListNode(2, "Read", {"Read:Yes / No,,0,0,0" + P}, {})}));
        w.main.show();
        ucDate *editor = w.open(false)->datMain;
        QScrollBar *bar = editor->scrollBar();
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->maximum(), EditorRowTop(19) + EditorBoxHeight - editor->viewport()->height());
        bar->setValue(bar->maximum());
        QCOMPARE(editor->sheet()->y(), -bar->maximum());
        // the calendar opens under its box, wherever the sheet is scrolled
        editor->openCalendar(17);
        QTRY_VERIFY(editor->calendar());
        QCOMPARE(editor->calendar()->geometry().topLeft(), editor->box(17)->mapToGlobal(QPoint(0, 20)));
        w.page().entryDialog()->reject();

        // one field: Space and Enter in its box add the entry
        w.main.SelectNode("List2");
        QWidget *box = w.openActive()->datMain->box(0);
        QTRY_COMPARE(QApplication::focusWidget(), box);
        QTest::keyClick(box, Qt::Key_Space);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(w.list().body().entries, QList<QStringList>({{"Yes"}}));
    }

    void fieldsCancelLeavesTheSavedBytesAndOkRebuilds()
    {
        Window w(three());
        const QByteArray read = fixtures::fileBytes(w.file);
        onDialog<frmAddItem>([](frmAddItem *d) {
            d->lvItems->selectRow(0);
            press(d->tbButtons, "Down");
            answerField("renamed");
            press(d->tbButtons, "Property");
            press(d->tbButtons, "Delete"); // edited, the field is deleted without a question
            d->cmdCancel->click();
        });
        w.page().showFieldsDialog();
        QCOMPARE(w.list().body(), three().nodes.at(1).body.list());
        QVERIFY(!w.list().isEdited());
        w.main.Document().mnuFileSave_Click();
        QCOMPARE(fixtures::fileBytes(w.file), read);

        onDialog<frmAddItem>([&w](frmAddItem *d) {
            QCOMPARE(d->lvItems->count(), 3);
            QCOMPARE(d->lvItems->row(2).tag, "Date,,0,0,1" + P + M);
            QVERIFY(!button(d->tbButtons, "Delete")->isEnabled()); // no current row yet
            d->lvItems->selectRow(2);
            d->SetButtons();
            QVERIFY(!button(d->tbButtons, "Down")->isEnabled());
            press(d->tbButtons, "Up");
            press(d->tbButtons, "Up"); // C, A, B
            QVERIFY(d->lvItems->currentRow() == 0 && !button(d->tbButtons, "Up")->isEnabled());
            answerField("D");
            press(d->tbButtons, "AddNew"); // C, A, B, D
            d->lvItems->selectRow(2);
            w.fake.answers.enqueue(MsgAnswer::No);
            press(d->tbButtons, "Delete");
            QCOMPARE(d->lvItems->count(), 4);
            QCOMPARE(w.fake.messages.last().title + '|' + w.fake.messages.last().text,
                     QString("Delete a field|The data in the selected field will be deleted.\nAre you sure you want to delete this field?"));
            w.fake.answers.enqueue(MsgAnswer::Yes);
            press(d->tbButtons, "Delete"); // C, A, D
            QVERIFY(d->lvItems->currentRow() == 2 && d->lvItems->currentItem()->isSelected()); // the new last row
            const qsizetype asked = w.fake.messages.size();
            press(d->tbButtons, "Delete"); // D, added here: no question
            QVERIFY(w.fake.messages.size() == asked && d->lvItems->currentRow() == 1);
            answerField("D", "Date");
            press(d->tbButtons, "AddNew");
            d->cmdOK->click();
        });
        w.list().ColumnClick(0); // sorted by text before
        w.page().showFieldsDialog();
        // C, A and the new D, each with its values; no marker, the default width
        const ListBody &body = w.list().body();
        QCOMPARE(body.columns, (QList<ListColumn>{{"C", "Date,,0,0,1" + P}, {"A", "Text,right,0,0,0" + P + "a" + P + "b"}, {"D", "Date,,0,0,1" + P}}));
        QCOMPARE(body.entries, (QList<QStringList>{{"c1", "a1", ""}, {"c2", "a2", ""}}));
        QVERIFY(!w.list().Sorted() && !programState().Saved);
    }

    void fieldPropertiesWriteTheListTheyAreGiven() // and its allowed strings
    {
        Window w(three());
        FieldListView fields, wizard;
        fields.setRows({row("A", "Text,right,1,0,0" + P + "a" + M, "No1"), row("B", "Yes / No,,0,1,0" + P + M, "No2")});
        wizard.setRows({row("W1", "Text,,0,0,0" + P), row("W2", "Date,right,1,0,1" + P)});
        const QList<FieldRow> wizardBefore = wizard.rows(), fieldsBefore = fields.rows();
        // The properties dialog for list and target, changed by change, then OK.
        const auto properties = [&w](FieldListView &list, FieldTarget target, auto change) {
            frmAddNew p(&w.main, nullptr, list, target);
            change(p);
            p.cmdOK_Click();
        };
        programState().Saved = true;
        fields.selectRow(0);
        properties(fields, FieldTarget::EditInFields, [](frmAddNew &p) {
            QVERIFY(p.txtName->text() == "A" && !p.cboType->isEnabled()); // a field that holds data keeps its type
            p.txtName->setText("A2");
        });
        QCOMPARE(fields.row(0), row("A2", "Text,right,1,0,0" + P + "a" + M, "No1")); // still locked
        QVERIFY(wizard.rows() == wizardBefore && !programState().Saved);
        // Still locked at the second edit: the row keeps its marker.
        QVERIFY(!frmAddNew(&w.main, nullptr, fields, FieldTarget::EditInFields).cboType->isEnabled());

        programState().Saved = true;
        wizard.selectRow(1);
        properties(wizard, FieldTarget::EditInWizard, [](frmAddNew &p) {
            QVERIFY(p.chkDate->isChecked() && p.chkDate->isEnabled());
            p.cboType->setCurrentText("Number"); // the tick stays though the box is disabled
            QVERIFY(!p.chkDate->isEnabled());
        });
        QCOMPARE(wizard.row(1), row("W2", "Number,,0,0,1" + P)); // a wizard row keeps no alignment
        QCOMPARE(wizard.currentRow(), 1);
        properties(wizard, FieldTarget::NewInWizard, [](frmAddNew &p) {
            QCOMPARE(p.txtName->text(), QString("<Untitled Field>"));
            QVERIFY(!p.chkCheck->isEnabled() && !p.chkDate->isEnabled());
            QVERIFY(button(p.Toolbar1, "Constraint")->isEnabled() && p.constraintEditor()->strings().isEmpty());
        });
        // rows, the current one, and how many are selected
        QCOMPARE(QList<int>({wizard.count(), wizard.currentRow(), int(wizard.selectedItems().size())}), QList<int>({3, 2, 1}));
        QVERIFY(programState().Saved); // the wizard's paths leave the flag

        properties(fields, FieldTarget::NewInFields, [](frmAddNew &p) {
            p.txtName->setText(""); // an empty name is written as it stands
        });
        QCOMPARE(fields.row(2), row("", "Text,,0,0,0" + P));
        QVERIFY(fields.currentRow() == 2 && !programState().Saved);

        // Cancel and the close box write nothing.
        fields.selectRow(1);
        {
            frmAddNew p(&w.main, nullptr, fields, FieldTarget::EditInFields);
            QVERIFY(p.chkCheck->isChecked());
            p.chkCheck->setChecked(false);
            p.show();
            p.close();
        }
        QCOMPARE(fields.row(1), fieldsBefore.at(1));

        // The allowed strings of a field that holds data.
        fields.setRows({row("A", "Text,,0,0,0" + P + "a" + P + "b" + M, "No1")});
        fields.selectRow(0);
        frmAddNew p(&w.main, nullptr, fields, FieldTarget::EditInFields);
        onDialog<frmConstraint>([](frmConstraint *c) {
            QCOMPARE(c->strings(), (QStringList{"a", "b"}));
            QVERIFY(!button(c->tbButtons, "Delete")->isEnabled()); // nothing selected
            onDialog<frmEnterString>([](frmEnterString *e) {
                QTest::keyClicks(e->txtString, QString("re") + FieldSeparator + "d"); // the pilcrow is dropped
                e->txtString->insert(FieldSeparator);
                QCOMPARE(e->txtString->text(), QString("red"));
                e->cmdOK->click();
            });
            press(c->tbButtons, "New");
            QCOMPARE(c->strings(), (QStringList{"a", "b", "red"}));
            QVERIFY(c->lstStrings->currentRow() == 2 && !button(c->tbButtons, "Down")->isEnabled());
            c->lstStrings->setCurrentRow(0);
            press(c->tbButtons, "Delete"); // the first: the new first is selected
            QCOMPARE(c->lstStrings->currentItem()->text(), QString("b"));
            press(c->tbButtons, "Down");
            QCOMPARE(c->strings(), (QStringList{"red", "b"}));
            press(c->tbButtons, "Delete"); // another: the one above it
            QCOMPARE(c->lstStrings->currentItem()->text(), QString("red"));
            c->close(); // the close box stores the list too
        });
        press(p.Toolbar1, "Constraint");
        QCOMPARE(p.constraintEditor()->result(), QString("red"));
        // Opened again in the same showing: the list as it was left.
        onDialog<frmConstraint>([](frmConstraint *c) {
            QCOMPARE(c->strings(), QStringList{"red"});
            c->cmdCancel->click();
        });
        press(p.Toolbar1, "Constraint");
        p.cmdOK_Click();
        QCOMPARE(fields.row(0).tag, "Text,,0,0,0" + P + "red" + M); // the field holds data: still locked

        // A string there already asks; Cancel keeps the box open with its text.
        frmConstraint c(nullptr, nullptr);
        c.Form_Load("Text,,0,0,0" + P + "red");
        // The string entered with this answer queued: the dialog's result, its text (* when selected for
        // another try), the questions asked, the list.
        const auto enter = [&](MsgAnswer answer, const QString &text) {
            auto *e = new frmEnterString(c);
            e->txtString->setText(text);
            const qsizetype asked = w.fake.messages.size();
            w.fake.answers.enqueue(answer);
            e->cmdOK_Click();
            return QString("%1 %2 %3 ").arg(e->result()).arg(e->txtString->text() + (e->txtString->hasSelectedText() ? "*" : "")).arg(w.fake.messages.size() - asked) + c.strings().join(',');
        };
        QCOMPARE(enter(MsgAnswer::No, "red"), QString("0 red 1 red"));
        QCOMPARE(w.fake.messages.last().text, QString("An item with the name you specified already exists.\nAdd it anyway?"));
        QCOMPARE(w.fake.messages.last().buttons, MsgButtons::YesNoCancel);
        QCOMPARE(enter(MsgAnswer::Cancel, "red"), QString("0 red* 1 red"));
        QCOMPARE(enter(MsgAnswer::Yes, "red"), QString("1 red 1 red,red"));
        QCOMPARE(enter(MsgAnswer::Yes, "Red"), QString("1 Red 0 red,red,Red")); // another letter case: no question
    }

    void okRunsEveryLeaveRuleFirst() // by mouse, Enter, Alt+O, Tab onto OK and Enter
    {
        const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(QApplication::focusWidget(), k, m); };
        const QList<std::function<void(frmData *)>> routes = {
            [](frmData *d) { QTest::mouseClick(d->cmdOK, Qt::LeftButton); },
            [key](frmData *) { key(Qt::Key_Return); },
            [key](frmData *) { key(Qt::Key_O, Qt::AltModifier); },
            [key](frmData *) { key(Qt::Key_Tab); key(Qt::Key_Tab); key(Qt::Key_Return); }}; // past the calendar button
        for (int i = 0; i <= routes.size(); ++i) { // the last time Cancel follows the refusal
            const auto &ok = routes.at(i % routes.size());
            Window w(books());
            QPointer<frmData> dialog = w.openActive();
            // activated, the dialog moves the focus from the first row's
            // drop-down past the number box to the address
            QTRY_COMPARE(QApplication::focusWidget(), dialog->datMain->box(2));
            dialog->datMain->box(3)->setFocus();
            for (const auto &[r, text] : QList<std::pair<int, QString>>{{1, ""}, {2, "bad-click"}, {3, "2026-12-25"}})
                dialog->datMain->setText(r, text);
            ok(dialog);
            QTRY_COMPARE(w.fake.messages.size(), 1);
            QCOMPARE(w.fake.messages.at(0).title + '|' + w.fake.messages.at(0).text,
                     QString("Wrong email address|The email address you've entered does not seem to be correct.\n"
                             "It must be something like 'ann@example.org'."));
            QVERIFY(dialog && dialog->datMain->box(2)->hasFocus() && w.list().entryCount() == 2);
            QCOMPARE(qobject_cast<QLineEdit *>(dialog->datMain->box(2))->selectedText(), "bad-click");
            if (i == routes.size()) { // leaving the box for Cancel asks nothing
                QTest::mouseClick(dialog->cmdCancel, Qt::LeftButton);
                w.settle();
                QVERIFY(!dialog && w.fake.messages.size() == 1 && w.list().entryCount() == 2);
                break;
            }
            dialog->datMain->setText(2, "ok@x.org");
            ok(dialog);
            QTRY_VERIFY(!w.page().entryDialog());
            QCOMPARE(w.list().body().entries.last(), QStringList({"red", "0", "ok@x.org", EditorDateText(QDate(2026, 12, 25))}));
        }
    }
};

QTEST_MAIN(TestListWindow)
#include "test_listwindow.moc"
