#pragma once

#include "windows/ImageList.h"
#include "windows/PromotionWindow.h"

#include <QPixmap>
#include <QString>

#include <array>

class QAction;
class QComboBox;
class QPushButton;
class QGroupBox;

namespace kavora {

// The current choice, as the selection window's controls hold it.
struct TattwaSelection {
    int tattwaIndex = -1;                // the tattva the combo box's text names; -1 for none
    std::array<QPixmap, 4> slotPictures; // the preview slots in row order; a null picture: empty
    std::array<QString, 4> slotNames;    // the sub-tattva each slot shows, for assistive technology
    int durationPosition = 0;            // 0, 1, 2 for 10, 20, 30 seconds
};

class CheckListBox;
class Label;
class PictureBox;

// The selection window: choose a tattva, mark its sub-tattvas, pick a duration, proceed.
class frmMain : public PromotionWindow {
    Q_OBJECT
public:
    frmMain(Forms &forms, Services &services);

    enum class Offer { Cobrand, FullBrand };
    void bringOfferToFront(Offer offer);

    // Sets the tattva combo's list index as code does: the click runs at once.
    void setTattwaListIndex(int index);

    // Handlers, named after the control and the event.
    void cmbTattwaElement_Click();
    void lstSubTattwaElement_Click();
    void cmdNext_Click();
    void cmdExit_Click();
    void mnuExit_Click();

    // Controls that the other windows read.
    QComboBox *cmbTattwaElement = nullptr;
    CheckListBox *lstSubTattwaElement = nullptr;
    QComboBox *cmbTimeDuration = nullptr;
    PictureBox *picOne = nullptr;
    PictureBox *picTwo = nullptr;
    PictureBox *picThree = nullptr;
    PictureBox *picFour = nullptr;
    QPushButton *cmdNext = nullptr;
    QPushButton *cmdExit = nullptr;

    ImageList IMGTattwa;
    ImageList IMGSubTattwa;

    // The four preview slots in row order.
    PictureBox *slot(int row) const;

    // The choice that "Proceed" and the session act on.
    TattwaSelection selection() const;

protected:
    void Form_Load() override;

private:
    void buildLayout();
    static std::vector<layout::MenuRow> menuTable();
    void connectHandlers();
};

} // namespace kavora
