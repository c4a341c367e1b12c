/*
 * Tests EncodeSetting and DecodeSetting, which move each character code up or down by 85 and drop
 * any character whose result falls outside 0 to 255. The rows show the drop on each side, the
 * empty string, and the highest code that survives. Every code from 0 to 170 must come back after
 * a round trip.
 */
#include "core/SettingCodec.h"

#include <QTest>

using namespace kavora;

namespace {

// Builds a string from raw UTF-16 codes so that codes such as 0 or those above 127 need no escapes
// in the source.
QString chars(std::initializer_list<int> codes)
{
    QString text;
    for (int code : codes)
        text.append(QChar(char16_t(code)));
    return text;
}

} // namespace

class SettingCodecTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void encode_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("encoded");
        // 'a' (97) + 85 = 182, and likewise 183 and 184.
        QTest::newRow("abc") << QStringLiteral("abc") << chars({182, 183, 184});
        QTest::newRow("empty") << QString() << QString();
        // 171 + 85 = 256 cannot be stored: that character alone is dropped.
        QTest::newRow("drop above 255") << chars({'a', 171, 'b'}) << chars({182, 183});
        // 170 + 85 = 255, the last code that still fits.
        QTest::newRow("highest kept") << QString(QChar(170)) << QString(QChar(255));
        // The euro sign (0x20AC) already lies above 255, so it is dropped just as 171 is.
        QTest::newRow("no 8-bit code") << QStringLiteral("a\u20acb") << chars({182, 183});
    }
    void encode()
    {
        QFETCH(QString, plain);
        QFETCH(QString, encoded);
        QCOMPARE(EncodeSetting(plain), encoded);
    }

    void decode_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("plain");
        QTest::newRow("abc") << chars({182, 183, 184}) << QStringLiteral("abc");
        QTest::newRow("empty") << QString() << QString();
        // 84 - 85 = -1 cannot be produced: dropped, the rest still decoded.
        QTest::newRow("drop below 0") << chars({84, 182, 85}) << chars({'a', 0});
    }
    void decode()
    {
        QFETCH(QString, stored);
        QFETCH(QString, plain);
        QCOMPARE(DecodeSetting(stored), plain);
    }

    void everySurvivingCode_roundTrips()
    {
        // 170 is the highest code whose encoding stays within 255, so every code in this range
        // must survive both steps.
        for (int code = 0; code <= 170; ++code) {
            const QString text = chars({code});
            QCOMPARE(DecodeSetting(EncodeSetting(text)), text);
        }
    }

    void date_roundTrips_keepingLength()
    {
        // Digits and '/' all lie below 171, so none is dropped and the length stays the same.
        const QString date = QStringLiteral("12/12/2026");
        QCOMPARE(EncodeSetting(date).size(), date.size());
        QCOMPARE(DecodeSetting(EncodeSetting(date)), date);
    }
};

QTEST_GUILESS_MAIN(SettingCodecTest)
#include "SettingCodec_test.moc"
