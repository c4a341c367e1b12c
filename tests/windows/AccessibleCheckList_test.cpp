// A check list as assistive technology meets it: each row a check box named by its text, checked while
// marked, focused while current, and each change of a mark sent as a state change of its row.
#include "tests/support/AccessibleEventSpy.h"
#include "tests/support/WidgetSuite.h"
#include "windows/Accessibility.h"
#include "windows/CheckListBox.h"

#include <QAccessible>
#include <QPushButton>
#include <QTest>

using namespace kavora;
using kavora::test::AccessibleEventSpy;

namespace {

const QStringList tejasRows{"Akasha in Tejas", "Vayu in Tejas", "Tejas in Tejas", "Apas in Tejas"};

// The list of Tejas's four rows, "Vayu in Tejas" marked, on an active window beside a button.
struct Fixture {
    QWidget window;
    CheckListBox *list;
    QPushButton *elsewhere;

    Fixture()
    {
        accessibility::install(); // before the list: Qt keeps the first interface made for it
        list = new CheckListBox(&window);
        list->setGeometry(10, 10, 160, 80);
        elsewhere = new QPushButton(QStringLiteral("Proceed"), &window);
        elsewhere->setGeometry(10, 100, 80, 24);
        list->setRows(tejasRows);
        list->setMarked(1, true);
        window.show();
    }

    QAccessibleInterface *iface() const { return QAccessible::queryAccessibleInterface(list); }

    // Makes `row` the current row with the keyboard focus, leaving every mark as it is.
    void focusRow(int row)
    {
        list->setFocus();
        list->setCurrentItem(list->item(row), QItemSelectionModel::NoUpdate);
    }
};

enum class Change { Space, Click, Toggle, Program };

} // namespace

class AccessibleCheckListTest : public test::WidgetSuite {
    Q_OBJECT
private Q_SLOTS:
    void rows_areCheckBoxes()
    {
        Fixture f;
        QAccessibleInterface *list = f.iface();
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->childCount(), tejasRows.size());
        for (int row = 0; row < tejasRows.size(); ++row) {
            QAccessibleInterface *box = list->child(row);
            QVERIFY(box);
            QCOMPARE(box->role(), QAccessible::CheckBox);
            QCOMPARE(box->text(QAccessible::Name), tejasRows[row]);
            QCOMPARE(box->text(QAccessible::Description), QStringLiteral("%1 of 4").arg(row + 1));
            QVERIFY(box->state().checkable);
            QCOMPARE(bool(box->state().checked), row == 1);
            // Its place: the same object on every request, under the list, at its index and its rectangle.
            QCOMPARE(list->child(row), box);
            QCOMPARE(box->parent(), list);
            QCOMPARE(list->indexOfChild(box), row);
            const QRect shown = box->rect();
            if (row < 2) {
                QVERIFY(list->rect().contains(shown));
                QCOMPARE(list->childAt(shown.center().x(), shown.center().y()), box);
            }
        }
        QCOMPARE(list->child(tejasRows.size()), nullptr);
        QCOMPARE(list->child(-1), nullptr);
    }

    void focus_restsOnTheCurrentRow()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QAccessibleInterface *list = f.iface();
        f.focusRow(2);
        QCOMPARE(list->focusChild(), list->child(2));
        for (int row = 0; row < tejasRows.size(); ++row)
            QCOMPARE(bool(list->child(row)->state().focused), row == 2);
        f.elsewhere->setFocus();
        QCOMPARE(list->focusChild(), nullptr);
        QVERIFY(!list->child(2)->state().focused);
    }

    // However the focus reaches the list, the row it stands on is announced after the list, with its
    // mark; a list without rows announces none.
    void reachingTheList_announcesTheCurrentRow_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("current");   // -1: no rows, -2: rows just filled, no current one
        QTest::addColumn<int>("announced"); // -1: none
        QTest::newRow("Tab, to a list just filled") << QStringLiteral("Tab") << -2 << 0;
        QTest::newRow("Tab, back to a marked row") << QStringLiteral("Tab") << 1 << 1;
        QTest::newRow("Shift+Tab") << QStringLiteral("Backtab") << 2 << 2;
        QTest::newRow("the program") << QStringLiteral("program") << 3 << 3;
        QTest::newRow("no rows") << QStringLiteral("Tab") << -1 << -1;
    }
    void reachingTheList_announcesTheCurrentRow()
    {
        QFETCH(QString, how);
        QFETCH(int, current);
        QFETCH(int, announced);
        Fixture f;
        f.window.setFocusPolicy(Qt::NoFocus);
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        if (current == -1)
            f.list->setRows({});
        else if (current == -2)
            f.list->setRows(tejasRows);
        else
            f.list->setCurrentItem(f.list->item(current), QItemSelectionModel::NoUpdate);
        f.elsewhere->setFocus();
        QCoreApplication::processEvents(); // what the window's opening announced is out of the way
        f.iface()->child(0);               // a screen reader has met the rows

        AccessibleEventSpy spy;
        if (how == u"program")
            f.list->setFocus();
        else
            QTest::keyClick(f.elsewhere, how == u"Tab" ? Qt::Key_Tab : Qt::Key_Backtab);
        QTRY_VERIFY(f.list->hasFocus());
        QCoreApplication::processEvents(); // the announcement follows Qt's own of the list

        const QList<test::AccessibleEventRecord> sent = spy.events(QAccessible::Focus, f.list);
        if (announced < 0) {
            QVERIFY(sent.isEmpty());
            return;
        }
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].child, announced);
        QCOMPARE(sent[0].name, tejasRows[announced]);
        QCOMPARE(sent[0].checked, f.list->isMarked(announced));

        // The focus moving on announces nothing more of the list.
        f.elsewhere->setFocus();
        QCoreApplication::processEvents();
        QCOMPARE(spy.events(QAccessible::Focus, f.list).size(), 1);
    }

    void markChanges_areSentAsStateChanges_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<bool>>("sent"); // the row's checked state with each event, none if empty
        QTest::newRow("Space marks") << Change::Space << 2 << QList<bool>{true};
        QTest::newRow("Space unmarks") << Change::Space << 1 << QList<bool>{false};
        QTest::newRow("a click marks") << Change::Click << 0 << QList<bool>{true};
        QTest::newRow("the toggle action unmarks") << Change::Toggle << 1 << QList<bool>{false};
        QTest::newRow("the program marks") << Change::Program << 3 << QList<bool>{true};
        QTest::newRow("the program keeps a mark") << Change::Program << 1 << QList<bool>{};
    }
    void markChanges_areSentAsStateChanges()
    {
        QFETCH(Change, change);
        QFETCH(int, row);
        QFETCH(QList<bool>, sent);
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.focusRow(row);
        QAccessibleInterface *box = f.iface()->child(row); // as a screen reader learns of it
        const bool markedBefore = f.list->isMarked(row);

        AccessibleEventSpy spy;
        switch (change) {
        case Change::Space:
            QTest::keyClick(f.list, Qt::Key_Space);
            break;
        case Change::Click:
            QTest::mouseClick(f.list->viewport(), Qt::LeftButton, {},
                              f.list->visualItemRect(f.list->item(row)).center());
            break;
        case Change::Toggle:
            box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
            break;
        case Change::Program:
            f.list->setMarked(row, true);
            break;
        }

        QList<bool> checked;
        for (const test::AccessibleEventRecord &e : spy.events(QAccessible::StateChanged, f.list)) {
            QCOMPARE(e.child, row);
            QCOMPARE(e.name, tejasRows[row]);
            checked << e.checked;
        }
        QCOMPARE(checked, sent);
        QCOMPARE(f.list->isMarked(row), sent.isEmpty() ? markedBefore : sent.last());
        QCOMPARE(bool(box->state().checked), f.list->isMarked(row));
    }

    // The rows of another tattva are other objects: none keeps the name of a row that is gone.
    void newRows_replaceTheOldOnes()
    {
        Fixture f;
        QAccessibleInterface *list = f.iface();
        const QAccessible::Id old = QAccessible::uniqueId(list->child(0));
        f.list->setRows({QStringLiteral("Akasha in Apas"), QStringLiteral("Vayu in Apas")});
        QCOMPARE(QAccessible::accessibleInterface(old), nullptr);
        QCOMPARE(list->childCount(), 2);
        QCOMPARE(list->child(0)->text(QAccessible::Name), QStringLiteral("Akasha in Apas"));
        QVERIFY(!list->child(1)->state().checked);
    }
};

QTEST_MAIN(AccessibleCheckListTest)
#include "AccessibleCheckList_test.moc"
