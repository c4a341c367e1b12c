/*
 * Holds keyed pictures in order, either given directly or as built-in files; image() and find()
 * both go through pictureOf, which decodes a built-in entry on first use and keeps the result.
 */
#include "windows/ImageList.h"

#include "catalogue/Catalogue.h"
#include "catalogue/SymbolNames.h"
#include "resources/symbols/Symbols.h"

#include <QGuiApplication>

namespace kavora {

namespace {

QPixmap builtInPicture(const QString &fileName)
{
    // On a screen with more device pixels than points, the picture drawn at twice the size, so
    // that it is not blown up from 120 pixels; it still lays out as 120 x 120.
    const auto *gui = qobject_cast<const QGuiApplication *>(QCoreApplication::instance());
    // Where the high-density PNG fails to load, the GIF at normal size is used instead.
    if (gui && gui->devicePixelRatio() > 1) {
        QPixmap fine;
        if (fine.loadFromData(resources::symbolFileAt2x(fileName), "PNG")) {
            fine.setDevicePixelRatio(2);
            return fine;
        }
    }
    QPixmap picture;
    picture.loadFromData(resources::symbolFile(fileName), "GIF");
    return picture;
}

} // namespace

void ImageList::add(const QString &key, const QPixmap &picture)
{
    entries.append({key, QString(), picture, true});
}

void ImageList::addBuiltIn(const QString &key, const QString &fileName)
{
    entries.append({key, fileName, QPixmap(), false});
}

const QPixmap &ImageList::pictureOf(const Entry &entry) const
{
    if (!entry.decoded) {
        // The entry's fields are mutable so const look-ups can store the decoded picture; a failed
        // decode stays null and is not tried again.
        entry.picture = builtInPicture(entry.fileName);
        entry.decoded = true;
    }
    return entry.picture;
}

QPixmap ImageList::image(int position) const
{
    if (position < 1 || position > count())
        return {};
    return pictureOf(entries[position - 1]);
}

QPixmap ImageList::find(const QString &key) const
{
    const Entry *found = nullptr;
    for (const Entry &entry : entries) {
        if (entry.key == key)
            found = &entry;
    }
    return found ? pictureOf(*found) : QPixmap();
}

ImageList ImageList::tattwaSymbols()
{
    ImageList list;
    for (const TattwaEntry &t : catalogue::tattwas()) {
        const QString key = catalogue::symbolKey(t);
        // A tattva key is its file name as it stands, while sub-tattva files add ".gif" to theirs.
        list.addBuiltIn(key, key);
    }
    return list;
}

ImageList ImageList::subTattwaSymbols()
{
    ImageList list;
    for (const SubTattwaEntry &s : catalogue::subTattwas()) {
        const QString key = catalogue::imageKey(s);
        list.addBuiltIn(key, key + QStringLiteral(".gif"));
    }
    return list;
}

} // namespace kavora
