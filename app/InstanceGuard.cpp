#include "app/InstanceGuard.h"

#include <QDir>
#include <QLockFile>

namespace kavora {

InstanceGuard::InstanceGuard(const QString &directory, const QString &applicationName)
{
    QDir().mkpath(directory);
    lock = std::make_unique<QLockFile>(QDir(directory).filePath(applicationName + QStringLiteral(".lock")));
    // A lock whose owner no longer runs is taken over at once; a live owner's lock never goes stale.
    lock->setStaleLockTime(0);
}

InstanceGuard::~InstanceGuard() = default;

bool InstanceGuard::acquire()
{
    if (lock->isLocked())
        return true;
    return lock->tryLock(0);
}

} // namespace kavora
