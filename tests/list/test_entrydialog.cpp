// The entry dialog over the main window: adding and modifying, sorted
// lists, a column of no known type, the e-mail check against Enter and
// Cancel, the page and entry it stays bound to, a sheet that scrolls, and
// the calendar.
#include "ListWindow.h"
#include "list/EntryRules.h"
#include "list/ListValues.h"
#include "list/frmData.h"
#include "list/frmMonthView.h"
#include "list/ucDate.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <functional>

using namespace cairn;
using namespace cairn::test;

namespace {

// "Books": a Text with a choice, a Number, an Email Address and a Date;
// "Odd": a column of no known type before a Text, a Yes / No and paths.
struct Window : ListWindow {
    explicit Window(const QString &shown = "List1")
        : ListWindow(Lists({ListNode(1, "Books", {"Title:Text,,0,0,0" + P + "red" + P + "blue", "Pages:Number,,0,0,0" + P,
                                                  "Mail:Email Address,,0,0,0" + P, "Bought:Date,,0,0,0" + P},
                                     {{"Dune", "412", "a@b.org", "Dec 25,2020"}, {"Emma", "300", "", ""}}),
                            ListNode(2, "Odd", {"Kind:Colour,,0,0,0" + P, "Name:Text,,0,0,0" + P, "Flag:Yes / No,,0,1,0" + P,
                                                "Shelf:Folder Path,,0,0,0" + P, "Scan:File Path,,0,0,0" + P},
                                     {{"teal", "x", "yes", "/srv", "/a.txt"}})}),
                     shown)
    {
    }
    // The dialog for the selected entry (modify) or a new one, as the user opens it.
    frmData *open(bool modify)
    {
        if (modify)
            page().lvList_DblClick();
        else
            button("New")->trigger();
        return page().entryDialog();
    }
    // A new entry's dialog shown over the shown window, with the focus in row r's box.
    frmData *openFocused(int r)
    {
        main.show();
        frmData *dialog = open(false);
        dialog->show();
        QApplication::setActiveWindow(dialog);
        if (!QTest::qWaitForWindowActive(dialog))
            qFatal("the entry dialog did not become active");
        QWidget *box = dialog->datMain->box(r);
        box->setFocus();
        (void)QTest::qWaitFor([box] { return box->hasFocus(); });
        return dialog;
    }
};

} // namespace

class TestEntryDialog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void addingAndModifying()
    {
        Window w;
        frmData *dialog = w.open(false);
        QVERIFY(dialog && !dialog->isModal());
        QCOMPARE(dialog->datMain->values(), QStringList({"red", "0", "", ""})); // the first allowed string
        QCOMPARE(dialog->datMain->dropDown(0)->count(), 2);
        dialog->datMain->setText(0, "Zed");
        dialog->datMain->setText(1, "7");
        dialog->datMain->setText(2, "z@y.org");
        dialog->cmdOK_Click();
        w.settle();
        QVERIFY(!w.page().entryDialog());
        QCOMPARE(w.list().body().entries.last(), QStringList({"Zed", "7", "z@y.org", ""}));
        QCOMPARE(w.main.PanelText(2), "List (3 entries)");
        QVERIFY(!programState().Saved);
        QCOMPARE(w.selected(), QModelIndexList{w.list().index(2, 0)});

        w.select({0});
        dialog = w.open(true);
        QCOMPARE(dialog->datMain->values(), QStringList({"Dune", "412", "a@b.org", "Dec 25,2020"}));
        dialog->datMain->setText(1, "5");
        dialog->cmdOK_Click();
        QCOMPARE(w.list().body().entries.first(), QStringList({"Dune", "5", "a@b.org", "Dec 25,2020"}));
        QCOMPARE(w.list().entryCount(), 3);

        // In a sorted list the new entry goes to its place and is current there.
        w.page().lvList_ColumnClick(0);
        dialog = w.open(false);
        dialog->datMain->setText(0, "Anna");
        dialog->cmdOK_Click();
        QCOMPARE(w.list().cell(0, 0), "Anna");
        QCOMPARE(w.selected(), QModelIndexList{w.list().index(0, 0)});
        QCOMPARE(w.view()->currentIndex().row(), 0);
    }

    void unknownColumnKeepsItsValuesAndPathsBrowse()
    {
        Window w("List2");
        w.select({0});
        frmData *dialog = w.open(true);
        QCOMPARE(dialog->datMain->values(), QStringList({"teal", "x", "Yes", "/srv", "/a.txt"}));
        dialog->datMain->setText(1, "y");
        // a cancelled chooser keeps the box, a chosen file replaces it
        w.fake.folders.enqueue("");
        QTest::mouseClick(dialog->datMain->sideButton(3), Qt::LeftButton);
        w.fake.openPaths.enqueue("/b.png");
        QTest::mouseClick(dialog->datMain->sideButton(4), Qt::LeftButton);
        QCOMPARE(w.fake.dialogTitles.first(), "Select a folder");
        dialog->cmdOK_Click();
        QCOMPARE(w.list().body().entries.first(), QStringList({"teal", "y", "Yes", "/srv", "/b.png"}));

        dialog = w.open(false); // the check flag ticks the new entry's box
        dialog->datMain->setText(0, "plum");
        dialog->cmdOK_Click();
        QCOMPARE(w.list().body().entries.last(), QStringList({"plum", "", "Yes", "", ""}));
    }

    void badAddressAsksAgainUnlessCancelled()
    {
        Window w;
        QPointer<frmData> dialog = w.openFocused(2);
        auto *mail = qobject_cast<QLineEdit *>(dialog->datMain->box(2));
        QVERIFY(mail->hasFocus());
        mail->setText("bad");
        QTest::keyClick(mail, Qt::Key_Return);
        QCOMPARE(w.fake.messages.size(), 1);
        QCOMPARE(w.fake.messages.at(0).title, "Wrong email address");
        QCOMPARE(w.fake.messages.at(0).text, "The email address you've entered does not seem to be correct.\n"
                                             "It must be something like 'ann@example.org'.");
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY(mail->hasFocus());
        QCOMPARE(mail->selectedText(), "bad");

        // leaving the box for another row asks too; for Cancel it does not
        dialog->datMain->box(1)->setFocus();
        QCOMPARE(w.fake.messages.size(), 2);
        QVERIFY(mail->hasFocus());
        QTest::mouseClick(dialog->cmdCancel, Qt::LeftButton);
        w.settle();
        QVERIFY(!dialog);
        QCOMPARE(w.fake.messages.size(), 2);
        QCOMPARE(w.list().entryCount(), 2);
    }

    void numberAndDateBoxesWhenLeft()
    {
        Window w;
        frmData *dialog = w.openFocused(1);
        auto *number = qobject_cast<QLineEdit *>(dialog->datMain->box(1));
        QVERIFY(number->hasFocus());
        number->clear();
        QTest::keyClicks(number, "1.5.a");
        QCOMPARE(number->text(), "1.5");
        number->setText("nan");
        dialog->datMain->box(3)->setFocus();
        QCOMPARE(number->text(), "0");
        qobject_cast<QLineEdit *>(dialog->datMain->box(3))->setText("hello");
        dialog->cmdOK_Click(); // Enter leaves no box: OK runs the step itself
        QCOMPARE(w.list().body().entries.last().at(3), EditorDateText(QDate::currentDate()));
    }

    void boundToItsPageAndEntry()
    {
        Window w;
        ListPageModel *books = &w.list();
        w.select({1});
        frmData *dialog = w.open(true);
        dialog->datMain->setText(1, "9");
        w.select({0});
        w.main.SelectNode("List2");
        const QString panel = w.main.PanelText(2);
        dialog->cmdOK_Click();
        QCOMPARE(books->body().entries.at(1), QStringList({"Emma", "9", "", ""}));
        QCOMPARE(books->cell(0, 1), "412");
        QCOMPARE(w.list().body().entries, QList<QStringList>({{"teal", "x", "yes", "/srv", "/a.txt"}}));
        QCOMPARE(w.main.PanelText(2), panel); // no count of another page

        // an entry deleted before it: the dialog follows its own entry
        w.main.SelectNode("List1");
        w.select({1});
        QPointer<frmData> open = w.open(true);
        books->removeEntries({0});
        QVERIFY(open);
        QCOMPARE(open->row(), 0);
        // its own entry deleted: closed
        books->removeEntries({0});
        w.settle();
        QVERIFY(!open);

        // the fields changed: closed without writing
        open = w.open(false);
        ListBody other = books->body();
        other.columns.removeLast();
        books->setBody(other);
        w.settle();
        QVERIFY(!open);
        QCOMPARE(books->entryCount(), 0);

        // its node deleted: closed
        open = w.open(false);
        w.fake.answers.enqueue(MsgAnswer::Yes);
        w.main.mnuNodeDelete_Click();
        w.settle();
        QVERIFY(!open);
    }

    void oneDialogAtATime()
    {
        Window w;
        frmData *dialog = w.open(false);
        w.page().insertKey();
        QCOMPARE(w.page().entryDialog(), dialog);
        QVERIFY(!QApplication::activeModalWidget());
        w.select({0});
        QCOMPARE(w.open(true), dialog);
        QVERIFY(!dialog->modifying());
        dialog->reject();
    }

    void activationMovesTheFocusTwoStopsOn()
    {
        Window w;
        w.main.show();
        QApplication::setActiveWindow(&w.main);
        QVERIFY(QTest::qWaitForWindowActive(&w.main));
        frmData *dialog = w.open(false);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // from the first row's drop-down past the number box to the address
        QTRY_COMPARE(QApplication::focusWidget(), dialog->datMain->box(2));

        // back from the main window: two stops on again
        w.main.activateWindow(); // through the platform: the dialog is the main window's
        QVERIFY(QTest::qWaitForWindowActive(&w.main));
        dialog->datMain->box(1)->setFocus();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QTRY_COMPARE(QApplication::focusWidget(), dialog->datMain->box(3));
        dialog->reject();
    }

    void manyFieldsScroll()
    {
        Window w;
        w.add(KindList, RootKey);
        ListBody wide;
        for (int c = 0; c < 20; ++c)
            wide.columns.append({QString("F%1").arg(c), (c == 17 ? "Date,,0,0,0" : "Text,,0,0,0") + P, 900});
        w.list().setBody(wide);
        w.main.show();
        ucDate *editor = w.open(false)->datMain;
        QScrollBar *bar = editor->scrollBar();
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->maximum(), EditorSheetHeight(20) - editor->viewport()->height());
        bar->setValue(bar->maximum());
        QCOMPARE(editor->sheet()->y(), -bar->maximum());
        // the calendar opens under its box, wherever the sheet is scrolled
        editor->openCalendar(17);
        QTRY_VERIFY(editor->calendar());
        QCOMPARE(editor->calendar()->geometry().topLeft(), editor->box(17)->mapToGlobal(QPoint(0, 20)));
        w.page().entryDialog()->reject();
    }

    void calendarWritesOnADayClickOnly()
    {
        Window w;
        frmData *dialog = w.openFocused(1);
        ucDate *editor = dialog->datMain;
        QTest::mouseClick(editor->sideButton(3), Qt::LeftButton);
        QPointer<frmMonthView> calendar = editor->calendar();
        QVERIFY(calendar);
        QCOMPARE(calendar->MonthView1->selectedDate(), QDate::currentDate());
        auto *days = calendar->MonthView1->findChild<QTableView *>();
        // moving through the days, Enter and another month write nothing; Escape closes
        QTest::keyClick(days, Qt::Key_Right);
        QTest::keyClick(days, Qt::Key_Return);
        calendar->MonthView1->showNextMonth();
        QVERIFY(calendar);
        QCOMPARE(editor->Text(3), QString());
        QTest::keyClick(days, Qt::Key_Escape);
        w.settle();
        QVERIFY(!calendar);
        QCOMPARE(editor->Text(3), QString());

        // a day clicked is written, and the focus moves on from the date box
        QTest::mouseClick(editor->sideButton(3), Qt::LeftButton);
        calendar = editor->calendar();
        days = calendar->MonthView1->findChild<QTableView *>();
        QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, days->visualRect(days->model()->index(3, 3)).center());
        const QDate picked = calendar ? calendar->MonthView1->selectedDate() : QDate();
        w.settle();
        QVERIFY(!calendar);
        QVERIFY(picked.isValid());
        QCOMPARE(editor->Text(3), EditorDateText(picked));
        QCOMPARE(QApplication::focusWidget(), dialog->datMain->box(1)); // two rows on, wrapping
        dialog->reject();
    }

    void okRunsEveryLeaveRuleFirst() // by mouse, Enter, Alt+O, Tab onto OK and Enter
    {
        const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(QApplication::focusWidget(), k, m); };
        const QList<std::function<void(frmData *)>> routes = {
            [](frmData *d) { QTest::mouseClick(d->cmdOK, Qt::LeftButton); },
            [key](frmData *) { key(Qt::Key_Return); },
            [key](frmData *) { key(Qt::Key_O, Qt::AltModifier); },
            [key](frmData *) { key(Qt::Key_Tab); key(Qt::Key_Tab); key(Qt::Key_Return); }}; // past the calendar button
        for (const auto &ok : routes) {
            Window w;
            QPointer<frmData> dialog = w.openFocused(3);
            for (const auto &[r, text] : QList<std::pair<int, QString>>{{1, ""}, {2, "bad-click"}, {3, "2026-12-25"}})
                dialog->datMain->setText(r, text);
            ok(dialog);
            QTRY_COMPARE(w.fake.messages.size(), 1);
            QVERIFY(dialog && dialog->datMain->box(2)->hasFocus());
            QCOMPARE(qobject_cast<QLineEdit *>(dialog->datMain->box(2))->selectedText(), "bad-click");
            QCOMPARE(w.list().entryCount(), 2);
            dialog->datMain->setText(2, "ok@x.org");
            ok(dialog);
            QTRY_VERIFY(!w.page().entryDialog());
            QCOMPARE(w.list().body().entries.last(), QStringList({"red", "0", "ok@x.org", EditorDateText(QDate(2026, 12, 25))}));
        }
    }

    void oneFieldKeepsTheFocusInItsRow() // and Enter there adds the entry
    {
        ListWindow w(Lists({ListNode(1, "Read", {"Read:Yes / No,,0,0,0" + P}, {})}), "List1");
        w.main.show();
        w.main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.main));
        w.button("New")->trigger();
        QWidget *box = w.page().entryDialog()->datMain->box(0);
        QTRY_COMPARE(QApplication::focusWidget(), box);
        QTest::keyClick(box, Qt::Key_Space);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(w.list().body().entries, QList<QStringList>({{"Yes"}}));
    }

    void followsItsEntryNotACopy()
    {
        Window w;
        ListBody twins = w.list().body();
        twins.entries = {{"Dune", "1", "", ""}, {"Emma", "2", "", ""}, {"Dune", "1", "", ""}};
        w.list().setBody(twins);
        w.select({2});
        frmData *dialog = w.open(true);
        w.list().removeEntries({1});
        dialog->datMain->setText(1, "3");
        dialog->cmdOK_Click();
        QCOMPARE(w.list().body().entries, QList<QStringList>({{"Dune", "1", "", ""}, {"Dune", "3", "", ""}}));
    }
};

QTEST_MAIN(TestEntryDialog)
#include "test_entrydialog.moc"
