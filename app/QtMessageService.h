#pragma once

#include "core/services/Services.h"

namespace kavora {

// Message boxes as QMessageBox, owned by the window on top.
class QtMessageService final : public MessageService {
public:
    MessageAnswer show(const QString &text, const QString &title, MessageIcon icon, MessageButtons buttons) override;
};

} // namespace kavora
