#include "core/InstanceGuard.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kavora {

namespace {

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

InstanceGuard::InstanceGuard(QString directory, const QString &applicationName)
    : directory(std::move(directory)), name(QDir(this->directory).filePath(applicationName + QStringLiteral(".lock")))
{
}

InstanceGuard::~InstanceGuard()
{
    release();
}

InstanceGuard::Result InstanceGuard::acquire()
{
    if (held >= 0)
        return Result::Taken;
    QDir().mkpath(directory);
    const QByteArray path = QFile::encodeName(name);
    // A releasing copy removes the file while it still holds the lock, so a lock taken on a file that
    // has meanwhile left its name is worth nothing: take it again on the file now at that name.
    for (int attempt = 0; attempt < 16; ++attempt) {
        // Never follow a link, never block (a FIFO at the path), never pass the descriptor on to a browser.
        const int f = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (f < 0)
            return Result::Unavailable;
        struct stat opened {};
        if (::fstat(f, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(f);
            return Result::Unavailable;
        }
        if (::flock(f, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(f);
            return error == EWOULDBLOCK ? Result::HeldByAnother : Result::Unavailable;
        }
        struct stat named {};
        if (::stat(path.constData(), &named) == 0 && sameFile(opened, named)) {
            held = f;
            // The holder's process id, for a person who wonders who holds it; the lock is what counts.
            const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
            if (::ftruncate(f, 0) == 0) [[maybe_unused]]
                const auto written = ::write(f, pid.constData(), size_t(pid.size()));
            return Result::Taken;
        }
        ::close(f);
    }
    return Result::Unavailable;
}

void InstanceGuard::release()
{
    if (held < 0)
        return;
    // Unlinked while still locked, so that no other copy can take the old file after it has gone.
    ::unlink(QFile::encodeName(name).constData());
    ::close(int(held));
    held = -1;
}

} // namespace kavora
