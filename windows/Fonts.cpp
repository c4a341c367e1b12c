#include "windows/Fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

#include <algorithm>

namespace kavora::layout {

namespace {

// The faces to try for a design face, best first: Verdana where installed; otherwise DejaVu Sans,
// which has nearly the same metrics. Where one of them is installed, that one alone: a missing
// first face sends every font look-up through fontconfig's substitution list, and with the few
// fonts a window uses that was a tenth of its start-up. Where none is, the desktop chooses.
QStringList installedFaces(const char *face)
{
    static QHash<QByteArray, QStringList> known;
    const QByteArray key(face);
    const auto found = known.constFind(key);
    if (found != known.constEnd())
        return *found;
    QStringList faces{QString::fromLatin1(face), QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")};
    // The installed families as they are named, without fontconfig's substitution rules: asking those
    // costs a pass through every rule for each name.
    const QStringList families = QFontDatabase::families();
    const auto installed =
        std::ranges::find_if(faces, [&](const QString &f) { return families.contains(f, Qt::CaseInsensitive); });
    if (installed != faces.end())
        faces = QStringList{*installed};
    known.insert(key, faces);
    return faces;
}

} // namespace

QFont font(const FontDesign &design)
{
    QFont f;
    f.setFamilies(installedFaces(design.face));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(design.points > 0 ? design.points : 8.25);
    f.setBold(design.bold);
    f.setUnderline(design.underline);
    return f;
}

} // namespace kavora::layout
