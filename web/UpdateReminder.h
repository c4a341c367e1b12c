#pragma once

namespace kavora {

struct Services;
class SettingsStore;

// At start-up: asks about updates when the stored reminder date lies more than 14 days away.
void ShowUpdateReminder(Services &services, SettingsStore &settings);

} // namespace kavora
