// The node wizard's item lists: toolbars, rows and keys, the link dialog
// over them, and an Album's or a Hyperlink's Finish.
#include "../shell/MainWindowFixture.h"
#include "album/AlbumWizardItems.h"
#include "album/frmReadPic.h"
#include "album/mdlMemory.h"
#include "list/FieldListView.h"
#include "list/frmAddNew.h"
#include "notelink/HyperPage.h"
#include "notelink/HyperWizardItems.h"
#include "notelink/frmAddLink.h"
#include "wizard/frmWizard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace cairn;
using namespace cairn::test;

namespace {

struct Wizard : test::MainWindow {
    std::unique_ptr<frmWizard> wiz = std::make_unique<frmWizard>(main);
    QTreeWidget *list(int i) const { return wiz->findChild<QTreeWidget *>(QStringList{"lvItems", "lvAlbum", "lvLinks"}[i]); }
    QToolBar *bar(int i) const { return wiz->findChild<QToolBar *>(QStringList{"tbButtons", "tbAlbum", "tbHyper"}[i]); }
    void press(int i, const char *key) { ToolbarButton(bar(i), key)->trigger(); }
    // The toolbar's buttons as 1 (enabled) and 0, then the rows' texts.
    QString state(int i) const
    {
        QString s;
        for (QAction *a : bar(i)->actions())
            s += a->isSeparator() ? "" : a->isEnabled() ? "1" : "0";
        for (int r = 0; r < list(i)->topLevelItemCount(); ++r)
            s += (r ? "," : " ") + list(i)->topLevelItem(r)->text(0);
        return s;
    }
    // Rows named by the letters: fields with their own tag, pictures, links ("a" an e-mail one).
    void fill(int i, const QString &names)
    {
        for (const QString &c : names.split("", Qt::SkipEmptyParts)) {
            const int at = list(i)->topLevelItemCount();
            if (i == 0)
                static_cast<FieldListView *>(list(0))->insertRow(at, {c, "Text", "No", c, c + "¶", {}});
            else if (i == 1)
                PictureListView(*list(1)).insert(at, {{path(c + ".png"), c}});
            else
                LinkListView(*list(2)).insert(at, {{c, c, c == "a" ? "Email" : "WWW"}});
        }
    }
    // Makes the row current and selected, alone or (add) with the others.
    void select(int i, int row, bool add = false)
    {
        if (!add)
            list(i)->clearSelection();
        list(i)->setCurrentItem(list(i)->topLevelItem(row), 0,
                                add ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect);
    }
};

} // namespace

class TestWizardLists : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void buttonsRowsAndKeys()
    {
        // Fresh; one row; two, the first then the last current; two
        // selected; Ctrl+A; three scattered rows of five deleted; all deleted.
        const QString expected[] = {"10000|11100 a|11101 a,b|11110 a,b|11101 a,b|1|11110 b,e|10000",
                                    "100|111 a|111 a,b|111 a,b|110 a,b|1|111 b,e|100",
                                    "100|111 a|111 a,b|111 a,b|110 a,b|2|111 b,e|100"};
        for (int i = 0; i < 3; ++i) {
            Wizard w;
            QStringList got{w.state(i)};
            for (auto [rows, row, add] : {std::tuple{"a", 0, false}, {"b", 0, false}, {"", 1, false}, {"", 0, true}})
                w.fill(i, rows), w.select(i, row, add), got << w.state(i);
            w.select(i, 0);
            QTest::keyClick(w.list(i), Qt::Key_A, Qt::ControlModifier);
            got << QString::number(w.list(i)->selectedItems().size());
            w.fill(i, "cde"), w.list(i)->clearSelection();
            for (int r : {3, 0, 2})
                w.select(i, r, true);
            w.press(i, "Delete");
            got << w.state(i);
            // A current row not selected: the edits and double-clicks open
            // nothing (a dialog shown would fail the test).
            w.list(i)->clearSelection(), w.press(i, i ? "Edit" : "Property");
            for (int j = 0; j < 3; ++j) Q_EMIT w.list(j)->itemDoubleClicked(w.list(j)->currentItem(), 0);
            w.list(i)->selectAll(), w.press(i, "Delete");
            QCOMPARE((got << w.state(i)).join('|'), expected[i]);
        }
    }

    void editsOverTheWizard()
    {
        // A picture Edit cancelled, then a link double-clicked and edited
        // over the wizard: its row changes, the address stays bare, and the
        // Hyperlink page of the main window is left alone. A field's
        // Property edits its row in place.
        Wizard w;
        const QString page = w.add(KindHyper);
        w.fill(1, "b"), w.fill(2, "a"), w.select(1, 0), w.select(2, 0);
        test::onDialog<QDialog>([](QDialog *d) { d->reject(); });
        w.press(1, "Edit");
        test::onDialog<frmAddLink>([&](frmAddLink *d) {
            QVERIFY(d->parentWidget() == w.wiz.get());
            d->txtTitle->setText("Ann"), d->cmdOK_Click();
        });
        Q_EMIT w.list(2)->itemDoubleClicked(w.list(2)->topLevelItem(0), 0);
        QCOMPARE(LinkListView(*w.list(2)).rows(), QList<LinkRow>({{"Ann", "a", "Email"}}));
        QVERIFY(w.state(1) == "111 b" && Links(w.main).contentOf(page)->body().links.isEmpty());
        w.fill(0, "f"), w.select(0, 0);
        test::onDialog<frmAddNew>([](frmAddNew *d) { d->txtName->setText("g"), d->cmdOK_Click(); });
        w.press(0, "Property");
        QCOMPARE(w.state(0), QString("11100 g"));
    }

    void finish_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("how"); // album: list mode, no rows, Cancel in the loader, free memory 4 %
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("contents");
        QTest::newRow("Hyperlink") << 4 << "" << "1,2" << "a=mailto:a b=b c=c ";
        QTest::newRow("list mode") << 3 << "list" << "1,2,low" << "a b c ";
        QTest::newRow("no rows") << 3 << "none" << "1,2" << "";
        QTest::newRow("Cancel") << 3 << "cancel" << "1,2" << "";
        QTest::newRow("low memory") << 3 << "low" << "2,2,low" << "a b c ";
    }
    void finish()
    {
        QFETCH(int, kind);
        QFETCH(QString, how);
        Wizard w;
        w.fill(kind - 2, how == "none" ? "" : "abc");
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
        QVERIFY(!w.wiz->isVisible() && loader == (kind == 3 && how != "none"));
        QTEST(w.tag(w.main.SelectedKey()), "tag");
        // What was saved.
        w.saveAs(w.path("a.cnh"));
        Document doc;
        DocumentError error;
        QVERIFY(ReadDocumentFile(w.path("a.cnh"), &doc, &error) && doc.nodes.last().name() == "‡ \\ Ωμέγα");
        const NodeBody body = doc.nodes.last().body.decoded(kind + 1);
        QString got;
        for (const LinkRow &l : body.hyper().links)
            got += l.title + "=" + l.target + " ";
        for (const AlbumPicture &p : body.album().pictures)
            got += p.title + " ";
        QTEST(got, "contents");
    }
};

QTEST_MAIN(TestWizardLists)
#include "test_wizardlists.moc"
