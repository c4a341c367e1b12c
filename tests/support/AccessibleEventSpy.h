#pragma once

// Records the accessibility events the program's own interfaces send, in place of Qt's bridge to
// assistive technology, with what the object they name answered at that moment (its name and checked
// state), as a screen reader would ask.

#include "windows/Accessibility.h"

#include <QAccessible>
#include <QList>
#include <QString>

namespace kavora::test {

struct AccessibleEventRecord {
    QAccessible::Event type;
    QObject *object;
    int child;
    QString name;
    bool checked;
};

class AccessibleEventSpy {
public:
    AccessibleEventSpy()
    {
        log().clear();
        accessibility::spyOnEvents(&AccessibleEventSpy::record);
    }
    ~AccessibleEventSpy() { accessibility::spyOnEvents(nullptr); }
    AccessibleEventSpy(const AccessibleEventSpy &) = delete;
    AccessibleEventSpy &operator=(const AccessibleEventSpy &) = delete;

    // The events of one type about one object (or its children), in the order they were sent.
    QList<AccessibleEventRecord> events(QAccessible::Event type, const QObject *object) const
    {
        QList<AccessibleEventRecord> found;
        for (const AccessibleEventRecord &r : log()) {
            if (r.type == type && r.object == object)
                found << r;
        }
        return found;
    }

private:
    static QList<AccessibleEventRecord> &log()
    {
        static QList<AccessibleEventRecord> events;
        return events;
    }
    static void record(QAccessibleEvent *event)
    {
        QAccessibleInterface *iface = event->accessibleInterface();
        log() << AccessibleEventRecord{event->type(), event->object(), event->child(),
                                       iface ? iface->text(QAccessible::Name) : QString(),
                                       iface && iface->state().checked};
    }
};

} // namespace kavora::test
