// The hyperlink page through the main window: its keys, toolbar and pop-up
// menu with their enabled states, the link dialog writing into the page,
// opening links, and the page's properties and link list dialogs: what
// they write, to which node, and when Saved is cleared.
#include "../shell/MainWindowFixture.h"
#include "FakeLinkList.h"
#include "folder/FolderPage.h"
#include "notelink/HyperPage.h"
#include "notelink/LinkPageModel.h"
#include "notelink/frmAddLink.h"
#include "notelink/frmHyperPro.h"
#include "notelink/frmRemoveLink.h"

#include <QComboBox>
#include <QDir>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace cairn;
using namespace cairn::test;
using cairn::test::onDialog;
using cairn::test::Titles;

namespace {

const QList<LinkRow> ThreeLinks = {{"one", "/tmp/one", "File"}, {"two", "www.example.org", "WWW"},
                                   {"three", "mailto:ann@example.org", "Email"}};

// A main window, shown and active, with a new hyperlink page selected.
struct Window : cairn::test::MainWindow {
    QString key = add(KindHyper);
    Window()
    {
        main.show();
        main.activateWindow();
        QApplication::setActiveWindow(&main);
    }
    HyperPage &links() { return Links(main); }
    LinkPageModel *page() { return links().contentOf(key); }
    QList<LinkRow> rows() { return page()->body().links; }
    QListView *view() { return links().view(); }
    QAction *button(const char *key) { return cairn::test::Button(main, "tbHyper", key); }
    // The page's rows, the document counting as saved.
    void fill(const QList<LinkRow> &rows) { page()->setBody(HyperBody{rows}), programState().Saved = true; }
    void select(std::initializer_list<int> rows)
    {
        view()->selectionModel()->clearSelection();
        for (int row : rows)
            view()->selectionModel()->select(page()->index(row, 0), QItemSelectionModel::Select);
    }
    void setCurrent(int row)
    {
        view()->selectionModel()->setCurrentIndex(page()->index(row, 0), QItemSelectionModel::ClearAndSelect);
    }
    // New, Delete and Edit of the toolbar, then of the pop-up menu, as 1 (enabled) or 0.
    QString commands()
    {
        QString s;
        for (QAction *a : {button("New"), button("Delete"), button("Edit"), links().mnuLinkNew,
                           links().mnuLinkDelete, links().mnuLinkEdit})
            s += a->isEnabled() ? u'1' : u'0';
        return s;
    }
    QList<int> selectedRows()
    {
        QList<int> rows;
        for (const QModelIndex &i : view()->selectionModel()->selectedIndexes())
            if (!rows.contains(i.row()))
                rows << i.row();
        std::sort(rows.begin(), rows.end());
        return rows;
    }
};

// AddNew, Delete, Property, Up, Down as 1 (enabled) or 0.
QString states(const frmRemoveLink &d)
{
    QString s;
    for (const char *key : {"AddNew", "Delete", "Property", "Up", "Down"})
        s += cairn::test::Button(d, "tbButtons", key)->isEnabled() ? u'1' : u'0';
    return s;
}

void click(frmRemoveLink &d, const char *key) { d.tbButtons_ButtonClick(cairn::test::Button(d, "tbButtons", key)); }

// The next link dialog gets a title (and a path, when given) and OK.
void answerLink(const QString &title, const QString &path = QString())
{
    onDialog<frmAddLink>([=](frmAddLink *a) {
        path.isEmpty() ? void() : a->txtPath->setText(path);
        a->txtTitle->setText(title), a->cmdOK->click();
    });
}

} // namespace

class TestHyperPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void anEmptyPageAllowsOnlyNewAndInsertAddsAnAddress()
    {
        Window w;
        QCOMPARE(cairn::test::Part<QStackedWidget>(w.main, "picPage")->currentWidget(), w.links().page());
        QVERIFY(Panel(w.main, "2") == "Hyperlink" && w.commands() == "100100");

        // Right-click: the menu with Open as its default, disabled here.
        bool popped = false;
        QTimer::singleShot(0, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            popped = menu && menu->defaultAction() == w.links().mnuLinkOpen && !w.links().mnuLinkOpen->isEnabled();
            menu ? void(menu->close()) : void();
        });
        QTest::mouseClick(w.view()->viewport(), Qt::RightButton, {}, QPoint(20, 20));
        QVERIFY(popped);
        // Enter and a double-click open nothing.
        w.view()->setFocus();
        QTest::keyClick(w.view(), Qt::Key_Return);
        QTest::mouseDClick(w.view()->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(w.fake.opened.isEmpty() && w.fake.messages.isEmpty());

        // Insert adds an address after refusing a bad one.
        QApplication::setActiveWindow(&w.main);
        w.view()->setFocus();
        // With Ctrl or Alt, Insert is no page key: a dialog shown would fail the test.
        QTest::keyClick(w.view(), Qt::Key_Insert, Qt::ControlModifier), QTest::keyClick(w.view(), Qt::Key_Insert, Qt::AltModifier);
        onDialog<frmAddLink>([&](frmAddLink *d) {
            QApplication::setActiveWindow(d);
            d->cboKind->setCurrentIndex(2);
            Q_EMIT d->cboKind->activated(2);
            d->txtPath->setFocus();
            QTest::keyClicks(d->txtPath, "ann.example.org");
            d->txtTitle->setFocus(); // leaving the path box checks the address
            QTRY_COMPARE(w.fake.messages.size(), 1);
            QCOMPARE(w.fake.messages[0].text, QString("The email address you enterd does not seem to be correct.\n"
                                                      "It must be something like 'ann@example.org'."));
            QVERIFY(QApplication::focusWidget() == d->txtPath && d->txtPath->selectedText() == "ann.example.org");
            d->cboKind->setFocus(); // the kind list is no check
            d->txtPath->setFocus(), QApplication::processEvents();
            QCOMPARE(w.fake.messages.size(), 1);
            d->txtTitle->setText("Ann");
            // OK from the keyboard in the path box checks first.
            QTest::keyClick(d->txtPath, Qt::Key_Return);
            QVERIFY(w.fake.messages.size() == 2 && d->isVisible());
            d->txtPath->setText("ann@example.org");
            QTest::keyClick(d->txtPath, Qt::Key_Return);
            QVERIFY(!d->isVisible());
        });
        QTest::keyClick(w.view(), Qt::Key_Insert);
        QCOMPARE(w.rows(), QList<LinkRow>({{"Ann", "mailto:ann@example.org", "Email"}}));
        QVERIFY(!programState().Saved && w.commands() == "111111" && w.selectedRows() == QList<int>({0}));

        // Editing shows the bare address and stores it once more with one prefix.
        w.setCurrent(0);
        onDialog<frmAddLink>([](frmAddLink *d) {
            QCOMPARE(d->txtPath->text(), QString("ann@example.org"));
            d->cmdOK->click();
        });
        w.links().tbHyper_ButtonClick(w.button("Edit"));
        QCOMPARE(w.rows(), QList<LinkRow>({{"Ann", "mailto:ann@example.org", "Email"}})); // in place
    }

    void menuDeleteAndCtrlAActWithoutAskingOpeningAndTheToolbarDelete()
    {
        Window w;
        w.fill(ThreeLinks);
        w.view()->setFocus(), QTest::keyClick(w.view(), Qt::Key_A, Qt::ControlModifier);
        // The buttons follow at the next mouse movement over the toolbar.
        QVERIFY(w.selectedRows() == QList<int>({0, 1, 2}) && w.button("Edit")->isEnabled());
        QWidget *newButton = cairn::test::Toolbar(w.main, "tbHyper")->widgetForAction(w.button("New"));
        QTest::mouseMove(newButton, QPoint(3, 3)), QTest::mouseMove(newButton, QPoint(5, 5));
        QTRY_VERIFY(!w.button("Edit")->isEnabled());
        w.main.SetPanelText(2, "Hyperlink");
        w.select({1}), w.links().mnuLinkDelete_Click();
        QCOMPARE(Titles(w.rows()), QStringList({"one", "three"}));
        QVERIFY(Panel(w.main, "2") == "Hyperlink" && w.fake.messages.isEmpty() && !programState().Saved);

        // Opening hands the target over and names failures.
        w.fill(ThreeLinks);
        w.setCurrent(1), w.fake.shellResult = 2;
        w.select({2}), w.links().mnuLinkOpen_Click(); // the current row is not selected: the first selected one opens
        QCOMPARE(w.fake.opened, QStringList({"mailto:ann@example.org"}));
        QCOMPARE(w.fake.messages.last().text, QString("Can not open the file. The file was not found.\n"
                                                      "Please check the link and try again."));
        QVERIFY(w.fake.messages.last().icon == MsgIcon::Warning);
        w.fake.shellResult = 26, QTest::keyClick(w.view(), Qt::Key_Enter);
        QVERIFY(w.fake.opened.size() == 2 && w.fake.messages.size() == 1 && programState().Saved);

        // Without a current row, Open and Edit do nothing.
        w.view()->selectionModel()->clearSelection();
        w.links().mnuLinkOpen_Click(), w.links().mnuLinkEdit_Click(); // no dialog is waited for
        QCOMPARE(w.fake.opened.size(), 2);

        // The toolbar's Delete asks and writes the count.
        w.fill(ThreeLinks);
        w.select({0, 2}), w.links().SetLinkButtons();
        QCOMPARE(w.commands(), QString("110110"));
        w.links().tbHyper_ButtonClick(w.button("Delete")); // No
        QCOMPARE(w.fake.messages.last().text, QString("Are you sure you want to delete selected links?"));
        QVERIFY(w.page()->rowCount() == 3 && programState().Saved && Panel(w.main, "2") == "Hyperlink (3 entries)");

        w.fake.answers.enqueue(MsgAnswer::Yes), w.links().tbHyper_ButtonClick(w.button("Delete"));
        QCOMPARE(Titles(w.rows()), QStringList({"two"}));
        QVERIFY(Panel(w.main, "2") == "Hyperlink (1 entry)" && !programState().Saved && w.selectedRows() == QList<int>({0}));
        QCOMPARE(w.commands(), QString("111111"));

        // The Delete key does the same, down to an empty page.
        w.fake.answers.enqueue(MsgAnswer::Yes);
        w.view()->setFocus(), QTest::keyClick(w.view(), Qt::Key_Delete);
        QCOMPARE(w.fake.messages.last().text, QString("Are you sure you want to delete selected link?"));
        QVERIFY(Panel(w.main, "2") == "Hyperlink (0 entry)" && w.commands() == "100100"); // counted from the page's rows
    }

    void propertiesOfTheFolderPagesItemRefuseAnEmptyName()
    {
        Window w;
        w.main.LoadNoteBox(w.key)->setPlainText("kept");
        w.main.SelectNode(RootKey);
        QListWidget *icons = Folders(w.main).lstviwIcon;
        icons->setCurrentRow(0);
        Q_EMIT icons->itemClicked(icons->item(0));
        programState().Saved = true;
        // Refused, then the name as it was: OK with nothing changed still counts as a change.
        onDialog<frmHyperPro>([&](frmHyperPro *d) {
            QCOMPARE(d->txtLabel->text() + '|' + d->txtNote->toPlainText(), QString("Untitled Hyperlink|kept"));
            d->txtLabel->clear();
            d->cmdOK->click();
            QCOMPARE(w.fake.messages.last().text, QString("Please enter a name for the selected Hyperlink."));
            QVERIFY(d->isVisible() && programState().Saved);
            d->txtLabel->setText("Untitled Hyperlink"), d->cmdOK->click();
        });
        w.main.mnuNodeProperties_Click();
        QCOMPARE(w.name(w.key) + '|' + w.name(RootKey) + '|' + w.main.LoadNoteBox(w.key)->toPlainText(),
                 QString("Untitled Hyperlink|New Store|kept"));
        QVERIFY(!programState().Saved);
    }

    void linkListEditsItsOwnRowsUntilOkAndWritesThemBack()
    {
        Window w;
        {
            frmRemoveLink empty(w.main);
            QCOMPARE(states(empty), QString("10000"));
            QTest::keyClick(&empty, Qt::Key_Delete); // no row: nothing
        }
        QList<LinkRow> rows = ThreeLinks;
        rows.append({"odd", "gopher://x", "Gopher"}); // a kind the link dialog does not offer
        w.fill(rows);
        QVERIFY(w.page()->data(w.page()->index(3, 0), Qt::DecorationRole).isNull()); // no icon for it
        frmRemoveLink d(w.main);
        const QAbstractItemModel *shown = d.lvLinks->model();
        QVERIFY(shown->index(2, 1).data().toString() == "mailto:ann@example.org" && states(d) == "11101");
        d.cmdHelp->click(); // the help's contents: the dialog has no topic
        QCOMPARE(w.fake.helpContexts, QList<int>({0}));
        d.setCurrentRow(3);
        QCOMPARE(states(d), QString("11110"));
        click(d, "Up"), click(d, "Up");
        QCOMPARE(d.rows(), QList<LinkRow>({rows[0], rows[3], rows[1], rows[2]}));
        QVERIFY(d.currentRow() == 1 && states(d) == "11111");
        click(d, "Down"), d.setCurrentRow(0), click(d, "Delete"); // no question
        QCOMPARE(d.rows(), QList<LinkRow>({rows[1], rows[3], rows[2]}));
        QVERIFY(w.fake.messages.isEmpty() && d.currentRow() == 0 && w.rows() == rows && programState().Saved); // the page waits for OK
        // A double-click edits only the row under the mouse.
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        answerLink("second");
        QWidget *surface = d.lvLinks->viewport();
        const QPoint second = d.lvLinks->visualRect(shown->index(0, 0)).center();
        QTest::mouseClick(surface, Qt::LeftButton, {}, second), QTest::mouseDClick(surface, Qt::LeftButton, {}, second);
        rows[1].title = "second";
        QCOMPARE(d.rows(), QList<LinkRow>({rows[1], rows[3], rows[2]}));
        // Below the last row: a dialog opened here would be left waiting.
        QTest::mouseDClick(surface, Qt::LeftButton, {}, QPoint(5, surface->height() - 3));
        QVERIFY(QDir().mkpath(CAIRN_SHOT_DIR));
        QVERIFY(d.grab().save(CAIRN_SHOT_DIR "/frmRemoveLink.png"));
        d.cmdOK->click();
        QVERIFY(w.rows() == QList<LinkRow>({rows[1], rows[3], rows[2]}) && !programState().Saved);
        w.saveAs(w.path("moved.cnh")); // what is saved is what the page shows
        QCOMPARE(w.main.Nodes().storedBody(*w.main.Nodes().find(w.key)).hyper().links, w.rows());

        w.fill(ThreeLinks);
        for (bool ok : {false, true}) {
            frmRemoveLink d(w.main);
            answerLink("four", "/tmp/four"), click(d, "AddNew");
            QVERIFY(d.rows().size() == 4 && d.currentRow() == 3);
            // The e-mail row shows its bare address and keeps one prefix.
            onDialog<frmAddLink>([](frmAddLink *a) {
                QCOMPARE(a->txtPath->text(), QString("ann@example.org"));
                a->txtTitle->setText("Ann"), a->cmdOK->click();
            });
            d.setCurrentRow(2), click(d, "Property");
            QCOMPARE(d.rows().at(2), LinkRow({"Ann", "mailto:ann@example.org", "Email"}));
            answerLink("five", "/tmp/five"), QTest::keyClick(&d, Qt::Key_Insert);
            QCOMPARE(Titles(d.rows()), QStringList({"one", "two", "Ann", "four", "five"}));
            QVERIFY(w.rows() == ThreeLinks && programState().Saved);
            (ok ? d.cmdOK : d.cmdCancel)->click();
        }
        QCOMPARE(Titles(w.rows()), QStringList({"one", "two", "Ann", "four", "five"}));
        QVERIFY(w.rows().at(3) == LinkRow({"four", "/tmp/four", "File"}) && !programState().Saved);

        // Over a node that is not a Hyperlink, OK writes nothing anywhere.
        w.fill(ThreeLinks), w.main.SelectNode(RootKey);
        frmRemoveLink other(w.main);
        answerLink("x", "/tmp/x"), click(other, "AddNew"), other.cmdOK->click();
        QVERIFY(w.rows() == ThreeLinks && programState().Saved);
    }
};

QTEST_MAIN(TestHyperPage)
#include "test_hyperpage.moc"
