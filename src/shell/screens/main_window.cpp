/*
 * Builds the main window's menus from the entries of main_menu() and runs what a chosen item
 * names. Each item without a submenu calls choose, which asks the exit question, runs a registered
 * command, or loads a registered screen and shows it in the way the entry's action asks for.
 * Activating the window sets the items enabled or disabled again and rewrites the title.
 */
#include "shell/screens/main_window.h"

#include "shell/screens/startup.h"

#include "platform/files/files.h"
#include "platform/store/store.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/failures.h"
#include "platform/ui/openers.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>

namespace {

// A static inside the function is made at its first use, so it is ready whether set_program_end or
// exit_question comes first.
std::function<void()>& program_end()
{
    static std::function<void()> end = [] { QCoreApplication::exit(0); };
    return end;
}

// An entry that names no target, such as a submenu, counts as available.
bool target_available(const main_menu_entry& e)
{
    if (e.target.empty())
        return true;
    return e.action == menu_action::command ? ui::is_command_registered(e.target)
                                            : ui::is_screen_registered(e.target);
}

ui::menu_item to_menu_item(MDIForm1* window, const main_menu_entry& e)
{
    ui::menu_item m;
    m.name = e.name;
    m.caption = e.caption;
    m.shortcut = e.shortcut;
    m.visible = e.visible;
    m.enabled = e.enabled && target_available(e);
    for (const main_menu_entry& child : e.items)
        m.items.push_back(to_menu_item(window, child));
    // The action keeps a reference to the entry, so the entries of main_menu() must live as long
    // as the menus.
    if (e.items.empty())
        m.action = [window, &e] { window->choose(e); };
    return m;
}

// The main window's own menus only: a screen's menu item of the same name is that
// screen's business.
void refresh(QMenuBar* menus, const main_menu_entry& e)
{
    if (!e.items.empty()) {
        for (const main_menu_entry& child : e.items)
            refresh(menus, child);
        return;
    }
    // An item the table hides or disables stays that way, whether or not its target is registered.
    if (!e.visible || !e.enabled)
        return;
    for (QAction* a : menus->findChildren<QAction*>(ui::qstr(e.name)))
        if (!a->menu())
            a->setEnabled(target_available(e));
}

}  // namespace

void set_program_end(std::function<void()> end)
{
    // An empty function brings the default end back.
    program_end() = end ? std::move(end) : [] { QCoreApplication::exit(0); };
}

void exit_question()
{
    // After Yes the program still goes on when close_every_screen returns false.
    if (ui::msgbox("Are you sure?", ui::buttons::yes_no, ui::icon::question, "Exiting") !=
        ui::answer::yes)
        return;
    // Typed work on an open screen is settled as the main window's close box settles it.
    if (ui::close_every_screen())
        program_end()();
}

MDIForm1::MDIForm1() : ui::main_frame("MDIForm1")
{
    set_caption(main_initial_caption);
    std::vector<ui::menu_item> items;
    for (const main_menu_entry& e : main_menu())
        items.push_back(to_menu_item(this, e));
    ui::build_menus(menuBar(), items);
}

void MDIForm1::activated()
{
    refresh_menu_states();
    set_caption(main_window_title());
}

void MDIForm1::refresh_menu_states()
{
    for (const main_menu_entry& e : main_menu())
        refresh(menuBar(), e);
}

void MDIForm1::choose(const main_menu_entry& e)
{
    // Choosing runs from a menu action inside Qt's event loop, which exceptions must not pass
    // through, so a failure ends here as a message.
    try {
        switch (e.action) {
        case menu_action::none:
            return;
        case menu_action::exit_question:
            exit_question();
            return;
        case menu_action::command:
            ui::run_registered_command(e.target);
            return;
        default:
            // The remaining actions all need a screen, which is loaded first and shown by the
            // second switch.
            break;
        }
        ui::screen* s = ui::load_registered_screen(e.target);
        // A screen whose loading closed it again (it had nothing to show) stays closed.
        if (!s || s->is_closing())
            return;
        switch (e.action) {
        case menu_action::screen_modal:
            s->show_modal();
            break;
        case menu_action::player_entry:
            s->set_top_twips(700);
            s->show_modeless();
            s->set_left_twips(100);
            break;
        case menu_action::player_entry_low:
            s->set_top_twips(6500);
            s->show_modeless();
            break;
        default:
            s->show_modeless();
            break;
        }
    } catch (...) {
        ui::report_failure();
    }
}
