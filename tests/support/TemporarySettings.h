#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTemporaryDir>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace kavora::test {

// A settings location of the test's own, gone at the end: a file in a temporary folder, or, on Windows,
// a registry key of its own under HKEY_CURRENT_USER\Software\Kavora Tattvas tests, never the program's.
class TemporarySettings {
public:
    TemporarySettings() : where(makeLocation()) {}
    ~TemporarySettings()
    {
#ifdef Q_OS_WIN
        ::RegDeleteTreeW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t *>(where.utf16()));
        ::RegDeleteKeyW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t *>(parent().utf16())); // once empty
#endif
    }
    TemporarySettings(const TemporarySettings &) = delete;
    TemporarySettings &operator=(const TemporarySettings &) = delete;

    const QString &location() const
    {
        return where;
    }

private:
#ifdef Q_OS_WIN
    static QString parent()
    {
        return QStringLiteral("Software\\Kavora Tattvas tests");
    }
    QString makeLocation()
    {
        static int made = 0;
        return parent() + QStringLiteral("\\%1-%2").arg(QCoreApplication::applicationPid()).arg(++made);
    }
#else
    QTemporaryDir folder;
    QString makeLocation() const
    {
        return folder.filePath(QStringLiteral("config/KavoraFreeTattvas.conf"));
    }
#endif
    QString where;
};

} // namespace kavora::test
