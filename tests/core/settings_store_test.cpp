#include "app/SettingCodec.h"
#include "app/SettingsStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kavora;

class SettingsStoreTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("cfg/KavoraFreeTattvas.conf")); }

    void writeFile(const QByteArray &bytes)
    {
        QFile::remove(path());
        SettingsStore(path()).writeRaw(QStringLiteral("x"), QStringLiteral("y"), QString()); // creates the folder
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

private Q_SLOTS:
    void init() { QFile::remove(path()); }

    void missingFile_readsEmpty()
    {
        QCOMPARE(SettingsStore(path()).ReadSetting(QStringLiteral("Settings"), QStringLiteral("Duration")), QString());
    }

    void writtenValue_readsBack_fromAFreshStore()
    {
        SettingsStore(path()).WriteSetting(QStringLiteral("Settings"), QStringLiteral("Duration"),
                                           QStringLiteral("12/12/2026"));
        QCOMPARE(SettingsStore(path()).ReadSetting(QStringLiteral("Settings"), QStringLiteral("Duration")),
                 QStringLiteral("12/12/2026"));
    }

    void keyAndValue_areStoredEncoded()
    {
        SettingsStore store(path());
        store.WriteSetting(QStringLiteral("Settings"), QStringLiteral("Duration"), QStringLiteral("abc"));
        QCOMPARE(store.readRaw(QStringLiteral("Settings"), EncodeSetting(QStringLiteral("Duration"))),
                 EncodeSetting(QStringLiteral("abc")));
        QCOMPARE(store.readRaw(QStringLiteral("Settings"), QStringLiteral("Duration")), QString());
        QFile file(path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("Duration"));
    }

    void everyByte_roundTrips_inKeyAndValue()
    {
        QString all;
        for (int code = 0; code < 256; ++code)
            all.append(QChar(char16_t(code)));
        SettingsStore(path()).writeRaw(QStringLiteral("Settings"), all, all);
        QCOMPARE(SettingsStore(path()).readRaw(QStringLiteral("Settings"), all), all);
    }

    void rewrite_replacesValue_andKeepsOthers()
    {
        SettingsStore store(path());
        store.WriteSetting(QStringLiteral("Settings"), QStringLiteral("Duration"), QStringLiteral("one"));
        store.WriteSetting(QStringLiteral("Other"), QStringLiteral("Key"), QStringLiteral("kept"));
        store.WriteSetting(QStringLiteral("Settings"), QStringLiteral("Duration"), QStringLiteral("two"));
        QCOMPARE(store.ReadSetting(QStringLiteral("Settings"), QStringLiteral("Duration")), QStringLiteral("two"));
        QCOMPARE(store.ReadSetting(QStringLiteral("Other"), QStringLiteral("Key")), QStringLiteral("kept"));
    }

    void damagedFile_readsAsMissing_andCanBeWrittenAgain_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe\x01[\x80]\n\x00=\x00", 12);
        QTest::newRow("bad escape") << QByteArray("[Settings]\n\\x\xc8\\xZZ=\\x86\n");
        QTest::newRow("no section") << QByteArray("key=value\n");
        QTest::newRow("truncated escape") << QByteArray("[Settings]\n\\x9=\\x");
    }
    void damagedFile_readsAsMissing_andCanBeWrittenAgain()
    {
        QFETCH(QByteArray, content);
        writeFile(content);
        SettingsStore store(path());
        QCOMPARE(store.ReadSetting(QStringLiteral("Settings"), QStringLiteral("Duration")), QString());
        QVERIFY(store.WriteSetting(QStringLiteral("Settings"), QStringLiteral("Duration"), QStringLiteral("ok")));
        QCOMPARE(store.ReadSetting(QStringLiteral("Settings"), QStringLiteral("Duration")), QStringLiteral("ok"));
    }

    void goodLines_surviveNextToDamagedOnes()
    {
        SettingsStore store(path());
        store.WriteSetting(QStringLiteral("Settings"), QStringLiteral("Duration"), QStringLiteral("kept"));
        QFile file(path());
        QVERIFY(file.open(QIODevice::Append));
        file.write("garbage line without equals\n\\xQQ=1\n");
        file.close();
        QCOMPARE(store.ReadSetting(QStringLiteral("Settings"), QStringLiteral("Duration")), QStringLiteral("kept"));
    }

    void unwritableLocation_reportsFailure()
    {
        QFile blocker(dir.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // A file stands where the folder should be.
        SettingsStore store(dir.filePath(QStringLiteral("blocker/KavoraFreeTattvas.conf")));
        QVERIFY(!store.WriteSetting(QStringLiteral("Settings"), QStringLiteral("Duration"), QStringLiteral("x")));
        QCOMPARE(store.ReadSetting(QStringLiteral("Settings"), QStringLiteral("Duration")), QString());
    }
};

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "settings_store_test.moc"
