#include "windows/PictureBox.h"

#include <QFocusEvent>
#include <QPainter>

namespace kavora {

PictureBox::PictureBox(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::setPicture(const QPixmap &picture, const QString &shows)
{
    current = picture;
    shown = picture.isNull() ? QString() : shows;
    if (!current.isNull())
        fitTo(current.deviceIndependentSize().toSize());
    updateName();
    update();
}

void PictureBox::fitTo(QSize pictureSize)
{
    resize(pictureSize.width() + 2, pictureSize.height() + 2);
}

void PictureBox::clearPicture()
{
    // An emptied box keeps its size, as a picture box does.
    current = QPixmap();
    shown.clear();
    updateName();
    update();
}

void PictureBox::nameAfterPicture(const QString &withPicture, const QString &empty)
{
    namePattern = withPicture;
    emptyName = empty;
    updateName();
}

void PictureBox::updateName()
{
    if (namePattern.isEmpty())
        return;
    setAccessibleName(hasPicture() ? namePattern.arg(shown) : emptyName);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (autoFillBackground())
        painter.fillRect(rect(), palette().color(backgroundRole()));
    if (!current.isNull())
        painter.drawPixmap(1, 1, current);
    // The border as four one-pixel bands: a pen's outline would spill onto the picture at higher
    // device pixel ratios.
    const QColor border = palette().color(QPalette::WindowText);
    painter.fillRect(0, 0, width(), 1, border);
    painter.fillRect(0, height() - 1, width(), 1, border);
    painter.fillRect(0, 0, 1, height(), border);
    painter.fillRect(width() - 1, 0, 1, height(), border);
    if (showsFocusMark()) {
        // The focus mark: a band two pixels wide inside the border, checkered black and white, so that
        // it shows on any ground and any picture.
        const QRect outer = rect().adjusted(1, 1, -1, -1);
        const QRect strips[] = {{outer.left(), outer.top(), outer.width(), 2},
                                {outer.left(), outer.bottom() - 1, outer.width(), 2},
                                {outer.left(), outer.top() + 2, 2, outer.height() - 4},
                                {outer.right() - 1, outer.top() + 2, 2, outer.height() - 4}};
        for (const QRect &strip : strips) {
            painter.fillRect(strip, Qt::white);
            painter.fillRect(strip, QBrush(Qt::black, Qt::Dense4Pattern));
        }
    }
}

void PictureBox::focusInEvent(QFocusEvent *event)
{
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        keyboardFocus = true;
        break;
    case Qt::ActiveWindowFocusReason:
        // The window came back: the box shows what it showed when its window went inactive.
        break;
    default:
        keyboardFocus = false;
        break;
    }
    QLabel::focusInEvent(event);
    update();
}

void PictureBox::focusOutEvent(QFocusEvent *event)
{
    // The focus stays here while another window or a menu is active; it leaves only for another control.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        keyboardFocus = false;
    QLabel::focusOutEvent(event);
    update();
}

void PictureBox::hideEvent(QHideEvent *event)
{
    // A window shown again opens as drawn, whatever focus it had.
    keyboardFocus = false;
    QLabel::hideEvent(event);
}

} // namespace kavora
