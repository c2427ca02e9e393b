#pragma once
// The tilde-separated copies of the data for use outside the program, written into the
// tournament data directory and replaced on every run: master.txt (one line per person
// of the master list, in name order) and tourney.txt (one line per entry, in player
// number order). Neither changes a table.
//
// A "~" inside a stored value is written as "-" and a tab or line ending as a blank, so
// the columns never shift.
#include "data/entry_row.h"
#include "data/player_row.h"
#include "data/settings.h"
#include "platform/files/field_notes.h"

#include <functional>
#include <string>
#include <string_view>

namespace exchange {

inline constexpr std::string_view master_export_file_name = "master.txt";
inline constexpr std::string_view tourney_export_file_name = "tourney.txt";

inline constexpr std::string_view master_export_header =
    "first name~last name~address~address~city~state~zip~tel. num~korba num~club~birthday~"
    "rating~expiration date~in tourn~country";

// How the two files keep their columns apart.
inline constexpr files::field_format tilde_format{"~", '-'};

// The rating column: plain digits, "-" when negative, nothing for 0.
std::string export_rating(long rating);

// The fifteen columns of a master-list line. `notes`, when given, keeps each value that
// was changed to stand in its column, against the player.
std::string master_export_line(const player_row& p, files::field_notes* notes = nullptr);

// The events column: the two-character codes in stored order, joined by one blank.
std::string export_events(std::string_view stored_events);

// The desk codes: "NS ", "NM ", "CI ", "LT ", then each fee button bought as its code,
// "(", its quantity field as stored, ") "; trailing blanks removed.
std::string export_codes(const entry_row& e, const settings_record& settings);

// The seventeen columns of an entry line.
std::string tourney_export_line(const entry_row& e, const player_row& p,
                                const settings_record& settings, files::field_notes* notes = nullptr);

// Each writes its whole file (an old one stays when the writing fails) and returns the
// number of lines below the header; `notes`, when given, keeps the values the file could
// not hold as they stand; `each_row`, when given, is called after each row read. A table
// that cannot be opened or a file that cannot be written throws a failure naming it.
long write_master_export(files::field_notes* notes = nullptr, const std::function<void()>& each_row = {});
long write_tourney_export(const settings_record& settings, files::field_notes* notes = nullptr,
                          const std::function<void()>& each_row = {});

}  // namespace exchange
