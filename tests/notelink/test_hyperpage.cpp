// The hyperlink page through the main window: its keys, toolbar and pop-up
// menu with their enabled states, the link dialog writing into the page,
// opening links, and rows of every kind surviving a save.
#include "FakeLinkList.h"
#include "MainWindowFixture.h"
#include "notelink/HyperPage.h"
#include "notelink/LinkPageModel.h"
#include "notelink/frmAddLink.h"
#include "tree/Document.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

using namespace cairn;

namespace {

struct Window : cairn::test::MainWindow {
    QString key;
    Window()
    {
        main.show();
        main.activateWindow();
        QApplication::setActiveWindow(&main);
        key = add(KindHyper);
    }
    HyperPage &links() { return main.Links(); }
    LinkPageModel *page() { return links().contentOf(key); }
    QListView *view() { return links().view(); }
    QAction *button(const char *name) { return ToolbarButton(main.tbHyper, name); }
    void fill(const QList<LinkRow> &rows)
    {
        HyperBody body;
        body.links = rows;
        page()->setBody(body);
        programState().Saved = true;
    }
    void select(std::initializer_list<int> rows)
    {
        view()->selectionModel()->clearSelection();
        for (int row : rows)
            view()->selectionModel()->select(page()->index(row, 0), QItemSelectionModel::Select);
    }
    QStringList titles()
    {
        QStringList t;
        for (const LinkRow &r : page()->body().links)
            t << r.title;
        return t;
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

const QList<LinkRow> Three = {{"one", "/tmp/one", "File"}, {"two", "www.example.org", "WWW"},
                              {"three", "mailto:ann@example.org", "Email"}};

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

void chooseKind(frmAddLink *d, int position)
{
    d->cboKind->setCurrentIndex(position);
    Q_EMIT d->cboKind->activated(position);
}

} // namespace

class TestHyperPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void emptyPageAllowsOnlyNew()
    {
        Window w;
        QCOMPARE(w.main.picPage->currentWidget(), w.links().page());
        QCOMPARE(w.main.PanelText(2), QString("Hyperlink"));
        QVERIFY(w.button("New")->isEnabled());
        QVERIFY(!w.button("Delete")->isEnabled());
        QVERIFY(!w.button("Edit")->isEnabled());
        QVERIFY(!w.links().mnuLinkDelete->isEnabled() && !w.links().mnuLinkEdit->isEnabled());
        QVERIFY(w.links().mnuLinkNew->isEnabled());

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
            QCOMPARE(d->windowTitle(), QString("Add link"));
            QCOMPARE(d->lbleg->text(), QString("(e.g. /home/ann/Documents/My File.bmp)"));
            QVERIFY(!d->cmdOK->isEnabled());
            chooseKind(d, 2);
            QVERIFY(!d->cmdBrowse->isEnabled());
            d->txtPath->setFocus();
            QTest::keyClicks(d->txtPath, "ann.example.org");
            d->txtTitle->setFocus(); // leaving the path box checks the address
            QTRY_COMPARE(w.fake.messages.size(), 1);
            QCOMPARE(w.fake.messages.size(), 1);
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
        QCOMPARE(w.page()->body().links, QList<LinkRow>({{"Ann", "mailto:ann@example.org", "Email"}}));
        QVERIFY(!programState().Saved);
        QVERIFY(w.main.mnuFileSave->isEnabled());
        QVERIFY(w.button("Delete")->isEnabled() && w.button("Edit")->isEnabled());
        QCOMPARE(w.selectedRows(), QList<int>({0}));

        // Editing shows the bare address and stores it once more with one prefix.
        w.view()->selectionModel()->setCurrentIndex(w.page()->index(0, 0), QItemSelectionModel::ClearAndSelect);
        onLinkDialog([](frmAddLink *d) {
            QCOMPARE(d->windowTitle(), QString("Edit link"));
            QCOMPARE(d->cboKind->currentText(), QString("Email"));
            QCOMPARE(d->txtPath->text(), QString("ann@example.org"));
            d->cmdOK->click();
        });
        w.links().tbHyper_ButtonClick(w.button("Edit"));
        QCOMPARE(w.page()->body().links.first().target, QString("mailto:ann@example.org"));
        QCOMPARE(programState().LinkEditIndex, 0L);
    }

    void browseAddsSeveralFilesAndDeselectsTheRest()
    {
        Window w;
        w.fill(Three);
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
        QCOMPARE(w.titles(), QStringList({"one", "two", "three", "c.txt", "a.txt", "b.txt"}));
        QCOMPARE(w.page()->body().links[4].target, QString("/data/a.txt"));
        QCOMPARE(w.selectedRows(), QList<int>({5}));
        QVERIFY(!programState().Saved);
    }

    void toolbarDeleteAsksAndWritesTheCount()
    {
        Window w;
        w.fill(Three);
        w.select({0, 2});
        w.links().SetLinkButtons();
        QVERIFY(!w.button("Edit")->isEnabled() && !w.links().mnuLinkEdit->isEnabled());
        QVERIFY(w.button("Delete")->isEnabled());

        w.links().tbHyper_ButtonClick(w.button("Delete")); // No
        QCOMPARE(w.fake.messages.last().text, QString("Are you sure you want to delete selected links?"));
        QCOMPARE(w.fake.messages.last().title, QString("Deletion confirm"));
        QCOMPARE(w.page()->rowCount(), 3);
        QVERIFY(programState().Saved);
        QCOMPARE(w.main.PanelText(2), QString("Hyperlink (3 entries)"));

        w.fake.answers.enqueue(MsgAnswer::Yes);
        w.links().tbHyper_ButtonClick(w.button("Delete"));
        QCOMPARE(w.titles(), QStringList({"two"}));
        QCOMPARE(w.main.PanelText(2), QString("Hyperlink (1 entry)"));
        QVERIFY(!programState().Saved);
        QCOMPARE(w.selectedRows(), QList<int>({0}));
        QVERIFY(w.button("Edit")->isEnabled());

        // The Delete key does the same, down to an empty page.
        w.fake.answers.enqueue(MsgAnswer::Yes);
        w.view()->setFocus();
        QTest::keyClick(w.view(), Qt::Key_Delete);
        QCOMPARE(w.fake.messages.last().text, QString("Are you sure you want to delete selected link?"));
        QCOMPARE(w.page()->rowCount(), 0);
        QCOMPARE(w.main.PanelText(2), QString("Hyperlink (0 entry)"));
        QVERIFY(!w.button("Delete")->isEnabled() && !w.button("Edit")->isEnabled());
    }

    void menuDeleteAndCtrlAActWithoutAsking()
    {
        Window w;
        w.fill(Three);
        w.view()->setFocus();
        QTest::keyClick(w.view(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(w.selectedRows(), QList<int>({0, 1, 2}));
        // The buttons follow at the next mouse movement over the toolbar.
        QVERIFY(w.button("Edit")->isEnabled());
        QWidget *newButton = w.main.tbHyper->widgetForAction(w.button("New"));
        QTest::mouseMove(newButton, QPoint(3, 3));
        QTest::mouseMove(newButton, QPoint(5, 5));
        QTRY_VERIFY(!w.button("Edit")->isEnabled());
        w.main.SetPanelText(2, "Hyperlink");
        w.select({1});
        w.links().mnuLinkDelete_Click();
        QCOMPARE(w.titles(), QStringList({"one", "three"}));
        QCOMPARE(w.main.PanelText(2), QString("Hyperlink"));
        QVERIFY(w.fake.messages.isEmpty());
        QVERIFY(!programState().Saved);
    }

    void openingHandsTheTargetOverAndNamesFailures()
    {
        Window w;
        w.fill(Three);
        w.view()->setFocus();
        w.view()->selectionModel()->setCurrentIndex(w.page()->index(1, 0), QItemSelectionModel::ClearAndSelect);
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
        QString file = dir.filePath("odd.cnh");
        {
            Window w;
            w.fill(odd);
            QVERIFY(w.page()->data(w.page()->index(0, 0), Qt::DecorationRole).isNull());
            w.fake.savePaths.enqueue(file);
            w.main.mnuFileSaveAs_Click();
            QVERIFY(programState().Saved);
        }
        Window w;
        QVERIFY(w.main.OpenDocument(file));
        const TreeNode *node = nullptr;
        for (int i = 1; i <= w.main.Nodes().Count(); ++i)
            if (w.main.Nodes().at(i)->kind() == KindHyper)
                node = w.main.Nodes().at(i);
        QVERIFY(node);
        QCOMPARE(w.main.Links().contentOf(node->Key())->body().links, odd);
    }

    void wizardFlagsKeepTheDialogOffThePage()
    {
        cairn::test::FakeLinkList wizard;
        wizard.rows = {{"w", "ann@example.org", "Email"}};
        wizard.selected = 0;
        Window w;
        w.fill(Three);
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
        QCOMPARE(w.page()->body().links, Three);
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
        QCOMPARE(w.titles(), QStringList({"one", "two", "three", "appended"}));
    }
};

QTEST_MAIN(TestHyperPage)
#include "test_hyperpage.moc"
