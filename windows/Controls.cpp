#include "windows/Controls.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QList>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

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
    pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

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
    const int top = caption.isEmpty() ? 0 : metrics.height() / 2;
    const QRect border = rect().adjusted(0, top, -2, -2);
    // The system's etched look: a shadow line with a highlight line one pixel below and right of it.
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(border);
    painter.setPen(Qt::white);
    painter.drawRect(border.translated(1, 1));
    if (!caption.isEmpty()) {
        const QRect text(8, 0, metrics.horizontalAdvance(caption) + 4, metrics.height());
        painter.fillRect(text, palette().color(QPalette::Window));
        painter.setPen(captionColour());
        painter.drawText(text, Qt::AlignCenter | Qt::TextSingleLine, caption);
    }
}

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

CheckListBox::CheckListBox(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::MultiSelection);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    connect(this, &QListWidget::itemSelectionChanged, this, &CheckListBox::syncChecks);
}

void CheckListBox::setRows(const QStringList &texts)
{
    clear();
    for (const QString &text : texts) {
        auto *it = new QListWidgetItem(text, this);
        // The box shows the row's mark; it is not a second, separate state.
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        it->setCheckState(Qt::Unchecked);
    }
    // clear() keeps the scroll offset: new rows start at the top, the first one in sight.
    scrollToTop();
}

bool CheckListBox::isMarked(int row) const
{
    const QListWidgetItem *it = item(row);
    return it && it->isSelected();
}

void CheckListBox::setMarked(int row, bool marked)
{
    QListWidgetItem *it = item(row);
    if (!it)
        return;
    setCurrentItem(it, QItemSelectionModel::NoUpdate);
    if (it->isSelected() != marked)
        it->setSelected(marked);
    Q_EMIT clicked();
}

QString CheckListBox::listText() const
{
    const QListWidgetItem *it = currentItem();
    return it ? it->text() : QString();
}

void CheckListBox::toggle(int row)
{
    QListWidgetItem *it = item(row);
    if (!it)
        return;
    setCurrentItem(it, QItemSelectionModel::NoUpdate);
    it->setSelected(!it->isSelected());
    Q_EMIT clicked();
}

void CheckListBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QListWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid())
        toggle(index.row());
    event->accept();
}

void CheckListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click is a click of its own.
    mousePressEvent(event);
}

void CheckListBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        toggle(currentRow());
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

QItemSelectionModel::SelectionFlags CheckListBox::selectionCommand(const QModelIndex &, const QEvent *) const
{
    return QItemSelectionModel::NoUpdate;
}

void CheckListBox::syncChecks()
{
    for (int row = 0; row < count(); ++row) {
        QListWidgetItem *it = item(row);
        const Qt::CheckState state = it->isSelected() ? Qt::Checked : Qt::Unchecked;
        if (it->checkState() != state)
            it->setCheckState(state);
    }
}

} // namespace kavora
