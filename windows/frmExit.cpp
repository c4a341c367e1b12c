#include "windows/frmExit.h"

#include "app/Forms.h"
#include "core/AppIdentity.h"
#include "core/services/Services.h"
#include "resources/pictures/Pictures.h"
#include "web/modHelp.h"
#include "web/modTellAFriend.h"
#include "windows/ControlTable.h"
#include "windows/Label.h"
#include "windows/PictureBox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace kavora {

frmExit::frmExit(Forms &forms, Services &services) : Form(forms, services, FormId::Exit)
{
    centreOnFirstShow = true;
    buildLayout();
    connect(cmdClose, &QPushButton::clicked, this, &frmExit::cmdClose_Click);
    connect(cmdSubmit, &QPushButton::clicked, this, &frmExit::cmdSubmit_Click);
    // Any change of the box's state is a click, also the one the handler makes itself.
    connect(Check1, &QPushButton::toggled, this, &frmExit::Check1_Click);
    connect(lblGoToHome, &Label::clicked, this, &frmExit::lblGoToHome_Click);
    for (QWidget *box : std::initializer_list<QWidget *>{txtName, txtEmail, txtMessage, txtFriendName, txtFriendEmail})
        box->installEventFilter(this);
}

int frmExit::appealIndex(double x)
{
    return std::clamp(int(x * 4), 0, 3);
}

void frmExit::Form_Load()
{
    setWindowTitle(windowCaption());
    Label1->setText(windowCaption());

    // This box keeps its stored size instead of fitting itself to the picture.
    const QSize stored = Picture1->size();
    Picture1->setPicture(resources::windowIconPixmap());
    Picture1->resize(stored);

    services.random.seedFromClock();
    Label2->setText(appealText(appealIndex(services.random.next())));

    // Topmost, and never activated merely by appearing. The window becomes visible only when it is
    // shown: a load that comes from a hide must not flash it on screen.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    cmdClose->setFocus();
}

void frmExit::Form_Unload()
{
    forms.EndApplication();
}

void frmExit::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    // It appears without taking the focus from the window being closed. Once that one has gone and
    // no window of ours is active, the exit window takes the focus, on "E&xit", so that Space and Enter
    // work at once; also when it was shown and hidden before ("&Back"), which can lose its focus.
    QTimer::singleShot(0, this, [this] {
        if (!isVisible() || isUnloading() || QApplication::activeWindow())
            return;
        activateWindow();
        cmdClose->setFocus();
    });
}

void frmExit::cmdClose_Click()
{
    forms.EndApplication();
}

void frmExit::cmdSubmit_Click()
{
    SubmitReferral(services, referralForm());
}

void frmExit::Check1_Click()
{
    if (!Check1->isChecked())
        return;
    Check1->setChecked(false); // comes back here, finds the box released and does nothing
    OpenWebPage(services.browser, pages::homePage);
}

void frmExit::lblGoToHome_Click()
{
    OpenWebPage(services.browser, pages::zentharSoftwares);
}

ReferralForm frmExit::referralForm() const
{
    return {boxText(txtName), boxText(txtEmail), boxText(txtMessage), boxText(txtFriendName), boxText(txtFriendEmail)};
}

QString frmExit::boxText(QWidget *box) const
{
    if (auto *edit = qobject_cast<QLineEdit *>(box))
        return edit->text();
    // The multi-line box keeps its line breaks as CR LF, as the form has always sent them.
    return txtMessage->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

void frmExit::setBoxText(QWidget *box, const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(box))
        edit->setText(text);
    else
        txtMessage->setPlainText(text);
}

QString frmExit::placeholderOf(QWidget *box) const
{
    const char *placeholder = box == txtName         ? placeholders::name
                              : box == txtEmail      ? placeholders::email
                              : box == txtMessage    ? placeholders::message
                              : box == txtFriendName ? placeholders::friendName
                                                     : placeholders::friendEmail;
    return QString::fromLatin1(placeholder);
}

bool frmExit::refusesSpace(QWidget *box) const
{
    return box == txtEmail || box == txtFriendEmail;
}

bool frmExit::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // Focus that comes and goes with the whole window (another program, a message box, a context
        // menu) does not count: only a move from one control to another does.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            break;
        const QString text = boxText(box);
        const QString placeholder = placeholderOf(box);
        const QString updated =
            event->type() == QEvent::FocusIn ? textOnFocusIn(text, placeholder) : textOnFocusOut(text, placeholder);
        if (updated != text)
            setBoxText(box, updated);
        break;
    }
    case QEvent::KeyPress:
        if (refusesSpace(box) && static_cast<QKeyEvent *>(event)->text() == QLatin1String(" ")) {
            services.messages.show(QStringLiteral("Email Address Cannot Contain Space"), applicationTitle(),
                                   MessageIcon::Critical, MessageButtons::Ok);
            box->setFocus();
            return true;
        }
        break;
    default:
        break;
    }
    return Form::eventFilter(watched, event);
}

} // namespace kavora
