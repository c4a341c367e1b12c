#include "resources/pictures/Pictures.h"

#include "resources/pictures/HandPointers.h"
#include "resources/pictures/WindowIcon.h"

namespace kavora::resources {

QCursor handCursor(HandStyle style)
{
    const QPoint hotSpot = handHotSpot();
    return QCursor(QPixmap::fromImage(handImage(style)), hotSpot.x(), hotSpot.y());
}

QIcon windowIcon()
{
    // Every size drawn for itself, so title bars, task bars and HiDPI screens each get a crisp one.
    QIcon icon;
    for (const int size : windowIconSizes)
        icon.addPixmap(QPixmap::fromImage(drawWindowIcon(size)));
    return icon;
}

QPixmap windowIconPixmap()
{
    return QPixmap::fromImage(drawWindowIcon(32));
}

} // namespace kavora::resources
