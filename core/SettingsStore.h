#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace kavora {

// A per-user file of (section, key) -> value, every key and value an arbitrary string of 8-bit codes.
// Each write replaces the file atomically and is on disk before it returns. A damaged file never
// stops the program: whatever cannot be read reads as missing.
class SettingsStore {
public:
    explicit SettingsStore(QString filePath);

    const QString &filePath() const { return path; }

    // The stored (encoded) value, or an empty string.
    QString readRaw(const QString &section, const QString &key) const;
    // Stores the (encoded) value; false when the file could not be written.
    bool writeRaw(const QString &section, const QString &key, const QString &value);

    // The program's view: key names and values pass through EncodeSetting / DecodeSetting.
    QString ReadSetting(const QString &section, const QString &key) const;
    bool WriteSetting(const QString &section, const QString &key, const QString &value);

    static QByteArray escape(const QString &latin1Text);
    // False when `text` is not a well-formed escaped string.
    static bool unescape(const QByteArray &text, QString &out);

private:
    using Sections = QMap<QString, QMap<QString, QString>>;
    Sections load() const;

    QString path;
};

// The clean-up each save runs first: removes the temporary copies that saves killed before their rename
// left beside `target`, the file a save replaces. `namedFromTheStart` tells whether a save in that folder
// names its copy before writing it, so that an empty copy can be one (by default the file system tells).
void removeLeftoverCopies(const QString &target, bool (*namedFromTheStart)(const QString &folder) = nullptr);

} // namespace kavora
