// The node wizard through the offscreen main window: the walk of every kind
// there and back, the checks, the summaries, the set-up, Finish of every
// kind and every way of closing it.
#include "../tree/DocFixtures.h"
#include "../tree/MainWindowFixture.h"
#include "icons/TreeIcons.h"
#include "list/FieldListView.h"
#include "notelink/NotePage.h"
#include "pages/ColourButton.h"
#include "shell/NoteBoxes.h"
#include "tools/frmReadFont.h"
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

namespace {

struct Window : test::MainWindow {
    std::unique_ptr<frmWizard> wiz;
    int fontReads = 0;
    Window()
    {
        frmReadFont::fontSource = [this] { return ++fontReads, QStringList{"Zeta", "Arial"}; };
        open();
    }
    frmWizard &open()
    {
        wiz = std::make_unique<frmWizard>(main);
        wiz->show();
        return *wiz;
    }
    // Chooses the kind on the kind page and presses Next up to the page (at most 8 times).
    void walk(int kind, WizardPage to)
    {
        wiz->cboNodeKindNodes->setCurrentIndex(kind);
        for (int i = 0; i < 8 && wiz->PageShown() != to; ++i)
            wiz->cmdNext->click();
    }
    QString focus() const { return wiz->focusWidget() ? wiz->focusWidget()->objectName() : QString(); }
    QStringList summary() const { return wiz->lblFinishInfo->text().split("\r\n"); }
    void useFile(const QString &path)
    {
        wiz->optOpenYes->click();
        wiz->txtOpenFile->setText(path);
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
        QTest::addColumn<QString>("pictures"); // side picture after each Next
        QTest::addColumn<QString>("focus");
        QTest::newRow("Folder") << 0 << false << "2340" << "txtTitleTitle tvNodeNodes txtNoteNote cmdFinish";
        QTest::newRow("Note, file") << 1 << true << "23450" << "txtTitleTitle optOpenNo tvNodeNodes txtNoteNote cmdFinish";
        QTest::newRow("Note, new") << 1 << false << "234560"
                                   << "txtTitleTitle optOpenNo cmdNext tvNodeNodes txtNoteNote cmdFinish";
        QTest::newRow("List") << 2 << false << "23450" << "txtTitleTitle lvItems tvNodeNodes txtNoteNote cmdFinish";
        QTest::newRow("Album") << 3 << false << "23450" << "txtTitleTitle lvAlbum tvNodeNodes txtNoteNote cmdFinish";
        QTest::newRow("Hyperlink") << 4 << false << "23450" << "txtTitleTitle lvLinks tvNodeNodes txtNoteNote cmdFinish";
    }
    void walkThereAndBack()
    {
        QFETCH(int, kind);
        QFETCH(bool, file);
        QFETCH(QString, pictures);
        QFETCH(QString, focus);
        Window w;
        if (file)
            w.useFile(w.file("a.txt", "text"));
        w.wiz->cboNodeKindNodes->setCurrentIndex(kind);
        QString shown, focused;
        for (int i = 0; i < pictures.size(); ++i) {
            QVERIFY(w.wiz->cmdNext->isVisible() && !w.wiz->cmdFinish->isVisible());
            w.wiz->cmdNext->click();
            QVERIFY(w.wiz->cmdPrevious->isEnabled());
            shown += QString::number(w.wiz->PictureShown());
            focused += (i ? " " : "") + w.focus();
        }
        QCOMPARE(shown, pictures);
        QCOMPARE(focused, focus);
        QCOMPARE(w.wiz->PageShown(), PageFinish);
        QCOMPARE(w.wiz->Step, kind == 0 ? 4 : 5);
        QVERIFY(w.wiz->cmdFinish->isDefault() && !w.wiz->cmdNext->isVisible());
        QCOMPARE(HelpContextId(w.wiz.get()), WizardHelpContext(kind));
        QString back;
        while (w.wiz->cmdPrevious->isEnabled()) {
            w.wiz->cmdPrevious->click();
            back.prepend(QString::number(w.wiz->PictureShown()));
        }
        QCOMPARE(back, "1" + pictures.chopped(1));
        QVERIFY(w.wiz->cmdNext->isVisible() && !w.wiz->cmdFinish->isVisible() && w.wiz->Step == 0);
        // Only the Folder's way back makes Next the default again.
        QCOMPARE(w.wiz->cmdNext->isDefault(), kind == 0);
        QCOMPARE(w.focus(), "cboNodeKindNodes");
        // Another kind: its title page afresh; a failed check still sets its help.
        w.wiz->txtTitleTitle->setText("Mine");
        w.wiz->cboNodeKindNodes->setCurrentIndex((kind + 1) % 5);
        w.wiz->cmdNext->click();
        QCOMPARE(w.wiz->txtTitleTitle->text(), UntitledName((kind + 1) % 5 + 1));
        w.wiz->txtTitleTitle->clear();
        w.wiz->cboNodeKindNodes->setCurrentIndex(kind);
        w.wiz->cmdNext->click();
        QCOMPARE(w.wiz->PageShown(), PageTitle);
        QCOMPARE(HelpContextId(w.wiz.get()), WizardHelpContext(kind));
    }

    void checks_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("path"); // "-": a new note
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("page"); // after leaving the title page, and then the open page
        QTest::newRow("no title") << 1 << "" << "-" << "No title: Please enter a title for the Note you want to add." << int(PageTitle);
        QTest::newRow("blanks") << 2 << "  " << "-" << "" << int(PageFields);
        QTest::newRow("no file") << 1 << "x" << "" << "No file: Please select a file to be opened." << int(PageOpen);
        for (const char *bad : {"missing.txt", "folder", "fifo", "locked.txt"})
            QTest::newRow(bad) << 1 << "x" << bad << "File error: The file does not exist or cannot be opend." << int(PageOpen);
        QTest::newRow("readable") << 1 << "x" << "a.txt" << "" << int(PageNode);
    }
    void checks()
    {
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(QString, path);
        QFETCH(QString, message);
        QFETCH(int, page);
        Window w;
        if (path == "locked.txt" && geteuid() == 0)
            QSKIP("root reads any file");
        w.file("a.txt", "a");
        chmod(qPrintable(w.file("locked.txt", "b")), 0);
        mkfifo(qPrintable(w.path("fifo")), 0600);
        QDir(w.dir.path()).mkdir("folder");
        if (path != "-")
            w.useFile(path.isEmpty() ? path : w.path(path));
        if (path == "a.txt") { // Browse: Cancel keeps the path, a choice replaces it
            w.wiz->txtOpenFile->setText("old");
            w.fake.openPaths << "" << w.path(path);
            w.wiz->cmdOpenBrowse->click();
            QCOMPARE(w.wiz->txtOpenFile->text(), "old");
            w.wiz->cmdOpenBrowse->click();
            QVERIFY(w.wiz->txtOpenFile->text() == w.path(path) && w.fake.dialogTitles == QStringList(2, "Browse..."));
        }
        w.walk(kind, PageTitle);
        w.wiz->txtTitleTitle->setText(title);
        w.wiz->cmdNext->click();
        if (w.wiz->PageShown() == PageOpen)
            w.wiz->cmdNext->click();
        QCOMPARE(int(w.wiz->PageShown()), page);
        if (page == PageNode)
            QCOMPARE(w.wiz->PictureShown(), 4);
        const QString shown = w.fake.messages.isEmpty() ? QString() : w.fake.messages[0].title + ": " + w.fake.messages[0].text;
        QCOMPARE(shown, message);
        if (!message.isEmpty())
            QCOMPARE(w.focus(), page == PageTitle ? "txtTitleTitle" : "txtOpenFile");
    }

    void keys()
    {
        Window w;
        w.wiz->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.wiz.get()));
        w.walk(2, PageTitle);
        QCoreApplication::processEvents();
        QCOMPARE(w.wiz->txtTitleTitle->selectedText(), "Untitled List");
        w.walk(2, PageNote);
        QCoreApplication::processEvents();
        QTest::keyClick(w.wiz->txtNoteNote, Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(w.wiz->txtNoteNote->toPlainText() == "\n" && w.wiz->PageShown() == PageNote);
        QTest::keyClick(w.wiz->txtNoteNote, Qt::Key_Return);
        QCOMPARE(w.wiz->PageShown(), PageFinish);
        // Back on the note page the hidden Finish stays the default: Enter breaks the line.
        w.wiz->cmdPrevious->click();
        QTest::keyClick(w.wiz->txtNoteNote, Qt::Key_Return);
        QVERIFY(w.wiz->PageShown() == PageNote && w.wiz->txtNoteNote->toPlainText().count('\n') == 2);
        w.wiz->cmdPrevious->click();
        w.wiz->cmdNext->click();
        QCoreApplication::processEvents();
        QCOMPARE(w.wiz->txtNoteNote->textCursor().selectedText().size(), 2);
    }

    void summaries()
    {
        Window w;
        const auto own = [&w](int kind) {
            w.walk(kind, PageFinish);
            const QStringList lines = w.summary();
            return lines.mid(6, lines.size() - 9).join('|');
        };
        w.walk(4, PageFinish);
        QCOMPARE(w.wiz->lblFinishInfo->text(),
                 "You have successfully finished the Hyperlink wizard.\r\n\r\nThe following are the preferences of the "
                 "Hyperlink you want to add:\r\n\r\nNode kind : Hyperlink\r\nTitle : Untitled Hyperlink\r\nNumber of "
                 "links : 0\r\nSubnode of : New Store\r\n\r\nIf you want to change the above preferences click on the "
                 "Previous button to come back to previous steps otherwise click Finish to insert the Hyperlink to your "
                 "Cairnholder.");
        w.open();
        w.wiz->imgcboTitleIcon->setCurrentIndex(w.wiz->imgcboTitleIcon->findData("StickUp"));
        QCOMPARE(own(0), "Selected icon : Stick Up");
        w.open();
        QCOMPARE(own(1), "Font style : Default");
        w.open();
        w.wiz->optFontForce->click();
        w.fake.colourAnswers << true;
        w.fake.nextColour = 0x0000FF;
        w.walk(1, PageFont); // the fonts are read on the way
        w.wiz->cmdFontForeColor->click();
        w.wiz->chkFontItalic->setCheckState(Qt::PartiallyChecked);
        QCOMPARE(own(1), "Font style : Custom|Font name : Arial|Font size : 10|Bold font : No|Italic font : Yes|"
                         "Underline font : No|Font color : Red 255  Green 0  Blue 0");
        while (w.wiz->PageShown() != PageOpen)
            w.wiz->cmdPrevious->click();
        w.useFile(w.file("a.txt", "a"));
        QCOMPARE(own(1), "Font style : Default");
        w.open();
        QCOMPARE(own(3), "Number of images : 0|Mode : Thumbnail mode");
        w.open();
        w.wiz->chkPreview->setChecked(true);
        QCOMPARE(own(3), "Number of images : 0|Mode : Preview mode");
    }

    void setUp()
    {
        Window w;
        const QString a = w.add(KindFolder), b = w.add(KindNote, a), c = w.add(KindFolder, RootKey);
        w.add(KindAlbum, c);
        w.main.SetNodeIcon(c, "Important");
        QVERIFY(w.main.MoveNode(a, c));
        w.main.SelectNode(w.add(KindList, a));
        w.fake.answers << MsgAnswer::Yes;
        w.main.mnuNodeDelete_Click();
        w.main.SelectNode(b);
        w.open();
        QVERIFY(!w.wiz->tvNodeNodes->currentItem());
        // Every node in the copy as in the main tree; choosing it gives its index.
        QStringList copy, tree;
        w.walk(0, PageNode);
        for (QTreeWidgetItemIterator it(w.wiz->tvNodeNodes); *it; ++it) {
            (*it)->setExpanded(true);
            const QString key = (*it)->data(0, Qt::UserRole).toString();
            const TreeNode *node = w.main.Nodes().find(key);
            QVERIFY(node && (*it)->icon(0).cacheKey() == TreeIcon(node->Image()).cacheKey());
            w.wiz->tvNodeNodes->setCurrentItem(*it);
            w.wiz->cmdNext->click();
            copy << QString("%1 %2 %3 %4").arg(w.wiz->ParentIndex).arg(key, (*it)->text(0),
                                                (*it)->parent() ? (*it)->parent()->data(0, Qt::UserRole).toString() : "");
            w.wiz->cmdPrevious->click();
        }
        for (int i = 1; i <= w.main.Nodes().Count(); ++i) {
            const TreeNode *node = w.main.Nodes().at(i);
            tree << QString("%1 %2 %3 %4").arg(i).arg(node->Key(), node->Text(), node->ParentKey());
        }
        std::sort(copy.begin(), copy.end());
        std::sort(tree.begin(), tree.end());
        QCOMPARE(copy, tree);

        QComboBox *icons = w.wiz->imgcboTitleIcon;
        QCOMPARE(icons->count(), 52);
        QVERIFY(icons->currentData() == "Normal" && icons->findData("MissionImpossible") < 0);
        QVERIFY(icons->findText("Checked") >= 0 && icons->findText("RedPeel") >= 0);

        // The fonts: read on the first font page, not at set-up; then at once.
        QVERIFY(w.wiz->cboFontFonts->count() == 0 && w.wiz->cboFontSize->currentIndex() < 0);
        w.walk(1, PageFont);
        QVERIFY(w.fontReads == 1 && w.wiz->cboFontFonts->currentText() == "Arial");
        w.open();
        QVERIFY(w.wiz->cboFontFonts->count() == 2 && w.wiz->cboFontSize->currentText() == "10");
        w.walk(1, PageFont);
        QCOMPARE(w.fontReads, 1);
        programState().FontNames = {"", "Zeta", "arial"};
        w.open();
        QVERIFY(w.wiz->cboFontFonts->count() == 2 && w.wiz->cboFontFonts->currentIndex() < 0);
        QCOMPARE(w.wiz->txtFontSample->font().family(), QFont("Arial").family());
    }

    void finish_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text"); // of the new note page
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("tag");
        QTest::newRow("Folder") << 0 << "" << "" << "Folder2" << "2,3";
        QTest::newRow("Note, default") << 1 << "" << "" << "Note1" << "1,3";
        QTest::newRow("Note, style") << 1 << "style" << "" << "Note1" << "1,3";
        QTest::newRow("Note, txt") << 1 << "a.txt" << "one\ntwo" << "Note1" << "1,3";
        QTest::newRow("Note, RTF") << 1 << "b.RTF" << "Bold plain" << "Note1" << "1,3";
        QTest::newRow("List") << 2 << "" << "" << "List1" << "1,3";
        QTest::newRow("Album") << 3 << "" << "" << "Album2" << "2,4,low";
        QTest::newRow("Hyperlink") << 4 << "" << "" << "Hyper1" << "1,3";
    }
    void finish()
    {
        QFETCH(int, kind);
        QFETCH(QString, file);
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(QString, tag);
        Window w;
        programState().DefaultFontName = "Zeta";
        const QString parent = w.add(KindFolder);
        w.main.RenameNode(parent, "a\\b");
        if (kind == 3)
            w.add(KindAlbum, parent); // its page index is taken
        w.main.SelectNode(RootKey);
        w.saveAs(w.path("doc.cnh"));
        w.open();
        w.file("a.txt", "one\r\ntwo");
        w.file("b.RTF", "{\\rtf1 {\\b Bold} plain}");
        if (file == "style") {
            w.wiz->optFontForce->click();
            w.wiz->chkFontBold->setChecked(true);
            w.fake.colourAnswers << true;
            w.fake.nextColour = 0xFF;
            w.wiz->cmdFontForeColor->click();
        } else if (!file.isEmpty()) {
            w.useFile(w.path(file));
        }
        w.wiz->chkPreview->setChecked(true);
        w.walk(kind, PageTitle);
        w.wiz->txtTitleTitle->setText(" New ");
        w.wiz->imgcboTitleIcon->setCurrentIndex(w.wiz->imgcboTitleIcon->findData("StickUp"));
        w.walk(kind, PageNode);
        w.wiz->tvNodeNodes->setCurrentItem(w.wiz->tvNodeNodes->topLevelItem(0)->child(0));
        w.walk(kind, PageNote);
        w.wiz->txtNoteNote->setPlainText("box");
        w.walk(kind, PageFinish);
        w.wiz->cmdFinish->click();
        QVERIFY(!w.wiz->isVisible() && !programState().Saved);
        QCOMPARE(w.main.SelectedKey(), key);
        const TreeNode *node = w.main.Nodes().find(key);
        QVERIFY(node->ParentKey() == parent && node->Text() == " New " && node->Tag() == tag);
        QCOMPARE(node->Image(), kind == 0 ? "StickUp" : NewNodeIcon(kind + 1));
        QVERIFY(w.header() == " New " && test::Panel(w.main, "Level") == "Level: 2");
        QCOMPARE(w.main.Boxes().txtNote(TagValue(TagNoteBox, tag))->toPlainText(), "box");
        if (kind == 1) {
            const NoteContent *note = w.main.Notes().contentOf(key);
            QCOMPARE(note->document.toPlainText(), text);
            if (file != "b.RTF")
                QCOMPARE(note->header.fontName, file == "style" ? "Arial" : "Zeta");
            QCOMPARE(note->formatted, file == "b.RTF");
            QVERIFY(w.main.Notes().view()->document() == &note->document);
        }
        // Saved from its body before anything is typed; the same bytes again after a reopen.
        w.saveAs(w.path("doc.cnh"));
        const QByteArray bytes = fixtures::fileBytes(w.path("doc.cnh"));
        if (file == "style")
            QVERIFY(bytes.contains("Arial‡information splitter‡True‡information splitter‡False‡information "
                                   "splitter‡10‡information splitter‡False‡information splitter‡False‡information splitter‡255"));
        QVERIFY(w.main.OpenDocument(w.path("doc.cnh")));
        w.saveAs(w.path("again.cnh"));
        QCOMPARE(fixtures::fileBytes(w.path("again.cnh")), bytes);
    }

    void finishRefused()
    {
        Window w;
        w.useFile(w.file("a.txt", "a"));
        w.walk(1, PageFinish);
        QFile::remove(w.path("a.txt"));
        w.wiz->cmdFinish->click();
        for (int i = 0; i < 255; ++i)
            w.add(KindFolder);
        w.open();
        w.walk(0, PageFinish);
        const int count = w.main.Nodes().Count();
        w.wiz->cmdFinish->click();
        QVERIFY(w.wiz->isVisible() && w.wiz->PageShown() == PageFinish && w.main.Nodes().Count() == count);
        QCOMPARE(w.fake.messageTexts(), QStringList({"The file does not exist or cannot be opend.",
                                                    "You cannot add more than 255 node to a subnode."}));
    }

    void closing()
    {
        Window w;
        w.wiz.reset();
        w.saveAs(w.path("doc.cnh"));
        const std::function<void(frmWizard *)> ends[] = {
            [](frmWizard *d) { d->cmdCancel->click(); },
            [](frmWizard *d) { QTest::keyClick(d, Qt::Key_Escape); },
            [](frmWizard *d) { d->close(); },
        };
        for (const auto &end : ends) {
            test::onDialog<frmWizard>([&](frmWizard *d) {
                QCOMPARE(w.main.cursor().shape(), Qt::ArrowCursor);
                for (int i = 0; i < 4; ++i)
                    d->cmdNext->click();
                programState().FromWizard = programState().WizardEditMode = true;
                end(d);
            });
            w.main.mnuNodeWizard_Click();
            QVERIFY(!programState().FromWizard && !programState().WizardEditMode && programState().Saved);
            QCOMPARE(w.main.Nodes().Count(), 1);
        }
    }
};

QTEST_MAIN(TestWizard)
#include "test_wizard.moc"
