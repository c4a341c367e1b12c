/*
 * Checks the tattva catalogue's fixed tables and lookups against written-out expectations. Five
 * entries are compared field by field, with their symbol keys and positions. The "X in Y"
 * sub-tattva names are rebuilt from tattwaNames for all five tattvas, each with its image key.
 * Name lookups must be exact and case-sensitive, and duration positions map to seconds.
 * Out-of-range positions and unmatched texts give empty or zero results rather than failing.
 */
#include "catalogue/Catalogue.h"

#include <QTest>

using namespace kavora;

class CatalogueTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tattvas_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("texts"); // name, English name, representation, shape, energy, colour,
                                                // taste, principle, chant, symbol key
        QTest::addColumn<int>("symbol");
        // The last column is the expected symbolPosition, which is one more than the index in
        // every row.
        QTest::newRow("Akasha") << 0 << QStringList{"Akasha",    "Spirit",         "black vesica piscis / black egg",
                                                    "Oval",      "Nuclear Energy", "Indigo, Black",
                                                    "Bitter",    "All-pervading",  "HAM",
                                                    "akasha.gif"}
                                << 1;
        QTest::newRow("Tejas") << 1 << QStringList{"Tejas",
                                                   "Fire",
                                                   "Red Equilateral triangle",
                                                   "Equilateral Triangle",
                                                   "Thermal Energy",
                                                   "Red",
                                                   "Hot Taste",
                                                   "Hot",
                                                   "RAM",
                                                   "tejas.gif"}
                               << 2;
        // Trailing spaces, such as the one in "Moving ", belong to the expected texts; the list
        // compare is exact, so they must stay.
        QTest::newRow("Vayu") << 2 << QStringList{"Vayu",     "Air",  "Blue circle", "Circle", "Electrical Energy",
                                                  "Sky Blue", "Acid", "Moving ",     "PAM",    "vayu.gif"}
                              << 3;
        QTest::newRow("Apas") << 3
                              << QStringList{"Apas",
                                             "Water",
                                             "Alternate purple half circle / silver crescent",
                                             "Crescent",
                                             "Chemical Energy",
                                             "Silver",
                                             "Astringent",
                                             "Cold",
                                             "VAM",
                                             "apas.gif"}
                              << 4;
        QTest::newRow("Prithivi") << 4
                                  << QStringList{"Prithivi", "Earth ", "Yellow square ", "Square", "Mechanical Energy",
                                                 "Yellow",   "Sweet",  "Bulky",          "LAM",    "prithivi.gif"}
                                  << 5;
    }
    void tattvas()
    {
        QFETCH(int, index);
        QFETCH(QStringList, texts);
        QFETCH(int, symbol);
        // tattwaByName must return this very entry's address, not an equal copy, as the pointer
        // compare below requires.
        const TattwaEntry &t = catalogue::tattwas()[index];
        const QStringList actual{t.name,   t.englishName, t.representation, t.shape, t.energyType,
                                 t.colour, t.taste,       t.principle,      t.chant, catalogue::symbolKey(t)};
        QCOMPARE(actual, texts);
        QCOMPARE(t.symbolPosition, symbol);
        QCOMPARE(catalogue::tattwaByName(texts[0]), &t);
    }

    void subTattvaRows_followTheNamingRule()
    {
        const QStringList names = catalogue::tattwaNames();
        QCOMPARE(names, (QStringList{"Akasha", "Tejas", "Vayu", "Apas", "Prithivi"}));
        QSet<QString> displayNames, keys;
        // For outer 0 the expected list is Tejas, Vayu, Apas and Prithivi, each followed by " in
        // Akasha": the other four names in catalogue order.
        for (int outer = 0; outer < 5; ++outer) {
            QStringList expected;
            for (int inner = 0; inner < 5; ++inner) {
                if (inner != outer)
                    expected << names[inner] + QStringLiteral(" in ") + names[outer];
            }
            QCOMPARE(catalogue::subTattwaNames(outer), expected);
            for (int row = 0; row < 4; ++row) {
                const QString key = catalogue::imageKeyForRow(row, expected[row]);
                // The key is the name lowercased with its spaces removed, e.g. "Prithivi in
                // Akasha" gives "prithiviinakasha".
                QCOMPARE(key, expected[row].toLower().remove(QLatin1Char(' ')));
                displayNames.insert(expected[row]);
                keys.insert(key);
            }
        }
        // Five outers times four rows give 20, and no two names or keys may be equal.
        QCOMPARE(displayNames.size(), 20);
        QCOMPARE(keys.size(), 20);
    }

    void nameToKey_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::newRow("row 3 of Akasha") << 3 << "Prithivi in Akasha"
                                         << "prithiviinakasha";
        QTest::newRow("row 3 of Prithivi") << 3 << "Apas in Prithivi"
                                           << "apasinprithivi";
        QTest::newRow("sixteen letters") << 0 << "Akasha in Prithivi"
                                         << "akashainprithivi";
        // Row 1 of Akasha is "Vayu in Akasha", so this text, although a valid name, gets no key
        // for row 1.
        QTest::newRow("name of another row") << 1 << "Tejas in Akasha"
                                             << "";
        QTest::newRow("case differs") << 0 << "tejas in akasha"
                                      << "";
        QTest::newRow("empty list text") << 0 << ""
                                         << "";
        // There is no row 4, since each tattva has only rows 0 to 3.
        QTest::newRow("row out of range") << 4 << "Tejas in Akasha"
                                          << "";
    }
    void nameToKey()
    {
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(QString, key);
        QCOMPARE(catalogue::imageKeyForRow(row, text), key);
    }

    void tattvaByName_isExactAndWithCase()
    {
        QCOMPARE(catalogue::tattwaIndexByName(QStringLiteral("Vayu")), 2);
        // Lookup is exact: a lower-case first letter or a trailing space finds nothing, and outer
        // positions outside 0 to 4 give an empty list.
        QCOMPARE(catalogue::tattwaByName(QStringLiteral("tejas")), nullptr);
        QCOMPARE(catalogue::tattwaByName(QStringLiteral("Tejas ")), nullptr);
        QCOMPARE(catalogue::subTattwaNames(-1), QStringList());
        QCOMPARE(catalogue::subTattwaNames(5), QStringList());
    }

    void durations_comeFromThePosition()
    {
        QCOMPARE(catalogue::durationTexts(), (QStringList{"10 sec", "20 sec", "30 sec"}));
        // Positions -1 and 3 fall outside the three durations and give 0; expected is indexed by
        // position + 1, so position 0 reads 10.
        const int expected[] = {0, 10, 20, 30, 0};
        for (int position = -1; position <= 3; ++position)
            QCOMPARE(catalogue::secondsForDuration(position), expected[position + 1]);
    }
};

// QTEST_GUILESS_MAIN starts only a QCoreApplication, which is enough because no widget is made.
QTEST_GUILESS_MAIN(CatalogueTest)
#include "Catalogue_test.moc"
