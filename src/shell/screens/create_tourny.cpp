#include "shell/screens/create_tourny.h"

#include "shell/screens/data_paths.h"

#include "data/create.h"
#include "data/held_files.h"
#include "data/open.h"
#include "data/paths.h"
#include "data/settings.h"
#include "data/tables.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/failures.h"
#include "platform/ui/file_boxes.h"

bool holds_tournament_files(std::string_view directory)
{
    const std::string dir(directory);
    if (file_exists(settings_file_path(dir)))
        return true;
    for (const table_file& f : table_files())
        if (file_exists(dir + f.file_name))
            return true;
    return false;
}

void create_tournament(std::string_view dir)
{
    const std::string field = text::pad_right(dir, data_path_half_len);
    const std::string path = read_path_half(field);
    const std::string old_tournament = tournament_path;
    const std::string old_player = player_path;
    use_data_paths(path, path);
    try {
        make_players_table();
        store_settings_bytes_to(path, std::string(settings_record_len, ' '));
        write_configuration(text::trim(field), text::trim(field));
    } catch (...) {
        use_data_paths(old_tournament, old_player);
        throw;
    }
    // The new tournament is not charged the old one's fees nor shown under its name.
    load_settings_record(tournament_settings);
}

CreateTourny::CreateTourny() : ui::screen("CreateTourny")
{
    set_caption("Create Tournament");
    set_width_twips(9135);
    set_height_twips(6990);

    save_ = add<ui::command_button>("Save", 3240, 1560, 2535, 615);
    save_->set_caption("Save Data Path");
    auto* label2 = add<ui::label>("Label2", 1680, 2400, 1100, 255);
    label2->set_caption("Selected Path");
    label2->adjustSize();
    label1_ = add<ui::label>("Label1", 2880, 2400, 3855, 375);
    label1_->set_boxed(true);
    auto* label3 = add<ui::label>("Label3", 1560, 3000, 7000, 255);
    label3->set_caption("Click on List Boxes below to change directories and to select the "
                        "desired path for the data files.");
    label3->adjustSize();
    drive_ = add<ui::drive_box>("Drive1", 1680, 3240, 855, 315);
    dir_ = add<ui::directory_box>("Dir1", 2640, 3240, 4815, 2340);
    // The lists open on the directory in use.
    if (!tournament_path.empty())
        if (dir_->set_path(tournament_path))
            drive_->set_drive(dir_->path());

    save_->on_click([this] { save(); });
    ui::link(drive_, dir_);
    dir_->on_click([this] { label1_->set_caption(dir_->path()); });
}

void CreateTourny::save()
{
    // The tournament is made where "Selected Path" says.
    const std::string dir = label1_->caption();
    if (dir.empty()) {
        ui::msgbox("No Path Selected.  Please select data path by clicking on drive and or "
                   "directory list boxes.");
        return;
    }
    if (const std::string problem = data_path_problem(dir); !problem.empty()) {
        ui::msgbox(problem);
        return;
    }
    const std::string path = read_path_half(text::pad_right(dir, data_path_half_len));
    if (held_by_another_copy(path)) {
        ui::msgbox(std::string(open_in_another_copy_message));
        return;
    }
    if (holds_tournament_files(path) &&
        ui::msgbox("The directory " + dir +
                       " already holds a tournament. Its players, events, entries, results, "
                       "groups, pairs and teams and its settings will be replaced. Go on?",
                   ui::buttons::yes_no, ui::icon::question) != ui::answer::yes)
        return;
    try {
        create_tournament(dir);
    } catch (const held_file_error&) {
        ui::report_failure({}, "\nNo file was replaced and the data path was not saved.");
        return;
    } catch (...) {
        ui::report_failure();
        return;
    }
    label1_->set_caption(text::trim(dir));
    ui::msgbox("Path Saved and all tables created.");
}
