#pragma once
// Create New Tournament: makes a picked directory both data directories and starts a new
// tournament there (empty tables, blank settings).
#include "platform/ui/screen.h"

#include <string>
#include <string_view>

namespace ui {
class command_button;
class directory_box;
class drive_box;
class label;
}  // namespace ui

// True when `directory` (ending in "\") holds a file of a tournament: a database file of
// the creation chain or utils.dat.
bool holds_tournament_files(std::string_view directory);

// Starts a new tournament in `dir` (as a directory box names it, without its ending
// backslash): both data directories become it, the creation chain makes its tables,
// utils.dat gets the blank settings record, the configuration names it in both halves,
// and the settings in memory are loaded from it. The configuration is written last, so
// a failure on the way (creation_error, files::error) leaves it and the directories in
// use as they were.
void create_tournament(std::string_view dir);

class CreateTourny : public ui::screen {
public:
    CreateTourny();

    // "Save Data Path".
    void save();

    ui::label* selected_path() const { return label1_; }
    ui::drive_box* drive() const { return drive_; }
    ui::directory_box* directory() const { return dir_; }

private:
    ui::command_button* save_;
    ui::label* label1_;
    ui::drive_box* drive_;
    ui::directory_box* dir_;
};
