// The hyperlink page through the main window: its keys, toolbar and pop-up
// menu with their enabled states, the link dialog writing into the page,
// opening links, and rows of every kind surviving a save.
#include "FakeLinkList.h"
#include "PageWindows.h"
#include "notelink/frmAddLink.h"

#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolBar>

using namespace cairn;
using cairn::test::ThreeLinks;
using cairn::test::Titles;

namespace {

struct Window : cairn::test::LinkWindow {
    Window()
    {
        main.show();
        main.activateWindow();
        QApplication::setActiveWindow(&main);
    }
    QListView *view() { return links().view(); }
    QAction *button(const char *key) { return cairn::test::Button(main, "tbHyper", key); }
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

// Runs f on the next link dialog as soon as it is shown.
void onLinkDialog(std::function<void(frmAddLink *)> f)
{
    QTimer::singleShot(0, [f] {
        auto *dialog = qobject_cast<frmAddLink *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QApplication::setActiveWindow(dialog);
        f(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

} // namespace

class TestHyperPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void emptyPageAllowsOnlyNew()
    {
        Window w;
        QCOMPARE(cairn::test::Part<QStackedWidget>(w.main, "picPage")->currentWidget(), w.links().page());
        QCOMPARE(w.main.PanelText(2), QString("Hyperlink"));
        QCOMPARE(w.commands(), QString("100100"));

        // Right-click: the menu with Open as its bold default, disabled here.
        bool popped = false;
        QTimer::singleShot(0, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            popped = true;
            QCOMPARE(menu->defaultAction(), w.links().mnuLinkOpen);
            QVERIFY(w.links().mnuLinkOpen->font().bold());
            QVERIFY(!w.links().mnuLinkOpen->isEnabled());
            menu->close();
        });
        QTest::mouseClick(w.view()->viewport(), Qt::RightButton, {}, QPoint(20, 20));
        QVERIFY(popped);
        // Enter and a double-click open nothing.
        w.view()->setFocus();
        QTest::keyClick(w.view(), Qt::Key_Return);
        QTest::mouseDClick(w.view()->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(w.fake.opened.isEmpty());
        QVERIFY(w.fake.messages.isEmpty());
    }

    void insertKeyAddsAnAddressAfterRefusingABadOne()
    {
        Window w;
        w.view()->setFocus();
        onLinkDialog([&](frmAddLink *d) {
            d->cboKind->setCurrentIndex(2);
            Q_EMIT d->cboKind->activated(2);
            d->txtPath->setFocus();
            QTest::keyClicks(d->txtPath, "ann.example.org");
            d->txtTitle->setFocus(); // leaving the path box checks the address
            QTRY_COMPARE(w.fake.messages.size(), 1);
            QCOMPARE(w.fake.messages[0].title, QString("Wrong email address"));
            QCOMPARE(w.fake.messages[0].text, QString("The email address you enterd does not seem to be correct.\n"
                                                      "It must be something like 'ann@example.org'."));
            QCOMPARE(QApplication::focusWidget(), d->txtPath);
            QCOMPARE(d->txtPath->selectedText(), QString("ann.example.org"));
            d->cboKind->setFocus(); // the kind list is no check
            d->txtPath->setFocus();
            QApplication::processEvents();
            QCOMPARE(w.fake.messages.size(), 1);
            d->txtTitle->setText("Ann");
            QVERIFY(d->cmdOK->isEnabled());
            // OK from the keyboard in the path box checks first.
            QTest::keyClick(d->txtPath, Qt::Key_Return);
            QCOMPARE(w.fake.messages.size(), 2);
            QVERIFY(d->isVisible());
            d->txtPath->setText("ann@example.org");
            QTest::keyClick(d->txtPath, Qt::Key_Return);
            QVERIFY(!d->isVisible());
        });
        QTest::keyClick(w.view(), Qt::Key_Insert);
        QCOMPARE(w.rows(), QList<LinkRow>({{"Ann", "mailto:ann@example.org", "Email"}}));
        QVERIFY(!programState().Saved);
        QVERIFY(cairn::test::Action(w.main, "mnuFileSave")->isEnabled());
        QCOMPARE(w.commands(), QString("111111"));
        QCOMPARE(w.selectedRows(), QList<int>({0}));

        // Editing shows the bare address and stores it once more with one prefix.
        w.setCurrent(0);
        onLinkDialog([](frmAddLink *d) {
            QCOMPARE(d->windowTitle(), QString("Edit link"));
            QCOMPARE(d->cboKind->currentText(), QString("Email"));
            QCOMPARE(d->txtPath->text(), QString("ann@example.org"));
            d->cmdOK->click();
        });
        w.links().tbHyper_ButtonClick(w.button("Edit"));
        QCOMPARE(w.rows().first().target, QString("mailto:ann@example.org"));
        QCOMPARE(programState().LinkEditIndex, 0L);
    }

    void browseAddsSeveralFilesAndDeselectsTheRest()
    {
        Window w;
        w.fill(ThreeLinks);
        w.select({0, 1});
        w.fake.openPaths.enqueue("/data/c.txt\n/data/a.txt\n/data/b.txt");
        onLinkDialog([&](frmAddLink *d) {
            d->txtPath->setText("typed");
            QTest::mouseClick(d->txtPath, Qt::LeftButton, {}, QPoint(4, 4));
            QTRY_COMPARE(d->txtPath->selectedText(), QString("typed"));
            d->cmdBrowse->click();
            QCOMPARE(w.fake.dialogTitles.last(), QString("Select a file"));
            QCOMPARE(d->txtPath->text(), QString("/data"));
            QVERIFY(!d->txtTitle->isEnabled() && d->chkUseFullPath->isEnabled() && d->cmdOK->isEnabled());
            d->cmdOK->click();
        });
        w.links().tbHyper_ButtonClick(w.button("New"));
        QCOMPARE(Titles(w.rows()), QStringList({"one", "two", "three", "c.txt", "a.txt", "b.txt"}));
        QCOMPARE(w.rows()[4].target, QString("/data/a.txt"));
        QCOMPARE(w.selectedRows(), QList<int>({5}));
        QVERIFY(!programState().Saved);
    }

    void toolbarDeleteAsksAndWritesTheCount()
    {
        Window w;
        w.fill(ThreeLinks);
        w.select({0, 2});
        w.links().SetLinkButtons();
        QCOMPARE(w.commands(), QString("110110"));

        w.links().tbHyper_ButtonClick(w.button("Delete")); // No
        QCOMPARE(w.fake.messages.last().text, QString("Are you sure you want to delete selected links?"));
        QCOMPARE(w.fake.messages.last().title, QString("Deletion confirm"));
        QCOMPARE(w.page()->rowCount(), 3);
        QVERIFY(programState().Saved);
        QCOMPARE(w.main.PanelText(2), QString("Hyperlink (3 entries)"));

        w.fake.answers.enqueue(MsgAnswer::Yes);
        w.links().tbHyper_ButtonClick(w.button("Delete"));
        QCOMPARE(Titles(w.rows()), QStringList({"two"}));
        QCOMPARE(w.main.PanelText(2), QString("Hyperlink (1 entry)"));
        QVERIFY(!programState().Saved);
        QCOMPARE(w.selectedRows(), QList<int>({0}));
        QCOMPARE(w.commands(), QString("111111"));

        // The Delete key does the same, down to an empty page.
        w.fake.answers.enqueue(MsgAnswer::Yes);
        w.view()->setFocus();
        QTest::keyClick(w.view(), Qt::Key_Delete);
        QCOMPARE(w.fake.messages.last().text, QString("Are you sure you want to delete selected link?"));
        QCOMPARE(w.page()->rowCount(), 0);
        QCOMPARE(w.main.PanelText(2), QString("Hyperlink (0 entry)"));
        QCOMPARE(w.commands(), QString("100100"));
    }

    void menuDeleteAndCtrlAActWithoutAsking()
    {
        Window w;
        w.fill(ThreeLinks);
        w.view()->setFocus();
        QTest::keyClick(w.view(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(w.selectedRows(), QList<int>({0, 1, 2}));
        // The buttons follow at the next mouse movement over the toolbar.
        QVERIFY(w.button("Edit")->isEnabled());
        QWidget *newButton = cairn::test::Toolbar(w.main, "tbHyper")->widgetForAction(w.button("New"));
        QTest::mouseMove(newButton, QPoint(3, 3));
        QTest::mouseMove(newButton, QPoint(5, 5));
        QTRY_VERIFY(!w.button("Edit")->isEnabled());
        w.main.SetPanelText(2, "Hyperlink");
        w.select({1});
        w.links().mnuLinkDelete_Click();
        QCOMPARE(Titles(w.rows()), QStringList({"one", "three"}));
        QCOMPARE(w.main.PanelText(2), QString("Hyperlink"));
        QVERIFY(w.fake.messages.isEmpty());
        QVERIFY(!programState().Saved);
    }

    void openingHandsTheTargetOverAndNamesFailures()
    {
        Window w;
        w.fill(ThreeLinks);
        w.view()->setFocus();
        w.setCurrent(1);
        QTest::keyClick(w.view(), Qt::Key_Enter);
        QCOMPARE(w.fake.opened, QStringList({"www.example.org"}));
        QVERIFY(w.fake.messages.isEmpty());

        w.fake.shellResult = 2;
        w.select({2}); // the current row is not selected: the first selected one opens
        w.links().mnuLinkOpen_Click();
        QCOMPARE(w.fake.opened.last(), QString("mailto:ann@example.org"));
        QCOMPARE(w.fake.messages.last().text, QString("Can not open the file. The file was not found.\n"
                                                      "Please check the link and try again."));
        QCOMPARE(w.fake.messages.last().icon, MsgIcon::Warning);
        w.fake.shellResult = 26;
        QTest::keyClick(w.view(), Qt::Key_Return);
        QCOMPARE(w.fake.messages.size(), 1);
        QVERIFY(programState().Saved);

        // Without a current row, Open and Edit do nothing.
        w.view()->selectionModel()->clearSelection();
        w.links().mnuLinkOpen_Click();
        w.links().mnuLinkEdit_Click(); // no dialog is waited for
        QCOMPARE(w.fake.opened.size(), 3);
    }

    void oddRowsSurviveSaveAndReopen()
    {
        QTemporaryDir dir;
        const QList<LinkRow> odd = {{"line\nbreak", "tab\there", "Telnet"},
                                    {"Привет ‡ 日本", "/tmp/ü‡x", "File"},
                                    {"", "", "Email"}};
        const QString file = dir.filePath("odd.cnh");
        QString key;
        {
            Window w;
            key = w.key;
            w.fill(odd);
            QVERIFY(w.page()->data(w.page()->index(0, 0), Qt::DecorationRole).isNull());
            w.fake.savePaths.enqueue(file);
            w.main.mnuFileSaveAs_Click();
            QVERIFY(programState().Saved);
        }
        Window w;
        QVERIFY(w.main.OpenDocument(file));
        w.main.SelectNode(key);
        QCOMPARE(w.links().contentOf(key)->body().links, odd);
    }

    void wizardFlagsKeepTheDialogOffThePage()
    {
        cairn::test::FakeLinkList wizard;
        wizard.rows = {{"w", "ann@example.org", "Email"}};
        wizard.selected = 0;
        Window w;
        w.fill(ThreeLinks);
        auto &st = programState();
        st.FromWizard = false; // cleared, while the edit flag stayed set
        st.WizardEditMode = true;
        st.LinkEditIndex = 1;
        for (LinkList *list : {static_cast<LinkList *>(&wizard), static_cast<LinkList *>(nullptr)}) {
            frmAddLink dialog(w.main, list);
            QCOMPARE(dialog.txtPath->text(), list ? QString("ann@example.org") : QString());
            dialog.txtTitle->setText("edited");
            dialog.cmdOK->click();
        }
        QCOMPARE(w.rows(), ThreeLinks);
        QVERIFY(st.Saved);
        QCOMPARE(wizard.rows, QList<LinkRow>({{"edited", "ann@example.org", "Email"}}));
        QCOMPARE(st.LinkEditIndex, 1L);

        // A stale edit index on the page appends.
        st.WizardEditMode = false;
        st.LinkEditIndex = 99;
        w.select({0});
        frmAddLink dialog(w.main);
        dialog.txtTitle->setText("appended");
        dialog.cmdOK->click();
        QCOMPARE(Titles(w.rows()), QStringList({"one", "two", "three", "appended"}));
    }
};

QTEST_MAIN(TestHyperPage)
#include "test_hyperpage.moc"
