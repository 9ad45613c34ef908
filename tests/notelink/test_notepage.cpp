// The note page through the main window, with scripted dialogs: import and
// export, the text menu and toolbar, auto texts, dates, case, note properties
// with Change Font, and note commands that must leave other kinds' pages alone.

#include "../tree/DocFixtures.h"
#include "../shell/MainWindowFixture.h"
#include "folder/FolderPage.h"
#include "notelink/NotePage.h"
#include "notelink/NoteText.h"
#include "notelink/frmDateTime.h"
#include "notelink/frmNotePro.h"
#include "pages/frmCase.h"
#include "platform/FontColourDialog.h"
#include "shell/NoteBoxes.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace cairn;
using namespace cairn::test;
using cairn::test::onDialog;
using fixtures::fileBytes;

namespace {

const QByteArray Tables = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Courier New;}{\\f1\\fnil Arial;}}"
                          "{\\colortbl;\\red255\\green0\\blue0;}";
// "Bold" bold and red in Courier New, then " café €" in Arial.
const QByteArray Sample = Tables + "\\f0\\fs20\\b\\cf1 Bold\\b0\\cf0\\f1  caf\\'e9 \\u8364?\\par}";
// "bold red" bold and red in Courier New, then " plain text" in Arial.
const QByteArray TwoStyles = Tables + "\\f0\\fs20\\b\\cf1 bold red\\b0\\cf0\\f1  plain text\\par}";

// A main window on a new store with a note added and selected.
struct Window : cairn::test::MainWindow {
    QString note = add(KindNote);
    NotePage &page() { return Notes(main); }
    QPlainTextEdit *view() { return page().view(); }
    // The note's text as typed, the document counting as saved.
    void type(const QString &text) { view()->setPlainText(text), programState().Saved = true; }
    void select(int from, int to)
    {
        QTextCursor cursor(view()->document());
        cursor.setPosition(from), cursor.setPosition(to, QTextCursor::KeepAnchor);
        view()->setTextCursor(cursor);
    }
    // The note toolbar's Open and Export, the file dialog answering path.
    void import(const QString &path) { fake.openPaths.enqueue(path), page().importText(); }
    void exportTo(const QString &path) { fake.savePaths.enqueue(path), page().exportText(); }
    // The style of the character at a position (of the insertion point for -1).
    RichStyle styleAt(int at)
    {
        QTextCursor probe(view()->document());
        if (at >= 0)
            probe.setPosition(at + 1);
        return StyleOfFormat(probe.charFormat(), *page().selectedNote());
    }
    // The last message's title and text, joined by "|".
    QString said() const { return fake.messages.last().title + '|' + fake.messages.last().text; }
    // The font dialog's next answer: OK with this font and colour.
    void nextFont(const QFont &font, quint32 colour)
    {
        fake.fontAnswers.enqueue(true), fake.nextFont = font, fake.nextFontColour = colour;
    }
    void release(Qt::MouseButton button)
    {
        QTest::mouseRelease(view()->viewport(), button, {}, QPoint(5, 5)), QCoreApplication::processEvents();
    }
};

QFont Font(const QString &family, double size, bool bold = false, bool italic = false, bool underline = false)
{
    QFont font(family);
    font.setPointSizeF(size), font.setBold(bold), font.setItalic(italic), font.setUnderline(underline);
    return font;
}

// The next case dialog gets this option clicked (none for -1) and OK.
void answerCase(int option = -1)
{
    onDialog<frmCase>([option](frmCase *d) { option >= 0 ? d->optCase[option]->click() : void(), d->cmdOK->click(); });
}

} // namespace

class TestNotePage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void importAsksAboutANonEmptyNoteAndReadsByTheName()
    {
        Window w;
        programState().Saved = true;
        w.import(QString()); // Cancel on an empty note: no question, nothing read
        QVERIFY(w.fake.messages.isEmpty() && programState().Saved);
        QCOMPARE(w.fake.dialogTitles, QStringList{"Open a text file"});

        w.view()->insertPlainText("x");
        programState().Saved = true;
        w.fake.answers.enqueue(MsgAnswer::No), w.page().importText();
        QCOMPARE(w.fake.messageTexts(), QStringList("You are about to import a document to 'Untitled Note'. The current "
                                                    "text will be lost.\nAre you sure you want to do this?"));
        QVERIFY(w.fake.messages[0].buttons == MsgButtons::YesNoDefaultNo && w.fake.dialogTitles.size() == 1); // No: no file dialog
        QVERIFY(w.page().Text() == "x" && programState().Saved);

        // The name chooses the format, and failures leave the note.
        const struct { QString name; QByteArray bytes; QString text; } reads[] = {
            {"a.txt", "text", "text"},
            {"x.RTF", Sample, "Bold café €"},
            {"myrtf", Sample, "Bold café €"}, // no dot, still rich text
            {"x.log", QByteArray("{\\rtf1 raw}\r\nline\0two", 21), "{\\rtf1 raw}\nlinetwo"}};
        for (const auto &read : reads) {
            programState().Saved = true, w.fake.answers.enqueue(MsgAnswer::Yes);
            w.import(w.file(read.name, read.bytes));
            QVERIFY(w.page().Text() == read.text && !programState().Saved);
        }
        programState().Saved = true;
        const auto failed = [&w](const QString &path) { w.fake.answers.enqueue(MsgAnswer::Yes), w.import(path); return w.said(); };
        QCOMPARE(failed(w.file("fake.rtf", "not rich")), "Error reading|The file is damaged or is not a Rich Text Format file.");
        QCOMPARE(failed(w.path("gone.txt")), "Error in opening|Cannot open " + w.path("gone.txt"));
        QVERIFY(w.page().Text() == "{\\rtf1 raw}\nlinetwo" && programState().Saved);
    }

    void theTextMenuPropertiesAndButtonsOnAShownWindow()
    {
        Window w;
        w.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.main));
        w.main.activateWindow();
        NotePage &page = w.page();
        // Cut, Copy, Delete, Select All and Paste as 1 (enabled) or 0.
        const auto states = [&page] {
            QString s;
            for (QAction *a : {page.mnuTextCut, page.mnuTextCopy, page.mnuTextDel, page.mnuTextSelAll, page.mnuTextPast})
                s += a->isEnabled() ? u'1' : u'0';
            return s;
        };
        QApplication::clipboard()->clear(), w.release(Qt::LeftButton); // empty page
        QCOMPARE(states(), QString("00000"));
        QApplication::clipboard()->setText("clip");
        w.view()->insertPlainText("some text"), w.view()->selectAll(), w.release(Qt::LeftButton);
        QCOMPARE(states(), QString("11101"));
        QVERIFY(!page.mnuText->isVisible()); // only the right button shows it
        w.view()->moveCursor(QTextCursor::End), w.release(Qt::RightButton);
        QCOMPARE(states(), QString("00011"));
        QTRY_VERIFY(page.mnuText->isVisible());
        page.mnuText->close();
        // The commands work on the focused editor.
        w.type("abcdef"), w.view()->setFocus();
        QTRY_VERIFY(w.view()->hasFocus());
        w.select(0, 2);
        QString texts; // Delete with nothing selected takes the character after the caret
        for (auto command : {&NotePage::mnuTextCut_Click, &NotePage::mnuTextDel_Click, &NotePage::mnuTextPast_Click})
            (page.*command)(), texts += page.Text() + '|';
        page.mnuTextSelAll_Click();
        QCOMPARE(texts + page.SelText(), QString("cdef|def|abdef|abdef"));
        // With the note box focused, the note box is edited, not the note.
        QPlainTextEdit *box = Boxes(w.main).view();
        box->setPlainText("box"), box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        box->selectAll(), w.page().mnuTextDel_Click();
        QVERIFY(box->toPlainText().isEmpty() && w.page().Text() == "abdef");
        // The properties dialog, as every node's: an empty name refused, OK applies.
        bool focusBack = false;
        onDialog<frmNotePro>([&](frmNotePro *d) {
            QVERIFY(d->txtLabel->text() == "Untitled Note" && d->cmdOK->isDefault());
            d->txtNote->setFocus();
            QTRY_VERIFY(!d->cmdOK->isDefault());
            QTest::keyClick(d->txtNote, Qt::Key_End, Qt::ControlModifier), QTest::keyClicks(d->txtNote, "line");
            QTest::keyClick(d->txtNote, Qt::Key_Return);
            QVERIFY(d->isVisible()); // Enter in the note box is a line break
            d->txtLabel->clear(), d->cmdOK->click();
            QTRY_VERIFY(d->txtLabel->hasFocus());
            focusBack = d->isVisible() && d->cmdOK->isDefault();
            d->txtLabel->setText(QString(10000, u'n'));
            QTest::keyClick(d->txtLabel, Qt::Key_Return); // Enter in the name box applies
        });
        w.main.mnuNodeProperties_Click();
        QVERIFY(focusBack);
        QCOMPARE(w.fake.messageTexts(), QStringList("Please enter a name for the selected Note."));
        QVERIFY(w.name(w.note) == QString(10000, u'n') && !programState().Saved);
        QCOMPARE(PlainTextOf(w.main.LoadNoteBox(w.note)), QString("line\n"));
        // Every toolbar button puts the focus on the page first.
        for (const char *key : {"Open", "Properties", "Find", "FindNext", "Save", "Export"}) {
            cairn::test::Tree(w.main)->setFocus();
            QTRY_VERIFY(w.main.focusWidget() == cairn::test::Tree(w.main));
            w.fake.openPaths.enqueue(QString());
            w.fake.savePaths.enqueue(QString());
            cairn::test::OnModal([](QWidget *dialog) { dialog ? void(dialog->close()) : void(); });
            w.page().tbText_ButtonClick(cairn::test::Button(w.main, "tbText", key));
            QVERIFY2(w.main.focusWidget() == w.view(), key); // the main window's focus, whatever dialog came
        }
    }

    void anImportExportsByTheNameAndComesBackInItsFirstCharactersStyle()
    {
        Window w;
        w.import(w.file("in.rtf", Sample)), programState().Saved = true;
        w.exportTo(w.path("OUT.Rtf")); // the ending in any case
        RichText back;
        QVERIFY(ReadRtf(fileBytes(w.path("OUT.Rtf")), &back));
        QCOMPARE(back, RichTextOf(*w.page().selectedNote()));
        w.exportTo(w.path("bare")); // plain, and no ending added
        QCOMPARE(fileBytes(w.path("bare")), QByteArray("Bold caf\xc3\xa9 \xe2\x82\xac"));
        w.exportTo(QString()); // Cancel writes nothing
        QVERIFY(QDir(w.dir.path()).entryList(QDir::Files).size() == 3 && programState().Saved);

        const QString doc = w.path("kept.cnh");
        w.saveAs(doc);
        QVERIFY(fileBytes(doc).contains("Courier New"));
        // The formatting stays while the document is open, past the pages kept.
        for (int i = 0; i < 30; ++i)
            w.main.SelectNode(w.add(KindNote, RootKey));
        w.main.SelectNode(w.note);
        QVERIFY(w.styleAt(0).bold && !w.styleAt(5).bold);
        // No export over the open document, and a failed one names the reason.
        w.view()->insertPlainText("more ");
        const QByteArray saved = fileBytes(doc);
        w.exportTo(doc);
        QVERIFY(w.said() == "Error in saving|Cannot save over the open document " + doc && fileBytes(doc) == saved);
        const QString nowhere = w.path("no/such/folder.txt");
        w.exportTo(nowhere);
        const QString said = w.fake.messages.last().text;
        QVERIFY(said.startsWith("Cannot save " + nowhere + "\n") && said.size() > QString("Cannot save \n").size() + nowhere.size());

        QVERIFY(w.main.Document().OpenDocument(doc));
        w.main.SelectNode(w.note);
        QCOMPARE(w.page().Text(), QString("Bold café €"));
        const RichStyle first{"Courier New", 10, true, false, false, false, 0x0000ff};
        QVERIFY(w.page().SelStyle() == first && w.styleAt(5) == first && programState().Saved); // one font for the whole note
        // Paste brings plain text in the caret's format.
        auto *mime = new QMimeData;
        mime->setHtml("<b>x</b>");
        mime->setText(QString("p") + QChar(0xfffc) + "q");
        QApplication::clipboard()->setMimeData(mime);
        w.select(2, 2);
        w.view()->paste();
        QCOMPARE(w.page().Text(), QString("Bopqld café €"));
        QVERIFY(w.styleAt(2).bold && w.styleAt(3).bold && w.page().SelStyle().family == "Courier New");
    }

    void autoTextsAndDatesGoIntoTheNoteOnly()
    {
        Window w;
        const QStringList texts = AttentionTexts() + ClosingTexts();
        const QList<QAction *> items = w.page().mnuAtt + w.page().mnuClose;
        QCOMPARE(items.size(), texts.size());
        for (int i = 0; i < texts.size(); ++i) {
            w.type("abcdef"), w.select(1, 4), items[i]->trigger();
            QCOMPARE(w.page().Text(), "a" + texts[i] + "ef");
            QVERIFY(!w.view()->textCursor().hasSelection() && !programState().Saved);
        }
        // The table's text goes in whatever the caption shows.
        w.type(""), w.page().mnuClose[5]->setText("Respectfully &yours,");
        w.page().mnuClose[5]->trigger();
        QCOMPARE(w.page().Text(), QString("Respectfully yours,"));

        // On a page of another kind with the same index, no note command writes.
        w.type("kept");
        const QString list = w.add(KindList, RootKey);
        QCOMPARE(cairn::TagValue(2, w.tag(list)), cairn::TagValue(2, w.tag(w.note)));
        w.main.SelectNode(list);
        QVERIFY(!w.page().mnuInsertDate->isEnabled() && !w.page().mnuAtt[0]->isEnabled());
        // Any dialog shown here would fail the test.
        w.page().mnuInsertDate_Click(), w.page().mnuAtt_Click(0), w.main.mnuToolsCase_Click();
        w.page().txtText_MouseUp(Qt::RightButton, QPoint(5, 5)), QCoreApplication::processEvents();
        QVERIFY(!w.page().mnuText->isVisible());
        w.main.SelectNode(w.note);
        QVERIFY(w.page().Text() == "kept" && w.page().mnuInsertDate->isEnabled());

        // The date dialog's Escape inserts nothing; a double-click on a row inserts that row.
        w.main.show(), w.type("");
        onDialog<frmDateTime>([](frmDateTime *d) { QTest::keyClick(d, Qt::Key_Escape); });
        w.page().mnuInsertDate_Click();
        QVERIFY(w.page().Text().isEmpty() && programState().Saved);
        onDialog<frmDateTime>([](frmDateTime *d) {
            d->FillDates(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3)));
            QListWidget *list = d->lstDateTime;
            QVERIFY(QTest::qWaitForWindowExposed(d));
            const QRect row = list->visualItemRect(list->item(4));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
            d->isVisible() ? d->reject() : void();
        });
        w.page().mnuInsertDate_Click();
        QVERIFY(w.page().Text() == "2026-03-07" && !programState().Saved);
    }

    void caseOfNodeNamesAndOfTheSelection()
    {
        Window w;
        // The tree's node: with no option ever clicked, upper case; then lower.
        for (const auto &[option, name] : {std::pair{-1, "UNTITLED NOTE"}, {1, "untitled note"}}) {
            answerCase(option), w.main.mnuNodeCase_Click();
            QCOMPARE(w.name(w.note), QString(name));
        }
        // The folder page's item and its node, not the selected folder.
        w.main.SelectNode(RootKey), Folders(w.main).lstviwIcon->setCurrentRow(0);
        answerCase(2), Folders(w.main).popNodeCase_Click();
        QCOMPARE(QStringList({w.name(w.note), Folders(w.main).lstviwIcon->item(0)->text(), w.name(RootKey)}),
                 QStringList({"Untitled Note", "Untitled Note", "New Store"}));

        // The selection, in the option chosen last: every character keeps its format.
        w.main.SelectNode(w.note), w.import(w.file("two.rtf", TwoStyles));
        programState().Saved = true;
        w.select(5, 14), answerCase(), w.main.mnuToolsCase_Click(); // "red plain"
        QCOMPARE(w.page().Text(), QString("bold Red Plain text"));
        QVERIFY(w.styleAt(5).bold && w.styleAt(5).colour == 0x0000ff && !w.styleAt(9).bold && w.styleAt(9).family == "Arial");
        QVERIFY(w.view()->textCursor().position() == 14 && !w.view()->textCursor().hasSelection() && !programState().Saved);
        // Nothing selected: nothing changes, and still the document counts as
        // changed; the node's name is the node's name again.
        programState().Saved = true;
        answerCase(0), w.main.mnuToolsCase_Click();
        QVERIFY(!programState().Saved);
        answerCase(0), w.main.mnuNodeCase_Click();
        QVERIFY(w.name(w.note) == "UNTITLED NOTE" && w.page().Text() == "bold Red Plain text");
    }

    void changeFontGivesEveryCharacterTheFontAndColour()
    {
        Window w;
        const auto fontThenOk = [](frmNotePro *d) { d->cmdFont->click(), d->cmdOK->click(); };
        // An empty note stays empty and comes back in its font.
        w.nextFont(Font("NotInstalled Sans", 13.5, false, true, true), 0x123456);
        onDialog<frmNotePro>(fontThenOk), w.main.mnuNodeProperties_Click();
        const RichStyle chosen{"NotInstalled Sans", 13.5, false, true, true, false, 0x123456};
        QVERIFY(w.view()->document()->characterCount() == 1 && w.styleAt(-1) == chosen);
        // Saved and opened again: the font, its size and the colour.
        w.saveAs(w.path("font.cnh"));
        QVERIFY(w.main.Document().OpenDocument(w.path("font.cnh")));
        w.main.SelectNode(w.note);
        QVERIFY(w.styleAt(-1) == chosen);

        // A note of several styles, from an import.
        w.import(w.file("two.rtf", TwoStyles)), programState().Saved = true;
        const RichText before = RichTextOf(*w.page().txtText(1));
        // Cancel in the font dialog leaves a note of several styles alone,
        // and still the document counts as changed.
        onDialog<frmNotePro>(fontThenOk), w.main.mnuNodeProperties_Click();
        QVERIFY(RichTextOf(*w.page().txtText(1)) == before && !programState().Saved);
        // The font dialog started from the first character's font and colour.
        QCOMPARE(w.fake.fontStarts.size(), 2);
        QCOMPARE(w.fake.fontStarts[1].first.family() + QString::number(w.fake.fontStarts[1].second, 16), QString("Courier Newff"));

        // A chosen font is given at once: Cancel of the properties keeps it.
        w.nextFont(Font("Serif", 15.5, true), 0x00ff00);
        onDialog<frmNotePro>([](frmNotePro *d) { d->cmdFont->click(), d->cmdCancel->click(); });
        w.page().showProperties(w.note);
        QVERIFY(w.page().Text() == before.text && RichTextOf(*w.page().txtText(1)).runs.size() == 1);
        const RichStyle serif{"Serif", 15.5, true, false, false, false, 0x00ff00};
        for (int at : {0, 9, 18, -1})
            QVERIFY2(w.styleAt(at) == serif, qPrintable(QString::number(at)));
        // What is typed next takes the new look.
        w.view()->moveCursor(QTextCursor::End);
        QTest::keyClicks(w.view(), "x");
        QVERIFY(w.styleAt(19) == serif);

        // The font dialog keeps any family and half points.
        QFont start = Font("Arial Not Here", 10.5, true);
        start.setStrikeOut(true);
        FontColourDialog d(nullptr, start, 0x0000ff);
        QVERIFY(d.chosenFont().family() == "Arial Not Here" && d.spnSize->value() == 10.5);
        d.cboStyle->setCurrentIndex(3); // bold italic
        d.chkUnderline->setChecked(true);
        w.fake.colourAnswers << false;
        d.cmdColour->click(); // Cancel keeps the colour
        QCOMPARE(d.chosenColour(), quint32(0x0000ff));
        const QFont picked = d.chosenFont();
        QCOMPARE(picked.pointSizeF(), 10.5);
        QVERIFY(picked.bold() && picked.italic() && picked.underline() && picked.strikeOut());
        QVERIFY(d.lblSample->font().italic() && d.lblSample->font().underline());
    }
};

QTEST_MAIN(TestNotePage)
#include "test_notepage.moc"
