#pragma once

#include <QString>

namespace kavora {

// Per-user single-instance marker: an advisory lock on a file, which the kernel releases when the
// holder ends in any way, so a crashed or killed copy never keeps the next start out.
class InstanceGuard {
public:
    enum class Result {
        Taken,         // this process holds the marker
        HeldByAnother, // a running copy holds it
        Unavailable,   // no marker could be made (full or read-only directory, a directory in the way, ...)
    };

    InstanceGuard(QString directory, const QString &applicationName);
    ~InstanceGuard(); // releases the marker
    InstanceGuard(const InstanceGuard &) = delete;
    InstanceGuard &operator=(const InstanceGuard &) = delete;

    Result acquire();
    // Gives the marker up and removes its file; nothing when this process does not hold it.
    void release();

    const QString &filePath() const { return path; }

private:
    QString directory;
    QString path;
    int fd = -1;
};

} // namespace kavora
