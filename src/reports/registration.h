#pragma once
// The Player Registration Report's rules: the event items of its filter, and the lines
// of a player's registration sheet.
#include "data/event_row.h"
#include "data/settings.h"
#include "reports/entrant_money.h"

#include <string>
#include <string_view>
#include <vector>

// An event as the report's filter lists it on activation and as the sheet shows it: the
// number as two digits, the name in 30, a blank, the price ("$25.00", "$.00"), " - ", the
// day's name as the event screen names it for a tournament starting on `start_date`,
// ". ", the time in 6 (cut or right-aligned) and "m".
std::string registration_event_item(const event_row& event, double start_date);

// An event as "Specify Events" lists it: "05 - name - 0 9:00A" (number, name as stored,
// day number, time).
std::string registration_specify_item(const event_row& event);

// A line of the sheet: from the left edge, or from the title column.
struct sheet_line {
    bool at_title_column = false;
    std::string text;
    bool operator==(const sheet_line&) const = default;
};

// The character column the sheet's title lines start at.
inline constexpr int sheet_title_column = 30;

// The registration sheet of the report row's entrant: the title lines, the name, address
// and membership lines, the events, the fee lines that apply, and the entry's total, paid
// and balance. The rating fee line shows only for an entry the entry screen charged it
// (charges_rating_fee), so that the lines add up to the total. The address, membership,
// late flag, adjustment and fee buttons are read afresh by the row's player number; the
// fees come from `settings`. Opens and closes the
// master list, the entries, the membership types and the events; a table that cannot be
// opened throws store::error naming its file.
std::vector<sheet_line> registration_sheet_lines(const money_row_item& row, const settings_record& settings,
                                                 std::string_view date_time);
