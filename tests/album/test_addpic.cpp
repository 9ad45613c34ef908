// Adding pictures over the main window: the picture dialog for an album and
// for a list of pictures, and the batch loader's jobs and guards.
#include "../tree/MainWindowFixture.h"
#include "FakePictureList.h"
#include "album/AlbumPage.h"
#include "album/frmAddPic.h"
#include "album/frmReadPic.h"
#include "album/mdlMemory.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

using namespace cairn;
using namespace cairn::test;

namespace {

constexpr quint64 MB = 1024 * 1024;

struct Pics : MainWindow {
    // Albums Album1... of these sizes under the root, in list mode where
    // lists says so, with decodes counted; Album1 shown.
    explicit Pics(QList<int> sizes, QList<bool> lists = {})
    {
        main.Albums().usePictureDecoder([this](const QString &, int) {
            decodes.ref();
            return Decoded{QImage(8, 8, QImage::Format_RGB32), false, QSize(8, 8)};
        });
        Document d;
        d.nodes.append(DocNode{RootKey, "", "Store", "Normal", "0,1", "", {}});
        for (int i = 0; i < sizes.size(); ++i) {
            AlbumBody body;
            for (int p = 1; p <= sizes[i]; ++p)
                body.pictures.append({QString("/old/%1-%2.jpg").arg(i + 1).arg(p), QString("Old %1").arg(p)});
            d.nodes.append(DocNode{QString("Album%1").arg(i + 1), RootKey, "Trip", "NewAlbum",
                                   QString("%1,%2%3").arg(i + 1).arg(i + 2).arg(lists.value(i) ? ",low" : ""), "",
                                   NodeBody(body)});
        }
        open("pics.cnh", d);
        main.show();
        main.resize(700, 500);
        main.SelectNode("Album1");
    }
    ~Pics() { ClearMemoryFigures(); }
    AlbumPage &albums() { return main.Albums(); }
    const AlbumEntry &entry(const QString &key = "Album1") { return *albums().store().find(key); }
    QStringList titles(const QString &key = "Album1")
    {
        QStringList t;
        for (const AlbumPicture &p : entry(key).pictures)
            t << p.title;
        return t;
    }
    QString png(const QString &name, int w, int h)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.save(path(name));
        return path(name);
    }
    // A job of n pictures "/new/1.jpg"... on key, run to its end with the
    // progress texts kept; before runs ahead of picture i (from 1).
    bool run(const QString &key, PicJob job, int n, std::function<void(PicLoader &, int)> before = {})
    {
        job.paths = QStringList{"/new"};
        for (int i = 1; i <= n; ++i)
            job.paths << QString("/new/%1.jpg").arg(i);
        AlbumPageTarget target(main);
        PicLoader loader(target, key);
        int i = 0;
        PicLoadSeams seams;
        seams.beforePicture = [&] { if (before) before(loader, ++i); };
        seams.progress = [this](int, int, const QString &text) { progress << text; };
        return loader.run(job, seams);
    }
    QAtomicInt decodes;
    QStringList progress;
};

} // namespace

class TestAddPic : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void browseChecksAndThePreviewOption()
    {
        Pics w({1});
        frmAddPic dialog(w.main, &w.main, nullptr, PicTarget::SelectedAlbum);
        w.fake.openPaths << w.path("a.png") + "\n" + w.path("b.png") << "" << w.png("square.png", 90, 90) << "";
        dialog.cmdBrowse_Click();
        QCOMPARE(dialog.txtPath->text() + "|" + dialog.txtTitle->text(), w.dir.path() + "|");
        QVERIFY(!dialog.txtTitle->isEnabled() && dialog.state().severalFiles());
        QCOMPARE(dialog.lblError->text(), SeveralImages);
        QTest::keyClick(dialog.txtPath, Qt::Key_End);
        QTest::keyClick(dialog.txtPath, 'x');
        QVERIFY(dialog.txtTitle->isEnabled() && !dialog.state().severalFiles());
        dialog.txtPath->clear();
        dialog.cmdOK_Click();
        dialog.txtPath->setText("/p.png");
        dialog.cmdOK_Click();
        QCOMPARE(w.fake.messageTexts(), QStringList({"Please enter a path to continue.",
                                                     "Please enter a title for this image to continue."}));
        QCOMPARE(dialog.result(), 0);
        // A cancelled choice keeps path, title and preview, and shows the last caption.
        dialog.cmdBrowse_Click();
        QVERIFY(dialog.lblError->isVisibleTo(&dialog));
        dialog.cmdBrowse_Click();
        QCOMPARE(dialog.previewRect(), QRect(2, 0, 130, 130));
        dialog.lblError->setText("last");
        dialog.cmdBrowse_Click();
        QCOMPARE(dialog.txtTitle->text(), QString("square.png"));
        QVERIFY(!dialog.previewRect().isEmpty() && dialog.lblError->isVisibleTo(&dialog));
        QCOMPARE(w.fake.dialogTitles.first(), QString("Select image file"));
        // Unticked, the preview goes and the next dialog opens unticked.
        dialog.chkThumb->setChecked(false);
        QVERIFY(dialog.previewRect().isEmpty());
        QVERIFY(!frmAddPic(w.main, &w.main, nullptr, PicTarget::SelectedAlbum).chkThumb->isChecked());
    }

    void onePictureIntoTheSelectedAlbum()
    {
        Pics w({14, 3}, {false, true});
        w.albums().store().album("Album1").selected = {2};
        frmAddPic dialog(w.main, &w.main, nullptr, PicTarget::SelectedAlbum);
        dialog.txtPath->setText(w.png("wide.png", 64, 48));
        dialog.txtTitle->setText("Wide");
        dialog.cmdOK_Click();
        QCOMPARE(w.entry().selected, QSet<int>({14}));
        QScrollBar *bar = w.albums().fsbAlbumV;
        QVERIFY(bar->isVisible() && bar->value() == bar->maximum());
        QCOMPARE(Panel(w.main, "Info"), ProductName);
        QVERIFY(!programState().Saved);
        w.main.SelectNode("Album2");
        frmAddPic list(w.main, &w.main, nullptr, PicTarget::SelectedAlbum);
        list.txtPath->setText("/any/where.png");
        list.txtTitle->setText("Row");
        list.cmdOK_Click();
        QCOMPARE(w.albums().view()->selectedItems().value(0)->text(), QString("Row"));
        QCOMPARE(w.albums().view()->selectedItems().size(), 1);
        // Several files go to the loader in order, titled with their names.
        w.fake.openPaths << w.path("c.png") + "\n" + w.path("a.png");
        frmAddPic several(w.main, &w.main, nullptr, PicTarget::SelectedAlbum);
        several.cmdBrowse_Click();
        several.cmdOK_Click();
        QCOMPARE(w.titles("Album2").mid(4), QStringList({"c.png", "a.png"}));
        QCOMPARE(w.entry("Album2").pictures.last().path, w.path("a.png"));
    }

    void picturesIntoAListLeaveTheWindowAlone()
    {
        Pics w({2});
        FakePictureList list;
        list.rows = {{"/p/a.png", "A"}, {w.png("b.png", 10, 20), "B"}, {"/p/c.png", "C"}};
        list.selected = 1;
        const long thumbs = w.albums().store().lngThumbCounter, rows = w.albums().lngImageCounter;
        frmAddPic edit(w.main, &w.main, &list, PicTarget::EditRow, 2);
        QCOMPARE(edit.windowTitle() + edit.txtTitle->text(), QString("Modify ImageB"));
        QVERIFY(!edit.previewRect().isEmpty());
        edit.txtTitle->setText("Bee");
        edit.cmdOK_Click();
        w.fake.openPaths << "/q/x.png\n/q/y.png";
        frmAddPic add(w.main, &w.main, &list, PicTarget::NewRow);
        add.cmdBrowse_Click();
        add.cmdOK_Click();
        QCOMPARE(list.titles(), QStringList({"A", "Bee", "C", "x.png", "y.png"}));
        QCOMPARE(list.rows.last().path, QString("/q/y.png"));
        QVERIFY(programState().Saved && Panel(w.main, "Info") != "Loading Picture ...");
        QCOMPARE(w.titles(), QStringList({"Old 1", "Old 2"}));
        QVERIFY(thumbs == w.albums().store().lngThumbCounter && rows == w.albums().lngImageCounter);
    }

    void loaderJobs()
    {
        Pics w({7});
        SetMemoryFigures(400 * MB, 512 * MB);
        const int decodes = w.decodes.loadRelaxed();
        QVERIFY(w.run("Album1", {}, 12));
        QCOMPARE(w.progress.value(2), QString("Loading picture 3/12 -- 78% Memory remains."));
        QCOMPARE(w.titles().mid(7), QStringList({"1.jpg", "2.jpg", "3.jpg", "4.jpg", "5.jpg", "6.jpg", "7.jpg",
                                                 "8.jpg", "9.jpg", "10.jpg", "11.jpg", "12.jpg"}));
        QCOMPARE(w.entry().thumbs.last().Index, 19L);
        QCOMPARE(w.decodes.loadRelaxed(), decodes);
        // Cancel before the first picture adds nothing, yet marks the document.
        programState().FromWizard = true;
        frmReadPic window(w.main, &w.main);
        window.InsertPics({"/new", "/new/1.jpg"}, false, false);
        window.cmdCancel_Click();
        window.Timer2_Timer();
        QCOMPARE(w.entry().pictures.size(), 19);
        QVERIFY(!programState().Saved && !programState().FromWizard);
    }

    void lowMemorySwitchesToList()
    {
        for (int percent : {5, 4}) {
            Pics w({2});
            SetMemoryFigures(percent * MB, 100 * MB);
            w.fake.answers << MsgAnswer::No;
            w.run("Album1", {}, 3);
            QCOMPARE(w.entry().pictures.size(), percent == 5 ? 5 : 3);
            QCOMPARE(w.fake.messages.size(), percent == 5 ? 0 : 1);
        }
        // Yes: the old pictures first, then all of the job's with the list's
        // titles; three were thumbnails already, and Cancel waits for them.
        Pics w({2});
        SetMemoryFigures(50 * MB, 100 * MB);
        w.fake.answers << MsgAnswer::Yes;
        const long next = w.albums().counter() + 1;
        PicJob job;
        job.titles = QStringList{"T1", "T2", "T3", "T4"};
        w.run("Album1", job, 4, [](PicLoader &loader, int i) {
            if (i == 3)
                SetMemoryFigures(4 * MB, 100 * MB);
            if (i == 4)
                loader.CancelLoad = true;
        });
        QCOMPARE(w.fake.messages.value(0).title, QString("Not enough free memory"));
        QCOMPARE(w.titles(), QStringList({"Old 1", "Old 2", "T1", "T2", "T3"}));
        QCOMPARE(w.tag("Album1"), QString("%1,2,low").arg(next));
        QVERIFY(w.entry().thumbs.isEmpty() && w.albums().lvAlbum(int(next)) == &w.entry());
    }

    void rowsBecomeThumbnails()
    {
        const struct { int percent; QList<MsgAnswer> answers; int thumbs; } cases[] = {
            {50, {}, 3}, {4, {MsgAnswer::Yes}, 0}, {4, {MsgAnswer::No, MsgAnswer::No}, 0},
            {4, {MsgAnswer::No, MsgAnswer::Yes}, 1}, {-1, {}, 0}};
        for (const auto &c : cases) {
            Pics w({3, 0}, {true, true});
            SetMemoryFigures(qMax(0, c.percent) * MB, 100 * MB);
            w.fake.answers << c.answers;
            PicJob job;
            job.convert = true;
            w.run("Album1", job, 0, [&](PicLoader &loader, int) { loader.CancelLoad = c.percent < 0; });
            QCOMPARE(w.entry().thumbs.size(), c.thumbs);
            QCOMPARE(w.entry().listMode, c.thumbs == 0);
            QCOMPARE(w.titles(), QStringList({"Old 1", "Old 2", "Old 3"}).mid(0, c.thumbs ? c.thumbs : 3));
            QCOMPARE(w.tag("Album1"), c.thumbs ? QString("%1,2").arg(w.albums().counter()) : QString("1,2,low"));
            w.run("Album2", job, 0);
            QCOMPARE(w.tag("Album2"), QString("2,3"));
        }
    }

    void loaderGuards()
    {
        // The album deleted or the document replaced: the job stops there.
        Pics w({2, 0}, {false, true});
        const auto deleteIt = [&](PicLoader &, int i) {
            if (i == 2) {
                w.fake.answers << MsgAnswer::Yes;
                w.main.mnuNodeDelete_Click();
            }
        };
        QVERIFY(!w.run("Album1", {}, 3, deleteIt));
        QVERIFY(!w.albums().store().contains("Album1"));
        QVERIFY(!w.run("Album2", {}, 3, [&](PicLoader &, int) {
            w.fake.answers << MsgAnswer::No;
            w.main.mnuFileNew_Click();
        }));
        QVERIFY(w.albums().store().keys().isEmpty());
        // The album being loaded takes no commands.
        Pics x({2});
        x.albums().setLoadingAlbum("Album1", true);
        x.albums().store().album("Album1").selected = {0};
        Button(x.main, "tbAlbum", "DeleteAll")->trigger();
        x.albums().mnuThumbDelete_Click();
        QVERIFY(x.fake.messages.isEmpty());
        // X's list holds the last page index; Y converted takes it too.
        Pics y({1, 2}, {true, true});
        y.main.SelectNode("Album2");
        y.main.SelectNode("Album1");
        PicJob job;
        job.convert = true;
        y.run("Album1", job, 0);
        QCOMPARE(TagValue(TagPage, y.tag("Album1")), TagValue(TagPage, y.tag("Album2")));
        y.saveAs(y.path("shared.cnh"));
        y.fake.answers << MsgAnswer::Yes;
        y.main.mnuNodeDelete_Click();
        QCOMPARE(y.titles("Album2"), QStringList({"Old 1", "Old 2"}));
        SetMemoryFigures(4 * MB, 100 * MB); // read again with every album a list
        QVERIFY(y.main.OpenDocument(y.path("shared.cnh")));
        for (const QString &key : {"Album1", "Album2"}) {
            y.main.SelectNode(key);
            QCOMPARE(y.albums().view()->count(), key == "Album1" ? 1 : 2);
        }
        QCOMPARE(y.tag("Album1") + y.tag("Album2"), QString("2,2,low2,3,low"));
    }
};

QTEST_MAIN(TestAddPic)
#include "test_addpic.moc"
