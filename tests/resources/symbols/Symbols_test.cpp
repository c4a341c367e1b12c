/*
 * Checks the embedded symbol pictures against the files built into KAVORA_SYMBOL_DIR and against a
 * fixed byte layout. symbolFileNames must list the five tattva keys, then each tattva inside each
 * of the other four, in kTattwas order. symbolFile holds GIF bytes, symbolFileAt2x a 240 x 240 PNG
 * for the same name, and both return empty bytes for any name not listed. The layout test walks
 * the GIF from its header through the colour table, image descriptor and data sub-blocks to the
 * trailer.
 */
#include "resources/symbols/Symbols.h"
#include "tests/support/SymbolFileRows.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>

using namespace kavora::resources;

namespace {

// The catalogue order, which sets the order the names are expected in.
const QStringList kTattwas{QStringLiteral("akasha"), QStringLiteral("tejas"), QStringLiteral("vayu"),
                           QStringLiteral("apas"), QStringLiteral("prithivi")};

int word(const QByteArray &bytes, qsizetype at)
{
    // Reads a little-endian 16-bit value; << binds tighter than |, so bytes 0x78 0x00 give 120.
    return quint8(bytes.at(at)) | quint8(bytes.at(at + 1)) << 8;
}

// "akasha.gif" -> "akasha@2x.png"
QString doubledName(const QString &name)
{
    // Drops the last four characters, whatever they are.
    return name.chopped(4) + QStringLiteral("@2x.png");
}

QByteArray builtFile(const QString &name)
{
    QFile file(QStringLiteral(KAVORA_SYMBOL_DIR "/") + name);
    // A file that fails to open gives empty bytes, which the callers reject through isEmpty.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

class SymbolsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void names_areTheTattvasThenEachTattvaInTheOthers()
    {
        // The tattva keys, then for each outer tattva in catalogue order the other four inside it.
        QStringList expected;
        // Five single keys followed by 5 x 4 nested names: 25 in total.
        for (const QString &tattva : kTattwas)
            expected << tattva + QStringLiteral(".gif");
        for (const QString &outer : kTattwas) {
            for (const QString &inner : kTattwas) {
                if (inner != outer)
                    expected << inner + QStringLiteral("in") + outer + QStringLiteral(".gif");
            }
        }
        // QStringList comparison also checks the order.
        QCOMPARE(symbolFileNames(), expected);
    }

    void buildDirectory_holdsExactlyTheNamedFiles()
    {
        const QStringList built =
            QDir(QStringLiteral(KAVORA_SYMBOL_DIR)).entryList({QStringLiteral("*.gif")}, QDir::Files);
        const QStringList names = symbolFileNames();
        // The comparison ignores order, but any extra GIF in the directory, or a missing one,
        // fails.
        QCOMPARE(QSet<QString>(built.begin(), built.end()), QSet<QString>(names.begin(), names.end()));
    }

    void buildDirectory_holdsADoubledPictureForEachName()
    {
        const QStringList built =
            QDir(QStringLiteral(KAVORA_SYMBOL_DIR)).entryList({QStringLiteral("*.png")}, QDir::Files);
        QSet<QString> expected;
        for (const QString &name : symbolFileNames())
            expected << doubledName(name);
        QCOMPARE(QSet<QString>(built.begin(), built.end()), expected);
    }

    void embedded_equalsTheBuiltFile_data() { kavora::test::addEverySymbolFile(); }
    void embedded_equalsTheBuiltFile()
    {
        QFETCH(QString, name);
        const QByteArray built = builtFile(name);
        QVERIFY(!built.isEmpty());
        QCOMPARE(symbolFile(name), built);
    }

    void embeddedDoubled_equalsTheBuiltFile_data() { kavora::test::addEverySymbolFile(); }
    void embeddedDoubled_equalsTheBuiltFile()
    {
        QFETCH(QString, name);
        const QByteArray built = builtFile(doubledName(name));
        QVERIFY(!built.isEmpty());
        QCOMPARE(symbolFileAt2x(name), built);
        // The doubled picture must not be the GIF's bytes again.
        QVERIFY(symbolFileAt2x(name) != symbolFile(name));
    }

    void embedded_unknownNamesGiveNothing_data()
    {
        // Each row is a near miss, so a lookup must match the full name exactly: ending, case and
        // path.
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QString();
        QTest::newRow("key without ending") << QStringLiteral("akasha");
        QTest::newRow("sub-tattva key as stored") << QStringLiteral("tejasinakasha");
        QTest::newRow("other case") << QStringLiteral("Akasha.gif");
        QTest::newRow("a path") << QStringLiteral("../symbols/akasha.gif");
        QTest::newRow("doubled file name") << QStringLiteral("akasha@2x.png");
        QTest::newRow("doubled key without ending") << QStringLiteral("akasha@2x");
        QTest::newRow("ending alone") << QStringLiteral(".gif");
    }
    void embedded_unknownNamesGiveNothing()
    {
        QFETCH(QString, name);
        QVERIFY(symbolFile(name).isEmpty());
        QVERIFY(symbolFileAt2x(name).isEmpty());
    }

    void doubledBytes_areA240By240Png_data() { kavora::test::addEverySymbolFile(); }
    void doubledBytes_areA240By240Png()
    {
        QFETCH(QString, name);
        const QByteArray bytes = symbolFileAt2x(name);
        // The 8-byte signature plus a 25-byte IHDR chunk: 4 bytes of length, 4 of type, 13 of data
        // and 4 of CRC.
        QVERIFY(bytes.size() > 8 + 25);
        QCOMPARE(bytes.left(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
        // The header chunk comes first: its width and height, big-endian.
        QCOMPARE(bytes.mid(12, 4), QByteArray("IHDR"));
        // Width and height are both 0xF0, which is 240.
        QCOMPARE(bytes.mid(16, 8), QByteArray("\0\0\0\xF0\0\0\0\xF0", 8));
    }

    void bytes_followTheFixedLayout_data() { kavora::test::addEverySymbolFile(); }
    void bytes_followTheFixedLayout()
    {
        QFETCH(QString, name);
        const QByteArray bytes = symbolFile(name);
        QVERIFY2(bytes.size() <= 1200, qPrintable(QString::number(bytes.size())));
        // The lower bound adds a 13-byte header, a 48-byte table, a 10-byte image descriptor, the
        // code size byte and the trailer.
        QVERIFY(bytes.size() > 13 + 48 + 10 + 1 + 1);

        // Header and logical screen: 120 x 120, global table of 16 sorted entries, background 0, aspect 0.
        QCOMPARE(bytes.left(6), QByteArray("GIF87a"));
        QCOMPARE(word(bytes, 6), 120);
        QCOMPARE(word(bytes, 8), 120);
        // 0xBB sets the global table flag, 4 bits of colour resolution and the sort flag, and 3 in
        // the low bits gives a table of 2^(3+1) = 16 entries.
        QCOMPARE(quint8(bytes.at(10)), quint8(0xBB));
        QCOMPARE(quint8(bytes.at(11)), quint8(0));
        QCOMPARE(quint8(bytes.at(12)), quint8(0));
        // The table starts at byte 13: 16 entries of three bytes, red, green and blue.
        const QByteArray table = bytes.mid(13, 16 * 3);
        for (qsizetype entry = 0; entry < 16; ++entry)
            QVERIFY2(table.mid(entry * 3, 3) != QByteArray("\xC0\xC0\xC0", 3), "the mask colour is in the table");

        // Straight after the table the only image: no extension block before it.
        qsizetype at = 13 + 16 * 3;
        // 0x2C is the image separator. Then come left, top, width and height as words.
        QCOMPARE(quint8(bytes.at(at)), quint8(0x2C));
        QCOMPARE(word(bytes, at + 1), 0);
        QCOMPARE(word(bytes, at + 3), 0);
        QCOMPARE(word(bytes, at + 5), 120);
        QCOMPARE(word(bytes, at + 7), 120);
        QCOMPARE(quint8(bytes.at(at + 9)), quint8(0));  // no local table, not interlaced
        QCOMPARE(quint8(bytes.at(at + 10)), quint8(4)); // LZW minimum code size
        // Skips the separator, four words, the packed byte and the code size: 1 + 8 + 1 + 1 = 11.
        at += 11;

        // The data sub-blocks, their terminator, then the trailer as the very last byte.
        while (at < bytes.size() && bytes.at(at) != 0)
            at += 1 + quint8(bytes.at(at));
        // Each sub-block starts with its length byte, and a zero length ends the data. For
        // example, lengths 255 and 40 move `at` by 256 and then 41 before it stops on the zero.
        QVERIFY2(at < bytes.size(), "image data runs past the end");
        ++at;
        // After the terminator exactly one byte may remain, and it must be the 0x3B trailer.
        QCOMPARE(at, bytes.size() - 1);
        QCOMPARE(quint8(bytes.at(at)), quint8(0x3B));
    }
};

// Only byte arrays and file reads are involved, so no GUI application is created.
QTEST_GUILESS_MAIN(SymbolsTest)
#include "Symbols_test.moc"
