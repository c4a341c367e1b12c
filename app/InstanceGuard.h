#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace kavora {

// Per-user single-instance marker: a lock file that the kernel releases when the holder dies,
// so a crashed or killed copy never keeps the next start out.
class InstanceGuard {
public:
    InstanceGuard(const QString &directory, const QString &applicationName);
    ~InstanceGuard();
    InstanceGuard(const InstanceGuard &) = delete;
    InstanceGuard &operator=(const InstanceGuard &) = delete;

    // True when this process holds the marker; false when another running copy does.
    bool acquire();

private:
    std::unique_ptr<QLockFile> lock;
};

} // namespace kavora
