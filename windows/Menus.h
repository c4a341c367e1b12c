#pragma once

#include <QHash>
#include <QString>

#include <span>

class QAction;
class QMainWindow;

namespace kavora::layout {

enum class MenuKind { Menu, Item, Separator, BarItem };

struct MenuRow {
    QString name;
    QString parent; // empty for the menu bar
    MenuKind kind;
    QString caption;
    bool enabled = true;
};

// Builds the menu bar; returns the actions (menus included) by name.
QHash<QString, QAction *> buildMenus(QMainWindow *window, std::span<const MenuRow> rows);

} // namespace kavora::layout
