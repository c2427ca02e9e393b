#pragma once
// Start-up: the data directories from the configuration file, the tournament settings,
// and on a first start the default directory, its tables and the import question.
#include <functional>
#include <string>
#include <string_view>

inline constexpr std::string_view main_title_prefix = "KORBA Tournament Software   -   ";
// The main window's caption before its first activation.
inline constexpr std::string_view main_initial_caption = "KORBA Tournament Software ";

inline constexpr std::string_view configuration_missing_message =
    "KORBA Software configuration file does not exist. Directory C:\\quorvex will be created.";
inline constexpr std::string_view settings_missing_message =
    "Utilities Data File no longer exists, restoring settings back to c:\\quorvex.";
inline constexpr std::string_view import_question =
    "Would you like to import KORBA player information?";

// "Directory c:\quorvex created."
std::string directory_created_message();

// The main window's title: the prefix and the tournament name stored in utils.dat of the
// tournament data directory (nothing when there is no such file).
std::string main_window_title();

// Runs start-up. Returns false when it could not go on (a configuration or settings file
// that cannot be read or written, a default directory that cannot be made, a tournament
// another copy of the program holds); the message naming it has been shown and the
// program is to end. `show_main_window` runs once the data directories are held and the
// settings loaded, before the first-start steps that work in the main window; a start
// that is refused never runs it, so the program shows no window of its own.
bool start_up(const std::function<void()>& show_main_window = {});
