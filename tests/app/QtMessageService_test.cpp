// The program's real message boxes, answered through their widgets.
#include "app/QtMessageService.h"
#include "resources/pictures/Pictures.h"
#include "tests/support/WidgetSuite.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace kavora;

namespace {

// Filled in by the timer callback while the box is up and read after show() returns. The two
// "still shown" flags are the test's evidence of whether Esc or the close box answered the box.
struct Seen {
    bool shown = false;
    bool stillShownAfterEsc = false;
    bool stillShownAfterClose = false;
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString defaultButton;
    QWidget *owner = nullptr;
    bool onTop = false;
    QMessageBox *box = nullptr;
    QImage icon32;
};

// Once the box is up: note what it shows, try Esc and its close box, then press `answer`.
void answerWhenShown(Seen &seen, QMessageBox::StandardButton answer)
{
    // A zero-delay single shot fires only when an event loop runs, which here is the one the modal
    // box runs inside show(). It must therefore be queued before show() is called. Capturing
    // `seen` by reference holds because show() blocks until the callback has answered.
    QTimer::singleShot(0, [&seen, answer] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // If no modal message box is active, nothing is recorded, `seen.shown` stays false and the
        // test's first check fails.
        if (!box)
            return;
        seen.shown = true;
        seen.text = box->text();
        seen.title = box->windowTitle();
        seen.icon = box->icon();
        seen.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        seen.owner = box->parentWidget();
        seen.onTop = box->windowFlags() & Qt::WindowStaysOnTopHint;
        seen.box = box;
        // Rendered at 32x32 with a pixel ratio of 1.0 and converted to RGB32, so the comparison
        // with the resource picture does not depend on screen scaling or image format.
        seen.icon32 = box->windowIcon().pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_RGB32);
        // Esc first, then the close box, both before the real answer. A Yes/No question should
        // survive both, while an Ok notice is already closed by Esc.
        QTest::keyClick(box, Qt::Key_Escape);
        seen.stillShownAfterEsc = box->isVisible();
        if (seen.stillShownAfterEsc) {
            box->close();
            seen.stillShownAfterClose = box->isVisible();
        }
        // Skipped when Esc or the close box already dismissed the box, as with a notice, so its
        // answer comes from that key.
        if (box->isVisible())
            box->button(answer)->click();
    });
}

// Lists every top-level message box, hidden or shown, so a box built by prepare() is found even
// though it is not visible.
QList<QMessageBox *> findBoxes()
{
    QList<QMessageBox *> boxes;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(w))
            boxes << box;
    }
    return boxes;
}

} // namespace

class QtMessageServiceTest : public test::WidgetSuite {
    Q_OBJECT
private Q_SLOTS:
    void question_isAnsweredOnlyByItsButtons_data()
    {
        // Enums travel as ints through the data table. `press` is the button clicked and `answer`
        // the MessageAnswer expected back.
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
        // The button text includes the mnemonic ampersand, so the default must be compared as
        // "&Yes".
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
        // Unlike a question, a notice with only Ok is closed by Esc, and show() still reports Ok.
        QVERIFY(!seen.stillShownAfterEsc);
        QCOMPARE(seen.icon, QMessageBox::Information);
    }

    // The session has its question built while the last symbol shows; asked for something else, the
    // service builds that instead and drops what it prepared.
    void preparedBox_isTheOneShown_onlyForTheSameRequest_data()
    {
        QTest::addColumn<QString>("shownText");
        QTest::addColumn<bool>("reused");
        QTest::newRow("same request") << QStringLiteral("Do you want to continue Tattva Vision Session?") << true;
        QTest::newRow("another text") << QStringLiteral("Please Select Sub Tattva Element !") << false;
    }
    void preparedBox_isTheOneShown_onlyForTheSameRequest()
    {
        QFETCH(QString, shownText);
        QFETCH(bool, reused);
        QtMessageService messages;
        const QString title = QStringLiteral("Kavora Tattvas");
        messages.prepare(QStringLiteral("Do you want to continue Tattva Vision Session?"), title, MessageIcon::None,
                         MessageButtons::YesNo);
        const QList<QMessageBox *> built = findBoxes();
        // prepare() builds exactly one box and keeps it hidden until show() asks for it.
        QCOMPARE(built.size(), 1);
        QVERIFY2(!built[0]->isVisible(), "prepared, not shown");
        // Compared by address: the service deletes every box once it has been answered.
        const auto prepared = quintptr(built[0]);

        Seen seen;
        answerWhenShown(seen, QMessageBox::No);
        QCOMPARE(messages.show(shownText, title, MessageIcon::None, MessageButtons::YesNo), MessageAnswer::No);
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, shownText);
        QVERIFY2(seen.stillShownAfterEsc, "a prepared question is answered by its buttons too");
        // The prepared box is reused only when show() repeats the prepared text, title, icon and
        // buttons. Another text gets a freshly built box.
        QCOMPARE(quintptr(seen.box) == prepared, reused);
        QCOMPARE(seen.icon32, resources::windowIconPixmap().toImage().convertToFormat(QImage::Format_RGB32));
        // Pending deletions are let run first, so a box already dropped by the service is not
        // counted as left behind.
        test::flushDeletes();
        QVERIFY2(findBoxes().isEmpty(), "no box is left behind, prepared or shown");
    }

    void box_belongsToTheWindowOnTop_andStaysAboveIt()
    {
        // The exit window stays on top of other windows: a box it raises must not fall behind it.
        QWidget onTop(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
        onTop.show();
        onTop.activateWindow();
        // The window must really be active, because the service should pick it as the box's owner.
        QVERIFY(QTest::qWaitForWindowActive(&onTop));
        QtMessageService messages;
        Seen seen;
        answerWhenShown(seen, QMessageBox::Ok);
        messages.show(QStringLiteral("Email Address Cannot Contain Space"), QStringLiteral("Kavora Tattvas"),
                      MessageIcon::Critical, MessageButtons::Ok);
        QVERIFY(seen.shown);
        QCOMPARE(seen.owner, &onTop);
        QVERIFY(seen.onTop);
        QCOMPARE(seen.icon, QMessageBox::Critical);
    }
};

// QTEST_MAIN creates a QApplication, which these widget tests need, unlike the app-less main of
// the warm-up test.
QTEST_MAIN(QtMessageServiceTest)
#include "QtMessageService_test.moc"
