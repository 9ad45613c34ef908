#pragma once
// The preview of an album held as a list: one picture fitted to the
// widget, decoded when it is shown, at the size it is drawn.

#include "album/PictureService.h"

#include <QImage>
#include <QString>
#include <QWidget>

class QPainter;

namespace cairn {

// The look of a picture that cannot be shown, drawn in box.
void DrawBrokenPicture(QPainter &painter, const QRect &box);

class tprThumb final : public QWidget {
public:
    explicit tprThumb(QWidget *parent = nullptr);

    // The path of the picture shown now, also when it could not be shown.
    QString PicturePath() const { return m_path; }
    void ShowPicture(const QString &path);
    // Shows no picture.
    void Clear();
    bool isBroken() const { return m_broken; }
    // Decodes with decoder from now on (tests count with it).
    void useDecoder(PictureService::Decoder decoder) { m_decode = std::move(decoder); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void decode();

    QString m_path;
    QImage m_picture;
    bool m_broken = false;
    PictureService::Decoder m_decode = DecodePicture;
};

} // namespace cairn
