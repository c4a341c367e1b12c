#include "windows/Menus.h"

#include "windows/Readability.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace kavora::layout {

QHash<QString, QAction *> buildMenus(QMainWindow *window, std::span<const MenuRow> rows)
{
    QHash<QString, QAction *> actions;
    QHash<QString, QMenu *> menus;
    QMenuBar *bar = window->menuBar();
    // Menus take the desktop's colours and font, whatever the window's own are.
    bar->setPalette(desktopPalette());
    // Every property set, so nothing comes from the window's font; the very font the desktop gives,
    // so its engine is the one every line edit has already loaded.
    QFont menuFont = QApplication::font();
    menuFont.setResolveMask(QFont::AllPropertiesResolved);
    bar->setFont(menuFont);
    bar->setAutoFillBackground(true);
    for (const MenuRow &row : rows) {
        QMenu *parentMenu = menus.value(row.parent);
        QAction *action = nullptr;
        switch (row.kind) {
        case MenuKind::Menu: {
            QMenu *menu = parentMenu ? parentMenu->addMenu(row.caption) : bar->addMenu(row.caption);
            menu->setObjectName(row.name);
            menus.insert(row.name, menu);
            action = menu->menuAction();
            break;
        }
        case MenuKind::Item:
        case MenuKind::BarItem:
            action = parentMenu ? parentMenu->addAction(row.caption) : bar->addAction(row.caption);
            break;
        case MenuKind::Separator:
            action = parentMenu ? parentMenu->addSeparator() : bar->addSeparator();
            break;
        }
        action->setObjectName(row.name);
        action->setEnabled(row.enabled);
        // A switched-off item is not shown at all: it can never be chosen, and a greyed entry
        // would only promise something that never comes.
        action->setVisible(row.enabled);
        actions.insert(row.name, action);
    }
    return actions;
}

} // namespace kavora::layout
