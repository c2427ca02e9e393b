#include "shell/screens/startup.h"

#include "shell/screens/data_paths.h"

#include "data/create.h"
#include "data/open.h"
#include "data/paths.h"
#include "data/settings.h"
#include "data/tables.h"
#include "platform/files/files.h"
#include "platform/store/store.h"
#include "platform/text/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/failures.h"
#include "platform/ui/keys.h"
#include "platform/ui/openers.h"

#include <optional>


namespace {

const std::string default_dir(default_directory);
const std::string default_path = default_dir + "\\";

// Follows the failure that stops the start.
constexpr std::string_view cannot_start = "\n\nQuorvex cannot start.";

// Makes the default directory when it is not there, and says so.
void ensure_default_directory()
{
    if (files::exists(default_dir))
        return;
    files::make_directory(default_dir);
    ui::msgbox(directory_created_message());
}

void write_default_configuration()
{
    write_configuration(default_dir, default_dir);
}

// At a first start the default directory may hold a tournament already (the
// configuration was lost while the directory kept its files): its tables stay, and only
// the missing ones are made, together.
void make_missing_tables()
{
    std::vector<new_file> missing;
    for (const table_file& f : table_files()) {
        const std::string& dir =
            f.directory == data_directory::player ? player_path : tournament_path;
        if (file_exists(dir + f.file_name))
            continue;
        if (&f.def == &membership_table_def())
            missing.push_back(membership_new_file(dir, default_membership_types()));
        else
            missing.push_back(table_new_file(f, dir));
    }
    replace_files_together(missing);
}

// New files a run cut short was putting in place go in place before anything is read, and
// what such runs left beside the tables is cleared; the director is told either way.
// Returns whether a set was put in place.
bool finish_files_cut_short()
{
    try {
        if (const std::optional<std::string> told = finish_cut_short_replacements()) {
            ui::msgbox(*told);
            return true;
        }
    } catch (...) {
        ui::report_failure();
    }
    return false;
}

void offer_import()
{
    const std::string answer = ui::inputbox(import_question);
    ui::do_events();
    if (!answer.empty() && (answer[0] == 'Y' || answer[0] == 'y')) {
        if (ui::screen* s = ui::load_registered_screen("imports"))
            s->show_modeless();
    }
}

}  // namespace

std::string directory_created_message()
{
    return "Directory " + default_dir + " created.";
}

std::string main_window_title()
{
    std::string name;
    try {
        name = stored_tournament_name();
    } catch (const files::error&) {
        // A settings file that cannot be read shows no name; the screens that load it
        // report the file.
    }
    return std::string(main_title_prefix) + name;
}

bool start_up(const std::function<void()>& show_main_window)
{
    bool first_start = false;
    try {
        configuration config = read_configuration();
        if (config.missing()) {
            ui::msgbox(configuration_missing_message);
            ensure_default_directory();
            write_default_configuration();
            config.tournament_half = text::pad_right(default_dir, data_path_half_len);
            config.player_half = config.tournament_half;
            first_start = true;
            ui::do_events();
        }
        if (!use_data_paths(read_path_half(config.tournament_half), read_path_half(config.player_half))) {
            ui::msgbox(std::string(open_in_another_copy_message) + std::string(cannot_start));
            return false;
        }
        if (finish_files_cut_short()) {
            // A new tournament put in place with its configuration is the one the program
            // now works on: the configuration names its directory.
            const configuration now = read_configuration();
            const std::string tournament = read_path_half(now.tournament_half);
            const std::string player = read_path_half(now.player_half);
            if (!now.missing() && (tournament != tournament_path || player != player_path) &&
                !use_data_paths(tournament, player)) {
                ui::msgbox(std::string(open_in_another_copy_message) + std::string(cannot_start));
                return false;
            }
        }

        if (files::exists(settings_file_path(tournament_path))) {
            load_settings_record(tournament_settings);
        } else {
            // A tournament directory that has gone altogether is named before the
            // program falls back to the default directory.
            const std::string dir = tournament_path;
            if (dir != default_path && !files::exists(dir))
                ui::msgbox("The tournament data directory " + dir + " does not exist.");
            ui::msgbox(settings_missing_message);
            ensure_default_directory();
            write_default_configuration();
            ui::do_events();
            if (!use_data_paths(default_path, default_path)) {
                ui::msgbox(std::string(open_in_another_copy_message) + std::string(cannot_start));
                return false;
            }
            first_start = true;
            ui::do_events();
            // Settings the default directory still holds are kept and loaded.
            if (files::exists(settings_file_path(tournament_path))) {
                load_settings_record(tournament_settings);
            } else {
                tournament_settings = empty_settings_record();
                store_settings_record(tournament_settings);
            }
        }
    } catch (...) {
        ui::report_failure({}, cannot_start);
        return false;
    }

    if (show_main_window)
        show_main_window();
    if (first_start) {
        try {
            make_missing_tables();
        } catch (...) {
            ui::report_failure();
            return true;
        }
        offer_import();
    }
    mark_earlier_master_list();
    return true;
}
