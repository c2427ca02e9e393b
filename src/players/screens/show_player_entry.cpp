/*
 * Brings up the player entry screen for another screen, by player number or by name. Both routes
 * get the screen from entry_screen, which reuses an open one before loading another. The number
 * route loads the player directly; the name route fills the name boxes and sends Enter to the
 * look-up list.
 */
#include "players/screens/show_player_entry.h"

#include "players/screens/master.h"
#include "platform/text/text.h"
#include "platform/ui/keys.h"
#include "platform/ui/openers.h"

namespace {

master& entry_screen()
{
    ui::screen* s = ui::find_screen("master");
    if (!s)
        s = ui::load_registered_screen("master");
    auto* screen = dynamic_cast<master*>(s);
    // The cast gives null for a null pointer as well as for a screen of another class; either way
    // a master is loaded directly.
    return screen ? *screen : ui::load_screen<master>();
}

}  // namespace

void show_player_entry(long playernum, const QWidget* opened_from)
{
    master& screen = entry_screen();
    screen.show_modeless();
    ui::keep_above(screen, opened_from);
    ui::do_events();
    screen.load_player(playernum);
    ui::do_events();
}

void show_player_entry(std::string_view name, const QWidget* opened_from)
{
    std::string last(name), first;
    if (const std::size_t comma = name.find(','); comma != std::string_view::npos) {
        last = std::string(name.substr(0, comma));
        // "Smith, Ann" has its comma at 5, so the first name starts at 7. "Smith," has size 6, and
        // substr(7) would throw, hence the length test.
        first = comma + 2 <= name.size() ? std::string(name.substr(comma + 2)) : std::string();
    }

    master* screen = &entry_screen();

    // Each assignment looks the name up as typing would; names already in the boxes
    // are looked up once more, so the list always holds this name's matches.
    const bool same = screen->name2->text() == last && screen->name3->text() == first;
    screen->name2->set_text(last);
    screen->name3->set_text(first);
    if (same)
        screen->name_changed();
    screen->show_modeless();
    ui::keep_above(*screen, opened_from);
    ui::do_events();
    screen->List1->setFocus();
    ui::send_keys(screen->List1, "{ENTER}");
}
