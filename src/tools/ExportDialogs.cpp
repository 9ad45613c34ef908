/*
 * Opens, modally, the export dialog for the kind of data a page hands over: a note, link rows or
 * an album. Each dialog is a stack object whose exec() blocks until it closes.
 */
#include "tools/ExportDialogs.h"

#include "tools/frmHTMLAlbum.h"
#include "tools/frmHTMLHyper.h"
#include "tools/frmHTMLNote.h"

namespace cairn {

void ShowExportDialog(PageHost &host, const ExportSource &source)
{
    if (const auto *note = std::get_if<NoteExportSource>(&source)) {
        frmHTMLNote dialog(host, *note);
        dialog.exec();
    } else if (const auto *links = std::get_if<QList<LinkRow>>(&source)) {
        frmHTMLHyper dialog(host, *links);
        dialog.exec();
    } else if (const auto *album = std::get_if<AlbumExportSource>(&source)) {
        frmHTMLAlbum dialog(host, *album);
        dialog.exec();
    }
}

} // namespace cairn
