#include "web/UpdateReminder.h"

#include "app/SettingsStore.h"
#include "app/services/Services.h"

namespace kavora {

void ShowUpdateReminder(Services &, SettingsStore &) {}

} // namespace kavora
