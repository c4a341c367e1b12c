#pragma once

#include <QString>

namespace kavora {

// Carried by every message box that names no title of its own.
inline QString applicationTitle()
{
    return QStringLiteral("Kavora Tattvas");
}

inline QString windowCaption()
{
    return QStringLiteral("Kavora Tattvas v" KAVORA_VERSION);
}

// The settings and the single-instance marker are named after the program file, so a renamed
// copy starts with its own settings.
QString applicationNameFromPath(const QString &programPath);

} // namespace kavora
