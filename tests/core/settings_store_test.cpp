/*
 * Exercises SettingsStore against real files in a temporary directory. Values written through
 * WriteSetting come back through ReadSetting from a fresh store, and the file holds only encoded
 * keys and values. Empty, damaged, oversized and non-regular files read as empty. A save rewrites
 * a damaged file but refuses to replace anything that is not a regular file, and writes through a
 * link to a regular file. Saves go through a copy that is renamed into place, and the next save
 * removes leftover copies of that one naming pattern while other neighbours stay.
 */
#include "core/SettingCodec.h"
#include "core/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace kavora;

class SettingsStoreTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // The file sits one folder down, so the store must create the cfg folder itself; all tests
    // share this one temporary directory, because the test object lives for the whole run.
    QString path() const { return dir.filePath(QStringLiteral("cfg/KavoraFreeTattvas.conf")); }

    void writeFile(const QByteArray &bytes)
    {
        QFile::remove(path());
        SettingsStore(path()).writeRaw(QStringLiteral("x"), QStringLiteral("y"), QString()); // creates the folder
        // The raw write above made the store create the folder and a file; that file is now
        // truncated and holds exactly the test's bytes.
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

private Q_SLOTS:
    // Runs before each test, so every test starts without a settings file, while the cfg folder
    // may remain from earlier tests.
    void init() { QFile::remove(path()); }

    void missingFile_readsEmpty()
    {
        QCOMPARE(SettingsStore(path()).ReadSetting(QStringLiteral("Settings"), QStringLiteral("Duration")), QString());
    }

    void writtenValue_readsBack_fromAFreshStore()
    {
        SettingsStore(path()).WriteSetting(QStringLiteral("Settings"), QStringLiteral("Duration"),
                                           QStringLiteral("12/12/2026"));
        // A second SettingsStore object reads the value, so it went to the file and not only to
        // the first object's memory.
        QCOMPARE(SettingsStore(path()).ReadSetting(QStringLiteral("Settings"), QStringLiteral("Duration")),
                 QStringLiteral("12/12/2026"));
    }

    void keyAndValue_areStoredEncoded()
    {
        SettingsStore store(path());
        store.WriteSetting(QStringLiteral("Settings"), QStringLiteral("Duration"), QStringLiteral("abc"));
        // WriteSetting passes both key and value through EncodeSetting, and readRaw does not, so
        // the entry is found only under the encoded key and the plain key reads empty.
        QCOMPARE(store.readRaw(QStringLiteral("Settings"), EncodeSetting(QStringLiteral("Duration"))),
                 EncodeSetting(QStringLiteral("abc")));
        QCOMPARE(store.readRaw(QStringLiteral("Settings"), QStringLiteral("Duration")), QString());
        QFile file(path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The plain key name must not appear anywhere in the file's bytes.
        QVERIFY(!file.readAll().contains("Duration"));
    }

    void everyByte_roundTrips_inKeyAndValue()
    {
        QString all;
        // Builds the 256 characters from 0 to 255, including NUL, newline, '=', '[' and '\', which
        // carry meaning in a key=value file.
        for (int code = 0; code < 256; ++code)
            all.append(QChar(char16_t(code)));
        // writeRaw and readRaw skip the codec, so the round trip depends on the file layer's own
        // escaping of both key and value.
        SettingsStore(path()).writeRaw(QStringLiteral("Settings"), all, all);
        QCOMPARE(SettingsStore(path()).readRaw(QStringLiteral("Settings"), all), all);
    }

    void rewrite_replacesValue_andKeepsOthers()
    {
        SettingsStore store(path());
        store.WriteSetting(QStringLiteral("Settings"), QStringLiteral("Duration"), QStringLiteral("one"));
        store.WriteSetting(QStringLiteral("Other"), QStringLiteral("Key"), QStringLiteral("kept"));
        // Writing the same section and key again must replace the value and not add a second
        // entry; the key in the other section stays untouched.
        store.WriteSetting(QStringLiteral("Settings"), QStringLiteral("Duration"), QStringLiteral("two"));
        QCOMPARE(store.ReadSetting(QStringLiteral("Settings"), QStringLiteral("Duration")), QStringLiteral("two"));
        QCOMPARE(store.ReadSetting(QStringLiteral("Other"), QStringLiteral("Key")), QStringLiteral("kept"));
    }

    void damagedFile_readsAsMissing_andCanBeWrittenAgain_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Each row holds bytes the store cannot make sense of: nothing at all, binary noise,
        // escapes with non-hex digits, a pair outside any section, and an escape cut off at the
        // end of the file.
        QTest::newRow("empty") << QByteArray();
        // The explicit length of 12 keeps the embedded NUL bytes, at which the constructor taking
        // only a char pointer would stop.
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
        // The save must succeed over the damaged content, and the read after it shows the store
        // wrote a file it can parse again.
        QVERIFY(store.WriteSetting(QStringLiteral("Settings"), QStringLiteral("Duration"), QStringLiteral("ok")));
        QCOMPARE(store.ReadSetting(QStringLiteral("Settings"), QStringLiteral("Duration")), QStringLiteral("ok"));
    }

    void goodLines_surviveNextToDamagedOnes()
    {
        SettingsStore store(path());
        store.WriteSetting(QStringLiteral("Settings"), QStringLiteral("Duration"), QStringLiteral("kept"));
        QFile file(path());
        QVERIFY(file.open(QIODevice::Append));
        // Appends, after the good pair, a line with no '=' and a pair whose key has a broken
        // escape; the read must skip those lines and not throw away the whole file.
        file.write("garbage line without equals\n\\xQQ=1\n");
        file.close();
        QCOMPARE(store.ReadSetting(QStringLiteral("Settings"), QStringLiteral("Duration")), QStringLiteral("kept"));
    }

    // Whatever stands at the settings path that is not a regular file reads as missing at once (a FIFO
    // must not block the start) and is never replaced by a save.
    void nonRegularFile_readsAsMissing_andIsNeverReplaced_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << QStringLiteral("fifo");
        QTest::newRow("directory") << QStringLiteral("directory");
        QTest::newRow("link to a FIFO") << QStringLiteral("link-to-fifo");
    }
    void nonRegularFile_readsAsMissing_andIsNeverReplaced()
    {
        QFETCH(QString, kind);
        QTemporaryDir here;
        const QString settingsPath = here.filePath(QStringLiteral("KavoraFreeTattvas.conf"));
        // In the link case the FIFO gets a name of its own and the settings path becomes a
        // symbolic link to it; in the other two cases the FIFO or the directory stands at the
        // settings path itself.
        const QString fifo =
            kind == QLatin1String("link-to-fifo") ? here.filePath(QStringLiteral("pipe")) : settingsPath;
        if (kind == QLatin1String("directory"))
            QVERIFY(QDir().mkdir(settingsPath));
        else
            QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        if (kind == QLatin1String("link-to-fifo"))
            QVERIFY(QFile::link(fifo, settingsPath));

        SettingsStore store(settingsPath);
        // Opening a FIFO for reading blocks until a writer appears, so this read must return empty
        // without opening it and waiting.
        QCOMPARE(store.ReadSetting(QStringLiteral("Settings"), QStringLiteral("Duration")), QString());
        // WriteSetting returns false instead of replacing the FIFO or the directory, or writing
        // through the link into the FIFO.
        QVERIFY(!store.WriteSetting(QStringLiteral("Settings"), QStringLiteral("Duration"), QStringLiteral("x")));

        const QFileInfo after(settingsPath);
        if (kind == QLatin1String("directory"))
            QVERIFY(after.isDir());
        if (kind == QLatin1String("link-to-fifo"))
            QVERIFY(after.isSymLink());
        // stat follows links, so in the link case it checks that the target is still a FIFO; in
        // the other cases it checks that the node at the settings path kept its kind.
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(fifo).constData(), &info), 0);
        QVERIFY(kind == QLatin1String("directory") ? S_ISDIR(info.st_mode) : S_ISFIFO(info.st_mode));
        // Matches any name made of the settings file name plus a further suffix, the form the
        // save's copies take; Hidden and System also list dot files and special files such as
        // FIFOs.
        const QStringList copies =
            QDir(here.path()).entryList({QStringLiteral("*.conf.*")}, QDir::AllEntries | QDir::Hidden | QDir::System);
        QCOMPARE(copies, QStringList()); // no copy left behind
    }

    void linkToARegularFile_isWrittenThrough_andStaysALink()
    {
        QTemporaryDir here;
        const QString target = here.filePath(QStringLiteral("dotfiles/settings.conf"));
        QVERIFY(QDir().mkpath(here.filePath(QStringLiteral("dotfiles"))));
        const QString settingsPath = here.filePath(QStringLiteral("KavoraFreeTattvas.conf"));
        // The link is made before its target exists, so the save must create the file behind the
        // link and not replace the link with a regular file.
        QVERIFY(QFile::link(target, settingsPath));
        SettingsStore store(settingsPath);
        QVERIFY(
            store.WriteSetting(QStringLiteral("Settings"), QStringLiteral("Duration"), QStringLiteral("2026-12-12")));
        QVERIFY(QFileInfo(settingsPath).isSymLink());
        QVERIFY(QFileInfo(target).isFile());
        QCOMPARE(store.ReadSetting(QStringLiteral("Settings"), QStringLiteral("Duration")),
                 QStringLiteral("2026-12-12"));
    }

    void oversizedFile_readsAsMissing_data()
    {
        QTest::addColumn<qint64>("size");
        // The first row is one byte over 64 KiB; the second row is a 1 GiB file that, being
        // sparse, takes almost no disk space.
        QTest::newRow("just over 64 KiB") << qint64(64 * 1024 + 1);
        QTest::newRow("1 GiB, sparse") << (qint64(1) << 30);
    }
    void oversizedFile_readsAsMissing()
    {
        QFETCH(qint64, size);
        SettingsStore store(path());
        QVERIFY(store.WriteSetting(QStringLiteral("Settings"), QStringLiteral("Duration"), QStringLiteral("kept")));
        QFile file(path());
        // Resizing pads the file with zero bytes after the valid pair, so only its size makes it
        // unacceptable.
        QVERIFY(file.resize(size)); // the good lines stay at the front
        // The same store read "kept" before the resize and must now read empty, so it reads the
        // file again and rejects it on its size even though the first lines parse.
        QCOMPARE(store.ReadSetting(QStringLiteral("Settings"), QStringLiteral("Duration")), QString());
    }

    // A save killed between writing its copy and renaming it leaves the copy behind; the next save
    // removes such copies, and only those.
    void leftoverCopies_areRemovedAtTheNextWrite()
    {
        SettingsStore store(path());
        QVERIFY(store.WriteSetting(QStringLiteral("Settings"), QStringLiteral("Duration"), QStringLiteral("old")));
        QFile current(path());
        QVERIFY(current.open(QIODevice::ReadOnly));
        const QByteArray copy = current.readAll();
        const auto place = [this](const QString &suffix, const QByteArray &bytes) {
            QFile file(path() + suffix);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        // Of the four neighbours only .AbCdEf may go: .backup holds other text, .Ab1dEf has a
        // digit in its suffix and .AbCdEfG is one character longer, even though the last two hold
        // the same bytes as the removed one.
        place(QStringLiteral(".AbCdEf"), copy);
        place(QStringLiteral(".backup"), "a user's own notes\n");
        place(QStringLiteral(".Ab1dEf"), copy);
        place(QStringLiteral(".AbCdEfG"), copy);

        QVERIFY(store.WriteSetting(QStringLiteral("Settings"), QStringLiteral("Duration"), QStringLiteral("new")));
        QVERIFY(!QFile::exists(path() + QStringLiteral(".AbCdEf")));
        QVERIFY(QFile::exists(path() + QStringLiteral(".backup")));
        QVERIFY(QFile::exists(path() + QStringLiteral(".Ab1dEf")));
        QVERIFY(QFile::exists(path() + QStringLiteral(".AbCdEfG")));
        QCOMPARE(store.ReadSetting(QStringLiteral("Settings"), QStringLiteral("Duration")), QStringLiteral("new"));
        // Removes the survivors so that the shared directory holds no extra files for later tests;
        // init removes only the settings file.
        for (const char *suffix : {".backup", ".Ab1dEf", ".AbCdEfG"})
            QFile::remove(path() + QLatin1String(suffix));
    }

    void unwritableLocation_reportsFailure()
    {
        // An empty plain file named blocker is created, so that the store cannot make a folder of
        // that name.
        QFile blocker(dir.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // A file stands where the folder should be.
        SettingsStore store(dir.filePath(QStringLiteral("blocker/KavoraFreeTattvas.conf")));
        // The failed save returns false and leaves nothing that a read could find.
        QVERIFY(!store.WriteSetting(QStringLiteral("Settings"), QStringLiteral("Duration"), QStringLiteral("x")));
        QCOMPARE(store.ReadSetting(QStringLiteral("Settings"), QStringLiteral("Duration")), QString());
    }
};

// The store needs no widgets, so the tests run under a QCoreApplication.
QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "settings_store_test.moc"
