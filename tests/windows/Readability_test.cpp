// Every text of every window reads on its ground, under the default palette and under a dark desktop
// theme, measured on the pixels the windows draw.
#include "tests/support/DesktopPalette.h"
#include "tests/support/TestApp.h"
#include "windows/ControlTable.h"
#include "windows/Readability.h"
#include "windows/Twips.h"

#include <QAbstractItemView>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionSlider>
#include <QStyleOptionViewItem>
#include <QTest>

#include <functional>

Q_DECLARE_METATYPE(kavora::FormId)

using namespace kavora;
using kavora::test::TestApp;

namespace {

// The style of Windows itself (Qt's default there) draws buttons, menus, fields and scroll bars with
// the system's light theme whatever the palette says.
bool windowsOwnStyle()
{
    return QApplication::style()->name() == QLatin1String("windowsvista");
}

// Where that style meets a dark palette the test has no case: Qt 6.4 gives a Windows program a dark
// palette only on request (-platform windows:darkmode=2).
#define SKIP_DARK_UNDER_WINDOWS_STYLE(dark)                                                                            \
    if ((dark) && windowsOwnStyle())                                                                                   \
    QSKIP("Windows' own style draws its parts light whatever the palette")

// A place where something must stand out from its ground: a text (4.5 : 1, or 3 : 1 when large) or a
// drawn symbol such as a scroll bar arrow (3 : 1).
struct Sample {
    QString what;
    QRect area; // in the grabbed widget
    double needed;
};

double neededFor(const QFont &font)
{
    const bool large = font.pointSizeF() >= 18 || (font.bold() && font.pointSizeF() >= 14);
    return large ? 3.0 : 4.5;
}

// The ground is the commonest colour of the area; the text is the colour that stands out most from it,
// among those of at least three pixels (a stray pixel of an edge is no text).
struct Look {
    QColor ground, ink;
    double contrast = 1;
};

Look lookAt(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    }
    Look look;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            look.ground = QColor::fromRgb(it.key());
        }
    }
    look.ink = look.ground;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double c = layout::contrastRatio(QColor::fromRgb(it.key()), look.ground);
        if (it.value() >= 3 && c > look.contrast) {
            look.contrast = c;
            look.ink = QColor::fromRgb(it.key());
        }
    }
    return look;
}

QRect inWindow(QWidget *w, const QRect &r)
{
    return QRect(w->mapTo(w->window(), r.topLeft()), r.size());
}

// The part of a control's area that is on screen, not covered by a sibling or cut off by its container.
QRect shown(QWidget *w, const QRect &r)
{
    return inWindow(w, r & w->visibleRegion().boundingRect());
}

QString nameOf(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// Where each control of a window shows text, and the list's scroll bar arrows.
QList<Sample> samplesOf(QWidget *window)
{
    QList<Sample> samples;
    const auto add = [&samples](QWidget *w, const QString &what, const QRect &area, double needed) {
        const QRect visible = shown(w, area);
        if (!visible.isEmpty())
            samples.append({nameOf(w) + what, visible, needed});
    };
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || w->visibleRegion().isEmpty())
            continue;
        const double needed = neededFor(w->font());
        if (qobject_cast<PictureBox *>(w)) {
            continue;
        } else if (auto *label = qobject_cast<QLabel *>(w); label && !label->text().isEmpty()) {
            add(w, {}, label->contentsRect(), needed);
        } else if (auto *button = qobject_cast<QPushButton *>(w)) {
            const QRect text = button->fontMetrics().boundingRect(
                button->rect(), Qt::AlignCenter | Qt::TextShowMnemonic, button->text());
            add(w, {}, text.adjusted(-1, -1, 1, 1) & button->rect().adjusted(3, 3, -3, -3), needed);
        } else if (auto *frame = qobject_cast<QGroupBox *>(w); frame && !frame->title().isEmpty()) {
            const QFontMetrics metrics(frame->font());
            add(w, QStringLiteral(" caption"),
                QRect(8, 0, metrics.horizontalAdvance(frame->title()) + 4, metrics.height()), needed);
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            option.subControls = QStyle::SC_All;
            const QRect field =
                combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
            add(w, {}, field, needed);
        } else if (auto *list = qobject_cast<QListWidget *>(w);
                   list && list->parentWidget() != nullptr && !qobject_cast<QComboBox *>(list->parentWidget())) {
            for (int row = 0; row < list->count(); ++row) {
                QStyleOptionViewItem option;
                option.initFrom(list);
                option.rect = list->visualItemRect(list->item(row));
                option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
                const QRect check = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
                QRect text = option.rect;
                text.setLeft(check.right() + 2);
                add(list->viewport(), QStringLiteral(" row ") + QString::number(row), text & list->viewport()->rect(),
                    needed);
            }
            // Windows' own style draws the arrows in the system's colours, greyed where they cannot
            // scroll, as in every program there.
            if (windowsOwnStyle())
                continue;
            QScrollBar *bar = list->verticalScrollBar();
            QStyleOptionSlider option;
            option.initFrom(bar);
            option.orientation = bar->orientation();
            option.minimum = bar->minimum();
            option.maximum = bar->maximum();
            option.sliderPosition = option.sliderValue = bar->value();
            option.singleStep = bar->singleStep();
            option.pageStep = bar->pageStep();
            option.subControls = QStyle::SC_All;
            for (auto [part, what] : {std::pair{QStyle::SC_ScrollBarSubLine, " arrow up"},
                                      std::pair{QStyle::SC_ScrollBarAddLine, " arrow down"}}) {
                const QRect area = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
                add(bar, QString::fromLatin1(what), area.adjusted(1, 1, -1, -1), 3.0);
            }
        } else if (auto *edit = qobject_cast<QLineEdit *>(w); edit && !qobject_cast<QComboBox *>(w->parentWidget())) {
            add(w, {}, edit->rect().adjusted(2, 2, -2, -2), needed);
        } else if (qobject_cast<QMenuBar *>(w)) {
            add(w, {}, w->rect(), needed);
        }
    }
    return samples;
}

// What reads too weakly: "name: ground/ink contrast" for each failing sample.
QStringList weakSamples(QWidget *grabbed, const QList<Sample> &samples)
{
    const QImage image = grabbed->grab().toImage();
    QStringList weak;
    for (const Sample &s : samples) {
        const Look look = lookAt(image, s.area);
        if (look.contrast < s.needed) {
            weak << QStringLiteral("%1: %2 on %3, %4 : 1")
                        .arg(s.what, look.ink.name(), look.ground.name(), QString::number(look.contrast, 'f', 2));
        }
    }
    return weak;
}

// The rows of a combo box's open drop-down list.
QStringList weakDropDownRows(QComboBox *combo)
{
    combo->showPopup();
    QAbstractItemView *view = combo->view();
    QList<Sample> rows;
    for (int row = 0; row < combo->count(); ++row) {
        // The current row takes the desktop's selection colours, both of them: the desktop answers for it.
        if (row == combo->currentIndex())
            continue;
        const QRect item = view->visualRect(combo->model()->index(row, 0));
        rows.append({combo->objectName() + QStringLiteral(" drop-down row ") + QString::number(row),
                     QRect(view->viewport()->mapTo(view->window(), item.topLeft()), item.size()).adjusted(2, 1, -2, -1),
                     4.5});
    }
    const QStringList weak = weakSamples(view->window(), rows);
    combo->hidePopup();
    return weak;
}

} // namespace

class ReadabilityTest : public test::WidgetSuite {
    Q_OBJECT
private Q_SLOTS:
    void everyText_readsOnItsGround_data()
    {
        QTest::addColumn<FormId>("window");
        QTest::addColumn<bool>("dark");
        const std::pair<FormId, const char *> windows[] = {
            {FormId::Main, "selection"}, {FormId::Display, "card"}, {FormId::About, "About"}, {FormId::Exit, "exit"}};
        for (const auto &[id, name] : windows) {
            QTest::addRow("%s, default palette", name) << id << false;
            QTest::addRow("%s, dark desktop", name) << id << true;
        }
    }
    void everyText_readsOnItsGround()
    {
        QFETCH(FormId, window);
        QFETCH(bool, dark);
        SKIP_DARK_UNDER_WINDOWS_STYLE(dark);
        test::DesktopPalette desktop(dark);
        TestApp app;
        Form *form = &app.reach(window);
        QVERIFY(QTest::qWaitForWindowExposed(form));

        const QList<Sample> samples = samplesOf(form);
        QVERIFY2(samples.size() >= 5, "the window's texts were found");
        QStringList weak = weakSamples(form, samples);
        for (QComboBox *combo : form->findChildren<QComboBox *>())
            weak << weakDropDownRows(combo);
        QVERIFY2(weak.isEmpty(), qPrintable(weak.join(QStringLiteral("; "))));
    }

    // Both drop-downs of the selection show their value on a white field, whatever the desktop's theme,
    // and the value reads on it.
    void dropDownFields_areWhite_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("combo");
        for (const char *combo : {"cmbTattwaElement", "cmbTimeDuration"}) {
            QTest::addRow("%s, default palette", combo) << false << QString::fromLatin1(combo);
            QTest::addRow("%s, dark desktop", combo) << true << QString::fromLatin1(combo);
        }
    }
    void dropDownFields_areWhite()
    {
        QFETCH(bool, dark);
        QFETCH(QString, combo);
        SKIP_DARK_UNDER_WINDOWS_STYLE(dark);
        test::DesktopPalette desktop(dark);
        TestApp app;
        Form &main = app.reach(FormId::Main);
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        auto *box = main.findChild<QComboBox *>(combo);
        QVERIFY(!box->currentText().isEmpty());
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = true;
        option.subControls = QStyle::SC_All;
        const QRect field =
            box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        const Look look = lookAt(main.grab().toImage(), inWindow(box, field));
        QCOMPARE(look.ground.name(), QStringLiteral("#ffffff"));
        QVERIFY2(look.contrast >= 4.5, qPrintable(look.ink.name()));
    }

    void contrastRatio_measuresAsTheGuidelines()
    {
        const struct {
            QRgb a, b;
            double ratio;
        } cases[] = {{0x000000, 0xFFFFFF, 21.0},
                     {0xFFFFFF, 0xFFFFFF, 1.0},
                     {0x777777, 0xFFFFFF, 4.48},
                     {0x0000FF, 0xFFFFFF, 8.59}};
        for (const auto &c : cases) {
            QCOMPARE(qRound(layout::contrastRatio(QColor::fromRgb(c.a), QColor::fromRgb(c.b)) * 100),
                     qRound(c.ratio * 100));
            QCOMPARE(qRound(layout::contrastRatio(QColor::fromRgb(c.b), QColor::fromRgb(c.a)) * 100),
                     qRound(c.ratio * 100));
        }
    }
};

QTEST_MAIN(ReadabilityTest)
#include "Readability_test.moc"
