#include "resources/symbols/Symbols.h"

#include <QFile>

namespace kavora::resources {

QStringList symbolFileNames()
{
    return {};
}

QByteArray symbolFile(const QString &fileName)
{
    QFile file(QStringLiteral(":/symbols/") + fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace kavora::resources
