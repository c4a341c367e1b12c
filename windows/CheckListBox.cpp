/*
 * Makes a list whose marks are its selection. selectionCommand shuts off Qt's selection gestures,
 * so only toggle() changes a mark, on a left click or on Space. Each change of selection runs
 * syncChecks, which copies every row's selected state into its check state so that the drawn box
 * follows the mark. toggle then emits clicked.
 */
#include "windows/CheckListBox.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace kavora {

CheckListBox::CheckListBox(QWidget *parent) : QListWidget(parent)
{
    // MultiSelection lets several rows be selected at once, one for each mark.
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
        // Setting a check state is what makes the indicator appear.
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
    // NoUpdate moves the current row without touching any selection.
    setCurrentItem(it, QItemSelectionModel::NoUpdate);
    if (it->isSelected() != marked)
        it->setSelected(marked);
    // clicked fires even when the row already had that mark.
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
    // Other buttons keep Qt's handling, and selectionCommand keeps that handling from changing
    // marks.
    if (event->button() != Qt::LeftButton) {
        QListWidget::mousePressEvent(event);
        return;
    }
    // A left press never reaches the base class; a press outside every row only takes the focus.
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
        // With no current row, currentRow is -1 and toggle finds no item.
        toggle(currentRow());
        event->accept();
        return;
    }
    // The base class would select every row directly, without passing through selectionCommand.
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
        // Only rows that differ are set, so the model's dataChanged reports real changes of mark.
        if (it->checkState() != state)
            it->setCheckState(state);
    }
}

} // namespace kavora
