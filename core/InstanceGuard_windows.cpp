#include "core/InstanceGuard.h"

#include <QCryptographicHash>
#include <QDir>

#include <windows.h>

namespace kavora {

namespace {

// "Local\" is the namespace of the user's own session. The program passes the user's own folder, so the
// name is the user's; a different folder (a test's) is a different marker. Windows compares folder
// names without case.
QString mutexName(const QString &directory, const QString &applicationName)
{
    const QByteArray folder = QDir::cleanPath(QDir(directory).absolutePath()).toLower().toUtf8();
    const QByteArray digest = QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral("Local\\") + applicationName + QLatin1Char('.') + QString::fromLatin1(digest);
}

} // namespace

InstanceGuard::InstanceGuard(QString directory, const QString &applicationName)
    : directory(std::move(directory)), name(mutexName(this->directory, applicationName))
{
}

InstanceGuard::~InstanceGuard()
{
    release();
}

// The mutex exists as long as a handle to it is open, and the system closes a process's handles however
// it ends. Its existence is the marker: ownership would not do, since a thread may own a mutex twice.
InstanceGuard::Result InstanceGuard::acquire()
{
    if (held != -1)
        return Result::Taken;
    HANDLE mutex = ::CreateMutexW(nullptr, FALSE, reinterpret_cast<const wchar_t *>(name.utf16()));
    // No handle: the name is taken by an object of another kind, or one this process may not open
    // (another user's, a copy running elevated), or is too long. Nothing tells that it is a copy of ours.
    if (!mutex)
        return Result::Unavailable;
    if (::GetLastError() == ERROR_ALREADY_EXISTS) {
        ::CloseHandle(mutex); // kept open, it would keep the marker alive after its holder ends
        return Result::HeldByAnother;
    }
    held = reinterpret_cast<qintptr>(mutex);
    return Result::Taken;
}

void InstanceGuard::release()
{
    if (held == -1)
        return;
    ::CloseHandle(reinterpret_cast<HANDLE>(held));
    held = -1;
}

} // namespace kavora
