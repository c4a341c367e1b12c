#include "DeploymentConfig.h"
#include "resources/pictures/art/IconArt.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace {

// The application id names the desktop entry, the metainfo and every theme icon, so the paths
// below are built from it.
const QString appId = QString::fromUtf8(kavora::deployment::appId);
// Paths below the installation prefix.
const QString programPath = QStringLiteral(KAVORA_BINDIR "/" KAVORA_PROGRAM);
// These paths are relative to the prefix; installed() joins them to the temporary install
// directory.
const QString desktopEntryPath = QStringLiteral(KAVORA_DATADIR "/applications/") + appId + QStringLiteral(".desktop");
const QString metainfoPath = QStringLiteral(KAVORA_DATADIR "/metainfo/") + appId + QStringLiteral(".metainfo.xml");
const QString manPagePath = QStringLiteral(KAVORA_MANDIR "/man1/" KAVORA_PROGRAM ".1.gz");
const QString copyrightPath = QStringLiteral(KAVORA_DATADIR "/doc/" KAVORA_PACKAGE_NAME "/copyright");

QString iconPath(int size)
{
    // QString::arg replaces every %1, so a size of 48 gives a folder named 48x48 under the hicolor
    // theme.
    return QStringLiteral(KAVORA_DATADIR "/icons/hicolor/%1x%1/apps/").arg(size) + appId + QStringLiteral(".png");
}

struct Run {
    // -1 marks a tool that timed out, could not start or crashed, so that it never passes as a
    // zero exit code.
    int exitCode = -1;
    QString output;
    QString errors; // standard error, where it is read apart from the output
};

Run run(const QString &program, const QStringList &arguments,
        QProcess::ProcessChannelMode channels = QProcess::MergedChannels)
{
    QProcess process;
    process.setProcessChannelMode(channels);
    process.start(program, arguments);
    // waitForFinished also returns false when the program never started; the error text then goes
    // into output, so the caller's failure message shows why.
    if (!process.waitForFinished(60000))
        return {-1, process.errorString(), {}};
    // An abnormal exit counts as -1, whatever exit code QProcess reports for it.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            channels == QProcess::MergedChannels ? QString() : QString::fromLocal8Bit(process.readAllStandardError())};
}

QString readText(const QString &file)
{
    QFile f(file);
    // A file that cannot be opened reads as empty text, which the callers' comparisons then
    // report.
    return f.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(f.readAll()) : QString();
}

// The text of the first element of that name in an XML file.
QString xmlElementText(const QString &file, QStringView element)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&f);
    while (!xml.atEnd()) {
        // Returns the text of the first element with that name anywhere in the document, whatever
        // its parent; empty when there is none or the file cannot be opened.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == element)
            return xml.readElementText();
    }
    return {};
}

// The value of one key of the [Desktop Entry] group.
QString desktopValue(const QString &file, const QString &key)
{
    QFile entry(file);
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // Matching on the key plus '=' keeps a key from matching a longer one that starts with it, and
    // localised lines such as Name[fr]= do not match either; the first match in the file wins.
    const QString prefix = key + QLatin1Char('=');
    for (const QString &line : QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    }
    return {};
}

} // namespace

class DesktopIntegrationTest : public QObject {
    Q_OBJECT

    QTemporaryDir prefix;

    // Maps a path relative to the prefix onto the temporary installation.
    QString installed(const QString &relativePath) const { return prefix.filePath(relativePath); }

private Q_SLOTS:
    // Runs once before all tests, so every test reads the same installed tree.
    void initTestCase()
    {
        QVERIFY(prefix.isValid());
        // The cmake command and the build directory come from the build, so the tree checked here
        // is exactly what that build produced.
        const Run install =
            run(QStringLiteral(KAVORA_CMAKE_COMMAND), {QStringLiteral("--install"), QStringLiteral(KAVORA_BUILD_DIR),
                                                       QStringLiteral("--prefix"), prefix.path()});
        // Without a successful install every later check would fail on missing files, so the
        // failure shows cmake's output.
        QVERIFY2(install.exitCode == 0, qPrintable(install.output));
    }

    void install_placesExactlyTheProgramEntryMetainfoIconsManPageAndCopyright()
    {
        // The expected set is five fixed files plus one PNG for each window icon size; sorting
        // both lists makes the comparison independent of directory order, and any extra or missing
        // file fails it.
        QStringList expected{programPath, desktopEntryPath, metainfoPath, manPagePath, copyrightPath};
        for (const int size : kavora::resources::windowIconSizes)
            expected.append(iconPath(size));
        expected.sort();

        QStringList found;
        // Hidden files are listed too, so no dot file can slip into the install unnoticed.
        QDirIterator it(prefix.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            found.append(QDir(prefix.path()).relativeFilePath(it.next()));
        found.sort();
        QCOMPARE(found, expected);
        // The installed program must keep its execute permission.
        QVERIFY(QFileInfo(installed(programPath)).isExecutable());
    }

    void program_carriesNoLibrarySearchPath()
    {
        const QString readelf = QStandardPaths::findExecutable(QStringLiteral("readelf"));
        if (readelf.isEmpty())
            QSKIP("readelf is not installed (Debian package binutils)");
        // readelf --dynamic prints the dynamic section of the installed program.
        const Run dynamic = run(readelf, {QStringLiteral("--dynamic"), installed(programPath)});
        QVERIFY2(dynamic.exitCode == 0, qPrintable(dynamic.output));
        // Requiring a NEEDED entry keeps the check from passing on empty or unrelated output.
        QVERIFY2(dynamic.output.contains(QStringLiteral("(NEEDED)")), qPrintable(dynamic.output));
        for (const char *searchPath : {"(RPATH)", "(RUNPATH)"})
            QVERIFY2(!dynamic.output.contains(QLatin1String(searchPath)), qPrintable(dynamic.output));
    }

    void themeIcons_areTheWindowIconOnATransparentGround()
    {
        for (const int size : kavora::resources::windowIconSizes) {
            const QString name = QString::number(size);
            // Converting to ARGB32 gives a defined alpha channel for qAlpha to read, whatever
            // format the PNG loaded in.
            const QImage icon = QImage(installed(iconPath(size))).convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(icon.size(), QSize(size, size));
            QVERIFY2(icon.hasAlphaChannel(), qPrintable(name));

            // Each pixel wholly outside the outer disc is clear, each wholly inside is opaque. The painter
            // draws the circle as Bézier curves, so a quarter pixel is left for their deviation.
            const double unit = 32.0 / size;
            const double margin = unit / 4;
            int clear = 0, opaque = 0;
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    // Each pixel is mapped into the 32-unit design space, in which the disc is
                    // centred at 16,16 with radius 16; at size 64 a pixel spans half a unit, and
                    // the margin is an eighth of a unit.
                    const QRectF pixel(x * unit, y * unit, unit, unit);
                    // The near point is the pixel's point closest to the centre and the far
                    // offsets are its farthest corner; at size 32, pixel 0,0 has its near point at
                    // 1,1, about 21.2 from the centre and beyond 16.25, so it must be clear, while
                    // pixel 16,16 has its far corner about 1.41 away, within 15.75, so it must be
                    // opaque.
                    const double nearX = std::clamp(16.0, pixel.left(), pixel.right());
                    const double nearY = std::clamp(16.0, pixel.top(), pixel.bottom());
                    const double farX = std::max(std::abs(pixel.left() - 16.0), std::abs(pixel.right() - 16.0));
                    const double farY = std::max(std::abs(pixel.top() - 16.0), std::abs(pixel.bottom() - 16.0));
                    const int alpha = qAlpha(icon.pixel(x, y));
                    const QString where = QStringLiteral("%1 px at %2,%3: alpha %4").arg(size).arg(x).arg(y).arg(alpha);
                    // Pixels that cross the rim fall into neither branch and are not checked here;
                    // the comparison on white below covers them.
                    if (std::hypot(nearX - 16.0, nearY - 16.0) >= 16.0 + margin) {
                        QVERIFY2(alpha == 0, qPrintable(where));
                        ++clear;
                    } else if (std::hypot(farX, farY) <= 16.0 - margin) {
                        QVERIFY2(alpha == 255, qPrintable(where));
                        ++opaque;
                    }
                }
            }
            // At size 32 the opaque count must exceed 512 of the 1024 pixels.
            QVERIFY2(clear > 0 && opaque > size * size / 2, qPrintable(name)); // the four corners, most of the disc

            // Laid on white, the icon is the window icon: the rim keeps its anti-aliasing.
            QImage onWhite(icon.size(), QImage::Format_RGB32);
            onWhite.fill(Qt::white);
            // The temporary QPainter ends at the end of this statement, so the drawing is finished
            // before onWhite is read.
            QPainter(&onWhite).drawImage(0, 0, icon);
            // The window icon is drawn fresh at the same size, as the program draws it at run
            // time.
            const QImage windowIcon = kavora::resources::drawWindowIcon(size);
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    const QRgb a = onWhite.pixel(x, y), b = windowIcon.pixel(x, y);
                    // The largest of the three channel differences must be at most 2; any larger
                    // one fails with both colours in the message.
                    const int difference = std::max(
                        {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
                    QVERIFY2(difference <= 2, qPrintable(QStringLiteral("%1 px at %2,%3: %4 against %5")
                                                             .arg(size)
                                                             .arg(x)
                                                             .arg(y)
                                                             .arg(QColor(a).name(), QColor(b).name())));
                }
            }
        }
    }

    void desktopEntry_startsTheInstalledProgramWithItsThemeIcon()
    {
        const QString entry = installed(desktopEntryPath);
        // Reads only the unlocalised Name line.
        QCOMPARE(desktopValue(entry, QStringLiteral("Name")), QStringLiteral("Kavora Tattvas"));
        QCOMPARE(desktopValue(entry, QStringLiteral("Icon")), appId);
        // Only the first word of Exec is compared, so any field codes after it do not matter, and
        // it must be the bare file name, not a path under the prefix.
        const QString exec = desktopValue(entry, QStringLiteral("Exec")).section(QLatin1Char(' '), 0, 0);
        QCOMPARE(exec, QFileInfo(programPath).fileName());
    }

    void metainfo_describesTheDesktopEntryAndThisVersion()
    {
        QFile file(installed(metainfoPath));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A single pass collects every value that the checks below need.
        QXmlStreamReader xml(&file);
        QString id, launchable, newestRelease;
        QStringList captions, images;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const auto name = xml.name();
            if (name == u"id")
                id = xml.readElementText();
            else if (name == u"launchable" && xml.attributes().value(QStringLiteral("type")) == u"desktop-id")
                launchable = xml.readElementText();
            else if (name == u"release" && newestRelease.isEmpty()) // newest first, as AppStream lists them
                newestRelease = xml.attributes().value(QStringLiteral("version")).toString();
            else if (name == u"caption")
                captions << xml.readElementText().trimmed();
            else if (name == u"image")
                images << xml.readElementText();
        }
        // A parse error would end the loop early, so it is reported before any of the values are
        // compared.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(id, appId);
        // The launchable must name the installed desktop entry by its file name.
        QCOMPARE(launchable, QFileInfo(desktopEntryPath).fileName());
        // The first release listed must be the version this build was made with.
        QCOMPARE(newestRelease, QStringLiteral(KAVORA_VERSION));
        // Every caption must have an image, and no caption may be empty after trimming.
        QCOMPARE(captions.size(), images.size());
        QVERIFY(!captions.contains(QString()));

        // Each screenshot the metainfo points to is one the build renders, for the vendor to publish there.
        const QString published =
            QStringLiteral("http://%1/kavora-free-tattvas/").arg(QString::fromUtf8(kavora::deployment::vendorHost));
        QCOMPARE(images.size(), 2);
        QList<QImage> pictures;
        for (const QString &image : images) {
            QVERIFY2(image.startsWith(published), qPrintable(image));
            const QString rendered = QStringLiteral(KAVORA_SCREENSHOT_DIR "/") + image.mid(published.size());
            const QImage picture(rendered);
            QVERIFY2(!picture.isNull(), qPrintable(rendered + QStringLiteral(" is no picture")));
            // Each screenshot must be at least 400 by 300 pixels.
            QVERIFY2(picture.width() >= 400 && picture.height() >= 300, qPrintable(rendered));
            // A window, not an empty ground: at least a menu bar's and a frame's colours.
            QVERIFY2(picture.pixel(2, 2) != picture.pixel(picture.width() / 2, picture.height() / 2),
                     qPrintable(rendered));
            // QImage equality compares pixel content, so two identical renderings fail here.
            QVERIFY2(!pictures.contains(picture),
                     qPrintable(rendered + QStringLiteral(" shows what another one does")));
            pictures << picture;
        }
    }

    void manPage_isCompressedAndReadsWithoutWarnings()
    {
        QFile page(installed(manPagePath));
        QVERIFY(page.open(QIODevice::ReadOnly));
        // The first two bytes must be the gzip magic number.
        QVERIFY2(page.read(2) == QByteArray("\x1f\x8b", 2), "not gzip");
        const QString man = QStandardPaths::findExecutable(QStringLiteral("man"));
        if (man.isEmpty())
            QSKIP("man is not installed (Debian package man-db)");
        // With --warnings man reports formatting warnings on standard error, which is read apart
        // from the page, so any warning fails the test.
        const Run shown =
            run(man, {QStringLiteral("--warnings"), QStringLiteral("--local-file"), installed(manPagePath)},
                QProcess::SeparateChannels);
        QVERIFY2(shown.exitCode == 0, qPrintable(shown.errors));
        QVERIFY2(shown.errors.isEmpty(), qPrintable(shown.errors));
        // The rendered page must mention the program's name line, its --version option, the
        // settings file, the runtime directory variable and the vendor's host.
        for (const QString &expected :
             {QStringLiteral("NAME"), QStringLiteral(KAVORA_PROGRAM " -"), QStringLiteral("--version"),
              QStringLiteral("KavoraFreeTattvas.conf"), QStringLiteral("XDG_RUNTIME_DIR"),
              QString::fromUtf8(kavora::deployment::vendorHost)})
            QVERIFY2(shown.output.contains(expected),
                     qPrintable(expected + QStringLiteral(" missing in\n") + shown.output));
        QVERIFY2(!shown.output.contains(QLatin1Char('@')), qPrintable(shown.output)); // no unfilled @VARIABLE@
    }

    // The copyright file names the holder from the build settings and the licence the metainfo declares.
    void copyright_isMachineReadableAndAgreesWithTheMetainfo()
    {
        const QString copyright = readText(installed(copyrightPath));
        const QStringList lines = copyright.split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0),
                 QStringLiteral("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"));

        // The licence is taken from the metainfo's first project_license element and must appear
        // as a License line of its own.
        const QString licence = xmlElementText(installed(metainfoPath), u"project_license");
        QVERIFY(!licence.isEmpty());
        QVERIFY2(lines.contains(QStringLiteral("License: ") + licence), qPrintable(copyright));
        const auto holderLine = std::find_if(lines.begin(), lines.end(),
                                             [](const QString &line) { return line.startsWith(u"Copyright: "); });
        QVERIFY2(holderLine != lines.end(), qPrintable(copyright));
        QVERIFY2(holderLine->endsWith(QLatin1Char(' ') + QStringLiteral(KAVORA_RIGHTS_HOLDER)),
                 qPrintable(*holderLine));
        // The rights sentence from the deployment settings must appear word for word.
        QVERIFY2(copyright.contains(QString::fromUtf8(kavora::deployment::rightsSentence)), qPrintable(copyright));
        // "@KAVORA" anywhere in the file would be a build variable left unfilled.
        QVERIFY2(!copyright.contains(QLatin1Char('@') + QStringLiteral("KAVORA")), qPrintable(copyright));
    }

    // Strict validation only objects to the vendor's plain-http addresses and an id in the reserved
    // ".example" domain, which real deployments replace. The developer tag is chosen for the build
    // machine's AppStream, so neither "unknown-tag developer" (0.16) nor "developer-name-tag-deprecated"
    // (1.0) may show.
    void metainfo_strictValidationObjectsOnlyToAddresses()
    {
        const QString appstreamcli = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
        if (appstreamcli.isEmpty())
            QSKIP("appstreamcli is not installed (Debian package appstream)");
        const Run validation = run(appstreamcli, {QStringLiteral("validate"), QStringLiteral("--strict"),
                                                  QStringLiteral("--no-net"), installed(metainfoPath)});
        const QStringList allowed{QStringLiteral("url-not-secure"), QStringLiteral("screenshot-media-url-not-secure"),
                                  QStringLiteral("cid-maybe-not-rdns")};
        // Each issue line starts with a one-letter severity and a colon, then two words; the
        // second word is the tag captured in group 1, and an optional third word is ignored.
        static const QRegularExpression issue(QStringLiteral("^[EWIP]: \\S+ (\\S+)( \\S+)?"),
                                              QRegularExpression::MultilineOption);
        int issues = 0;
        // Counts the matched issue lines, and each one must carry an allowed tag.
        for (auto it = issue.globalMatch(validation.output); it.hasNext(); ++issues) {
            const QRegularExpressionMatch match = it.next();
            QVERIFY2(allowed.contains(match.captured(1)), qPrintable(validation.output));
        }
        // A nonzero exit is accepted only when issue lines came with it, all of them allowed, so
        // the tool failing for any other reason still fails the test.
        QVERIFY2(validation.exitCode == 0 || issues > 0, qPrintable(validation.output));
    }

    void validators_acceptTheInstalledFiles_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("package"); // the Debian package that has the tool
        QTest::newRow("desktop entry") << QStringLiteral("desktop-file-validate") << QStringList{} << desktopEntryPath
                                       << QStringLiteral("desktop-file-utils");
        QTest::newRow("metainfo") << QStringLiteral("appstreamcli")
                                  << QStringList{QStringLiteral("validate"), QStringLiteral("--no-net")} << metainfoPath
                                  << QStringLiteral("appstream");
    }
    void validators_acceptTheInstalledFiles()
    {
        QFETCH(QString, tool);
        QFETCH(QStringList, options);
        QFETCH(QString, file);
        QFETCH(QString, package);
        // The tool is looked up on the PATH; when it is not found the row is skipped, and the
        // message names the package that provides it.
        const QString program = QStandardPaths::findExecutable(tool);
        if (program.isEmpty())
            QSKIP(qPrintable(tool + QStringLiteral(" is not installed (Debian package ") + package + QLatin1Char(')')));
        // options is the row's list copied by QFETCH, so appending the installed file's path
        // leaves the row's data unchanged.
        const Run validation = run(program, options << installed(file));
        // Any nonzero exit fails, with the tool's merged output as the message.
        QVERIFY2(validation.exitCode == 0, qPrintable(validation.output));
    }
};

QTEST_MAIN(DesktopIntegrationTest)
#include "desktop_integration_test.moc"
