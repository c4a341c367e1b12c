#pragma once

#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace kavora {

// An ordered list of pictures with keys, numbered from 1.
class ImageList {
public:
    void add(const QString &key, const QPixmap &picture);
    // A built-in picture, decoded when it is first asked for: at start-up only a few are needed.
    void addBuiltIn(const QString &key, const QString &fileName);
    int count() const { return int(entries.size()); }
    // The picture at a position 1..count, or a null picture.
    QPixmap image(int position) const;
    // Walks every entry and takes each whose key matches exactly, with case; the keys are unique,
    // so that is one picture at most. Null when none matches.
    QPixmap find(const QString &key) const;

    // The built-in lists: the five tattva symbols and the twenty sub-tattva symbols.
    static ImageList tattwaSymbols();
    static ImageList subTattwaSymbols();

private:
    struct Entry {
        QString key;
        QString fileName; // empty: `picture` was given
        mutable QPixmap picture;
        mutable bool decoded = false;
    };
    const QPixmap &pictureOf(const Entry &entry) const;
    QList<Entry> entries;
};

} // namespace kavora
