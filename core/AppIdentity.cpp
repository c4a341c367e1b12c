#include "core/AppIdentity.h"

#include <QFileInfo>

namespace kavora {

QString applicationNameFromPath(const QString &programPath)
{
    // Only an executable extension is dropped: on Linux a dot in the name is part of the name.
    const QFileInfo file(programPath);
    const QString name = file.suffix().compare(QLatin1String("exe"), Qt::CaseInsensitive) == 0 ? file.completeBaseName()
                                                                                               : file.fileName();
    return name.isEmpty() ? QStringLiteral("KavoraFreeTattvas") : name;
}

} // namespace kavora
