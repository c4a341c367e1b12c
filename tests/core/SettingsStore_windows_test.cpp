// The settings store on Windows: the registry branch where the design's own platform keeps a program's
// settings, in the text the original program leaves there.
#include "core/SettingsStore.h"
#include "tests/support/TemporarySettings.h"

#include <QTest>

#include <string>

#include <windows.h>

using namespace kavora;
using kavora::test::TemporarySettings;

namespace {

const QString section = QStringLiteral("Settings");
const QString key = QStringLiteral("Duration");

// What a Western European system (ANSI code page 1252) holds for "12/12/2026" under "Duration", both
// shifted by 85: "1" (0x31) becomes code 0x86, which stands for "†"; "/" becomes 0x84, "„"; and so on.
const std::wstring storedKey = L"\u2122\u00CA\u00C7\u00B6\u00C9\u00BE\u00C4\u00C3";
const std::wstring storedDate = L"\u2020\u2021\u201E\u2020\u2021\u201E\u2021\u2026\u2021\u2039";

const wchar_t *wide(const QString &text)
{
    return reinterpret_cast<const wchar_t *>(text.utf16());
}

bool setValue(const QString &subKey, const std::wstring &name, DWORD type, const QByteArray &data)
{
    HKEY handle = nullptr;
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, wide(subKey), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &handle, nullptr) !=
        ERROR_SUCCESS)
        return false;
    const bool set = ::RegSetValueExW(handle, name.c_str(), 0, type, reinterpret_cast<const BYTE *>(data.constData()),
                                      DWORD(data.size())) == ERROR_SUCCESS;
    ::RegCloseKey(handle);
    return set;
}

QByteArray stringData(const std::wstring &text)
{
    return QByteArray(reinterpret_cast<const char *>(text.c_str()), qsizetype((text.size() + 1) * sizeof(wchar_t)));
}

std::wstring stringValue(const QString &subKey, const std::wstring &name)
{
    wchar_t text[256] = {};
    DWORD size = sizeof(text);
    if (::RegGetValueW(HKEY_CURRENT_USER, wide(subKey), name.c_str(), RRF_RT_REG_SZ, nullptr, text, &size) !=
        ERROR_SUCCESS)
        return L"<missing>";
    return text;
}

// The name of the one value under `subKey`, as the store named it.
std::wstring onlyValueName(const QString &subKey)
{
    HKEY handle = nullptr;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, wide(subKey), 0, KEY_READ, &handle) != ERROR_SUCCESS)
        return {};
    wchar_t name[256] = {};
    DWORD length = 256;
    DWORD count = 0;
    const bool found = ::RegEnumValueW(handle, 0, name, &length, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS &&
                       ::RegQueryInfoKeyW(handle, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, nullptr,
                                          nullptr, nullptr, nullptr) == ERROR_SUCCESS &&
                       count == 1;
    ::RegCloseKey(handle);
    return found ? std::wstring(name, length) : std::wstring();
}

bool singleByteCodePage()
{
    CPINFO info{};
    return ::GetCPInfo(CP_ACP, &info) && info.MaxCharSize == 1;
}

} // namespace

class SettingsStoreWindowsTest : public QObject {
    Q_OBJECT

    // The program's own branch for a program file named after this test run, removed at the end.
    const QString appName = QStringLiteral("KavoraFreeTattvas-test-%1").arg(QCoreApplication::applicationPid());
    const QString vbSettings = QStringLiteral("Software\\VB and VBA Program Settings");
    bool vbSettingsExisted = false;

private Q_SLOTS:
    void initTestCase()
    {
        HKEY handle = nullptr;
        vbSettingsExisted = ::RegOpenKeyExW(HKEY_CURRENT_USER, wide(vbSettings), 0, KEY_READ, &handle) == ERROR_SUCCESS;
        if (handle)
            ::RegCloseKey(handle);
    }
    void cleanupTestCase()
    {
        ::RegDeleteTreeW(HKEY_CURRENT_USER, wide(vbSettings + QLatin1Char('\\') + appName));
        if (!vbSettingsExisted)
            ::RegDeleteKeyW(HKEY_CURRENT_USER, wide(vbSettings));
    }

    // A user of the original program keeps their reminder date, and it can read what is stored here.
    void originalProgramsDate_isReadAndStoredAlike()
    {
        if (::GetACP() != 1252)
            QSKIP("the stored text is that of a Western European system (code page 1252)");
        const QString sectionKey = vbSettings + QLatin1Char('\\') + appName + QStringLiteral("\\Settings");
        SettingsStore store(settingsLocation(QString(), appName));

        QVERIFY(setValue(sectionKey, storedKey, REG_SZ, stringData(storedDate)));
        QCOMPARE(store.ReadSetting(section, key), QStringLiteral("12/12/2026"));

        QVERIFY(::RegDeleteTreeW(HKEY_CURRENT_USER, wide(sectionKey)) == ERROR_SUCCESS);
        QCOMPARE(store.ReadSetting(section, key), QString());
        QVERIFY(store.WriteSetting(section, key, QStringLiteral("12/12/2026")));
        QVERIFY(stringValue(sectionKey, storedKey) == storedDate);
    }

    void writtenValue_readsBack_fromAFreshStore_andKeepsOthers()
    {
        TemporarySettings place;
        QCOMPARE(SettingsStore(place.location()).ReadSetting(section, key), QString());
        SettingsStore store(place.location());
        QVERIFY(store.WriteSetting(section, key, QStringLiteral("one")));
        QVERIFY(store.WriteSetting(QStringLiteral("Other"), QStringLiteral("Key"), QStringLiteral("kept")));
        QVERIFY(store.WriteSetting(section, key, QStringLiteral("2026-12-12")));
        QCOMPARE(SettingsStore(place.location()).ReadSetting(section, key), QStringLiteral("2026-12-12"));
        QCOMPARE(SettingsStore(place.location()).ReadSetting(QStringLiteral("Other"), QStringLiteral("Key")),
                 QStringLiteral("kept"));
        QCOMPARE(store.readRaw(section, key), QString()); // stored under the encoded name only
    }

    // Every code of a key but NUL (a value's name ends there) and every code of a value.
    void everyByte_roundTrips_inKeyAndValue()
    {
        if (!singleByteCodePage())
            QSKIP("a code page of several bytes a character cannot hold every single code");
        QString codes;
        for (int code = 0; code < 256; ++code)
            codes.append(QChar(char16_t(code)));
        TemporarySettings place;
        QVERIFY(SettingsStore(place.location()).writeRaw(section, codes.mid(1), codes));
        QCOMPARE(SettingsStore(place.location()).readRaw(section, codes.mid(1)), codes);
    }

    // A value that is no string, or far larger than a setting, is not the program's: it reads as missing,
    // and the next write replaces it.
    void foreignValue_readsAsMissing_andIsReplaced_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("number") << int(REG_DWORD) << QByteArray("\x01\x00\x00\x00", 4);
        QTest::newRow("bytes") << int(REG_BINARY) << QByteArray("\x86\x87\x84", 3);
        QTest::newRow("string to expand") << int(REG_EXPAND_SZ) << stringData(L"%TEMP%");
        QTest::newRow("string over 64 KiB") << int(REG_SZ) << stringData(std::wstring(40000, L'\u2021'));
    }
    void foreignValue_readsAsMissing_andIsReplaced()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, data);
        TemporarySettings place;
        SettingsStore store(place.location());
        QVERIFY(store.WriteSetting(section, key, QStringLiteral("before")));
        const QString sectionKey = place.location() + QStringLiteral("\\Settings");
        const std::wstring name = onlyValueName(sectionKey);
        QVERIFY(!name.empty());
        QVERIFY(setValue(sectionKey, name, DWORD(type), data));
        QCOMPARE(store.ReadSetting(section, key), QString());
        QVERIFY(store.WriteSetting(section, key, QStringLiteral("ok")));
        QCOMPARE(store.ReadSetting(section, key), QStringLiteral("ok"));
    }

    void keyTheRegistryRefuses_reportsFailure()
    {
        TemporarySettings place;
        SettingsStore store(place.location());
        const QString longSection(300, QLatin1Char('S')); // a key's name has at most 255 characters
        QVERIFY(!store.WriteSetting(longSection, key, QStringLiteral("x")));
        QCOMPARE(store.ReadSetting(longSection, key), QString());
    }
};

QTEST_GUILESS_MAIN(SettingsStoreWindowsTest)
#include "SettingsStore_windows_test.moc"
