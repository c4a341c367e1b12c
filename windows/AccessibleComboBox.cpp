/*
 * Gives a QComboBox an accessible interface that names the box by its caption and reports the item
 * it shows as its value. For a box without an edit field, it also reports that value as a
 * read-only text. The constructor ties each change of the current index to announceValue, which
 * sends a focus event for that row of the drop-down view. The text-interface methods read value()
 * afresh on every call.
 */
#include "windows/AccessibleComboBox.h"
#include "windows/Accessibility.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace kavora::accessibility {

namespace {

// The current row of the box's drop-down list takes the focus for assistive technology only: the
// keyboard focus stays where it is, and nothing on screen changes.
void announceValue(QComboBox *combo)
{
    // currentIndex is -1 for an empty box, and a change made while the box lacks the focus is not
    // announced.
    if (!combo->hasFocus() || combo->currentIndex() < 0)
        return;
    QAccessibleEvent event(combo->view(), QAccessible::Focus);
    event.setChild(combo->currentIndex());
    send(event);
}

} // namespace

AccessibleComboBox::AccessibleComboBox(QComboBox *combo) : QAccessibleWidget(combo, QAccessible::ComboBox)
{
    connections = {
        QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [combo] { announceValue(combo); }),
    };
}

AccessibleComboBox::~AccessibleComboBox()
{
    for (const QMetaObject::Connection &c : std::as_const(connections))
        QObject::disconnect(c);
}

QComboBox *AccessibleComboBox::combo() const
{
    return static_cast<QComboBox *>(object());
}

QString AccessibleComboBox::value() const
{
    // An editable box's value is whatever its field shows, typed or picked; otherwise it is the
    // current item's text.
    return combo()->isEditable() ? combo()->lineEdit()->text() : combo()->currentText();
}

QString AccessibleComboBox::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return value();
    const QString own = QAccessibleWidget::text(t);
    // Only the name falls back to the value, so a box with no name of its own is named by what it
    // shows.
    return own.isEmpty() && t == QAccessible::Name ? value() : own;
}

int AccessibleComboBox::childCount() const
{
    // Child 0 is always the drop-down view; child 1 exists only while the box is editable.
    return combo()->isEditable() ? 2 : 1;
}

QAccessibleInterface *AccessibleComboBox::child(int index) const
{
    if (index == 0)
        return QAccessible::queryAccessibleInterface(combo()->view());
    if (index == 1 && combo()->isEditable())
        return QAccessible::queryAccessibleInterface(combo()->lineEdit());
    return nullptr;
}

int AccessibleComboBox::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    if (child->object() == combo()->view())
        return 0;
    if (combo()->isEditable() && child->object() == combo()->lineEdit())
        return 1;
    return -1;
}

QAccessible::State AccessibleComboBox::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    // The expanded state follows the drop-down view's visibility, which holds while the popup is
    // open.
    s.expanded = combo()->view()->isVisible();
    s.editable = combo()->isEditable();
    return s;
}

QStringList AccessibleComboBox::actionNames() const
{
    // Opening the list comes first among the actions, ahead of the widget's own.
    return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
}

void AccessibleComboBox::doAction(const QString &action)
{
    if (action == showMenuAction())
        combo()->showPopup();
    else
        QAccessibleWidget::doAction(action);
}

void *AccessibleComboBox::interface_cast(QAccessible::InterfaceType type)
{
    // The text interface is offered only without an edit field; an editable box's text is read
    // from its field, child 1.
    if (type == QAccessible::TextInterface && !combo()->isEditable())
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleComboBox::text(int startOffset, int endOffset) const
{
    const QString v = value();
    const int start = std::clamp(startOffset, 0, int(v.size()));
    // Example with the value "Blue": (1, -1) gives "lue"; (3, 1) clamps the end to 3 and gives "";
    // (-2, 10) gives "Blue".
    const int end = endOffset < 0 ? int(v.size()) : std::clamp(endOffset, start, int(v.size()));
    return v.mid(start, end - start);
}

int AccessibleComboBox::characterCount() const
{
    return int(value().size());
}

void AccessibleComboBox::selection(int, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
}

QString AccessibleComboBox::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    // The whole value is one run with no attributes.
    return {};
}

} // namespace kavora::accessibility
