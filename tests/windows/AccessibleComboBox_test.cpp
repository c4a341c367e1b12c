// A combo box's value as a screen reader can tell it: each change while the box holds the focus is
// sent as the focus of the current row of its drop-down list, and a drop-down list without an edit
// field shows its value as its text.
#include "tests/support/AccessibleEventSpy.h"
#include "tests/support/WidgetSuite.h"
#include "windows/Accessibility.h"
#include "windows/DropDownList.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QPushButton>
#include <QTest>

using namespace kavora;
using kavora::test::AccessibleEventSpy;

namespace {

// The two boxes of the selection window, on an active window beside a button.
struct Fixture {
    QWidget window;
    QComboBox *tattva;
    DropDownList *duration;
    QPushButton *elsewhere;

    Fixture()
    {
        accessibility::install(); // before the boxes: Qt keeps the first interface made for each
        tattva = new QComboBox(&window);
        tattva->setEditable(true);
        tattva->addItems({QStringLiteral("Akasha"), QStringLiteral("Vayu"), QStringLiteral("Tejas")});
        tattva->setGeometry(10, 10, 160, 24);
        duration = new DropDownList(&window);
        duration->addItems({QStringLiteral("10 sec"), QStringLiteral("20 sec"), QStringLiteral("30 sec")});
        duration->setGeometry(10, 40, 160, 24);
        elsewhere = new QPushButton(QStringLiteral("Proceed"), &window);
        elsewhere->setGeometry(10, 70, 80, 24);
        window.show();
    }

    QComboBox *box(bool editable) const { return editable ? tattva : duration; }
};

enum class Change { KeyDown, KeyUp, Program };

} // namespace

class AccessibleComboBoxTest : public test::WidgetSuite {
    Q_OBJECT
private Q_SLOTS:
    void valueChanges_focusTheCurrentRow_data()
    {
        QTest::addColumn<bool>("editable");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<int>("from");
        QTest::addColumn<Change>("change");
        QTest::addColumn<QStringList>("announced");
        QTest::newRow("drop-down, Down") << false << true << 0 << Change::KeyDown << QStringList{"20 sec"};
        QTest::newRow("drop-down, Up") << false << true << 2 << Change::KeyUp << QStringList{"20 sec"};
        QTest::newRow("drop-down, the program") << false << true << 0 << Change::Program << QStringList{"30 sec"};
        QTest::newRow("editable, Down") << true << true << 0 << Change::KeyDown << QStringList{"Vayu"};
        QTest::newRow("editable, the program") << true << true << 0 << Change::Program << QStringList{"Tejas"};
        // The focus stays where the user is: a box without it announces nothing.
        QTest::newRow("drop-down without the focus") << false << false << 0 << Change::Program << QStringList{};
        QTest::newRow("editable without the focus") << true << false << 0 << Change::Program << QStringList{};
        QTest::newRow("Up on the first row") << false << true << 0 << Change::KeyUp << QStringList{};
    }
    void valueChanges_focusTheCurrentRow()
    {
        QFETCH(bool, editable);
        QFETCH(bool, focused);
        QFETCH(int, from);
        QFETCH(Change, change);
        QFETCH(QStringList, announced);
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QComboBox *box = f.box(editable);
        box->setCurrentIndex(from);
        (focused ? static_cast<QWidget *>(box) : f.elsewhere)->setFocus();

        AccessibleEventSpy spy;
        if (change == Change::Program)
            box->setCurrentIndex(2);
        else
            QTest::keyClick(box, change == Change::KeyDown ? Qt::Key_Down : Qt::Key_Up);

        QStringList names;
        for (const test::AccessibleEventRecord &e : spy.events(QAccessible::Focus, box->view())) {
            QCOMPARE(e.child, box->currentIndex());
            names << e.name;
        }
        QCOMPARE(names, announced);
        QVERIFY(spy.events(QAccessible::Focus, f.elsewhere).isEmpty());
    }

    void dropDown_readsItsValueAsText()
    {
        Fixture f;
        QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(f.duration)->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("10 sec"));
        f.duration->setCurrentIndex(1);
        QCOMPARE(text->characterCount(), 6);
        QCOMPARE(text->text(0, -1), QStringLiteral("20 sec"));
        QCOMPARE(text->text(3, 6), QStringLiteral("sec"));
        QCOMPARE(text->text(4, 99), QStringLiteral("ec"));
        // An editable box's value is the text of its edit field, a child of its own.
        QCOMPARE(QAccessible::queryAccessibleInterface(f.tattva)->textInterface(), nullptr);
    }
};

QTEST_MAIN(AccessibleComboBoxTest)
#include "AccessibleComboBox_test.moc"
