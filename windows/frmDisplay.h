#pragma once

#include "app/Form.h"

#include <QHash>

class QAction;
class QPushButton;

namespace kavora {

class Label;
class PictureBox;

// The card window: the chosen tattva's attribute card, the instructions, and the way on to the
// session, back to the selection, or out through the exit window.
class frmDisplay : public Form {
    Q_OBJECT
public:
    frmDisplay(Forms &forms, Services &services);

    // Handlers, named after the control and the event. A menu item that repeats a button calls the
    // button's handler.
    void cmdStartSession_Click();
    void mnuStartSession_Click();
    void cmdBack_Click();
    void mnuFileBack_Click();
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

    // The card, written by the selection window before it shows this one.
    Label *lblName = nullptr;
    Label *lblEnglishName = nullptr;
    Label *lblRepresentation = nullptr;
    Label *lblShape = nullptr;
    Label *lblEnergyType = nullptr;
    Label *lblColor = nullptr;
    Label *lblTaste = nullptr;
    Label *lblPrinciple = nullptr;
    Label *lblChant = nullptr;
    PictureBox *picTattwa = nullptr;

    QPushButton *cmdStartSession = nullptr;
    QPushButton *cmdBack = nullptr;
    QPushButton *cmdExit = nullptr;
    Label *Label61 = nullptr;
    Label *lblCobrand = nullptr;
    Label *lblFullBrand = nullptr;

protected:
    void Form_Unload() override;
    void showEvent(QShowEvent *event) override;

private:
    void buildLayout();
    void connectHandlers();

    QHash<QString, QAction *> menu;
    bool centred = false;
};

} // namespace kavora
