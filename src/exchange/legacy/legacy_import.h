#pragma once
// The import of the older Tarnwell programs' data files from the tournament data
// directory: event.dat into Events, master.dat into Players, tourney.dat into tourny.
// Each import reads and checks its whole file first and adds its rows as one action; a
// file it cannot take in, or a row the table refuses (a key already there, a value its
// field cannot hold), throws legacy_file_error naming the file and record, with nothing
// added.
#include "data/legacy_files.h"

#include <functional>

namespace exchange {

// Called after each row added.
using legacy_progress = std::function<void()>;

// Each returns the number of rows added.
long import_old_events(const legacy_progress& progress = {});
// Players whose last name is blank are passed over. Each player takes his record's
// number; one that the tournament still holds (held_player_numbers), or one at or below
// the master list's mark (player_numbers_given) that no row holds now, stops the import
// with legacy_file_error naming the record, before anything is added. The mark is raised
// to the highest number added.
long import_old_master(const legacy_progress& progress = {});
// Entries whose player number is 0 or less, or names no player, are passed over; each
// entered player's `tourn` becomes 1.
long import_old_tourney(const legacy_progress& progress = {});

}  // namespace exchange
