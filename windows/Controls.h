#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>

namespace kavora {

// A label that can size itself to its text (keeping its left and top) and reports clicks.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget *parent = nullptr) : QLabel(parent) {}

    void setText(const QString &text);
    void setAutoSize(bool on);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void fitToText();
    bool sizeToText = false;
    bool pressed = false;
};

// A frame drawn the classic way: an etched border whose top runs through the middle of the caption,
// which sits on the border near the left. Only its drawing differs from a group box (so it needs no
// meta-object of its own).
class EtchedFrame : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

    // The caption's own colour. It is kept out of the palette, which every control inside the frame
    // inherits: there it would colour scroll bar arrows and other parts drawn in the text colour.
    void setCaptionColour(const QColor &colour);
    // The caption colour; the palette's text colour when none is set.
    QColor captionColour() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor captionPen;
};

// A picture box with a one-pixel flat border that sizes itself to its picture, keeping left and top.
// While it holds a focus that came from the keyboard (Tab, Shift+Tab, an access key) it shows a mark
// inside its border; focus from a click, a window opening or the program shows nothing, so the design
// looks as drawn to everyone who does not use the keyboard.
class PictureBox : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    // `shows` names what the picture shows ("Vayu in Akasha"), for assistive technology.
    void setPicture(const QPixmap &picture, const QString &shows = QString());
    void clearPicture();
    QPixmap picture() const { return current; }
    QString pictureName() const { return shown; }
    // A box is filled exactly when it holds a picture.
    bool hasPicture() const { return !current.isNull(); }

    // The box's accessible name follows its picture: `withPicture` with "%1" standing for what the
    // picture shows, `empty` while it holds none.
    void nameAfterPicture(const QString &withPicture, const QString &empty);

    // Whether the box shows the focus mark while it holds keyboard focus (it does unless told otherwise).
    void setFocusMarked(bool on) { focusMarked = on; }
    // Whether the mark shows now.
    bool showsFocusMark() const { return focusMarked && keyboardFocus && hasFocus(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void updateName();
    void fitTo(QSize pictureSize);

    QPixmap current;
    QString shown;
    QString namePattern;
    QString emptyName;
    bool focusMarked = true;
    bool keyboardFocus = false; // the focus it holds (or held before its window went inactive) came from the keyboard
};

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
