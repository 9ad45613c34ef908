// Adding pictures over the main window: the picture dialog for an album and
// for a list of pictures, and the batch loader's jobs and guards.
#include "../shell/MainWindowFixture.h"
#include "album/AlbumPage.h"
#include "album/PictureList.h"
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

// Scales the byte figures handed to SetMemoryFigures: 400 * MB free of 512 * MB is 78.125%, the
// "78%" the first job's progress text is expected to show.
constexpr quint64 MB = 1024 * 1024;

// A list of pictures as the node wizard keeps them, with its selected row.
struct FakePictureList final : PictureList {
    QList<AlbumPicture> rows;
    int selected = -1;
    int current() const override { return selected; }
    int count() const override { return int(rows.size()); }
    AlbumPicture row(int index) const override { return rows.value(index); }
    void remove(int index) override { rows.removeAt(index); }
    // Splices the added rows in whole at at: [A, B, C] with [x] at 1 gives [A, x, B, C]; an at of
    // count() appends.
    void insert(int at, const QList<AlbumPicture> &added) override { rows = rows.mid(0, at) + added + rows.mid(at); }
    void selectOnly(int index) override { selected = index; }
};

QStringList Titles(const QList<AlbumPicture> &rows)
{
    QStringList t;
    for (const AlbumPicture &r : rows)
        t << r.title;
    return t;
}

// Albums Album1... of these sizes ("Old 1"...), lists where lists says so; Album1 shown.
struct Pics : MainWindow {
    // Album i + 1 gets sizes[i] pictures "/old/p.jpg" titled "Old p" and the tag "i+1,i+2", with
    // ",low" only where lists[i] is true; lists.value() reads a missing entry as false, so
    // Pics({14, 3}, {false, true}) tags Album1 "1,2" and Album2 "2,3,low".
    explicit Pics(QList<int> sizes, QList<bool> lists = {})
    {
        Document d;
        d.nodes.append(DocNode{RootKey, "", "Store", "Normal", "0,1"});
        for (int i = 0; i < sizes.size(); ++i) {
            AlbumBody body;
            for (int p = 1; p <= sizes[i]; ++p)
                body.pictures.append({QString("/old/%1.jpg").arg(p), QString("Old %1").arg(p)});
            d.nodes.append(DocNode{QString("Album%1").arg(i + 1), RootKey, "Trip", "NewAlbum",
                                   QString("%1,%2").arg(i + 1).arg(i + 2) + (lists.value(i) ? ",low" : ""), "", body});
        }
        open("pics.cnh", d);
        main.show();
        // Album1 starts selected, so a PicTarget::SelectedAlbum dialog adds to it until a test
        // selects another node.
        main.SelectNode("Album1");
    }
    AlbumPage &albums() { return Albums(main); }
    const AlbumEntry &entry(const QString &key = "Album1") { return *albums().store().find(key); }
    QStringList titles(const QString &key = "Album1") { return Titles(entry(key).pictures); }
    // Fills the path and the title "Row" and presses OK; with files, they are queued as the file
    // chooser's answer and Browse runs first, so the chosen files reach OK instead of only the
    // typed path.
    void ok(PictureList *list, PicTarget target, const QString &path, const QString &files = {})
    {
        frmAddPic dialog(main, &main, list, target, 2);
        dialog.txtPath->setText(path);
        dialog.txtTitle->setText("Row");
        if (!files.isEmpty()) {
            fake.openPaths << files;
            dialog.cmdBrowse_Click();
        }
        dialog.cmdOK_Click();
    }
    // A job of n pictures (with convert, the rows); before runs ahead of picture i.
    bool run(const QString &key, int n, bool convert = false, std::function<void(PicLoader &, int)> before = {},
             QStringList titles = {})
    {
        // The job's folder is "/new" and its paths run /new/1.jpg to /new/n.jpg, so with n = 12
        // the loader reports pictures 1/12 to 12/12.
        PicJob job{QStringList{"/new"}, convert, false, titles};
        for (int i = 1; i <= n; ++i)
            job.paths << QString("/new/%1.jpg").arg(i);
        AlbumPageTarget target(main);
        PicLoader loader(target, key);
        int i = 0;
        // i is bumped only inside the before call, so before sees 1, 2, 3... per call; each
        // progress text is recorded for the tests to compare.
        return loader.run(job, {nullptr, [&] { if (before) before(loader, ++i); },
                                [this](int, int, const QString &text) { progress << text; }, {}});
    }
    QStringList progress;
};

} // namespace

class TestAddPic : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The memory figures a test sets would otherwise carry into the next test's free-memory
    // checks.
    void cleanup() { ClearMemoryFigures(); }

    void thePictureDialogOnTheSelectedAlbum()
    {
        Pics w({14, 3}, {false, true});
        frmAddPic dialog(w.main, &w.main, nullptr, PicTarget::SelectedAlbum);
        QImage(90, 90, QImage::Format_RGB32).save(w.path("square.png"));
        // Queues three chooser answers in turn: two files joined by a newline, the one square
        // picture, then an empty answer that acts as a cancelled choice.
        w.fake.openPaths << w.path("a.png") + "\n" + w.path("b.png") << w.path("square.png") << "";
        dialog.cmdBrowse_Click();
        QCOMPARE(dialog.txtPath->text() + "|" + dialog.txtTitle->text() + dialog.lblError->text()
                     + (dialog.txtTitle->isEnabled() ? "" : "|grey"), w.dir.path() + "|" + SeveralImages + "|grey");
        QTest::keyClick(dialog.txtPath, 'x');
        QVERIFY(dialog.txtTitle->isEnabled());
        // An empty path, then a path with no title, are each refused with the message the
        // comparison below expects, in that order.
        dialog.txtPath->clear();
        dialog.cmdOK_Click();
        dialog.txtPath->setText("/p.png");
        dialog.cmdOK_Click();
        QCOMPARE(w.fake.messageTexts(), QStringList({"Please enter a path to continue.",
                                                     "Please enter a title for this image to continue."}));
        // A cancelled choice keeps path, title and preview, and shows the last caption.
        dialog.cmdBrowse_Click();
        dialog.lblError->setText("last");
        dialog.cmdBrowse_Click();
        QCOMPARE(dialog.txtTitle->text() + dialog.lblError->text(), QString("square.pnglast"));
        QVERIFY(dialog.previewRect() == QRect(2, 0, 130, 130) && dialog.lblError->isVisibleTo(&dialog));
        dialog.chkThumb->setChecked(false);
        QVERIFY(!frmAddPic(w.main, &w.main, nullptr, PicTarget::SelectedAlbum).chkThumb->isChecked());
        // Album1 holds pictures 0 to 13, so the new picture lands at 14; the test expects it to
        // become the only selection, with the vertical bar scrolled to its end.
        w.albums().store().album("Album1").selected = {2};
        w.ok(nullptr, PicTarget::SelectedAlbum, "/any/wide.png");
        QScrollBar *bar = w.albums().fsbAlbumV;
        QVERIFY(w.entry().selected == QSet<int>({14}) && bar->isVisible() && bar->value() == bar->maximum());
        QVERIFY(Panel(w.main, "Info") == ProductName && !programState().Saved);
        w.main.SelectNode("Album2");
        w.ok(nullptr, PicTarget::SelectedAlbum, "/any/where.png");
        const QList<QListWidgetItem *> selected = w.albums().view()->selectedItems();
        QVERIFY(selected.size() == 1 && selected.first()->text() == "Row");
        // Several files, from two folders, go to the loader in order, each
        // with its own path, titled with its name (a backslash is a letter).
        w.ok(nullptr, PicTarget::SelectedAlbum, "", w.path("c.png") + "\n/b/back\\slash.png");
        // Album2 started with three old pictures and gained "Row" above, so mid(4) skips those
        // four and leaves the two file names plus the last picture's path.
        QCOMPARE(w.titles("Album2").mid(4) << w.entry("Album2").pictures.last().path,
                 QStringList({"c.png", "back\\slash.png", "/b/back\\slash.png"}));
    }

    void picturesIntoAListLeaveTheWindowAlone()
    {
        Pics w({2});
        FakePictureList list;
        // Row 1 is selected, so the EditRow call below replaces "B" with "Row", while NewRow adds
        // x.png and y.png after "C".
        list.rows = {{"/p/a.png", "A"}, {"/p/b.png", "B"}, {"/p/c.png", "C"}};
        const long thumbs = w.albums().store().lngThumbCounter, rows = w.albums().lngImageCounter;
        list.selected = 1;
        w.ok(&list, PicTarget::EditRow, "/p/r.png");
        w.ok(&list, PicTarget::NewRow, "", "/q/x.png\n/r/y.png");
        QCOMPARE(Titles(list.rows), QStringList({"A", "Row", "C", "x.png", "y.png"}));
        list.selected = 1;
        // Editing with two chosen files is expected to drop the selected row and add both files at
        // the end, giving A, C, x.png, y.png, z.png, v.png.
        w.ok(&list, PicTarget::EditRow, "", "/q/z.png\n/q/v.png");
        QCOMPARE(Titles(list.rows) << list.rows.at(3).path << list.rows.last().path,
                 QStringList({"A", "C", "x.png", "y.png", "z.png", "v.png", "/r/y.png", "/q/v.png"}));
        // Filling a list leaves the window's own album, its counters and the Saved flag as they
        // were: Album1 still has two pictures.
        QVERIFY(programState().Saved && Panel(w.main, "Info") != "Loading Picture ..." && w.titles().size() == 2);
        QVERIFY(thumbs == w.albums().store().lngThumbCounter && rows == w.albums().lngImageCounter);
    }

    void thumbnailJobsAndTheFreeMemoryRule()
    {
        Pics w({7});
        SetMemoryFigures(400 * MB, 512 * MB);
        QVERIFY(w.run("Album1", 12));
        QCOMPARE(w.progress.value(2), QString("Loading picture 3/12 -- 78% Memory remains."));
        // Cancel before the first picture adds nothing, yet marks the document.
        frmReadPic window(w.main, &w.main);
        window.show(); // the longest line shows whole
        window.lblInfo->setText(ProgressText(99999, 99999, 100));
        QCoreApplication::processEvents();
        QVERIFY(window.lblInfo->width() >= window.lblInfo->fontMetrics().horizontalAdvance(window.lblInfo->text()));
        window.InsertPics({"/new", "/new/1.jpg"}, false, false);
        window.cmdCancel_Click();
        window.Timer2_Timer();
        // Album1 had 7 pictures plus the 12 from the first job, and the cancelled window adds
        // none, so 19 titles stay while Saved drops to false.
        QVERIFY(w.titles().size() == 19 && !programState().Saved);
        // 5 % free asks nothing, 4 % asks; Yes gives the old pictures, then the job's
        // with its titles, the three made as thumbnails back before Cancel counts.
        w.fake.answers << MsgAnswer::Yes;
        w.run("Album1", 4, false, [](PicLoader &loader, int i) {
            SetMemoryFigures((i < 3 ? 5 : 4) * MB, 100 * MB);
            loader.CancelLoad = loader.CancelLoad || i == 4;
        }, {"T1", "T2", "T3", "T4"});
        // Titles 17 and 18 are the first job's last two, followed by only three of the four titled
        // pictures because Cancel is set before picture 4.
        QCOMPARE(w.titles().mid(17) << w.tag("Album1") << w.fake.messageTexts().join("").left(20),
                 QStringList({"11.jpg", "12.jpg", "T1", "T2", "T3", "2,2,low", "The free memory of y"}));
        QVERIFY(w.entry().thumbs.isEmpty() && w.albums().lvAlbum(2) == &w.entry());
    }

    void rowsBecomeThumbnails()
    {
        // Free memory (-1: Cancel at once), answers, thumbnails kept; an empty list only changes its tag.
        const struct { int percent; QList<MsgAnswer> answers; int thumbs; } cases[] = {
            {50, {}, 3}, {4, {MsgAnswer::Yes}, 0}, {4, {MsgAnswer::No, MsgAnswer::No}, 0},
            {4, {MsgAnswer::No, MsgAnswer::Yes}, 1}, {-1, {}, 0}};
        for (const auto &c : cases) {
            Pics w({3, 0}, {true, true});
            // Converting Album2, which has no pictures, is expected only to drop ",low" from its
            // tag: "2,3,low" becomes "2,3".
            QVERIFY(w.run("Album2", 0, true) && w.tag("Album2") == "2,3");
            SetMemoryFigures(qMax(0, c.percent) * MB, 100 * MB);
            w.fake.answers << c.answers;
            w.run("Album1", 0, true, [&](PicLoader &loader, int) { loader.CancelLoad = c.percent < 0; });
            QVERIFY(w.entry().thumbs.size() == c.thumbs && w.entry().listMode == (c.thumbs == 0));
            // With thumbnails kept, the album holds that many old titles and the tag "2,2"; with
            // none kept, it stays a list with all three titles and its tag "1,2,low".
            QCOMPARE(w.titles() << w.tag("Album1"), QStringList({"Old 1", "Old 2", "Old 3"}).mid(0, c.thumbs ? c.thumbs : 3)
                                                        << (c.thumbs ? "2,2" : "1,2,low"));
        }
    }

    void loaderGuards()
    {
        // Album3's list holds the last page index. Album1 deleted: the job stops there.
        Pics w({2, 1, 2}, {false, true, true});
        // A Yes is queued before each picture so the delete at picture 2 is confirmed; the job is
        // then expected to report failure.
        QVERIFY(!w.run("Album1", 3, false, [&](PicLoader &, int i) {
            w.fake.answers << MsgAnswer::Yes;
            if (i == 2)
                w.main.mnuNodeDelete_Click();
        }));
        // Album2 converted takes Album3's index; deleting it leaves Album3 whole.
        w.main.SelectNode("Album3");
        w.main.SelectNode("Album2");
        // Album2's conversion is expected to take the tag "3,3" while Album3's "3,4,low" is left
        // untouched by the later delete.
        QVERIFY(w.run("Album2", 0, true) && w.tag("Album2") == "3,3");
        w.fake.answers << MsgAnswer::Yes;
        w.main.mnuNodeDelete_Click();
        QCOMPARE(w.titles("Album3") << w.tag("Album3"), QStringList({"Old 1", "Old 2", "3,4,low"}));
    }
};

QTEST_MAIN(TestAddPic)
#include "test_addpic.moc"
