#pragma once
// The tilde-separated copies of the data for use outside the program, written into the
// tournament data directory and replaced on every run: master.txt (one line per person
// of the master list, in name order) and tourney.txt (one line per entry, in player
// number order). Neither changes a table.
//
// A "~" inside a stored value is written as "-", so the columns never shift.
#include "data/entry_row.h"
#include "data/player_row.h"
#include "data/settings.h"
#include "exchange/lost_characters.h"

#include <functional>
#include <string>
#include <string_view>

namespace exchange {

inline constexpr std::string_view master_export_file_name = "master.txt";
inline constexpr std::string_view tourney_export_file_name = "tourney.txt";

inline constexpr std::string_view master_export_header =
    "first name~last name~address~address~city~state~zip~tel. num~korba num~club~birthday~"
    "rating~expiration date~in tourn~country";

// A value as a column holds it: every "~" turned into "-".
std::string tilde_free(std::string_view value);

// The rating column: plain digits, "-" when negative, nothing for 0.
std::string export_rating(long rating);

// The fifteen columns of a master-list line.
std::string master_export_line(const player_row& p);

// The events column: the two-character codes in stored order, joined by one blank.
std::string export_events(std::string_view stored_events);

// The desk codes: "NS ", "NM ", "CI ", "LT ", then each fee button bought as its code,
// "(", its quantity field as stored, ") "; trailing blanks removed.
std::string export_codes(const entry_row& e, const settings_record& settings);

// The seventeen columns of an entry line.
std::string tourney_export_line(const entry_row& e, const player_row& p,
                                const settings_record& settings);

// Each writes its whole file (an old one stays when the writing fails) and returns the
// number of lines below the header; `lost`, when given, counts the values written with
// "?" for characters the file cannot hold; `each_row`, when given, is called after each
// row read. A table that cannot be opened or a file that cannot be written throws a
// failure naming it.
long write_master_export(lost_characters* lost = nullptr, const std::function<void()>& each_row = {});
long write_tourney_export(const settings_record& settings, lost_characters* lost = nullptr,
                          const std::function<void()>& each_row = {});

}  // namespace exchange
