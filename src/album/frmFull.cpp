#include "album/frmFull.h"

#include "album/PictureService.h"
#include "platform/Twips.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <algorithm>

namespace cairn {

namespace {
// What a window manager adds around a window: its frame and caption.
QSize FrameOf(const QWidget *window)
{
    return window ? (window->frameGeometry().size() - window->geometry().size()).expandedTo(QSize(0, 0)) : QSize(0, 0);
}
} // namespace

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
    m_title = title;
    QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    m_screen = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    m_fit = FullSizeInput();
    m_fit.screenWidth = m_screen.width() * double(TwipsPerPixel);
    m_fit.screenHeight = m_screen.height() * double(TwipsPerPixel);
    // Until this window is shown, its frame is taken to be the main window's.
    const QSize frame = FrameOf(parentWidget() ? parentWidget()->window() : nullptr);

    // The header gives the upright size without decoding the picture.
    const PictureProbe probe = ProbePicture(path);
    Decoded decoded;
    FullSizeLayout layout;
    if (probe.size.isValid() && !probe.size.isEmpty()) {
        m_fit.realWidth = probe.size.width() * double(TwipsPerPixel);
        m_fit.realHeight = probe.size.height() * double(TwipsPerPixel);
        m_fit.reference = m_fit.realWidth >= m_fit.realHeight ? m_fit.realWidth : m_fit.realHeight;
        layout = FullSizeFit(m_fit); // the picture's size does not depend on the frame
        // Decoded at the size shown, never whole.
        const int box = std::max(TwipsToPixelsEven(layout.imageWidth), TwipsToPixelsEven(layout.imageHeight));
        decoded = DecodePicture(path, std::max(1, box));
    }
    m_loaded = !decoded.broken;
    if (decoded.broken) {
        setWindowTitle(QStringLiteral("Full Display"));
        lblWarn->setText(QStringLiteral("Cannot load the image file."));
        lblWarn->show();
        lblSizeInfo->hide();
        place(frame);
        return;
    }

    Image1->setPixmap(QPixmap::fromImage(decoded.image));
    const SizeInfo info = ShowSizeInfo(m_fit.realWidth, m_fit.realHeight, layout.imageWidth, layout.imageHeight, title);
    setWindowTitle(info.caption);
    lblSizeInfo->setText(info.label);
    lblSizeInfo->adjustSize();
    lblSizeInfo->setVisible(info.showLabel);
    place(frame);
}

void frmFull::place(const QSize &frame)
{
    m_frame = frame;
    FullSizeInput in = m_fit;
    in.frameWidth = frame.width() * double(TwipsPerPixel);
    in.frameHeight = frame.height() * double(TwipsPerPixel);
    const FullSizeLayout layout =
        m_loaded ? FullSizeFit(in) : FullSizeFailed(in.screenWidth, in.screenHeight, in.frameWidth, in.frameHeight);
    // The window's size is its inner area's; its place is its frame's.
    setFixedSize(std::max(1, TwipsToPixelsEven(layout.windowWidth - in.frameWidth)),
                 std::max(1, TwipsToPixelsEven(layout.windowHeight - in.frameHeight)));
    move(m_screen.x() + TwipsToPixelsEven(layout.windowLeft), m_screen.y() + TwipsToPixelsEven(layout.windowTop));
    if (!m_loaded)
        return;
    Image1->setGeometry(TwipsToPixelsEven(layout.imageLeft), TwipsToPixelsEven(layout.imageTop),
                        TwipsToPixelsEven(layout.imageWidth), TwipsToPixelsEven(layout.imageHeight));
    lblSizeInfo->move(0, height() - lblSizeInfo->height());
}

bool frmFull::event(QEvent *event)
{
    // Once shown, the window manager's frame is known: the window is placed
    // again when it differs from the one it was placed for. When it is
    // shown, before the window manager has framed it, no frame says nothing.
    const QEvent::Type type = event->type();
    const bool handled = QDialog::event(event); // a deferred delete ends the window here
    if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::Show)
        return handled;
    const QSize frame = FrameOf(this);
    if (isVisible() && frame != m_frame && (type != QEvent::Show || !frame.isNull()))
        place(frame);
    return handled;
}

} // namespace cairn
