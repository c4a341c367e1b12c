#include "tests/fakes/TestApp.h"
#include "windows/Controls.h"
#include "windows/frmMain.h"

#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using namespace kavora;
using kavora::test::TestApp;

namespace {

QWidget *control(QWidget *window, const QString &name)
{
    return window->findChild<QWidget *>(name);
}

// The named control that holds the focus (the edit field of a combo box counts as the combo box).
QString focusedControl(QWidget *window)
{
    for (QWidget *w = window->focusWidget(); w && w != window; w = w->parentWidget()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            return w->objectName();
    }
    return {};
}

} // namespace

class MainLayoutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void window_isFixed_withItsClientArea()
    {
        TestApp app;
        app.start();
        frmMain &main = app.forms.Main();
        QCOMPARE(main.windowTitle(), QStringLiteral("Kavora Tattvas v1.15"));
        QCOMPARE(main.centralWidget()->size(), QSize(601, 434));
        QCOMPARE(main.minimumSize(), main.maximumSize());
        QVERIFY(!(main.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(main.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(main.windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(main.palette().color(QPalette::Window), QColor(0x28, 0x0F, 0x4F));
        QVERIFY(!main.windowIcon().isNull());
    }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("rect"); // logical pixels in the container
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<QString>("fore"); // text colour, "" when not given
        QTest::addColumn<QString>("back"); // fill colour, "" when transparent / not given
        QTest::addColumn<bool>("sizesToText");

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
        auto row = [](const char *name, const char *in, const char *kind, QRect r, const QString &text, double pt,
                      bool b, bool u, const char *fore, const char *back, bool autoSize = false) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(in) << QString::fromLatin1(kind)
                                << r << text << pt << b << u << QString::fromLatin1(fore) << QString::fromLatin1(back)
                                << autoSize;
        };
        row("Frame2", "client", "QGroupBox", {0, 0, 601, 41}, "", 8.25, false, false, "", "#280f4f");
        row("Label61", "Frame2", "kavora::Label", {8, 8, 584, 29}, promo, 9, true, true, "#00ff00", "");
        row("Frame1", "client", "QGroupBox", {0, 40, 601, 313}, "", 8.25, false, false, "", "#280f4f");
        row("Frame3", "Frame1", "QGroupBox", {8, 8, 585, 137}, "Settings", 8.25, true, false, "#ffff80", "#280f4f");
        row("Label2", "Frame3", "kavora::Label", {16, 24, 121, 13}, "Choose The Tattva", 8.25, true, true, "#ffff80", "", true);
        row("Label1", "Frame3", "kavora::Label", {16, 64, 121, 13}, "Choose Sub Tattva", 8.25, true, true, "#ffff80", "", true);
        row("Label3", "Frame3", "kavora::Label", {16, 104, 117, 13}, "Set Time Duration", 8.25, true, true, "#ffff80", "", true);
        row("cmbTattwaElement", "Frame3", "QComboBox", {152, 24, 161, 21}, "Akasha", 8.25, true, false, "", "#ffffff");
        row("lstSubTattwaElement", "Frame3", "kavora::CheckListBox", {152, 56, 161, 32}, "", 8.25, false, false, "", "#ffffff");
        row("cmbTimeDuration", "Frame3", "QComboBox", {152, 104, 161, 21}, "10 sec", 8.25, true, false, "", "#ffffff");
        row("Label4", "Frame3", "kavora::Label", {328, 24, 239, 97}, description, 8.25, true, false, "#80ffff", "");
        row("frame", "Frame1", "QGroupBox", {8, 152, 585, 153}, "", 8.25, false, false, "", "#280f4f");
        row("picOne", "frame", "kavora::PictureBox", {24, 19, 122, 122}, "", 8.25, false, false, "", "#280f4f");
        row("picTwo", "frame", "kavora::PictureBox", {163, 19, 122, 122}, "", 8.25, false, false, "", "#280f4f");
        row("picThree", "frame", "kavora::PictureBox", {301, 19, 122, 122}, "", 8.25, false, false, "", "#280f4f");
        row("picFour", "frame", "kavora::PictureBox", {440, 19, 122, 122}, "", 8.25, false, false, "", "#280f4f");
        row("cmdNext", "client", "QPushButton", {8, 360, 497, 31}, "Proceed", 8.25, true, false, "", "#e0e0e0");
        row("cmdExit", "client", "QPushButton", {512, 360, 84, 31}, "&Exit", 8.25, true, false, "", "#e0e0e0");
        row("Frame5", "client", "QGroupBox", {0, 392, 601, 41}, "", 8.25, false, false, "", "#280f4f");
        row("lblCobrand", "Frame5", "kavora::Label", {8, 8, 583, 27}, cobrand, 8.25, true, true, "#00ff00", "#280f4f");
        row("lblFullBrand", "Frame5", "kavora::Label", {8, 8, 583, 27}, fullBrand, 8.25, true, true, "#00ff00", "#280f4f");
        // clang-format on
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, container);
        QFETCH(QString, kind);
        QFETCH(QRect, rect);
        QFETCH(QString, text);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(bool, underline);
        QFETCH(QString, fore);
        QFETCH(QString, back);
        QFETCH(bool, sizesToText);

        TestApp app;
        app.start();
        frmMain &main = app.forms.Main();
        QWidget *w = control(&main, name);
        QVERIFY2(w, qPrintable(name));
        QCOMPARE(w->parentWidget()->objectName(), container);
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), kind);
        QCOMPARE(w->pos(), rect.topLeft());
        if (sizesToText) {
            // Sized to the text in the face that stands in for Verdana: near the stored size.
            QVERIFY2(qAbs(w->width() - rect.width()) <= rect.width() / 6, qPrintable(QString::number(w->width())));
            QVERIFY2(qAbs(w->height() - rect.height()) <= 3, qPrintable(QString::number(w->height())));
            QCOMPARE(w->width(), w->sizeHint().width());
        } else {
            QCOMPARE(w->size(), rect.size());
        }

        QString actualText;
        if (auto *label = qobject_cast<QLabel *>(w); label && !qobject_cast<PictureBox *>(w))
            actualText = label->text();
        else if (auto *button = qobject_cast<QPushButton *>(w))
            actualText = button->text();
        else if (auto *box = qobject_cast<QGroupBox *>(w))
            actualText = box->title();
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            actualText = combo->currentText();
        QCOMPARE(actualText, text);

        QCOMPARE(w->font().pointSizeF(), points);
        QCOMPARE(w->font().bold(), bold);
        QCOMPARE(w->font().underline(), underline);
        const QString family = QFontInfo(w->font()).family();
        QVERIFY2(family == QLatin1String("Verdana") || family == QLatin1String("DejaVu Sans"), qPrintable(family));

        if (!fore.isEmpty()) {
            QCOMPARE(w->palette().color(QPalette::WindowText).name(), fore);
        }
        if (!back.isEmpty()) {
            QPalette::ColorRole role = QPalette::Window;
            if (qobject_cast<QPushButton *>(w))
                role = QPalette::Button;
            else if (qobject_cast<QComboBox *>(w) || qobject_cast<QListWidget *>(w))
                role = QPalette::Base;
            QCOMPARE(w->palette().color(role).name(), back);
            if (role == QPalette::Window)
                QVERIFY(w->autoFillBackground());
        } else if (qobject_cast<Label *>(w)) {
            QVERIFY2(!w->autoFillBackground(), "a transparent label fills nothing");
        }
    }

    void labels_alignAndWrap()
    {
        TestApp app;
        app.start();
        frmMain &main = app.forms.Main();
        for (const char *name : {"Label61", "Label4", "lblCobrand", "lblFullBrand"}) {
            auto *label = main.findChild<QLabel *>(QString::fromLatin1(name));
            QVERIFY(label->alignment() & Qt::AlignHCenter);
            QVERIFY(label->wordWrap());
            // Every line of the text fits inside the box.
            const QRect needed =
                label->fontMetrics().boundingRect(label->rect(), Qt::TextWordWrap | Qt::AlignHCenter, label->text());
            QVERIFY2(needed.height() <= label->height(), name);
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
        for (QAction *a : main.menuBar()->actions()) {
            if (a->isVisible())
                bar << a->text();
        }
        QCOMPARE(bar, (QStringList{"&File", "&Help", "&Donate"}));
        QAction *money = main.findChild<QAction *>(QStringLiteral("mnuMakeMoneyOnline"));
        QVERIFY(money && !money->isEnabled() && !money->isVisible());
        QCOMPARE(money->text(), QStringLiteral("Make Money &Online"));

        auto items = [&](const char *menu) {
            QStringList texts;
            for (QAction *a : main.findChild<QMenu *>(QString::fromLatin1(menu))->actions())
                texts << (a->isSeparator() ? QStringLiteral("-") : a->text()) + QLatin1Char(':') + a->objectName();
            return texts;
        };
        QCOMPARE(items("mnuFile"), QStringList{"E&xit:mnuExit"});
        QCOMPARE(items("mnuHelp"),
                 (QStringList{"&Online Help:mnuOnline", "&Visit Us Online:mnuVisit", "-:mnuHelp1",
                              "Check for Software &Update:mnuUpdate", "-:mnuHelp2", "&About Software:mnuAbout"}));
        QVERIFY(main.findChild<QAction *>(QStringLiteral("mnuDonate"))->menu() == nullptr);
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
        QStringList visited{focusedControl(&main)};
        for (int i = 0; i < 9; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << focusedControl(&main);
        }
        QCOMPARE(visited, (QStringList{"picOne", "picTwo", "picThree", "picFour", "cmbTattwaElement",
                                       "lstSubTattwaElement", "cmbTimeDuration", "cmdNext", "cmdExit", "picOne"}));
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
        control(&main, focus)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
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
        QTest::keyClick(main.cmdNext, Qt::Key_Return);
        QCOMPARE(app.fakes.messages.shown.size(), 1);
        QVERIFY(app.forms.isLoaded(FormId::Main));
    }
};

QTEST_MAIN(MainLayoutTest)
#include "main_layout_test.moc"
