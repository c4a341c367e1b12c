/*
 * Runs the selection window. Form_Load fills both combo boxes from the catalogue and fires the
 * tattva click, which refills the sub-tattva check list and empties the four preview slots,
 * reached by row through slot(). Marking a row loads its symbol into the matching slot. Proceed
 * needs at least one marked row. It copies the chosen tattva's catalogue entry into the display
 * window, then hides this, the startup and the exit windows and shows the display window.
 */
#include "windows/frmMain.h"

#include "app/Forms.h"
#include "app/frmStartup.h"
#include "catalogue/Catalogue.h"
#include "core/AppIdentity.h"
#include "core/services/Services.h"
#include "web/modHelp.h"
#include "windows/CheckListBox.h"
#include "windows/ControlTable.h"
#include "windows/Label.h"
#include "windows/PictureBox.h"
#include "windows/frmAbout.h"
#include "windows/frmDisplay.h"
#include "windows/frmExit.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>

namespace kavora {

frmMain::frmMain(Forms &forms, Services &services)
    : PromotionWindow(forms, services, FormId::Main), IMGTattwa(ImageList::tattwaSymbols()),
      IMGSubTattwa(ImageList::subTattwaSymbols())
{
    // buildLayout sets the control pointers and the menu map that connectHandlers connects to, so
    // it must run first.
    buildLayout();
    connectHandlers();
}

// Rows 0 to 3 give picOne to picFour; any other row gives nullptr, which every caller here avoids
// by looping only over 0 to 3.
PictureBox *frmMain::slot(int row) const
{
    switch (row) {
    case 0:
        return picOne;
    case 1:
        return picTwo;
    case 2:
        return picThree;
    case 3:
        return picFour;
    default:
        return nullptr;
    }
}

TattwaSelection frmMain::selection() const
{
    TattwaSelection choice;
    // The combo box is editable: what counts is the text it shows, typed or picked, not the last
    // pick, so a typed "Apas" proceeds with Apas and a typed "Water" with nothing.
    choice.tattwaIndex = catalogue::tattwaIndexByName(cmbTattwaElement->currentText());
    for (int row = 0; row < 4; ++row) {
        choice.slotPictures[std::size_t(row)] = slot(row)->picture();
        choice.slotNames[std::size_t(row)] = slot(row)->pictureName();
    }
    choice.durationPosition = cmbTimeDuration->currentIndex();
    return choice;
}

void frmMain::connectHandlers()
{
    // A pick from the list is a click even when it picks the same item; typing is not.
    connect(cmbTattwaElement, &QComboBox::activated, this, &frmMain::cmbTattwaElement_Click);
    connect(lstSubTattwaElement, &CheckListBox::clicked, this, &frmMain::lstSubTattwaElement_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frmMain::cmdNext_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmMain::cmdExit_Click);
    connect(menu.value(QStringLiteral("mnuExit")), &QAction::triggered, this, &frmMain::mnuExit_Click);
    connectPromotion();
}

void frmMain::Form_Load()
{
    // The items must be in place first: on an empty combo setCurrentIndex(0) selects nothing, and
    // the click would then read index -1.
    cmbTattwaElement->addItems(catalogue::tattwaNames());
    cmbTimeDuration->addItems(catalogue::durationTexts());
    setTattwaListIndex(0);
    cmbTimeDuration->setCurrentIndex(0);
}

void frmMain::setTattwaListIndex(int index)
{
    // setCurrentIndex does not emit activated, the signal the click is connected to, so the
    // handler is called directly here.
    cmbTattwaElement->setCurrentIndex(index);
    cmbTattwaElement_Click();
}

void frmMain::cmbTattwaElement_Click()
{
    // Goes by the list position, not the typed text, and empties every slot so no symbol of the
    // earlier tattva stays on view.
    lstSubTattwaElement->setRows(catalogue::subTattwaNames(cmbTattwaElement->currentIndex()));
    for (int row = 0; row < 4; ++row)
        slot(row)->clearPicture();
}

void frmMain::lstSubTattwaElement_Click()
{
    // Only the current row's slot is loaded: imageKeyForRow gives other marked rows an empty key,
    // so they keep their pictures, as does a slot whose key the image list lacks; unmarked rows
    // are emptied.
    const QString listText = lstSubTattwaElement->listText();
    for (int row = 0; row < 4; ++row) {
        if (lstSubTattwaElement->isMarked(row)) {
            const QString key = catalogue::imageKeyForRow(row, listText);
            if (key.isEmpty())
                continue; // the current row is another row: this slot keeps what it shows
            const QPixmap picture = IMGSubTattwa.find(key);
            if (!picture.isNull())
                slot(row)->setPicture(picture, listText);
        } else {
            slot(row)->clearPicture();
        }
    }
}

void frmMain::cmdNext_Click()
{
    // Four unmarked rows means none is marked: the message shows and no window switches.
    int unmarked = 0;
    for (int row = 0; row < 4; ++row) {
        if (!lstSubTattwaElement->isMarked(row))
            ++unmarked;
    }
    if (unmarked == 4) {
        services.messages.show(QStringLiteral("Please Select Sub Tattva Element !"), applicationTitle(),
                               MessageIcon::Information, MessageButtons::Ok);
        return;
    }

    // An index of -1, text naming no tattva, skips filling the card, yet the windows below still
    // switch and the display window shows whatever it held before.
    const int index = selection().tattwaIndex;
    if (index >= 0) {
        const TattwaEntry &t = catalogue::tattwas()[index];
        // Each write refers to the card window, which loads it (hidden) on the first one.
        forms.Display().lblName->setText(QString::fromLatin1(t.name));
        forms.Display().lblEnglishName->setText(QString::fromLatin1(t.englishName));
        forms.Display().lblRepresentation->setText(QString::fromLatin1(t.representation));
        forms.Display().lblShape->setText(QString::fromLatin1(t.shape));
        forms.Display().lblEnergyType->setText(QString::fromLatin1(t.energyType));
        forms.Display().lblColor->setText(QString::fromLatin1(t.colour));
        forms.Display().lblTaste->setText(QString::fromLatin1(t.taste));
        forms.Display().lblPrinciple->setText(QString::fromLatin1(t.principle));
        forms.Display().lblChant->setText(QString::fromLatin1(t.chant));
        // The image is fetched at index + 1, so catalogue entry 0 takes image 1.
        forms.Display().picTattwa->setPicture(IMGTattwa.image(index + 1), QString::fromLatin1(t.name));
    }

    Hide();
    forms.Startup().Hide();
    forms.Exit().Hide();
    forms.Display().Show();
}

void frmMain::cmdExit_Click()
{
    Unload();
}

void frmMain::mnuExit_Click()
{
    Unload();
}

void frmMain::bringOfferToFront(Offer offer)
{
    (offer == Offer::Cobrand ? lblCobrand : lblFullBrand)->raise();
}

} // namespace kavora
