#pragma once
// Making the tournament's database files.
//
// The creation chain makes all seven: players.mdb in the player data directory, then
// events, tourny, scores, rrgroups, membshp (only when it is missing, with the default
// membership types) and dblsteam in the tournament data directory. Each operation runs
// itself and every one after it. An existing file is made anew, except membshp.mdb, which
// is left as it is: every file is made whole beside the old one and put in its place in
// one step (write_table_file_whole), so a failure or a kill part way leaves the old file
// as it was.
//
// Before the first file goes, every file the chain replaces or makes is checked with every
// name it is made under (check_table_files_remade): one in the way stops the chain with
// files::error, a file another program holds open with held_file_error, each naming that
// name, and no file is touched. A file that cannot be deleted, made or opened on the way
// stops the chain with a creation_error naming the file; the files made before it stay,
// and that file is as it was.
#include "data/tables.h"
#include "platform/failure/failure.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class creation_error : public failure::error {
public:
    creation_error(std::string file, const std::string& reason);
    const std::string& file() const { return file_; }

private:
    std::string file_;
};

// What a run of the chain changed, noted as it goes: after a failure part way it names
// what the failure left changed.
struct chain_progress {
    std::vector<std::string> replaced;  // files that were there, now made anew and empty
    std::vector<std::string> made;      // files made where there was none
    std::string deleted;                // a file deleted whose new one could not be made
};

// The files the whole chain would change with these data directories (each ending in
// "\"), in its order: every database file but a membshp.mdb that is there, which it
// leaves as it is.
std::vector<std::string> chain_files(std::string_view player_dir, std::string_view tournament_dir);

// The whole chain, as make_players_table, noting in `done` what it changes.
void make_all_tables(chain_progress& done);

void make_players_table();
void make_events_table();
void make_tourny_table();
void make_scores_table();
void make_rrgroups_table();
void make_membership_table();
void make_teams_table();

// One file, no chain: makes `directory` + file name anew with its empty table, in place
// of the file there (write_table_file_whole). `directory` ends in "\". A file another program holds is left
// as it is (store::error, file_in_use, naming it).
// The master list (players.mdb) is made with its mark of the numbers given: in the player
// data directory, the old list's (player_numbers_to_keep, whose damaged mark stops it
// before the old file goes); elsewhere, 0.
void make_table_file(const table_file& file, std::string_view directory);

// Checks, changing nothing, every name under which the table files `paths` (program paths)
// would be made again by write_table_file_whole: each file and its directory
// (files::check_writable), the side files SQLite keeps beside it, which go before the new
// file takes its name (a directory there is refused), and what a run cut short left under
// the new file's name, which goes first. Throws files::error naming the first name in the
// way, then held_file_error for a file another program holds (the file or that leftover).
// Every road that makes table files again calls it before the first one is touched.
void check_table_files_remade(const std::vector<std::string>& paths);

// Writes the table file `file_name` of `directory` (ending in "\") whole beside the one
// there, as "~" + file_name, and puts it in its place in one step: at any moment the old
// file or the whole new one stands. `fill` makes the new file's tables and rows, which
// commit together in the file's own action (never run inside another action: the file
// goes in place once they are committed). While it is written the new file has a second
// name, "~" + file_name + ".making", that claims it as the program's: what a run cut short
// left there under its claim is removed by the next run, and a claim left with no file is
// cleared. A "~" name holding anything else (a director's file or folder, a file saved
// after a claim was left, a claim that is no plain file) is left as it is, and the new
// file takes another "~" in front. The names are checked first (check_table_files_remade).
// A failure of `fill` or of the store leaves the old file; any other failure before the
// new file is in place throws files::error naming the file in the way and saying that the
// old file stands as it was.
void write_table_file_whole(std::string_view directory, std::string_view file_name,
                            const std::function<void(store::database&)>& fill);

// Makes membshp.mdb in `directory` with the given membership types (the default ones
// unless told otherwise), unless a file of that name is already there. Returns whether
// it made the file.
bool make_membership_file(std::string_view directory);
bool make_membership_file(std::string_view directory, const std::vector<membership_type_row>& rows);

// The file of `def` among table_files().
const table_file& table_file_of(const store::table_def& def);
