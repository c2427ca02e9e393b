#include "platform/ui/controls.h"

#include "platform/ui/screen.h"

#include <QMenu>
#include <QMenuBar>

namespace ui {

// ---- Menus --------------------------------------------------------------------------

namespace {

void set_common(QAction* a, const menu_item& item)
{
    a->setObjectName(qstr(item.name));
    a->setVisible(item.visible);
    a->setEnabled(item.enabled);
}

void add_items(QWidget* container, const std::vector<menu_item>& items)
{
    for (const menu_item& item : items) {
        auto* bar = qobject_cast<QMenuBar*>(container);
        auto* menu = qobject_cast<QMenu*>(container);
        if (!item.items.empty()) {
            QMenu* sub = bar ? bar->addMenu(qstr(item.caption)) : menu->addMenu(qstr(item.caption));
            sub->setObjectName(qstr(item.name));
            set_common(sub->menuAction(), item);
            add_items(sub, item.items);
            continue;
        }
        QAction* a = bar ? bar->addAction(qstr(item.caption)) : menu->addAction(qstr(item.caption));
        set_common(a, item);
        if (!item.shortcut.empty())
            a->setShortcut(QKeySequence(qstr(item.shortcut)));
        if (item.action)
            QObject::connect(a, &QAction::triggered, a, [a, f = handler<void()>(item.action)] { f.from(a); });
    }
}

// The window whose menu bar a menu action hangs from.
QWidget* menu_window(const QAction* a)
{
    for (QObject* p = a->parent(); p; p = p->parent())
        if (auto* bar = qobject_cast<QMenuBar*>(p))
            return bar->window();
    return nullptr;
}

}  // namespace

void build_menus(QMenuBar* bar, const std::vector<menu_item>& items)
{
    add_items(bar, items);
}

bool choose_menu_item(QWidget* window, std::string_view name)
{
    if (!window)
        return false;
    QAction* a = nullptr;
    for (QAction* candidate : window->findChildren<QAction*>(qstr(name))) {
        // Screens owned by the window have menus of their own: only the window's count.
        if (menu_window(candidate) != window)
            continue;
        // A submenu's own action carries its name too; the command is the one wanted.
        a = candidate;
        if (!candidate->menu())
            break;
    }
    if (!a || !a->isVisible() || !a->isEnabled())
        return false;
    // Every menu on the way to the item must be shown and usable too.
    for (QObject* p = a->parent(); p; p = p->parent()) {
        if (auto* m = qobject_cast<QMenu*>(p)) {
            if (!m->menuAction()->isVisible() || !m->menuAction()->isEnabled())
                return false;
        }
    }
    a->trigger();
    return true;
}

}  // namespace ui
