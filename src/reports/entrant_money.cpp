/*
 * Builds the money lists of entrants: text rows in columns, a header to match and the tallies that
 * go with them. entrant_money_list walks the entries, joins each with its player, counts his
 * events, applies the event selection and the caller's own filter, and has money_row format those
 * that pass. Amounts are whole cents from entrant_of onwards and become text only in the field
 * functions. The filters at the end judge an entrant by check-in state, balance or membership.
 */
#include "reports/entrant_money.h"

#include "data/entry_row.h"
#include "data/event_row.h"
#include "data/keys.h"
#include "data/money.h"
#include "data/open.h"
#include "data/player_row.h"
#include "data/player_marks.h"
#include "platform/store/store.h"
#include "platform/text/text.h"
#include "players/entry.h"

#include <algorithm>

namespace {

constexpr int money_width = money_column_width;

// The last n characters of n blanks followed by s.
std::string right_in(std::string_view s, long n)
{
    // "7" in 4 characters gives three blanks and the 7, but "12345" gives "2345": text that is too
    // long loses its front. money_field therefore tests the length of an amount before it comes
    // here.
    return text::right(text::space(n) + std::string(s), n);
}

// The entry with its player, as the lists read them.
money_entrant entrant_of(const entry_row& entry, const player_row& player)
{
    money_entrant e;
    e.playernum = entry.playernum;
    e.events = entry.events;
    // Both amounts are turned into cents here, so the sums and comparisons that follow work on
    // whole numbers.
    e.totaldue = figure_cents(entry.totaldue);
    e.totalpaid = figure_cents(entry.totalpaid);
    e.membership = entry.membership;
    e.signature = entry.signature;
    e.chin = entry.chin;
    e.playnum = entry.playnum;
    e.misc_but = entry.misc_but;
    e.misc_qty = entry.misc_qty;

    e.lname = player.lname;
    e.fname = player.fname;
    e.rating = player.rating;
    // The tables keep no empty text: an empty date is one never given.
    if (!player.edate.empty())
        e.edate = player.edate;
    e.korbanum = player.korbanum;
    return e;
}

event_table read_event_table()
{
    // The event number is the index, so slot 0 stays unused and a number without an event keeps an
    // empty slot. Numbers outside 1 to max_events are passed over.
    event_table events;
    for (const event_row& ev : read_all_events())
        if (ev.eventnum >= 1 && ev.eventnum <= max_events)
            events[static_cast<std::size_t>(ev.eventnum)] = event_facts{ev.name, ev.dbl == 1};
    return events;
}

}  // namespace

// ---- Fields ----------------------------------------------------------------------------

std::string money_text(cents amount)
{
    // 1250 cents give "$12.50" and -1250 give "($12.50)".
    return text::format_number(static_cast<double>(amount) / 100.0, "$##0.00;($##0.00)");
}

namespace {

// A credit of `amount` cents (above 0) in at most the column's width, reading as a credit
// and exact wherever a form is: "(12.50)" while the parentheses fit, then "-112.50", then
// "-1112.5" or "-10000" where no cent (or no dime) is dropped; an amount no exact form
// fits is rounded to the dime ("-1112.6") or the dollar, and only a credit of a million
// dollars or more is shown whole, wider than the column.
std::string credit_field(cents amount)
{
    const auto fits = [](const std::string& t) { return text::length(t) <= money_width; };
    const std::string whole = std::to_string(amount / 100);
    const auto two = [](long long n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
    const std::string cents_text = two(amount % 100);
    // The forms are tried from the fullest to the shortest and the first that fits is taken, so
    // the exact forms must stay ahead of the rounded ones.
    if (const std::string t = "(" + whole + "." + cents_text + ")"; fits(t)) return t;
    if (const std::string t = "-" + whole + "." + cents_text; fits(t)) return t;
    if (const std::string t = "-" + whole + "." + cents_text.substr(0, 1); amount % 10 == 0 && fits(t)) return t;
    if (const std::string t = "-" + whole; amount % 100 == 0 && fits(t)) return t;
    // Adding 5 before the division rounds to the nearest dime: 111255 cents become 11126 dimes,
    // shown as "-1112.6". When that is too wide, the next line rounds to the dollar, so 1000050
    // cents give "-10001".
    const cents dimes = (amount + 5) / 10;
    if (const std::string t = "-" + std::to_string(dimes / 10) + "." + std::to_string(dimes % 10); fits(t)) return t;
    if (const std::string t = "-" + std::to_string((amount + 50) / 100); fits(t)) return t;
    return "-" + whole + "." + cents_text;
}

}  // namespace

// -550 cents fit as "($5.50)". -1250 would be "($12.50)", one character too many, so credit_field
// makes it "(12.50)"; it takes the amount without its sign.
std::string money_field(cents amount)
{
    std::string t = money_text(amount);
    if (text::length(t) <= money_width) return right_in(t, money_width);
    if (amount < 0) return right_in(credit_field(-amount), money_width);
    // A figure too wide for the column drops its "$"; one still wider is shown whole.
    t.erase(t.find('$'), 1);
    // "$1234.56" fills the column exactly once the "$" is gone. "12345.67" is still too wide and
    // is kept whole, which moves the rest of the row to the right rather than losing a digit.
    return text::length(t) >= money_width ? t : right_in(t, money_width);
}

// The mark for a rating of 0 is four characters wide like the number, so the columns after it stay
// in line.
std::string desk_rating_field(long rating)
{
    return rating == 0 ? " UR " : right_in(std::to_string(rating), 4);
}

// Keeps the last two digits: 104 is shown as "04", which agrees with the tally that
// entrant_money_list keeps under 104 % 100 = 4.
std::string membership_field(long membership)
{
    return membership >= 1 ? right_in(std::to_string(membership), 2) : "  ";
}

// A missing date still fills the full width with blanks, so the membership number after it keeps
// its column.
std::string expiration_field(const std::optional<std::string>& edate)
{
    return text::pad_right(edate ? text::shown_stored_date(*edate, "mm/dd/yyyy") : std::string(),
                           expiration_width);
}

// Events 3 and 12 give " 3 12 ", with a blank on both sides of each number; no events give a
// single blank.
std::string events_field(const std::vector<int>& events)
{
    std::string t = " ";
    for (int n : events) t += std::to_string(n) + " ";
    return t;
}

// ---- Rows ------------------------------------------------------------------------------

std::vector<int> entrant_events(std::string_view events)
{
    // The numbers are later used as indexes into the tallies and the event tables without another
    // check, hence the limit passed here.
    return stored_event_numbers(events, max_events);
}

// The headings stand over the columns that money_row builds, so a width changed there needs the
// same change here.
std::string money_list_header(money_row_layout layout)
{
    switch (layout) {
    case money_row_layout::financial:
        return "  Name" + text::space(16) +
               "Rating   Total     Paid    Owes  Mem   Exp. Date KORBA#  Events";
    case money_row_layout::desk_copy:
        return "  Name" + text::space(13) + "Player #  Rating   Total   Paid    Owes  Mem   Events";
    case money_row_layout::checked_in:
        return "  Name" + text::space(16) + "Rating   Total     Paid    Owes  Mem  Sig  Events";
    case money_row_layout::memberships:
        return "  Name" + text::space(16) + "Rating   Total   Paid    Owes    Mem   Sig   Events";
    case money_row_layout::letters:
        return money_list_header(money_row_layout::financial);
    case money_row_layout::registration:
        return "  Name" + text::space(23) +
               "Rating   Total     Paid    Owes  Mem   Exp. Date KORBA#  Events";
    }
    return {};
}

std::string entrant_name_field(const money_entrant& e, long width, std::string_view separator)
{
    return text::pad_right(text::rtrim(e.lname) + std::string(separator) + text::rtrim(e.fname), width);
}

std::string membership_number_field(std::string_view korbanum)
{
    return right_in(text::trim(korbanum), 7);
}

std::string money_row(const money_entrant& e, money_row_layout layout)
{
    const bool desk_copy = layout == money_row_layout::desk_copy;
    std::string row = entrant_name_field(e, layout == money_row_layout::registration ? 30 : 23,
                                         desk_copy ? " " : ", ");
    if (desk_copy) {
        if (e.playnum)
            row += text::format_number(static_cast<double>(*e.playnum), "######0;(######0)");
        row += "    ";
    }
    // This part is common to the layouts; what comes before it depends on the desk copy, and what
    // comes after it on the switch.
    row += desk_rating_field(e.rating) + "  " + money_field(e.totaldue) + "  " +
           money_field(e.totalpaid) + "  " + money_field(e.owes());
    // A membership never given is treated as 0, which membership_field shows as two blanks.
    const std::string membership = membership_field(e.membership.value_or(0));
    const std::string events = events_field(entrant_events(e.events));
    switch (layout) {
    case money_row_layout::financial:
    case money_row_layout::registration:
        row += " " + membership + "  " + expiration_field(e.edate) + "  " +
               membership_number_field(e.korbanum) + "  " + events;
        // The player number ends the row after 30 blanks and a backslash, set to the right in 7
        // characters: 57 is preceded by five blanks.
        if (layout == money_row_layout::registration)
            row += text::space(30) + "\\" +
                   right_in(text::format_number(static_cast<double>(e.playernum), "######0"), 7);
        break;
    case money_row_layout::letters:
        row += " " + membership + "  " + expiration_field(e.edate) + "  " +
               membership_number_field(e.korbanum) + "  " + text::pad_right(events, 20) +
               text::space(8) + text::format_number(static_cast<double>(e.playernum), "#######0");
        break;
    case money_row_layout::desk_copy:
        row += "   " + membership + " " + events;
        break;
    case money_row_layout::checked_in:
    case money_row_layout::memberships:
        // Only a signature of 1 gives the mark; otherwise two blanks hold its place, so the events
        // stay in line.
        row += "   " + membership + "   " + (e.signature == 1 ? "NS" : "  ") + " " + events;
        break;
    }
    return row;
}

std::string registration_row(const money_entrant& e)
{
    return money_row(e, money_row_layout::registration);
}

// ---- The walk --------------------------------------------------------------------------

bool listed_entrant_name(std::string_view lname, std::string_view fname)
{
    if (lname.empty() || lname.front() == '\0' || lname.front() == ' ' || is_hidden_player(lname))
        return false;
    if (text::rtrim(lname).empty())
        return false;
    // An empty first name passes, but one that starts with a blank does not. Combined players of
    // pairs and teams are stored with a single blank there, which keeps them off these lists.
    return fname.empty() || fname.front() != ' ';
}

bool on_money_lists(const money_entrant& e, const std::optional<event_flags>& selected,
                    bool whole_selection)
{
    const std::vector<int> events = entrant_events(e.events);
    // Someone with no events belongs to no selection, so he is listed only when the list is
    // unrestricted or covers all events, and only if money is due or paid.
    if (events.empty())
        return (whole_selection || !selected) && (e.totaldue != 0 || e.totalpaid != 0);
    if (!selected)
        return true;
    for (int n : events)
        if ((*selected)[static_cast<std::size_t>(n)])
            return true;
    return false;
}

money_list entrant_money_list(const money_list_options& options)
{
    money_list list;
    list.header = money_list_header(options.layout);
    list.events = read_event_table();
    money_tallies& t = list.tallies;
    // Stays true when there is no selection, and turns false once an event that exists is left
    // out. Unselected numbers without an event do not matter.
    bool whole_selection = true;
    if (options.selected)
        for (std::size_t n = 1; n < list.events.size(); ++n)
            if (list.events[n] && !(*options.selected)[n])
                whole_selection = false;

    auto entries = open_tourny();
    auto players = open_players();
    for (; !tourny_rs.eof(); tourny_rs.move_next()) {
        const entry_row entry = read_entry_row(tourny_rs);
        const std::optional<player_row> player = find_player(players_rs, entry.playernum);
        if (!player || !listed_entrant_name(player->lname, player->fname))
            continue;
        const money_entrant e = entrant_of(entry, *player);

        bool rating_fee = false;
        for (int n : entrant_events(e.events)) {
            // Counted ahead of the filters, so per_event includes entrants whom the selection
            // leaves out, while the tallies after the `continue` cover listed rows only.
            ++t.per_event[static_cast<std::size_t>(n)];
            const auto& ev = list.events[static_cast<std::size_t>(n)];
            // One event not marked as doubles is enough, and an event without a row counts as
            // such. An entrant in doubles events alone is left out of rating_fee_count.
            if (!ev || !ev->doubles)
                rating_fee = true;
        }
        if (!on_money_lists(e, options.selected, whole_selection) || (options.admit && !options.admit(e)))
            continue;

        list.rows.push_back({money_row(e, options.layout), e.playernum, e});
        ++t.listed;
        t.due += e.totaldue;
        t.paid += e.totalpaid;
        t.owed += e.owes();
        // An optional without a value compares as less than 1, so the value is read only when
        // there is one.
        if (e.membership >= 1)
            ++t.memberships[static_cast<std::size_t>(*e.membership % 100)];
        // Buttons are numbered from 1 in the tally but their fields from 0. A quantity counts only
        // when its button's own figure is above 0.
        for (int i = 1; i <= fee_button_count; ++i) {
            if (text::val(fee_button_field(e.misc_but, i - 1)) > 0)
                t.button_qty[static_cast<std::size_t>(i)] +=
                    text::val(fee_button_field(e.misc_qty, i - 1));
        }
        if (rating_fee)
            ++t.rating_fee_count;
    }
    players.close();
    entries.close();

    // A row starts with the name, so ordering by the row's text orders by last name and then first
    // name. Rows that compare equal keep the order of the entries.
    std::stable_sort(list.rows.begin(), list.rows.end(),
                     [](const money_row_item& a, const money_row_item& b) {
                         return text::collate(a.row, b.row) < 0;
                     });
    return list;
}

std::string players_count_line(long count)
{
    return "  Total # of players = " + std::to_string(count);
}

bool checkin_filter::admits(const money_entrant& e) const
{
    // An entry never saved by the Player Entry Screen has no check-in state and passes
    // in neither state.
    if (!e.chin || (checked_in ? *e.chin < 1 : *e.chin != 0))
        return false;
    if (!balances)
        return true;
    // The limit is one dollar: someone who owes 99 cents is grouped with those who owe nothing.
    return who_owe ? e.owes() >= 100 : e.owes() < 100;
}

// A membership without a value passes in neither state, and neither does one below 0.
bool membership_checked_admits(const money_entrant& e, bool checked)
{
    if (!e.membership)
        return false;
    return checked ? *e.membership >= 1 : *e.membership == 0;
}
