/*
 * Keeps the two data directories and reads and writes the one-record file that names them.
 * write_configuration joins the padded halves, read_configuration splits them again as stored, and
 * read_path_half makes a usable path of one half. configuration_path_problem_of tells beforehand
 * which directories would not survive that round trip.
 */
#include "data/paths.h"

#include "platform/files/files.h"
#include "platform/text/text.h"

std::string tournament_path;
std::string player_path;
std::int32_t record_len = 0;

std::string data_paths_record(std::string_view tournament_dir, std::string_view player_dir)
{
    return text::pad_right(tournament_dir, data_path_half_len) +
           text::pad_right(player_dir, data_path_half_len);
}

std::string read_path_half(std::string_view half)
{
    std::string s(half);
    // Ensures the search below finds two blanks even when the directory fills its whole half. A
    // blank half comes back as a lone backslash.
    s += "  ";
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 32) c = ' ';
    s = s.substr(0, s.find("  "));
    return s + "\\";
}

configuration_path_problem configuration_path_problem_of(std::string_view dir)
{
    using problem = configuration_path_problem;
    if (text::length(dir) > data_path_half_len) return problem::too_long;
    for (char c : dir)
        if (static_cast<unsigned char>(c) < 32) return problem::control_character;
    // One byte per character on file: a character the code page has no byte for comes
    // back as "?".
    if (files::from_cp1252(files::to_cp1252(dir)) != dir) return problem::outside_code_page;
    if (dir.find("  ") != std::string_view::npos) return problem::two_blanks;
    if (!dir.empty() && dir.back() == ' ') return problem::trailing_blank;
    return problem::none;
}

bool path_survives_configuration(std::string_view dir)
{
    return configuration_path_problem_of(dir) == configuration_path_problem::none;
}

std::string directory_for_configuration(std::string_view dir)
{
    // Strips repeated backslashes too, but stops at a drive root or at a single remaining
    // character.
    std::string d(dir);
    while (d.size() > 1 && d.back() == '\\' && !(d.size() == 3 && d[1] == ':')) d.pop_back();
    return d;
}

bool configuration::missing() const
{
    return !exists || tournament_half == std::string(data_path_half_len, ' ');
}

configuration read_configuration()
{
    configuration c;
    if (!files::exists(configuration_file)) return c;
    c.exists = true;
    std::string record;
    {
        files::record_file f(configuration_file, data_paths_record_len);
        // Converted before the split, so that the halves are cut by characters.
        record = files::from_cp1252(f.read(1));
    }
    c.tournament_half = text::left(record, data_path_half_len);
    c.player_half = text::mid(record, data_path_half_len + 1, data_path_half_len);
    return c;
}

void write_configuration(std::string_view tournament_dir, std::string_view player_dir)
{
    files::record_file f(configuration_file, data_paths_record_len);
    // Padding counts characters and the conversion to single bytes comes last, which keeps the
    // record at 200 bytes.
    f.write(1, files::to_cp1252(data_paths_record(tournament_dir, player_dir)));
}
