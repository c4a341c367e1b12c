#pragma once

#include "app/Form.h"

namespace kavora {

// The About window (stand-in until its layout and links land).
class frmAbout : public Form {
    Q_OBJECT
public:
    frmAbout(Forms &forms, Services &services);
};

} // namespace kavora
