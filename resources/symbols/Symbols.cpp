#include "resources/symbols/Symbols.h"

#include <QFile>

namespace kavora::resources {

QStringList symbolFileNames()
{
    // The image keys: tattva pictures first, then sub-tattva pictures grouped by outer tattva.
    return {
        QStringLiteral("akasha.gif"),
        QStringLiteral("tejas.gif"),
        QStringLiteral("vayu.gif"),
        QStringLiteral("apas.gif"),
        QStringLiteral("prithivi.gif"),
        QStringLiteral("tejasinakasha.gif"),
        QStringLiteral("vayuinakasha.gif"),
        QStringLiteral("apasinakasha.gif"),
        QStringLiteral("prithiviinakasha.gif"),
        QStringLiteral("akashaintejas.gif"),
        QStringLiteral("vayuintejas.gif"),
        QStringLiteral("apasintejas.gif"),
        QStringLiteral("prithiviintejas.gif"),
        QStringLiteral("akashainvayu.gif"),
        QStringLiteral("tejasinvayu.gif"),
        QStringLiteral("apasinvayu.gif"),
        QStringLiteral("prithiviinvayu.gif"),
        QStringLiteral("akashainapas.gif"),
        QStringLiteral("tejasinapas.gif"),
        QStringLiteral("vayuinapas.gif"),
        QStringLiteral("prithiviinapas.gif"),
        QStringLiteral("akashainprithivi.gif"),
        QStringLiteral("tejasinprithivi.gif"),
        QStringLiteral("vayuinprithivi.gif"),
        QStringLiteral("apasinprithivi.gif"),
    };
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
