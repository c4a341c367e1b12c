/*
 * Implements each service interface on Qt and the system, and gathers one of each into
 * QtPlatformServices, which hands them out as a Services bundle of references alongside a
 * caller-supplied message service. The event pump reads the clock held beside it to turn deadlines
 * into sleeps.
 */
#pragma once

#include "core/services/Services.h"

#include <random>

namespace kavora {

class QtBrowserService final : public BrowserService {
public:
    void open(const QString &address) override;
};

class QtClockService final : public ClockService {
public:
    double monotonicSeconds() override;
    QDate today() override;
};

class QtEventPump final : public EventPump {
public:
    explicit QtEventPump(ClockService &clock) : clock(clock) {}
    void processEventsUntil(double deadline) override;
    void runModal(QObject *window, const std::function<bool()> &finished) override;

private:
    ClockService &clock;
};

class QtRandomService final : public RandomService {
public:
    void seedFromClock() override;
    double next() override;

private:
    // Seeded with 0, so the draws repeat on every run until seedFromClock() is called.
    std::mt19937_64 engine{0};
};

class QtScreenService final : public ScreenService {
public:
    QSize screenSize() override;
};

class QtProcessService final : public ProcessService {
public:
    [[noreturn]] void endProcess() override;
};

class QtFileLocations final : public FileLocations {
public:
    QString configDirectory() override;
    QString runtimeDirectory() override;
};

// The program's own services, wired together; message boxes need widgets and come from above.
struct QtPlatformServices {
    QtBrowserService browser;
    QtClockService clock;
    // Declared after clock, so clock is already built when the pump binds its reference to it.
    QtEventPump events{clock};
    QtRandomService random;
    QtScreenService screen;
    QtProcessService process;
    QtFileLocations files;

    // The bundle refers into this object, so it is valid only while this object lives.
    Services services(MessageService &messages)
    {
        return {messages, browser, clock, events, random, screen, process, files};
    }
};

} // namespace kavora
