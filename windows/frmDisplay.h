#pragma once

#include "windows/PromotionWindow.h"

class QAction;
class QPushButton;

namespace kavora {

class Label;
class PictureBox;

// The card window: the chosen tattva's attribute card, the instructions, and the way on to the
// session, back to the selection, or out through the exit window.
class frmDisplay : public PromotionWindow {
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

private:
    void buildLayout();
    static std::vector<layout::MenuRow> menuTable();
    void connectHandlers();
};

} // namespace kavora
