// The note page through the main window, with scripted dialogs: import and
// export by the file name's ending, their questions and failures, the text
// menu's states, the toolbar's focus and what a saved imported note keeps.

#include "PageWindows.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QToolBar>

using namespace cairn;

namespace {

// "Bold" bold and red in Courier New, then " café €" in Arial.
const QByteArray Sample = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Courier New;}{\\f1\\fnil Arial;}}"
                          "{\\colortbl;\\red255\\green0\\blue0;}"
                          "\\f0\\fs20\\b\\cf1 Bold\\b0\\cf0\\f1  caf\\'e9 \\u8364?\\par}";

struct Window : cairn::test::NoteWindow {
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
        const auto asked = w.fake.messages[0];
        QCOMPARE(asked.text, QString("You are about to import a document to 'Untitled Note'. The current text will be "
                                     "lost.\nAre you sure you want to do this?"));
        QCOMPARE(asked.title, QString("Tamrick Cairnholder"));
        QCOMPARE(asked.buttons, MsgButtons::YesNoDefaultNo);
        QCOMPARE(asked.icon, MsgIcon::Question);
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
        w.import(w.file("x.RTF", Sample));
        QCOMPARE(w.page().Text(), QString("Bold café €"));
        QVERIFY(w.isBold(0));
        QVERIFY(!w.isBold(5));

        w.fake.answers.enqueue(MsgAnswer::Yes);
        w.import(w.file("myrtf", Sample)); // no dot, still rich text
        QCOMPARE(w.page().Text(), QString("Bold café €"));

        w.fake.answers.enqueue(MsgAnswer::Yes);
        w.import(w.file("x.log", QByteArray("{\\rtf1 raw}\r\nline\0two", 21)));
        QCOMPARE(w.page().Text(), QString("{\\rtf1 raw}\nlinetwo"));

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

    void aFileLoadedByItsContent()
    {
        Window w;
        NoteContent &note = *w.page().selectedNote();
        QString error;
        QVERIFY(NotePage::LoadByContent(note, w.file("named.txt", "\n  " + Sample), &error));
        QCOMPARE(w.page().Text(), QString("Bold café €"));
        QVERIFY(w.isBold(0));
        QVERIFY(NotePage::LoadByContent(note, w.file("named.rtf", "caf\xe9\r\n"), &error));
        QCOMPARE(w.page().Text(), QString("café\n"));
        const QString missing = w.dir.filePath("missing.rtf");
        QVERIFY(!NotePage::LoadByContent(note, missing, &error));
        QCOMPARE(error, "Cannot open " + missing);
        QCOMPARE(w.page().Text(), QString("café\n"));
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
        QCOMPARE(back.text, QString("Bold café €"));
        QVERIFY(back.runs[0].style.bold);
        QCOMPARE(back.runs[0].style.colour, 0x0000ffu);
        QCOMPARE(back.runs[0].style.family, QString("Courier New"));
        QVERIFY(programState().Saved);
        QCOMPARE(w.page().Text(), QString("Bold café €"));
        QCOMPARE(w.fake.dialogTitles.last(), QString("Save current text in a file"));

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

        // Not on another kind's page, whose index may name an unrelated note.
        w.add(KindList, RootKey);
        page.txtText_MouseUp(Qt::RightButton, QPoint(5, 5));
        QVERIFY(!page.mnuText->isVisible());
        QCOMPARE(page.Text(), QString());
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
};

QTEST_MAIN(TestNotePage)
#include "test_notepage.moc"
