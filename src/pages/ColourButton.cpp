#include "pages/ColourButton.h"

#include "platform/Platform.h"

#include <QPalette>

namespace cairn {

ColourButton::ColourButton(quint32 colour, QWidget *parent) : QPushButton(parent)
{
    setAutoDefault(false);
    setColour(colour);
    connect(this, &QPushButton::clicked, this, &ColourButton::ColourButton_Click);
}

quint32 ColourButton::colour() const
{
    const QColor face = palette().color(QPalette::Button);
    return quint32(face.red()) | quint32(face.green()) << 8 | quint32(face.blue()) << 16;
}

void ColourButton::setColour(quint32 colour)
{
    const QColor chosen(colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF);
    QPalette face = palette();
    // Every colour group, so a disabled button still shows its colour.
    face.setColor(QPalette::Button, chosen);
    setPalette(face);
    // Flat, as the style's shading would make the colour look lighter; a
    // thicker border shows the focus.
    setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #808080; min-height: 20px }"
                                 " QPushButton:focus { border: 2px solid #202020 }")
                      .arg(chosen.name()));
}

void ColourButton::ColourButton_Click()
{
    quint32 chosen = colour();
    if (platform().choosers->colour(window(), &chosen))
        setColour(chosen);
}

} // namespace cairn
