// The hyperlink properties dialog and the link list dialog over a main
// window: what they write, to which node, and when Saved is cleared.
#include "MainWindowFixture.h"
#include "notelink/HyperPage.h"
#include "notelink/LinkPageModel.h"
#include "notelink/frmAddLink.h"
#include "notelink/frmHyperPro.h"
#include "notelink/frmRemoveLink.h"
#include "folder/FolderPage.h"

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
    QString key = add(KindHyper);
    QList<LinkRow> links() { return main.Links().contentOf(key)->body().links; }
    QString name(const QString &k) { return main.Nodes().find(k)->Text(); }
    QString note(const QString &k) { return main.LoadNoteBox(k)->toPlainText(); }
    void fill(const QList<LinkRow> &rows)
    {
        HyperBody body;
        body.links = rows;
        main.Links().contentOf(key)->setBody(body);
        programState().Saved = true;
    }
};

const QList<LinkRow> Three = {{"one", "/tmp/one", "File"}, {"two", "www.example.org", "WWW"},
                              {"three", "mailto:ann@example.org", "Email"}};

// AddNew, Delete, Property, Up, Down as 1 (enabled) or 0.
QString states(const frmRemoveLink &d)
{
    QString s;
    for (const char *key : {"AddNew", "Delete", "Property", "Up", "Down"})
        s += ToolbarButton(d.tbButtons, QLatin1String(key))->isEnabled() ? u'1' : u'0';
    return s;
}

void click(frmRemoveLink &d, const char *key) { d.tbButtons_ButtonClick(ToolbarButton(d.tbButtons, QLatin1String(key))); }

QStringList titles(const QList<LinkRow> &rows)
{
    QStringList t;
    for (const LinkRow &r : rows)
        t << r.title;
    return t;
}

// The next link dialog gets a title (and a path, when given) and OK.
void answerLink(const QString &title, const QString &path = QString())
{
    onDialog<frmAddLink>([=](frmAddLink *a) {
        if (!path.isEmpty())
            a->txtPath->setText(path);
        a->txtTitle->setText(title);
        a->cmdOK->click();
    });
}

} // namespace

class TestLinkDialogs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void hyperPropertiesRefuseOnlyAnEmptyNameAndOkAlwaysCounts()
    {
        Window w;
        w.main.LoadNoteBox(w.key)->setPlainText("kept");
        programState().Saved = true;
        onDialog<frmHyperPro>([](frmHyperPro *d) {
            QVERIFY(!d->findChild<QPushButton *>("cmdHelp") && !d->findChild<QPushButton *>("cmdFont"));
            d->txtLabel->setText("other");
            d->txtNote->setPlainText("other");
            d->cmdCancel->click();
        });
        w.main.mnuNodeProperties_Click();
        QCOMPARE(w.name(w.key), QString("Untitled Hyperlink"));
        QCOMPARE(w.note(w.key), QString("kept"));
        QVERIFY(programState().Saved);

        onDialog<frmHyperPro>([&](frmHyperPro *d) {
            QCOMPARE(d->txtNote->toPlainText(), QString("kept"));
            d->txtLabel->clear();
            d->txtNote->setFocus();
            d->cmdOK->click();
            QCOMPARE(w.fake.messages.last().text, QString("Please enter a name for the selected Hyperlink."));
            QCOMPARE(w.fake.messages.last().title, QString("No name"));
            QVERIFY(d->isVisible() && programState().Saved);
            QCOMPARE(d->focusWidget(), d->txtLabel);
            d->txtLabel->setText("  ");
            d->cmdOK->click();
        });
        w.main.mnuNodeProperties_Click();
        QCOMPARE(w.name(w.key), QString("  "));
        QVERIFY(!programState().Saved);

        programState().Saved = true;
        onDialog<frmHyperPro>([](frmHyperPro *d) { d->cmdOK->click(); });
        w.main.mnuNodeProperties_Click();
        QCOMPARE(w.note(w.key), QString("kept"));
        QVERIFY(!programState().Saved);
    }

    void hyperPropertiesFromTheFolderPageWorkOnTheItemsNode()
    {
        Window w;
        w.main.LoadNoteBox(w.key)->setPlainText("link note");
        w.main.SelectNode(RootKey);
        QListWidget *icons = w.main.Folders().lstviwIcon;
        icons->setCurrentRow(0);
        Q_EMIT icons->itemClicked(icons->item(0));
        for (const QString name : {"by menu", "by pop-up"}) {
            onDialog<frmHyperPro>([name](frmHyperPro *d) {
                QCOMPARE(d->txtNote->toPlainText(), QString("link note"));
                d->txtLabel->setText(name);
                d->cmdOK->click();
            });
            if (name == "by menu") {
                w.main.mnuNodeProperties_Click();
            } else {
                icons->setCurrentRow(0); // the page was filled again
                w.main.Folders().popNodeProperties_Click();
            }
            QCOMPARE(w.name(w.key), name);
        }
        QCOMPARE(w.name(RootKey), QString("New Store"));
        QCOMPARE(w.note(RootKey), QString());
    }

    void enterBreaksTheNoteLineAndPressesOkInTheName()
    {
        Window w;
        w.main.show();
        onDialog<frmHyperPro>([&](frmHyperPro *d) {
            QApplication::setActiveWindow(d);
            d->txtNote->setFocus();
            QVERIFY(!d->cmdOK->isDefault());
            QTest::keyClicks(d->txtNote, "a");
            QTest::keyClick(d->txtNote, Qt::Key_Return);
            QTest::keyClicks(d->txtNote, "b");
            d->txtLabel->setFocus();
            QVERIFY(d->cmdOK->isDefault());
            QTest::keyClick(d->txtLabel, Qt::Key_Return);
            QVERIFY(!d->isVisible());
        });
        w.main.mnuNodeProperties_Click();
        QCOMPARE(w.note(w.key), QString("a\nb"));
    }

    void linkListMovesAndRemovesWholeRowsAndWritesThemBack()
    {
        Window w;
        {
            frmRemoveLink empty(w.main);
            QCOMPARE(states(empty), QString("10000"));
            QTest::keyClick(&empty, Qt::Key_Delete); // no row: nothing
        }
        QList<LinkRow> rows = Three;
        rows.append({"odd", "gopher://x", "Gopher"}); // a kind the link dialog does not offer
        w.fill(rows);
        frmRemoveLink d(w.main);
        const QAbstractItemModel *shown = d.lvLinks->model();
        QCOMPARE(shown->headerData(1, Qt::Horizontal).toString(), QString("Path"));
        QCOMPARE(shown->index(2, 1).data().toString(), QString("mailto:ann@example.org"));
        QCOMPARE(states(d), QString("11101"));
        d.cmdHelp->click(); // the help's contents: the dialog has no topic
        QCOMPARE(w.fake.helpContexts, QList<int>({0}));
        d.setCurrentRow(3);
        QCOMPARE(states(d), QString("11110"));
        click(d, "Up");
        click(d, "Up");
        QCOMPARE(d.rows(), QList<LinkRow>({rows[0], rows[3], rows[1], rows[2]}));
        QCOMPARE(d.currentRow(), 1);
        QCOMPARE(states(d), QString("11111"));
        click(d, "Down");
        d.setCurrentRow(0);
        click(d, "Delete"); // no question
        QVERIFY(w.fake.messages.isEmpty());
        QCOMPARE(d.currentRow(), 0);
        QCOMPARE(d.rows(), QList<LinkRow>({rows[1], rows[3], rows[2]}));
        QCOMPARE(w.links(), rows); // the page waits for OK
        QVERIFY(programState().Saved);
        d.cmdOK->click();
        QCOMPARE(w.links(), QList<LinkRow>({rows[1], rows[3], rows[2]}));
        QVERIFY(!programState().Saved);
    }

    void linkListAddsAndEditsInItsOwnRowsUntilOk()
    {
        Window w;
        w.fill(Three);
        programState().LinkEditIndex = 2; // left behind by another opener
        for (bool ok : {false, true}) {
            frmRemoveLink d(w.main);
            answerLink("four", "/tmp/four");
            click(d, "AddNew");
            QCOMPARE(d.rows().size(), 4);
            QCOMPARE(d.currentRow(), 3);
            // The e-mail row shows its bare address and keeps one prefix.
            d.setCurrentRow(2);
            onDialog<frmAddLink>([](frmAddLink *a) {
                QCOMPARE(a->txtPath->text(), QString("ann@example.org"));
                a->txtTitle->setText("Ann");
                a->cmdOK->click();
            });
            click(d, "Property");
            QCOMPARE(d.rows().at(2), LinkRow({"Ann", "mailto:ann@example.org", "Email"}));
            answerLink("five", "/tmp/five");
            QTest::keyClick(&d, Qt::Key_Insert);
            QCOMPARE(titles(d.rows()), QStringList({"one", "two", "Ann", "four", "five"}));
            QCOMPARE(w.links(), Three);
            QVERIFY(programState().Saved);
            QCOMPARE(programState().LinkEditIndex, 2L);
            (ok ? d.cmdOK : d.cmdCancel)->click();
        }
        QCOMPARE(titles(w.links()), QStringList({"one", "two", "Ann", "four", "five"}));
        QCOMPARE(w.links().at(3), LinkRow({"four", "/tmp/four", "File"}));
        QVERIFY(!programState().Saved);

        // Over a node that is not a Hyperlink, OK writes nothing anywhere.
        w.fill(Three);
        w.main.SelectNode(RootKey);
        frmRemoveLink other(w.main);
        answerLink("x", "/tmp/x");
        click(other, "AddNew");
        other.cmdOK->click();
        QCOMPARE(w.links(), Three);
        QVERIFY(programState().Saved);
    }

    void doubleClickEditsOnlyTheRowUnderTheMouse()
    {
        Window w;
        w.fill(Three);
        frmRemoveLink d(w.main);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        answerLink("second");
        QWidget *surface = d.lvLinks->viewport();
        const QPoint second = d.lvLinks->visualRect(d.lvLinks->model()->index(1, 0)).center();
        QTest::mouseClick(surface, Qt::LeftButton, {}, second);
        QTest::mouseDClick(surface, Qt::LeftButton, {}, second);
        QCOMPARE(d.rows().at(1), LinkRow({"second", "www.example.org", "WWW"}));
        // Below the last row: a dialog opened here would be left waiting.
        QTest::mouseDClick(surface, Qt::LeftButton, {}, QPoint(5, surface->height() - 3));
        QVERIFY(QDir().mkpath(CAIRN_SHOT_DIR));
        QVERIFY(d.grab().save(CAIRN_SHOT_DIR "/frmRemoveLink.png"));
    }
};

QTEST_MAIN(TestLinkDialogs)
#include "test_linkdialogs.moc"
