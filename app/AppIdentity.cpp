/*
 * Takes the application's name from the program file's name, or a fixed name when that is empty.
 */
#include "app/AppIdentity.h"

#include <QFileInfo>

namespace kavora {

QString applicationNameFromPath(const QString &programPath)
{
    const QString name = QFileInfo(programPath).completeBaseName();
    return name.isEmpty() ? QStringLiteral("KavoraFreeTattvas") : name;
}

} // namespace kavora
