// The node wizard in the offscreen main window: each kind's walk there and back,
// the checks, summaries, set-up, Finish of every kind and every way to close it.
#include "../tree/DocFixtures.h"
#include "../shell/MainWindowFixture.h"
#include "icons/TreeIcons.h"
#include "notelink/NotePage.h"
#include "pages/ColourButton.h"
#include "pages/frmReadFont.h"
#include "shell/NoteBoxes.h"
#include "wizard/frmWizard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <sys/stat.h>
#include <unistd.h>

using namespace cairn;
using namespace cairn::test;

namespace {

// Opens a wizard over the fixture's main window after writing a.txt, with CRLF line ends, and
// b.RTF; fontReads counts each call of frmReadFont::fontSource.
struct Window : test::MainWindow {
    std::unique_ptr<frmWizard> wiz;
    int fontReads = 0;
    Window()
    {
        // The font list is always Zeta then Arial, and each fetch adds one to fontReads, so a test
        // can tell whether the wizard read the list again or reused it.
        frmReadFont::fontSource = [this] { return ++fontReads, QStringList{"Zeta", "Arial"}; };
        file("a.txt", "one\r\ntwo");
        file("b.RTF", "{\\rtf1 {\\b Bold} plain}");
        open();
    }
    // Assigning a new wizard destroys the one before, so every open() starts from a fresh set-up
    // over the same main window and files.
    void open() { wiz = std::make_unique<frmWizard>(main), wiz->show(); }
    // A failed check leaves the page where it is, so the loop needs its bound; callers read
    // PageShown afterwards to learn where the walk stopped.
    void walk(int kind, WizardPage to) // Next up to the page, at most 8 times
    {
        wiz->cboNodeKindNodes->setCurrentIndex(kind);
        for (int i = 0; i < 8 && wiz->PageShown() != to; ++i)
            wiz->cmdNext->click();
    }
    // Returns an empty string when no widget in the wizard has focus.
    QString focus() const { return wiz->focusWidget() ? wiz->focusWidget()->objectName() : QString(); }
    // Chooses to open a file before giving the path, so the Open page checks that path instead of
    // making a new note.
    void useFile(const QString &path) { wiz->optOpenYes->click(), wiz->txtOpenFile->setText(path); }
    // The font page's own font and a colour chosen in the colour dialog.
    void forceFont(quint32 colour)
    {
        // The colour dialog's answer and colour are queued in the fake first, so clicking the
        // colour button returns at once with that colour; 0x0000FF shows in the summary as Red 255
        // Green 0 Blue 0.
        wiz->optFontForce->click();
        fake.colourAnswers << true, fake.nextColour = colour;
        wiz->cmdFontForeColor->click();
    }
    // The kind's own lines of the summary, joined by "|".
    QString ownLines(int kind)
    {
        // Walks to the Finish page before reading the summary, because the summary is built from
        // the pages passed on the way.
        walk(kind, PageFinish);
        const QStringList lines = wiz->lblFinishInfo->text().split("\r\n");
        // Drops the four fixed lines at the top, Node kind, Title, and the last three lines; for
        // the Hyperlink summary's ten lines, mid(6, 1) keeps only "Number of links : 0".
        return lines.mid(6, lines.size() - 9).join('|');
    }
};

} // namespace

class TestWizard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void walkThereAndBack_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("file");
        // Each entry has the form picture:focus, and the walk stops once Finish shows.
        QTest::addColumn<QString>("trail"); // side picture and focus after each Next
        const QString end = " 4:tvNodeNodes 5:txtNoteNote 0:cmdFinish";
        QTest::newRow("Folder") << 0 << false << "2:txtTitleTitle 3:tvNodeNodes 4:txtNoteNote 0:cmdFinish";
        // Choosing a file skips the font page, so this trail is one Next shorter than a new
        // note's.
        QTest::newRow("Note, file") << 1 << true << "2:txtTitleTitle 3:optOpenNo" + end;
        QTest::newRow("Note, new") << 1 << false << "2:txtTitleTitle 3:optOpenNo 4:cmdNext 5:tvNodeNodes 6:txtNoteNote 0:cmdFinish";
        QTest::newRow("List") << 2 << false << "2:txtTitleTitle 3:lvItems" + end;
        QTest::newRow("Album") << 3 << false << "2:txtTitleTitle 3:lvAlbum" + end;
        QTest::newRow("Hyperlink") << 4 << false << "2:txtTitleTitle 3:lvLinks" + end;
    }
    void walkThereAndBack()
    {
        QFETCH(int, kind);
        QFETCH(bool, file);
        QFETCH(QString, trail);
        // The help context for each kind, indexed by kind: Folder 210, Note 200, List 230, Album
        // 220, Hyperlink 190.
        const int help = QList<int>{210, 200, 230, 220, 190}.at(kind);
        Window w;
        if (file)
            w.useFile(w.path("a.txt"));
        w.wiz->cboNodeKindNodes->setCurrentIndex(kind);
        QStringList shown;
        // Stops when Finish appears or Next hides; the bound of eight ends the loop if neither
        // happens.
        while (w.wiz->cmdNext->isVisible() && !w.wiz->cmdFinish->isVisible() && shown.size() < 8) {
            w.wiz->cmdNext->click();
            shown << QString::number(w.wiz->PictureShown()) + ':' + w.focus();
        }
        QCOMPARE(shown.join(' '), trail);
        // A Folder ends at Step 4 and every other kind at Step 5, with Finish as the default
        // button and Next hidden.
        QVERIFY(w.wiz->Step == (kind ? 5 : 4) && w.wiz->cmdFinish->isDefault() && !w.wiz->cmdNext->isVisible()
                && HelpContextId(w.wiz.get()) == help);
        QString back;
        while (w.wiz->cmdPrevious->isEnabled()) {
            w.wiz->cmdPrevious->click();
            back.prepend(QString::number(w.wiz->PictureShown()));
        }
        // For a Folder the trail's numbers are 2340; with the trailing 0 chopped and 1 put in
        // front this gives 1234, which matches Previous showing 4, 3, 2, 1, each prepended.
        QCOMPARE(back, '1' + QString(trail).remove(QRegularExpression(":\\w+ ?")).chopped(1));
        QVERIFY(w.wiz->cmdNext->isVisible() && !w.wiz->cmdFinish->isVisible() && w.wiz->Step == 0);
        // Only the Folder's way back makes Next the default again.
        QVERIFY(w.wiz->cmdNext->isDefault() == (kind == 0) && w.focus() == "cboNodeKindNodes");
        w.wiz->txtTitleTitle->setText("Mine"); // another kind's title page is made afresh
        w.walk((kind + 1) % 5, PageTitle);
        // For the Hyperlink row the next kind wraps round to Folder, so the title expected is
        // UntitledName(1).
        QCOMPARE(w.wiz->txtTitleTitle->text(), UntitledName((kind + 1) % 5 + 1));
        w.wiz->txtTitleTitle->clear();
        // Because the title was just cleared, the walk stops on the title page.
        w.walk(kind, PageFinish); // a failed check still sets the help of the kind
        QVERIFY(w.wiz->PageShown() == PageTitle && HelpContextId(w.wiz.get()) == help);
    }

    void checks_data()
    {
        QTest::addColumn<QString>("title"); // of a Note
        QTest::addColumn<QString>("path"); // "-": a new note
        QTest::addColumn<QString>("message"); // the walk to the node page stops at the page it names
        QTest::newRow("no title") << "" << "-" << "No title: Please enter a title for the Note you want to add.";
        // A title made only of blanks passes the check, so only an empty title is refused.
        QTest::newRow("blanks") << "  " << "-" << "";
        QTest::newRow("no file") << "x" << "" << "No file: Please select a file to be opened.";
        // A missing file, a directory, a FIFO and an unreadable file all give the same message.
        for (const char *bad : {"missing.txt", "folder", "fifo", "locked.txt"})
            QTest::newRow(bad) << "x" << bad << "File error: The file does not exist or cannot be opend.";
        QTest::newRow("readable") << "x" << "a.txt" << "";
    }
    void checks()
    {
        QFETCH(QString, title);
        QFETCH(QString, path);
        QFETCH(QString, message);
        Window w;
        // Root can read a file with mode 0, so the locked row would pass the check.
        if (path == "locked.txt" && geteuid() == 0)
            QSKIP("root reads any file");
        // Every row creates the locked file, the FIFO and the folder, so each bad path exists as
        // its own kind of object.
        chmod(qPrintable(w.file("locked.txt", "b")), 0);
        mkfifo(qPrintable(w.path("fifo")), 0600);
        QDir(w.dir.path()).mkdir("folder");
        if (path != "-")
            w.useFile(path.isEmpty() ? path : w.path(path));
        w.walk(1, PageTitle);
        w.wiz->txtTitleTitle->setText(title);
        w.walk(1, PageNode);
        // The page expected follows from the message: none means the node page, a title message
        // means the title page, and any file message means the Open page.
        QCOMPARE(w.wiz->PageShown(), message.isEmpty() ? PageNode : message.startsWith("No title") ? PageTitle : PageOpen);
        // Only the first message the fake recorded is compared, written as title, a colon and
        // text.
        QCOMPARE(w.fake.messages.isEmpty() ? "" : w.fake.messages[0].title + ": " + w.fake.messages[0].text, message);
        QCOMPARE(w.focus(), message.isEmpty() ? "tvNodeNodes" : message.startsWith("No title") ? "txtTitleTitle" : "txtOpenFile");
    }

    void summaries()
    {
        Window w;
        w.walk(4, PageFinish);
        QCOMPARE(w.wiz->lblFinishInfo->text(),
                 "You have successfully finished the Hyperlink wizard.\r\n\r\nThe following are the preferences of the "
                 "Hyperlink you want to add:\r\n\r\nNode kind : Hyperlink\r\nTitle : Untitled Hyperlink\r\nNumber of "
                 "links : 0\r\nSubnode of : New Store\r\n\r\nIf you want to change the above preferences click on the "
                 "Previous button to come back to previous steps otherwise click Finish to insert the Hyperlink to your "
                 "Cairnholder.");
        w.open(), w.wiz->imgcboTitleIcon->setCurrentIndex(w.wiz->imgcboTitleIcon->findData("StickUp"));
        QCOMPARE(w.ownLines(0), "Selected icon : Stick Up");
        // Arial is chosen because the font page selects it from the Zeta, Arial list, and the size
        // left alone reads 10.
        w.open(), w.forceFont(0x0000FF);
        // A partly checked Italic box is reported as Yes.
        w.wiz->chkFontItalic->setCheckState(Qt::PartiallyChecked);
        QCOMPARE(w.ownLines(1), "Font style : Custom|Font name : Arial|Font size : 10|Bold font : No|Italic font : Yes|"
                                "Underline font : No|Font color : Red 255  Green 0  Blue 0");
        // Going back to the Open page and choosing a file reduces the Note's own lines to a single
        // Default font style line.
        while (w.wiz->PageShown() != PageOpen)
            w.wiz->cmdPrevious->click();
        w.useFile(w.path("a.txt"));
        QCOMPARE(w.ownLines(1), "Font style : Default");
        for (bool preview : {false, true}) {
            w.open(), w.wiz->chkPreview->setChecked(preview);
            // An Album's mode line follows chkPreview: checked shows Preview mode, unchecked
            // Thumbnail mode.
            QCOMPARE(w.ownLines(3), QString("Number of images : 0|Mode : ") + (preview ? "Preview mode" : "Thumbnail mode"));
        }
        int rows[2] = {}; // a title with no blank breaks at the page's edge, and the summary scrolls
        const QLabel *info = nullptr;
        for (int i = 0; i < 2; ++i) {
            w.open(), w.walk(0, PageTitle);
            w.wiz->txtTitleTitle->setText(QString(i ? 200 : 1, 'w'));
            w.walk(0, PageFinish);
            info = w.wiz->lblFinishInfo;
            // Waits for the layout to settle, with the label no wider than its parent and tall
            // enough for its text at that width.
            QTRY_VERIFY(info->width() <= info->parentWidget()->width() && info->height() >= info->heightForWidth(info->width()));
            // The label's rows at its width, from its height for that width divided by the line
            // spacing.
            rows[i] = info->heightForWidth(info->width()) / info->fontMetrics().lineSpacing();
        }
        // The 200 w's, which hold no blank, must add at least as many rows as the widths they
        // span, less one.
        QVERIFY(rows[1] - rows[0] >= info->fontMetrics().horizontalAdvance(QString(200, 'w')) / info->width() - 1);
    }

    void enterOnTheNotePage()
    {
        // Enter presses the default button, or nothing where none is shown
        // (only a Folder's way back makes Next the default again); a line
        // break takes Ctrl+Enter.
        for (int kind : {0, 1}) {
            Window w;
            w.walk(kind, PageNote);
            QTest::keyClicks(w.wiz->txtNoteNote, "buy");
            // Ctrl+Return adds the only line break; the plain Return after it must add nothing, as
            // the text stays "buy\n".
            QTest::keyClick(w.wiz->txtNoteNote, Qt::Key_Return, Qt::ControlModifier);
            QTest::keyClick(w.wiz->txtNoteNote, Qt::Key_Return);
            w.wiz->cmdPrevious->click(), w.wiz->txtNoteNote->selectAll();
            // The text was selected first, so had keypad Enter been typed into the box it would
            // have replaced "buy\n".
            QTest::keyClick(w.wiz->txtNoteNote, Qt::Key_Enter, Qt::KeypadModifier);
            QVERIFY(w.wiz->PageShown() == (kind == 0 ? PageFinish : PageNote) && w.wiz->txtNoteNote->toPlainText() == "buy\n");
        }
    }

    void setUp()
    {
        Window w;
        // Builds two folders with a note and an album, gives the second an icon, moves the first
        // folder under it, then adds a List and deletes it.
        const QString a = w.add(KindFolder);
        w.add(KindNote, a);
        const QString c = w.add(KindFolder, RootKey);
        w.add(KindAlbum, c);
        w.main.SetNodeIcon(c, "Important");
        QVERIFY(w.main.Tree().MoveNode(a, c));
        w.main.SelectNode(w.add(KindList, a));
        // The Yes answer is queued before the delete so its confirmation is accepted and the List
        // is removed.
        w.fake.answers << MsgAnswer::Yes, w.main.mnuNodeDelete_Click();
        w.open();
        // The wizard's tree starts with no current item, even though the main window had a node
        // selected.
        QVERIFY(!w.wiz->tvNodeNodes->currentItem());
        // Every node of the main tree in the copy, under the same parent, with
        // an expander on each branch and none on a leaf.
        QStringList copy, tree;
        for (QTreeWidgetItemIterator it(w.wiz->tvNodeNodes); *it; ++it) {
            (*it)->setExpanded(true);
            const QTreeWidgetItem *up = (*it)->parent();
            // Each copied item is written as key, text, parent key, icon cache key, and whether it
            // shows an expander.
            copy << QString("%1 %2 %3 %4 %5").arg((*it)->data(0, Qt::UserRole).toString(), (*it)->text(0),
                                                  up ? up->data(0, Qt::UserRole).toString() : "")
                        .arg((*it)->icon(0).cacheKey())
                        .arg((*it)->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator);
        }
        // The main window's nodes are numbered from 1 to Count.
        for (int i = 1; i <= w.main.Nodes().Count(); ++i) {
            const TreeNode *n = w.main.Nodes().at(i);
            tree << QString("%1 %2 %3 %4 %5").arg(n->Key(), n->Text(), n->ParentKey()).arg(TreeIcon(n->Image()).cacheKey())
                        .arg(!n->Children.isEmpty());
        }
        // Equal sizes and equal sets make the comparison ignore the order in which items are
        // visited.
        QVERIFY(copy.size() == tree.size() && QSet<QString>(copy.cbegin(), copy.cend()) == QSet<QString>(tree.cbegin(), tree.cend()));

        const QComboBox &icons = *w.wiz->imgcboTitleIcon;
        // The icon combo holds 52 entries, starts on Normal, and leaves out MissionImpossible.
        QVERIFY(icons.count() == 52 && icons.currentData() == "Normal" && icons.findData("MissionImpossible") < 0);

        // The fonts: read on the first font page, not at set-up; then at once.
        QVERIFY(w.wiz->cboFontFonts->count() == 0 && w.wiz->cboFontSize->currentIndex() < 0);
        w.walk(1, PageFont);
        // The first font page reads the list once and selects Arial.
        QVERIFY(w.fontReads == 1 && w.wiz->cboFontFonts->currentText() == "Arial");
        w.open();
        // A wizard opened after the fonts were read fills both combos at once, with the size set
        // to 10.
        QVERIFY(w.wiz->cboFontFonts->count() == 2 && w.wiz->cboFontSize->currentText() == "10");
        w.walk(1, PageFont);
        // With the saved names changed to an empty name, Zeta and lowercase arial, the next wizard
        // shows two names and selects none, yet fontReads stays 1 and the sample still uses Arial.
        programState().FontNames = {"", "Zeta", "arial"};
        w.open();
        QVERIFY(w.fontReads == 1 && w.wiz->cboFontFonts->count() == 2 && w.wiz->cboFontFonts->currentIndex() < 0
                && w.wiz->txtFontSample->font().family() == QFont("Arial").family());
    }

    void finish_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("node"); // key, tag, icon
        QTest::addColumn<QString>("text"); // of a new note, with its font
        // The Folder's key is Folder2 because finish() has already added one folder to act as the
        // parent.
        QTest::newRow("Folder") << 0 << "" << "Folder2 2,3 StickUp" << "";
        QTest::newRow("Note, default") << 1 << "" << "Note1 1,3 NewNote" << "/Zeta";
        QTest::newRow("Note, style") << 1 << "style" << "Note1 1,3 NewNote" << "/Arial";
        // The CRLF lines of a.txt come back with a single line break, and the note keeps the
        // default font Zeta.
        QTest::newRow("Note, txt") << 1 << "a.txt" << "Note1 1,3 NewNote" << "one\ntwo/Zeta";
        QTest::newRow("Note, RTF") << 1 << "b.RTF" << "Note1 1,3 NewNote" << "Bold plain/formatted";
        QTest::newRow("List") << 2 << "" << "List1 1,3 NewList" << "";
        QTest::newRow("Album") << 3 << "" << "Album1 1,3,low NewAlbum" << "";
        QTest::newRow("Hyperlink") << 4 << "" << "Hyper1 1,3 NewHyper" << "";
    }
    void finish()
    {
        QFETCH(int, kind);
        QFETCH(QString, file);
        Window w;
        // Zeta is the default font that a new note without its own style is given.
        programState().DefaultFontName = "Zeta";
        const QString parent = w.add(KindFolder);
        // A backslash in the parent's name checks that the name survives in the wizard's copy of
        // the tree.
        w.main.RenameNode(parent, "a\\b");
        w.main.SelectNode(RootKey); // the parent is chosen in the copy
        // Saving first sets Saved, so the check after Finish shows that adding a node clears it.
        w.saveAs(w.path("doc.cnh"));
        w.open();
        if (file == "style") {
            w.forceFont(0xFF), w.wiz->chkFontBold->setChecked(true);
        } else if (!file.isEmpty()) {
            w.useFile(w.path(file));
        }
        // The note text and preview box are set before the kind is chosen, and every kind keeps
        // the note text "box".
        w.wiz->chkPreview->setChecked(true), w.wiz->txtNoteNote->setPlainText("box");
        w.walk(kind, PageTitle);
        w.wiz->txtTitleTitle->setText(" New ");
        w.wiz->imgcboTitleIcon->setCurrentIndex(w.wiz->imgcboTitleIcon->findData("StickUp"));
        w.walk(kind, PageNode);
        // The first child of the top item is the renamed folder, so the new node lands at level 2.
        w.wiz->tvNodeNodes->setCurrentItem(w.wiz->tvNodeNodes->topLevelItem(0)->child(0));
        w.walk(kind, PageFinish);
        w.wiz->cmdFinish->click();
        QVERIFY(!w.wiz->isVisible() && !programState().Saved);
        const TreeNode *made = w.main.Nodes().find(w.main.SelectedKey());
        QTEST(made->Key() + ' ' + made->Tag() + ' ' + made->Image(), "node");
        QVERIFY(made->ParentKey() == parent && made->Text() == " New " && w.header() == " New "
                && test::Panel(w.main, "Level") == "Level: 2"
                && Boxes(w.main).txtNote(TagValue(TagNoteBox, made->Tag()))->toPlainText() == "box");
        // The text is checked only for kinds that have note content; for the others the row's text
        // is empty and goes unused.
        if (const NoteContent *note = Notes(w.main).contentOf(made->Key()))
            QTEST(note->document.toPlainText() + '/' + (note->formatted ? "formatted" : note->header.fontName), "text");
        // Saved from its body before anything is typed; the same bytes again after a reopen.
        w.saveAs(w.path("doc.cnh"));
        const QByteArray bytes = fixtures::fileBytes(w.path("doc.cnh"));
        if (file == "style")
            QVERIFY(bytes.contains(QStringList({"Arial", "True", "False", "10", "False", "False", "255"}).join("‡information splitter‡").toUtf8()));
        QVERIFY(w.main.Document().OpenDocument(w.path("doc.cnh")));
        w.saveAs(w.path("again.cnh"));
        // Reopening and saving again must give the same bytes, so the body written by Finish reads
        // back unchanged.
        QCOMPARE(fixtures::fileBytes(w.path("again.cnh")), bytes);
    }

    void finishRefused()
    {
        Window w;
        // With root this makes 256 nodes; the parent the wizard picks then lies 255 levels deep.
        for (int i = 0; i < 255; ++i)
            w.add(KindFolder);
        w.open(), w.useFile(w.path("a.txt")), w.walk(1, PageFinish);
        // The file passed the check on the Open page; removing it now makes Finish check it again.
        QFile::remove(w.path("a.txt"));
        w.wiz->cmdFinish->click(); // the file is gone
        // With the file back, the second Finish gets past the file check and is refused for depth
        // instead.
        w.file("a.txt", "back");
        w.wiz->cmdFinish->click(); // the parent is 255 levels deep
        // Neither refusal closes the wizard or adds a node.
        QVERIFY(w.wiz->isVisible() && w.wiz->PageShown() == PageFinish && w.main.Nodes().Count() == 256);
        QCOMPARE(w.fake.messageTexts(), QStringList({"The file does not exist or cannot be opend.",
                                                    "You cannot add more than 255 node to a subnode."}));
    }

    void closing()
    {
        Window w; // a new store, saved
        for (int end : {0, 1, 2}) {
            test::onDialog<frmWizard>([&](frmWizard *d) {
                d->cmdNext->click();
                // Cancel, Escape and close() each end the wizard after one Next; void(d->close())
                // gives the three branches of the conditional one type.
                end == 0 ? d->cmdCancel->click() : end == 1 ? QTest::keyClick(d, Qt::Key_Escape) : void(d->close());
            });
            Trigger(w.main, "mnuNodeWizard");
            // Whichever way the wizard is closed, the store stays saved and keeps only its root
            // node.
            QVERIFY(programState().Saved && w.main.Nodes().Count() == 1);
        }
    }
};

QTEST_MAIN(TestWizard)
#include "test_wizard.moc"
