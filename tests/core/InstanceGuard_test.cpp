#include "core/InstanceGuard.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <string_view>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace kavora;
using Result = InstanceGuard::Result;

namespace {

const QString appName = QStringLiteral("KavoraFreeTattvas");

// Started as `InstanceGuard_test --hold DIR`, the test is a copy of the program that takes the marker,
// writes the result's number on a line, and holds it until it is killed.
int holdMarker(const char *directory)
{
    InstanceGuard guard(QString::fromLocal8Bit(directory), appName);
    std::printf("%d\n", int(guard.acquire()));
    std::fflush(stdout);
    std::getchar(); // the test closes nothing: the process ends only by being killed
    return 0;
}

} // namespace

class InstanceGuardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void secondGuard_isRefused_whileTheFirstLives_thenAccepted()
    {
        QTemporaryDir dir;
        auto first = std::make_unique<InstanceGuard>(dir.path(), appName);
        QCOMPARE(first->acquire(), Result::Taken);
        QCOMPARE(first->acquire(), Result::Taken); // asking again keeps it
        InstanceGuard second(dir.path(), appName);
        QCOMPARE(second.acquire(), Result::HeldByAnother);
        first.reset();
        QCOMPARE(second.acquire(), Result::Taken);
    }

    void otherProgramName_isNotAnotherInstance()
    {
        QTemporaryDir dir;
        InstanceGuard first(dir.path(), appName);
        InstanceGuard renamed(dir.path(), QStringLiteral("Renamed"));
        QCOMPARE(first.acquire(), Result::Taken);
        QCOMPARE(renamed.acquire(), Result::Taken);
    }

    void release_letsTheNextCopyIn()
    {
        QTemporaryDir dir;
        InstanceGuard first(dir.path(), appName);
        QCOMPARE(first.acquire(), Result::Taken);
#ifdef Q_OS_UNIX
        QVERIFY(QFile::exists(first.marker()));
#endif
        first.release();
#ifdef Q_OS_UNIX
        QVERIFY(!QFile::exists(first.marker()));
#endif
        first.release(); // a second release is harmless

        InstanceGuard next(dir.path(), appName);
        QCOMPARE(next.acquire(), Result::Taken);
    }

    void refusedGuard_neverFreesTheHoldersMarker()
    {
        QTemporaryDir dir;
        InstanceGuard holder(dir.path(), appName);
        QCOMPARE(holder.acquire(), Result::Taken);
        {
            InstanceGuard refused(dir.path(), appName);
            QCOMPARE(refused.acquire(), Result::HeldByAnother);
            refused.release();
        }
#ifdef Q_OS_UNIX
        QVERIFY(QFile::exists(holder.marker()));
#endif
        InstanceGuard third(dir.path(), appName);
        QCOMPARE(third.acquire(), Result::HeldByAnother);
    }

    // The marker of a running copy keeps the next one out, and goes with it however it ends: a copy that is
    // killed leaves nothing that keeps the next start out.
    void markerOfALiveProcess_refusesTheNext_untilItIsKilled()
    {
        QTemporaryDir dir;
        QProcess copy;
        copy.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold"), dir.path()});
        QVERIFY2(copy.waitForStarted(), qPrintable(copy.errorString()));
        QVERIFY(copy.waitForReadyRead(30000));
        QCOMPARE(copy.readLine().trimmed(), QByteArray::number(int(Result::Taken)));

        InstanceGuard next(dir.path(), appName);
        QCOMPARE(next.acquire(), Result::HeldByAnother);
        copy.kill();
        QVERIFY(copy.waitForFinished(30000));
        QCOMPARE(next.acquire(), Result::Taken);
    }

#ifdef Q_OS_UNIX
    // What a killed copy leaves behind is a file nobody holds: whatever it says, it is free.
    void leftoverMarker_isTakenOver_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("dead process id") << QByteArray("2147483646\nKavoraFreeTattvas\nhost\n");
        QTest::newRow("this process's id") << QByteArray::number(qint64(::getpid()));
        QTest::newRow("garbage") << QByteArray("\xff\xfe not a number");
        QTest::newRow("empty") << QByteArray();
    }
    void leftoverMarker_isTakenOver()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        QFile stale(dir.filePath(appName + QStringLiteral(".lock")));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write(content);
        stale.close();
        InstanceGuard guard(dir.path(), appName);
        QCOMPARE(guard.acquire(), Result::Taken);
    }

    // Something in the way of the marker is no running copy: the step fails and start-up goes on.
    void markerThatCannotBeMade_isUnavailable_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::newRow("directory at the lock path") << QStringLiteral("directory");
        QTest::newRow("FIFO at the lock path") << QStringLiteral("fifo");
        QTest::newRow("symbolic link at the lock path") << QStringLiteral("symlink");
        QTest::newRow("file where the directory should be") << QStringLiteral("file-as-directory");
    }
    void markerThatCannotBeMade_isUnavailable()
    {
        QFETCH(QString, obstacle);
        QTemporaryDir dir;
        QString directory = dir.path();
        const QString lockPath = dir.filePath(appName + QStringLiteral(".lock"));
        if (obstacle == QLatin1String("directory")) {
            QVERIFY(QDir().mkdir(lockPath));
        } else if (obstacle == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(lockPath).constData(), 0600), 0);
        } else if (obstacle == QLatin1String("symlink")) {
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("elsewhere")), lockPath));
        } else {
            directory = dir.filePath(QStringLiteral("plain-file"));
            QFile file(directory);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        InstanceGuard guard(directory, appName);
        QCOMPARE(guard.acquire(), Result::Unavailable); // returns at once, also for the FIFO
        guard.release();
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("elsewhere")))); // a link is never followed
        QFileInfo left(lockPath);
        if (obstacle == QLatin1String("directory"))
            QVERIFY(left.isDir());
    }

    void readOnlyDirectory_isUnavailable()
    {
        if (::geteuid() == 0)
            QSKIP("permission bits do not bind the superuser");
        QTemporaryDir dir;
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        InstanceGuard guard(dir.path(), appName);
        QCOMPARE(guard.acquire(), Result::Unavailable);
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
#endif

#ifdef Q_OS_WIN
    // Something else of the marker's name is no running copy: the step fails and start-up goes on.
    void otherObjectOfTheMarkersName_isUnavailable()
    {
        QTemporaryDir dir;
        InstanceGuard guard(dir.path(), appName);
        HANDLE event = ::CreateEventW(nullptr, TRUE, FALSE, reinterpret_cast<const wchar_t *>(guard.marker().utf16()));
        QVERIFY(event);
        QCOMPARE(guard.acquire(), Result::Unavailable);
        ::CloseHandle(event);
        QCOMPARE(guard.acquire(), Result::Taken);
    }

    // Windows names folders without regard to case: the same folder spelt otherwise is the same marker.
    void sameFolderInOtherCase_isTheSameMarker()
    {
        QTemporaryDir dir;
        InstanceGuard first(dir.path(), appName);
        InstanceGuard second(dir.path().toUpper(), appName);
        QCOMPARE(first.acquire(), Result::Taken);
        QCOMPARE(second.acquire(), Result::HeldByAnother);
    }
#endif

    void missingDirectory_isCreated()
    {
        QTemporaryDir dir;
        InstanceGuard guard(dir.filePath(QStringLiteral("a/b")), appName);
        QCOMPARE(guard.acquire(), Result::Taken);
    }
};

int main(int argc, char *argv[])
{
    if (argc == 3 && std::string_view(argv[1]) == "--hold")
        return holdMarker(argv[2]);
    QCoreApplication app(argc, argv);
    InstanceGuardTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "InstanceGuard_test.moc"
