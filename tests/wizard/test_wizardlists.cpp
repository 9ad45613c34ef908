// The node wizard's item lists: toolbars, rows and keys, the real dialogs
// on them, and what Finish makes of them.
#include "../tree/DocFixtures.h"
#include "../tree/MainWindowFixture.h"
#include "album/frmAddPic.h"
#include "album/frmReadPic.h"
#include "album/mdlMemory.h"
#include "list/FieldListView.h"
#include "list/ListPage.h"
#include "list/frmAddItem.h"
#include "list/frmAddNew.h"
#include "list/frmConstraint.h"
#include "notelink/HyperPage.h"
#include "notelink/frmAddLink.h"
#include "wizard/WizardLists.h"
#include "wizard/frmWizard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>

using namespace cairn;
using test::onDialog;

namespace {

struct Wizard : test::MainWindow {
    std::unique_ptr<frmWizard> wiz = std::make_unique<frmWizard>(main);
    Wizard() { wiz->show(); }
    QTreeWidget *list(int i) const { return QList<QTreeWidget *>{wiz->lvItems, wiz->lvAlbum, wiz->lvLinks}[i]; }
    void press(int i, const char *key)
    {
        ToolbarButton(QList<QToolBar *>{wiz->tbButtons, wiz->tbAlbum, wiz->tbHyper}[i], key)->trigger();
    }
    // The toolbar's buttons as 1 (enabled) and 0, then the row texts.
    QString state(int i) const
    {
        QString s;
        for (QAction *a : QList<QToolBar *>{wiz->tbButtons, wiz->tbAlbum, wiz->tbHyper}[i]->actions())
            s += a->isSeparator() ? "" : a->isEnabled() ? "1" : "0";
        for (int r = 0; r < list(i)->topLevelItemCount(); ++r)
            s += (r ? "," : " ") + list(i)->topLevelItem(r)->text(0);
        return s;
    }
    // Rows named by the letters: fields with their own tag, pictures, links ("a" an e-mail one).
    void fill(int i, const QString &names)
    {
        for (const QString c : names.split("", Qt::SkipEmptyParts)) {
            const int at = list(i)->topLevelItemCount();
            if (i == 0)
                wiz->lvItems->insertRow(at, {c, "Text", "No", c, c + "¶"});
            else if (i == 1)
                PictureListView(*list(1)).insert(at, {{path(c + ".png"), c}});
            else
                LinkListView(*list(2)).insert(at, {{c, c, c == "a" ? "Email" : "WWW"}});
        }
    }
    // A click on a row, the list's page shown.
    void click(int i, int row, Qt::KeyboardModifiers keys = {}, bool twice = false)
    {
        while (!list(i)->isVisible() && wiz->cmdPrevious->isEnabled())
            wiz->cmdPrevious->click();
        wiz->cboNodeKindNodes->setCurrentIndex(i + 2);
        for (int n = 0; n < 2 && !list(i)->isVisible(); ++n)
            wiz->cmdNext->click();
        const QPoint at = list(i)->visualItemRect(list(i)->topLevelItem(row)).center();
        twice ? QTest::mouseDClick(list(i)->viewport(), Qt::LeftButton, keys, at)
              : QTest::mouseClick(list(i)->viewport(), Qt::LeftButton, keys, at);
    }
};

} // namespace

class TestWizardLists : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void buttonsRowsAndKeys()
    {
        // Fresh; one row; two, the first then the last current; two selected
        // by Ctrl+click; Ctrl+A on one selected row; three scattered rows of
        // five deleted; then every row.
        const QString expected[] = {"10000|11100 a|11101 a,b|11110 a,b|11101 a,b|1|11101 b,e|10000",
                                    "100|111 a|111 a,b|111 a,b|110 a,b|1|111 b,e|100",
                                    "100|111 a|111 a,b|111 a,b|110 a,b|2|111 b,e|100"};
        for (int i = 0; i < 3; ++i) {
            Wizard w;
            QStringList got{w.state(i)};
            for (auto [rows, row, keys] : {std::tuple{"a", 0, Qt::NoModifier}, {"b", 0, Qt::NoModifier},
                                           {"", 1, Qt::NoModifier}, {"", 0, Qt::ControlModifier}})
                w.fill(i, rows), w.click(i, row, keys), got << w.state(i);
            w.click(i, 0);
            QTest::keyClick(w.list(i), Qt::Key_A, Qt::ControlModifier);
            got << QString::number(w.list(i)->selectedItems().size());
            w.fill(i, "cde");
            w.list(i)->clearSelection();
            for (int r : {3, 0, 2})
                w.list(i)->topLevelItem(r)->setSelected(true);
            w.press(i, "Delete");
            got << w.state(i);
            // A current row not selected: the edits and double-clicks open nothing.
            w.list(i)->clearSelection();
            QTimer::singleShot(0, [] {
                QWidget *d = QApplication::activeModalWidget();
                QVERIFY(!d || (d->close(), false));
            });
            w.press(i, i ? "Edit" : "Property");
            w.wiz->lvItems_DblClick(), w.wiz->lvAlbum_DblClick(), w.wiz->lvLinks_DblClick();
            QCoreApplication::processEvents();
            w.list(i)->selectAll();
            w.press(i, "Delete");
            QCOMPARE((got << w.state(i)).join('|'), expected[i]);
        }
        // Up and Down move the whole row and leave it selected.
        Wizard w;
        w.fill(0, "xyz");
        const FieldRow x = w.wiz->lvItems->row(0);
        w.click(0, 0);
        w.press(0, "Down"), w.press(0, "Down"), w.press(0, "Up");
        QVERIFY(w.state(0) == "11111 y,x,z" && w.wiz->lvItems->row(1) == x && SelectedCurrentRow(*w.wiz->lvItems) == 1);
    }

    void realDialogs()
    {
        Wizard w;
        const QString page = w.add(KindHyper);
        // Name (Text, two allowed strings) and When (Date, Auto Date), When
        // renamed in place; Name's strings come back, and Cancel keeps it.
        for (QString type : {"Text", "Date", "", "Cancel"}) {
            onDialog<frmAddNew>([&](frmAddNew *d) {
                QVERIFY(d->parentWidget() == w.wiz.get());
                if (type == "Text" || type == "Cancel")
                    onDialog<frmConstraint>([type](frmConstraint *c) {
                        QCOMPARE(c->strings(), type == "Text" ? QStringList() : QStringList({"red", "blue"}));
                        c->addString("red"), c->addString("blue"), c->cmdOK->click();
                    }),
                        d->Toolbar1_ButtonClick(ToolbarButton(d->Toolbar1, "Constraint"));
                d->txtName->setText(type == "Text" ? "Name" : type == "Date" ? "Whenx" : "When");
                d->cboType->setCurrentText(type.isEmpty() ? d->cboType->currentText() : type);
                d->chkDate->setChecked(true);
                type == "Cancel" ? d->reject() : d->cmdOK_Click();
            });
            if (type == "Cancel")
                w.click(0, 0);
            w.press(0, type.size() == 4 ? "AddNew" : "Property");
        }
        QCOMPARE(w.wiz->lvItems->row(0).tag + w.wiz->lvItems->row(1).tag, "Text,,0,0,1¶red¶blueDate,,0,0,1¶");
        // Three pictures at once, the second retitled.
        w.fake.openPaths << QStringList{w.path("a"), w.path("b"), w.path("c")}.join('\n');
        onDialog<frmAddPic>([](frmAddPic *d) { d->cmdBrowse_Click(), d->cmdOK_Click(); });
        w.press(1, "New");
        w.click(1, 1);
        onDialog<frmAddPic>([&](frmAddPic *d) {
            QVERIFY(d->windowTitle() == "Modify Image" && d->parentWidget() == w.wiz.get());
            d->txtTitle->setText("Bee"), d->cmdOK_Click();
        });
        w.press(1, "Edit");
        QVERIFY(w.state(1) == "111 a,Bee,c" && w.list(1)->topLevelItem(1)->text(1) == w.path("b"));
        // An e-mail and a web link; a picture Edit, then the e-mail link
        // edited by a double-click: only the wizard's list changes.
        for (int kind : {2, 3})
            onDialog<frmAddLink>([&, kind](frmAddLink *d) {
                QVERIFY(d->parentWidget() == w.wiz.get());
                d->cboKind->setCurrentIndex(kind), Q_EMIT d->cboKind->activated(kind);
                d->txtPath->setText(kind == 2 ? "ann@example.org" : "example.org");
                d->txtTitle->setText(d->txtPath->text()), d->cmdOK_Click();
            }),
                w.press(2, "New");
        onDialog<frmAddPic>([](frmAddPic *d) { d->reject(); });
        w.press(1, "Edit");
        w.click(2, 0);
        onDialog<frmAddLink>([](frmAddLink *d) { d->txtTitle->setText("Ann"), d->cmdOK_Click(); });
        w.click(2, 0, {}, true);
        QCOMPARE(LinkListView(*w.list(2)).rows(), QList<LinkRow>({{"Ann", "ann@example.org", "Email"},
                                                                   {"example.org", "example.org", "WWW"}}));
        QVERIFY(w.main.Links().contentOf(page)->body().links.isEmpty());
    }

    void finish_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("how"); // album: list mode, no rows, Cancel in the loader, free memory 4 %
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("contents");
        QTest::newRow("List") << 2 << "" << "1,2" << "a=a¶ b=b¶ ";
        QTest::newRow("Hyperlink") << 4 << "" << "1,2" << "a=mailto:a b=b ";
        QTest::newRow("thumbnails") << 3 << "" << "1,2" << "a b c ";
        QTest::newRow("list mode") << 3 << "list" << "1,2,low" << "a b c ";
        QTest::newRow("no rows") << 3 << "none" << "1,2" << "";
        QTest::newRow("Cancel") << 3 << "cancel" << "1,2" << "";
        QTest::newRow("low memory") << 3 << "low" << "2,2,low" << "a b c ";
    }
    void finish()
    {
        QFETCH(int, kind);
        QFETCH(QString, how);
        QFETCH(QString, tag);
        QFETCH(QString, contents);
        Wizard w;
        w.fill(kind - 2, how == "none" ? "" : kind == 3 ? "abc" : "ab");
        QImage image(8, 8, QImage::Format_RGB32);
        for (QChar c : QString("abc"))
            image.save(w.path(c + QString(".png")));
        w.wiz->chkPreview->setChecked(how == "list");
        if (how == "low")
            SetMemoryFigures(4ull << 30, 100ull << 30), w.fake.answers << MsgAnswer::Yes;
        bool loader = false;
        QTimer::singleShot(0, [&] {
            if (auto *d = qobject_cast<frmReadPic *>(QApplication::activeModalWidget()))
                loader = true, how == "cancel" ? d->cmdCancel_Click() : void();
        });
        w.wiz->cboNodeKindNodes->setCurrentIndex(kind);
        w.wiz->txtTitleTitle->setText("‡ \\ Ωμέγα");
        w.wiz->cmdFinish_Click();
        ClearMemoryFigures();
        const QString key = w.main.SelectedKey();
        QVERIFY(!w.wiz->isVisible() && !programState().FromWizard && !programState().WizardEditMode);
        QVERIFY(w.tag(key) == tag && loader == (kind == 3 && how != "none"));
        // Saved, reopened and saved again: the same bytes, with the contents.
        w.saveAs(w.path("a.cnh"));
        Document doc;
        DocumentError error;
        QVERIFY(w.main.OpenDocument(w.path("a.cnh")) && w.name(key) == "‡ \\ Ωμέγα");
        w.saveAs(w.path("b.cnh"));
        QVERIFY(ReadDocumentFile(w.path("b.cnh"), &doc, &error));
        QCOMPARE(fixtures::fileBytes(w.path("b.cnh")), fixtures::fileBytes(w.path("a.cnh")));
        QString got;
        const NodeBody body = doc.nodes.last().body.decoded(kind + 1);
        for (const ListColumn &c : body.list().columns)
            got += c.text + "=" + c.definition + " ";
        for (const LinkRow &l : body.hyper().links)
            got += l.title + "=" + l.target + " ";
        for (const AlbumPicture &p : body.album().pictures)
            got += p.title + " ";
        QCOMPARE(got, contents);
        // A page's Fields dialog lists the page's fields.
        w.main.SelectNode(key);
        if (kind == 2)
            onDialog<frmAddItem>([](frmAddItem *d) { QCOMPARE(d->lvItems->count(), 2); d->reject(); }),
                w.main.Lists().showFieldsDialog();
    }
};

QTEST_MAIN(TestWizardLists)
#include "test_wizardlists.moc"
