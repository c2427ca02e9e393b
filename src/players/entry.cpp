/*
 * Converts between the text fields of a stored entry and the values a screen works with, checks an
 * entry against its limits and writes it. write_entry stores the entry row and the player's
 * entered mark within one store::action, rolled back when the player is not found. It does not
 * call entry_problem, so a caller that wants the limits kept runs that first, and
 * entry_as_read_for_save tells whether the stored row is still the one read.
 */
#include "players/entry.h"

#include "data/keys.h"
#include "data/membership_row.h"
#include "data/money.h"
#include "data/open.h"
#include "data/player_row.h"
#include "data/tables.h"
#include "players/figures.h"
#include "platform/store/store.h"
#include "platform/text/text.h"

std::vector<int> stored_event_numbers(std::string_view events, int event_count)
{
    std::vector<int> numbers;
    const std::string run = text::rtrim(events);
    // Each code takes two characters, and the bound leaves out a lone one at the end: "03071" is
    // read as "03" and "07". Codes that do not parse or lie outside 1 to event_count are skipped,
    // while order and duplicates stay.
    for (std::size_t i = 0; i + 2 <= run.size(); i += 2) {
        const auto n = parse_event_code(std::string_view(run).substr(i, 2));
        if (n && *n >= 1 && *n <= event_count)
            numbers.push_back(*n);
    }
    return numbers;
}

std::string events_run(const std::vector<std::string>& items)
{
    std::string run;
    for (const std::string& item : items)
        run += text::left(item, 2);
    // No events are stored as one space, which stored_event_numbers trims away again.
    return run.empty() ? " " : run;
}

std::string fee_button_fields(const std::array<std::string, fee_button_count>& values)
{
    std::string out;
    // Padding on the left and cutting from the right gives each value exactly one field width,
    // which fee_button_field relies on to find it by position. A longer value would lose its
    // leading characters; fee_quantity_problem is the check that finds one.
    for (const std::string& v : values)
        out += text::right(text::space(fee_button_field_width) + v, fee_button_field_width);
    return out;
}

std::string fee_button_field(std::string_view fields, int i)
{
    // text::mid counts from 1 while i counts from 0: if the width were 4, field 2 would begin at
    // character 9.
    return text::mid(fields, fee_button_field_width * i + 1, fee_button_field_width);
}

std::string fee_quantity_problem(std::string_view button, std::string_view typed)
{
    if (text::length(typed) <= fee_button_field_width)
        return {};
    return "Qty. of " + text::trim(button) + ": \"" + std::string(typed) + "\" is longer than the " +
           std::to_string(fee_button_field_width) + " characters the entry keeps.";
}

std::string entry_text_field(std::string_view box)
{
    return box.empty() ? std::string(" ") : text::left(box, 40);
}

std::string entry_text_box(std::string_view stored)
{
    // Only a blank value becomes an empty box, which undoes the single space of entry_text_field;
    // other text comes back with its spaces.
    return text::trim(stored).empty() ? std::string() : std::string(stored);
}

std::string entry_problem(const entry_row& e)
{
    // The run holds two characters for each event, so its length stands for the number of events.
    if (text::length(e.events) > 2 * max_entry_events)
        return "A player can be entered in at most " + std::to_string(max_entry_events) +
               " events.";
    if (std::string problem = money_limit_problem("Total Paid", e.totalpaid); !problem.empty())
        return problem;
    // The Total Owed is worked out, never typed: a total beyond what the desk takes is
    // named by the Adjustment that takes it there.
    const std::string total = format_cents(figure_cents(e.totaldue), "##0.00");
    if (std::string problem = money_limit_problem("Adjustment", e.adj); !problem.empty())
        return problem + " With it the Total Owed would be " + total + ".";
    const std::string total_problem = money_limit_problem("Total Owed", e.totaldue);
    if (total_problem.empty())
        return {};
    const cents adjustment = figure_cents(e.adj);
    // The Adjustment is named only when it has the same sign as the total, and so pushed it
    // outward. An Adjustment of -50.00 under a total that is too high falls through to the Total
    // Owed message.
    if (adjustment != 0 && (adjustment < 0) == (figure_cents(e.totaldue) < 0))
        return "Adjustment: \"" + text::trim(e.adj) + "\" would make the Total Owed " + total + ", " +
               beyond_money_limit(adjustment < 0);
    return total_problem;
}

std::optional<entry_row> read_entry(long playernum) { return read_entry_of(playernum); }

bool player_in_master_list(long playernum)
{
    auto players = open_players();
    return find_player(players_rs, playernum).has_value();
}

bool write_entry(long playernum, const entry_row& e)
{
    store::action act;
    // The player is looked for before the first write.
    if (!player_in_master_list(playernum)) {
        act.rollback();
        return false;
    }
    {
        auto tourny = open_tourny();
        tourny_rs.seek("=", playernum);
        const bool is_new = tourny_rs.no_match();
        // The number the player plays under is kept; the rest is the screen's.
        const long playnum = is_new ? 0 : read_entry_row(tourny_rs).playnum.value_or(0);
        if (is_new)
            tourny_rs.add_new();
        else
            tourny_rs.edit();
        entry_row row = e;
        // Whatever key and playnum the caller's row carries are overwritten, so the row is stored
        // under the playernum passed in, and a new one starts with playnum 0.
        row.playernum = playernum;
        row.playnum = playnum;
        write_entry_row(tourny_rs, row);
        tourny_rs.update();
    }
    auto players = open_players();
    std::optional<player_row> player = find_player(players_rs, playernum);
    if (!player) {
        // Gone within the action itself: the entry row goes with it.
        act.rollback();
        return false;
    }
    // Only the entered mark: the other fields stay as stored, a rating without value too.
    player->tourn = -1;
    // The edit works on the row where find_player left players_rs, so nothing may move the
    // recordset between that search and the update.
    players_rs.edit();
    write_player_fields(players_rs, *player, {player_field::tourn});
    players_rs.update();
    return true;
}

bool entry_as_read_for_save(long playernum, const std::optional<entry_row>& read)
{
    std::optional<entry_row> now = read_entry(playernum);
    // A row missing both then and now counts as unchanged; one present on only one side counts as
    // changed.
    if (!now || !read) return !now && !read;
    entry_row kept = *read;
    // write_entry keeps the stored playnum, so a difference in that field alone must not stop a
    // save.
    kept.playnum = now->playnum;
    return kept == *now;
}

std::optional<store::currency> membership_amount(int type)
{
    auto member = open_membership_types();
    std::optional<store::currency> amount;
    for (; !member_rs.eof(); member_rs.move_next()) {
        const membership_row row = read_membership_row(member_rs);
        // The loop runs to the end of the table, so of several rows with the same code the last
        // one gives the amount; with no matching row the result is empty.
        if (text::val(row.code) == type)
            amount = store::currency::from_text(row.amount);
    }
    return amount;
}
