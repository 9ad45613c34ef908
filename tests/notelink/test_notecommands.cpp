// The note's text commands through the main window, with scripted dialogs:
// auto texts, the date dialog's keys, the case dialog's three targets, note
// properties with Change Font, and commands that must leave other kinds'
// notes alone.

#include "PageWindows.h"
#include "notelink/NoteText.h"
#include "notelink/frmCase.h"
#include "notelink/frmDateTime.h"
#include "notelink/frmNotePro.h"
#include "platform/FontColourDialog.h"
#include "folder/FolderPage.h"
#include "shell/NoteBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace cairn;
using cairn::test::onDialog;

namespace {

// "bold red" bold and red in Courier New, then " plain text" in Arial.
const QByteArray TwoStyles = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Courier New;}{\\f1\\fnil Arial;}}"
                             "{\\colortbl;\\red255\\green0\\blue0;}"
                             "\\f0\\fs20\\b\\cf1 bold red\\b0\\cf0\\f1  plain text\\par}";

// Extends the shared note-window fixture with one helper: importRich loads the two-style RTF as
// "two.rtf" so the note holds two differently formatted runs.
struct Window : cairn::test::NoteWindow {
    void importRich()
    {
        import(file("two.rtf", TwoStyles));
        // Marking the document saved after the import means a later `!Saved` check shows that the
        // command under test changed it, not the import.
        programState().Saved = true;
    }
};

// Builds a font with a fractional point size, such as 15.5, which an integer size setter would
// lose.
QFont Font(const QString &family, double size, bool bold = false)
{
    QFont font(family);
    font.setPointSizeF(size);
    font.setBold(bold);
    return font;
}

} // namespace

class TestNoteCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each attention and closing text is inserted over the selection "bcd" of "abcdef". The
    // expected result "a" + text + "ef" proves that exactly positions 1 to 4 were replaced, with
    // nothing added around them.
    void autoTextsReplaceTheSelectionExactly()
    {
        Window w;
        const QStringList texts = AttentionTexts() + ClosingTexts();
        const QList<QAction *> items = w.page().mnuAtt + w.page().mnuClose;
        // Texts and menu items are paired by index, so both lists must have the same length and
        // order.
        QCOMPARE(items.size(), texts.size());
        for (int i = 0; i < texts.size(); ++i) {
            w.type("abcdef");
            w.select(1, 4);
            items[i]->trigger();
            QCOMPARE(w.page().Text(), "a" + texts[i] + "ef");
            QVERIFY(!w.view()->textCursor().hasSelection());
            QVERIFY(!programState().Saved);
        }
        // The table's text goes in whatever the caption shows.
        w.type("");
        // The caption carries an '&' mnemonic marker, and the expected text has none. The inserted
        // text is therefore the caption with its marker removed, not the built-in table entry.
        w.page().mnuClose[5]->setText("Respectfully &yours,");
        w.page().mnuClose[5]->trigger();
        QCOMPARE(w.page().Text(), QString("Respectfully yours,"));
    }

    // A list page added under the root gets the same index as the note. Note commands must
    // therefore tell pages apart by kind as well as by index.
    void noCommandWritesIntoAnotherKindsPage()
    {
        Window w;
        w.type("kept");
        const QString list = w.add(KindList, RootKey);
        QCOMPARE(cairn::TagValue(2, w.tag(list)), cairn::TagValue(2, w.tag(w.note))); // same index, other kind
        w.main.SelectNode(list);
        QVERIFY(!w.page().mnuInsertDate->isEnabled());
        QVERIFY(!w.page().mnuAtt[0]->isEnabled());
        QVERIFY(!cairn::test::Action(w.main, "mnuToolsCase")->isEnabled());
        bool shown = false;
        // Arms a zero-delay timer that closes any modal dialog and records that one appeared. If a
        // handler opens a modal dialog, the timer fires inside that dialog's event loop.
        QTimer::singleShot(0, [&shown] {
            if (QWidget *dialog = QApplication::activeModalWidget()) {
                shown = true;
                dialog->close();
            }
        });
        // The click handlers are called directly, past the disabled actions. Each handler itself
        // must therefore refuse to act on the list page.
        w.page().mnuInsertDate_Click();
        w.page().mnuAtt_Click(0);
        w.main.mnuToolsCase_Click();
        // Lets the timer fire even when no dialog ran its own loop, so `shown` is settled before
        // the check.
        QCoreApplication::processEvents();
        QVERIFY(!shown);
        w.main.SelectNode(w.note);
        QCOMPARE(w.page().Text(), QString("kept"));
        QVERIFY(w.page().mnuInsertDate->isEnabled());
    }

    // Covers the date dialog's keyboard behaviour, and a double-click that inserts one row's text.
    void theDateDialogsKeysAndDoubleClick()
    {
        Window w;
        w.main.show();
        w.type("");
        // Enter presses nothing; Esc closes without inserting.
        bool open = false;
        // The first row starts current. Neither Return in the list nor Enter on the dialog closes
        // it. Visibility is read just before Escape, and Escape must insert nothing, which the
        // unchanged Saved flag confirms.
        onDialog<frmDateTime>([&open](frmDateTime *d) {
            QCOMPARE(d->lstDateTime->currentRow(), 0);
            QTest::keyClick(d->lstDateTime, Qt::Key_Return);
            QTest::keyClick(d, Qt::Key_Enter);
            open = d->isVisible();
            QTest::keyClick(d, Qt::Key_Escape);
        });
        w.page().mnuInsertDate_Click();
        QVERIFY(open);
        QCOMPARE(w.page().Text(), QString());
        QVERIFY(programState().Saved);
        // A double-click on a row inserts that row, of the moment the list shows.
        onDialog<frmDateTime>([](frmDateTime *d) {
            // Fills the list for a fixed moment so the rows are predictable. Row 4 must produce
            // "2026-03-07".
            d->FillDates(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3)));
            QListWidget *list = d->lstDateTime;
            QVERIFY(QTest::qWaitForWindowExposed(d));
            const QRect row = list->visualItemRect(list->item(4));
            // A click selects the row, and the double-click must insert it and close the dialog.
            // The dialog is rejected only if it is still open, so a failed double-click shows up
            // as wrong text rather than a hang.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
            if (d->isVisible())
                d->reject();
        });
        w.page().mnuInsertDate_Click();
        QCOMPARE(w.page().Text(), QString("2026-03-07"));
        QVERIFY(!programState().Saved);
    }

    void caseOfTheSelectionKeepsEveryCharactersFormat()
    {
        Window w;
        w.importRich();
        // In "bold red plain text", positions 5 to 14 cover "red plain", which spans the bold red
        // Courier run and the plain Arial run.
        w.select(5, 14); // "red plain"
        // Tools Case is run with the program state's node kind set to a note.
        programState().lngNodeKind = KindNote;
        onDialog<frmCase>([](frmCase *d) {
            d->optCase[2]->click(); // title case
            d->cmdOK->click();
        });
        w.main.mnuToolsCase_Click();
        QCOMPARE(w.page().Text(), QString("bold Red Plain text"));
        // Position 5 is the new "R" and position 9 the new "P". Each keeps its own run's format.
        // The RTF red (255,0,0) reads back as 0x0000ff, with red in the low byte.
        QVERIFY(w.styleAt(5).bold && w.styleAt(5).colour == 0x0000ff);
        QVERIFY(!w.styleAt(9).bold && w.styleAt(9).family == "Arial");
        // The caret ends at the old selection end, 14, with the selection cleared.
        QCOMPARE(w.view()->textCursor().position(), 14);
        QVERIFY(!w.view()->textCursor().hasSelection());
        QVERIFY(!programState().Saved);
        // Nothing selected: nothing changes, and still the document counts as changed.
        programState().Saved = true;
        // The earlier conversion already cleared the selection, so this run of Tools Case has
        // nothing to act on.
        onDialog<frmCase>([](frmCase *d) { d->cmdOK->click(); });
        w.main.mnuToolsCase_Click();
        QCOMPARE(w.page().Text(), QString("bold Red Plain text"));
        QVERIFY(!programState().Saved);
    }

    // Covers the node-case command from the tree and from the folder page, and checks that the
    // chosen option is remembered.
    void caseOfNodeNamesAndTheRememberedOption()
    {
        Window w;
        // Looks up a node's displayed name in the tree by its key.
        const auto name = [&w](const QString &key) { return w.main.Nodes().find(key)->Text(); };
        // The tree's node: with no option ever clicked, upper case.
        onDialog<frmCase>([](frmCase *d) {
            // With no option clicked, mode 0 is what produces the upper-case result checked below.
            QCOMPARE(d->mode(), 0L);
            d->cmdOK->click();
        });
        w.main.mnuNodeCase_Click();
        QCOMPARE(name(w.note), QString("UNTITLED NOTE"));
        // Lower case chosen once stays chosen for the next time.
        onDialog<frmCase>([](frmCase *d) {
            d->optCase[1]->click();
            d->cmdOK->click();
        });
        w.main.mnuNodeCase_Click();
        QCOMPARE(name(w.note), QString("untitled note"));
        // The folder page's item and its node, not the selected folder.
        w.main.SelectNode(RootKey);
        // The root folder is selected and its first list item, the note, is made current. The
        // folder page's command must act on that item's node.
        w.main.Folders().lstviwIcon->setCurrentRow(0);
        onDialog<frmCase>([](frmCase *d) {
            // The lower-case option clicked in the previous dialog is checked when this one opens.
            QVERIFY(d->optCase[1]->isChecked());
            d->optCase[2]->click();
            d->cmdOK->click();
        });
        w.main.Folders().popNodeCase_Click();
        QCOMPARE(name(w.note), QString("Untitled Note"));
        QCOMPARE(w.main.Folders().lstviwIcon->item(0)->text(), QString("Untitled Note"));
        // The selected folder itself keeps its name.
        QCOMPARE(name(RootKey), QString("New Store"));
        // After a selection's conversion a node's name is still a node's name.
        w.main.SelectNode(w.note);
        w.type("abc");
        w.select(0, 3);
        // Title case was the last option clicked, so OK alone turns "abc" into "Abc".
        onDialog<frmCase>([](frmCase *d) { d->cmdOK->click(); });
        w.main.mnuToolsCase_Click();
        QCOMPARE(w.page().Text(), QString("Abc"));
        // Running node case right after a text conversion must apply to the node's name only. The
        // note text stays "Abc".
        onDialog<frmCase>([](frmCase *d) { d->cmdOK->click(); });
        w.main.mnuNodeCase_Click();
        QCOMPARE(name(w.note), QString("Untitled Note"));
        QCOMPARE(w.page().Text(), QString("Abc"));
    }

    void changeFontGivesEveryCharacterTheFontAndColour()
    {
        Window w;
        w.importRich();
        // Takes a snapshot of the imported note's runs, so the cancelled font change can be
        // compared against it exactly.
        const RichText before = RichTextOf(*w.page().txtText(1));
        // Cancel in the font dialog leaves a note of several styles alone,
        // and still the document counts as changed.
        onDialog<frmNotePro>([](frmNotePro *d) {
            d->cmdFont->click();
            d->cmdOK->click();
        });
        w.main.mnuNodeProperties_Click();
        QCOMPARE(RichTextOf(*w.page().txtText(1)), before);
        QVERIFY(!programState().Saved);
        // The font dialog started from the first character's font and colour.
        QCOMPARE(w.fake.fontStarts.size(), 1);
        QCOMPARE(w.fake.fontStarts[0].first.family(), QString("Courier New"));
        QCOMPARE(w.fake.fontStarts[0].second, quint32(0x0000ff));

        // A chosen font is given at once: Cancel of the properties keeps it.
        w.fake.fontAnswers.enqueue(true);
        w.fake.nextFont = Font("Serif", 15.5, true);
        w.fake.nextFontColour = 0x00ff00;
        onDialog<frmNotePro>([](frmNotePro *d) {
            d->cmdFont->click();
            d->cmdCancel->click();
        });
        // Opens the properties through the page directly instead of the main window's menu.
        w.page().showProperties(w.note);
        QCOMPARE(w.page().Text(), before.text);
        // After the change the whole text is one run.
        QCOMPARE(RichTextOf(*w.page().txtText(1)).runs.size(), 1);
        // Samples the first character, one in the middle, the last character of the 19-character
        // text, and the insertion point (-1).
        for (int at : {0, 9, 18, -1}) {
            const RichStyle style = w.styleAt(at);
            QCOMPARE(style.family, QString("Serif"));
            QCOMPARE(style.size, 15.5);
            QVERIFY(style.bold);
            QCOMPARE(style.colour, quint32(0x00ff00));
        }
        // What is typed next takes the new look.
        w.view()->moveCursor(QTextCursor::End);
        QTest::keyClicks(w.view(), "x");
        // The "x" typed at the end sits at position 19, after the original 19 characters.
        QCOMPARE(w.styleAt(19).colour, quint32(0x00ff00));
    }

    void anEmptyNoteStaysEmptyAndComesBackInItsFont()
    {
        Window w;
        w.type("");
        w.fake.fontAnswers.enqueue(true);
        // The family is not installed. It must survive by name, as set, through the dialog, the
        // note and a save.
        QFont font = Font("NotInstalled Sans", 13.5);
        font.setItalic(true);
        font.setUnderline(true);
        w.fake.nextFont = font;
        w.fake.nextFontColour = 0x123456;
        onDialog<frmNotePro>([](frmNotePro *d) {
            d->cmdFont->click();
            d->cmdOK->click();
        });
        w.main.mnuNodeProperties_Click();
        QCOMPARE(w.page().Text(), QString());
        // A count of 1 is only the document's closing paragraph separator, so no characters were
        // inserted.
        QCOMPARE(w.view()->document()->characterCount(), 1);
        QCOMPARE(w.styleAt(-1).family, QString("NotInstalled Sans"));
        // Saved and opened again: the font, its size and the colour.
        const QString doc = w.dir.filePath("font.cnh");
        // Queues the path that the fake save dialog returns to Save As.
        w.fake.savePaths.enqueue(doc);
        w.main.mnuFileSaveAs_Click();
        QVERIFY(w.main.OpenDocument(doc));
        // Selecting the note again after reopening reloads its page from the saved document.
        w.main.SelectNode(w.note);
        const RichStyle style = w.styleAt(-1);
        QCOMPARE(style.family, QString("NotInstalled Sans"));
        QCOMPARE(style.size, 13.5);
        QVERIFY(style.italic && style.underline && !style.bold);
        QCOMPARE(style.colour, quint32(0x123456));
    }

    // What every node's properties dialog does, on the note's.
    void propertiesRefuseAnEmptyNameAndApplyOnOk()
    {
        // Covers the properties dialog's default button, its empty-name refusal and applying on
        // OK.
        Window w;
        w.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.main));
        bool focusBack = false;
        onDialog<frmNotePro>([&](frmNotePro *d) {
            QCOMPARE(d->txtLabel->text(), QString("Untitled Note"));
            // OK starts as the default button. Once the multi-line note box has focus, OK stops
            // being the default, so Return there adds a line break.
            QVERIFY(d->cmdOK->isDefault());
            d->txtNote->setFocus();
            QTRY_VERIFY(!d->cmdOK->isDefault());
            QTest::keyClick(d->txtNote, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(d->txtNote, "line");
            QTest::keyClick(d->txtNote, Qt::Key_Return);
            QVERIFY(d->isVisible()); // Enter in the note box is a line break
            // An empty name is refused with a message. The dialog stays open, focus goes back to
            // the name box, and OK becomes the default again.
            d->txtLabel->clear();
            d->cmdOK->click();
            QTRY_VERIFY(d->txtLabel->hasFocus());
            focusBack = d->isVisible();
            QVERIFY(d->cmdOK->isDefault());
            // A 10000-character name is accepted in full, as the comparison after the dialog
            // shows.
            d->txtLabel->setText(QString(10000, u'n'));
            QTest::keyClick(d->txtLabel, Qt::Key_Return); // Enter in the name box applies
        });
        w.main.mnuNodeProperties_Click();
        QVERIFY(focusBack);
        QCOMPARE(w.fake.messages.size(), 1);
        QCOMPARE(w.fake.messages[0].text, QString("Please enter a name for the selected Note."));
        QCOMPARE(w.fake.messages[0].title, QString("No name"));
        QCOMPARE(w.main.Nodes().find(w.note)->Text(), QString(10000, u'n'));
        // The note box text typed in the dialog is stored with the node when OK is pressed.
        QCOMPARE(PlainTextOf(w.main.LoadNoteBox(w.note)), QString("line\n"));
        QVERIFY(!programState().Saved);
    }

    void theTextMenuWorksOnTheFocusedEditor()
    {
        Window w;
        w.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.main));
        // Activating the window lets the later focus requests take effect.
        w.main.activateWindow();
        w.type("abcdef");
        w.view()->setFocus();
        QTRY_VERIFY(w.view()->hasFocus());
        w.select(0, 2);
        // Cut removes "ab" and puts it on the clipboard. Delete then takes the "c" at the caret,
        // giving "def". Paste puts "ab" back at position 0, giving "abdef".
        w.page().mnuTextCut_Click();
        QCOMPARE(w.page().Text(), QString("cdef"));
        w.page().mnuTextDel_Click(); // nothing selected: the character after the caret
        QCOMPARE(w.page().Text(), QString("def"));
        w.page().mnuTextPast_Click();
        QCOMPARE(w.page().Text(), QString("abdef"));
        w.page().mnuTextSelAll_Click();
        QCOMPARE(w.page().SelText(), QString("abdef"));
        // With the note box focused, the note box is edited, not the note.
        QPlainTextEdit *box = w.main.Boxes().view();
        box->setPlainText("box");
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        box->selectAll();
        // Delete goes to whichever editor has focus, so only the note box is emptied.
        w.page().mnuTextDel_Click();
        QCOMPARE(box->toPlainText(), QString());
        QCOMPARE(w.page().Text(), QString("abdef"));
    }

    // Covers the font and colour dialog alone: a starting family that is not installed, half-point
    // sizes, and the colour picker's Cancel and OK.
    void theFontDialogKeepsAnyFamilyAndHalfPoints()
    {
        // The dialog's colour picker answers from this local fake, first with Cancel and then with
        // OK and green.
        cairn::test::FakePlatform fake;
        QFont start = Font("Arial Not Here", 10.5, true);
        start.setStrikeOut(true);
        // Starts from a family that is not installed, 10.5 points, bold and struck out, in red.
        FontColourDialog d(nullptr, start, 0x0000ff);
        QCOMPARE(d.chosenFont().family(), QString("Arial Not Here"));
        QCOMPARE(d.spnSize->value(), 10.5);
        QVERIFY(d.chkStrikeout->isChecked() && !d.chkUnderline->isChecked());
        d.spnSize->setValue(11.5);
        d.cboStyle->setCurrentIndex(3); // bold italic
        d.chkUnderline->setChecked(true);
        fake.colourAnswers << false << true;
        fake.nextColour = 0x00ff00;
        // The first answer is Cancel, so the starting colour is kept.
        d.cmdColour->click(); // Cancel keeps the colour
        QCOMPARE(d.chosenColour(), quint32(0x0000ff));
        d.cmdColour->click();
        QCOMPARE(d.chosenColour(), quint32(0x00ff00));
        const QFont chosen = d.chosenFont();
        QCOMPARE(chosen.pointSizeF(), 11.5);
        QVERIFY(chosen.bold() && chosen.italic() && chosen.underline() && chosen.strikeOut());
        // The sample label follows the size chosen in the spin box.
        QCOMPARE(d.lblSample->font().pointSizeF(), 11.5);
    }
};

// Generates the test executable's main function for this test class.
QTEST_MAIN(TestNoteCommands)
#include "test_notecommands.moc"
