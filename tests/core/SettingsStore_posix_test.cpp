/*
 * Exercises SettingsStore against a file in a temporary folder on a POSIX system. Values written
 * with WriteSetting are read back by later stores, and keys and values land in the file encoded by
 * EncodeSetting, while readRaw and writeRaw reach the stored text directly. Damaged, oversized or
 * non-regular files read as missing, and saves go through links to the final file but never
 * replace anything that is not a regular file. Saves also clean up copies that an interrupted
 * earlier save left where QSaveFile writes, and removeLeftoverCopies is also called on its own.
 */
#include "core/SettingCodec.h"
#include "core/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace kavora;

namespace {

// The file a save through `settingsPath` holds open for its copy, as QSaveFile makes it: a named copy,
// or an unnamed file, "<folder>/#<inode> (deleted)". Either way it lies in the folder of the copy.
QString heldCopy(const QString &settingsPath)
{
    QSaveFile save(settingsPath);
    if (!save.open(QIODevice::WriteOnly))
        return {};
    // The descriptor's link under /proc names the file QSaveFile is actually writing. An empty
    // string is returned if the open fails.
    const QString held = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(save.handle()));
    // Discards the copy so that probing never changes the settings file.
    save.cancelWriting();
    return held;
}

} // namespace

class SettingsStoreTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // The file lies in a subfolder, so a first write must also create the folder.
    QString path() const { return dir.filePath(QStringLiteral("cfg/KavoraFreeTattvas.conf")); }

    void writeFile(const QByteArray &bytes)
    {
        QFile::remove(path());
        // Each test removes the file first, so this throwaway write is what makes the cfg folder
        // exist before the file is written by hand.
        SettingsStore(path()).writeRaw(QStringLiteral("x"), QStringLiteral("y"), QString()); // creates the folder
        QFile file(path());
        // Truncate replaces whatever writeRaw left, so the file holds exactly the given bytes.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

private Q_SLOTS:
    // The QTemporaryDir is shared by every test, so each test starts without a settings file.
    void init() { QFile::remove(path()); }

    void missingFile_readsEmpty()
    {
        QCOMPARE(SettingsStore(path()).ReadSetting(QStringLiteral("Settings"), QStringLiteral("Duration")), QString());
    }

    void writtenValue_readsBack_fromAFreshStore()
    {
        SettingsStore(path()).WriteSetting(QStringLiteral("Settings"), QStringLiteral("Duration"),
                                           QStringLiteral("12/12/2026"));
        // A second store must find the value in the file, which rules out an answer kept only in
        // memory.
        QCOMPARE(SettingsStore(path()).ReadSetting(QStringLiteral("Settings"), QStringLiteral("Duration")),
                 QStringLiteral("12/12/2026"));
    }

    void keyAndValue_areStoredEncoded()
    {
        SettingsStore store(path());
        store.WriteSetting(QStringLiteral("Settings"), QStringLiteral("Duration"), QStringLiteral("abc"));
        // Under the encoded key, readRaw sees the encoded value. Under the plain key it finds
        // nothing, and the raw bytes never spell the plain key.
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
        // writeRaw skips the codec, so NUL, newline, '=', '[' and codes above 127 must survive the
        // file format on their own.
        SettingsStore(path()).writeRaw(QStringLiteral("Settings"), all, all);
        QCOMPARE(SettingsStore(path()).readRaw(QStringLiteral("Settings"), all), all);
    }

    void rewrite_replacesValue_andKeepsOthers()
    {
        SettingsStore store(path());
        store.WriteSetting(QStringLiteral("Settings"), QStringLiteral("Duration"), QStringLiteral("one"));
        store.WriteSetting(QStringLiteral("Other"), QStringLiteral("Key"), QStringLiteral("kept"));
        // A second write to the same key replaces the first value and leaves the other section
        // untouched.
        store.WriteSetting(QStringLiteral("Settings"), QStringLiteral("Duration"), QStringLiteral("two"));
        QCOMPARE(store.ReadSetting(QStringLiteral("Settings"), QStringLiteral("Duration")), QStringLiteral("two"));
        QCOMPARE(store.ReadSetting(QStringLiteral("Other"), QStringLiteral("Key")), QStringLiteral("kept"));
    }

    void damagedFile_readsAsMissing_andCanBeWrittenAgain_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        // The length is given because the data holds NUL bytes that would otherwise end the
        // literal.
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
        // A damaged file must not stop a save, and after the save the value reads back.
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
        // A line without '=' and an escape that cannot be decoded must not hide the valid line
        // written before them.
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
        // For the link case the FIFO lies under another name, and the settings path becomes a link
        // to it.
        const QString fifo =
            kind == QLatin1String("link-to-fifo") ? here.filePath(QStringLiteral("pipe")) : settingsPath;
        if (kind == QLatin1String("directory"))
            QVERIFY(QDir().mkdir(settingsPath));
        else
            QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        if (kind == QLatin1String("link-to-fifo"))
            QVERIFY(QFile::link(fifo, settingsPath));

        SettingsStore store(settingsPath);
        QCOMPARE(store.ReadSetting(QStringLiteral("Settings"), QStringLiteral("Duration")), QString());
        // A save must report failure rather than write into or over the object.
        QVERIFY(!store.WriteSetting(QStringLiteral("Settings"), QStringLiteral("Duration"), QStringLiteral("x")));

        const QFileInfo after(settingsPath);
        if (kind == QLatin1String("directory"))
            QVERIFY(after.isDir());
        if (kind == QLatin1String("link-to-fifo"))
            QVERIFY(after.isSymLink());
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(fifo).constData(), &info), 0);
        // stat follows the link, so the object it leads to must still be the FIFO or folder made
        // above.
        QVERIFY(kind == QLatin1String("directory") ? S_ISDIR(info.st_mode) : S_ISFIFO(info.st_mode));
        const QStringList copies =
            QDir(here.path()).entryList({QStringLiteral("*.conf.*")}, QDir::AllEntries | QDir::Hidden | QDir::System);
        QCOMPARE(copies, QStringList()); // no copy left behind
    }

    void linkToARegularFile_isWrittenThrough_andStaysALink()
    {
        QTemporaryDir here;
        // The link's target does not exist yet, so the first save has to create it through the
        // link.
        const QString target = here.filePath(QStringLiteral("dotfiles/settings.conf"));
        QVERIFY(QDir().mkpath(here.filePath(QStringLiteral("dotfiles"))));
        const QString settingsPath = here.filePath(QStringLiteral("KavoraFreeTattvas.conf"));
        QVERIFY(QFile::link(target, settingsPath));
        SettingsStore store(settingsPath);
        QVERIFY(
            store.WriteSetting(QStringLiteral("Settings"), QStringLiteral("Duration"), QStringLiteral("2026-12-12")));
        // The save must not replace the link with a file of its own.
        QVERIFY(QFileInfo(settingsPath).isSymLink());
        QVERIFY(QFileInfo(target).isFile());
        QCOMPARE(store.ReadSetting(QStringLiteral("Settings"), QStringLiteral("Duration")),
                 QStringLiteral("2026-12-12"));
    }

    void oversizedFile_readsAsMissing_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::newRow("just over 64 KiB") << qint64(64 * 1024 + 1);
        // resize extends the file with zeros, so this needs little disk space while still
        // reporting 1 GiB.
        QTest::newRow("1 GiB, sparse") << (qint64(1) << 30);
    }
    void oversizedFile_readsAsMissing()
    {
        QFETCH(qint64, size);
        SettingsStore store(path());
        QVERIFY(store.WriteSetting(QStringLiteral("Settings"), QStringLiteral("Duration"), QStringLiteral("kept")));
        QFile file(path());
        QVERIFY(file.resize(size)); // the good lines stay at the front
        // A file of 64 KiB + 1 bytes already reads as missing as a whole, even though its valid
        // line comes first.
        QCOMPARE(store.ReadSetting(QStringLiteral("Settings"), QStringLiteral("Duration")), QString());
    }

    // A save killed between writing its copy and renaming it leaves the copy behind, beside the file it
    // replaces: through a link, beside the link's last target. The next save removes such copies, and
    // only those. Each row lists the settings path, then what each link leads to, the last one the file.
    void leftoverCopies_areRemovedWhereTheSaveLeavesThem_data()
    {
        QTest::addColumn<QStringList>("chain");
        const QString settings = QStringLiteral("cfg/KavoraFreeTattvas.conf");
        QTest::newRow("plain file") << QStringList{settings};
        QTest::newRow("link to a file in another folder")
            << QStringList{settings, QStringLiteral("dotfiles/kavora.conf")};
        QTest::newRow("link to a link to a file in a third folder")
            << QStringList{settings, QStringLiteral("dotfiles/kavora.conf"), QStringLiteral("store/kavora-1.conf")};
    }
    void leftoverCopies_areRemovedWhereTheSaveLeavesThem()
    {
        QFETCH(QStringList, chain);
        QTemporaryDir here;
        // Each entry except the last becomes a link to the next one, and the last one is left for
        // the first save to create.
        for (qsizetype i = 0; i < chain.size(); ++i) {
            const QString at = here.filePath(chain[i]);
            QVERIFY(QDir().mkpath(QFileInfo(at).absolutePath()));
            if (i + 1 < chain.size()) { // relative, as a dotfiles manager links
                // The target is expressed relative to the link's own folder, so it stays valid
                // wherever the temporary folder lies.
                const QString target = QFileInfo(at).dir().relativeFilePath(here.filePath(chain[i + 1]));
                QCOMPARE(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()), 0);
            }
        }
        const QString settingsPath = here.filePath(chain.first());
        const QString file = here.filePath(chain.last());

        SettingsStore store(settingsPath);
        QVERIFY(store.WriteSetting(QStringLiteral("Settings"), QStringLiteral("Duration"), QStringLiteral("old")));
        QVERIFY(QFileInfo(file).isFile());
        QFile current(file);
        QVERIFY(current.open(QIODevice::ReadOnly));
        // The leftovers get the real file's bytes, so they look just like a copy a save wrote.
        const QByteArray copy = current.readAll();

        // The copies go where QSaveFile itself puts its copy for the settings path.
        const QString folder = QFileInfo(heldCopy(settingsPath)).absolutePath();
        QVERIFY(!folder.isEmpty());
        // For example, with the three-entry chain the stem is the copy folder followed by
        // "kavora-1.conf".
        const QString stem = QDir(folder).filePath(QFileInfo(file).fileName());
        const auto place = [&stem](const char *suffix, const QByteArray &bytes) {
            QFile leftover(stem + QLatin1String(suffix));
            QVERIFY(leftover.open(QIODevice::WriteOnly));
            leftover.write(bytes);
        };
        // Only ".AbCdEf" is expected to go. ".backup" holds other text, ".Ab1dEf" has a digit, and
        // ".AbCdEfG" is one character longer.
        place(".AbCdEf", copy);
        place(".backup", "a user's own notes\n");
        place(".Ab1dEf", copy);
        place(".AbCdEfG", copy);

        QVERIFY(store.WriteSetting(QStringLiteral("Settings"), QStringLiteral("Duration"), QStringLiteral("new")));
        QVERIFY2(!QFile::exists(stem + QStringLiteral(".AbCdEf")), "the leftover copy is still there");
        for (const char *suffix : {".backup", ".Ab1dEf", ".AbCdEfG"})
            QVERIFY2(QFile::exists(stem + QLatin1String(suffix)), suffix);
        QCOMPARE(store.ReadSetting(QStringLiteral("Settings"), QStringLiteral("Duration")), QStringLiteral("new"));
        // The settings path stays a link exactly when the chain holds more than one entry.
        QCOMPARE(QFileInfo(settingsPath).isSymLink(), chain.size() > 1);
    }

    // A save killed before its first write leaves an empty copy, where the copy is named from the start
    // (a file system without unnamed files). Only there can an empty file of that name be one.
    void emptyCopy_isRemovedOnlyWhereSavesNameTheirCopyFromTheStart_data()
    {
        QTest::addColumn<int>("naming"); // 1: from the start, 0: once complete, -1: as this file system does
        QTest::newRow("copies named from the start") << 1;
        QTest::newRow("copies named once complete") << 0;
        QTest::newRow("this file system") << -1;
    }
    void emptyCopy_isRemovedOnlyWhereSavesNameTheirCopyFromTheStart()
    {
        QFETCH(int, naming);
        SettingsStore store(path());
        QVERIFY(store.WriteSetting(QStringLiteral("Settings"), QStringLiteral("Duration"), QStringLiteral("kept")));
        // An empty file named like a copy lies beside the settings file.
        QFile empty(path() + QStringLiteral(".AbCdEf"));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();

        // With a predicate given, removal is expected only when it says copies are named from the
        // start.
        bool removed = naming == 1;
        if (naming < 0) {
            // Without a predicate, removeLeftoverCopies decides from the file system itself, and
            // heldCopy learns the same answer independently.
            removeLeftoverCopies(path());
            // QSaveFile shows how it makes its copy here: an unnamed file reads as "#<inode> (deleted)".
            removed = !heldCopy(path()).endsWith(QLatin1String(" (deleted)"));
        } else {
            removeLeftoverCopies(
                path(), naming == 1 ? +[](const QString &) { return true; } : +[](const QString &) { return false; });
        }
        // The empty file remains exactly when it was not expected to be removed.
        QCOMPARE(empty.exists(), !removed);
        QFile::remove(empty.fileName());
        // Cleaning up copies must leave the real settings file and its value untouched.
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
        // After the failed save nothing reads back.
        QCOMPARE(store.ReadSetting(QStringLiteral("Settings"), QStringLiteral("Duration")), QString());
    }
};

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "SettingsStore_posix_test.moc"
