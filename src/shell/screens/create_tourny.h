#pragma once
// Create New Tournament: makes a picked directory both data directories and starts a new
// tournament there (empty tables, blank settings).
#include "data/tournament_files.h"
#include "platform/failure/failure.h"
#include "platform/ui/screen.h"
#include "platform/ui/stored_change.h"

#include <string>
#include <string_view>
#include <vector>

namespace ui {
class command_button;
class directory_box;
class drive_box;
class label;
}  // namespace ui

// True when `directory` (ending in "\") holds a file of a tournament: a database file of
// the creation chain or utils.dat.
bool holds_tournament_files(std::string_view directory);

// Checks, changing nothing, every file a new tournament in `directory` (ending in "\")
// replaces, makes or moves: the database files of the creation chain with every name
// they are made under (check_table_files_remade), utils.dat, the
// configuration file, and the old tournament's own files `own`, which move into the
// folder `kept_in` (ending in "\"). Throws the failure that names the first one it could
// not change.
void check_new_tournament_place(std::string_view directory, const std::vector<own_file>& own,
                                std::string_view kept_in);

// A new tournament that was not made, or not whole: the failure's own words, then what
// was and was not done.
class tournament_not_made : public failure::error {
public:
    using failure::error::error;
};

// Starts a new tournament in `dir` (as a directory box names it, without its ending
// backslash): both data directories become it, the highest number its master list has
// given stays with the list made again (player_numbers_to_keep), the creation chain makes
// its tables, utils.dat gets the blank settings record, the configuration names it in both
// halves, the old tournament's own files there (draws, seedings, time schedule) move into
// the new folder `kept_in` (ending in "\"), and the settings in memory are loaded from it.
// Every file is checked first (check_new_tournament_place), and all of them are one set
// (replace_files_together): a file that cannot be made leaves every old file, the
// configuration and the directories in use as they were; a failure while they are put in
// place names what is in place and what is not, which the next start finishes. Throws
// tournament_not_made with those words. Returns the files moved.
std::vector<own_file> create_tournament(std::string_view dir, std::string_view kept_in);

class CreateTourny : public ui::screen, public ui::stored_view {
public:
    // Shows the directories to pick, nothing stored in them.
    ui::stored_parts shown_parts() const override { return {}; }
    CreateTourny();

    // "Save Data Path".
    void save();

    ui::label* selected_path() const { return label1_; }
    ui::drive_box* drive() const { return drive_; }
    ui::directory_box* directory() const { return dir_; }

private:
    // "Selected Path" shows the directory the list has open, from the first click in the
    // list on.
    void show_selected();

    ui::command_button* save_;
    ui::label* label1_;
    ui::drive_box* drive_;
    ui::directory_box* dir_;
};
