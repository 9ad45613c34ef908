/*
 * Sizes and places the picture dialog's preview, sorts out why a picture file gives no preview,
 * and tracks the dialog's path and title boxes. LoadPicRect and ReadPictureFile are free functions
 * over twips and probe results. AddPicState holds one choice at a time. choose() fills it from a
 * file dialog, setPath() forgets it when the user types, and okProblem(), pictures() and
 * loaderPaths() read it back when OK is pressed.
 */
#include "album/AddPicture.h"

#include "album/PictureRead.h"
#include "album/mdlMemory.h"

#include <QFileInfo>

#include <cerrno>

namespace cairn {

QRect LoadPicRect(const QSize &picture, const QSize &box)
{
    const double W = box.width(), H = box.height();
    // A zero width or height counts as 1, so the divisions below never divide by zero.
    const double w = qMax(1, picture.width()), h = qMax(1, picture.height());
    const double FW = W - 60, FH = H - 60;
    // Both fitted sizes are worked out, though only one is used. Take a 400 by 300 picture in the
    // 2070 by 2010 box: FW is 2010, and SH is 300 × 2010 / 400 = 1507.5, which rounds to 1508.
    const double SH = roundHalfEven(h * FW / w);
    const double SW = roundHalfEven(w * FH / h);
    if (w > h) {
        // Continuing that example: (2010 − 1508) / 2 − 30 gives 221, so the result is QRect(0,
        // 221, 2010, 1508).
        const double y = roundHalfEven(roundHalfEven(H - SH) / 2 - 30);
        return QRect(0, int(y), int(FW), int(SH));
    }
    // A square picture also lands here. For a 300 by 400 picture, SW is 1462.5, which rounds to
    // 1462, and x is 608 / 2 − 30 = 274, giving QRect(274, 0, 1462, 1950).
    const double x = roundHalfEven(roundHalfEven(W - SW) / 2 - 30);
    return QRect(int(x), 0, int(SW), int(FH));
}

PictureFailure ReadPictureFile(const QString &path, QSize *size)
{
    const PictureProbe probe = ProbePicture(path);
    const FileCheck &check = probe.file;
    // Only a failed stat counts as missing, and an empty path counts as missing too. The parent
    // folder then decides which of the two "not found" reasons is given.
    if (check.failed == FileStep::Stat && (check.error == ENOENT || check.error == ENOTDIR || path.isEmpty())) {
        const QFileInfo folder(QFileInfo(path).absolutePath());
        return folder.isDir() ? PictureFailure::FileNotFound : PictureFailure::PathNotFound;
    }
    // Any other failed step of the file check (open or read, or a FIFO or device refused) is
    // reported as Access, which has no caption text.
    if (!check.ok())
        return PictureFailure::Access;
    // A header that gives no size, or a zero width or height, is reported as Invalid. *size is
    // written only on success.
    if (!probe.size.isValid() || probe.size.isEmpty())
        return PictureFailure::Invalid;
    *size = probe.size;
    return PictureFailure::None;
}

QString PictureFailureReason(PictureFailure failure)
{
    // Access and None both fall through to the empty string.
    switch (failure) {
    case PictureFailure::PathNotFound:
        return QStringLiteral("Path not found.");
    case PictureFailure::FileNotFound:
        return QStringLiteral("File not found.");
    case PictureFailure::Invalid:
        return QStringLiteral("Invalid picture.");
    default:
        return {};
    }
}

QString PreviewFailureText(PictureFailure failure)
{
    return QStringLiteral("Cannot load preview. \n") + PictureFailureReason(failure);
}

QString PictureFilter()
{
    return QStringLiteral("All Formats|*.bmp;*.dib;*.ico;*.cur;*.wmf;*.emf;*.jpg;*.jpeg;*.gif;*.png|"
                          "BMP (*.bmp;*.dib)|*.bmp;*.dib|JPEG (*.jpg)|*.jpg|CompuServe GIF (*.gif)|*.gif|"
                          "Metafile (*.wmf;*.emf)|*.wmf;*.emf|Icon (*.ico)|*.ico|Cursor (*.cur)|*.cur");
}

void AddPicState::choose(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    if (paths.size() == 1) {
        // With one file, m_choice holds just that path, so severalFiles() stays false and
        // setPath() can recognise this same text as the choice's own.
        m_choice = paths;
        m_path = paths.first();
        m_title = FileNameOf(m_path);
        m_titleEnabled = true;
        return;
    }
    // Kept as the folder of the first file, which the path box shows, and
    // every file's own path: the files may come from several folders.
    m_choice = QStringList{QFileInfo(paths.first()).path()} + paths;
    // For example, {"/a/x.jpg", "/b/y.jpg"} becomes {"/a", "/a/x.jpg", "/b/y.jpg"}, and the path
    // box shows "/a".
    m_path = m_choice.first();
    m_title.clear();
    m_titleEnabled = false;
}

void AddPicState::setPath(const QString &text)
{
    m_path = text;
    if (!m_choice.isEmpty() && m_choice.first() == text)
        return; // Browse's own change
    // Typing drops the choice, so pictures() falls back to the single path and title. The preview
    // must then be drawn again.
    m_choice.clear();
    m_titleEnabled = true;
    m_previewLoaded = false;
}

QString AddPicState::okProblem() const
{
    if (m_path.isEmpty())
        return QStringLiteral("Please enter a path to continue.");
    if (m_titleEnabled && m_title.isEmpty())
        return QStringLiteral("Please enter a title for this image to continue.");
    return {};
}

QList<AlbumPicture> AddPicState::pictures() const
{
    // Entry 0 of a several-file choice is the folder, so it is skipped and each file is titled
    // with its own name.
    if (!severalFiles())
        return {AlbumPicture{m_path, m_title}};
    QList<AlbumPicture> pictures;
    pictures.reserve(m_choice.size() - 1);
    for (qsizetype i = 1; i < m_choice.size(); ++i)
        pictures.append({m_choice.at(i), FileNameOf(m_choice.at(i))});
    return pictures;
}

// With no choice, the result is a lone empty entry 0 that names no file.
QStringList AddPicState::loaderPaths() const { return m_choice.isEmpty() ? QStringList{QString()} : m_choice; }

} // namespace cairn
