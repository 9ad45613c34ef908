/*
 * Runs one picture-loading job behind a small progress window. InsertPics records the job and the
 * album key, marks that album as loading and starts a single-shot timer. When the timer fires,
 * Timer2_Timer builds a PicLoader over an AlbumPageTarget, runs it, and gets progress back through
 * showProgress. Cancel, Escape and the close box only raise the cancel flag, which the loader
 * reads through CancelLoad, so the window cannot vanish mid-job. Afterwards the loading mark is
 * cleared, the host refreshes its menus and node, and the window closes itself: it is deleted when
 * shown with showLoose, else it is accepted.
 */
#include "album/frmReadPic.h"

#include "album/AlbumPage.h"
#include "album/PictureList.h"
#include "pages/PageHost.h"
#include "platform/BusyPointer.h"
#include "tree/NodeCollection.h"
#include "tree/NodeModel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace cairn {

namespace {
// Throttles the forced repaint in showProgress: updates within 30 ms of the last forced repaint
// only change the widgets, and the next update after that paints them.
constexpr int RepaintEvery = 30; // ms between repaints of the progress line
} // namespace

// The album page is looked up once and held by reference; Timer2_Timer builds the target on its
// own stack for one run.
AlbumPageTarget::AlbumPageTarget(PageHost &host) : m_host(host), m_page(AlbumPage::of(host)) {}

AlbumStore &AlbumPageTarget::store() { return m_page.store(); }

NodeCollection &AlbumPageTarget::nodes() { return m_host.Nodes(); }

bool AlbumPageTarget::loadAlbum(const QString &key)
{
    // Gives false when the key names no node, or a node of another kind than an album, so the
    // loader never loads into a folder or a missing node.
    TreeNode *node = m_host.Nodes().find(key);
    if (!node || GetNodeType(key) != KindAlbum)
        return false;
    m_page.load(*node);
    return true;
}

// Returns references, so the loader advances the page's own counters directly.
long &AlbumPageTarget::albumCounter() { return m_page.counter(); }

long &AlbumPageTarget::imageCounter() { return m_page.lngImageCounter; }

int AlbumPageTarget::nextListIndex()
{
    // Advances the page counter until it yields an index the page does not already hold: with the
    // counter at 4 and index 5 held, 5 is skipped and 6 is returned, and the counter is left at 6.
    int page;
    do
        page = int(++m_page.counter());
    while (m_page.holdsIndex(page));
    return page;
}

void AlbumPageTarget::holdAsList(const QString &key, int page) { m_page.holdAsList(key, page); }

// m_page is a QPointer, so it reads null if the album page is deleted while the window exists.
frmReadPic::frmReadPic(PageHost &host, QWidget *parent) : QDialog(parent), m_host(host), m_page(&AlbumPage::of(host))
{
    setObjectName(QStringLiteral("frmReadPic"));
    setWindowTitle(QStringLiteral("Please wait..."));
    // With CustomizeWindowHint and only the title hint, the window's own close and system-menu
    // buttons are left out, so Cancel is the visible way out.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    lblInfo = new QLabel(QStringLiteral("Loading pictures..."), this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    // Wide enough from the start for the longest line a job shows, so the
    // line is never cut and the window does not grow as the counts do.
    lblInfo->setMinimumWidth(lblInfo->fontMetrics().horizontalAdvance(ProgressText(99999, 99999, 100)));
    pbRead = new QProgressBar(this);
    pbRead->setObjectName(QStringLiteral("pbRead"));
    pbRead->setTextVisible(false);
    // A 0..1 range at 0 shows an empty bar until the first progress call sets the real maximum.
    pbRead->setRange(0, 1);
    pbRead->setValue(0);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblInfo);
    layout->addWidget(pbRead);
    layout->addWidget(cmdCancel, 0, Qt::AlignRight);
    connect(cmdCancel, &QPushButton::clicked, this, &frmReadPic::cmdCancel_Click);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(100);
    // Single-shot, so the job starts once, after the window has had its 100 ms to appear rather
    // than inside InsertPics.
    Timer2->setSingleShot(true);
    connect(Timer2, &QTimer::timeout, this, &frmReadPic::Timer2_Timer);
    // The busy cursor is held until Timer2_Timer resets m_busy at the job's end.
    m_busy = std::make_unique<BusyPointer>(this, Qt::BusyCursor);
}

frmReadPic::~frmReadPic()
{
    // Clears the loading mark when the window goes before the job has run. After a run m_key is
    // already empty, and a deleted page leaves m_page null.
    if (m_page && !m_key.isEmpty())
        m_page->setLoadingAlbum(m_key, false);
}

void frmReadPic::InsertPics(const QStringList &paths, bool convert, bool listMode, const PictureList *titles)
{
    m_job.paths = paths;
    m_job.convert = convert;
    m_job.listMode = listMode;
    // Titles are copied out row by row, so the job keeps no pointer to the PictureList; a null
    // titles leaves the list empty.
    m_job.titles.clear();
    for (int i = 0; titles && i < titles->count(); ++i)
        m_job.titles << titles->row(i).title;
    // The album is taken now and kept: the main window stays usable while
    // the rows are converted, so the selection may move meanwhile.
    m_key = m_host.SelectedKey();
    // This true is matched by the false in Timer2_Timer or in the destructor.
    m_page->setLoadingAlbum(m_key, true);
    Timer2->start();
}

void frmReadPic::showLoose()
{
    // Timer2_Timer tests this same attribute to choose close() over accept().
    setAttribute(Qt::WA_DeleteOnClose);
    show();
}

void frmReadPic::cmdCancel_Click()
{
    // A Cancel before the loader exists is kept in m_cancel and copied into the loader when it is
    // built. During the run the flag is set on the loader directly.
    m_cancel = true;
    if (m_loader)
        m_loader->CancelLoad = true;
}

void frmReadPic::reject()
{
    // Until the job has finished, Escape only asks for cancel; the job's end is what lets the
    // dialog go.
    if (m_finished)
        QDialog::reject();
    else
        cmdCancel_Click();
}

void frmReadPic::closeEvent(QCloseEvent *event)
{
    if (m_finished)
        return QDialog::closeEvent(event);
    cmdCancel_Click();
    // Ignoring the event keeps the window open while the job winds down.
    event->ignore();
}

void frmReadPic::showProgress(int value, int maximum, const QString &text)
{
    pbRead->setMaximum(maximum);
    pbRead->setValue(value);
    lblInfo->setText(text);
    // An invalid m_painted means no forced repaint yet, so the first update always paints.
    if (!m_painted.isValid() || m_painted.elapsed() >= RepaintEvery) {
        repaint();
        m_painted.start();
    }
}

void frmReadPic::Timer2_Timer()
{
    Timer2->stop();
    AlbumPageTarget target(m_host);
    // The loader is kept in a member only so that cmdCancel_Click can reach it while run()
    // processes events.
    m_loader = std::make_unique<PicLoader>(target, m_key);
    m_loader->CancelLoad = m_cancel;
    PicLoadSeams seams;
    seams.parent = this;
    // Processing events before each picture keeps the window responsive and lets Cancel clicks
    // arrive during the blocking run.
    seams.beforePicture = [] { QApplication::processEvents(); };
    seams.progress = [this](int value, int maximum, const QString &text) { showProgress(value, maximum, text); };
    seams.hide = [this] { hide(); };
    // run() returns only when the job is over; its result gates markChanged below.
    const bool onAlbum = m_loader->run(m_job, seams);
    m_loader.reset();
    m_page->setLoadingAlbum(m_key, false);
    // Emptying m_key stops the destructor from clearing the loading mark a second time.
    m_key.clear();
    // Every end marks the document changed, unless the album went away.
    if (onAlbum)
        m_host.markChanged();
    m_host.SetMenus();
    m_host.SetNode();
    // Set before close or accept, so that reject() and closeEvent let the window go.
    m_finished = true;
    m_busy.reset();
    if (testAttribute(Qt::WA_DeleteOnClose))
        close();
    else
        accept();
}

} // namespace cairn
