#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kavora::resources {

// The file names of the 25 built-in symbol pictures: the five tattva keys as they are
// ("akasha.gif" ...), then the twenty sub-tattva keys with ".gif" appended.
QStringList symbolFileNames();
// The bytes of one built-in picture file, or empty when there is none by that name.
QByteArray symbolFile(const QString &fileName);
// The PNG of the same picture drawn at twice the size, for a built-in file name as above
// ("akasha.gif" gives the bytes of "akasha@2x.png"), or empty when there is none by that name.
QByteArray symbolFileAt2x(const QString &fileName);

} // namespace kavora::resources
