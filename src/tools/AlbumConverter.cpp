/*
 * Saves an album's picture files for its HTML page while a progress window is shown. SaveThumbs
 * builds an AlbumPictureFiles from the album and qualities given at construction, then writes
 * pictures 1 to count in order. Before each picture it processes events, so the window's Cancel
 * can raise programState().ProcessCancel. The first picture that fails is reported through the
 * platform's error reporter and ends the loop. overwrittenPicture uses the same file rules, so a
 * check made before saving agrees with what saving writes.
 */
#include "tools/AlbumConverter.h"

#include "pages/PageHost.h"
#include "pages/ProgramState.h"
#include "pages/frmProcess.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

namespace cairn {

AlbumConverter::AlbumConverter(PageHost &host, AlbumExportSource album, int thumbQuality, int imageQuality)
    : m_host(host), m_album(std::move(album)), m_thumbQuality(thumbQuality), m_imageQuality(imageQuality)
{
}

QString AlbumConverter::overwrittenPicture(const QString &folder, bool bigImages) const
{
    return AlbumPictureFiles(m_album, folder, m_thumbQuality, m_imageQuality, bigImages).overwrittenPicture();
}

QStringList AlbumConverter::SaveThumbs(const QList<AlbumPicture> &pictures, const QString &folder, bool bigImages)
{
    Q_UNUSED(pictures); // the same pictures as the album handed over, with what it knew of each
    QWidget *main = m_host.DialogParent();
    const AlbumPictureFiles files(m_album, folder, m_thumbQuality, m_imageQuality, bigImages);
    if (main)
        main->repaint();
    frmProcess process(m_host);
    // Blocks every other window, the album's toolbar too, while Cancel stays live.
    process.setWindowModality(Qt::ApplicationModal);
    process.txtInfo->setText(QStringLiteral("Preparing to save HTML file..."));
    process.show();
    process.repaint();
    // An empty album still gets a bar maximum of 1 rather than 0. The loop below counts with
    // files.count(), so it runs no step then.
    const int count = qMax(1, files.count());
    process.pbProcess->setMaximum(count);

    QStringList targets;
    for (int n = 1; n <= files.count(); ++n) {
        // Events are processed before the flag is read. A Cancel click made during the previous
        // picture therefore stops the loop before the next file is touched.
        QCoreApplication::processEvents();
        if (programState().ProcessCancel)
            break;
        const AlbumPictureFiles::Result result = files.write(n);
        // The target is appended even for a failed picture, so the list holds one name for each
        // picture tried.
        targets.append(result.target);
        if (!result.ok) {
            ErrorDetails details;
            details.procedure = QStringLiteral("SaveThumbs()");
            details.module = QStringLiteral("mdlVariables");
            details.number = result.number;
            details.description = result.description;
            platform().errors->report(main, details);
            break; // the rest is skipped; the page is still written
        }
        process.pbProcess->setValue(n);
        process.txtInfo->setText(PictureProgressText(n, count, bigImages));
        process.repaint();
        // Reached only after a picture that succeeded, while the progress window is still shown.
        if (afterPicture)
            afterPicture(n, process);
    }
    return targets;
}

} // namespace cairn
