#include "windows/Accessibility.h"
#include "windows/AccessibleCheckList.h"
#include "windows/AccessibleComboBox.h"
#include "windows/CheckListBox.h"
#include "windows/PictureBox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace kavora::accessibility {

namespace {

void (*eventSpy)(QAccessibleEvent *) = nullptr;

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    // Decided by the class alone: Qt asks for a combo box's interface while building it, before any
    // name is set, and keeps the answer.
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("QComboBox"))
        return new AccessibleComboBox(static_cast<QComboBox *>(widget));
    if (className == QLatin1String("kavora::CheckListBox"))
        return new AccessibleCheckList(static_cast<CheckListBox *>(widget));
    if (className == QLatin1String("kavora::PictureBox"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    return nullptr;
}

} // namespace

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

void tieCaption(QLabel *caption, QWidget *control)
{
    caption->setBuddy(control);
    control->setAccessibleName(caption->text());
    // The edit field of a combo box is a control of its own for a screen reader.
    if (auto *combo = qobject_cast<QComboBox *>(control); combo && combo->lineEdit())
        combo->lineEdit()->setAccessibleName(caption->text());
}

void send(QAccessibleEvent &event)
{
    if (eventSpy)
        eventSpy(&event);
    else
        QAccessible::updateAccessibility(&event);
}

void spyOnEvents(void (*spy)(QAccessibleEvent *event))
{
    eventSpy = spy;
}

} // namespace kavora::accessibility
