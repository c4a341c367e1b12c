#include "catalogue/Catalogue.h"

namespace kavora::catalogue {

namespace {

// Trailing blanks in "Earth ", "Yellow square " and "Moving " belong to the texts.
constexpr std::array<TattwaEntry, 5> tattwaTable{{
    {"Akasha", "Spirit", "black vesica piscis / black egg", "Oval", "Nuclear Energy", "Indigo, Black", "Bitter",
     "All-pervading", "HAM", 1, "akasha.gif"},
    {"Tejas", "Fire", "Red Equilateral triangle", "Equilateral Triangle", "Thermal Energy", "Red", "Hot Taste", "Hot",
     "RAM", 2, "tejas.gif"},
    {"Vayu", "Air", "Blue circle", "Circle", "Electrical Energy", "Sky Blue", "Acid", "Moving ", "PAM", 3, "vayu.gif"},
    {"Apas", "Water", "Alternate purple half circle / silver crescent", "Crescent", "Chemical Energy", "Silver",
     "Astringent", "Cold", "VAM", 4, "apas.gif"},
    {"Prithivi", "Earth ", "Yellow square ", "Square", "Mechanical Energy", "Yellow", "Sweet", "Bulky", "LAM", 5,
     "prithivi.gif"},
}};

constexpr std::array<SubTattwaEntry, 20> subTattwaTable{{
    {0, 0, "Tejas in Akasha", "tejasinakasha"},
    {0, 1, "Vayu in Akasha", "vayuinakasha"},
    {0, 2, "Apas in Akasha", "apasinakasha"},
    {0, 3, "Prithivi in Akasha", "prithiviinakasha"},
    {1, 0, "Akasha in Tejas", "akashaintejas"},
    {1, 1, "Vayu in Tejas", "vayuintejas"},
    {1, 2, "Apas in Tejas", "apasintejas"},
    {1, 3, "Prithivi in Tejas", "prithiviintejas"},
    {2, 0, "Akasha in Vayu", "akashainvayu"},
    {2, 1, "Tejas in Vayu", "tejasinvayu"},
    {2, 2, "Apas in Vayu", "apasinvayu"},
    {2, 3, "Prithivi in Vayu", "prithiviinvayu"},
    {3, 0, "Akasha in Apas", "akashainapas"},
    {3, 1, "Tejas in Apas", "tejasinapas"},
    {3, 2, "Vayu in Apas", "vayuinapas"},
    {3, 3, "Prithivi in Apas", "prithiviinapas"},
    {4, 0, "Akasha in Prithivi", "akashainprithivi"},
    {4, 1, "Tejas in Prithivi", "tejasinprithivi"},
    {4, 2, "Vayu in Prithivi", "vayuinprithivi"},
    {4, 3, "Apas in Prithivi", "apasinprithivi"},
}};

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
        if (s.outer == tattwaIndex)
            names << QString::fromLatin1(s.displayName);
    }
    return names;
}

QString imageKeyForRow(int row, const QString &listText)
{
    for (const SubTattwaEntry &s : subTattwaTable) {
        if (s.row == row && listText == QLatin1String(s.displayName))
            return QString::fromLatin1(s.imageKey);
    }
    return {};
}

int tattwaIndexByName(const QString &name)
{
    for (int i = 0; i < tattwaCount; ++i) {
        if (name == QLatin1String(tattwaTable[i].name))
            return i;
    }
    return -1;
}

const TattwaEntry *tattwaByName(const QString &name)
{
    const int index = tattwaIndexByName(name);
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
    if (position < 0 || position >= int(durationTable.size()))
        return 0;
    return durationTable[position].seconds;
}

} // namespace kavora::catalogue
