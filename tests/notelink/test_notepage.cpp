// The note page through the main window, with scripted dialogs: import and
// export by the file name's ending, their questions and failures, the text
// menu's states, the toolbar's focus and what a saved imported note keeps;
// the text commands: auto texts, the date dialog's keys, the case dialog's
// three targets, note properties with Change Font, and commands that must
// leave other kinds' notes alone.

#include "PageWindows.h"
#include "notelink/NoteText.h"
#include "pages/frmCase.h"
#include "notelink/frmDateTime.h"
#include "notelink/frmNotePro.h"
#include "platform/FontColourDialog.h"
#include "folder/FolderPage.h"
#include "shell/NoteBoxes.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>

using namespace cairn;
using cairn::test::onDialog;

namespace {

// "Bold" bold and red in Courier New, then " café €" in Arial.
const QByteArray Sample = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Courier New;}{\\f1\\fnil Arial;}}"
                          "{\\colortbl;\\red255\\green0\\blue0;}"
                          "\\f0\\fs20\\b\\cf1 Bold\\b0\\cf0\\f1  caf\\'e9 \\u8364?\\par}";
// "bold red" bold and red in Courier New, then " plain text" in Arial.
const QByteArray TwoStyles = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Courier New;}{\\f1\\fnil Arial;}}"
                             "{\\colortbl;\\red255\\green0\\blue0;}"
                             "\\f0\\fs20\\b\\cf1 bold red\\b0\\cf0\\f1  plain text\\par}";

struct Window : cairn::test::NoteWindow {
    void importRich()
    {
        import(file("two.rtf", TwoStyles));
        programState().Saved = true;
    }
    void exportTo(const QString &path)
    {
        fake.savePaths.enqueue(path);
        page().exportText();
    }
    bool isBold(int at) { return styleAt(at).bold; }
    void release(Qt::MouseButton button)
    {
        QTest::mouseRelease(view()->viewport(), button, {}, QPoint(5, 5));
        QCoreApplication::processEvents();
    }
};

QFont Font(const QString &family, double size, bool bold = false)
{
    QFont font(family);
    font.setPointSizeF(size);
    font.setBold(bold);
    return font;
}

} // namespace

class TestNotePage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void importAsksOnlyAboutANonEmptyNote()
    {
        Window w;
        programState().Saved = true;
        const QString plain = w.file("a.txt", "text");
        w.import(QString()); // Cancel on an empty note: no question, nothing read
        QVERIFY(w.fake.messages.isEmpty());
        QCOMPARE(w.fake.dialogTitles, QStringList{"Open a text file"});
        QVERIFY(programState().Saved);

        w.view()->insertPlainText("x");
        programState().Saved = true;
        w.fake.answers.enqueue(MsgAnswer::No);
        w.import(plain);
        QCOMPARE(w.fake.messages.size(), 1);
        QCOMPARE(w.fake.messages[0].text, QString("You are about to import a document to 'Untitled Note'. The current "
                                                  "text will be lost.\nAre you sure you want to do this?"));
        QCOMPARE(w.fake.messages[0].buttons, MsgButtons::YesNoDefaultNo);
        QCOMPARE(w.fake.dialogTitles.size(), 1); // No: no file dialog
        QCOMPARE(w.page().Text(), QString("x"));
        QVERIFY(programState().Saved);

        w.fake.answers.enqueue(MsgAnswer::Yes);
        w.import(plain);
        QCOMPARE(w.page().Text(), QString("text"));
        QVERIFY(!programState().Saved);
    }

    void theNameChoosesTheFormatAndFailuresLeaveTheNote()
    {
        Window w;
        const struct { QString name; QByteArray bytes; QString text; } reads[] = {
            {"x.RTF", Sample, "Bold café €"},
            {"myrtf", Sample, "Bold café €"}, // no dot, still rich text
            {"x.log", QByteArray("{\\rtf1 raw}\r\nline\0two", 21), "{\\rtf1 raw}\nlinetwo"}};
        for (const auto &read : reads) {
            w.fake.answers.enqueue(MsgAnswer::Yes);
            w.import(w.file(read.name, read.bytes));
            QCOMPARE(w.page().Text(), read.text);
        }
        programState().Saved = true;
        w.fake.answers.enqueue(MsgAnswer::Yes);
        w.import(w.file("fake.rtf", "not rich"));
        QCOMPARE(w.fake.messages.last().text, QString("The file is damaged or is not a Rich Text Format file."));
        QCOMPARE(w.fake.messages.last().title, QString("Error reading"));
        w.fake.answers.enqueue(MsgAnswer::Yes);
        const QString missing = w.dir.filePath("gone.txt");
        w.import(missing);
        QCOMPARE(w.fake.messages.last().text, "Cannot open " + missing);
        QCOMPARE(w.fake.messages.last().title, QString("Error in opening"));
        QCOMPARE(w.page().Text(), QString("{\\rtf1 raw}\nlinetwo"));
        QVERIFY(programState().Saved);
    }

    void exportWritesByTheNameAndChangesNothing()
    {
        Window w;
        w.import(w.file("in.rtf", Sample));
        programState().Saved = true;
        const QString txt = w.dir.filePath("out.txt");
        w.exportTo(txt);
        QCOMPARE(w.bytesOf(txt), QByteArray("Bold caf\xc3\xa9 \xe2\x82\xac"));
        const QString rtf = w.dir.filePath("OUT.Rtf");
        w.exportTo(rtf);
        RichText back;
        QVERIFY(ReadRtf(w.bytesOf(rtf), &back));
        QCOMPARE(back, RichTextOf(*w.page().selectedNote()));
        QCOMPARE(back.runs.size(), 2);
        QVERIFY(programState().Saved);

        const QString bare = w.dir.filePath("bare"); // plain, and no ending added
        w.exportTo(bare);
        QCOMPARE(w.bytesOf(bare), w.bytesOf(txt));
        w.exportTo(QString()); // Cancel writes nothing
        QCOMPARE(QDir(w.dir.path()).entryList(QDir::Files).size(), 4);

        // Not over the open document, and a failed save names the reason.
        const QString doc = w.dir.filePath("open.cnh");
        w.fake.savePaths.enqueue(doc);
        w.main.mnuFileSaveAs_Click();
        w.view()->insertPlainText("more ");
        const QByteArray saved = w.bytesOf(doc);
        w.exportTo(doc);
        QCOMPARE(w.fake.messages.last().text, "Cannot save over the open document " + doc);
        QCOMPARE(w.fake.messages.last().title, QString("Error in saving"));
        QCOMPARE(w.bytesOf(doc), saved);
        const QString nowhere = w.dir.filePath("no/such/folder.txt");
        w.exportTo(nowhere);
        QVERIFY(w.fake.messages.last().text.startsWith("Cannot save " + nowhere + "\n"));
        QVERIFY(w.fake.messages.last().text.size() > QString("Cannot save \n").size() + nowhere.size());
    }

    void theTextMenuFollowsTheSelectionAndTheClipboard()
    {
        Window w;
        NotePage &page = w.page();
        // Cut, Copy, Delete, Select All and Paste as 1 (enabled) or 0.
        const auto states = [&page] {
            QString s;
            for (QAction *a : {page.mnuTextCut, page.mnuTextCopy, page.mnuTextDel, page.mnuTextSelAll, page.mnuTextPast})
                s += a->isEnabled() ? u'1' : u'0';
            return s;
        };
        QApplication::clipboard()->clear();
        w.release(Qt::LeftButton); // empty page
        QCOMPARE(states(), QString("00000"));
        QApplication::clipboard()->setText("clip");
        w.view()->insertPlainText("some text");
        w.view()->selectAll();
        w.release(Qt::LeftButton);
        QCOMPARE(states(), QString("11101"));
        QVERIFY(!page.mnuText->isVisible()); // only the right button shows it
        w.view()->moveCursor(QTextCursor::End);
        w.release(Qt::RightButton);
        QCOMPARE(states(), QString("00011"));
        QTRY_VERIFY(page.mnuText->isVisible());
        page.mnuText->close();
    }

    void pasteBringsPlainTextInTheCaretsFormat()
    {
        Window w;
        w.import(w.file("in.rtf", Sample));
        auto *mime = new QMimeData;
        mime->setHtml("<b>x</b>");
        mime->setText(QString("p") + QChar(0xfffc) + "q");
        QApplication::clipboard()->setMimeData(mime);
        QTextCursor at(w.view()->document());
        at.setPosition(2);
        w.view()->setTextCursor(at);
        w.view()->paste();
        QCOMPARE(w.page().Text(), QString("Bopqld café €"));
        QVERIFY(w.isBold(2) && w.isBold(3));
        QCOMPARE(w.page().SelStyle().family, QString("Courier New"));
    }

    void everyButtonPutsTheFocusOnThePageFirst()
    {
        Window w;
        w.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.main));
        w.main.activateWindow();
        for (const char *key : {"Open", "Properties", "Find", "FindNext", "Save", "Export"}) {
            cairn::test::Tree(w.main)->setFocus();
            QTRY_VERIFY(w.main.focusWidget() == cairn::test::Tree(w.main));
            w.fake.openPaths.enqueue(QString());
            w.fake.savePaths.enqueue(QString());
            QTimer::singleShot(0, [] {
                if (QWidget *dialog = QApplication::activeModalWidget())
                    dialog->close();
            });
            w.page().tbText_ButtonClick(cairn::test::Button(w.main, "tbText", key));
            QVERIFY2(w.main.focusWidget() == w.view(), key); // the main window's focus, whatever dialog came
        }
    }

    void aSavedImportComesBackInItsFirstCharactersStyle()
    {
        Window w;
        w.import(w.file("in.rtf", Sample));
        const QString doc = w.dir.filePath("kept.cnh");
        w.fake.savePaths.enqueue(doc);
        w.main.mnuFileSaveAs_Click();
        QVERIFY(w.bytesOf(doc).contains("Courier New"));
        // The formatting stays while the document is open, past the pages kept.
        for (int i = 0; i < 30; ++i)
            w.main.SelectNode(w.add(KindNote, RootKey));
        w.main.SelectNode(w.note);
        QVERIFY(w.isBold(0) && !w.isBold(5));

        QVERIFY(w.main.OpenDocument(doc));
        w.main.SelectNode(w.note);
        QCOMPARE(w.page().Text(), QString("Bold café €"));
        const RichStyle style = w.page().SelStyle();
        QCOMPARE(style.family, QString("Courier New"));
        QVERIFY(style.bold);
        QCOMPARE(style.size, 10.0);
        QCOMPARE(style.colour, 0x0000ffu);
        QVERIFY(w.isBold(5)); // one font for the whole note
        QVERIFY(programState().Saved);
    }

    void autoTextsReplaceTheSelectionExactly()
    {
        Window w;
        const QStringList texts = AttentionTexts() + ClosingTexts();
        const QList<QAction *> items = w.page().mnuAtt + w.page().mnuClose;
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
        w.page().mnuClose[5]->setText("Respectfully &yours,");
        w.page().mnuClose[5]->trigger();
        QCOMPARE(w.page().Text(), QString("Respectfully yours,"));
    }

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
        QTimer::singleShot(0, [&shown] {
            if (QWidget *dialog = QApplication::activeModalWidget()) {
                shown = true;
                dialog->close();
            }
        });
        w.page().mnuInsertDate_Click();
        w.page().mnuAtt_Click(0);
        w.main.mnuToolsCase_Click();
        w.page().txtText_MouseUp(Qt::RightButton, QPoint(5, 5));
        QCoreApplication::processEvents();
        QVERIFY(!shown && !w.page().mnuText->isVisible());
        w.main.SelectNode(w.note);
        QCOMPARE(w.page().Text(), QString("kept"));
        QVERIFY(w.page().mnuInsertDate->isEnabled());
    }

    void theDateDialogsKeysAndDoubleClick()
    {
        Window w;
        w.main.show();
        w.type("");
        // Enter presses nothing; Esc closes without inserting.
        bool open = false;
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
            d->FillDates(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3)));
            QListWidget *list = d->lstDateTime;
            QVERIFY(QTest::qWaitForWindowExposed(d));
            const QRect row = list->visualItemRect(list->item(4));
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
        w.select(5, 14); // "red plain"
        programState().lngNodeKind = KindNote;
        onDialog<frmCase>([](frmCase *d) {
            d->optCase[2]->click(); // title case
            d->cmdOK->click();
        });
        w.main.mnuToolsCase_Click();
        QCOMPARE(w.page().Text(), QString("bold Red Plain text"));
        QVERIFY(w.styleAt(5).bold && w.styleAt(5).colour == 0x0000ff);
        QVERIFY(!w.styleAt(9).bold && w.styleAt(9).family == "Arial");
        QCOMPARE(w.view()->textCursor().position(), 14);
        QVERIFY(!w.view()->textCursor().hasSelection());
        QVERIFY(!programState().Saved);
        // Nothing selected: nothing changes, and still the document counts as changed.
        programState().Saved = true;
        onDialog<frmCase>([](frmCase *d) { d->cmdOK->click(); });
        w.main.mnuToolsCase_Click();
        QCOMPARE(w.page().Text(), QString("bold Red Plain text"));
        QVERIFY(!programState().Saved);
    }

    void caseOfNodeNamesAndTheRememberedOption()
    {
        Window w;
        const auto name = [&w](const QString &key) { return w.main.Nodes().find(key)->Text(); };
        // The tree's node: with no option ever clicked, upper case.
        onDialog<frmCase>([](frmCase *d) {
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
        w.main.Folders().lstviwIcon->setCurrentRow(0);
        onDialog<frmCase>([](frmCase *d) {
            QVERIFY(d->optCase[1]->isChecked());
            d->optCase[2]->click();
            d->cmdOK->click();
        });
        w.main.Folders().popNodeCase_Click();
        QCOMPARE(name(w.note), QString("Untitled Note"));
        QCOMPARE(w.main.Folders().lstviwIcon->item(0)->text(), QString("Untitled Note"));
        QCOMPARE(name(RootKey), QString("New Store"));
        // After a selection's conversion a node's name is still a node's name.
        w.main.SelectNode(w.note);
        w.type("abc");
        w.select(0, 3);
        onDialog<frmCase>([](frmCase *d) { d->cmdOK->click(); });
        w.main.mnuToolsCase_Click();
        QCOMPARE(w.page().Text(), QString("Abc"));
        onDialog<frmCase>([](frmCase *d) { d->cmdOK->click(); });
        w.main.mnuNodeCase_Click();
        QCOMPARE(name(w.note), QString("Untitled Note"));
        QCOMPARE(w.page().Text(), QString("Abc"));
    }

    void changeFontGivesEveryCharacterTheFontAndColour()
    {
        Window w;
        w.importRich();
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
        w.page().showProperties(w.note);
        QCOMPARE(w.page().Text(), before.text);
        QCOMPARE(RichTextOf(*w.page().txtText(1)).runs.size(), 1);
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
        QCOMPARE(w.styleAt(19).colour, quint32(0x00ff00));
    }

    void anEmptyNoteStaysEmptyAndComesBackInItsFont()
    {
        Window w;
        w.type("");
        w.fake.fontAnswers.enqueue(true);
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
        QCOMPARE(w.view()->document()->characterCount(), 1);
        QCOMPARE(w.styleAt(-1).family, QString("NotInstalled Sans"));
        // Saved and opened again: the font, its size and the colour.
        const QString doc = w.dir.filePath("font.cnh");
        w.fake.savePaths.enqueue(doc);
        w.main.mnuFileSaveAs_Click();
        QVERIFY(w.main.OpenDocument(doc));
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
        Window w;
        w.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.main));
        bool focusBack = false;
        onDialog<frmNotePro>([&](frmNotePro *d) {
            QCOMPARE(d->txtLabel->text(), QString("Untitled Note"));
            QVERIFY(d->cmdOK->isDefault());
            d->txtNote->setFocus();
            QTRY_VERIFY(!d->cmdOK->isDefault());
            QTest::keyClick(d->txtNote, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(d->txtNote, "line");
            QTest::keyClick(d->txtNote, Qt::Key_Return);
            QVERIFY(d->isVisible()); // Enter in the note box is a line break
            d->txtLabel->clear();
            d->cmdOK->click();
            QTRY_VERIFY(d->txtLabel->hasFocus());
            focusBack = d->isVisible();
            QVERIFY(d->cmdOK->isDefault());
            d->txtLabel->setText(QString(10000, u'n'));
            QTest::keyClick(d->txtLabel, Qt::Key_Return); // Enter in the name box applies
        });
        w.main.mnuNodeProperties_Click();
        QVERIFY(focusBack);
        QCOMPARE(w.fake.messages.size(), 1);
        QCOMPARE(w.fake.messages[0].text, QString("Please enter a name for the selected Note."));
        QCOMPARE(w.fake.messages[0].title, QString("No name"));
        QCOMPARE(w.main.Nodes().find(w.note)->Text(), QString(10000, u'n'));
        QCOMPARE(PlainTextOf(w.main.LoadNoteBox(w.note)), QString("line\n"));
        QVERIFY(!programState().Saved);
    }

    void theTextMenuWorksOnTheFocusedEditor()
    {
        Window w;
        w.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.main));
        w.main.activateWindow();
        w.type("abcdef");
        w.view()->setFocus();
        QTRY_VERIFY(w.view()->hasFocus());
        w.select(0, 2);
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
        w.page().mnuTextDel_Click();
        QCOMPARE(box->toPlainText(), QString());
        QCOMPARE(w.page().Text(), QString("abdef"));
    }

    void theFontDialogKeepsAnyFamilyAndHalfPoints()
    {
        cairn::test::FakePlatform fake;
        QFont start = Font("Arial Not Here", 10.5, true);
        start.setStrikeOut(true);
        FontColourDialog d(nullptr, start, 0x0000ff);
        QCOMPARE(d.chosenFont().family(), QString("Arial Not Here"));
        QCOMPARE(d.spnSize->value(), 10.5);
        d.spnSize->setValue(11.5);
        d.cboStyle->setCurrentIndex(3); // bold italic
        d.chkUnderline->setChecked(true);
        fake.colourAnswers << false << true;
        fake.nextColour = 0x00ff00;
        d.cmdColour->click(); // Cancel keeps the colour
        QCOMPARE(d.chosenColour(), quint32(0x0000ff));
        d.cmdColour->click();
        QCOMPARE(d.chosenColour(), quint32(0x00ff00));
        const QFont chosen = d.chosenFont();
        QCOMPARE(chosen.pointSizeF(), 11.5);
        QVERIFY(chosen.bold() && chosen.italic() && chosen.underline() && chosen.strikeOut());
        QCOMPARE(d.lblSample->font().pointSizeF(), 11.5);
    }
};

QTEST_MAIN(TestNotePage)
#include "test_notepage.moc"
