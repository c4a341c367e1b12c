#pragma once

#include "app/Form.h"

#include <memory>

namespace kavora {

class InstanceGuard;

// The invisible window loaded first; its load runs the start-up sequence.
class frmStartup : public Form {
    Q_OBJECT
public:
    frmStartup(Forms &forms, Services &services);
    ~frmStartup() override;

    // True when another copy was already running and this start ended.
    bool instanceRefused() const { return refused; }

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    std::unique_ptr<InstanceGuard> guard;
    bool refused = false;
};

} // namespace kavora
