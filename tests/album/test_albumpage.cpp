// The album page in the main window: the grid, the bar, selection by mouse,
// the picture menu and the pictures decoded in thumbnail mode; the list, its
// events and its preview in list mode; the commands of both. Adding pictures:
// the picture dialog for an album and for a list of pictures, and the batch
// loader's jobs and guards.
#include "../shell/MainWindowFixture.h"
#include "album/AlbumPage.h"
#include "album/PictureList.h"
#include "album/frmAddPic.h"
#include "album/frmAlbumPro.h"
#include "album/frmFull.h"
#include "album/frmReadPic.h"
#include "album/frmRename.h"
#include "album/mdlMemory.h"
#include "album/tprThumb.h"
#include "HostilePictures.h"
#include "folder/FolderPage.h"
#include "shell/Layout.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QMutex>
#include <QScrollBar>
#include <QSignalSpy>

using namespace cairn;
using namespace cairn::test;

namespace {

constexpr quint64 MB = 1024 * 1024;

AlbumBody Pictures(int count)
{
    AlbumBody body;
    for (int i = 1; i <= count; ++i)
        body.pictures.append({QString("/nowhere/%1.jpg").arg(i), QString("Picture %1").arg(i)});
    return body;
}

// The document as Save As wrote it.
Document SavedAs(MainWindow &w, const QString &name)
{
    w.saveAs(w.path(name));
    Document read;
    DocumentError error;
    [&] { QVERIFY(ReadDocumentFile(w.path(name), &read, &error)); }();
    return read;
}

// The last message box's text and title.
QStringList Asked(const MainWindow &w) { return {w.fake.messages.last().text, w.fake.messages.last().title}; }

// A list of pictures as the node wizard keeps them, with its selected row.
struct FakePictureList final : PictureList {
    QList<AlbumPicture> rows;
    int selected = -1;
    int current() const override { return selected; }
    int count() const override { return int(rows.size()); }
    AlbumPicture row(int index) const override { return rows.value(index); }
    void remove(int index) override { rows.removeAt(index); }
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

struct AlbumWindow : MainWindow {
    QMutex mutex;
    QStringList decoded; // paths the counting decoder was asked for
    AlbumPage &albums() { return Albums(main); }
    QWidget *pane() { return albums().PicAlbum; }
    QScrollBar *bar() { return albums().fsbAlbumV; }

    // Opens a document whose root holds albums of these sizes and tags
    // ("1,2", "2,3"... where none is given), Album1 first, with pictures
    // decoded by a counting decoder; shows the first album.
    explicit AlbumWindow(QList<int> sizes, const QStringList &tags = {}, const QSize &paneSize = {500, 400})
    {
        albums().usePictureDecoder([this](const QString &path, int) {
            QMutexLocker lock(&mutex);
            decoded.append(path);
            return Decoded{Filled(128, 96, Qt::darkGreen), false, QSize(400, 300)};
        });
        Document d;
        d.nodes.append(DocNode{RootKey, "", "Store", "Normal", "0,1", "", {}});
        for (int i = 0; i < sizes.size(); ++i)
            d.nodes.append(DocNode{QString("Album%1").arg(i + 1), RootKey, "Trip", "NewAlbum",
                                   tags.value(i, QString("%1,%2").arg(i + 1).arg(i + 2)), "",
                                   NodeBody(Pictures(sizes[i]))});
        OpenWritten(main, dir, "albums.cnh", d);
        main.show();
        main.SelectNode("Album1");
        sizePane(paneSize);
    }
    // Resizes the window until the album pane has this size.
    void sizePane(const QSize &size)
    {
        for (int i = 0; i < 3 && pane()->size() != size; ++i) {
            main.resize(main.size() + size - pane()->size());
            QTest::qWait(20);
        }
        QCOMPARE(pane()->size(), size);
        settle();
    }
    void settle()
    {
        QTRY_VERIFY(!albums().pictures().busy());
        QCoreApplication::processEvents();
    }
    const AlbumEntry &entry(const QString &key = "Album1") { return *albums().store().find(key); }
    QStringList titles(const QString &key = "Album1") { return Titles(entry(key).pictures); }
    // A click of a button on the surface, at a point of the pane below the toolbar.
    void click(Qt::MouseButton button, QPoint at)
    {
        QTest::mouseClick(albums().picThumbs, button, {}, at - QPoint(0, ThumbFirstTop));
        QApplication::processEvents();
        albums().mnuThumb->hide();
    }
    QStringList enabledInMenu()
    {
        QStringList on;
        for (QAction *action : albums().mnuThumb->actions())
            if (!action->isSeparator() && action->isEnabled())
                on << action->objectName();
        return on;
    }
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
        PicJob job{QStringList{"/new"}, convert, false, titles};
        for (int i = 1; i <= n; ++i)
            job.paths << QString("/new/%1.jpg").arg(i);
        AlbumPageTarget target(main);
        PicLoader loader(target, key);
        int i = 0;
        return loader.run(job, {nullptr, [&] { if (before) before(loader, ++i); },
                                [this](int, int, const QString &text) { progress << text; }, {}});
    }
    QStringList progress;
};

} // namespace

class TestAlbumPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { qputenv("XDG_CACHE_HOME", QFile::encodeName(QDir::tempPath() + "/cairn-albumpage-cache")); }
    void cleanup() { ClearMemoryFigures(); }

    void gridFollowsThePaneWidth()
    {
        AlbumWindow w({7});
        for (int i = 0; i < 7; ++i) {
            const tnThumb &thumb = w.entry().thumbs.at(i);
            QCOMPARE(QPoint(thumb.Left, thumb.Top), QPoint(i % 3 * 160, 22 + i / 3 * 160));
            QCOMPARE(w.albums().GetThumbCol(thumb), i / 3 + 1);
        }
        QCOMPARE(w.entry().thumbs.last().Index, 7L);
        // A narrow pane gives one per row; an empty album a surface one cell high.
        QCOMPARE(w.albums().store().AlignThumbs("Album1", 100).height, 22 + 7 * 160);
        QCOMPARE(w.albums().store().AlignThumbs("None", 500).height, 160);
        w.albums().AlignThumbs();

        // 502 pixels of surface in a pane of 400: scrolled a little, widened
        // within three columns, then to four.
        QVERIFY(w.bar()->isVisible());
        w.bar()->setValue(50);
        w.sizePane({600, 400});
        QCOMPARE(QPoint(w.bar()->value(), w.entry().thumbs.at(3).Top), QPoint(50, 182));
        w.sizePane({660, 400});
        QCOMPARE(QList<int>({w.bar()->value(), w.entry().thumbs.at(3).Top, w.albums().ThumbColumns}), QList<int>({0, 22, 4}));
    }

    void barRangeAfterPaintAndResize()
    {
        // 33 rows of 3 end 5,302 pixels down: 5,000 below a pane of 302.
        AlbumWindow w({99}, {}, {500, 302});
        w.pane()->repaint();
        QCOMPARE(QList<int>({w.bar()->maximum(), w.bar()->singleStep(), w.bar()->pageStep()}), QList<int>({5000, 500, 1500}));
        w.sizePane({520, 302});
        w.albums().PicAlbum_Resize();
        QCOMPARE(QPoint(w.bar()->singleStep(), w.bar()->pageStep()), QPoint(2000, 1000));
        // The wheel moves one row a notch.
        w.bar()->setValue(0);
        QWheelEvent wheel({10, 10}, w.albums().picThumbs->mapToGlobal(QPointF(10, 10)), {}, {0, -240},
                          Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w.albums().picThumbs, &wheel);
        QCOMPARE(w.bar()->value(), 320);
    }

    void clicksSelectWithinTheShownAlbum()
    {
        AlbumWindow w({7, 3});
        w.click(Qt::LeftButton, {170, 30});
        w.main.SelectNode("Album2");
        // Nothing selected: the menu offers only Add new.
        w.click(Qt::RightButton, {200, 250});
        QCOMPARE(w.enabledInMenu(), QStringList({"mnuThumbNew"}));
        w.click(Qt::LeftButton, {10, 30});
        w.click(Qt::LeftButton, {330, 30});
        QCOMPARE(QList({w.entry("Album2").selected, w.entry("Album1").selected}), QList<QSet<int>>({{2}, {1}}));
        QVERIFY(Button(w.main, "tbAlbum", "Delete")->isEnabled());
        w.click(Qt::RightButton, {10, 30});
        QCOMPARE(w.entry("Album2").selected, QSet<int>({0}));
        QVERIFY(w.enabledInMenu().size() == 5 && w.albums().mnuThumb->defaultAction() == w.albums().mnuThumbPreview);
        w.click(Qt::RightButton, {200, 250});
        QCOMPARE(w.enabledInMenu().size(), 5);
        QTest::mouseDClick(w.albums().picThumbs, Qt::LeftButton, {}, {170, 10});
        QCOMPARE(w.albums().fullWindow()->title(), QString("Picture 2"));
    }

    void deletingAFolderDropsOnlyItsAlbums()
    {
        MainWindow w;
        AlbumStore &store = Albums(w.main).store();
        const QString folder = w.add(KindFolder, RootKey), inside = w.add(KindAlbum, folder), outside = w.add(KindAlbum, RootKey);
        store.setPictures(inside, Pictures(2).pictures);
        store.setPictures(outside, Pictures(3).pictures);
        w.main.SelectNode(folder);
        w.fake.answers.enqueue(MsgAnswer::Yes);
        w.main.mnuNodeDelete_Click();
        QCOMPARE(store.keys(), QStringList({outside}));
        QCOMPARE(store.find(outside)->thumbs.last().Index, 5L);
    }

    void onlyCellsOnScreenAreDecoded()
    {
        AlbumWindow w({2000});
        // 3 columns, rows 0 to 2 of the 378 pixels under the toolbar.
        QStringList first;
        for (const AlbumPicture &picture : Pictures(9).pictures)
            first << picture.path;
        QVERIFY(std::is_permutation(w.decoded.begin(), w.decoded.end(), first.begin(), first.end()));
        w.decoded.clear();
        const int pool = w.albums().pictures().poolSize();
        // A jump from the top to the end, and on to the middle before the
        // end is done: what was not begun is dropped.
        w.bar()->setValue(w.bar()->maximum());
        QApplication::processEvents();
        w.bar()->setValue(w.bar()->maximum() / 2);
        w.settle();
        QVERIFY(w.decoded.size() <= 9 + 9 + pool);
        QVERIFY(w.decoded.contains("/nowhere/1000.jpg"));

        // A result for the document New closed is dropped.
        QSignalSpy ready(&w.albums().pictures(), &PictureService::ready);
        w.bar()->setValue(0);
        w.albums().picThumbs->repaint();
        w.main.Document().mnuFileNew_Click();
        w.settle();
        QCOMPARE(ready.count(), 0);
    }

    // A picture, a missing one and one whose frame says 40000 by 40000: the
    // broken two keep their path and title; one full-size window at a time.
    void brokenPicturesAndTheFullSizeWindow()
    {
        MainWindow w;
        w.main.resize(900, 700);
        w.main.show();
        AlbumPage &page = Albums(w.main);
        const QString album = w.add(KindAlbum, RootKey);
        QImage picture = Filled(64, 48, Qt::red);
        QVERIFY(picture.save(w.path("small.png")));
        const QList<AlbumPicture> pictures = {{w.path("small.png"), "T"}, {w.path("gone.png"), "gone"},
                                              {w.file("deep.jpg", test::ProgressiveJpeg(40000, 40000)), "deep"}};
        page.store().setPictures(album, pictures);
        page.AlignThumbs();
        QTRY_VERIFY(page.store().find(album)->thumbs.at(2).broken);
        QVERIFY(page.store().find(album)->thumbs.at(1).broken && !page.store().find(album)->thumbs.at(0).broken);
        QCOMPARE(SavedAs(w, "broken.cnh").nodes.last().body.album().pictures, pictures);
        // A picture changed on disk, or come back, is made again when it is next shown.
        picture.fill(Qt::blue);
        QFile changed(w.path("small.png"));
        QVERIFY(picture.save(w.path("small.png")) && picture.save(w.path("gone.png")) && changed.open(QIODevice::ReadWrite)
                && changed.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        page.picThumbs->update();
        const PictureKey shown{w.path("small.png"), ThumbBox, page.store().generation()};
        QTRY_VERIFY(!page.store().find(album)->thumbs.at(1).broken && page.pictures().picture(shown)
                    && page.pictures().picture(shown)->pixelColor(5, 5) == Qt::blue);
        QVERIFY(page.store().find(album)->thumbs.at(2).broken && QFile::remove(w.path("gone.png")));

        page.tnAlbum_DblClick(0);
        QPointer<frmFull> first = page.fullWindow();
        QVERIFY(first && first->isVisible() && !first->isModal());
        QCOMPARE(first->windowTitle(), QString("T - Tamrick Cairnholder"));
        QVERIFY(!first->lblSizeInfo->isVisible() && !first->lblWarn->isVisible());
        QCOMPARE(first->Image1->pixmap().size(), QSize(64, 48));
        // The framed window stands in the middle of the screen, its frame known before or once shown.
        QWidget unframed;
        frmFull later(&unframed);
        later.Form_Load(w.path("small.png"), "T");
        later.show();
        for (frmFull *full : {first.data(), &later})
            QTRY_COMPARE(full->frameGeometry().center(), full->screen()->geometry().center());

        // "View image" on the missing one: the first closes, the new one is
        // modal, at its fixed size, and Esc closes it.
        page.store().album(album).selected = {1};
        bool checked = false;
        onDialog<frmFull>([&](frmFull *second) {
            QVERIFY(second == page.fullWindow() && second != first && second->isModal());
            QCOMPARE(second->windowTitle() + "|" + second->lblWarn->text(), "Full Display|Cannot load the image file.");
            QCOMPARE(second->size(), QSize(514, 352));
            QVERIFY(second->lblWarn->isVisible() && !second->lblSizeInfo->isVisible());
            QTest::keyClick(second, Qt::Key_Escape);
            checked = true;
        });
        page.mnuThumbPreview->trigger();
        QVERIFY(checked);
        QTRY_VERIFY(!first);
    }

    void deletingAndOpening()
    {
        AlbumWindow w({3, 2});
        AlbumPage &page = w.albums();
        w.main.SelectNode("Album2"); // read in
        w.main.SelectNode("Album1");
        page.store().album("Album2").selected = {0};
        page.store().album("Album1").selected = {1, 2};
        auto press = [&](const char *key) { page.tbAlbum_ButtonClick(Button(w.main, "tbAlbum", key)); };
        // DeleteAll answered No changes nothing, not even the saved flag.
        programState().Saved = true;
        press("DeleteAll");
        QCOMPARE(Asked(w), QStringList({"Are you sure you want to remove all thumbnails?", "Remove thumbnails"}));
        QVERIFY(w.entry().pictures.size() == 3 && programState().Saved);
        // Delete removes only the shown album's selected thumbnails.
        w.fake.answers.enqueue(MsgAnswer::Yes);
        press("Delete");
        QCOMPARE(Asked(w), QStringList({"Are you sure you want to remove selected thumbnail?", "Remove thumbnail"}));
        QCOMPARE(w.entry().pictures, Pictures(1).pictures);
        QVERIFY(w.entry("Album2").selected == QSet<int>({0}) && !programState().Saved
                && !Button(w.main, "tbAlbum", "Delete")->isEnabled());

        // The Delete key asks too.
        w.click(Qt::LeftButton, {10, 30});
        page.picThumbs->setFocus();
        QTRY_VERIFY(page.picThumbs->hasFocus());
        const qsizetype asked = w.fake.messages.size();
        QTest::keyClick(page.picThumbs, Qt::Key_Delete);
        QVERIFY(w.fake.messages.size() == asked + 1 && w.entry().pictures.size() == 1);

        // Open hands the picture to the desktop; a failure says why.
        for (const auto &[code, what] : {std::pair{2, "file"}, {3, "path"}}) {
            w.fake.shellResult = code;
            page.mnuThumbOpen->trigger();
            QCOMPARE(w.fake.messages.last().text, QString("Can not open the file. The %1 was not found.\n"
                                                          "Please check the link and try again.").arg(what));
        }
        QCOMPARE(w.fake.opened.last(), QString("/nowhere/1.jpg"));
    }

    void switchingToListMode()
    {
        AlbumWindow w({5, 5});
        AlbumPage &page = w.albums();
        w.main.SelectNode("Album2"); // read in
        w.main.SelectNode("Album1");
        // As if the two albums' pictures had been added in turn: Album1
        // holds the odd elements, Album2 the even ones.
        for (int i = 0; i < 5; ++i) {
            page.store().album("Album1").thumbs[i].Index = 2 * i + 1;
            page.store().album("Album2").thumbs[i].Index = 2 * i + 2;
        }
        QAction *mode = Button(w.main, "tbAlbum", "PreviewMode");
        auto click = [&] {
            mode->setChecked(!mode->isChecked()); // as a click on the button does
            page.tbAlbum_ButtonClick(mode);
        };
        const long images = page.lngImageCounter, pages = page.counter();
        programState().Saved = true;
        click(); // answered No
        QCOMPARE(Asked(w), QStringList({"Are you sure you want to change to\npreview mode?", "Toggle the mode"}));
        QVERIFY(mode->isChecked() && !w.entry().listMode);

        w.fake.answers.enqueue(MsgAnswer::Yes);
        click();
        QVERIFY(!mode->isChecked() && w.entry().listMode);
        QCOMPARE(w.main.Nodes().find("Album1")->Tag(), QString("%1,2,low").arg(pages + 1));
        // The template and all ten thumbnails count, in element order.
        QCOMPARE(page.lngImageCounter, images + 11);
        QStringList keys;
        for (long element = 1; element <= 9; element += 2)
            keys << QString("LI%1").arg(images + 1 + element);
        QCOMPARE(w.entry().rowKeys, keys);
        QCOMPARE(w.entry().pictures, Pictures(5).pictures);
        QCOMPARE(page.view()->count(), 5);
        const QListWidgetItem *row = page.view()->item(4);
        QCOMPARE(QVariantList({row->text(), row->data(AlbumPage::RowKeyRole), row->data(AlbumPage::RowPathRole)}),
                 QVariantList({"Picture 5", keys.last(), "/nowhere/5.jpg"}));
        QVERIFY(w.entry("Album2").thumbs.size() == 5 && programState().Saved);

        // The list: Ctrl+A, a double-click by the file name, Enter modally.
        QListWidget *list = page.view();
        QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(w.entry().selected.size(), 5);
        list->setCurrentRow(2);
        Q_EMIT list->itemDoubleClicked(list->item(2));
        QVERIFY(page.fullWindow() && !page.fullWindow()->isModal());
        QCOMPARE(page.fullWindow()->title(), QString("3.jpg"));
        // Enter goes by the file name too, "View image" by the title.
        const auto shown = [&](const std::function<void()> &open) {
            QString seen;
            onDialog<frmFull>([&](frmFull *full) { seen = full->title() + (full->isModal() ? "|modal" : ""), full->close(); });
            return open(), seen;
        };
        QCOMPARE(shown([&] { QTest::keyClick(list, Qt::Key_Return); }), "3.jpg|modal");
        QCOMPARE(shown([&] { page.mnuThumbPreview->trigger(); }), "Picture 3|modal");
    }

    // The list's events; then two list albums that a damaged file gives
    // page 1 both, each keeping its own rows.
    void listEvents()
    {
        AlbumWindow w({3, 2}, {"1,2,low", "1,3,low"});
        AlbumPage &page = w.albums();
        QListWidget *list = page.view();
        QAction *del = Button(w.main, "tbAlbum", "Delete"), *all = Button(w.main, "tbAlbum", "DeleteAll");
        // The preview: a square at the right end of the note-box area, hidden with it.
        const QWidget *area = Part<QWidget>(w.main, "picContainer");
        QCOMPARE(page.preview()->geometry(), QRect(area->width() - area->height(), 0, area->height(), area->height()));
        w.main.mnuViewMode_Click(ViewTreePage);
        QVERIFY(!page.preview()->isVisible());
        w.main.mnuViewMode_Click(ViewTreePageNote);

        // A key pressed with no row selected enables Delete all alone; a
        // button on a list with rows enables both, and nothing disables them.
        all->setEnabled(false);
        QTest::keyPress(list, Qt::Key_F5);
        QVERIFY(all->isEnabled() && !del->isEnabled());
        const auto release = [&](Qt::MouseButton button, int row) {
            const QPoint at = row < 0 ? list->viewport()->rect().bottomRight() - QPoint(5, 5)
                                      : list->visualItemRect(list->item(row)).center();
            QTest::mouseClick(list->viewport(), button, {}, at);
            QApplication::processEvents();
            page.mnuThumb->hide();
        };
        release(Qt::RightButton, -1);
        QCOMPARE(w.enabledInMenu(), QStringList({"mnuThumbNew"}));
        QTest::keyPress(list, Qt::Key_F5);
        QVERIFY(del->isEnabled());

        // Released twice on a row, its picture is decoded once; a held key's
        // repeated releases decode nothing.
        release(Qt::RightButton, 1);
        QCOMPARE(w.enabledInMenu().size(), 5);
        page.lvAlbum_MouseUp(Qt::LeftButton, {});
        QCOMPARE(w.decoded, QStringList({"/nowhere/2.jpg"}));
        list->setCurrentRow(2);
        QKeyEvent repeated(QEvent::KeyRelease, Qt::Key_Right, {}, QString(), true);
        QApplication::sendEvent(list, &repeated);
        QCOMPARE(w.decoded.size(), 1);
        QTest::keyRelease(list, Qt::Key_Right);
        QCOMPARE(page.preview()->PicturePath(), QString("/nowhere/3.jpg"));

        // Delete with no row selected removes nothing, yet counts as an
        // edit and clears the preview.
        list->clearSelection();
        programState().Saved = true;
        w.fake.answers.enqueue(MsgAnswer::Yes);
        page.tbAlbum_ButtonClick(del);
        QCOMPARE(w.fake.messages.last().title, QString("Remove image"));
        QVERIFY(page.preview()->PicturePath().isEmpty() && !programState().Saved && list->count() == 3);

        w.main.SelectNode("Album2");
        QCOMPARE(page.lvAlbum(1), &page.store().album("Album2"));
        page.view()->item(0)->setSelected(true);
        w.fake.answers.enqueue(MsgAnswer::Yes);
        page.tbAlbum_ButtonClick(Button(w.main, "tbAlbum", "Delete"));
        w.main.SelectNode("Album1");
        QCOMPARE(page.view()->count(), 3);
        const Document read = SavedAs(w, "shared.cnh");
        QCOMPARE(read.nodes.at(1).tag() + read.nodes.at(2).tag(), QString("1,2,low1,3,low"));
        QCOMPARE(read.nodes.at(2).body.album().pictures, Pictures(2).pictures.mid(1));
    }

    void renameAndProperties()
    {
        AlbumWindow w({2, 3});
        AlbumPage &page = w.albums();
        const QString other = "Album1", album = "Album2";
        w.main.SelectNode(album);
        page.store().album(other).selected = {0};
        page.store().album(album).selected = {1, 2};
        // The shown album's first selected picture, never the other album's;
        // an empty title is a title.
        for (const QString &title : {QString("Beach"), QString()}) {
            programState().Saved = true;
            onDialog<frmRename>([&](frmRename *d) {
                QCOMPARE(d->txtNewName->selectedText(), d->txtNewName->text());
                d->txtNewName->setText(title);
                d->cmdOK->click();
            });
            page.mnuThumbRename->trigger();
            QCOMPARE(page.store().find(album)->pictures.at(1).title, title);
            QVERIFY(!programState().Saved);
        }
        QCOMPARE(page.store().find(other)->pictures.at(0).title, QString("Picture 1"));
        const Document read = SavedAs(w, "renamed.cnh");
        QCOMPARE(read.nodes.last().body.album().pictures.at(1).title, QString());

        // Properties of the album picked on the folder page edit the album.
        w.main.SelectNode(RootKey);
        QListWidget *icons = Folders(w.main).lstviwIcon;
        icons->setCurrentRow(1);
        Q_EMIT icons->itemClicked(icons->item(1));
        onDialog<frmAlbumPro>([](frmAlbumPro *d) {
            d->txtLabel->setText("Holiday");
            d->cmdOK->click();
        });
        w.main.mnuNodeProperties_Click();
        QCOMPARE(w.name(album), QString("Holiday"));
        QCOMPARE(w.name(RootKey), QString("Store"));
    }

    void thePictureDialogOnTheSelectedAlbum()
    {
        AlbumWindow w({14, 3}, {"1,2", "2,3,low"});
        frmAddPic dialog(w.main, &w.main, nullptr, PicTarget::SelectedAlbum);
        QImage(90, 90, QImage::Format_RGB32).save(w.path("square.png"));
        w.fake.openPaths << w.path("a.png") + "\n" + w.path("b.png") << w.path("square.png") << "";
        dialog.cmdBrowse_Click();
        QCOMPARE(dialog.txtPath->text() + "|" + dialog.txtTitle->text() + dialog.lblError->text()
                     + (dialog.txtTitle->isEnabled() ? "" : "|grey"), w.dir.path() + "|" + SeveralImages + "|grey");
        QTest::keyClick(dialog.txtPath, 'x');
        QVERIFY(dialog.txtTitle->isEnabled());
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
        w.albums().store().album("Album1").selected = {2};
        w.ok(nullptr, PicTarget::SelectedAlbum, "/any/wide.png");
        QVERIFY(w.entry().selected == QSet<int>({14}) && w.bar()->isVisible() && w.bar()->value() == w.bar()->maximum());
        QVERIFY(Panel(w.main, "Info") == ProductName && !programState().Saved);
        w.main.SelectNode("Album2");
        w.ok(nullptr, PicTarget::SelectedAlbum, "/any/where.png");
        const QList<QListWidgetItem *> selected = w.albums().view()->selectedItems();
        QVERIFY(selected.size() == 1 && selected.first()->text() == "Row");
        // Several files, from two folders, go to the loader in order, each
        // with its own path, titled with its name (a backslash is a letter).
        w.ok(nullptr, PicTarget::SelectedAlbum, "", w.path("c.png") + "\n/b/back\\slash.png");
        QCOMPARE(w.titles("Album2").mid(4) << w.entry("Album2").pictures.last().path,
                 QStringList({"c.png", "back\\slash.png", "/b/back\\slash.png"}));
    }

    void picturesIntoAListLeaveTheWindowAlone()
    {
        AlbumWindow w({2});
        FakePictureList list;
        list.rows = {{"/p/a.png", "A"}, {"/p/b.png", "B"}, {"/p/c.png", "C"}};
        const long thumbs = w.albums().store().lngThumbCounter, rows = w.albums().lngImageCounter;
        list.selected = 1;
        w.ok(&list, PicTarget::EditRow, "/p/r.png");
        w.ok(&list, PicTarget::NewRow, "", "/q/x.png\n/r/y.png");
        QCOMPARE(Titles(list.rows), QStringList({"A", "Row", "C", "x.png", "y.png"}));
        list.selected = 1;
        w.ok(&list, PicTarget::EditRow, "", "/q/z.png\n/q/v.png");
        QCOMPARE(Titles(list.rows) << list.rows.at(3).path << list.rows.last().path,
                 QStringList({"A", "C", "x.png", "y.png", "z.png", "v.png", "/r/y.png", "/q/v.png"}));
        QVERIFY(programState().Saved && Panel(w.main, "Info") != "Loading Picture ..." && w.titles().size() == 2);
        QVERIFY(thumbs == w.albums().store().lngThumbCounter && rows == w.albums().lngImageCounter);
    }

    void thumbnailJobsAndTheFreeMemoryRule()
    {
        AlbumWindow w({7});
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
        QVERIFY(w.titles().size() == 19 && !programState().Saved);
        // 5 % free asks nothing, 4 % asks; Yes gives the old pictures, then the job's
        // with its titles, the three made as thumbnails back before Cancel counts.
        w.fake.answers << MsgAnswer::Yes;
        w.run("Album1", 4, false, [](PicLoader &loader, int i) {
            SetMemoryFigures((i < 3 ? 5 : 4) * MB, 100 * MB);
            loader.CancelLoad = loader.CancelLoad || i == 4;
        }, {"T1", "T2", "T3", "T4"});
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
            AlbumWindow w({3, 0}, {"1,2,low", "2,3,low"});
            QVERIFY(w.run("Album2", 0, true) && w.tag("Album2") == "2,3");
            SetMemoryFigures(qMax(0, c.percent) * MB, 100 * MB);
            w.fake.answers << c.answers;
            w.run("Album1", 0, true, [&](PicLoader &loader, int) { loader.CancelLoad = c.percent < 0; });
            QVERIFY(w.entry().thumbs.size() == c.thumbs && w.entry().listMode == (c.thumbs == 0));
            QCOMPARE(w.titles() << w.tag("Album1"), QStringList({"Picture 1", "Picture 2", "Picture 3"}).mid(0, c.thumbs ? c.thumbs : 3)
                                                        << (c.thumbs ? "2,2" : "1,2,low"));
        }
    }

    void loaderGuards()
    {
        // Album3's list holds the last page index. Album1 deleted: the job stops there.
        AlbumWindow w({2, 1, 2}, {"1,2", "2,3,low", "3,4,low"});
        QVERIFY(!w.run("Album1", 3, false, [&](PicLoader &, int i) {
            w.fake.answers << MsgAnswer::Yes;
            if (i == 2)
                w.main.mnuNodeDelete_Click();
        }));
        // Album2 converted takes Album3's index; deleting it leaves Album3 whole.
        w.main.SelectNode("Album3");
        w.main.SelectNode("Album2");
        QVERIFY(w.run("Album2", 0, true) && w.tag("Album2") == "3,3");
        w.fake.answers << MsgAnswer::Yes;
        w.main.mnuNodeDelete_Click();
        QCOMPARE(w.titles("Album3") << w.tag("Album3"), QStringList({"Picture 1", "Picture 2", "3,4,low"}));
    }
};

QTEST_MAIN(TestAlbumPage)
#include "test_albumpage.moc"
