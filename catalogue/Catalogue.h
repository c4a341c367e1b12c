#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <string_view>

namespace kavora {

// One of the five tattvas with the texts its card shows.
struct TattwaEntry {
    const char *name;
    const char *englishName;
    const char *representation;
    const char *shape;
    const char *energyType;
    const char *colour;
    const char *taste;
    const char *principle;
    const char *chant;
    int symbolPosition;          // 1-based entry of IMGTattwa
    std::string_view symbolName; // its picture; symbolKey() gives the key
};

// One sub-tattva: an inner tattva drawn inside the outer one.
struct SubTattwaEntry {
    int outer; // tattva index 0..4
    int row;   // 0..3 in the sub-tattva list
    const char *displayName;
    std::string_view imageKey;
};

struct DurationEntry {
    const char *text;
    int seconds;
};

namespace catalogue {

inline constexpr int tattwaCount = 5;

const std::array<TattwaEntry, 5> &tattwas();
const std::array<SubTattwaEntry, 20> &subTattwas();

QStringList tattwaNames();
// The key of a tattva's picture in IMGTattwa ("akasha.gif").
QString symbolKey(const TattwaEntry &tattwa);
// The key of a sub-tattva's picture in IMGSubTattwa ("tejasinakasha").
QString imageKey(const SubTattwaEntry &subTattwa);
// The four display names of a tattva's rows, or none for an index outside 0..4.
QStringList subTattwaNames(int tattwaIndex);
// The image key of row `row` when `listText` is one of the names that can stand in that row; else empty.
QString imageKeyForRow(int row, const QString &listText);
// The tattva whose name equals `name` exactly (first match), or nullptr.
const TattwaEntry *tattwaByName(const QString &name);
// The tattva's index in catalogue order, or -1.
int tattwaIndexByName(const QString &name);
QStringList durationTexts();
// Seconds for a duration position; 0 (no wait) for a position outside the list.
int secondsForDuration(int position);

} // namespace catalogue
} // namespace kavora
