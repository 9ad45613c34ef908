#pragma once
// The batch picture loader's window, "Please wait...": the progress line,
// its bar and Cancel. It runs one job on the album selected when the job
// is given, 100 ms after it is shown, and closes itself at the job's end.

#include "album/PicLoader.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>

#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace cairn {

class AlbumPage;
class BusyPointer;
class PageHost;
class PictureList;

// The album page of the main window as the jobs see it.
class AlbumPageTarget final : public PicLoadTarget {
public:
    explicit AlbumPageTarget(PageHost &host);
    AlbumStore &store() override;
    NodeCollection &nodes() override;
    bool loadAlbum(const QString &key) override;
    long &albumCounter() override;
    long &imageCounter() override;
    int nextListIndex() override;
    void holdAsList(const QString &key, int page) override;

private:
    PageHost &m_host;
    AlbumPage &m_page;
};

class frmReadPic final : public QDialog {
    Q_OBJECT

public:
    frmReadPic(PageHost &host, QWidget *parent);
    ~frmReadPic() override;

    // The job: paths (entry 0 is never loaded) as thumbnails or, with
    // listMode, as rows; with convert, the album's rows become thumbnails.
    // Picture i is titled with row i of titles (from 1) when given, else
    // with its file name. The album is the one selected now.
    void InsertPics(const QStringList &paths, bool convert, bool listMode, const PictureList *titles = nullptr);
    // Shows the window without blocking and lets it go when the job ends.
    void showLoose();

    QLabel *lblInfo = nullptr;
    QProgressBar *pbRead = nullptr;
    QPushButton *cmdCancel = nullptr;
    QTimer *Timer2 = nullptr;

    void Timer2_Timer();
    void cmdCancel_Click();
    // Escape and the close box are Cancel: the job closes the window.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void showProgress(int value, int maximum, const QString &text);

    PageHost &m_host;
    QPointer<AlbumPage> m_page;
    PicJob m_job;
    QString m_key;
    std::unique_ptr<PicLoader> m_loader;
    std::unique_ptr<BusyPointer> m_busy;
    QElapsedTimer m_painted;
    bool m_cancel = false;
    bool m_finished = false;
};

} // namespace cairn
