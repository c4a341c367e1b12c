// The floor: the least a Qt 6 Widgets program with the same first window must pay. A QMainWindow
// titled like the program's main window, with its menu bar (same menus, same items) and a fixed
// 601 x 434 client area, and nothing else: no pictures, no fonts, no settings, no style.
//
// Built a second time as floor_busy (FLOOR_BUSY=1): the same window plus a 0 ms timer that keeps
// the event loop spinning, to show that the idle-CPU figure catches a busy program.
#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>
#ifdef FLOOR_BUSY
#include <QTimer>
#endif

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Kavora Tattvas v1.15"));
    QMenuBar *bar = w.menuBar();
    QMenu *file = bar->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"), &w, &QWidget::close);
    QMenu *help = bar->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&Online Help"));
    help->addAction(QStringLiteral("&Visit Us Online"));
    help->addSeparator();
    help->addAction(QStringLiteral("Check for Software &Update"));
    help->addSeparator();
    help->addAction(QStringLiteral("&About Software"));
    bar->addAction(QStringLiteral("&Donate"));
    bar->addAction(QStringLiteral("Make Money &Online"))->setVisible(false);

    auto *central = new QWidget(&w);
    central->setFixedSize(601, 434);
    w.setCentralWidget(central);
    w.layout()->setSizeConstraint(QLayout::SetFixedSize);
    w.show();

#ifdef FLOOR_BUSY
    QTimer spin;
    spin.setInterval(0);
    QObject::connect(&spin, &QTimer::timeout, [] {});
    spin.start();
#endif
    return app.exec();
}
