#include "shell/data_paths.h"

#include "data/paths.h"
#include "platform/files/files.h"
#include "platform/print/jobs.h"
#include "platform/text/text.h"

void use_data_paths(std::string tournament, std::string player)
{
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
    const std::string shown(dir);
    if (text::length(dir) > data_path_half_len)
        return "The path " + shown +
               " is longer than 100 characters and cannot be saved as a data path.";
    for (char c : dir)
        if (static_cast<unsigned char>(c) < 32)
            return "The path " + shown +
                   " holds a control character and cannot be saved as a data path.";
    // The configuration file holds one byte per character in the Windows code page; a
    // character it has no byte for would come back as "?", naming another directory.
    if (files::from_cp1252(files::to_cp1252(dir)) != dir)
        return "The path " + shown +
               " holds a character the configuration file cannot keep and cannot be saved as "
               "a data path.";
    if (dir.find("  ") != std::string_view::npos)
        return "The path " + shown +
               " holds two blanks in a row and cannot be saved as a data path.";
    if (!path_survives_configuration(dir))
        return "The path " + shown + " ends in a blank and cannot be saved as a data path.";
    return {};
}
