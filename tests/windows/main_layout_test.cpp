/*
 * Checks the main window's layout: its fixed size and colour, the geometry and text of every
 * control, centring and wrapping of the long labels, hand cursors on the promotional labels, the
 * menu bar's contents, and tab order. It also checks that Enter or Esc on an input presses Exit,
 * while Enter on Proceed presses Proceed. Each test starts its own TestApp and reads frmMain from
 * app.forms. controls_data spells out every promotional text inline, and controls checks each row
 * against the live window.
 */
#include "tests/fakes/LayoutChecks.h"
#include "tests/fakes/TestApp.h"
#include "windows/Controls.h"
#include "windows/frmMain.h"

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using namespace kavora;
using kavora::test::addControl;
using kavora::test::TestApp;

class MainLayoutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void window_isFixed_withItsClientArea()
    {
        TestApp app;
        app.start();
        frmMain &main = app.forms.Main();
        test::checkFixedWindow(&main, QStringLiteral("Kavora Tattvas v1.15"), QSize(601, 434));
        QCOMPARE(main.palette().color(QPalette::Window), QColor(0x28, 0x0F, 0x4F));
    }

    void controls_data()
    {
        test::addControlColumns();

        // The texts of Label61, lblCobrand and lblFullBrand are given here in full so each control
        // row can compare them.
        const QString promo = QStringLiteral("The Most Popular Online Zenthar Discussion Board. Best Resource For "
                                             "Everything Zenthar. Visit www.quillora.example Now");
        const QString description = QStringLiteral(
            "Tattvas or \"truth\" are symbols that show you an aspect of reality. Meditating on these symbols will "
            "help "
            "you in experiencing the importance of the five elements in our life. Experience a magical experience with "
            "Kavora Tattvas.");
        const QString cobrand = QStringLiteral(
            "Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site's name &  "
            "link here. See \"Help\" for details.    Click Here for more info on co-branding.");
        const QString fullBrand = QStringLiteral(
            "Home Business Opportunity. Start your own Internet business and make money online. Get this software "
            "fully branded for your website. Click here for more details.");

        // clang-format off
        addControl("Frame2", "client", "QGroupBox", {0, 0, 601, 41}, "", 8.25, false, false, "", "#280f4f");
        // Label61 is the only control at point size 9; every other control uses 8.25.
        addControl("Label61", "Frame2", "kavora::Label", {8, 8, 584, 29}, promo, 9, true, true, "#00ff00", "");
        addControl("Frame1", "client", "QGroupBox", {0, 40, 601, 313}, "", 8.25, false, false, "", "#280f4f");
        addControl("Frame3", "Frame1", "QGroupBox", {8, 8, 585, 137}, "Settings", 8.25, true, false, "#ffff80", "#280f4f");
        addControl("Label2", "Frame3", "kavora::Label", {16, 24, 121, 13}, "Choose The Tattva", 8.25, true, true, "#ffff80", "", true);
        addControl("Label1", "Frame3", "kavora::Label", {16, 64, 121, 13}, "Choose Sub Tattva", 8.25, true, true, "#ffff80", "", true);
        addControl("Label3", "Frame3", "kavora::Label", {16, 104, 117, 13}, "Set Time Duration", 8.25, true, true, "#ffff80", "", true);
        addControl("cmbTattwaElement", "Frame3", "QComboBox", {152, 24, 161, 21}, "Akasha", 8.25, true, false, "", "#ffffff");
        addControl("lstSubTattwaElement", "Frame3", "kavora::CheckListBox", {152, 56, 161, 32}, "", 8.25, false, false, "", "#ffffff");
        addControl("cmbTimeDuration", "Frame3", "QComboBox", {152, 104, 161, 21}, "10 sec", 8.25, true, false, "", "#ffffff");
        addControl("Label4", "Frame3", "kavora::Label", {328, 24, 239, 97}, description, 8.25, true, false, "#80ffff", "");
        addControl("frame", "Frame1", "QGroupBox", {8, 152, 585, 153}, "", 8.25, false, false, "", "#280f4f");
        addControl("picOne", "frame", "kavora::PictureBox", {24, 19, 122, 122}, "", 8.25, false, false, "", "#280f4f");
        addControl("picTwo", "frame", "kavora::PictureBox", {163, 19, 122, 122}, "", 8.25, false, false, "", "#280f4f");
        addControl("picThree", "frame", "kavora::PictureBox", {301, 19, 122, 122}, "", 8.25, false, false, "", "#280f4f");
        addControl("picFour", "frame", "kavora::PictureBox", {440, 19, 122, 122}, "", 8.25, false, false, "", "#280f4f");
        addControl("cmdNext", "client", "QPushButton", {8, 360, 497, 31}, "Proceed", 8.25, true, false, "", "#e0e0e0");
        addControl("cmdExit", "client", "QPushButton", {512, 360, 84, 31}, "&Exit", 8.25, true, false, "", "#e0e0e0");
        addControl("Frame5", "client", "QGroupBox", {0, 392, 601, 41}, "", 8.25, false, false, "", "#280f4f");
        addControl("lblCobrand", "Frame5", "kavora::Label", {8, 8, 583, 27}, cobrand, 8.25, true, true, "#00ff00", "#280f4f");
        addControl("lblFullBrand", "Frame5", "kavora::Label", {8, 8, 583, 27}, fullBrand, 8.25, true, true, "#00ff00", "#280f4f");
        // clang-format on
    }
    void controls()
    {
        QFETCH(test::ExpectedControl, control);
        TestApp app;
        app.start();
        // Sized to the text in the face that stands in for Verdana: near the stored size.
        test::checkControl(&app.forms.Main(), control, {.textWidthSlack = 0});
    }

    void labels_alignAndWrap()
    {
        TestApp app;
        app.start();
        frmMain &main = app.forms.Main();
        // Each long label must be horizontally centred, wrap its words, and fit every wrapped line
        // inside its box.
        for (const char *name : {"Label61", "Label4", "lblCobrand", "lblFullBrand"}) {
            auto *label = main.findChild<QLabel *>(QString::fromLatin1(name));
            QVERIFY(label->alignment() & Qt::AlignHCenter);
            QVERIFY(label->wordWrap());
            QVERIFY2(test::textFits(label), name); // every line of the text fits inside the box
        }
        for (const char *name : {"Label1", "Label2", "Label3"}) {
            auto *label = main.findChild<QLabel *>(QString::fromLatin1(name));
            QVERIFY(!label->wordWrap());
            QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
        }
    }

    void linkLabels_showAHandPointer()
    {
        TestApp app;
        app.start();
        frmMain &main = app.forms.Main();
        // WA_SetCursor shows the cursor was set on the label itself. Either a bitmap cursor or
        // Qt's pointing hand is accepted.
        for (const char *name : {"Label61", "lblCobrand", "lblFullBrand"}) {
            auto *label = main.findChild<QLabel *>(QString::fromLatin1(name));
            QVERIFY2(label->testAttribute(Qt::WA_SetCursor), name);
            QVERIFY(label->cursor().shape() == Qt::BitmapCursor || label->cursor().shape() == Qt::PointingHandCursor);
        }
        QVERIFY(!main.findChild<QLabel *>(QStringLiteral("Label4"))->testAttribute(Qt::WA_SetCursor));
    }

    void menus_haveTheirTree()
    {
        TestApp app;
        app.start();
        frmMain &main = app.forms.Main();
        QStringList bar;
        // Only visible actions count, so the hidden mnuMakeMoneyOnline entry leaves three names on
        // the bar.
        for (QAction *a : main.menuBar()->actions()) {
            if (a->isVisible())
                bar << a->text();
        }
        QCOMPARE(bar, (QStringList{"&File", "&Help", "&Donate"}));
        QAction *money = main.findChild<QAction *>(QStringLiteral("mnuMakeMoneyOnline"));
        // The action must exist with its caption while being both disabled and hidden.
        QVERIFY(money && !money->isEnabled() && !money->isVisible());
        QCOMPARE(money->text(), QStringLiteral("Make Money &Online"));

        QCOMPARE(test::menuItems(&main, QStringLiteral("mnuFile")), QStringList{"E&xit:mnuExit"});
        QCOMPARE(test::menuItems(&main, QStringLiteral("mnuHelp")),
                 (QStringList{"&Online Help:mnuOnline", "&Visit Us Online:mnuVisit", "-:mnuHelp1",
                              "Check for Software &Update:mnuUpdate", "-:mnuHelp2", "&About Software:mnuAbout"}));
        // Donate has no submenu: it is a single action on the bar.
        QVERIFY(main.findChild<QAction *>(QStringLiteral("mnuDonate"))->menu() == nullptr);
        // No action anywhere has a shortcut or a check mark, so keyboard access goes only through
        // the & mnemonics.
        for (QAction *a : main.findChildren<QAction *>()) {
            QVERIFY(a->shortcut().isEmpty());
            QVERIFY(!a->isCheckable());
        }
    }

    void tab_visitsTheFocusableControlsInOrder()
    {
        TestApp app;
        app.start();
        frmMain &main = app.forms.Main();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        main.picOne->setFocus();
        QCOMPARE(test::tabOrder(&main, 9),
                 (QStringList{"picOne", "picTwo", "picThree", "picFour", "cmbTattwaElement", "lstSubTattwaElement",
                              "cmbTimeDuration", "cmdNext", "cmdExit", "picOne"}));
    }

    void enterAndEsc_pressExit_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::newRow("Esc on the tattva combo") << "cmbTattwaElement" << int(Qt::Key_Escape);
        QTest::newRow("Enter on the tattva combo") << "cmbTattwaElement" << int(Qt::Key_Return);
        QTest::newRow("Enter on the list") << "lstSubTattwaElement" << int(Qt::Key_Return);
        QTest::newRow("Esc on the duration") << "cmbTimeDuration" << int(Qt::Key_Escape);
    }
    void enterAndEsc_pressExit()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        TestApp app;
        app.start();
        frmMain &main = app.forms.Main();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        main.findChild<QWidget *>(focus)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        // The key must have pressed Exit: frmMain is unloaded and frmExit is the only window
        // shown.
        QVERIFY(!app.forms.isLoaded(FormId::Main));
        QCOMPARE(TestApp::visibleWindows(), QStringList{"frmExit"});
    }

    void enterOnProceed_pressesProceed()
    {
        TestApp app;
        app.start();
        frmMain &main = app.forms.Main();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        main.cmdNext->setFocus();
        // Nothing is marked, so pressing Proceed through Enter shows its one message and frmMain
        // stays loaded.
        QTest::keyClick(main.cmdNext, Qt::Key_Return);
        QCOMPARE(app.fakes.messages.shown.size(), 1);
        QVERIFY(app.forms.isLoaded(FormId::Main));
    }
};

QTEST_MAIN(MainLayoutTest)
#include "main_layout_test.moc"
