/*
 * Paints a group box as an etched border with its caption on the top edge, in a colour kept apart
 * from the palette.
 */
#include "windows/EtchedFrame.h"

#include <QPainter>

namespace kavora {

void EtchedFrame::setCaptionColour(const QColor &colour)
{
    captionPen = colour;
    update();
}

QColor EtchedFrame::captionColour() const
{
    return captionPen.isValid() ? captionPen : palette().color(QPalette::WindowText);
}

void EtchedFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const QString caption = title();
    // With a caption the border starts half a text line down, so its top runs through the
    // caption's middle.
    const int top = caption.isEmpty() ? 0 : metrics.height() / 2;
    const QRect border = rect().adjusted(0, top, -2, -2);
    // The system's etched look: a shadow line with a highlight line one pixel below and right of it.
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(border);
    painter.setPen(Qt::white);
    painter.drawRect(border.translated(1, 1));
    if (!caption.isEmpty()) {
        const QRect text(8, 0, metrics.horizontalAdvance(caption) + 4, metrics.height());
        // The window colour hides the border lines behind the caption, with two pixels to spare on
        // each side of the text.
        painter.fillRect(text, palette().color(QPalette::Window));
        painter.setPen(captionColour());
        painter.drawText(text, Qt::AlignCenter | Qt::TextSingleLine, caption);
    }
}

} // namespace kavora
