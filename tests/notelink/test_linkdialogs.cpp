// The hyperlink properties dialog and the link list dialog over a main
// window: what they write, to which node, and when Saved is cleared.
#include "MainWindowFixture.h"
#include "notelink/HyperPage.h"
#include "notelink/LinkPageModel.h"
#include "notelink/frmAddLink.h"
#include "notelink/frmHyperPro.h"
#include "notelink/frmRemoveLink.h"
#include "tree/FolderPage.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QToolBar>
#include <QTreeView>

using namespace cairn;
using cairn::test::onDialog;

namespace {

struct Window : cairn::test::MainWindow {
    QString key;
    Window() { key = add(KindHyper); }
    LinkPageModel *page() { return main.Links().contentOf(key); }
    QList<LinkRow> links() { return page()->body().links; }
    void fill(const QList<LinkRow> &rows)
    {
        HyperBody body;
        body.links = rows;
        page()->setBody(body);
        programState().Saved = true;
    }
};

const QList<LinkRow> Three = {{"one", "/tmp/one", "File"}, {"two", "www.example.org", "WWW"},
                              {"three", "mailto:ann@example.org", "Email"}};

bool enabled(const frmRemoveLink &d, const char *key)
{
    return frmMain::Button(d.tbButtons, QLatin1String(key))->isEnabled();
}

QString states(const frmRemoveLink &d)
{
    QString s;
    for (const char *key : {"AddNew", "Delete", "Property", "Up", "Down"})
        s += enabled(d, key) ? u'1' : u'0';
    return s;
}

void click(frmRemoveLink &d, const char *key) { d.tbButtons_ButtonClick(frmMain::Button(d.tbButtons, QLatin1String(key))); }

QStringList titles(const QList<LinkRow> &rows)
{
    QStringList t;
    for (const LinkRow &r : rows)
        t << r.title;
    return t;
}

} // namespace

class TestLinkDialogs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void hyperPropertiesRefuseOnlyAnEmptyName()
    {
        Window w;
        w.main.LoadNoteBox(w.key)->setPlainText("about it");
        programState().Saved = true;
        onDialog<frmHyperPro>([&](frmHyperPro *d) {
            QCOMPARE(d->windowTitle(), QString("Hyperlink properties"));
            QCOMPARE(d->fraStyle->title(), QString("Hyperlink &Properties"));
            QVERIFY(!d->findChild<QPushButton *>("cmdHelp") && !d->findChild<QPushButton *>("cmdFont"));
            QVERIFY(d->cmdOK->isDefault());
            QCOMPARE(d->txtLabel->text(), QString("Untitled Hyperlink"));
            QCOMPARE(d->txtNote->toPlainText(), QString("about it"));
            d->txtLabel->clear();
            d->txtNote->setFocus();
            d->cmdOK->click();
            QCOMPARE(w.fake.messages.size(), 1);
            QCOMPARE(w.fake.messages.last().text, QString("Please enter a name for the selected Hyperlink."));
            QCOMPARE(w.fake.messages.last().title, QString("No name"));
            QVERIFY(d->isVisible());
            QCOMPARE(d->focusWidget(), d->txtLabel);
            QVERIFY(programState().Saved);
            d->txtLabel->setText("  ");
            d->cmdOK->click();
        });
        w.main.mnuNodeProperties_Click();
        QCOMPARE(w.main.Nodes().find(w.key)->Text(), QString("  "));
        QVERIFY(!programState().Saved);
    }

    void okAlwaysClearsSavedAndCancelChangesNothing()
    {
        Window w;
        w.main.LoadNoteBox(w.key)->setPlainText("kept");
        programState().Saved = true;
        onDialog<frmHyperPro>([](frmHyperPro *d) {
            d->txtLabel->setText("other");
            d->txtNote->setPlainText("other");
            d->cmdCancel->click();
        });
        w.main.mnuNodeProperties_Click();
        QCOMPARE(w.main.Nodes().find(w.key)->Text(), QString("Untitled Hyperlink"));
        QCOMPARE(w.main.LoadNoteBox(w.key)->toPlainText(), QString("kept"));
        QVERIFY(programState().Saved);

        onDialog<frmHyperPro>([](frmHyperPro *d) { d->cmdOK->click(); });
        w.main.mnuNodeProperties_Click();
        QCOMPARE(w.main.Nodes().find(w.key)->Text(), QString("Untitled Hyperlink"));
        QCOMPARE(w.main.LoadNoteBox(w.key)->toPlainText(), QString("kept"));
        QVERIFY(!programState().Saved);
    }

    void fromTheFolderPageItWorksOnTheItemsNode()
    {
        Window w;
        w.main.LoadNoteBox(w.key)->setPlainText("link note");
        w.main.LoadNoteBox(RootKey)->setPlainText("folder note");
        w.main.SelectNode(RootKey);
        QListWidget *icons = w.main.Folders().lstviwIcon;
        QCOMPARE(icons->count(), 1);
        icons->setCurrentRow(0);
        Q_EMIT icons->itemClicked(icons->item(0));
        QVERIFY(programState().ListViewFlag);

        // The Node menu, then the page's pop-up: both on the hyperlink.
        int shown = 0;
        for (const char *name : {"by menu", "by pop-up"}) {
            onDialog<frmHyperPro>([&, name](frmHyperPro *d) {
                ++shown;
                QCOMPARE(d->txtNote->toPlainText(), QString("link note"));
                d->txtLabel->setText(name);
                d->cmdOK->click();
            });
            if (shown == 0) {
                w.main.mnuNodeProperties_Click();
            } else {
                icons->setCurrentRow(0); // the page was filled again
                w.main.Folders().popNodeProperties_Click();
            }
            QCOMPARE(w.main.Nodes().find(w.key)->Text(), QString(name));
        }
        QCOMPARE(shown, 2);
        QCOMPARE(w.main.Nodes().find(RootKey)->Text(), QString("New Store"));
        QCOMPARE(w.main.LoadNoteBox(RootKey)->toPlainText(), QString("folder note"));
        QCOMPARE(w.main.SelectedKey(), QString(RootKey));
    }

    void enterBreaksTheNoteLineAndPressesOkInTheName()
    {
        Window w;
        w.main.show();
        onDialog<frmHyperPro>([&](frmHyperPro *d) {
            QApplication::setActiveWindow(d);
            d->txtNote->setFocus();
            QCOMPARE(QApplication::focusWidget(), d->txtNote);
            QVERIFY(!d->cmdOK->isDefault());
            QTest::keyClicks(d->txtNote, "a");
            QTest::keyClick(d->txtNote, Qt::Key_Return);
            QTest::keyClicks(d->txtNote, "b");
            QVERIFY(d->isVisible());
            d->cmdCancel->setFocus(); // leaving the note box alone keeps OK off
            d->txtLabel->setFocus();
            QVERIFY(d->cmdOK->isDefault());
            QTest::keyClick(d->txtLabel, Qt::Key_Return);
            QVERIFY(!d->isVisible());
        });
        w.main.mnuNodeProperties_Click();
        QCOMPARE(w.main.LoadNoteBox(w.key)->toPlainText(), QString("a\nb"));
    }

    void linkListRoundTripsRowsWithTheirKinds()
    {
        Window w;
        QList<LinkRow> rows = Three;
        rows.append({"odd", "gopher://x", "Gopher"}); // a kind no dialog offers
        w.fill(rows);
        frmRemoveLink d(w.main);
        QCOMPARE(d.windowTitle(), QString("Link properties"));
        const QAbstractItemModel *shown = d.lvLinks->model();
        QCOMPARE(shown->columnCount(), 2);
        QCOMPARE(shown->headerData(0, Qt::Horizontal).toString(), QString("Title"));
        QCOMPARE(shown->headerData(1, Qt::Horizontal).toString(), QString("Path"));
        QCOMPARE(shown->index(2, 1).data().toString(), QString("mailto:ann@example.org"));
        QVERIFY(shown->index(0, 0).data(Qt::DecorationRole).isNull());
        QVERIFY(programState().Saved);
        d.cmdOK->click();
        QCOMPARE(w.links(), rows);
        QVERIFY(!programState().Saved);
    }

    void linkListButtonsFollowTheRows()
    {
        Window w;
        {
            frmRemoveLink d(w.main);
            QCOMPARE(states(d), QString("10000"));
        }
        w.fill(Three.mid(0, 1));
        {
            frmRemoveLink d(w.main);
            QCOMPARE(d.currentRow(), 0);
            QCOMPARE(states(d), QString("11100"));
        }
        w.fill(Three);
        frmRemoveLink d(w.main);
        QCOMPARE(states(d), QString("11101"));
        d.setCurrentRow(1);
        QCOMPARE(states(d), QString("11111"));
        d.setCurrentRow(2);
        QCOMPARE(states(d), QString("11110"));
    }

    void upDownAndDeleteMoveWholeRows()
    {
        Window w;
        w.fill(Three);
        frmRemoveLink d(w.main);
        d.setCurrentRow(2);
        click(d, "Up");
        QCOMPARE(titles(d.rows()), QStringList({"one", "three", "two"}));
        QCOMPARE(d.currentRow(), 1);
        click(d, "Up");
        click(d, "Up"); // already first: nothing
        QCOMPARE(titles(d.rows()), QStringList({"three", "one", "two"}));
        QCOMPARE(d.currentRow(), 0);
        click(d, "Down");
        QCOMPARE(d.rows(), QList<LinkRow>({Three[0], Three[2], Three[1]}));
        QCOMPARE(d.currentRow(), 1);

        d.setCurrentRow(2);
        click(d, "Delete"); // no question
        QVERIFY(w.fake.messages.isEmpty());
        QCOMPARE(titles(d.rows()), QStringList({"one", "three"}));
        QCOMPARE(d.currentRow(), 1);
        QTest::keyClick(&d, Qt::Key_Delete);
        QTest::keyClick(&d, Qt::Key_Delete);
        QTest::keyClick(&d, Qt::Key_Delete); // no rows left: nothing
        QVERIFY(d.rows().isEmpty());
        QCOMPARE(w.links(), Three); // the page waits for OK
        d.cmdOK->click();
        QVERIFY(w.links().isEmpty());
    }

    void addedAndEditedLinksReachThePageOnOkOnly()
    {
        Window w;
        w.fill(Three);
        programState().LinkEditIndex = 2; // left behind by another opener
        for (bool ok : {false, true}) {
            frmRemoveLink d(w.main);
            onDialog<frmAddLink>([](frmAddLink *a) {
                QCOMPARE(a->windowTitle(), QString("Add link"));
                a->cboKind->setCurrentIndex(3);
                Q_EMIT a->cboKind->activated(3);
                a->txtPath->setText("www.example.com");
                a->txtTitle->setText("four");
                a->cmdOK->click();
            });
            click(d, "AddNew");
            QCOMPARE(d.rows().size(), 4);
            QCOMPARE(d.rows().last(), LinkRow({"four", "www.example.com", "WWW"}));
            QCOMPARE(d.currentRow(), 3);

            // The e-mail row, edited: its address shows bare and is stored with one prefix.
            d.setCurrentRow(2);
            onDialog<frmAddLink>([](frmAddLink *a) {
                QCOMPARE(a->windowTitle(), QString("Edit link"));
                QCOMPARE(a->txtPath->text(), QString("ann@example.org"));
                a->txtTitle->setText("Ann");
                a->cmdOK->click();
            });
            click(d, "Property");
            QCOMPARE(d.rows().at(2), LinkRow({"Ann", "mailto:ann@example.org", "Email"}));
            QCOMPARE(d.rows().size(), 4);

            // Insert adds, even with a row current.
            onDialog<frmAddLink>([](frmAddLink *a) {
                QCOMPARE(a->windowTitle(), QString("Add link"));
                a->txtPath->setText("/tmp/five");
                a->txtTitle->setText("five");
                a->cmdOK->click();
            });
            QTest::keyClick(&d, Qt::Key_Insert);
            QCOMPARE(titles(d.rows()), QStringList({"one", "two", "Ann", "four", "five"}));

            QCOMPARE(w.links(), Three);
            QVERIFY(programState().Saved);
            QCOMPARE(programState().LinkEditIndex, 2L);
            if (ok)
                d.cmdOK->click();
            else
                d.cmdCancel->click();
        }
        QCOMPARE(titles(w.links()), QStringList({"one", "two", "Ann", "four", "five"}));
        QCOMPARE(w.links().at(2).target, QString("mailto:ann@example.org"));
        QVERIFY(!programState().Saved);
        QVERIFY(frmMain::Button(w.main.tbHyper, "Delete")->isEnabled());
    }

    void overAnotherNodeOkWritesNothing()
    {
        Window w;
        w.fill(Three);
        w.main.SelectNode(RootKey);
        frmRemoveLink d(w.main);
        QVERIFY(d.rows().isEmpty());
        onDialog<frmAddLink>([](frmAddLink *a) {
            a->txtPath->setText("/tmp/x");
            a->txtTitle->setText("x");
            a->cmdOK->click();
        });
        click(d, "AddNew");
        QCOMPARE(d.rows().size(), 1);
        d.cmdOK->click();
        QCOMPARE(w.links(), Three);
        QVERIFY(programState().Saved);
    }

    void doubleClickEditsTheRowUnderTheMouseOnly()
    {
        Window w;
        w.fill(Three);
        frmRemoveLink d(w.main);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        int opened = 0;
        auto edit = [&](frmAddLink *a) {
            ++opened;
            QCOMPARE(a->txtTitle->text(), QString("two"));
            a->txtTitle->setText("second");
            a->cmdOK->click();
        };
        onDialog<frmAddLink>(edit);
        QWidget *surface = d.lvLinks->viewport();
        const QRect second = d.lvLinks->visualRect(d.lvLinks->model()->index(1, 0));
        QTest::mouseClick(surface, Qt::LeftButton, {}, second.center());
        QTest::mouseDClick(surface, Qt::LeftButton, {}, second.center());
        QCOMPARE(opened, 1);
        QCOMPARE(d.rows().at(1), LinkRow({"second", "www.example.org", "WWW"}));
        // Below the last row: no dialog (one would be left waiting here).
        QTest::mouseDClick(surface, Qt::LeftButton, {}, QPoint(5, surface->height() - 3));
        QCOMPARE(opened, 1);
        // A picture of the dialog with its three rows, the middle one current.
        QVERIFY(QDir().mkpath(CAIRN_SHOT_DIR));
        QVERIFY(d.grab().save(CAIRN_SHOT_DIR "/frmRemoveLink.png"));
    }
};

QTEST_MAIN(TestLinkDialogs)
#include "test_linkdialogs.moc"
