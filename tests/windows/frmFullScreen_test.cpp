/*
 * Checks the full-screen session window against a fake clock, scheduled fake events and fake
 * message boxes. It covers which preview slot's picture shows and when, when the continue question
 * comes, what Yes and No do, closing the window mid-run, and where the picture box is centred.
 * Each test marks rows and a duration with app.proceed, then presses the card's start button.
 * watchQuestions hooks message boxes so that every question records the clock time, the row then
 * shown and the visible windows.
 */
#include "tests/support/TestApp.h"

#include <QPointer>
#include <QTest>

using namespace kavora;
using kavora::test::samePicture;
using kavora::test::TestApp;

namespace {

// The row whose preview slot the session window shows now, or -1 for none of them.
int shownRow(TestApp &app)
{
    // With no session window loaded, no row counts as shown.
    if (!app.forms.isLoaded(FormId::FullScreen))
        return -1;
    const QPixmap shown = app.forms.FullScreen().picFullScreen->picture();
    // The shown picture is compared with each of the main form's four preview slots; the first
    // match wins, so two slots with the same picture report the lower row.
    for (int row = 0; row < 4; ++row) {
        if (samePicture(shown, app.forms.Main().slot(row)->picture()))
            return row;
    }
    return -1;
}

// A continuation question: when it came, which symbol stayed behind it, what was on screen.
struct Question {
    // The fake clock's time, in seconds, when the question was shown.
    double at;
    int row; // the symbol behind the box
    // The names of the windows visible while the question was up.
    QStringList windows;
};

// Starts the session from the card and lets it run on the fake clock until it returns.
void runSession(TestApp &app)
{
    app.forms.Display().cmdStartSession->click();
    QCoreApplication::processEvents();
}

} // namespace

class FrmFullScreenTest : public test::WidgetSuite {
    Q_OBJECT

    QList<Question> questions;

    void watchQuestions(TestApp &app)
    {
        // Records from an earlier run are dropped, and onShow is replaced, so call this before
        // runSession and after any other onShow hook.
        questions.clear();
        app.fakes.messages.onShow = [this, &app](const test::RecordedMessage &) {
            questions.append({app.fakes.clock.now, shownRow(app), test::visibleWindows()});
        };
    }

private Q_SLOTS:
    void oneMarkedRow_showsItsSymbolForTheDuration_thenAsks_data()
    {
        // position selects the duration box's entry, and seconds is the expected wait: 10, 20 or
        // 30, and none for -1.
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("seconds");
        QTest::newRow("10 sec") << 0 << 10.0;
        QTest::newRow("20 sec") << 1 << 20.0;
        QTest::newRow("30 sec") << 2 << 30.0;
        QTest::newRow("no position: no wait") << -1 << 0.0;
    }
    void oneMarkedRow_showsItsSymbolForTheDuration_thenAsks()
    {
        QFETCH(int, position);
        QFETCH(double, seconds);
        TestApp app;
        app.start();
        app.proceed(0, {2});
        app.forms.Main().cmbTimeDuration->setCurrentIndex(position);
        watchQuestions(app);
        // One No ends the session after its first question.
        app.fakes.messages.answers = {MessageAnswer::No};
        const double start = app.fakes.clock.now;
        runSession(app);

        QCOMPARE(questions.size(), 1);
        // The question comes exactly one duration after the start; for example, position 1 asks at
        // start + 20.
        QCOMPARE(questions[0].at, start + seconds);
        QCOMPARE(questions[0].row, 2);
        // While the question is up, only the session window is visible.
        QCOMPARE(questions[0].windows, QStringList{"frmFullScreen"});
        test::checkMessage(app.fakes.messages.shown[0],
                           QStringLiteral("Do you want to continue Tattva Vision Session?"), MessageIcon::None,
                           MessageButtons::YesNo);
    }

    void fourRowsOfThirtySeconds_followInRowOrder_andAskAfter120()
    {
        TestApp app;
        app.start();
        app.proceed(1, {0, 1, 2, 3}, 2);
        watchQuestions(app);
        app.fakes.messages.answers = {MessageAnswer::No};
        const double start = app.fakes.clock.now;
        QList<std::pair<double, int>> seen;
        // The samples sit 0.1 s either side of each 30 s change, so a change made early or late
        // would be seen.
        for (double t : {0.5, 29.9, 30.1, 59.9, 60.1, 89.9, 90.1, 119.9})
            app.fakes.events.at(start + t, [&, t] { seen.append({t, shownRow(app)}); });
        runSession(app);

        const QList<std::pair<double, int>> expected = {{0.5, 0},  {29.9, 0}, {30.1, 1}, {59.9, 1},
                                                        {60.1, 2}, {89.9, 2}, {90.1, 3}, {119.9, 3}};
        QCOMPARE(seen, expected);
        QCOMPARE(questions.size(), 1);
        // Four rows of 30 s put the question at 120 s, with the last row still showing.
        QCOMPARE(questions[0].at, start + 120);
        QCOMPARE(questions[0].row, 3);
    }

    void yes_runsAgainFromTheFirstFilledSlot()
    {
        TestApp app;
        app.start();
        // Rows 1 and 3 at 10 s each make every run last 20 s.
        app.proceed(2, {1, 3}, 0);
        watchQuestions(app);
        app.fakes.messages.answers = {MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::No};
        const double start = app.fakes.clock.now;
        QList<int> rows;
        for (double t : {5, 15, 25, 35, 45, 55})
            app.fakes.events.at(start + t, [&] { rows << shownRow(app); });
        // Each question is made ready while the run's last symbol shows, so that it comes on time.
        QList<std::pair<double, int>> prepared;
        app.fakes.messages.onPrepare = [&](const test::RecordedMessage &box) {
            test::checkMessage(box, QStringLiteral("Do you want to continue Tattva Vision Session?"), MessageIcon::None,
                               MessageButtons::YesNo);
            prepared.append({app.fakes.clock.now - start, shownRow(app)});
        };
        runSession(app);

        QCOMPARE(rows, (QList<int>{1, 3, 1, 3, 1, 3}));
        QCOMPARE(prepared.size(), 3);
        for (int run = 0; run < 3; ++run) {
            QCOMPARE(prepared[run].second, 3);
            // Run n's question is prepared during its second symbol, between 20n + 10 and 20n +
            // 20; run 1, for example, prepares it between 30 and 40.
            QVERIFY2(prepared[run].first > 20 * run + 10 && prepared[run].first < 20 * run + 20,
                     qPrintable(QString::number(prepared[run].first)));
        }
        QCOMPARE(questions.size(), 3);
        QCOMPARE(questions[0].at, start + 20);
        QCOMPARE(questions[1].at, start + 40);
        QCOMPARE(questions[2].at, start + 60);
        // After the final No, the card is the only visible window again.
        QCOMPARE(test::visibleWindows(), QStringList{"frmDisplay"});
    }

    void aThousandYes_keepTheStackFlat()
    {
        TestApp app;
        app.start();
        app.proceed(0, {0}, 0);
        app.fakes.messages.answers.assign(1000, MessageAnswer::Yes);
        app.fakes.messages.answers.push_back(MessageAnswer::No);
        QSet<quintptr> depths;
        app.fakes.messages.onShow = [&depths](const test::RecordedMessage &) {
            // The address of a local stands for the stack depth at which the hook runs; one
            // distinct address over 1001 calls means no answer nests inside another.
            const char here = 0;
            depths.insert(quintptr(&here));
        };
        const double start = app.fakes.clock.now;
        runSession(app);

        QCOMPARE(app.fakes.messages.shown.size(), 1001);
        // Each of the 1001 runs shows its one symbol for 10 s.
        QCOMPARE(app.fakes.clock.now, start + 1001 * 10);
        // Every question is asked from the same frame: the answers do not nest.
        QCOMPARE(depths.size(), 1);
        QCOMPARE(test::visibleWindows(), QStringList{"frmDisplay"});
    }

    void no_bringsBackTheCardUnchanged_andTheSelectionStaysHidden()
    {
        TestApp app;
        app.start();
        frmDisplay &card = app.proceed(3, {0, 2}, 1);
        // A label changed before the session must come through it unchanged, which shows that the
        // card is neither reloaded nor rewritten.
        card.lblPrinciple->setText(QStringLiteral("written before the session"));
        const QList<Label *> labels = card.findChildren<Label *>();
        QStringList before;
        for (Label *label : labels)
            before << label->text();
        const QImage symbol = card.picTattwa->picture().toImage();
        app.fakes.messages.answers = {MessageAnswer::No};
        runSession(app);
        test::flushDeletes();

        QCOMPARE(test::visibleWindows(), QStringList{"frmDisplay"});
        // It is the same object, so the card was not recreated.
        QCOMPARE(&app.forms.Display(), &card);
        QStringList after;
        for (Label *label : labels)
            after << label->text();
        QCOMPARE(after, before);
        QCOMPARE(card.picTattwa->picture().toImage(), symbol);
        QVERIFY(!app.forms.isLoaded(FormId::FullScreen));
        QVERIFY(app.forms.sessionWindowClosed);
        QVERIFY(!app.forms.Main().isVisible());
        QVERIFY(!app.forms.Exit().isVisible());
    }

    void closingMidRun_bringsBackTheCardAtOnce_asksNothing_andTheNextSessionRuns_data()
    {
        QTest::addColumn<double>("closeAt");
        QTest::newRow("during the first symbol") << 5.0;
        QTest::newRow("during the second symbol") << 15.0;
    }
    void closingMidRun_bringsBackTheCardAtOnce_asksNothing_andTheNextSessionRuns()
    {
        QFETCH(double, closeAt);
        TestApp app;
        app.start();
        app.proceed(4, {0, 3}, 0);
        watchQuestions(app);
        // Should the abandoned run ask after all, this ends it.
        app.fakes.messages.answers = {MessageAnswer::No};
        const double start = app.fakes.clock.now;
        QStringList onScreenAfterClose;
        // With two 10 s symbols, closing at 5 s or 15 s falls in the first or the second of them.
        app.fakes.events.at(start + closeAt, [&] {
            app.forms.FullScreen().close();
            onScreenAfterClose = test::visibleWindows();
        });
        runSession(app);

        QCOMPARE(onScreenAfterClose, QStringList{"frmDisplay"});
        QVERIFY(questions.isEmpty());
        QVERIFY(app.forms.sessionWindowClosed);
        // The abandoned run ends at once instead of waiting out its symbols unseen.
        QCOMPARE(app.fakes.clock.now, start + closeAt);
        test::flushDeletes();
        QVERIFY(!app.forms.isLoaded(FormId::FullScreen));

        const double next = app.fakes.clock.now;
        // A new session after the abandoned one runs in full: two 10 s symbols and a question at
        // +20 while row 3 shows.
        runSession(app);
        QCOMPARE(questions.size(), 1);
        QCOMPARE(questions[0].at, next + 20);
        QCOMPARE(questions[0].row, 3);
        QCOMPARE(test::visibleWindows(), QStringList{"frmDisplay"});
    }

    void centring_usesTheWholeScreenAndTheDesignSize_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPointF>("twips");
        QTest::addColumn<QPoint>("pixels");
        // The expected values follow (screen * 15 - 2055) / 2 for x and (screen * 15 - 1695) / 2
        // for y in twips, divided by 15 for pixels: 6652.5 / 15 = 443.5 gives 444. Halves round
        // away from zero, so -18.5 gives -19.
        QTest::newRow("1024 x 768") << QSize(1024, 768) << QPointF(6652.5, 4912.5) << QPoint(444, 328);
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QPointF(13372.5, 7252.5) << QPoint(892, 484);
        QTest::newRow("smaller than the box") << QSize(100, 80) << QPointF(-277.5, -247.5) << QPoint(-19, -17);
    }
    void centring_usesTheWholeScreenAndTheDesignSize()
    {
        QFETCH(QSize, screen);
        QFETCH(QPointF, twips);
        QFETCH(QPoint, pixels);
        QCOMPARE(frmFullScreen::centredPlacement(screen), twips);

        TestApp app;
        app.start();
        app.fakes.screen.size = screen;
        app.proceed(0, {1});
        app.fakes.messages.answers = {MessageAnswer::No};
        PictureBox *box = nullptr;
        // This check runs while the question is up, after a picture has resized the box to 122 by
        // 122 without moving it.
        app.fakes.messages.onShow = [&](const test::RecordedMessage &) {
            box = app.forms.FullScreen().picFullScreen;
            QCOMPARE(box->pos(), pixels);
            QCOMPARE(box->size(), QSize(122, 122));
        };
        // There is no processEvents yet, so the window can be checked just after loading, before
        // the run shows any symbol.
        app.forms.Display().cmdStartSession->click();
        // Placed at load, before any picture: the design size.
        QPointer<PictureBox> before = app.forms.FullScreen().picFullScreen;
        QCOMPARE(before->pos(), pixels);
        QCOMPARE(before->size(), QSize(137, 113));
        QVERIFY(!before->hasPicture());
        QCoreApplication::processEvents();
        // A non-null box shows that the hook ran and made its checks.
        QVERIFY(box);
    }

    void everySession_loadsTheWindowAnew_andCentresAgain()
    {
        TestApp app;
        app.start();
        app.proceed(0, {1});
        app.fakes.messages.answers = {MessageAnswer::No, MessageAnswer::No};
        runSession(app);
        // The first session window is deleted before the second session, so the second click loads
        // a new one and centres it for the new screen size.
        test::flushDeletes();
        app.fakes.screen.size = QSize(800, 600);
        app.forms.Display().cmdStartSession->click();
        // (800*15 - 2055) / 2 = 4972.5 twips, (600*15 - 1695) / 2 = 3652.5 twips
        QCOMPARE(app.forms.FullScreen().picFullScreen->pos(), QPoint(332, 244));
        QCoreApplication::processEvents();
        // Both sessions asked their question, one each.
        QCOMPARE(app.fakes.messages.shown.size(), 2);
    }
};

QTEST_MAIN(FrmFullScreenTest)
#include "frmFullScreen_test.moc"
