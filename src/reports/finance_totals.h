#pragma once
// The lines the Financial Report prints below the money list: the count line, the money
// totals, the entries per event, the memberships sold, the rating-fee count and what the
// fee buttons sold.
#include "data/membership_row.h"
#include "data/settings.h"
#include "reports/entrant_money.h"

#include <string>
#include <string_view>
#include <vector>

// A total as the report writes it: exact to the cent in its shortest form, no trailing
// zeros, no thousands separator, a point for decimals (1234.5, 1500, -5, 1234567.89).
std::string total_text(cents amount);

// " Total Paid = ", the paid total, "   Total Due = ", the due total, "   Total Owed = ",
// the owed total; each total after a blank when it is not negative.
std::string money_totals_line(const money_tallies& t);

// The event name as stored (a blank when the event is missing), the number right-aligned
// in 2, " = " and the count: "OPEN SINGLES 5 = 23".
std::string event_count_line(const std::optional<event_facts>& event, int eventnum, long count);

// A membership type as stored, or nothing when the type is not in the table.
// The code, a blank, the description in 30, "  $", the amount in 3 (its last three
// characters), " = ", the count in 4, "   $" and the count times the amount shown.
std::string membership_count_line(const std::optional<membership_row>& type, long count);

// "# of players for rating fee purposes ", the count, "   $" and the count times the fee.
std::string rating_fee_line(long count, float rating_fee);

// The button's description (15) and code (2), the price and the quantity each in 7, and
// price times quantity in 9. A figure wider than its column is shown whole.
std::string fee_button_line(std::string_view description, std::string_view code, float price,
                            double quantity);

// Every line below the rows, in order, from a built list and the settings: the count
// line, the money line, a line for each selected event with entries, a line for each
// membership type sold, the rating-fee line and a line for each fee button sold. Opens
// and closes the membership types (store::error naming the file when it cannot).
std::vector<std::string> finance_totals_lines(const money_list& list, const event_flags& selected,
                                              const settings_record& settings);

// Reloads the tournament settings from utils.dat when the file is there; a missing file
// leaves the record in memory as it is (and makes no file). A file that cannot be read
// throws files::error naming it.
void reload_settings_if_present();
