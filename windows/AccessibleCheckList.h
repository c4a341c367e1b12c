#pragma once

#include <QAccessibleWidget>
#include <QHash>

namespace kavora {
class CheckListBox;
}

namespace kavora::accessibility {

// A check list as assistive technology meets it: a list whose children are its rows, each a check box
// named by its text and checked while it is marked. Screen readers speak a check box's state when it
// gets the focus and whenever it changes, which they never do for the checked state of a list item.
// A change of mark is sent as a state change of its row, and the focus reaching the list announces the
// row it stands on.
class AccessibleCheckList final : public QAccessibleWidget {
public:
    explicit AccessibleCheckList(CheckListBox *list);
    ~AccessibleCheckList() override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

    CheckListBox *list() const;

private:
    // Rows are made on demand and kept, so that each keeps its identity for assistive technology; a
    // change of rows drops them all (the rows of another tattva are other objects).
    void forgetRows() const;
    void sendMarkChanges(int first, int last) const;

    mutable QHash<int, QAccessible::Id> rows;
    QList<QMetaObject::Connection> connections;
};

} // namespace kavora::accessibility
