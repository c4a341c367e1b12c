#pragma once

#include <QString>

namespace kavora {

// The per-user store of (section, key) -> value, every section, key and value an arbitrary string of
// 8-bit codes. Each write is complete and kept before it returns. A damaged store never stops the
// program: whatever cannot be read reads as missing. `location` is the platform's (settingsLocation):
// a file (SettingsStore_posix.cpp), or a registry key under HKEY_CURRENT_USER with a key of its own for
// each section (SettingsStore_windows.cpp).
class SettingsStore {
public:
    explicit SettingsStore(QString location);

    const QString &location() const { return where; }

    // The stored (encoded) value, or an empty string.
    QString readRaw(const QString &section, const QString &key) const;
    // Stores the (encoded) value; false when it could not be written.
    bool writeRaw(const QString &section, const QString &key, const QString &value);

    // The program's view: key names and values pass through EncodeSetting / DecodeSetting.
    QString ReadSetting(const QString &section, const QString &key) const;
    bool WriteSetting(const QString &section, const QString &key, const QString &value);

private:
    QString where;
};

// Where a program file of that name keeps its settings: <configDirectory>/<applicationName>.conf, or,
// on Windows, where the design's own platform keeps a program's settings, HKEY_CURRENT_USER\Software\VB
// and VBA Program Settings\<applicationName>, so that a user of the original program keeps them.
QString settingsLocation(const QString &configDirectory, const QString &applicationName);

#ifndef Q_OS_WIN
// The clean-up each save runs first: removes the temporary copies that saves killed before their rename
// left beside `target`, the file a save replaces. `namedFromTheStart` tells whether a save in that folder
// names its copy before writing it, so that an empty copy can be one (by default the file system tells).
void removeLeftoverCopies(const QString &target, bool (*namedFromTheStart)(const QString &folder) = nullptr);
#endif

} // namespace kavora
