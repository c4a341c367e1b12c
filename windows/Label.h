#pragma once

#include <QLabel>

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

} // namespace kavora
