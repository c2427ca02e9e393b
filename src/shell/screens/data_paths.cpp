#include "shell/screens/data_paths.h"

#include "data/paths.h"
#include "platform/files/files.h"
#include "platform/print/jobs.h"
#include "platform/store/store.h"
#include "platform/text/text.h"

void use_data_paths(std::string tournament, std::string player)
{
    // Files of the directories left behind are no longer kept open for the next use.
    store::release_connections();
    tournament_path = std::move(tournament);
    player_path = std::move(player);
    try {
        print::set_output_directory(files::host_path(tournament_path));
    } catch (const files::error&) {
        // A directory that cannot be mapped leaves printouts where they went; opening its
        // tables reports the directory itself.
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
