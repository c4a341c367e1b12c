#pragma once

#include "resources/pictures/IconSizes.h"

#include <QImage>

namespace kavora::resources {

// The window icon drawn at size x size pixels: an indigo disc on a white ground, a white disc in its
// upper middle and a thin white crescent along its lower half. Drawn at build time; the program
// embeds the pictures.
QImage drawWindowIcon(int size);

} // namespace kavora::resources
