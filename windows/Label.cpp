/*
 * A label that can fit its size to its text, and emits clicked when a left press and release both
 * land on it.
 */
#include "windows/Label.h"

#include <QMouseEvent>

namespace kavora {

void Label::setText(const QString &text)
{
    QLabel::setText(text);
    if (sizeToText)
        fitToText();
}

void Label::setAutoSize(bool on)
{
    sizeToText = on;
    if (on)
        fitToText();
}

void Label::fitToText()
{
    const QPoint topLeft = pos();
    resize(sizeHint());
    move(topLeft);
}

void Label::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        pressed = true;
    QLabel::mousePressEvent(event);
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = pressed;
    // Reset on every release, so each click needs a press of its own.
    pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

} // namespace kavora
