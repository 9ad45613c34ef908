#pragma once
// The page writer: an export dialog's page written in one piece, a failure
// reported, and the question whether to show the page.

#include "tools/HtmlPage.h"

#include <QStringList>

class QWidget;

namespace cairn {

class PageHost;

// Makes an album page's picture files beside the page.
class PictureConverter {
public:
    virtual ~PictureConverter() = default;
    // Writes the pictures' files into folder, one after the other until
    // ProcessCancel is set; the name each picture's cell links to (see
    // PictureTarget), one for each picture it made.
    virtual QStringList SaveThumbs(const QList<AlbumPicture> &pictures, const QString &folder, bool bigImages) = 0;
};

// Writes a note or hyperlink page (links: the page's rows, in order) at
// options.path. A page of that name is replaced only once the new one is
// written whole; a failure is reported and asks nothing more. The main
// window shows the busy pointer meanwhile.
void htmlSave(PageHost &host, const HtmlOptions &options, const QList<LinkRow> &links = {});
// Writes an album page after converter has made its picture files; the
// album dialog shows the busy pointer too. On Cancel of the conversion the
// page is left empty when it is new and untouched when it was there, and
// nothing is asked.
void htmlSave(PageHost &host, const HtmlOptions &options, const QList<AlbumPicture> &pictures, bool bigImages,
              PictureConverter &converter, QWidget *albumDialog);

} // namespace cairn
