#pragma once

#include "app/Form.h"

namespace kavora {

// The exit window (stand-in until its form and appeal texts land): closing it ends the program.
class frmExit : public Form {
    Q_OBJECT
public:
    frmExit(Forms &forms, Services &services);

    void cmdClose_Click();

protected:
    void Form_Unload() override;
};

} // namespace kavora
