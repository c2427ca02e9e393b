/*
 * Brings up the screen registered as "master" and puts a player on it. Both overloads get the
 * screen from entry_screen, which finds or loads it and returns it only when it is also a
 * player_entry. One then loads by player number; the other types the names and loads the first
 * match only when the typing was accepted.
 */
#include "players/list_screens/show_player_entry.h"

#include "players/list_screens/player_entry.h"
#include "platform/ui/keys.h"
#include "platform/ui/openers.h"
#include "platform/ui/screen.h"

namespace {

// The Player Entry Screen, loaded when it is not open; nullptr when none is registered.
ui::screen* entry_screen(player_entry*& entry)
{
    ui::screen* s = ui::find_screen("master");
    if (!s)
        s = ui::load_registered_screen("master");
    entry = dynamic_cast<player_entry*>(s);
    return entry ? s : nullptr;
}

}  // namespace

void show_player_entry(long playernum, const QWidget* opened_from)
{
    player_entry* entry = nullptr;
    ui::screen* screen = entry_screen(entry);
    if (!screen)
        return;
    screen->show_modeless();
    ui::keep_above(*screen, opened_from);
    ui::do_events();
    entry->load_player(playernum);
    ui::do_events();
}

void show_player_entry(std::string_view name, const QWidget* opened_from)
{
    std::string last(name), first;
    if (const std::size_t comma = name.find(','); comma != std::string_view::npos) {
        last = std::string(name.substr(0, comma));
        // "Smith, Jo" has its comma at 5, so the first name starts at 7. "Smith," has size 6, and
        // the test keeps substr from throwing for a start past the end.
        first = comma + 2 <= name.size() ? std::string(name.substr(comma + 2)) : std::string();
    }

    player_entry* entry = nullptr;
    ui::screen* screen = entry_screen(entry);
    if (!screen)
        return;
    const bool typed = entry->look_up_name(last, first);
    screen->show_modeless();
    ui::keep_above(*screen, opened_from);
    ui::do_events();
    if (typed)
        entry->load_first_match();
}
