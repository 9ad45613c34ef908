// The hyperlink properties dialog and the link list dialog over a main
// window: what they write, to which node, and when Saved is cleared.
#include "PageWindows.h"
#include "notelink/frmAddLink.h"
#include "notelink/frmHyperPro.h"
#include "notelink/frmRemoveLink.h"
#include "folder/FolderPage.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>

using namespace cairn;
using cairn::test::onDialog;
using cairn::test::ThreeLinks;
using cairn::test::Titles;

namespace {

// Adds two lookups by node key to the base window, which supplies key, fill and rows: name reads
// the label of the node found in the main window's node store, and note reads the plain text of
// that node's note box. The key must name an existing node, since the found node is dereferenced.
struct Window : cairn::test::LinkWindow {
    QString name(const QString &k) { return main.Nodes().find(k)->Text(); }
    QString note(const QString &k) { return main.LoadNoteBox(k)->toPlainText(); }
};

// AddNew, Delete, Property, Up, Down as 1 (enabled) or 0.
QString states(const frmRemoveLink &d)
{
    // One character per button, always in the order AddNew, Delete, Property, Up, Down. For
    // example, "11101" means that every button but Up is enabled, as it is with the first of four
    // rows current.
    QString s;
    for (const char *key : {"AddNew", "Delete", "Property", "Up", "Down"})
        s += cairn::test::Button(d, "tbButtons", key)->isEnabled() ? u'1' : u'0';
    return s;
}

// Calls the dialog's toolbar handler directly with that button's action, so the dialog need not be
// shown for a command to run.
void click(frmRemoveLink &d, const char *key) { d.tbButtons_ButtonClick(cairn::test::Button(d, "tbButtons", key)); }

// The next link dialog gets a title (and a path, when given) and OK.
void answerLink(const QString &title, const QString &path = QString())
{
    // The handler is registered before the action that opens the link dialog, and every caller
    // here calls answerLink just before that action.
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
    // Cancel discards both the label and the note and leaves Saved set. Only an empty label is
    // refused, and blanks pass untrimmed. OK with nothing changed still clears Saved.
    void hyperPropertiesRefuseOnlyAnEmptyNameAndOkAlwaysCounts()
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
        QCOMPARE(w.name(w.key), QString("Untitled Hyperlink"));
        QCOMPARE(w.note(w.key), QString("kept"));
        QVERIFY(programState().Saved);

        // The refusal keeps the dialog open, titles its message "No name" and moves focus back to
        // the label box, even though the note box had focus.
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

    // With the root selected, the folder page lists its children, and item 0 is the hyperlink
    // node. Both the menu and the pop-up edit that item's node, and the root is left as it was.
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
                // Writing the first name refills the folder page, so the current row must be set
                // again before the pop-up command.
                icons->setCurrentRow(0); // the page was filled again
                w.main.Folders().popNodeProperties_Click();
            }
            QCOMPARE(w.name(w.key), name);
        }
        QCOMPARE(w.name(RootKey), QString("New Store"));
        QCOMPARE(w.note(RootKey), QString());
    }

    // Moves, traced on rows [0,1,2,3] with row 3 current: Up, Up gives [0,3,1,2] with current 1;
    // Down gives [0,1,3,2] with current 2; Delete at row 0 gives [1,3,2] with current 0. The odd
    // Gopher row moves like any other.
    void linkListMovesAndRemovesWholeRowsAndWritesThemBack()
    {
        Window w;
        {
            // With no rows, only AddNew is enabled, and the Delete key does nothing.
            frmRemoveLink empty(w.main);
            QCOMPARE(states(empty), QString("10000"));
            QTest::keyClick(&empty, Qt::Key_Delete); // no row: nothing
        }
        QList<LinkRow> rows = ThreeLinks;
        rows.append({"odd", "gopher://x", "Gopher"}); // a kind the link dialog does not offer
        w.fill(rows);
        frmRemoveLink d(w.main);
        const QAbstractItemModel *shown = d.lvLinks->model();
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
        // The page keeps its rows and Saved stays set until OK writes the dialog's rows back.
        QCOMPARE(w.rows(), rows); // the page waits for OK
        QVERIFY(programState().Saved);
        d.cmdOK->click();
        QCOMPARE(w.rows(), QList<LinkRow>({rows[1], rows[3], rows[2]}));
        QVERIFY(!programState().Saved);
    }

    void linkListAddsAndEditsInItsOwnRowsUntilOk()
    {
        Window w;
        w.fill(ThreeLinks);
        // A nonzero index left in the shared state shows that the dialog neither reads nor changes
        // it; it is still 2 after the edits.
        programState().LinkEditIndex = 2; // left behind by another opener
        // The first pass ends with Cancel, so the page keeps ThreeLinks. The second pass makes the
        // same edits and ends with OK, which writes all five rows.
        for (bool ok : {false, true}) {
            frmRemoveLink d(w.main);
            answerLink("four", "/tmp/four");
            // AddNew appends the new link as row 3 and makes it current.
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
            // Insert acts like AddNew and appends "five" after "four".
            QTest::keyClick(&d, Qt::Key_Insert);
            QCOMPARE(Titles(d.rows()), QStringList({"one", "two", "Ann", "four", "five"}));
            QCOMPARE(w.rows(), ThreeLinks);
            QVERIFY(programState().Saved);
            QCOMPARE(programState().LinkEditIndex, 2L);
            (ok ? d.cmdOK : d.cmdCancel)->click();
        }
        QCOMPARE(Titles(w.rows()), QStringList({"one", "two", "Ann", "four", "five"}));
        QCOMPARE(w.rows().at(3), LinkRow({"four", "/tmp/four", "File"}));
        QVERIFY(!programState().Saved);

        // Over a node that is not a Hyperlink, OK writes nothing anywhere.
        w.fill(ThreeLinks);
        // The root is not a Hyperlink node, so OK changes neither the page's rows nor Saved.
        w.main.SelectNode(RootKey);
        frmRemoveLink other(w.main);
        answerLink("x", "/tmp/x");
        click(other, "AddNew");
        other.cmdOK->click();
        QCOMPARE(w.rows(), ThreeLinks);
        QVERIFY(programState().Saved);
    }

    void doubleClickEditsOnlyTheRowUnderTheMouse()
    {
        Window w;
        w.fill(ThreeLinks);
        frmRemoveLink d(w.main);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        answerLink("second");
        QWidget *surface = d.lvLinks->viewport();
        // The single click first makes row 1 current; the double-click then edits that row,
        // changing only its title.
        const QPoint second = d.lvLinks->visualRect(d.lvLinks->model()->index(1, 0)).center();
        QTest::mouseClick(surface, Qt::LeftButton, {}, second);
        QTest::mouseDClick(surface, Qt::LeftButton, {}, second);
        QCOMPARE(d.rows().at(1), LinkRow({"second", "www.example.org", "WWW"}));
        // Below the last row: a dialog opened here would be left waiting.
        QTest::mouseDClick(surface, Qt::LeftButton, {}, QPoint(5, surface->height() - 3));
        // The folder is made first because saving the grabbed image does not create it.
        QVERIFY(QDir().mkpath(CAIRN_SHOT_DIR));
        QVERIFY(d.grab().save(CAIRN_SHOT_DIR "/frmRemoveLink.png"));
    }
};

QTEST_MAIN(TestLinkDialogs)
#include "test_linkdialogs.moc"
