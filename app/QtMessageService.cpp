#include "app/QtMessageService.h"

#include "resources/pictures/Pictures.h"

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
    void showEvent(QShowEvent *event) override
    {
        // Given at the first show, once its window exists, so that it is sent only once.
        if (!testAttribute(Qt::WA_SetWindowIcon))
            setWindowIcon(resources::windowIcon());
        QMessageBox::showEvent(event);
    }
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

QMessageBox *build(QWidget *owner, const QString &text, const QString &title, MessageIcon icon, MessageButtons buttons)
{
    auto *box = new AnswerBox(owner, buttons == MessageButtons::YesNo);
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
    return box;
}

} // namespace

QtMessageService::~QtMessageService()
{
    delete prepared.data();
}

void QtMessageService::prepare(const QString &text, const QString &title, MessageIcon icon, MessageButtons buttons)
{
    delete prepared.data();
    QWidget *owner = ownerWindow();
    preparedFor = {text, title, icon, buttons, owner};
    prepared = build(owner, text, title, icon, buttons);
    // Its window made now, icon and all, rather than when it must appear.
    prepared->winId();
    prepared->setWindowIcon(resources::windowIcon());
}

MessageAnswer QtMessageService::show(const QString &text, const QString &title, MessageIcon icon,
                                     MessageButtons buttons)
{
    QWidget *owner = ownerWindow();
    QPointer<QMessageBox> box;
    if (prepared && preparedFor == Request{text, title, icon, buttons, owner})
        box = prepared;
    else
        box = build(owner, text, title, icon, buttons);
    if (box != prepared)
        delete prepared.data();
    prepared = nullptr;

    const int result = box->exec();
    delete box.data(); // the owner may already have taken it along
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return result == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

} // namespace kavora
