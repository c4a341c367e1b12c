// The program's real message boxes, answered through their widgets.
#include "app/QtMessageService.h"
#include "tests/fakes/WidgetSuite.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace kavora;

namespace {

// Filled inside the timer callback while the box is still up, because the box is gone once show()
// returns.
struct Seen {
    bool shown = false;
    bool stillShownAfterEsc = false;
    bool stillShownAfterClose = false;
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString defaultButton;
    QWidget *owner = nullptr;
    bool onTop = false;
};

// Once the box is up: note what it shows, try Esc and its close box, then press `answer`.
void answerWhenShown(Seen &seen, QMessageBox::StandardButton answer)
{
    // A zero timer fires inside the modal loop that show() runs. So this must be set up before
    // show(), and `seen` lives long enough because show() blocks in the caller's scope.
    QTimer::singleShot(0, [&seen, answer] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // When no message box is modal, nothing is recorded, and the test's check of seen.shown
        // fails.
        if (!box)
            return;
        seen.shown = true;
        seen.text = box->text();
        seen.title = box->windowTitle();
        seen.icon = box->icon();
        seen.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        seen.owner = box->parentWidget();
        seen.onTop = box->windowFlags() & Qt::WindowStaysOnTopHint;
        // Esc closes a box that has an escape button. A Yes/No question has none, so it must stay
        // up.
        QTest::keyClick(box, Qt::Key_Escape);
        seen.stillShownAfterEsc = box->isVisible();
        if (seen.stillShownAfterEsc) {
            // The close box is tried only when Esc left the box up. Otherwise stillShownAfterClose
            // keeps its false value.
            box->close();
            seen.stillShownAfterClose = box->isVisible();
        }
        // The answer is pressed only while the box is up. For an Ok notice, Esc has already closed
        // it, and show() must still report Ok.
        if (box->isVisible())
            box->button(answer)->click();
    });
}

} // namespace

class MessageServiceTest : public test::WidgetSuite {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives the QMessageBox button to click and the MessageAnswer that show() must
    // return, both stored as ints.
    void question_isAnsweredOnlyByItsButtons_data()
    {
        QTest::addColumn<int>("press");
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes") << int(QMessageBox::Yes) << int(MessageAnswer::Yes);
        QTest::newRow("No") << int(QMessageBox::No) << int(MessageAnswer::No);
    }
    void question_isAnsweredOnlyByItsButtons()
    {
        QFETCH(int, press);
        QFETCH(int, answer);
        QtMessageService messages;
        Seen seen;
        answerWhenShown(seen, QMessageBox::StandardButton(press));
        const MessageAnswer result =
            messages.show(QStringLiteral("Do you want to continue Tattva Vision Session?"),
                          QStringLiteral("Kavora Tattvas"), MessageIcon::None, MessageButtons::YesNo);
        QVERIFY(seen.shown);
        QVERIFY2(seen.stillShownAfterEsc, "Esc answered a question that has no Cancel");
        QVERIFY2(seen.stillShownAfterClose, "the close box answered a question that has no Cancel");
        QCOMPARE(int(result), answer);
        QCOMPARE(seen.text, QStringLiteral("Do you want to continue Tattva Vision Session?"));
        QCOMPARE(seen.title, QStringLiteral("Kavora Tattvas"));
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        // "&Yes" is Qt's own caption for the Yes button, with its mnemonic; it must be the default
        // button.
        QCOMPARE(seen.defaultButton, QStringLiteral("&Yes"));
    }

    void notice_isClosedByEsc()
    {
        QtMessageService messages;
        Seen seen;
        answerWhenShown(seen, QMessageBox::Ok);
        QCOMPARE(messages.show(QStringLiteral("Please Select Sub Tattva Element !"), QStringLiteral("Kavora Tattvas"),
                               MessageIcon::Information, MessageButtons::Ok),
                 MessageAnswer::Ok);
        QVERIFY(seen.shown);
        QVERIFY(!seen.stillShownAfterEsc);
        QCOMPARE(seen.icon, QMessageBox::Information);
    }

    void box_belongsToTheWindowOnTop_andStaysAboveIt()
    {
        // The exit window stays on top of other windows: a box it raises must not fall behind it.
        QWidget onTop(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
        // The window is shown and made active so that the service finds it as the window the box
        // belongs to; qWaitForWindowActive waits until the desktop has activated it.
        onTop.show();
        onTop.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&onTop));
        QtMessageService messages;
        Seen seen;
        answerWhenShown(seen, QMessageBox::Ok);
        messages.show(QStringLiteral("Email Address Cannot Contain Space"), QStringLiteral("Kavora Tattvas"),
                      MessageIcon::Critical, MessageButtons::Ok);
        QVERIFY(seen.shown);
        // The box must belong to the active on-top window and carry the stay-on-top hint itself,
        // or it could fall behind that window.
        QCOMPARE(seen.owner, &onTop);
        QVERIFY(seen.onTop);
        QCOMPARE(seen.icon, QMessageBox::Critical);
    }
};

QTEST_MAIN(MessageServiceTest)
#include "message_service_test.moc"
