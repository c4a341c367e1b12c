#pragma once

#include "resources/pictures/Pictures.h"

#include <QImage>
#include <QPoint>

namespace kavora::resources {

// The 32 x 32 hand picture of one pointer variant, transparent around the hand.
QImage handImage(HandStyle style);
// Where the pointer points: the tip of the index finger.
QPoint handHotSpot();

} // namespace kavora::resources
