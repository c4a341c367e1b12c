#pragma once

#include "app/Form.h"

namespace kavora {

// The session window (stand-in until the session lands).
class frmFullScreen : public Form {
    Q_OBJECT
public:
    frmFullScreen(Forms &forms, Services &services);
};

} // namespace kavora
