#pragma once
// The tournament's seven tables: one definition each, used by every code path that
// makes a table (the creation chain, Create Tables, Create New Tournament, imports).
#include "data/membership_row.h"
#include "platform/store/store.h"

#include <string>
#include <string_view>
#include <vector>

const store::table_def& players_table_def();
const store::table_def& events_table_def();
const store::table_def& tourny_table_def();
const store::table_def& scores_table_def();
const store::table_def& rrgroups_table_def();
const store::table_def& membership_table_def();
const store::table_def& teams_table_def();

// The master list's mark: a second table in players.mdb, beside Players, holding one row,
// the highest player number the list has ever given (held_numbers.h says how it is kept).
namespace numbers_given_fields {
inline constexpr const char* highest = "highest";
}
const store::table_def& numbers_given_table_def();

// The size in characters of text field `field` (any letter case) of `def`; throws
// std::out_of_range naming the table and field when it has no text field of that name.
int text_field_size(const store::table_def& def, std::string_view field);

// Where a table's file lives.
enum class data_directory { tournament, player };

struct table_file {
    std::string file_name;   // "events.mdb"
    data_directory directory;
    const store::table_def& def;
};

// The seven files in creation-chain order: players, events, tourny, scores, rrgroups,
// member, teams.
const std::vector<table_file>& table_files();

// The default membership types a new membership table starts with (each description
// unpadded).
using membership_type_row = membership_row;
const std::vector<membership_type_row>& default_membership_types();
