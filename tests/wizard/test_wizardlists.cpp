// The node wizard's item lists: their toolbars, rows and keys, the real
// field, picture and link dialogs on them, and what Finish makes of them.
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
#include "pages/PageKind.h"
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
    QStringList shown; // the windows shown since, by object name
    struct Watch : QObject {
        QStringList *names;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget *>(o)->isWindow())
                *names << o->objectName();
            return false;
        }
    } watch;
    Wizard()
    {
        watch.names = &shown;
        qApp->installEventFilter(&watch);
        wiz->show();
    }
    QTreeWidget *list(int i) const { return i == 0 ? wiz->lvItems : i == 1 ? wiz->lvAlbum : wiz->lvLinks; }
    QToolBar *bar(int i) const { return i == 0 ? wiz->tbButtons : i == 1 ? wiz->tbAlbum : wiz->tbHyper; }
    void press(int i, const char *key) { ToolbarButton(bar(i), key)->trigger(); }
    QString states(int i) const
    {
        QString s;
        for (QAction *a : bar(i)->actions())
            if (!a->isSeparator())
                s += a->isEnabled() ? u'1' : u'0';
        return s;
    }
    // Rows named by the letters, each with its own cells and tag.
    void fill(int i, const QString &names)
    {
        for (QChar c : names) {
            if (i == 0)
                wiz->lvItems->insertRow(wiz->lvItems->count(), {c, "Text", "No", c, QString(c) + "¶"});
            else if (i == 1)
                PictureListView(*list(1)).insert(list(1)->topLevelItemCount(), {{"/p/" + QString(c), c}});
            else
                LinkListView(*list(2)).insert(list(2)->topLevelItemCount(), {{c, "t" + QString(c), "WWW"}});
        }
    }
    // Walks to the list's page (clicks need it shown) and clicks a row.
    void click(int i, int row, Qt::KeyboardModifiers keys = {})
    {
        QTreeWidget *l = list(i);
        if (!l->isVisible()) {
            while (wiz->cmdPrevious->isEnabled())
                wiz->cmdPrevious->click();
            wiz->cboNodeKindNodes->setCurrentIndex(i + 2);
            wiz->cmdNext->click();
            wiz->cmdNext->click();
        }
        QTest::mouseClick(l->viewport(), Qt::LeftButton, keys, l->visualItemRect(l->topLevelItem(row)).center());
    }
    QString texts(int i) const
    {
        QString s;
        for (int r = 0; r < list(i)->topLevelItemCount(); ++r)
            s += list(i)->topLevelItem(r)->text(0);
        return s;
    }
    void finish(int kind)
    {
        wiz->cboNodeKindNodes->setCurrentIndex(kind);
        wiz->txtTitleTitle->setText("‡ \\ Ωμέγα");
        wiz->cmdFinish_Click();
    }
    // Saved, reopened and saved again: the bytes of both saves, which must agree.
    QByteArray saveTwice()
    {
        saveAs(path("a.cnh"));
        const QByteArray bytes = fixtures::fileBytes(path("a.cnh"));
        if (!main.OpenDocument(path("a.cnh")))
            return {};
        saveAs(path("b.cnh"));
        return fixtures::fileBytes(path("b.cnh")) == bytes ? bytes : QByteArray("differ");
    }
};

} // namespace

class TestWizardLists : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { programState() = ProgramState(); }

    void buttonsRowsAndKeys()
    {
        // Per list: fresh, one row, two with the first then the last current,
        // two selected by Ctrl+click, Ctrl+A on one selected row.
        const QStringList expected[] = {{"10000", "11100", "11101", "11110", "11101", "1"},
                                        {"100", "111", "111", "111", "110", "1"},
                                        {"100", "111", "111", "111", "110", "2"}};
        for (int i = 0; i < 3; ++i) {
            Wizard w;
            QStringList got{w.states(i)};
            w.fill(i, "a");
            w.click(i, 0);
            got << w.states(i);
            w.fill(i, "b");
            w.click(i, 0);
            got << w.states(i);
            w.click(i, 1);
            got << w.states(i);
            w.click(i, 0, Qt::ControlModifier);
            got << w.states(i);
            w.click(i, 0);
            QTest::keyClick(w.list(i), Qt::Key_A, Qt::ControlModifier);
            got << QString::number(w.list(i)->selectedItems().size());
            QCOMPARE(got, expected[i]);

            // Three scattered rows of five go, the others keep their order.
            w.fill(i, "cde");
            w.list(i)->clearSelection();
            for (int r : {3, 0, 2})
                w.list(i)->topLevelItem(r)->setSelected(true);
            w.press(i, "Delete");
            QCOMPARE(w.texts(i), "be");
            w.list(i)->selectAll();
            w.press(i, "Delete");
            QCOMPARE(w.states(i), expected[i][0]);
            // Nothing selected: the edits and double-clicks open nothing.
            w.fill(i, "f");
            w.press(i, i ? "Edit" : "Property");
            w.wiz->lvItems_DblClick();
            w.wiz->lvAlbum_DblClick();
            w.wiz->lvLinks_DblClick();
            QCOMPARE(w.shown, QStringList({"frmWizard"}));
        }

        Wizard w;
        w.wiz->lvItems->insertRow(0, {"x", "Date", "Yes", "No", "Date,,0,1,0¶"});
        w.fill(0, "yz");
        const FieldRow x = w.wiz->lvItems->row(0);
        w.click(0, 0);
        w.press(0, "Down");
        w.press(0, "Down");
        QVERIFY(w.wiz->lvItems->row(2) == x && SelectedCurrentRow(*w.wiz->lvItems) == 2);
        w.press(0, "Up");
        QVERIFY(w.texts(0) == "yxz" && w.wiz->lvItems->row(1) == x && w.states(0) == "11111");
    }

    void realDialogs()
    {
        Wizard w;
        const QString page = w.add(KindHyper);
        w.main.Links().contentOf(page)->setBody(HyperBody{{{"p", "/p", "File"}}});
        // Fields: Name (Text, two allowed strings), When (Date, Auto Date).
        for (const char *type : {"Text", "Date"}) {
            onDialog<frmAddNew>([&](frmAddNew *d) {
                QVERIFY(d->parentWidget() == w.wiz.get());
                d->txtName->setText(type == QString("Text") ? "Name" : "When");
                d->cboType->setCurrentText(type);
                d->chkDate->setChecked(true);
                if (type == QString("Text")) {
                    onDialog<frmConstraint>([](frmConstraint *c) {
                        c->addString("red");
                        c->addString("blue");
                        c->cmdOK->click();
                    });
                    d->Toolbar1_ButtonClick(ToolbarButton(d->Toolbar1, "Constraint"));
                }
                d->cmdOK->click();
            });
            w.press(0, "AddNew");
        }
        // When edited in place; then Name opened, its strings back, and cancelled.
        onDialog<frmAddNew>([](frmAddNew *d) { d->txtName->setText("When!"), d->cmdOK->click(); });
        w.press(0, "Property");
        w.click(0, 0);
        onDialog<frmAddNew>([](frmAddNew *d) {
            onDialog<frmConstraint>([](frmConstraint *c) {
                QCOMPARE(c->strings(), QStringList({"red", "blue"}));
                c->cmdCancel->click();
            });
            d->Toolbar1_ButtonClick(ToolbarButton(d->Toolbar1, "Constraint"));
            d->txtName->setText("gone");
            d->cmdCancel->click();
        });
        w.press(0, "Property");
        QCOMPARE(w.texts(0), "NameWhen!");
        QCOMPARE(w.wiz->lvItems->row(0).tag + w.wiz->lvItems->row(1).tag, "Text,,0,0,1¶red¶blueDate,,0,0,1¶");

        // Three pictures at once, the second retitled.
        w.fake.openPaths << w.path("a.png") + "\n" + w.path("b.png") + "\n" + w.path("c.png");
        onDialog<frmAddPic>([](frmAddPic *d) { d->cmdBrowse_Click(), d->cmdOK_Click(); });
        w.press(1, "New");
        w.click(1, 1);
        onDialog<frmAddPic>([&](frmAddPic *d) {
            QVERIFY(d->windowTitle() == "Modify Image" && d->parentWidget() == w.wiz.get());
            d->txtTitle->setText("Bee");
            d->cmdOK_Click();
        });
        w.press(1, "Edit");
        QCOMPARE(w.texts(1), "a.pngBeec.png");
        QCOMPARE(w.list(1)->topLevelItem(1)->text(1), w.path("b.png"));

        // An e-mail and a web link; the picture Edit cancelled, then the
        // e-mail link edited by a double-click: only the wizard's list changes.
        for (auto [kind, target] : {std::pair{2, "ann@example.org"}, std::pair{3, "example.org"}})
            onDialog<frmAddLink>([&, kind = kind, target = target](frmAddLink *d) {
                QVERIFY(d->parentWidget() == w.wiz.get());
                d->cboKind->setCurrentIndex(kind);
                Q_EMIT d->cboKind->activated(kind);
                d->txtPath->setText(target);
                d->txtTitle->setText(target);
                d->cmdOK_Click();
            }),
                w.press(2, "New");
        onDialog<frmAddPic>([](frmAddPic *d) { d->cmdCancel->click(); });
        w.press(1, "Edit");
        w.click(2, 0);
        onDialog<frmAddLink>([](frmAddLink *d) { d->txtTitle->setText("Ann"), d->cmdOK_Click(); });
        QTest::mouseDClick(w.list(2)->viewport(), Qt::LeftButton, {}, w.list(2)->visualItemRect(w.list(2)->topLevelItem(0)).center());
        QCOMPARE(w.texts(2), "Annexample.org");
        QCOMPARE(w.main.Links().contentOf(page)->body().links.size(), 1);

        // Finish: the e-mail address alone gets "mailto:".
        w.main.SelectNode(RootKey);
        w.finish(4);
        QVERIFY(!programState().FromWizard && !programState().WizardEditMode);
        QCOMPARE(w.main.Links().contentOf(w.main.SelectedKey())->body().links,
                 QList<LinkRow>({{"Ann", "mailto:ann@example.org", "Email"}, {"example.org", "example.org", "WWW"}}));
        const QString hyper = w.main.SelectedKey();
        QVERIFY(!w.saveTwice().isEmpty() && w.name(hyper) == "‡ \\ Ωμέγα");
    }

    void finishListAndHyperlink()
    {
        Wizard w;
        w.fill(0, "ab");
        w.wiz->lvItems->setRow(0, {"a", "Text", "No", "No", "Text,,0,0,0¶x,ÿÿcannot changeÿÿ"});
        w.fill(2, "c");
        w.finish(2);
        const QString list = w.main.SelectedKey();
        QCOMPARE(w.main.Nodes().find(list)->Tag(), "1,2");
        QVERIFY(w.saveTwice().contains("2‡information splitter‡0‡information splitter‡\na‡information "
                                       "splitter‡Text,,0,0,0¶x‡information splitter‡1440‡information splitter‡\nb"));
        // A page's own dialogs are back on the page.
        w.main.SelectNode(list);
        onDialog<frmAddItem>([](frmAddItem *d) { QCOMPARE(d->lvItems->count(), 2); d->reject(); });
        w.main.Lists().showFieldsDialog();
        const QString hyper = w.add(KindHyper);
        onDialog<frmAddLink>([](frmAddLink *d) {
            d->txtPath->setText("/x"), d->txtTitle->setText("x"), d->cmdOK_Click();
        });
        w.main.Links().tbHyper_ButtonClick(ToolbarButton(w.main.Links().tbHyper, "New"));
        QCOMPARE(w.main.Links().contentOf(hyper)->body().links.size(), 1);
    }

    void finishAlbum_data()
    {
        QTest::addColumn<bool>("listMode");
        QTest::addColumn<int>("pictures");
        QTest::addColumn<QString>("ending"); // "cancel", "low" (free memory 4 %), or ""
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("titles");
        QTest::newRow("thumbnails") << false << 3 << "" << "1,2" << "a,b,c";
        QTest::newRow("list") << true << 3 << "" << "1,2,low" << "a,b,c";
        QTest::newRow("none") << false << 0 << "" << "1,2" << "";
        QTest::newRow("cancel") << false << 3 << "cancel" << "1,2" << "";
        QTest::newRow("low memory") << false << 3 << "low" << "2,2,low" << "a,b,c";
    }
    void finishAlbum()
    {
        QFETCH(bool, listMode);
        QFETCH(int, pictures);
        QFETCH(QString, ending);
        QFETCH(QString, tag);
        QFETCH(QString, titles);
        Wizard w;
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        for (int i = 0; i < pictures; ++i) {
            const QString name = QString(QChar('a' + i));
            image.save(w.path(name + ".png"));
            PictureListView(*w.list(1)).insert(i, {{w.path(name + ".png"), name}});
        }
        w.wiz->chkPreview->setChecked(listMode);
        if (ending == "low") {
            SetMemoryFigures(4ull << 30, 100ull << 30);
            w.fake.answers << MsgAnswer::Yes;
        }
        if (ending == "cancel")
            onDialog<frmReadPic>([](frmReadPic *d) { d->cmdCancel_Click(); });
        w.finish(3);
        ClearMemoryFigures();
        const QString key = w.main.SelectedKey();
        QVERIFY(!w.wiz->isVisible() && !programState().FromWizard);
        QCOMPARE(w.shown.contains("frmReadPic"), pictures > 0);
        QCOMPARE(w.main.Nodes().find(key)->Tag(), tag);
        QVERIFY(!w.saveTwice().isEmpty());
        Document doc;
        DocumentError error;
        QVERIFY(ReadDocumentFile(w.path("a.cnh"), &doc, &error));
        QStringList got;
        for (const AlbumPicture &p : doc.nodes.last().body.album().pictures)
            got << p.title;
        QCOMPARE(got.join(','), titles);
    }
};

QTEST_MAIN(TestWizardLists)
#include "test_wizardlists.moc"
