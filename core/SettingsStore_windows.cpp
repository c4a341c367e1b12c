#include "core/SettingsStore.h"

#include <algorithm>
#include <string>

#include <windows.h>

namespace kavora {

namespace {

// A real value is a few dozen characters; anything far larger is not ours and reads as missing.
constexpr DWORD maximumValueBytes = 64 * 1024;
// A plain string only: unless told not to, the registry hands out a string to expand, expanded, as one.
constexpr DWORD stringOnly = RRF_RT_REG_SZ | RRF_NOEXPAND;

// The original program's text is 8-bit codes of the system's ANSI code page, which the registry holds as
// the characters they stand for: code 0x85 is "…" on a Western European system. The same conversion
// both ways keeps what it stored readable and what is stored here readable to it.
std::wstring registryText(const QString &codes)
{
    QByteArray bytes;
    bytes.reserve(codes.size());
    for (const QChar c : codes)
        bytes.append(char(c.unicode() & 0xff));
    if (bytes.isEmpty())
        return {};
    const int length = ::MultiByteToWideChar(CP_ACP, 0, bytes.constData(), int(bytes.size()), nullptr, 0);
    std::wstring text(size_t(std::max(length, 0)), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, bytes.constData(), int(bytes.size()), text.data(), length);
    return text;
}

QString codesOf(const wchar_t *text, int length)
{
    if (length <= 0)
        return {};
    const int size = ::WideCharToMultiByte(CP_ACP, 0, text, length, nullptr, 0, nullptr, nullptr);
    QByteArray bytes(std::max(size, 0), Qt::Uninitialized);
    ::WideCharToMultiByte(CP_ACP, 0, text, length, bytes.data(), size, nullptr, nullptr);
    return QString::fromLatin1(bytes);
}

std::wstring sectionKey(const QString &location, const QString &section)
{
    std::wstring key = location.toStdWString();
    if (!section.isEmpty())
        key += L'\\' + registryText(section);
    return key;
}

} // namespace

QString settingsLocation(const QString &, const QString &applicationName)
{
    return QStringLiteral("Software\\VB and VBA Program Settings\\") + applicationName;
}

// A value of any other type, or too large, reads as missing.
QString SettingsStore::readRaw(const QString &section, const QString &key) const
{
    const std::wstring subKey = sectionKey(where, section);
    const std::wstring name = registryText(key);
    DWORD size = 0;
    if (::RegGetValueW(HKEY_CURRENT_USER, subKey.c_str(), name.c_str(), stringOnly, nullptr, nullptr, &size) !=
            ERROR_SUCCESS ||
        size > maximumValueBytes)
        return {};
    std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
    size = DWORD(text.size() * sizeof(wchar_t));
    if (::RegGetValueW(HKEY_CURRENT_USER, subKey.c_str(), name.c_str(), stringOnly, nullptr, text.data(), &size) !=
        ERROR_SUCCESS)
        return {}; // changed in between
    // The size counts the terminating NUL, which the registry supplies where the writer left it out.
    int length = int(size / sizeof(wchar_t));
    if (length > 0 && text[size_t(length - 1)] == L'\0')
        --length;
    return codesOf(text.c_str(), length);
}

bool SettingsStore::writeRaw(const QString &section, const QString &key, const QString &value)
{
    HKEY handle = nullptr;
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, sectionKey(where, section).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                          KEY_SET_VALUE, nullptr, &handle, nullptr) != ERROR_SUCCESS)
        return false;
    const std::wstring text = registryText(value);
    const DWORD bytes = DWORD((text.size() + 1) * sizeof(wchar_t)); // with its terminating NUL
    bool written = ::RegSetValueExW(handle, registryText(key).c_str(), 0, REG_SZ,
                                    reinterpret_cast<const BYTE *>(text.c_str()), bytes) == ERROR_SUCCESS;
    // On disk before the call returns, as the file is: the program may end at once afterwards.
    written = written && ::RegFlushKey(handle) == ERROR_SUCCESS;
    ::RegCloseKey(handle);
    return written;
}

} // namespace kavora
