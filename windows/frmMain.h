#pragma once

#include "app/Form.h"
#include "windows/ImageList.h"

class QAction;
class QComboBox;
class QPushButton;
class QGroupBox;

namespace kavora {

class CheckListBox;
class Label;
class PictureBox;

// The selection window: choose a tattva, mark its sub-tattvas, pick a duration, proceed.
class frmMain : public Form {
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
    void mnuOnline_Click();
    void mnuVisit_Click();
    void mnuUpdate_Click();
    void mnuAbout_Click();
    void mnuDonate_Click();
    void mnuMakeMoneyOnline_Click();
    void Label61_Click();
    void lblCobrand_Click();
    void lblFullBrand_Click();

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
    Label *Label61 = nullptr;
    Label *lblCobrand = nullptr;
    Label *lblFullBrand = nullptr;

    ImageList IMGTattwa;
    ImageList IMGSubTattwa;

    // The four preview slots in row order.
    PictureBox *slot(int row) const;

protected:
    void Form_Load() override;
    void Form_Unload() override;
    void showEvent(QShowEvent *event) override;

private:
    void buildLayout();
    void connectHandlers();

    QHash<QString, QAction *> menu;
    bool centred = false;
};

} // namespace kavora
