// The node wizard's item lists: toolbars, rows and keys, the real dialogs
// on them, and what Finish makes of them.
#include "../tree/MainWindowFixture.h"
#include "album/AlbumPage.h"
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
    QToolBar *bar(int i) const { return QList<QToolBar *>{wiz->tbButtons, wiz->tbAlbum, wiz->tbHyper}[i]; }
    void press(int i, const char *key) { ToolbarButton(bar(i), key)->trigger(); }
    QString states(int i) const
    {
        QString s;
        for (QAction *a : bar(i)->actions())
            s += a->isSeparator() ? "" : a->isEnabled() ? "1" : "0";
        return s;
    }
    // Rows named by the letters: fields with their own tag, pictures, links.
    void fill(int i, const QString &names)
    {
        for (const QString c : names.split("", Qt::SkipEmptyParts)) {
            const int at = list(i)->topLevelItemCount();
            if (i == 0)
                wiz->lvItems->insertRow(at, {c, "Text", "No", c, c + "¶"});
            else if (i == 1)
                PictureListView(*list(1)).insert(at, {{path(c + ".png"), c}});
            else
                LinkListView(*list(2)).insert(at, {{c, c, "WWW"}});
        }
    }
    // A click on a row, on the list's page.
    void click(int i, int row, Qt::KeyboardModifiers keys = {})
    {
        while (!list(i)->isVisible() && wiz->cmdPrevious->isEnabled())
            wiz->cmdPrevious->click();
        wiz->cboNodeKindNodes->setCurrentIndex(i + 2);
        for (int n = 0; n < 2 && !list(i)->isVisible(); ++n)
            wiz->cmdNext->click();
        QTest::mouseClick(list(i)->viewport(), Qt::LeftButton, keys,
                          list(i)->visualItemRect(list(i)->topLevelItem(row)).center());
    }
    QString texts(int i) const
    {
        QString s;
        for (int r = 0; r < list(i)->topLevelItemCount(); ++r)
            s += list(i)->topLevelItem(r)->text(0);
        return s;
    }
    QString finish(int kind)
    {
        wiz->cboNodeKindNodes->setCurrentIndex(kind);
        wiz->txtTitleTitle->setText("‡ \\ Ωμέγα");
        wiz->cmdFinish_Click();
        return main.SelectedKey();
    }
    // Saved, reopened and saved again with the same bytes: the bytes.
    QByteArray saveTwice()
    {
        saveAs(path("a.cnh"));
        QFile a(path("a.cnh")), b(path("b.cnh"));
        const bool reopened = a.open(QIODevice::ReadOnly) && main.OpenDocument(a.fileName());
        saveAs(b.fileName());
        return reopened && b.open(QIODevice::ReadOnly) && b.readAll() == a.readAll() ? (a.seek(0), a.readAll()) : "";
    }
};

} // namespace

class TestWizardLists : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void buttonsRowsAndKeys()
    {
        // Fresh; one row; two, the first then the last current; two
        // selected by Ctrl+click; the rows Ctrl+A on one row selects.
        const QString expected[] = {"10000 11100 11101 11110 11101 1", "100 111 111 111 110 1", "100 111 111 111 110 2"};
        for (int i = 0; i < 3; ++i) {
            Wizard w;
            QString got = w.states(i);
            for (auto [rows, row, keys] : {std::tuple{"a", 0, Qt::NoModifier}, {"b", 0, Qt::NoModifier},
                                           {"", 1, Qt::NoModifier}, {"", 0, Qt::ControlModifier}}) {
                w.fill(i, rows);
                w.click(i, row, keys);
                got += " " + w.states(i);
            }
            w.click(i, 0);
            QTest::keyClick(w.list(i), Qt::Key_A, Qt::ControlModifier);
            QCOMPARE(got + " " + QString::number(w.list(i)->selectedItems().size()), expected[i]);
            // Three scattered rows of five go; the others keep their order.
            w.fill(i, "cde");
            w.list(i)->clearSelection();
            for (int r : {3, 0, 2})
                w.list(i)->topLevelItem(r)->setSelected(true);
            w.press(i, "Delete");
            QCOMPARE(w.texts(i), "be");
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
            QCOMPARE(w.states(i), expected[i].left(i ? 3 : 5));
        }
        // Up and Down move the whole row and leave it selected.
        Wizard w;
        w.fill(0, "xyz");
        const FieldRow x = w.wiz->lvItems->row(0);
        w.click(0, 0);
        w.press(0, "Down"), w.press(0, "Down"), w.press(0, "Up");
        QVERIFY(w.texts(0) == "yxz" && w.wiz->lvItems->row(1) == x && SelectedCurrentRow(*w.wiz->lvItems) == 1);
    }

    void realDialogs()
    {
        Wizard w;
        const QString page = w.add(KindHyper);
        // Name (Text, two allowed strings) and When (Date, Auto Date), When
        // then renamed in place; Name's strings come back, and Cancel keeps it.
        for (QString type : {"Text", "Date", "", "Cancel"}) {
            onDialog<frmAddNew>([&](frmAddNew *d) {
                QVERIFY(d->parentWidget() == w.wiz.get());
                if (type != "Date" && type != "")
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
        QCOMPARE(w.texts(0), "NameWhen");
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
        QVERIFY(w.texts(1) == "aBeec" && w.list(1)->topLevelItem(1)->text(1) == w.path("b"));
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
        QTest::mouseDClick(w.list(2)->viewport(), Qt::LeftButton, {}, w.list(2)->visualItemRect(w.list(2)->topLevelItem(0)).center());
        QVERIFY(w.texts(2) == "Annexample.org" && w.main.Links().contentOf(page)->body().links.isEmpty());
        // Finish: "mailto:" before the e-mail address only; the odd name survives.
        const QString hyper = w.finish(4);
        QVERIFY(!programState().FromWizard && !programState().WizardEditMode);
        QCOMPARE(w.main.Links().contentOf(hyper)->body().links,
                 QList<LinkRow>({{"Ann", "mailto:ann@example.org", "Email"}, {"example.org", "example.org", "WWW"}}));
        QVERIFY(!w.saveTwice().isEmpty() && w.name(hyper) == "‡ \\ Ωμέγα");
        // The page's own link New adds to the page again.
        w.main.SelectNode(page);
        onDialog<frmAddLink>([](frmAddLink *d) { d->txtPath->setText("/x"), d->txtTitle->setText("x"), d->cmdOK_Click(); });
        w.main.Links().tbHyper_ButtonClick(ToolbarButton(w.main.Links().tbHyper, "New"));
        QCOMPARE(w.main.Links().contentOf(page)->body().links.size(), 1);
    }

    void finishList()
    {
        Wizard w;
        w.fill(0, "ab");
        w.wiz->lvItems->setRow(0, {"a", "Text", "No", "No", "Text,,0,0,0¶x,ÿÿcannot changeÿÿ"});
        const QString list = w.finish(2);
        QVERIFY(w.saveTwice().contains("2‡information splitter‡0‡information splitter‡\na‡information "
                                       "splitter‡Text,,0,0,0¶x‡information splitter‡1440‡information splitter‡\nb"));
        w.main.SelectNode(list);
        onDialog<frmAddItem>([](frmAddItem *d) { QCOMPARE(d->lvItems->count(), 2); d->reject(); });
        w.main.Lists().showFieldsDialog();
    }

    void finishAlbum_data()
    {
        QTest::addColumn<int>("pictures");
        QTest::addColumn<QString>("how"); // list mode, Cancel in the loader, free memory 4 %
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("titles");
        QTest::newRow("thumbnails") << 3 << "" << "1,2" << "abc";
        QTest::newRow("list") << 3 << "list" << "1,2,low" << "abc";
        QTest::newRow("none") << 0 << "" << "1,2" << "";
        QTest::newRow("cancel") << 3 << "cancel" << "1,2" << "";
        QTest::newRow("low memory") << 3 << "low" << "2,2,low" << "abc";
    }
    void finishAlbum()
    {
        QFETCH(int, pictures);
        QFETCH(QString, how);
        QFETCH(QString, tag);
        QFETCH(QString, titles);
        Wizard w;
        w.fill(1, QString("abc").left(pictures));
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
        const QString key = w.finish(3);
        ClearMemoryFigures();
        QVERIFY(!w.wiz->isVisible() && !programState().FromWizard && loader == (pictures > 0));
        QCOMPARE(w.tag(key), tag);
        QString got;
        for (const AlbumPicture &p : w.main.Albums().collect(*w.main.Nodes().find(key)).album().pictures)
            got += p.title;
        QVERIFY(!w.saveTwice().isEmpty());
        QCOMPARE(got, titles);
    }
};

QTEST_MAIN(TestWizardLists)
#include "test_wizardlists.moc"
