#pragma once

#include <QColor>
#include <QGroupBox>

namespace kavora {

// A frame drawn the classic way: an etched border whose top runs through the middle of the caption,
// which sits on the border near the left. Only its drawing differs from a group box (so it needs no
// meta-object of its own).
class EtchedFrame : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

    // The caption's own colour. It is kept out of the palette, which every control inside the frame
    // inherits: there it would colour scroll bar arrows and other parts drawn in the text colour.
    void setCaptionColour(const QColor &colour);
    // The caption colour; the palette's text colour when none is set.
    QColor captionColour() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor captionPen;
};

} // namespace kavora
