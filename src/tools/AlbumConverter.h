#pragma once
// The album's picture files for its HTML page, made one by one under the
// progress window, which Cancel stops between two pictures.

#include "tools/AlbumExport.h"
#include "tools/HtmlWriter.h"

namespace cairn {

class frmProcess;
class PageHost;

class AlbumConverter : public PictureConverter {
public:
    // album: the album as it stood when the export began; the qualities
    // are 0 to 100.
    AlbumConverter(PageHost &host, AlbumExportSource album, int thumbQuality, int imageQuality);

    // The album picture that a generated file in folder would overwrite.
    QString overwrittenPicture(const QString &folder, bool bigImages) const;

    QStringList SaveThumbs(const QList<AlbumPicture> &pictures, const QString &folder, bool bigImages) override;

    // Called after each picture with the progress window (tests press Cancel).
    std::function<void(int n, frmProcess &process)> afterPicture;

private:
    PageHost &m_host;
    AlbumExportSource m_album;
    int m_thumbQuality;
    int m_imageQuality;
};

} // namespace cairn
