#include "shell/screens/create_tourny.h"

#include "data/stored_parts.h"

#include "shell/screens/data_paths.h"
#include "shell/table_erasing.h"

#include "data/create.h"
#include "data/held_files.h"
#include "data/held_numbers.h"
#include "data/open.h"
#include "data/paths.h"
#include "data/settings.h"
#include "data/tables.h"
#include "platform/files/files.h"
#include "platform/sys/clock.h"
#include "platform/text/strings.h"
#include "platform/text/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/failures.h"
#include "platform/ui/file_boxes.h"

#include <set>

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

void check_new_tournament_place(std::string_view directory, const std::vector<own_file>& own,
                                std::string_view kept_in)
{
    const std::string dir(directory);
    // utils.dat and the configuration are made beside the old ones too, and go in place
    // with the tables.
    std::vector<std::string> made_again = chain_files(dir, dir);
    made_again.push_back(settings_file_path(dir));
    made_again.push_back(std::string(configuration_file));
    check_table_files_remade(made_again);
    check_own_files_movable(dir, own, kept_in);
}

namespace {

// A directory as the director is shown it: without its ending backslash, but for a drive's
// root.
std::string shown(std::string_view directory)
{
    return std::string(directory.size() > 3 && directory.ends_with('\\') ? directory.substr(0, directory.size() - 1)
                                                                          : directory);
}

// The master list of `directory` is made again by the chain, keeping the mark of the
// numbers it has given (make_table_file): a damaged mark stops the new tournament here,
// before any file is moved or replaced.
void check_player_numbers_given()
{
    player_numbers_to_keep();
}

// A file's bytes with its record 1 replaced by `record` (the file made when missing).
std::string with_first_record(const std::string& path, std::string_view record)
{
    std::string bytes = files::exists(path) ? files::read_bytes(path) : std::string();
    if (bytes.size() < record.size()) bytes.resize(record.size(), ' ');
    bytes.replace(0, record.size(), record);
    return bytes;
}

}  // namespace

std::vector<own_file> create_tournament(std::string_view dir, std::string_view kept_in)
{
    const std::string field = text::pad_right(dir, data_path_half_len);
    const std::string path = read_path_half(field);
    const std::string old_tournament = tournament_path;
    const std::string old_player = player_path;
    const std::string folder(kept_in);
    std::vector<own_file> own;
    try {
        // Nothing goes unless every file can be changed.
        own = tournament_own_files(path);
        check_new_tournament_place(path, own, folder);
        use_data_paths(path, path);
        check_player_numbers_given();
        // One set, all or nothing: the configuration naming the directory first (a start
        // after a run cut short then finds the rest listed there), the tables, the blank
        // settings; then the old tournament's draws, seedings and schedule go out of the
        // way, so that no event of the new one finds them.
        const std::string configuration(configuration_file);
        std::vector<new_file> set;
        set.push_back({std::string(default_directory) + "\\", configuration.substr(default_directory.size() + 1),
                       {}, with_first_record(configuration,
                                             files::to_cp1252(data_paths_record(text::trim(field), text::trim(field)))),
                       {}});
        for (new_file& f : chain_new_files(players_table_def())) set.push_back(std::move(f));
        const std::string settings = settings_file_path(path);
        set.push_back({path, settings.substr(path.size()), {},
                       with_first_record(settings, std::string(settings_record_len, ' ')),
                       [settings] { stored::settings_written(settings); }});
        std::vector<file_move> moves;
        for (const own_file& f : own) moves.push_back({path + f.name, folder + f.name});
        replace_files_together(set, moves, folder);
    } catch (...) {
        if (tournament_path != old_tournament || player_path != old_player)
            use_data_paths(old_tournament, old_player);
        std::string words = ui::failure_text(std::current_exception());
        try {
            throw;
        } catch (const files_partly_replaced&) {
            // Its words say what is in place and what the next start finishes.
        } catch (const creation_error&) {
            words += "\nThe data path was not saved.";
        } catch (const failure::error& e) {
            words += "\nNo file was replaced and the data path was not saved.";
            // A failure that offers a repair (a damaged mark of the master list) keeps its offer.
            if (e.offered()) throw tournament_not_made(words, *e.offered());
        } catch (...) {
            words += "\nNo file was replaced and the data path was not saved.";
        }
        throw tournament_not_made(words);
    }
    // The new tournament is not charged the old one's fees nor shown under its name.
    load_settings_record(tournament_settings);
    return own;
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
    // A click picks the directory the list has open; from then on "Selected Path" goes
    // with the list, so the first click of a double click that opens another directory
    // never leaves the one it opened from standing there.
    dir_->on_click([this] { show_selected(); });
    dir_->on_change([this] {
        if (!label1_->caption().empty())
            show_selected();
    });
}

void CreateTourny::show_selected() { label1_->set_caption(dir_->path()); }

void CreateTourny::save()
{
    if (label1_->caption().empty()) {
        ui::msgbox("No Path Selected.  Please select data path by clicking on drive and or "
                   "directory list boxes.");
        return;
    }
    // The tournament is made in the directory the list has open, which "Selected Path" shows.
    const std::string dir = dir_->path();
    show_selected();
    if (const std::string problem = data_path_problem(dir); !problem.empty()) {
        ui::msgbox(problem);
        return;
    }
    const std::string path = read_path_half(text::pad_right(dir, data_path_half_len));
    if (held_by_another_copy(path)) {
        ui::msgbox(std::string(open_in_another_copy_message));
        return;
    }
    // A file that could not be replaced or moved is named before the director is asked,
    // and the question says how much of the tournament there goes, and where its own
    // files go.
    const std::string kept_in = replaced_files_folder(path, sys::clock::today());
    std::string question;
    try {
        const std::vector<own_file> own = tournament_own_files(path);
        check_new_tournament_place(path, own, kept_in);
        const bool tables = holds_tournament_files(path);
        if (tables || !own.empty())
            question = replace_tournament_question(dir, tables ? count_tournament(path) : std::vector<held_count>{},
                                                   files::exists(settings_file_path(path)), own, shown(kept_in));
    } catch (...) {
        ui::report_failure({}, "\nNo file was replaced and the data path was not saved.");
        return;
    }
    if (!question.empty() &&
        ui::msgbox(question, ui::buttons::yes_no, ui::icon::question, {}, 2) != ui::answer::yes)
        return;
    // Every open screen shows the tournament that goes: each is asked about its typed work
    // first (Cancel stops here, nothing written), then shows the new one or closes.
    const ui::stored_change c{stored::everything(), [](const ui::stored_part&) {
                                  return std::string("Create New Tournament makes every table again.");
                              }};
    std::vector<own_file> moved;
    const bool made = ui::change_stored(
        c,
        [&] {
            try {
                moved = create_tournament(dir, kept_in);
            } catch (...) {
                ui::report_failure();
                return false;
            }
            return true;
        },
        this);
    if (!made)
        return;
    label1_->set_caption(text::trim(dir));
    std::string told = "Path Saved and all tables created.";
    if (!moved.empty())
        told += "\nThe old tournament's " + own_files_told(moved) + (moved.size() == 1 ? " was" : " were") +
                " moved to " + shown(kept_in) + ".";
    ui::msgbox(told);
}
