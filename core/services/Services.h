#pragma once

#include <QDate>
#include <QSize>
#include <QString>

#include <functional>

class QObject;

namespace kavora {

enum class MessageIcon { None, Information, Critical };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

// Modal message boxes. The answer is the button the user pressed.
class MessageService {
public:
    virtual ~MessageService() = default;
    virtual MessageAnswer show(const QString &text, const QString &title, MessageIcon icon, MessageButtons buttons) = 0;
    // A box that show() will soon be asked for with these very arguments: a service may build it now,
    // while nothing waits for it, so that it comes without delay. show() works as well without it.
    virtual void prepare(const QString &, const QString &, MessageIcon, MessageButtons) {}
};

// Hands an address to the desktop's browser; fire and forget, never reports failure.
class BrowserService {
public:
    virtual ~BrowserService() = default;
    virtual void open(const QString &address) = 0;
};

class ClockService {
public:
    virtual ~ClockService() = default;
    // Seconds on a monotonic clock: unaffected by midnight or a change of the system time.
    virtual double monotonicSeconds() = 0;
    virtual QDate today() = 0;
};

class EventPump {
public:
    virtual ~EventPump() = default;
    // Dispatches pending events; when none are pending, sleeps until the next event or `deadline`
    // (a monotonicSeconds() reading), whichever comes first.
    virtual void processEventsUntil(double deadline) = 0;
    // Runs a modal loop for `window` until `finished` returns true.
    virtual void runModal(QObject *window, const std::function<bool()> &finished) = 0;
};

class RandomService {
public:
    virtual ~RandomService() = default;
    virtual void seedFromClock() = 0;
    // A uniform draw in [0, 1).
    virtual double next() = 0;
};

class ScreenService {
public:
    virtual ~ScreenService() = default;
    // The whole screen in logical pixels.
    virtual QSize screenSize() = 0;
};

class ProcessService {
public:
    virtual ~ProcessService() = default;
    // Ends the process at once; nothing runs after it. A fake returns.
    virtual void endProcess() = 0;
};

class FileLocations {
public:
    virtual ~FileLocations() = default;
    // Per-user configuration directory (XDG_CONFIG_HOME or its default).
    virtual QString configDirectory() = 0;
    // Per-user runtime directory for the single-instance lock.
    virtual QString runtimeDirectory() = 0;
};

struct Services {
    MessageService &messages;
    BrowserService &browser;
    ClockService &clock;
    EventPump &events;
    RandomService &random;
    ScreenService &screen;
    ProcessService &process;
    FileLocations &files;
};

} // namespace kavora
