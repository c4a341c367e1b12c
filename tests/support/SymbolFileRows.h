#pragma once

#include "resources/symbols/Symbols.h"

#include <QTest>

namespace kavora::test {

// A row for every built-in symbol file, its name in the column "name".
inline void addEverySymbolFile()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : resources::symbolFileNames())
        QTest::newRow(qPrintable(name)) << name;
}

} // namespace kavora::test
