#include "resources/symbols/Symbols.h"

#include "catalogue/SymbolNames.h"

#include <QFile>

namespace kavora::resources {

QStringList symbolFileNames()
{
    QStringList names;
    for (std::string_view name : symbols::kSymbolNames)
        names << QString::fromLatin1(name) + QStringLiteral(".gif");
    return names;
}

namespace {

QByteArray embedded(const QString &fileName)
{
    // Embedded at build time; a name with a path in it finds nothing.
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')))
        return {};
    QFile file(QStringLiteral(":/symbols/") + fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

QByteArray symbolFile(const QString &fileName)
{
    // The PNGs are only reachable through symbolFileAt2x.
    if (!fileName.endsWith(QLatin1String(".gif")))
        return {};
    return embedded(fileName);
}

QByteArray symbolFileAt2x(const QString &fileName)
{
    if (!fileName.endsWith(QLatin1String(".gif")))
        return {};
    return embedded(fileName.chopped(4) + QStringLiteral("@2x.png"));
}

} // namespace kavora::resources
