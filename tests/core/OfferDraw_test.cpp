/*
 * Checks how a draw x in [0, 1) becomes a number from 1 to 7 through offerDrawNumber and then an
 * offer through offerForDraw. Each row traces one value to its number and offer, close to the
 * half-way points where rounding decides. A sweep over evenly spaced draws then confirms the share
 * each offer gets.
 */
#include "core/OfferDraw.h"

#include <QTest>

using namespace kavora;

// Lets OfferInFront travel through QTest::addColumn and QFETCH as a data column.
Q_DECLARE_METATYPE(kavora::OfferInFront)

class OfferDrawTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void draw_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("n");
        QTest::addColumn<OfferInFront>("offer");
        // 6x + 1 = 1.5 is a half: it goes to the even 2.
        QTest::newRow("0") << 0.0 << 1 << OfferInFront::Cobrand;
        // 6 × 0.083 + 1 = 1.498, which rounds down to 1.
        QTest::newRow("just below 1.5") << 0.083 << 1 << OfferInFront::Cobrand;
        QTest::newRow("1.5 -> 2") << 1.0 / 12 << 2 << OfferInFront::FullBrand;
        QTest::newRow("2.5 -> 2") << 0.25 << 2 << OfferInFront::FullBrand;
        // 6 × 0.2501 + 1 = 2.5006 is past the half, so 3 rather than the even 2.
        QTest::newRow("just above 2.5") << 0.2501 << 3 << OfferInFront::Cobrand;
        QTest::newRow("3.5 -> 4") << 5.0 / 12 << 4 << OfferInFront::FullBrand;
        QTest::newRow("4.5 -> 4") << 7.0 / 12 << 4 << OfferInFront::FullBrand;
        QTest::newRow("5") << 4.0 / 6 << 5 << OfferInFront::Cobrand;
        QTest::newRow("5.5 -> 6") << 0.75 << 6 << OfferInFront::FullBrand;
        QTest::newRow("6.5 -> 6") << 11.0 / 12 << 6 << OfferInFront::FullBrand;
        // 6 × 0.9171 + 1 = 6.5026 gives 7, the only number that leads to the stored order.
        QTest::newRow("just above 6.5") << 0.9171 << 7 << OfferInFront::StoredOrder;
        QTest::newRow("largest draw") << 0.9999999 << 7 << OfferInFront::StoredOrder;
    }
    void draw()
    {
        QFETCH(double, x);
        QFETCH(int, n);
        QFETCH(OfferInFront, offer);
        QCOMPARE(offerDrawNumber(x), n);
        QCOMPARE(offerForDraw(x), offer);
    }

    void shares_overManyDraws()
    {
        // Across [0, 1): full-branding 6/12, co-branding 5/12, stored order 1/12.
        int counts[3] = {};
        const int steps = 120000;
        for (int i = 0; i < steps; ++i)
            ++counts[int(offerForDraw((i + 0.5) / steps))];
        QCOMPARE(counts[int(OfferInFront::Cobrand)], 50000);
        QCOMPARE(counts[int(OfferInFront::FullBrand)], 60000);
        QCOMPARE(counts[int(OfferInFront::StoredOrder)], 10000);
    }
};

QTEST_GUILESS_MAIN(OfferDrawTest)
#include "OfferDraw_test.moc"
