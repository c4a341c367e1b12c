// What a screen reader and a keyboard user get: every control answers with its name through Qt's
// accessibility interface, captions label their controls, and a picture box that holds a keyboard focus
// shows it.
#include "tests/support/DesktopPalette.h"
#include "tests/support/TestApp.h"
#include "windows/ControlTable.h"
#include "windows/Readability.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QLineEdit>
#include <QTest>

#include <optional>

// Registers FormId for use as a data column.
Q_DECLARE_METATYPE(kavora::FormId)

using namespace kavora;
using kavora::test::TestApp;

namespace {

// Looks among the window's descendants; a missing control yields null.
QAccessibleInterface *accessible(QWidget *window, const QString &name)
{
    auto *w = window->findChild<QWidget *>(name);
    return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
}

QString accessibleName(QWidget *window, const QString &name)
{
    QAccessibleInterface *iface = accessible(window, name);
    // The marker text for a missing control fails any name comparison and shows why in the report.
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("(no control)");
}

// The two pixel bands inside a picture box's border, one side at a time.
QList<QRect> markBands(const QSize &box)
{
    // For a 100x50 box, outer is QRect(1, 1, 98, 48); the bands cover rows 1-2 and 47-48 and
    // columns 1-2 and 97-98, leaving the outermost ring of pixels out.
    const QRect outer(1, 1, box.width() - 2, box.height() - 2);
    return {
        QRect(outer.left(), outer.top(), outer.width(), 2), QRect(outer.left(), outer.bottom() - 1, outer.width(), 2),
        QRect(outer.left(), outer.top(), 2, outer.height()), QRect(outer.right() - 1, outer.top(), 2, outer.height())};
}

// The share of a band's pixels that focus changes to a colour standing out (3 : 1) from the one before.
double markedShare(const QImage &focused, const QImage &unfocused, const QRect &band)
{
    // Compares the same pixel in both images; a pixel counts when the two colours reach a contrast
    // ratio of at least 3.
    int marked = 0;
    for (int y = band.top(); y <= band.bottom(); ++y) {
        for (int x = band.left(); x <= band.right(); ++x) {
            if (layout::contrastRatio(focused.pixelColor(x, y), unfocused.pixelColor(x, y)) >= 3)
                ++marked;
        }
    }
    // Gives the share of the band's pixels that changed; the test needs at least 0.4 on every
    // side.
    return double(marked) / double(band.width() * band.height());
}

} // namespace

// Each window is reached in a fresh TestApp, so no test depends on another's state.
class AccessibilityTest : public test::WidgetSuite {
    Q_OBJECT
private Q_SLOTS:
    void everyControl_answersWithItsName_data()
    {
        QTest::addColumn<FormId>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        // Each control's expected accessible name in the state the window opens in.
        const struct {
            FormId window;
            const char *control, *name;
        } rows[] = {
            {FormId::Main, "cmbTattwaElement", "Choose The Tattva"},
            {FormId::Main, "lstSubTattwaElement", "Choose Sub Tattva"},
            {FormId::Main, "cmbTimeDuration", "Set Time Duration"},
            {FormId::Main, "picOne", "Preview 1: empty"},
            {FormId::Main, "picTwo", "Preview 2: Vayu in Akasha"},
            {FormId::Main, "picFour", "Preview 4: empty"},
            {FormId::Main, "cmdNext", "Proceed"},
            {FormId::Main, "cmdExit", "Exit"},
            {FormId::Main, "Frame3", "Settings"},
            {FormId::Display, "picTattwa", "Symbol of Tejas"},
            {FormId::Display, "cmdStartSession", "Start Session"},
            {FormId::Display, "cmdBack", "Back"},
            {FormId::Display, "lblEnglishName", "Fire"},
            {FormId::About, "picIcon", "Kavora Tattvas icon"},
            {FormId::About, "cmdOK", "OK"},
            {FormId::Exit, "txtName", "Your Name"},
            {FormId::Exit, "txtEmail", "Your Email Address"},
            {FormId::Exit, "txtFriendName", "Friend's Name"},
            {FormId::Exit, "txtFriendEmail", "Friend's Email Address"},
            {FormId::Exit, "txtMessage", "Your Message"},
            {FormId::Exit, "cmdSubmit", "Refer A Friend Now"},
            {FormId::Exit, "cmdClose", "Exit"},
            {FormId::Exit, "Check1", "Click Here To Visit www.quillora.example Now"},
            {FormId::Exit, "Picture1", "Kavora Tattvas icon"},
        };
        // Rows are named by control, which is unique across the table.
        for (const auto &r : rows)
            QTest::addRow("%s", r.control) << r.window << QString::fromLatin1(r.control) << QString::fromLatin1(r.name);
    }
    void everyControl_answersWithItsName()
    {
        QFETCH(FormId, window);
        QFETCH(QString, control);
        QFETCH(QString, name);
        TestApp app;
        // The name is read through Qt's accessibility interface, not from the widget's properties.
        QCOMPARE(accessibleName(&app.reach(window), control), name);
    }

    void everyControlThatTakesTheFocus_hasAName_data()
    {
        QTest::addColumn<FormId>("window");
        QTest::newRow("selection") << FormId::Main;
        QTest::newRow("card") << FormId::Display;
        QTest::newRow("About") << FormId::About;
        QTest::newRow("exit") << FormId::Exit;
    }
    void everyControlThatTakesTheFocus_hasAName()
    {
        QFETCH(FormId, window);
        TestApp app;
        Form &form = app.reach(window);
        int focusable = 0;
        // Looks at every descendant of the central widget, skipping those that take no focus,
        // those hidden within the form, and Qt's own children whose names start with "qt_".
        for (QWidget *w : form.centralWidget()->findChildren<QWidget *>()) {
            if (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(&form) ||
                w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            ++focusable;
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
            // A name of only spaces counts as no name.
            QVERIFY2(iface && !iface->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(w->objectName()));
        }
        // Guards against a scan that finds nothing and passes without checking anything.
        QVERIFY(focusable >= 2);
    }

    void captions_labelTheirControls()
    {
        TestApp app;
        // reach returns a Form, and the typed members need frmMain.
        frmMain &main = static_cast<frmMain &>(app.reach(FormId::Main));
        const std::pair<const char *, const char *> captions[] = {
            {"Label2", "cmbTattwaElement"}, {"Label1", "lstSubTattwaElement"}, {"Label3", "cmbTimeDuration"}};
        for (const auto &[caption, control] : captions) {
            auto *label = main.findChild<QLabel *>(QString::fromLatin1(caption));
            QWidget *target = main.findChild<QWidget *>(QString::fromLatin1(control));
            // Each caption is the buddy of its control, so its access key moves the focus there.
            QCOMPARE(label->buddy(), target);
            QVERIFY2(!target->accessibleDescription().isEmpty(), control);
            // Qt reports the relation for widgets; its interface of a list reports none, and the list's
            // name carries the caption instead.
            if (qobject_cast<QAbstractItemView *>(target))
                continue;
            // Looks for this caption among the Label relations reported for the control.
            bool labelled = false;
            for (const auto &[other, relation] :
                 QAccessible::queryAccessibleInterface(target)->relations(QAccessible::Label))
                labelled = labelled || other->object() == label;
            QVERIFY2(labelled, control);
        }
    }

    void comboBoxes_keepTheirValueAndDropDown()
    {
        TestApp app;
        frmMain &main = static_cast<frmMain &>(app.reach(FormId::Main));
        // Index 2 is the entry whose value must read "Vayu".
        main.setTattwaListIndex(2);
        QAccessibleInterface *tattva = QAccessible::queryAccessibleInterface(main.cmbTattwaElement);
        QCOMPARE(tattva->role(), QAccessible::ComboBox);
        QCOMPARE(tattva->text(QAccessible::Value), QStringLiteral("Vayu"));
        // The tattva box reports its list view and its line edit as children; the duration box
        // below reports only its view.
        QCOMPARE(tattva->childCount(), 2);
        QCOMPARE(tattva->child(0)->object(), main.cmbTattwaElement->view());
        QCOMPARE(tattva->child(1)->object(), main.cmbTattwaElement->lineEdit());
        QCOMPARE(tattva->indexOfChild(tattva->child(1)), 1);

        QAccessibleInterface *duration = QAccessible::queryAccessibleInterface(main.cmbTimeDuration);
        QCOMPARE(duration->text(QAccessible::Value), QStringLiteral("10 sec"));
        QCOMPARE(duration->childCount(), 1);
        QVERIFY(!duration->state().expanded);
        // Opening the drop-down through the interface must show the popup and set the expanded
        // state; hidePopup closes it before the test ends.
        duration->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        QVERIFY(main.cmbTimeDuration->view()->isVisible());
        QVERIFY(duration->state().expanded);
        main.cmbTimeDuration->hidePopup();
    }

    void pictureNames_followTheirPictures()
    {
        TestApp app;
        frmMain &main = static_cast<frmMain &>(app.reach(FormId::Main));
        QAccessibleInterface *slot = QAccessible::queryAccessibleInterface(main.picFour);
        QCOMPARE(slot->role(), QAccessible::Graphic);
        // The interface is read again after each change, so the slot's name follows the marking of
        // entry 3 both ways.
        main.lstSubTattwaElement->setMarked(3, true);
        QCOMPARE(slot->text(QAccessible::Name), QStringLiteral("Preview 4: Prithivi in Akasha"));
        main.lstSubTattwaElement->setMarked(3, false);
        QCOMPARE(slot->text(QAccessible::Name), QStringLiteral("Preview 4: empty"));
        // After the tattva changes, the first slot reads empty even though entry 0 was marked.
        main.lstSubTattwaElement->setMarked(0, true);
        main.setTattwaListIndex(3);
        QCOMPARE(accessibleName(&main, QStringLiteral("picOne")), QStringLiteral("Preview 1: empty"));
        QVERIFY(!main.picOne->accessibleDescription().isEmpty());
    }

    void sessionSymbol_isNamedByItsSubTattva()
    {
        TestApp app;
        app.reach(FormId::Main);
        // Before any session runs, the full-screen picture names no symbol.
        app.proceed(1, {0, 2});
        QCOMPARE(accessibleName(&app.forms.FullScreen(), QStringLiteral("picFullScreen")),
                 QStringLiteral("No symbol yet"));
        QStringList named;
        // Runs while the question is on screen, so it records the name the symbol has at that
        // moment.
        app.fakes.messages.onShow = [&app, &named](const test::RecordedMessage &) {
            named << accessibleName(&app.forms.FullScreen(), QStringLiteral("picFullScreen"));
        };
        // Answering No to the question ends the flow once the click has been handled.
        app.fakes.messages.answers = {MessageAnswer::No};
        app.forms.Display().cmdStartSession->click();
        QCoreApplication::processEvents();
        // The question comes after the last symbol, which stays behind it.
        QCOMPARE(named, QStringList{"Symbol of Apas in Tejas"});
    }

    void focusedPictureBox_showsAMark_data()
    {
        QTest::addColumn<FormId>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("elsewhere");
        // Runs each box once with the default palette and once with a dark desktop.
        QTest::addColumn<bool>("dark");
        const struct {
            FormId window;
            const char *box, *elsewhere;
        } rows[] = {
            {FormId::Main, "picOne", "cmbTattwaElement"}, // empty, on the window's purple
            {FormId::Main, "picTwo", "cmbTattwaElement"}, // a symbol
            {FormId::Display, "picTattwa", "cmdBack"},    // a symbol on the desktop's window colour
            {FormId::About, "picIcon", "cmdOK"},          {FormId::Exit, "Picture1", "cmdClose"},
        };
        // Five boxes times two palettes give ten rows.
        for (const auto &r : rows) {
            for (bool dark : {false, true}) {
                QTest::addRow("%s, %s", r.box, dark ? "dark desktop" : "default palette")
                    << r.window << QString::fromLatin1(r.box) << QString::fromLatin1(r.elsewhere) << dark;
            }
        }
    }
    void focusedPictureBox_showsAMark()
    {
        QFETCH(FormId, window);
        QFETCH(QString, box);
        QFETCH(QString, elsewhere);
        QFETCH(bool, dark);
        // Built in place so that reset() can end it as soon as both images are taken.
        std::optional<test::DesktopPalette> desktop(std::in_place, dark);
        TestApp app;
        Form &form = app.reach(window);
        // A widget only has the focus inside the active window, so the hasFocus check needs the
        // window active first.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto *picture = form.findChild<PictureBox *>(box);
        // Puts the focus on another control so the first image shows the box without a mark.
        form.findChild<QWidget *>(elsewhere)->setFocus();
        const QImage unfocused = picture->grab().toImage();
        // Keyboard focus, since the mark shows only for focus that came from the keyboard.
        picture->setFocus(Qt::TabFocusReason);
        QVERIFY(picture->hasFocus());
        const QImage focused = picture->grab().toImage();
        desktop.reset();

        // Every side shows the mark, and nothing else changes: the picture inside the band stays.
        for (const QRect &band : markBands(picture->size()))
            QVERIFY2(
                markedShare(focused, unfocused, band) >= 0.4,
                qPrintable(
                    QStringLiteral("%1,%2 %3x%4").arg(band.x()).arg(band.y()).arg(band.width()).arg(band.height())));
        // For a 100x50 box, inside is QRect(3, 3, 94, 44), just past the bands; it must not change
        // at all.
        const QRect inside = picture->rect().adjusted(3, 3, -3, -3);
        QCOMPARE(focused.copy(inside), unfocused.copy(inside));
        // The top row lies outside the bands and must stay as it was.
        QCOMPARE(focused.copy(0, 0, picture->width(), 1), unfocused.copy(0, 0, picture->width(), 1));
    }

    // As a browser's :focus-visible: the mark shows for a focus that came from the keyboard only.
    void pictureBoxMark_followsWhereTheFocusCameFrom_data()
    {
        // The focus reason is stored as an int and cast back when the focus is set.
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("marked");
        QTest::newRow("Tab") << int(Qt::TabFocusReason) << true;
        QTest::newRow("Shift+Tab") << int(Qt::BacktabFocusReason) << true;
        QTest::newRow("access key or shortcut") << int(Qt::ShortcutFocusReason) << true;
        QTest::newRow("click") << int(Qt::MouseFocusReason) << false;
        QTest::newRow("the program") << int(Qt::OtherFocusReason) << false;
        QTest::newRow("window activated") << int(Qt::ActiveWindowFocusReason) << false;
        QTest::newRow("menu closed") << int(Qt::PopupFocusReason) << false;
    }
    void pictureBoxMark_followsWhereTheFocusCameFrom()
    {
        QFETCH(int, reason);
        QFETCH(bool, marked);
        TestApp app;
        frmMain &main = static_cast<frmMain &>(app.reach(FormId::Main));
        QVERIFY(QTest::qWaitForWindowActive(&main));
        main.cmbTattwaElement->setFocus();
        const QImage plain = main.picTwo->grab().toImage();
        main.picTwo->setFocus(Qt::FocusReason(reason));
        QVERIFY(main.picTwo->hasFocus());
        // The reported state and the painted pixels must agree: a mark shows exactly when marked
        // is true.
        QCOMPARE(main.picTwo->showsFocusMark(), marked);
        QCOMPARE(main.picTwo->grab().toImage() != plain, marked);
    }

    // Real keys and clicks: a mark comes with Tab and Shift+Tab, stays through a click on its own box,
    // and goes with the focus.
    void pictureBoxMark_withKeysAndClicks()
    {
        TestApp app;
        frmMain &main = static_cast<frmMain &>(app.reach(FormId::Main));
        QVERIFY(QTest::qWaitForWindowActive(&main));
        // The window opens with the focus on the first slot and no mark.
        QCOMPARE(QApplication::focusWidget(), main.picOne);
        QVERIFY(!main.picOne->showsFocusMark());

        QTest::keyClick(main.picOne, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), main.picTwo);
        QVERIFY(main.picTwo->showsFocusMark());
        // A click on the box that already has the focus keeps its mark.
        QTest::mouseClick(main.picTwo, Qt::LeftButton);
        QVERIFY(main.picTwo->showsFocusMark());

        QTest::keyClick(main.picTwo, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), main.picOne);
        QVERIFY(main.picOne->showsFocusMark());
        // The mark moves with the focus; the box that loses it loses the mark.
        QVERIFY(!main.picTwo->showsFocusMark());

        // A click moves the focus for a mouse reason, so neither box is marked.
        QTest::mouseClick(main.picTwo, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), main.picTwo);
        QVERIFY(!main.picTwo->showsFocusMark());
        QVERIFY(!main.picOne->showsFocusMark());
    }

    // A window opens as designed, with no mark on the box that takes the focus.
    void windowOpening_showsNoMark_data()
    {
        QTest::addColumn<FormId>("window");
        QTest::addColumn<QString>("box");
        QTest::newRow("selection") << FormId::Main << "picOne";
        QTest::newRow("card") << FormId::Display << "picTattwa";
    }
    void windowOpening_showsNoMark()
    {
        QFETCH(FormId, window);
        QFETCH(QString, box);
        TestApp app;
        Form &form = app.reach(window);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto *picture = form.findChild<PictureBox *>(box);
        QCOMPARE(QApplication::focusWidget(), picture);
        const QImage opened = picture->grab().toImage();
        QVERIFY(!picture->showsFocusMark());
        picture->clearFocus();
        // Removing the focus changes nothing painted, so no mark was drawn when the window opened.
        QCOMPARE(picture->grab().toImage(), opened);
    }

    void selection_opensOnItsFirstSlot()
    {
        TestApp app;
        frmMain &main = static_cast<frmMain &>(app.reach(FormId::Main));
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QCOMPARE(QApplication::focusWidget(), main.picOne);
    }

    void sessionSymbol_showsNoMark_evenWithTheFocus()
    {
        TestApp app;
        app.reach(FormId::Main);
        app.proceed(1, {0});
        frmFullScreen &session = app.forms.FullScreen();
        QImage focused, unfocused;
        // Runs while the question is shown and the session window is still up; activating it lets
        // the picture take the focus.
        app.fakes.messages.onShow = [&](const test::RecordedMessage &) {
            session.activateWindow();
            session.picFullScreen->setFocus();
            QVERIFY(session.picFullScreen->hasFocus());
            focused = session.picFullScreen->grab().toImage();
            session.picFullScreen->clearFocus();
            unfocused = session.picFullScreen->grab().toImage();
        };
        app.fakes.messages.answers = {MessageAnswer::No};
        app.forms.Display().cmdStartSession->click();
        QCoreApplication::processEvents();
        // The symbol stays alone on the screen: nothing marks it.
        QVERIFY(!focused.isNull());
        QCOMPARE(focused, unfocused);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "Accessibility_test.moc"
