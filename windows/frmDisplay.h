#pragma once

#include "app/Form.h"

namespace kavora {

class Label;
class PictureBox;

// The card window (stand-in until its full layout and commands land).
class frmDisplay : public Form {
    Q_OBJECT
public:
    frmDisplay(Forms &forms, Services &services);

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

    void cmdBack_Click();
    void cmdExit_Click();

protected:
    void Form_Unload() override;
};

} // namespace kavora
