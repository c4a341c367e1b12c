#pragma once

#include <QString>

namespace kavora {

// Stored setting keys and values are shifted by 85 in ISO-8859-1; a character whose shifted code
// falls outside 0..255 (or that has no ISO-8859-1 code) is dropped.
QString EncodeSetting(const QString &text);
QString DecodeSetting(const QString &text);

} // namespace kavora
