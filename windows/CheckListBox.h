#pragma once

#include <QListWidget>

namespace kavora {

// A list box whose rows carry check boxes: a row is marked exactly when it is selected, and each
// click (or Space on the current row) toggles that row alone. `clicked` fires after every toggle.
class CheckListBox : public QListWidget {
    Q_OBJECT
public:
    explicit CheckListBox(QWidget *parent = nullptr);

    // Replaces all rows; the new rows start unmarked, scrolled to the first.
    void setRows(const QStringList &texts);
    bool isMarked(int row) const;
    // Marks or unmarks a row as the user would: it becomes the current row, then the click fires.
    void setMarked(int row, bool marked);
    // The current row's text, or empty.
    QString listText() const;

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Marks change only through a click or Space on a row; Qt's own selection gestures (dragging,
    // select-all, modified clicks and keys) move the current row at most.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event = nullptr) const override;

private:
    void syncChecks();
    void toggle(int row);
};

} // namespace kavora
