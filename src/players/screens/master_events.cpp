// The Player Entry Screen's event lists: the events listing and the events entered.
#include "players/screens/master.h"

#include "data/event_row.h"
#include "data/keys.h"
#include "data/settings.h"
#include "data/shared_state.h"
#include "players/draw_questions.h"
#include "players/fees.h"
#include "players/figures.h"
#include "players/screens/master_parts.h"
#include "players/team_records.h"
#include "platform/sys/clock.h"
#include "platform/text/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/failures.h"
#include "platform/ui/kept_view.h"

#include <algorithm>
#include <map>
#include <set>

using namespace master_parts;

namespace {

// An event's line in either list, made from any line of it: "05 - OPEN SINGLES" as the
// listing shows it, or, entered and refused, "05" and the mark before the name. The listing
// filled at Clear, a load, a return and a redraw all show an event alike.
std::string event_line(std::string_view line, bool refused)
{
    return text::left(line, 2) + (refused ? std::string(refused_mark) + " " : std::string(" -")) + text::mid(line, 5);
}

}  // namespace

void master::fill_event_listing()
{
    try {
        for (const event_row& ev : read_all_events())
            all_events->add_item(event_list_item(ev.eventnum, ev.name, event_item_style::dash));
    } catch (...) {
        ui::report_failure("The events cannot be listed.\n", {}, ui::icon::exclamation);
    }
}

void master::relist_events(const std::vector<event_row>& stored)
{
    // Found again by their numbers: the selection, the scroll and the events entered stay.
    const ui::kept_list_view kept_listing(all_events, [](const ui::list_box& l, int i) {
        return text::left(l.item_text(i), 2);
    });
    std::map<int, std::string> names;
    for (const event_row& ev : stored)
        names[ev.eventnum] = text::mid(event_list_item(ev.eventnum, ev.name, event_item_style::dash), 5);
    std::set<int> entered;
    for (int i = 0; i < play_events->count(); ++i) {
        const std::string item = play_events->item_text(i);
        const int n = event_item_number(item).value_or(0);
        entered.insert(n);
        // An entered event gone from the table keeps its line: the save names it as entered.
        if (const auto name = names.find(n); name != names.end() && text::mid(item, 5) != name->second)
            play_events->set_item_text(i, text::left(item, 4) + name->second);
    }
    all_events->clear_items();
    for (const event_row& ev : stored)
        if (!entered.count(ev.eventnum))
            all_events->add_item(event_list_item(ev.eventnum, ev.name, event_item_style::dash));
}

// ---- event lists -------------------------------------------------------------------------

std::optional<std::map<int, event_terms>> master::read_events_for_entry()
{
    try {
        return read_event_terms();
    } catch (...) {
        ui::report_failure("The events cannot be read, so no event was moved.\n", {}, ui::icon::exclamation);
        return std::nullopt;
    }
}

bool master::check_event_entry(const std::map<int, event_terms>& events, int eventnum)
{
    const auto row = events.find(eventnum);
    if (row == events.end())
        return false;  // no such event: nothing to test
    entrant_facts player;
    player.rating = text::val(rating->text());
    // An unknown birth date counts as the assumed year for the age rules, but the
    // birth date box stays empty: the player's record is not given a date he never had.
    player.birth_year = birth_year_of(birthdate->text());
    player.sex = sex->text();
    return refused_by_event(row->second, player, sys::clock::today().year);
}

void master::update_event_fees(const std::map<int, event_terms>& events)
{
    normalise_settings(tournament_settings);
    bday->set_text(birth_date_key(birthdate->text()));
    const fee_table table = fee_table_for(bday->text(), settings_in_use().junior_cutoff);

    std::vector<cents> prices;
    std::vector<int> entered;
    for (const std::string& item : play_events->items()) {
        entered.push_back(event_item_number(item).value_or(0));
        const auto row = events.find(entered.back());
        prices.push_back(row == events.end() ? 0 : row->second.price);
    }
    set_figure(feetotal, format_cents(event_fees(settings_in_use(), table, prices), "##0.00"));
    set_figure(ratefee, rate_fee_figure(charges_rating_fee(entered, events), settings_in_use()));
    compute_total_owed(owed_source::events);
}

void master::move_to_entered(int index, bool refused)
{
    const std::string item = all_events->item_text(index);
    play_events->add_item(event_line(item, refused));
    if (refused) ui::beep();
    all_events->remove_item(index);
}

void master::mark_entered_events()
{
    if (is_closing() || lookup_busy || current_playernum <= 0 || !entry_.is_read() ||
        play_events->count() == 0)
        return;
    const auto events = read_events_for_entry();
    if (!events)
        return;
    for (int i = 0; i < play_events->count(); ++i) {
        const std::string item = play_events->item_text(i);
        const bool marked = text::mid(item, 3, 1) == refused_mark;
        const bool refused = check_event_entry(*events, event_item_number(item).value_or(0));
        if (refused == marked)
            continue;
        // Marked as an event entered refused is, or unmarked as one returned and entered
        // again reads.
        play_events->set_item_text(i, event_line(item, refused));
        if (refused)
            ui::beep();
    }
}

void master::return_to_listing(int index)
{
    const std::string item = play_events->item_text(index);
    all_events->add_item(event_line(item, false));
    play_events->remove_item(index);
}

bool master::enter_events(const std::vector<int>& indexes, const std::map<int, event_terms>* read)
{
    // The entry stores at most twenty events; an addition past them is refused whole.
    if (play_events->count() + static_cast<int>(indexes.size()) > max_entry_events) {
        ui::msgbox("A player can be entered in at most " + std::to_string(max_entry_events) +
                       " events.",
                   ui::buttons::ok, ui::icon::exclamation);
        return false;
    }
    std::optional<std::map<int, event_terms>> read_now;
    if (!read) {
        read_now = read_events_for_entry();
        if (!read_now)
            return false;
        read = &*read_now;
    }
    const std::map<int, event_terms>& events = *read;
    // From the last item to the first, so a removal leaves the places still to visit.
    for (int i : indexes) {
        const int eventnum = event_item_number(all_events->item_text(i)).value_or(0);
        move_to_entered(i, check_event_entry(events, eventnum));
    }
    update_event_fees(events);
    return true;
}

void master::return_events(const std::vector<int>& indexes)
{
    const auto events = read_events_for_entry();
    if (!events)
        return;
    if (!confirm_leaving_draws(indexes))
        return;
    std::vector<int> removed;
    for (int i : indexes) {
        removed.push_back(event_item_number(play_events->item_text(i)).value_or(0));
        return_to_listing(i);
    }
    update_event_fees(*events);
    tell_of_teams_kept(removed);
}

bool master::confirm_leaving_draws(const std::vector<int>& indexes)
{
    if (current_playernum <= 0)
        return true;
    std::vector<event_standing> drawn;
    try {
        for (auto at = indexes.rbegin(); at != indexes.rend(); ++at) {
            const std::string item = play_events->item_text(*at);
            const int eventnum = event_item_number(item).value_or(0);
            entrant_numbers who;
            who.player = current_playernum;
            draw_presence where = find_draw_presence(eventnum, who);
            if (where.any())
                drawn.push_back({event_label(eventnum, text::mid(item, 5)), where});
        }
    } catch (...) {
        ui::report_failure("The draws and results of the events cannot be read, so no event was removed.\n", {},
                           ui::icon::exclamation);
        return false;
    }
    if (drawn.empty())
        return true;
    const std::string player = text::trim(name3->text()) + " " + text::trim(name2->text());
    return ui::msgbox(event_removal_question(player, drawn, static_cast<int>(indexes.size())), ui::buttons::yes_no,
                      ui::icon::question, {}, 2) == ui::answer::yes;
}

void master::tell_of_teams_kept(std::vector<int> removed)
{
    std::sort(removed.begin(), removed.end());
    std::vector<member_of> places;
    try {
        places = pairs_holding(current_playernum, removed);
    } catch (...) {
        ui::report_failure("The doubles pairs and teams cannot be read, so it is not known whether "
                           "the player is still on a pair or team of the events removed.\n",
                           {}, ui::icon::exclamation);
        return;
    }
    if (!places.empty())
        ui::msgbox(still_on_teams_message(text::trim(name3->text()) + " " + text::trim(name2->text()), places),
                   ui::buttons::ok, ui::icon::information);
}

namespace {

// The selected items of a list, last first.
std::vector<int> selected_last_first(const ui::list_box* list)
{
    std::vector<int> out;
    for (int i = list->count() - 1; i >= 0; --i)
        if (list->selected(i))
            out.push_back(i);
    return out;
}

}  // namespace

bool master::add_selected_events()
{
    // No event goes into an entry that is not loaded.
    if (!entry_.is_read())
        return false;
    return enter_selected_events();
}

bool master::enter_selected_events(const std::map<int, event_terms>* read)
{
    return enter_events(selected_last_first(all_events), read);
}

void master::remove_selected_events()
{
    if (!entry_.is_read())
        return;
    return_events(selected_last_first(play_events));
}
