#pragma once
// The entrant money list: one fixed-width row per entered player with what the entry
// owes, has paid and still owes, the membership bought and the events entered, built by
// one walk over the entries, and the tallies the Financial Report prints below it.
//
// The list never works out a fee: it shows the totals the Player Entry Screen stored
// with each entry. Money is held in whole cents, as the entry screen keeps it.
#include "players/figures.h"
#include "players/team_list.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// ---- Fields ----------------------------------------------------------------------------

// An amount as the lists write it, "$##0.00;($##0.00)": $45.00, ($5.00).
std::string money_text(cents amount);

// The money column: money_text right-aligned in 7 characters. An amount that fits shows
// as money_text writes it ($45.00, ($5.00)). One too wide for the column drops its "$":
// $1000.00 shows 1000.00, and a figure still wider is shown whole (the row grows) rather
// than cut, so that no amount reads as another. A credit always fits and reads as one,
// exact wherever a form of it fits: ($12.00) shows (12.00), ($112.50) -112.50, ($1112.50)
// -1112.5, ($10000.00) -10000; one no exact form fits is rounded ($1112.55 shows -1112.6).
std::string money_field(cents amount);

// The rating column (4 characters): " UR " for an unrated player, otherwise the rating
// right-aligned, a longer number keeping its last four characters.
std::string desk_rating_field(long rating);

// The membership column (2 characters): the type right-aligned (" 5", "12") when one is
// bought, two blanks otherwise.
std::string membership_field(long membership);

// The expiration column of every money list: the stored date as text::shown_stored_date
// shows it "mm/dd/yyyy" (nothing for no date, a text that is no date as it stands), always
// 10 characters: padded with blanks, a longer text cut to its first 10. The columns after
// it stand at the same places whatever the expiration holds.
inline constexpr long expiration_width = 10;
std::string expiration_field(const std::optional<std::string>& edate);

// The events column: a blank, then each event number without leading zeros followed by
// a blank (" 5 12 ").
std::string events_field(const std::vector<int>& events);

// ---- Rows ------------------------------------------------------------------------------

// One entry with its player, as the lists read them. A missing value reads as 0 or
// empty; a missing tournament player number and a missing check-in state stay missing.
struct money_entrant {
    long playernum = 0;
    std::string lname, fname;
    long rating = 0;
    std::optional<std::string> edate;
    std::string korbanum;
    std::string events;      // the stored run of two-digit event codes
    cents totaldue = 0, totalpaid = 0;
    std::optional<long> membership;  // missing when the entry never stored one
    long signature = 0;
    std::optional<long> chin;
    std::optional<long> playnum;
    std::string misc_but, misc_qty;

    cents owes() const { return totaldue - totalpaid; }
};

// The event numbers an entry holds, in stored order: each two-character code of the run
// (trailing blanks removed) that names an event from 1 to 99. Other codes count nowhere.
std::vector<int> entrant_events(std::string_view events);

// The row layouts of the screens that show the list.
enum class money_row_layout {
    financial,   // name, rating, money, membership, expiration, membership number, events
    desk_copy,   // name without the comma, tournament player number, rating, money,
                 // membership, events
    checked_in,  // name, rating, money, membership, "NS" when a signature is needed, events
    memberships, // as checked_in, under its own header
    registration,// as financial with a 30-character name, then the player number at the
                 // end of the row
    letters,     // as financial with the events in 20, eight blanks and the player number
};

// The header line above the rows.
std::string money_list_header(money_row_layout layout);

// The name column: last name, ", " (or the separator given), first name, blank-filled
// or cut to `width`.
std::string entrant_name_field(const money_entrant& e, long width, std::string_view separator = ", ");

// The membership number column: trimmed and right-aligned in 7, a longer number keeping
// its last seven characters.
std::string membership_number_field(std::string_view korbanum);

// The row of one entrant.
std::string money_row(const money_entrant& e, money_row_layout layout);

// The registration report's row: the financial columns with a 30-character name, then
// 30 blanks, "\" and the player number right-aligned in the row's last 7 characters.
std::string registration_row(const money_entrant& e);

// ---- The walk --------------------------------------------------------------------------

struct money_row_item {
    std::string row;
    long playernum = 0;    // carried with the row, not shown
    money_entrant source;  // what the row was written from
};

// What the Financial Report needs of an event.
struct event_facts {
    std::string name;  // as stored
    bool doubles = false;
};
using event_table = std::array<std::optional<event_facts>, 100>;  // by event number

struct money_tallies {
    long listed = 0;
    cents due = 0, paid = 0, owed = 0;
    std::array<long, 100> per_event{};       // every entry not skipped, listed or not
    std::array<long, 100> memberships{};     // listed entries, by type 1 to 99
    long rating_fee_count = 0;               // listed entries holding an event not doubles
    std::array<double, 11> button_qty{};     // fee buttons 1 to 10
};

struct money_list_options {
    money_row_layout layout = money_row_layout::financial;
    // The events whose entrants are listed; none given lists every entrant (on_money_lists).
    std::optional<event_flags> selected;
    // A further test an entrant must pass to be listed.
    std::function<bool(const money_entrant&)> admit;
};

struct money_list {
    std::string header;
    std::vector<money_row_item> rows;  // in the order a sorted list keeps them
    money_tallies tallies;
    event_table events;                // the events table as read by the walk
};

// Whether a player row is one of the entrants the lists show: not hidden, not a pair or
// team (first name beginning with a blank), last name not empty and not beginning with a
// blank or the NUL character.
bool listed_entrant_name(std::string_view lname, std::string_view fname);

// Whether an entry is on the money lists: an entry holding a selected event (any event
// when there is no selection), and an entry holding no event that still has money due
// or paid (a player whose events were all removed after he paid is owed the refund) as
// long as the selection leaves out none of the tournament's events (`whole_selection`).
// An entry with no event and nothing due or paid is on none.
bool on_money_lists(const money_entrant& e, const std::optional<event_flags>& selected,
                    bool whole_selection);

// Walks the entries in player number order. An entry whose player is missing, or whose
// player the lists do not show, is skipped and counts nowhere; the others are listed by
// on_money_lists. Opens and closes the
// entries, the master list and the events; a table that cannot be opened throws
// store::error naming its file.
money_list entrant_money_list(const money_list_options& options);

// The check-in and balance tests of the Checked In List.
struct checkin_filter {
    bool checked_in = false;  // "Checked In": checked in (chin 1 or more), else chin 0
    bool balances = false;    // "Player Balances": test what the entrant owes
    bool who_owe = false;     // "Players who owe": owing a dollar or more, else less
    bool admits(const money_entrant& e) const;
};

// The line that follows the rows: "  Total # of players = " and the count.
std::string players_count_line(long count);

// The Memberships report's test: with "Membership Checked" ticked, an entry that carries
// a membership type (1 or more); cleared, an entry that carries none (0). An entry that
// never stored a type passes in neither state.
bool membership_checked_admits(const money_entrant& e, bool checked);
