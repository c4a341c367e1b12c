#pragma once

#include "app/Form.h"

namespace kavora {

// The invisible window loaded first; its load runs the start-up sequence.
class frmStartup : public Form {
    Q_OBJECT
public:
    frmStartup(Forms &forms, Services &services);

protected:
    void Form_Load() override;
    void Form_Unload() override;
};

} // namespace kavora
