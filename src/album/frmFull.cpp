#include "album/frmFull.h"

#include "album/FullSize.h"
#include "album/PictureService.h"
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <algorithm>

namespace cairn {

frmFull::frmFull(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFull"));
    setWindowTitle(QStringLiteral("Full Display"));
    setAttribute(Qt::WA_DeleteOnClose);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    lblSizeInfo = new QLabel(this);
    lblSizeInfo->setObjectName(QStringLiteral("lblSizeInfo"));
    lblSizeInfo->setAutoFillBackground(true);
    lblSizeInfo->setStyleSheet(QStringLiteral("background-color: #404040; color: white;"));
    lblSizeInfo->hide();
    lblWarn = new QLabel(this);
    lblWarn->setObjectName(QStringLiteral("lblWarn"));
    lblWarn->setAlignment(Qt::AlignCenter);
    lblWarn->setGeometry(3, 164, 510, 20);
    lblWarn->hide();
    // Esc closes the window, as a dialog's Esc does.
}

void frmFull::Form_Load(const QString &path, const QString &title)
{
    QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const double sw = area.width() * double(TwipsPerPixel), sh = area.height() * double(TwipsPerPixel);
    auto place = [&](const FullSizeLayout &layout) {
        setFixedSize(std::max(1, TwipsToPixelsEven(layout.windowWidth)),
                     std::max(1, TwipsToPixelsEven(layout.windowHeight)));
        move(area.x() + TwipsToPixelsEven(layout.windowLeft), area.y() + TwipsToPixelsEven(layout.windowTop));
    };

    // The header gives the upright size without decoding the picture.
    const PictureProbe probe = ProbePicture(path);
    Decoded decoded;
    FullSizeLayout layout;
    if (probe.size.isValid() && !probe.size.isEmpty()) {
        FullSizeInput in;
        in.realWidth = probe.size.width() * double(TwipsPerPixel);
        in.realHeight = probe.size.height() * double(TwipsPerPixel);
        in.reference = in.realWidth >= in.realHeight ? in.realWidth : in.realHeight;
        in.screenWidth = sw;
        in.screenHeight = sh;
        layout = FullSizeFit(in);
        // Decoded at the size shown, never whole.
        const int box = std::max(TwipsToPixelsEven(layout.imageWidth), TwipsToPixelsEven(layout.imageHeight));
        decoded = DecodePicture(path, std::max(1, box));
    }
    if (decoded.broken) {
        place(FullSizeFailed(sw, sh));
        setWindowTitle(QStringLiteral("Full Display"));
        lblWarn->setText(QStringLiteral("Cannot load the image file."));
        lblWarn->show();
        lblSizeInfo->hide();
        return;
    }

    place(layout);
    Image1->setPixmap(QPixmap::fromImage(decoded.image));
    Image1->setGeometry(TwipsToPixelsEven(layout.imageLeft), TwipsToPixelsEven(layout.imageTop),
                        TwipsToPixelsEven(layout.imageWidth), TwipsToPixelsEven(layout.imageHeight));
    const SizeInfo info = ShowSizeInfo(probe.size.width() * double(TwipsPerPixel),
                                       probe.size.height() * double(TwipsPerPixel),
                                       layout.imageWidth, layout.imageHeight, title);
    setWindowTitle(info.caption);
    lblSizeInfo->setText(info.label);
    lblSizeInfo->adjustSize();
    lblSizeInfo->move(0, height() - lblSizeInfo->height());
    lblSizeInfo->setVisible(info.showLabel);
}

} // namespace cairn
