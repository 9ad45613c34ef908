/*
 * Writes an export page to disk and then offers to open it. Both htmlSave overloads build the page
 * with HtmlPageBytes and write it through WritePage, which reports a failure itself. The album
 * overload first has the converter make the picture files and then builds one cell per picture.
 * The busy pointers are held only while the work runs, so the question afterwards shows the normal
 * pointer.
 */
#include "tools/HtmlWriter.h"

#include "pages/PageHost.h"
#include "pages/ProgramState.h"
#include "platform/BusyPointer.h"
#include "platform/Files.h"
#include "platform/Platform.h"

#include <QFileInfo>

namespace cairn {

namespace {

// False, after the error report, when the page could not be written.
bool WritePage(QWidget *main, const QString &path, const QByteArray &page)
{
    QString reason;
    QFileDevice::FileError error = QFileDevice::NoError;
    const auto write = [&page](QIODevice &device) { return WriteAll(device, page.constData(), page.size()); };
    // On failure, the reason and error code given here make up the report's description and
    // number.
    if (SaveFileWhole(path, write, &reason, &error))
        return true;
    ErrorDetails details;
    details.procedure = QStringLiteral("htmlSave()");
    details.module = QStringLiteral("mdlVariables");
    details.number = long(error);
    details.description = QStringLiteral("Cannot write ") + path + QStringLiteral(": ") + reason;
    platform().errors->report(main, details);
    return false;
}

void OfferPage(QWidget *main, const QString &path)
{
    if (MsgBox(main, QStringLiteral("Do you want to see generated file?"), MsgButtons::YesNo, MsgIcon::Question)
        == MsgAnswer::Yes)
        platform().shell->open(main, path);
}

} // namespace

void htmlSave(PageHost &host, const HtmlOptions &options, const QList<LinkRow> &links)
{
    QWidget *main = host.DialogParent();
    programState().ProcessCancel = false;
    {
        const BusyPointer busy(main);
        if (!WritePage(main, options.path, HtmlPageBytes(options, links)))
            return;
    }
    OfferPage(main, options.path);
}

void htmlSave(PageHost &host, const HtmlOptions &options, const QList<AlbumPicture> &pictures, bool bigImages,
              PictureConverter &converter, QWidget *albumDialog)
{
    QWidget *main = host.DialogParent();
    // Cleared first, so a Cancel left from an earlier operation does not stop this conversion.
    programState().ProcessCancel = false;
    {
        const BusyPointer busy(main);
        const BusyPointer busyDialog(albumDialog);
        // Checked before the conversion, so an earlier page is left as it was when the conversion
        // is cancelled.
        const bool existed = QFileInfo::exists(options.path);
        const QStringList targets =
            converter.SaveThumbs(pictures, QFileInfo(options.path).absolutePath(), bigImages);
        if (programState().ProcessCancel) {
            if (!existed)
                WritePage(main, options.path, QByteArray());
            return;
        }
        QList<HtmlCell> cells;
        cells.reserve(pictures.size());
        for (int i = 0; i < pictures.size(); ++i)
            cells.append({pictures.at(i).title, targets.value(i, PictureTarget(i + 1, pictures.at(i).path, bigImages))});
        if (!WritePage(main, options.path, HtmlPageBytes(options, {}, cells)))
            return;
    }
    OfferPage(main, options.path);
}

} // namespace cairn
