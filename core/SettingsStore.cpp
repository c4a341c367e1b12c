/*
 * Encodes key names and values before the platform's readRaw and writeRaw see them, and decodes
 * what is read back.
 */
#include "core/SettingsStore.h"

#include "core/SettingCodec.h"

namespace kavora {

SettingsStore::SettingsStore(QString location) : where(std::move(location)) {}

QString SettingsStore::ReadSetting(const QString &section, const QString &key) const
{
    // The section name goes through unencoded.
    return DecodeSetting(readRaw(section, EncodeSetting(key)));
}

bool SettingsStore::WriteSetting(const QString &section, const QString &key, const QString &value)
{
    return writeRaw(section, EncodeSetting(key), EncodeSetting(value));
}

} // namespace kavora
