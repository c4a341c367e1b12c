/*
 * Keeps settings in a small text file made of [section] headers and key=value lines, with each
 * character outside a plain printable set written as a \xHH escape. Each read parses the whole
 * file again through load(). Each write loads the file, changes one entry and rewrites the whole
 * file through QSaveFile, so nothing is kept between calls. ReadSetting and WriteSetting wrap the
 * raw store with EncodeSetting and DecodeSetting.
 */
#include "app/SettingsStore.h"

#include "app/SettingCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kavora {

namespace {

constexpr char header[] = "# Kavora Tattvas settings. Keys and values are stored encoded.\n";

bool isPlain(uchar c)
{
    // Control bytes, bytes at 0x7f and above, and the characters the file format uses for its
    // structure (backslash, '=', brackets, '#') are all escaped.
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

} // namespace

SettingsStore::SettingsStore(QString filePath) : path(std::move(filePath)) {}

QByteArray SettingsStore::escape(const QString &latin1Text)
{
    static const char digits[] = "0123456789ABCDEF";
    QByteArray out;
    for (const QChar c : latin1Text) {
        // Only the low eight bits are kept: 'é' (0xE9) is written as \xE9 and '=' as \x3D.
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

bool SettingsStore::unescape(const QByteArray &text, QString &out)
{
    out.clear();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const uchar c = uchar(text[i]);
        if (c == '\\') {
            // An escape takes four bytes (backslash, 'x' and two hex digits), so i + 3 must still
            // fall inside the text.
            if (i + 3 >= text.size() || text[i + 1] != 'x')
                return false;
            const int hi = hexValue(text[i + 2]);
            const int lo = hexValue(text[i + 3]);
            if (hi < 0 || lo < 0)
                return false;
            // Two hex digits give 0 to 255, so each escape decodes back to one Latin-1 character,
            // which undoes escape().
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

SettingsStore::Sections SettingsStore::load() const
{
    Sections sections;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return sections;
    const QByteArray data = file.read(1 << 20); // a settings file is tiny; never read an endless one
    QString section;
    // Lines that come before the first header belong to no section and are skipped.
    bool sectionValid = false;
    for (QByteArray line : data.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            // A header that is malformed or cannot be unescaped makes every line up to the next
            // valid header be skipped.
            sectionValid = line.endsWith(']') && unescape(line.mid(1, line.size() - 2), section);
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        QString key, value;
        // The line is split at its first '='. Because escape() writes '=' as \x3D, a stored key
        // never contains a literal one.
        if (!sectionValid || eq < 0 || !unescape(line.left(eq), key) || !unescape(line.mid(eq + 1), value))
            continue; // an unreadable line reads as missing
        // When a key appears twice, the later line wins.
        sections[section][key] = value;
    }
    return sections;
}

QString SettingsStore::readRaw(const QString &section, const QString &key) const
{
    return load().value(section).value(key);
}

bool SettingsStore::writeRaw(const QString &section, const QString &key, const QString &value)
{
    // The file is read first so that every other section and key is written back along with the
    // changed entry.
    Sections sections = load();
    sections[section][key] = value;

    QByteArray data(header);
    for (auto s = sections.cbegin(); s != sections.cend(); ++s) {
        data += '[' + escape(s.key()) + "]\n";
        for (auto k = s->cbegin(); k != s->cend(); ++k)
            data += escape(k.key()) + '=' + escape(k.value()) + '\n';
    }

    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(data);
    return file.commit(); // renames over the old file only once the new one is complete on disk
}

QString SettingsStore::ReadSetting(const QString &section, const QString &key) const
{
    // The key is encoded before the lookup, the same way WriteSetting encodes it when it stores
    // the entry.
    return DecodeSetting(readRaw(section, EncodeSetting(key)));
}

bool SettingsStore::WriteSetting(const QString &section, const QString &key, const QString &value)
{
    return writeRaw(section, EncodeSetting(key), EncodeSetting(value));
}

} // namespace kavora
