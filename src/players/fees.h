#pragma once
// What an entry costs: the event fees by event or by the fee tables, the rating fee,
// the late fee, the fee buttons and the totals, and the settings put back into range
// before they are charged.
#include "data/settings.h"
#include "players/eligibility.h"
#include "players/figures.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// Puts the settings held in memory back into range (the settings file is not
// rewritten): a rating or late fee below 1 becomes 0; a registration fee or either spare
// fee outside 1 to 99 becomes 0; a separation kind outside 1 to 3, a spare number below
// 1, a use of separation outside 0 to 3 and a fee rule other than 0 or 1 become 0; a
// junior cutoff month outside 1 to 12, day outside 1 to 31 or year outside 1 to 3000
// becomes "00", "00" or "0000" (judged by its numeric value, so non-digits count as 0).
void normalise_settings(settings_record& s);

// The birth-date key that chooses the fee table: the birth date box ("mm-dd-yyyy") as
// MMDDYYYY, or the marker for a missing birth date when the box is empty or holds no
// date.
inline constexpr const char* missing_birth_date_key = "01011901";
std::string birth_date_key(std::string_view birthdate_box);

enum class fee_table { adult, junior };

// The marker pays the adult table. Otherwise the key and the cutoff (both MMDDYYYY) are
// compared as yyyymmdd numbers, an empty key as 0: born on or after the cutoff pays the
// junior table.
fee_table fee_table_for(std::string_view bday_key, std::string_view junior_cutoff);

// The fee for entering `events` events by a fee table (entries 1 to 10): 0 for none;
// beyond ten events, entry 10 and, for each event past the tenth, the step from entry 9
// to entry 10 again.
cents table_fee(const std::array<float, 11>& table, int events);

// The event fees of the entered events, given their prices: By Event (fee rule 0) the
// sum of the prices; By Table (fee rule 1) the chosen table's fee for their number.
cents event_fees(const settings_record& s, fee_table table, const std::vector<cents>& prices);

// Whether an entry holding these events pays the rating fee: one of them is a rated
// event (an event missing from `events` is not). The fee is charged once however many
// rated events there are; the entry screen and every sheet of the entry follow this.
bool charges_rating_fee(const std::vector<int>& eventnums, const std::map<int, event_terms>& events);

// The Rate Fee figure: the settings' rating fee as "###.00" when a rated event is
// entered, else "0.00". Charged once however many rated events there are.
std::string rate_fee_figure(bool any_rated_event, const settings_record& s);

// The Late Fee figure: the settings' late fee as "###0.00" while Late Entry Fee is
// checked, "0.00" otherwise.
std::string late_fee_figure(bool late_entry, const settings_record& s);

// The fee buttons' total: for each checked button, its price times the quantity typed
// (the number the quantity box begins with), each rounded to the cent.
cents misc_fees(const settings_record& s, const std::array<bool, 10>& checked,
                const std::array<std::string, 10>& quantities);

// The terms of Total Owed, as the screen's figures show them.
struct owed_terms {
    cents event_fees = 0, late_fee = 0, misc_fees = 0, rate_fee = 0, membership = 0,
          registration = 0, adjustment = 0;
};
cents total_owed(const owed_terms& t);

// The heading over the amount due: "Amt Due" for 0 or more, "Refund" below 0.
std::string amount_due_heading(cents amount_due);
