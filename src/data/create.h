#pragma once
// Making the tournament's database files.
//
// The creation chain makes all seven: players.mdb in the player data directory, then
// events, tourny, scores, rrgroups, membshp (only when it is missing, with the default
// membership types) and dblsteam in the tournament data directory. Each operation runs
// itself and every one after it. An existing file is made anew, except membshp.mdb, which
// is left as it is. The files of one run are replaced together (replace_files_together):
// every new file is made beside the old ones before the first goes, so a failure or a kill
// before then leaves every old file as it was, and a run cut short while putting them in
// place is finished by the next start or the next run.
//
// Before the first file is made, every file the chain replaces or makes is checked with
// every name it is made under (check_table_files_remade): one in the way stops the chain
// with files::error, a file another program holds open with held_file_error, each naming
// that name. A file that cannot be made stops the chain with a creation_error naming it;
// no file is replaced.
#include "data/tables.h"
#include "platform/failure/failure.h"

#include <functional>
#include <optional>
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

// The files the whole chain would change with these data directories (each ending in
// "\"), in its order: every database file but a membshp.mdb that is there, which it
// leaves as it is.
std::vector<std::string> chain_files(std::string_view player_dir, std::string_view tournament_dir);

// A new file of a set replaced together: a table file, whose tables and rows `fill` makes
// (in the file's own action, committed before the file goes in place), or a plain file of
// `bytes`. `placed` runs once the whole set is in place.
struct new_file {
    std::string directory;  // ends in "\"
    std::string file_name;
    std::function<void(store::database&)> fill;
    std::optional<std::string> bytes;
    std::function<void()> placed;
};

// A file moved once the new files are in place (program paths).
struct file_move {
    std::string from, to;
};

// A set of files put in place in part only: a failure while putting them in place (after
// every new file was made). The words name the files in place and those that are not.
class files_partly_replaced : public failure::error {
public:
    using failure::error::error;
};

// Replaces `files` together, then moves `moves` (into `folder`, made for them when not
// empty). Every name is checked first (check_table_files_remade): nothing is touched
// unless each file can be made and replaced. Every new file is then made whole beside the
// one it replaces (write_table_file_whole's names); a failure there removes every new
// file, replaces none and throws creation_error naming the file, saying that the old
// files stand. Only when all are made is a list of what goes where written beside them
// (replacing_journal, in the directory of the last file), and they are put in place, each
// in one step, then the files moved; the list goes last. A run cut short after the list
// was written is finished by the next start (finish_cut_short_replacements) or the next
// set replaced in that directory, which first finishes it; a failure while putting them
// in place throws files_partly_replaced, naming what is in place and what is not, and
// leaves the list for the next start.
void replace_files_together(const std::vector<new_file>& files, const std::vector<file_move>& moves = {},
                            std::string_view folder = {});

// The list of a set being put in place, beside its last file.
inline constexpr const char* replacing_journal = "~replacing.lst";

// At a start: finishes every set an earlier run was putting in place when it was cut short
// (the list beside the files in the data directories), and clears what a run cut short
// left beside the tables: a claim that is a second name of a file in its place, or of a
// new file that never went in place, with that file. Returns the words that tell the
// director which files were put in place; nullopt when there was nothing to finish.
// Throws files_partly_replaced naming what could not be put in place (the list stays).
std::optional<std::string> finish_cut_short_replacements();

// The new files of the chain from the file of `first` to its end, in the data directories
// in use: a membshp.mdb that is there is left out. The master list keeps its mark
// (player_numbers_to_keep, read here, before anything is made).
std::vector<new_file> chain_new_files(const store::table_def& first);

// The new file that makes the table file `file` of `directory` anew, with its empty table
// (the master list with its mark, as make_table_file).
new_file table_new_file(const table_file& file, std::string_view directory);
// The new membshp.mdb of `directory` holding `rows`.
new_file membership_new_file(std::string_view directory, const std::vector<membership_type_row>& rows);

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
// file or the whole new one stands (replace_files_together, a set of one). `fill` makes
// the new file's tables and rows, which commit together in the file's own action (never
// run inside another action: the file goes in place once they are committed). The new
// file is made under a second name, "~" + file_name + ".making", that claims it as the
// program's, and then takes its "~" name: what a run cut short left there under its claim
// is removed by the next run, and a claim left with no file (or a second name of a file in
// its place) is cleared. A "~" name holding anything else (a director's file or folder, a
// file saved after a claim was left, a claim that is no plain file) is left as it is, and
// the new file takes another "~" in front. The names are checked first
// (check_table_files_remade). Any failure before the new file is in place leaves the old
// file and says so.
void write_table_file_whole(std::string_view directory, std::string_view file_name,
                            const std::function<void(store::database&)>& fill);

// Makes membshp.mdb in `directory` with the given membership types (the default ones
// unless told otherwise), unless a file of that name is already there. Returns whether
// it made the file.
bool make_membership_file(std::string_view directory);
bool make_membership_file(std::string_view directory, const std::vector<membership_type_row>& rows);

// The file of `def` among table_files().
const table_file& table_file_of(const store::table_def& def);
