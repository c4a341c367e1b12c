/*
 * Exercises frmMain's behaviour. Picking a tattva refills the four-row check list, and marking row
 * r puts the matching symbol from IMGSubTattwa into picture slot r. Proceed either shows a message
 * or writes the frmDisplay card and switches windows. The helpers in the anonymous namespace drive
 * the list and the combo the way a user would, and check that the slots mirror the marks. Every
 * test starts its own TestApp; app.fakes records message boxes and process ends, and app.forms
 * reports which forms are loaded.
 */
#include "catalogue/Catalogue.h"
#include "tests/support/TestApp.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

using namespace kavora;
using kavora::test::samePicture;
using kavora::test::TestApp;

namespace {

// Clicks a row of the list as the user would (scrolling it into view first).
void clickRow(CheckListBox *list, int row)
{
    QListWidgetItem *item = list->item(row);
    // The list is only tall enough for two rows, so rows 2 and 3 lie outside the viewport until
    // scrolled to. Without this, the click would land outside the item.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// Picks an item of the tattva combo as the user would from its drop-down.
void pickTattwa(QComboBox *combo, int index)
{
    combo->setCurrentIndex(index);
    // setCurrentIndex alone never emits activated, which Qt emits only for user picks. The test
    // emits it by hand so the form reacts as it would to a pick from the drop-down.
    Q_EMIT combo->activated(index);
}

// Slot r shows a symbol exactly when row r is marked.
bool slotsFollowMarks(frmMain &main)
{
    // Stops at the first of the four rows where the slot's picture and the row's mark disagree.
    for (int row = 0; row < 4; ++row) {
        if (main.slot(row)->hasPicture() != main.lstSubTattwaElement->isMarked(row))
            return false;
    }
    return true;
}

} // namespace

class FrmMainTest : public test::WidgetSuite {
    Q_OBJECT
private Q_SLOTS:
    void afterStart_akashaTenSecondsNothingMarked()
    {
        TestApp app;
        app.start();
        frmMain &main = app.forms.Main();
        QCOMPARE(test::visibleWindows(), QStringList{"frmMain"});
        QCOMPARE(main.windowTitle(), QStringLiteral("Kavora Tattvas v1.15"));
        QCOMPARE(main.cmbTattwaElement->currentIndex(), 0);
        QCOMPARE(main.cmbTattwaElement->currentText(), QStringLiteral("Akasha"));
        QCOMPARE(main.cmbTattwaElement->count(), 5);
        QCOMPARE(main.cmbTimeDuration->currentText(), QStringLiteral("10 sec"));
        QCOMPARE(main.cmbTimeDuration->count(), 3);
        QCOMPARE(main.lstSubTattwaElement->count(), 4);
        for (int row = 0; row < 4; ++row) {
            // Every row is compared with Akasha's sub names from the catalogue. Both the list's
            // own mark and the item's Qt check state are checked, so the two must agree.
            QCOMPARE(main.lstSubTattwaElement->item(row)->text(), catalogue::subTattwaNames(0)[row]);
            QVERIFY(!main.lstSubTattwaElement->isMarked(row));
            QCOMPARE(main.lstSubTattwaElement->item(row)->checkState(), Qt::Unchecked);
            QVERIFY(!main.slot(row)->hasPicture());
        }
    }

    void markingAndUnmarking_fillsAndEmptiesTheRowsSlot()
    {
        TestApp app;
        app.start();
        frmMain &main = app.forms.Main();
        clickRow(main.lstSubTattwaElement, 1);
        QVERIFY(main.lstSubTattwaElement->isMarked(1));
        QCOMPARE(main.lstSubTattwaElement->item(1)->checkState(), Qt::Checked);
        // Row 1 of Akasha fills picTwo, the second slot, with "vayuinakasha". The slot keeps its
        // 122 by 122 size whatever the image's size.
        QVERIFY(samePicture(main.picTwo->picture(), main.IMGSubTattwa.find(QStringLiteral("vayuinakasha"))));
        QCOMPARE(main.picTwo->size(), QSize(122, 122));

        clickRow(main.lstSubTattwaElement, 3);
        QVERIFY(samePicture(main.picFour->picture(), main.IMGSubTattwa.find(QStringLiteral("prithiviinakasha"))));

        // Unmarking row 1 empties only picTwo; picFour keeps the symbol from row 3.
        clickRow(main.lstSubTattwaElement, 1);
        QVERIFY(!main.lstSubTattwaElement->isMarked(1));
        QVERIFY(!main.picTwo->hasPicture());
        QVERIFY(samePicture(main.picFour->picture(), main.IMGSubTattwa.find(QStringLiteral("prithiviinakasha"))));
        QVERIFY(!main.picOne->hasPicture());
        QVERIFY(!main.picThree->hasPicture());
    }

    void spaceOnTheCurrentRow_togglesItsMark()
    {
        TestApp app;
        app.start();
        frmMain &main = app.forms.Main();
        main.lstSubTattwaElement->setFocus();
        // NoUpdate moves the current row without selecting it, so only the Space press can mark
        // it.
        main.lstSubTattwaElement->setCurrentRow(2, QItemSelectionModel::NoUpdate);
        QTest::keyClick(main.lstSubTattwaElement, Qt::Key_Space);
        QVERIFY(main.lstSubTattwaElement->isMarked(2));
        QVERIFY(samePicture(main.picThree->picture(), main.IMGSubTattwa.find(QStringLiteral("apasinakasha"))));
        // Moving the current row with Down does not mark the row it lands on.
        QTest::keyClick(main.lstSubTattwaElement, Qt::Key_Down);
        QVERIFY(!main.lstSubTattwaElement->isMarked(3));
        QTest::keyClick(main.lstSubTattwaElement, Qt::Key_Space);
        QVERIFY(main.lstSubTattwaElement->isMarked(3));
        // Marks are independent: marking row 3 leaves row 2 marked.
        QVERIFY(main.lstSubTattwaElement->isMarked(2));
    }

    void pickingAnotherTattva_clearsMarksAndSlots()
    {
        TestApp app;
        app.start();
        frmMain &main = app.forms.Main();
        clickRow(main.lstSubTattwaElement, 0);
        clickRow(main.lstSubTattwaElement, 2);
        // Picking Tejas, index 1, replaces the rows with Tejas's sub names and clears every mark
        // and slot, including the two just set.
        pickTattwa(main.cmbTattwaElement, 1);
        QCOMPARE(main.lstSubTattwaElement->count(), 4);
        QCOMPARE(main.lstSubTattwaElement->item(0)->text(), QStringLiteral("Akasha in Tejas"));
        for (int row = 0; row < 4; ++row) {
            QVERIFY(!main.lstSubTattwaElement->isMarked(row));
            QVERIFY(!main.slot(row)->hasPicture());
        }
    }

    void pickingAnotherTattva_afterScrolling_showsTheFirstRow()
    {
        TestApp app;
        app.start();
        frmMain &main = app.forms.Main();
        CheckListBox *list = main.lstSubTattwaElement;
        // Two rows show at a time: marking the last one scrolls the first out of sight.
        clickRow(list, 3);
        // A negative bottom means row 0 has scrolled above the top of the viewport.
        QVERIFY(list->visualItemRect(list->item(0)).bottom() < 0);
        pickTattwa(main.cmbTattwaElement, 2);
        QCoreApplication::processEvents(); // the list lays its rows out
        QCOMPARE(list->item(0)->text(), QStringLiteral("Akasha in Vayu"));
        // A top of 0 means the refill brought the list back to its first row.
        QCOMPARE(list->visualItemRect(list->item(0)).top(), 0);
    }

    void typingIntoTheCombo_changesNeitherListNorSlots()
    {
        TestApp app;
        app.start();
        frmMain &main = app.forms.Main();
        clickRow(main.lstSubTattwaElement, 0);
        main.cmbTattwaElement->lineEdit()->clear();
        QTest::keyClicks(main.cmbTattwaElement->lineEdit(), QStringLiteral("Vayu"));
        // Typing "Vayu" is not a pick, so the list still holds Akasha's rows and row 0 keeps its
        // mark and symbol.
        QCOMPARE(main.lstSubTattwaElement->item(0)->text(), QStringLiteral("Tejas in Akasha"));
        QVERIFY(main.lstSubTattwaElement->isMarked(0));
        QVERIFY(main.picOne->hasPicture());
    }

    void typedText_leavingTheCombo_raisesNoClick_andIsNotCompleted()
    {
        TestApp app;
        app.start();
        frmMain &main = app.forms.Main();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        clickRow(main.lstSubTattwaElement, 0);
        main.cmbTattwaElement->setFocus();
        main.cmbTattwaElement->lineEdit()->selectAll();
        QTest::keyClicks(main.cmbTattwaElement->lineEdit(), QStringLiteral("te"));
        // The combo does not auto-complete: "te" stays "te" and does not become "Tejas".
        QCOMPARE(main.cmbTattwaElement->currentText(), QStringLiteral("te")); // typed, not completed
        QTest::keyClicks(main.cmbTattwaElement->lineEdit(), QStringLiteral("jas"));
        // Moving on (a real click takes the focus) must not turn the text into a pick.
        QTest::mouseClick(main.cmdNext, Qt::LeftButton);
        QCOMPARE(test::visibleWindows(), QStringList{"frmDisplay"});
        // The typed "tejas" stays as typed, and the card keeps its layout caption "lblName"
        // because the lower-case text does not match the catalogue name.
        QCOMPARE(main.cmbTattwaElement->currentText(), QStringLiteral("tejas"));
        QCOMPARE(main.lstSubTattwaElement->item(0)->text(), QStringLiteral("Tejas in Akasha"));
        QVERIFY(main.lstSubTattwaElement->isMarked(0));
        QVERIFY(main.picOne->hasPicture());
        QCOMPARE(app.forms.Display().lblName->text(), QStringLiteral("lblName"));
    }

    void dropDown_ownsEnterAndEsc_data()
    {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("picked");
        // In each case Down moves the popup to the next item. Enter picks it (Tejas, 20 sec),
        // while Esc closes the list and keeps the first item (Akasha, 10 sec).
        QTest::newRow("Enter picks a tattva") << "cmbTattwaElement" << int(Qt::Key_Return) << "Tejas";
        QTest::newRow("Esc closes the tattva list") << "cmbTattwaElement" << int(Qt::Key_Escape) << "Akasha";
        QTest::newRow("Enter picks a duration") << "cmbTimeDuration" << int(Qt::Key_Return) << "20 sec";
        QTest::newRow("Esc closes the duration list") << "cmbTimeDuration" << int(Qt::Key_Escape) << "10 sec";
    }
    void dropDown_ownsEnterAndEsc()
    {
        QFETCH(QString, combo);
        QFETCH(int, key);
        QFETCH(QString, picked);
        TestApp app;
        app.start();
        frmMain &main = app.forms.Main();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        auto *box = main.findChild<QComboBox *>(combo);
        box->setFocus();
        box->showPopup();
        // The popup opens asynchronously, so the test polls until its view is visible.
        QTRY_VERIFY(box->view()->isVisible());
        QTest::keyClick(box->view(), Qt::Key_Down);
        QTest::keyClick(box->view(), Qt::Key(key));
        QTRY_VERIFY(!box->view()->isVisible());
        // The popup must consume the key. Had Enter or Esc reached the window, Exit would have
        // unloaded frmMain.
        QVERIFY2(app.forms.isLoaded(FormId::Main), "the key pressed \"&Exit\"");
        QCOMPARE(test::visibleWindows(), QStringList{"frmMain"});
        QCOMPARE(box->currentText(), picked);
        // For the tattva combo, a pick made with Enter must also refill the list with the picked
        // tattva's sub names.
        if (combo == QLatin1String("cmbTattwaElement"))
            QCOMPARE(main.lstSubTattwaElement->item(0)->text(), catalogue::subTattwaNames(box->currentIndex())[0]);
    }

    void marks_changeOnlyByClickOrSpace_andSlotsFollow()
    {
        TestApp app;
        app.start();
        frmMain &main = app.forms.Main();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        CheckListBox *list = main.lstSubTattwaElement;
        list->setFocus();

        // A press dragged over the next row marks the pressed row alone.
        const QPoint from = list->visualItemRect(list->item(0)).center();
        const QPoint to = list->visualItemRect(list->item(1)).center();
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, from);
        // A hand-built event is used so the move carries the held left button, as a drag does.
        QMouseEvent move(QEvent::MouseMove, to, list->viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(list->viewport(), &move);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, to);
        QVERIFY(list->isMarked(0));
        QVERIFY(!list->isMarked(1));
        QVERIFY(slotsFollowMarks(main));

        // Select-all and modified Space are no way to mark rows behind the slots' back.
        QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(slotsFollowMarks(main));
        list->setCurrentRow(2, QItemSelectionModel::NoUpdate);
        QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
        QVERIFY(slotsFollowMarks(main));
        QTest::keyClick(list, Qt::Key_Space, Qt::ShiftModifier);
        QVERIFY(slotsFollowMarks(main));
        QTest::keyClick(list, Qt::Key_PageDown);
        QVERIFY(slotsFollowMarks(main));
        QVERIFY(list->isMarked(0));
    }

    void proceedWithoutMark_showsTheMessage_andChangesNothing()
    {
        TestApp app;
        app.start();
        frmMain &main = app.forms.Main();
        // No row is marked, so Proceed shows a single information box with an OK button. It loads
        // neither frmDisplay nor frmExit.
        main.cmdNext->click();
        QCOMPARE(app.fakes.messages.shown.size(), 1);
        test::checkMessage(app.fakes.messages.shown.first(), QStringLiteral("Please Select Sub Tattva Element !"),
                           MessageIcon::Information, MessageButtons::Ok);
        QCOMPARE(test::visibleWindows(), QStringList{"frmMain"});
        QVERIFY(!app.forms.isLoaded(FormId::Display));
        QVERIFY(!app.forms.isLoaded(FormId::Exit));
    }

    void proceed_writesTheTattvasCard_andChangesWindows()
    {
        TestApp app;
        app.start();
        frmMain &main = app.forms.Main();
        pickTattwa(main.cmbTattwaElement, 1);
        clickRow(main.lstSubTattwaElement, 0);
        clickRow(main.lstSubTattwaElement, 2);
        main.cmdNext->click();
        // Lets posted events run before the card is read.
        QCoreApplication::processEvents();

        frmDisplay &card = app.forms.Display();
        QCOMPARE(card.lblName->text(), QStringLiteral("Tejas"));
        QCOMPARE(card.lblEnglishName->text(), QStringLiteral("Fire"));
        QCOMPARE(card.lblRepresentation->text(), QStringLiteral("Red Equilateral triangle"));
        QCOMPARE(card.lblShape->text(), QStringLiteral("Equilateral Triangle"));
        QCOMPARE(card.lblEnergyType->text(), QStringLiteral("Thermal Energy"));
        QCOMPARE(card.lblColor->text(), QStringLiteral("Red"));
        QCOMPARE(card.lblTaste->text(), QStringLiteral("Hot Taste"));
        QCOMPARE(card.lblPrinciple->text(), QStringLiteral("Hot"));
        QCOMPARE(card.lblChant->text(), QStringLiteral("RAM"));
        // Tejas, at combo index 1, pairs with image 2 of IMGTattwa.
        QVERIFY(samePicture(card.picTattwa->picture(), main.IMGTattwa.image(2)));

        QCOMPARE(test::visibleWindows(), QStringList{"frmDisplay"});
        QVERIFY(app.forms.isLoaded(FormId::Main));
        QVERIFY(app.forms.isLoaded(FormId::Exit)); // loaded by the hide, not shown
        // The choice stays in the hidden window.
        QCOMPARE(main.cmbTattwaElement->currentText(), QStringLiteral("Tejas"));
        // Rows 0 and 2 were marked, so slots one and three keep their symbols while the window is
        // hidden.
        QVERIFY(main.picOne->hasPicture() && !main.picTwo->hasPicture() && main.picThree->hasPicture());
    }

    void trailingBlanks_reachTheCard()
    {
        TestApp app;
        app.start();
        frmMain &main = app.forms.Main();
        // Index 4 is the last of the five tattvas. Its card values keep their trailing blank, as
        // in "Earth ", so nothing trims them on the way.
        pickTattwa(main.cmbTattwaElement, 4);
        clickRow(main.lstSubTattwaElement, 3);
        main.cmdNext->click();
        QCOMPARE(app.forms.Display().lblEnglishName->text(), QStringLiteral("Earth "));
        QCOMPARE(app.forms.Display().lblRepresentation->text(), QStringLiteral("Yellow square "));
    }

    void typedNameWithOtherCase_proceedsWithoutWritingTheCard()
    {
        TestApp app;
        app.start();
        frmMain &main = app.forms.Main();
        clickRow(main.lstSubTattwaElement, 0);
        // Lower-case "tejas" still lets Proceed switch windows because a row is marked, but no
        // card values are written.
        main.cmbTattwaElement->setEditText(QStringLiteral("tejas"));
        main.cmdNext->click();
        QCOMPARE(test::visibleWindows(), QStringList{"frmDisplay"});
        // The fresh card keeps the captions its layout gives it.
        QCOMPARE(app.forms.Display().lblName->text(), QStringLiteral("lblName"));
        QCOMPARE(app.forms.Display().lblChant->text(), QStringLiteral("lblChant"));
    }

    void closeBox_actsAsExit_data()
    {
        QTest::addColumn<QString>("route");
        // Each row names a route that test::operate follows: the window's close box, the Exit
        // button or the File menu's Exit item.
        QTest::newRow("close box") << "close box";
        QTest::newRow("&Exit button") << "cmdExit";
        QTest::newRow("File, E&xit") << "mnuExit";
    }
    void closeBox_actsAsExit()
    {
        QFETCH(QString, route);
        TestApp app;
        app.start();
        test::operate(&app.forms.Main(), route);
        // Every route unloads frmMain and shows frmExit alone. No process end is recorded, so the
        // program keeps running.
        QVERIFY(!app.forms.isLoaded(FormId::Main));
        QCOMPARE(test::visibleWindows(), QStringList{"frmExit"});
        QCOMPARE(app.fakes.process.ends, 0);
    }
};

QTEST_MAIN(FrmMainTest)
#include "frmMain_test.moc"
