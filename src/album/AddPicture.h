#pragma once
// The picture dialog without its window: the preview's placement, why a
// picture file gives no preview, and the path and title boxes with the
// file choice and OK's checks.

#include "tree/Document.h"

#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace cairn {

// The preview box, in twips.
inline constexpr QSize PreviewBoxTwips{2070, 2010};

// Where a picture of this natural size (twips) is drawn in a box of this
// size (twips): a picture wider than high fills the box's width less 60 and
// is centred vertically 30 above the centre; any other fills its height
// less 60 and is centred 30 left of the centre. Each figure is rounded to
// the nearest whole twip, halves to even.
QRect LoadPicRect(const QSize &picture, const QSize &box = PreviewBoxTwips);

// Why a picture file cannot be previewed, by the step that failed: its
// folder is missing, the file is missing, it is there but cannot be read (no
// permission, a folder, a FIFO or a device), or it reads but is no picture.
enum class PictureFailure { None, PathNotFound, FileNotFound, Access, Invalid };
// Looks at a picture file for the preview, by its header alone: its
// upright size. A FIFO or a device is refused without blocking.
PictureFailure ReadPictureFile(const QString &path, QSize *size);
// "Path not found." and the like; empty for None and Access.
QString PictureFailureReason(PictureFailure failure);
inline const QString CannotLoadImage = QStringLiteral("Cannot load the image file.");
inline const QString SeveralImages = QStringLiteral("More than one image is selected.");
// The preview's caption for a failure other than Access.
QString PreviewFailureText(PictureFailure failure);

// The file dialog's filter, in the pairs form.
QString PictureFilter();

class AddPicState {
public:
    // A file dialog's result: the full paths chosen, none when cancelled
    // (which changes nothing). One file fills the path and its name the
    // title; several put their folder in the path and empty and disable
    // the title.
    void choose(const QStringList &paths);
    // The path box's text changed. Unless it is what the last choice put
    // there, the choice is forgotten and the title is editable again.
    void setPath(const QString &text);
    void setTitle(const QString &text) { m_title = text; }
    // The preview of the one file just chosen is drawn: leaving the path
    // box need not draw it again.
    void setPreviewLoaded(bool on) { m_previewLoaded = on; }

    QString path() const { return m_path; }
    QString title() const { return m_title; }
    bool titleEnabled() const { return m_titleEnabled; }
    bool previewLoaded() const { return m_previewLoaded; }
    bool severalFiles() const { return m_choice.size() > 1; }

    // OK's check: the message to show, or empty.
    QString okProblem() const;
    // What OK adds: one picture, or one per chosen file titled with its name.
    QList<AlbumPicture> pictures() const;
    // The loader's paths: entry 0 the first file's folder, then each chosen
    // file's full path, in the order chosen.
    QStringList loaderPaths() const;

private:
    QString m_path;
    QString m_title;
    bool m_titleEnabled = true;
    bool m_previewLoaded = false;
    // The last file choice: empty, one full path, or the first file's folder
    // followed by the chosen files' full paths.
    QStringList m_choice;
};

} // namespace cairn
