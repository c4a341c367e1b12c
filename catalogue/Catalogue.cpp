/*
 * Holds the fixed tables of the five tattvas, their twenty sub-tattvas and three timer durations,
 * and answers the interface's look-ups from them. Each picture name is taken from the shared
 * symbol name list when the tables are built, so a row and its picture cannot drift apart. The
 * sub-tattva rows are grouped by outer tattva 0..4, each group holding rows 0..3 in order. The
 * name list and the image look-ups rely on that grouping when they filter by outer index or by
 * row.
 */
#include "catalogue/Catalogue.h"

#include "catalogue/SymbolNames.h"

namespace kavora::catalogue {

namespace {

// Trailing blanks in "Earth ", "Yellow square " and "Moving " belong to the texts.
constexpr std::array<TattwaEntry, 5> tattwaTable{{
    {"Akasha", "Spirit", "black vesica piscis / black egg", "Oval", "Nuclear Energy", "Indigo, Black", "Bitter",
     "All-pervading", "HAM", 1, symbols::tattwaSymbolName(0)},
    {"Tejas", "Fire", "Red Equilateral triangle", "Equilateral Triangle", "Thermal Energy", "Red", "Hot Taste", "Hot",
     "RAM", 2, symbols::tattwaSymbolName(1)},
    {"Vayu", "Air", "Blue circle", "Circle", "Electrical Energy", "Sky Blue", "Acid", "Moving ", "PAM", 3,
     symbols::tattwaSymbolName(2)},
    {"Apas", "Water", "Alternate purple half circle / silver crescent", "Crescent", "Chemical Energy", "Silver",
     "Astringent", "Cold", "VAM", 4, symbols::tattwaSymbolName(3)},
    {"Prithivi", "Earth ", "Yellow square ", "Square", "Mechanical Energy", "Yellow", "Sweet", "Bulky", "LAM", 5,
     symbols::tattwaSymbolName(4)},
}};

// Each entry holds its outer index, its row within that group, the list text and the picture name.
// subTattwaSymbolName(outer, row) picks name 5 + outer*4 + row, so (2, 1) gives entry 14,
// "tejasinvayu".
constexpr std::array<SubTattwaEntry, 20> subTattwaTable{{
    {0, 0, "Tejas in Akasha", symbols::subTattwaSymbolName(0, 0)},
    {0, 1, "Vayu in Akasha", symbols::subTattwaSymbolName(0, 1)},
    {0, 2, "Apas in Akasha", symbols::subTattwaSymbolName(0, 2)},
    {0, 3, "Prithivi in Akasha", symbols::subTattwaSymbolName(0, 3)},
    {1, 0, "Akasha in Tejas", symbols::subTattwaSymbolName(1, 0)},
    {1, 1, "Vayu in Tejas", symbols::subTattwaSymbolName(1, 1)},
    {1, 2, "Apas in Tejas", symbols::subTattwaSymbolName(1, 2)},
    {1, 3, "Prithivi in Tejas", symbols::subTattwaSymbolName(1, 3)},
    {2, 0, "Akasha in Vayu", symbols::subTattwaSymbolName(2, 0)},
    {2, 1, "Tejas in Vayu", symbols::subTattwaSymbolName(2, 1)},
    {2, 2, "Apas in Vayu", symbols::subTattwaSymbolName(2, 2)},
    {2, 3, "Prithivi in Vayu", symbols::subTattwaSymbolName(2, 3)},
    {3, 0, "Akasha in Apas", symbols::subTattwaSymbolName(3, 0)},
    {3, 1, "Tejas in Apas", symbols::subTattwaSymbolName(3, 1)},
    {3, 2, "Vayu in Apas", symbols::subTattwaSymbolName(3, 2)},
    {3, 3, "Prithivi in Apas", symbols::subTattwaSymbolName(3, 3)},
    {4, 0, "Akasha in Prithivi", symbols::subTattwaSymbolName(4, 0)},
    {4, 1, "Tejas in Prithivi", symbols::subTattwaSymbolName(4, 1)},
    {4, 2, "Vayu in Prithivi", symbols::subTattwaSymbolName(4, 2)},
    {4, 3, "Apas in Prithivi", symbols::subTattwaSymbolName(4, 3)},
}};

// A duration is chosen by its position here; durationTexts lists the texts in this same order.
constexpr std::array<DurationEntry, 3> durationTable{{{"10 sec", 10}, {"20 sec", 20}, {"30 sec", 30}}};

} // namespace

const std::array<TattwaEntry, 5> &tattwas()
{
    return tattwaTable;
}

const std::array<SubTattwaEntry, 20> &subTattwas()
{
    return subTattwaTable;
}

QStringList tattwaNames()
{
    QStringList names;
    for (const TattwaEntry &t : tattwaTable)
        names << QString::fromLatin1(t.name);
    return names;
}

QStringList subTattwaNames(int tattwaIndex)
{
    QStringList names;
    for (const SubTattwaEntry &s : subTattwaTable) {
        // Table order is kept, so the returned list's positions 0..3 match each entry's row.
        if (s.outer == tattwaIndex)
            names << QString::fromLatin1(s.displayName);
    }
    return names;
}

QString symbolKey(const TattwaEntry &tattwa)
{
    return QString::fromLatin1(tattwa.symbolName) + QStringLiteral(".gif");
}

QString imageKey(const SubTattwaEntry &subTattwa)
{
    return QString::fromLatin1(subTattwa.imageKey);
}

QString imageKeyForRow(int row, const QString &listText)
{
    // Every outer tattva reuses rows 0..3, so the text decides the group: row 1 with "Vayu in
    // Tejas" gives "vayuintejas", while row 2 with that text gives an empty key.
    for (const SubTattwaEntry &s : subTattwaTable) {
        if (s.row == row && listText == QLatin1String(s.displayName))
            return imageKey(s);
    }
    return {};
}

int tattwaIndexByName(const QString &name)
{
    // Only the Sanskrit name is compared, exactly and with case, so "akasha" or the English
    // "Spirit" gives -1.
    for (int i = 0; i < tattwaCount; ++i) {
        if (name == QLatin1String(tattwaTable[i].name))
            return i;
    }
    return -1;
}

const TattwaEntry *tattwaByName(const QString &name)
{
    const int index = tattwaIndexByName(name);
    // The pointer is into the static table, so it stays valid for the program's whole run.
    return index < 0 ? nullptr : &tattwaTable[index];
}

QStringList durationTexts()
{
    QStringList texts;
    for (const DurationEntry &d : durationTable)
        texts << QString::fromLatin1(d.text);
    return texts;
}

int secondsForDuration(int position)
{
    // For example, position 1 gives 20, while -1 or 3 give 0.
    if (position < 0 || position >= int(durationTable.size()))
        return 0;
    return durationTable[position].seconds;
}

} // namespace kavora::catalogue
