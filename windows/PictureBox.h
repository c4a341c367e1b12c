#pragma once

#include <QLabel>
#include <QPixmap>

namespace kavora {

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

} // namespace kavora
