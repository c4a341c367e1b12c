/*
 * Checks that applicationNameFromPath keeps the last part of a path, absolute or relative, drops a
 * trailing ".EXE", and keeps any other dot as part of the name, so a renamed program is named
 * after its new file.
 */
#include "core/AppIdentity.h"

#include <QTest>

using namespace kavora;

class AppIdentityTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void name_isTheProgramFilesBaseName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("as shipped") << "/usr/bin/KavoraFreeTattvas"
                                    << "KavoraFreeTattvas";
        QTest::newRow("relative") << "./build/KavoraFreeTattvas"
                                  << "KavoraFreeTattvas";
        QTest::newRow("renamed") << "/opt/Tattvas"
                                 << "Tattvas";
        // The extension is written in upper case here and is still removed.
        QTest::newRow("executable extension") << "C:/Programs/KavoraFreeTattvas.EXE"
                                              << "KavoraFreeTattvas";
        QTest::newRow("dot inside the name") << "/usr/local/bin/Kavora.Tattvas"
                                             << "Kavora.Tattvas";
    }
    void name_isTheProgramFilesBaseName()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(applicationNameFromPath(path), name);
    }
};

QTEST_GUILESS_MAIN(AppIdentityTest)
#include "AppIdentity_test.moc"
