#pragma once
// A button that shows a colour as its face and holds it nowhere else. A
// click opens the colour dialog from that colour; Cancel keeps it.

#include <QPushButton>

namespace cairn {

class ColourButton : public QPushButton {
    Q_OBJECT

public:
    ColourButton(quint32 colour, QWidget *parent);

    // 24-bit, red in the low byte: what the face shows.
    quint32 colour() const;
    void setColour(quint32 colour);

    void ColourButton_Click();
};

} // namespace cairn
