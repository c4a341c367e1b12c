#include "tests/support/WidgetSuite.h"

#include <QPointer>

namespace kavora::test {

void WidgetSuite::cleanup()
{
    flushDeletes();
    QStringList left;
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        left << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
        windows << w;
    }
    // Destroying one window may take others with it: the guards skip those.
    for (const QPointer<QWidget> &w : windows)
        delete w.data();
    QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("left behind: ") + left.join(QStringLiteral(", "))));
}

} // namespace kavora::test
