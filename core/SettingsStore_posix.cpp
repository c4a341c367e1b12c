#include "core/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kavora {

namespace {

constexpr char header[] = "# Kavora Tattvas settings. Keys and values are stored encoded.\n";

// A real settings file is a few hundred bytes; anything far larger is not ours and reads as missing.
constexpr qint64 maximumFileSize = 64 * 1024;

// The file's bytes, or nothing when it is missing, not a regular file, or too large. Opening never
// blocks: a FIFO at the path would otherwise hold the start for ever.
QByteArray readRegularFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    QByteArray data;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= maximumFileSize) {
        QFile file;
        if (file.open(fd, QIODevice::ReadOnly)) {
            data = file.read(maximumFileSize + 1);
            if (data.size() > maximumFileSize)
                data.clear(); // grew while being read
        }
    }
    ::close(fd);
    return data;
}

// Whether the settings file may be replaced: only a regular file (or nothing yet) ever is. An atomic
// save follows links and renames over its target, which must never be a device, FIFO or directory.
bool replaceable(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return errno == ENOENT;
    return S_ISREG(info.st_mode);
}

// The file a save through `path` replaces, found as QSaveFile finds it: each link followed to its
// target, up to 127 links deep (deeper, the save writes the path itself). Its temporary copy lies
// beside that file, so a link into another folder has its copies there.
QString saveTarget(const QString &path)
{
    QFileInfo info(path);
    int depth = 128;
    while (--depth && info.isSymLink())
        info.setFile(info.symLinkTarget());
    return depth > 0 ? info.filePath() : path;
}

// Whether a save in `dir` names its temporary copy from the start. QSaveFile makes its copy an unnamed
// file (O_TMPFILE) where it can, and names it through /proc only once it is complete and on disk; where
// the file system or the kernel has no unnamed files, or /proc is missing, it creates the named copy
// empty and writes it at the commit. Any other failure answers no, so nothing is removed on a guess.
bool copiesAreNamedFromTheStart(const QString &dir)
{
#ifdef O_TMPFILE
    if (::access("/proc/version", F_OK) != 0)
        return true;
    const int fd = ::open(QFile::encodeName(dir).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd); // the unnamed file goes with it
        return false;
    }
    return errno == EOPNOTSUPP || errno == EISDIR;
#else
    Q_UNUSED(dir);
    return true;
#endif
}

bool isCopyName(QStringView name, QStringView prefix)
{
    if (name.size() != prefix.size() + 6 || !name.startsWith(prefix))
        return false;
    const QStringView suffix = name.mid(prefix.size());
    return std::all_of(suffix.begin(), suffix.end(), [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    });
}

} // namespace

// A killed save leaves its temporary copy beside the file it replaces, named after it with six letters
// added: a complete copy, which carries our header, or, where copies are named from the start, an empty
// one. Nothing else of that name is removed: a file of the user's, with other content, another owner or
// a second name, stays.
void removeLeftoverCopies(const QString &target, bool (*namedFromTheStart)(const QString &folder))
{
    if (!namedFromTheStart)
        namedFromTheStart = copiesAreNamedFromTheStart;
    const QFileInfo file(target);
    const QDir dir = file.absoluteDir();
    const QString prefix = file.fileName() + QLatin1Char('.');
    int emptyCopiesPossible = -1; // asked only once an empty file of that name is found
    // Names are matched by hand: a name filter would compile a regular expression, whose library
    // alone weighs half a megabyte in memory.
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        if (!isCopyName(name, prefix))
            continue;
        const QString candidate = dir.filePath(name);
        const QByteArray nativePath = QFile::encodeName(candidate);
        struct stat info {};
        if (::lstat(nativePath.constData(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() ||
            info.st_nlink != 1)
            continue;
        bool ours = false;
        if (info.st_size == 0) {
            if (emptyCopiesPossible < 0)
                emptyCopiesPossible = namedFromTheStart(dir.path()) ? 1 : 0;
            ours = emptyCopiesPossible == 1;
        } else {
            ours = readRegularFile(candidate).startsWith(header);
        }
        if (ours)
            ::unlink(nativePath.constData());
    }
}

namespace {

bool isPlain(uchar c)
{
    return c >= 0x20 && c < 0x7f && c != '\\' && c != '=' && c != '[' && c != ']' && c != '#';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Each code outside the plain printable ones as \xHH.
QByteArray escape(const QString &latin1Text)
{
    static const char digits[] = "0123456789ABCDEF";
    QByteArray out;
    for (const QChar c : latin1Text) {
        const uchar code = uchar(c.unicode() & 0xff);
        if (isPlain(code)) {
            out.append(char(code));
        } else {
            out.append("\\x");
            out.append(digits[code >> 4]);
            out.append(digits[code & 0xf]);
        }
    }
    return out;
}

// False when `text` is not a well-formed escaped string.
bool unescape(const QByteArray &text, QString &out)
{
    out.clear();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const uchar c = uchar(text[i]);
        if (c == '\\') {
            if (i + 3 >= text.size() || text[i + 1] != 'x')
                return false;
            const int hi = hexValue(text[i + 2]);
            const int lo = hexValue(text[i + 3]);
            if (hi < 0 || lo < 0)
                return false;
            out.append(QChar(char16_t(hi * 16 + lo)));
            i += 3;
        } else if (isPlain(c)) {
            out.append(QChar(char16_t(c)));
        } else {
            return false;
        }
    }
    return true;
}

using Sections = QMap<QString, QMap<QString, QString>>;

Sections load(const QString &path)
{
    Sections sections;
    const QByteArray data = readRegularFile(path);
    QString section;
    bool sectionValid = false;
    for (QByteArray line : data.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            sectionValid = line.endsWith(']') && unescape(line.mid(1, line.size() - 2), section);
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        QString key, value;
        if (!sectionValid || eq < 0 || !unescape(line.left(eq), key) || !unescape(line.mid(eq + 1), value))
            continue; // an unreadable line reads as missing
        sections[section][key] = value;
    }
    return sections;
}

} // namespace

QString settingsLocation(const QString &configDirectory, const QString &applicationName)
{
    return QDir(configDirectory).filePath(applicationName + QStringLiteral(".conf"));
}

QString SettingsStore::readRaw(const QString &section, const QString &key) const
{
    return load(where).value(section).value(key);
}

bool SettingsStore::writeRaw(const QString &section, const QString &key, const QString &value)
{
    Sections sections = load(where);
    sections[section][key] = value;

    QByteArray data(header);
    for (auto s = sections.cbegin(); s != sections.cend(); ++s) {
        data += '[' + escape(s.key()) + "]\n";
        for (auto k = s->cbegin(); k != s->cend(); ++k)
            data += escape(k.key()) + '=' + escape(k.value()) + '\n';
    }

    QDir().mkpath(QFileInfo(where).absolutePath());
    if (!replaceable(where))
        return false;
    removeLeftoverCopies(saveTarget(where));
    QSaveFile file(where);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(data);
    return file.commit(); // renames over the old file only once the new one is complete on disk
}

} // namespace kavora
