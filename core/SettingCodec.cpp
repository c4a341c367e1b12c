/*
 * Encodes a setting by moving each ISO-8859-1 code up by 85, and decodes it by moving each code
 * down by 85.
 */
#include "core/SettingCodec.h"

namespace kavora {

namespace {

QString shifted(const QString &text, int by)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const int code = c.unicode();
        if (code > 255)
            continue; // no ISO-8859-1 code
        // For example, 'A' (65) encodes to 150, while code 200 would become 285 and is dropped, so
        // decoding cannot bring it back.
        const int moved = code + by;
        if (moved < 0 || moved > 255)
            continue;
        out.append(QChar(char16_t(moved)));
    }
    return out;
}

} // namespace

QString EncodeSetting(const QString &text)
{
    return shifted(text, 85);
}

QString DecodeSetting(const QString &text)
{
    return shifted(text, -85);
}

} // namespace kavora
