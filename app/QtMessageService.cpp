#include "app/QtMessageService.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace kavora {

namespace {

// A box that only its buttons answer when it asks a question: with no Cancel, neither Esc nor the
// close box may pick an answer for the user.
class AnswerBox final : public QMessageBox {
public:
    AnswerBox(QWidget *owner, bool buttonsOnly) : QMessageBox(owner), buttonsOnly(buttonsOnly)
    {
        if (buttonsOnly)
            setWindowFlag(Qt::WindowCloseButtonHint, false);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (buttonsOnly && event->key() == Qt::Key_Escape) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent *event) override
    {
        if (buttonsOnly) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

private:
    bool buttonsOnly;
};

// The window a box belongs to: the active one, else the top-most visible one (the exit window stays
// on top without taking the focus). A box that belongs to it stacks above it.
QWidget *ownerWindow()
{
    if (QWidget *active = QApplication::activeWindow())
        return active;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && (w->windowFlags() & Qt::WindowStaysOnTopHint))
            return w;
    }
    return nullptr;
}

} // namespace

MessageAnswer QtMessageService::show(const QString &text, const QString &title, MessageIcon icon,
                                     MessageButtons buttons)
{
    QWidget *owner = ownerWindow();
    QPointer<AnswerBox> box = new AnswerBox(owner, buttons == MessageButtons::YesNo);
    if (owner && (owner->windowFlags() & Qt::WindowStaysOnTopHint))
        box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    box->setWindowTitle(title);
    box->setText(text);
    switch (icon) {
    case MessageIcon::None:
        box->setIcon(QMessageBox::NoIcon);
        break;
    case MessageIcon::Information:
        box->setIcon(QMessageBox::Information);
        break;
    case MessageIcon::Critical:
        box->setIcon(QMessageBox::Critical);
        break;
    }
    if (buttons == MessageButtons::YesNo) {
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->setDefaultButton(QMessageBox::Yes);
    } else {
        box->setStandardButtons(QMessageBox::Ok);
    }
    const int result = box->exec();
    delete box.data(); // the owner may already have taken it along
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return result == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

} // namespace kavora
