// The stored look of the session window, read back from the real widget.
#include "tests/support/LayoutChecks.h"
#include "tests/support/TestApp.h"

#include <QTest>

using namespace kavora;
using kavora::test::TestApp;

class FrmFullScreenLayoutTest : public test::WidgetSuite {
    Q_OBJECT
private Q_SLOTS:
    void sessionWindow_opensMaximisedAndBlack()
    {
        TestApp app;
        app.start();
        frmFullScreen &session = app.forms.FullScreen();
        QCOMPARE(session.objectName(), QStringLiteral("frmFullScreen"));
        QCOMPARE(session.windowTitle(), QStringLiteral("Kavora Tattvas v1.15"));
        QVERIFY(session.windowState() & Qt::WindowMaximized);
        test::checkOnlyCloseBox(&session);
        QVERIFY(!(session.windowFlags() & Qt::WindowStaysOnTopHint));
        QCOMPARE(session.palette().color(QPalette::Window).name(), QStringLiteral("#000000"));
        QVERIFY(session.menuWidget() == nullptr);

        session.Show();
        QVERIFY(!session.windowIcon().isNull());
        QVERIFY(session.isMaximized());
        // Maximised, the client area fills the window, so a box placed by the screen's size shows.
        QCOMPARE(session.centralWidget()->geometry(), session.rect());
        session.showNormal();
        QCOMPARE(session.centralWidget()->size(), QSize(686, 493));
        session.Unload();
    }

    void sessionWindow_restored_keepsItsFixedSize()
    {
        TestApp app;
        app.start();
        frmFullScreen &session = app.forms.FullScreen();
        session.Show();
        const QPoint placed = session.picFullScreen->pos();

        // Restored, as a window manager's title bar offers: the design size, which the window manager
        // is asked to keep (least and most size alike), and nothing resizes it.
        session.showNormal();
        QCOMPARE(session.size(), QSize(686, 493));
        QCOMPARE(session.minimumSize(), session.size());
        QCOMPARE(session.maximumSize(), session.size());
        session.resize(900, 700);
        QCOMPARE(session.size(), QSize(686, 493));
        QCOMPARE(session.picFullScreen->pos(), placed);
        session.Unload();
    }

    void sessionWindow_holdsOnlyItsEmptyPictureBox()
    {
        TestApp app;
        app.start();
        frmFullScreen &session = app.forms.FullScreen();
        QList<QWidget *> controls;
        for (QWidget *w : session.centralWidget()->findChildren<QWidget *>())
            controls << w;
        QCOMPARE(controls.size(), 1);
        PictureBox *box = session.picFullScreen;
        QCOMPARE(controls[0], box);
        QCOMPARE(box->objectName(), QStringLiteral("picFullScreen"));
        QCOMPARE(box->size(), QSize(137, 113));
        QVERIFY(!box->hasPicture());
        QVERIFY(box->autoFillBackground());
        QCOMPARE(box->palette().color(QPalette::Window).name(), QStringLiteral("#280f4f"));

        // Each picture sizes the box to 122 x 122 and keeps its left and top.
        const QPoint placed = box->pos();
        box->setPicture(app.forms.Main().IMGSubTattwa.image(7));
        QCOMPARE(box->geometry(), QRect(placed, QSize(122, 122)));
        session.Unload();
    }
};

QTEST_MAIN(FrmFullScreenLayoutTest)
#include "frmFullScreenLayout_test.moc"
