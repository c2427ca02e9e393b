/*
 * Composes the text of one player's registration sheet and the event items of the report's filter.
 * The sheet draws on two sources: the report row gives the name, rating and event numbers, while
 * read_sheet_facts reads the address, membership, adjustment, buttons and late flag from the
 * store. Amounts stay in whole cents until they are formatted. A player or entry that is not found
 * does not stop the sheet; the facts keep their empty or zero defaults and the lines are built
 * from those.
 */
#include "reports/registration.h"

#include "data/entry_row.h"
#include "data/keys.h"
#include "data/open.h"
#include "data/player_row.h"
#include "events/event_rules.h"
#include "platform/text/text.h"
#include "players/entry.h"
#include "players/fees.h"

#include <map>

namespace {

// What the sheet reads of the player and his entry.
struct sheet_facts {
    player_row player;                 // empty when the player is missing
    std::optional<entry_row> entry;    // read only for a player entered in the tournament
    cents membership = 0;              // the membership type's amount
    cents adjustment = 0;
    cents buttons = 0;                 // the fee buttons bought
    int late = 0;
};

sheet_facts read_sheet_facts(long playernum, const settings_record& settings)
{
    sheet_facts f;
    {
        // The player is moved out and the master list let go at the end of this block, before the
        // entry and the membership amount are read.
        auto players = open_players();
        if (auto p = find_player(players_rs, playernum))
            f.player = std::move(*p);
        else
            return f;
    }
    if (f.player.tourn == 0)
        return f;
    f.entry = read_entry_of(playernum);
    if (!f.entry)
        return f;
    // An absent membership compares as less than 0, so this one test passes over both "none
    // recorded" and 0. A type number for which no amount is found leaves the membership at 0
    // cents.
    if (f.entry->membership > 0)
        if (const auto amount = membership_amount(*f.entry->membership))
            f.membership = currency_cents(*amount);
    f.adjustment = figure_cents(f.entry->adj);
    for (int i = 0; i < fee_button_count; ++i) {
        // Only a button whose flag reads exactly 1 counts.
        if (text::val(fee_button_field(f.entry->misc_but, i)) != 1)
            continue;
        // Prices sit one place further on than the flags and quantities: button 0 is charged at
        // button_price[1]. The price is turned into cents before it is multiplied, so the sum is
        // kept in cents.
        f.buttons += times_quantity(dollars_cents(settings.button_price[static_cast<std::size_t>(i + 1)]),
                                    fee_button_field(f.entry->misc_qty, i));
    }
    f.late = f.entry->late;
    return f;
}

std::string fee_line(std::string_view label, cents amount)
{
    return text::space(30) + std::string(label) + format_cents(amount, "0.00");
}

}  // namespace

std::string registration_event_item(const event_row& event, double start_date)
{
    // An event without a day keeps the " - " and ". " around an empty name. The time is set in six
    // characters before the "m", so "9:00A" ends the item as " 9:00Am".
    return event_code(event.eventnum) + text::pad_right(event.name, 30) + " " +
           text::format_number(static_cast<double>(currency_cents(event.price)) / 100.0, "$###.00") +
           " - " + (event.day ? event_day_name(start_date, *event.day) : std::string()) + ". " + text::pad_left(event.time, 6) + "m";
}

std::string registration_specify_item(const event_row& event)
{
    return event_code(event.eventnum) + " - " + event.name + " - " +
           (event.day ? std::to_string(*event.day) : std::string()) + " " + event.time;
}

std::vector<sheet_line> registration_sheet_lines(const money_row_item& row, const settings_record& settings,
                                                 std::string_view date_time)
{
    const money_entrant& e = row.source;
    const sheet_facts f = read_sheet_facts(row.playernum, settings);
    std::map<int, std::string> descriptions;
    std::map<int, event_terms> terms;
    for (const event_row& ev : read_all_events()) {
        // Drops the two-digit code at the front of the item, because the sheet writes the number
        // itself without a leading zero: event 5 shows as "5 " and the name, not "05".
        descriptions[ev.eventnum] = text::mid(registration_event_item(ev, settings.start_date), 3);
        terms[ev.eventnum] = event_terms_of(ev);
    }

    const player_row& p = f.player;
    const std::string city_line = p.city + ", " + p.state + "  " + p.zip;
    // With a blank second address line the city line moves up into its place and the third line is
    // left blank, so the block keeps its height.
    const bool no_address2 = text::trim(p.address2).empty();
    const std::string address2 = no_address2 ? city_line : p.address2;
    const std::string address3 = no_address2 ? std::string() : city_line;

    std::vector<sheet_line> lines{
        {true, settings_text(settings.tournament_name)},
        {true, "Player Registration Information"},
        {true, std::string(date_time)},
        {false, ""},
        {false, entrant_name_field(e, 30) + text::space(8) + "Rating - " + desk_rating_field(e.rating)},
        {false, text::pad_right(p.address1, 30) + text::space(8) + "Expiration Date - " + expiration_field(e.edate)},
        {false, text::pad_right(address2, 30) + text::space(8) + "KORBA # = " + membership_number_field(e.korbanum)},
        {false, text::pad_right(address3, 30)},
        {false, ""},
        {false, text::space(8) + "Events:"},
    };
    // An event number with no stored event is still listed, with nothing after the number.
    for (int n : entrant_events(e.events)) {
        const auto d = descriptions.find(n);
        lines.push_back({false, text::space(10) + std::to_string(n) + " " +
                                    (d == descriptions.end() ? std::string() : d->second)});
    }
    lines.push_back({false, ""});

    const cents registration = dollars_cents(settings.registration_fee);
    // The rating fee as the entry screen charged it: for a rated event, the fee as the
    // screen puts it back into range.
    if (charges_rating_fee(entrant_events(e.events), terms)) {
        // normalise_settings changes the record it is given, so it works on a copy; the other fee
        // lines go on using the settings as passed in.
        settings_record charged = settings;
        normalise_settings(charged);
        if (const cents rating_fee = dollars_cents(charged.rating_fee); rating_fee != 0)
            lines.push_back({false, fee_line("Ratings Fees:   ", rating_fee)});
    }
    if (settings.registration_fee >= 1 && settings.registration_fee <= 99)
        lines.push_back({false, fee_line("Registration:   ", registration)});
    // Amounts here are in cents, so the line needs at least one dollar: 100 shows, 99 does not.
    // The button and adjustment lines use the same limit, the adjustment in either direction.
    if (f.membership >= 100)
        lines.push_back({false, fee_line("Membership:    ", f.membership)});
    if (f.late != 0)
        lines.push_back({false, fee_line("Late Fee:      ", dollars_cents(settings.late_fee))});
    if (f.buttons >= 100)
        lines.push_back({false, fee_line("Misc. Fees:     ", f.buttons)});
    if (f.adjustment >= 100 || f.adjustment <= -100)
        lines.push_back({false, fee_line("Adjustments:  ", f.adjustment)});
    lines.push_back({false, ""});

    // The entry's stored totals; the row's only when the entry was not read.
    const cents due = f.entry ? figure_cents(f.entry->totaldue) : e.totaldue;
    const cents paid = f.entry ? figure_cents(f.entry->totalpaid) : e.totalpaid;
    const std::string indent = text::space(30);
    // The total is the stored figure, not a sum of the fee lines above, so a fee left out of those
    // lines does not change it. Only the balance is worked out here: 6000 due and 4500 paid gives
    // 15.00.
    lines.push_back({false, indent + "Total:         " + format_cents(due, "#####0.00")});
    lines.push_back({false, indent + "Paid:        -(" + format_cents(paid, "#####0.00") + ")"});
    lines.push_back({false, indent + "          ------------"});
    lines.push_back({false, indent + "Balance:       " + format_cents(due - paid, "#####0.00")});
    return lines;
}
