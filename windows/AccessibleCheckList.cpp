/*
 * Gives a CheckListBox an accessible tree whose children are its rows, each a CheckRow that
 * reports itself as a check box. AccessibleCheckList makes a row only when child() is asked for
 * it, registers it with Qt and keeps its id in `rows` by row number, so that a row keeps one
 * identity while the list's rows stay as they are. Signals from the list's model drop every cached
 * row just before any change of rows. A change of check state sends one state change for each
 * affected row already made, and focus events for rows go through send().
 */
#include "windows/AccessibleCheckList.h"
#include "windows/Accessibility.h"
#include "windows/CheckListBox.h"

#include <QApplication>
#include <QPointer>

namespace kavora::accessibility {

namespace {

// One row of a check list, a check box for assistive technology: its text is its name, its mark the
// checked state, and toggling it marks or unmarks the row as Space would.
class CheckRow final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // A row is only a list and a row number: it owns nothing and asks the list for everything on
    // each call.
    CheckRow(CheckListBox *list, int row) : list(list), row(row) {}

    // A row stays valid while the list lives and still has that many rows; once rows are removed,
    // a row past the new count reports itself invalid.
    bool isValid() const override { return list && row < list->count(); }
    // The row has no QObject of its own: Qt reaches it only through the id the list registers for
    // it.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return list ? list->window()->windowHandle() : nullptr; }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation) const override
    {
        return {};
    }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    // The parent is whatever interface Qt holds for the list widget.
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(list); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    // The name is the row's text; the description its place ("2 of 4"), which tells how many rows the
    // list has: screen readers count only list items when they announce a list.
    QString text(QAccessible::Text t) const override
    {
        const QListWidgetItem *it = isValid() ? list->item(row) : nullptr;
        if (!it)
            return {};
        if (t == QAccessible::Name)
            return it->text();
        // `row` is zero-based, so the place counts from one: row 1 of a four-row list reads "2 of
        // 4".
        if (t == QAccessible::Description)
            return QStringLiteral("%1 of %2").arg(row + 1).arg(list->count());
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        // visualItemRect is in viewport coordinates, so its corner is mapped to the screen through
        // the viewport rather than through the list and its frame.
        const QRect r = list->visualItemRect(list->item(row));
        return {list->viewport()->mapToGlobal(r.topLeft()), r.size()};
    }

    QAccessible::Role role() const override { return QAccessible::CheckBox; }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        s.checkable = true;
        s.checked = list->isMarked(row);
        s.focused = list->hasFocus() && list->currentRow() == row;
        s.disabled = !list->isEnabled();
        s.invisible = !list->isVisible();
        // A row scrolled out of the viewport is offscreen but still valid; a row only partly in
        // sight counts as on screen.
        s.offscreen = !list->viewport()->rect().intersects(list->visualItemRect(list->item(row)));
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Only the action interface is offered, and toggling is its one action.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString &action) override
    {
        // Toggling goes through setMarked, so the row becomes current and the list's clicked
        // signal fires, as for a click by the user.
        if (action == toggleAction() && isValid())
            list->setMarked(row, !list->isMarked(row));
    }
    QStringList keyBindingsForAction(const QString &action) const override
    {
        return action == toggleAction() ? QStringList{QStringLiteral("Space")} : QStringList{};
    }

private:
    // QPointer turns null when the list is destroyed, which makes isValid false.
    QPointer<CheckListBox> list;
    int row;
};

// Sends a focus event for the current row as a child of the list. Nothing is sent while the list
// lacks the focus or has no current row (-1).
void announceCurrentRow(CheckListBox *list)
{
    if (!list->hasFocus() || list->currentRow() < 0)
        return;
    QAccessibleEvent event(list, QAccessible::Focus);
    event.setChild(list->currentRow());
    send(event);
}

} // namespace

AccessibleCheckList::AccessibleCheckList(CheckListBox *list) : QAccessibleWidget(list, QAccessible::List)
{
    const QAbstractItemModel *model = list->model();
    const auto forget = [this] { forgetRows(); };
    // Rows are keyed by number, so the cache is dropped before each change that shifts numbers.
    // After an insert at row 0, a kept id for row 2 would otherwise name the item that is now row
    // 3.
    connections = {
        QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, list, forget),
        QObject::connect(model, &QAbstractItemModel::rowsAboutToBeInserted, list, forget),
        QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, list, forget),
        QObject::connect(model, &QAbstractItemModel::rowsAboutToBeMoved, list, forget),
        QObject::connect(model, &QAbstractItemModel::layoutAboutToBeChanged, list, forget),
        QObject::connect(model, &QAbstractItemModel::dataChanged, list,
                         [this](const QModelIndex &first, const QModelIndex &last, const QList<int> &roles) {
                             // An empty roles list means any role may have changed, so it is
                             // treated like a change of check state.
                             if (roles.isEmpty() || roles.contains(Qt::CheckStateRole))
                                 sendMarkChanges(first.row(), last.row());
                         }),
        // Qt announces the list itself when it gets the focus; the row the keyboard now stands on is
        // announced after it, so that its text and mark are heard as the focus reaches the list.
        QObject::connect(qApp, &QApplication::focusChanged, list,
                         [list](QWidget *, QWidget *now) {
                             if (now == list)
                                 QMetaObject::invokeMethod(
                                     list, [list] { announceCurrentRow(list); }, Qt::QueuedConnection);
                         }),
    };
}

AccessibleCheckList::~AccessibleCheckList()
{
    // The lambdas capture this, so once they are disconnected, later model signals no longer reach
    // an interface that is gone.
    for (const QMetaObject::Connection &c : std::as_const(connections))
        QObject::disconnect(c);
    // The rows were registered by this interface, and Qt keeps registered interfaces until they
    // are deleted.
    forgetRows();
}

CheckListBox *AccessibleCheckList::list() const
{
    // The widget passed to the constructor is always a CheckListBox.
    return static_cast<CheckListBox *>(object());
}

int AccessibleCheckList::childCount() const
{
    return list()->count();
}

QAccessibleInterface *AccessibleCheckList::child(int index) const
{
    if (index < 0 || index >= list()->count())
        return nullptr;
    // A row already made is found again by its id, so repeated calls return the same interface.
    if (const auto known = rows.constFind(index); known != rows.cend())
        return QAccessible::accessibleInterface(*known);
    auto *row = new CheckRow(list(), index);
    // Registering hands the row to Qt's registry; the id stored here is what forgetRows later
    // deletes.
    rows.insert(index, QAccessible::registerAccessibleInterface(row));
    return row;
}

int AccessibleCheckList::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    // Only rows already made can be found; a row that child() has never returned has no interface
    // to compare.
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        if (QAccessible::accessibleInterface(it.value()) == child)
            return it.key();
    }
    return -1;
}

QAccessibleInterface *AccessibleCheckList::childAt(int x, int y) const
{
    // x and y are screen coordinates, while indexAt takes viewport coordinates.
    const QPoint inside = list()->viewport()->mapFromGlobal(QPoint(x, y));
    const QModelIndex index = list()->indexAt(inside);
    return index.isValid() ? child(index.row()) : nullptr;
}

QAccessibleInterface *AccessibleCheckList::focusChild() const
{
    // The focused child is the current row, and only while the list holds the keyboard focus.
    return list()->hasFocus() && list()->currentRow() >= 0 ? child(list()->currentRow()) : nullptr;
}

void AccessibleCheckList::forgetRows() const
{
    // The cache is emptied before any id is deleted, so `rows` never holds an id whose interface
    // is gone.
    const QHash<int, QAccessible::Id> known = std::exchange(rows, {});
    for (const QAccessible::Id id : known)
        QAccessible::deleteAccessibleInterface(id);
}

void AccessibleCheckList::sendMarkChanges(int first, int last) const
{
    // The state passed names the bits that changed, not their new values, so only the checked bit
    // is set.
    QAccessible::State checked;
    checked.checked = true;
    // Example: with first 2, last 4 and only row 3 made so far, a single event goes out, for child
    // 3.
    for (int row = first; row <= last; ++row) {
        // A row that assistive technology has not met yet is read as it is when it is met: filling the
        // list tells nothing.
        if (!rows.contains(row))
            continue;
        QAccessibleStateChangeEvent event(list(), checked);
        event.setChild(row);
        send(event);
    }
}

} // namespace kavora::accessibility
