#pragma once

#include <QAccessibleWidget>

class QComboBox;

namespace kavora::accessibility {

// A combo box as assistive technology meets it. It answers with its accessible name or caption (Qt on
// Linux answers with the current item instead, so every combo box of a window would be announced by its
// value alone), its value is the item it shows, and its children are, as in Qt's own interface, the
// drop-down list and, when editable, the edit field.
//
// Qt 6.4 reports no selected item of a combo box over AT-SPI, and screen readers ignore its changes of
// name, so they cannot tell its value. A drop-down list without an edit field therefore shows its value
// as its text, which a screen reader reads as the value when the box gets the focus (an editable box's
// edit field already has it). Each change of the value while the box holds the focus is announced as
// the focus of the current row of its drop-down list, which a screen reader speaks.
class AccessibleComboBox final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleComboBox(QComboBox *combo);
    ~AccessibleComboBox() override;

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // The value as a read-only text without a caret or selection.
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    QString value() const;

    QComboBox *combo() const;

    QList<QMetaObject::Connection> connections;
};

} // namespace kavora::accessibility
