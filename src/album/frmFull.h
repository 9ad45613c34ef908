#pragma once
// The full-size picture window: one album picture at its real size, or
// scaled down to fit the screen, in a window fitted to it and centred on the
// screen, with a caption and a label that say by how much it was scaled.

#include "album/FullSize.h"

#include <QDialog>
#include <QRect>
#include <QSize>

class QLabel;

namespace cairn {

class frmFull final : public QDialog {
    Q_OBJECT

public:
    explicit frmFull(QWidget *parent);

    // Sizes, places and captions the window for the picture at path, on the
    // screen of the parent window. A picture that cannot be loaded gets the
    // fixed size, centred, and the warning; the window shows either way.
    void Form_Load(const QString &path, const QString &title);
    // The title it was loaded with, which the caption shows when the picture loads.
    const QString &title() const { return m_title; }

    QLabel *Image1 = nullptr;
    QLabel *lblSizeInfo = nullptr;
    QLabel *lblWarn = nullptr;

protected:
    bool event(QEvent *event) override;

private:
    // Sizes and places the window, its picture and its label for a window
    // manager's frame of this size, so that the framed window is centred.
    void place(const QSize &frame);

    QString m_title;
    QRect m_screen;
    FullSizeInput m_fit; // the picture and the screen, without the frame
    bool m_loaded = false;
    QSize m_frame{-1, -1}; // the frame the window was placed for
};

} // namespace cairn
