/*
 * Keeps the two data directories in use and this copy's hold on them, with one lock for each.
 * use_data_paths changes both paths, takes the holds again through hold_data_paths and then points
 * printouts at the tournament directory. held_by_another_copy and data_path_problem answer
 * questions about a directory before a caller switches to it.
 */
#include "shell/screens/data_paths.h"

#include "data/held_numbers.h"
#include "data/paths.h"
#include "platform/files/files.h"
#include "platform/print/jobs.h"
#include "platform/store/store.h"
#include "platform/text/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/failures.h"

#include <filesystem>
#include <system_error>

namespace {

files::directory_lock& tournament_lock()
{
    static files::directory_lock lock;
    return lock;
}

files::directory_lock& player_lock()
{
    static files::directory_lock lock;
    return lock;
}

// Equal paths match without a look at the disk; equivalent then finds one directory under two
// spellings. Through the error code a directory that does not exist gives false instead of an
// exception.
bool same_directory(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::error_code ec;
    return a == b || std::filesystem::equivalent(a, b, ec);
}

}  // namespace

bool hold_data_paths()
{
    // The old holds go first: the new directories may be the ones held now.
    tournament_lock().release();
    player_lock().release();
    if (!tournament_lock().hold(tournament_path))
        return false;
    std::filesystem::path player_dir;
    try {
        player_dir = files::host_path(player_path);
    } catch (const files::error&) {
    }
    // One directory used for both is held once, by the tournament lock. A player path that could
    // not be mapped leaves player_dir empty, which matches no held directory, so its hold is still
    // tried.
    if (tournament_lock().held().empty() || !same_directory(tournament_lock().held(), player_dir)) {
        if (!player_lock().hold(player_path)) {
            tournament_lock().release();
            return false;
        }
    }
    return true;
}

bool held_by_another_copy(std::string_view dir)
{
    std::filesystem::path host;
    try {
        host = files::host_path(dir);
    } catch (const files::error&) {
        return false;
    }
    // A directory this copy holds itself is answered first, so saving the path already in use is
    // not refused.
    if (same_directory(tournament_lock().held(), host) || same_directory(player_lock().held(), host))
        return false;
    return files::directory_lock::held_elsewhere(dir);
}

bool use_data_paths(std::string tournament, std::string player)
{
    // Files of the directories left behind are no longer kept open for the next use.
    store::release_connections();
    // Both paths change before hold_data_paths, which reads them. They stay changed even when it
    // returns false.
    tournament_path = std::move(tournament);
    player_path = std::move(player);
    // Screens refuse a directory another copy holds before they switch to it.
    const bool held = hold_data_paths();
    try {
        print::set_output_directory(files::host_path(tournament_path));
    } catch (const files::error&) {
        // A directory that cannot be mapped leaves printouts where they went; opening its
        // tables reports the directory itself.
    }
    return held;
}

void mark_earlier_master_list()
{
    try {
        if (const auto notice = mark_earlier_list()) ui::msgbox(*notice);
    } catch (...) {
        // Reported here and not thrown on, so a caller that has already switched directories can
        // finish its work.
        ui::report_failure({}, "\nThe master list keeps no mark of the player numbers it has given yet.");
    }
}

std::string data_path_problem(std::string_view dir)
{
    const std::string path = "The path " + std::string(dir);
    switch (configuration_path_problem_of(dir)) {
    case configuration_path_problem::none:
        return {};
    case configuration_path_problem::too_long:
        return path + " is longer than 100 characters and cannot be saved as a data path.";
    case configuration_path_problem::control_character:
        return path + " holds a control character and cannot be saved as a data path.";
    case configuration_path_problem::outside_code_page:
        return path + " holds a character the configuration file cannot keep and cannot be "
                      "saved as a data path.";
    case configuration_path_problem::two_blanks:
        return path + " holds two blanks in a row and cannot be saved as a data path.";
    case configuration_path_problem::trailing_blank:
        return path + " ends in a blank and cannot be saved as a data path.";
    }
    return {};
}
