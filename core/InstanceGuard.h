#pragma once

#include <QString>

namespace kavora {

// Per-user single-instance marker, which the system releases when the holder ends in any way, so a
// crashed or killed copy never keeps the next start out: an advisory lock on a file in `directory`
// (InstanceGuard_posix.cpp), or a named mutex of the user's session whose name is derived from
// `directory` and the application name (InstanceGuard_windows.cpp).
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
    // Gives the marker up (and removes its file); nothing when this process does not hold it.
    void release();

    // The lock file's path, or the mutex's name.
    const QString &marker() const { return name; }

private:
    QString directory;
    QString name;
    // The lock file's descriptor, or the mutex's handle; -1 while none is held.
    qintptr held = -1;
};

} // namespace kavora
