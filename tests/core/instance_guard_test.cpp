/*
 * Checks the single-instance lock that InstanceGuard takes in a directory under a program name. A
 * second guard with the same name is refused until the first is destroyed, and a guard with
 * another name is independent. A marker left by a process that no longer runs is taken over, and a
 * missing directory is created when the guard acquires.
 */
#include "app/InstanceGuard.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kavora;

class InstanceGuardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void secondGuard_isRefused_whileTheFirstLives_thenAccepted()
    {
        QTemporaryDir dir;
        auto first = std::make_unique<InstanceGuard>(dir.path(), QStringLiteral("KavoraFreeTattvas"));
        QVERIFY(first->acquire());
        InstanceGuard second(dir.path(), QStringLiteral("KavoraFreeTattvas"));
        QVERIFY(!second.acquire());
        // Destroying the first guard must release its claim, so the same second object that was
        // refused succeeds on its next call.
        first.reset();
        QVERIFY(second.acquire());
    }

    void otherProgramName_isNotAnotherInstance()
    {
        QTemporaryDir dir;
        InstanceGuard first(dir.path(), QStringLiteral("KavoraFreeTattvas"));
        InstanceGuard renamed(dir.path(), QStringLiteral("Renamed"));
        QVERIFY(first.acquire());
        QVERIFY(renamed.acquire());
    }

    void markerOfADeadProcess_isTakenOver()
    {
        QTemporaryDir dir;
        // What a killed copy leaves behind: a marker of this machine naming a process that no longer runs.
        const QString path = dir.filePath(QStringLiteral("KavoraFreeTattvas.lock"));
        QByteArray content;
        {
            InstanceGuard live(dir.path(), QStringLiteral("KavoraFreeTattvas"));
            QVERIFY(live.acquire());
            QFile marker(path);
            QVERIFY(marker.open(QIODevice::ReadOnly));
            content = marker.readAll();
        }
        // Leaving the scope destroyed the live guard, which must remove its marker; the stale
        // marker written below is then the only file at that path.
        QVERIFY(!QFile::exists(path));
        // Keeps everything from the first newline on and puts a large process number before it, so
        // the marker still names this machine but names a process the test takes as not running.
        content = "2147483646" + content.mid(content.indexOf('\n'));
        QFile stale(path);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write(content);
        stale.close();
        InstanceGuard guard(dir.path(), QStringLiteral("KavoraFreeTattvas"));
        QVERIFY(guard.acquire());
    }

    void missingDirectory_isCreated()
    {
        QTemporaryDir dir;
        InstanceGuard guard(dir.filePath(QStringLiteral("a/b")), QStringLiteral("KavoraFreeTattvas"));
        QVERIFY(guard.acquire());
    }
};

QTEST_GUILESS_MAIN(InstanceGuardTest)
#include "instance_guard_test.moc"
