/*
 * Builds and recognises the names of event files from one table of prefixes and suffixes.
 * event_file_name puts the event's code between the two. list_event_files goes the other way,
 * matching a pattern per kind and reading the code back out of each name found.
 */
#include "data/event_files.h"

#include "data/keys.h"
#include "platform/files/files.h"

namespace {

struct spelling {
    event_file kind;
    std::string_view prefix, suffix;
};

constexpr spelling spellings[] = {
    {event_file::elimination_draw, "SEevent", ".idx"},
    {event_file::elimination_copy, "SEevent", ".txt"},
    {event_file::seedings, "RRevent", ".sdg"},
    {event_file::team_draw, "TMRRevent", ".sdg"},
    {event_file::posting, "EVENT", ".DAT"},
};

const spelling& spelling_of(event_file kind)
{
    for (const spelling& s : spellings)
        if (s.kind == kind) return s;
    // Reached only by a kind without a row above: it would get the elimination draw's name, so a
    // new kind needs its row.
    return spellings[0];
}

}  // namespace

std::string event_file_name(event_file kind, int eventnum)
{
    const spelling& s = spelling_of(kind);
    return std::string(s.prefix) + event_code(eventnum) + std::string(s.suffix);
}

std::vector<found_event_file> list_event_files(std::string_view directory)
{
    std::vector<found_event_file> out;
    for (const spelling& s : spellings) {
        const std::string pattern = std::string(s.prefix) + "??" + std::string(s.suffix);
        for (const std::string& name : files::list_files(directory, pattern)) {
            // Cut by the prefix's length, not by its spelling: "RRevent05.sdg" gives "05" from
            // position 7.
            const auto number = parse_event_code(std::string_view(name).substr(s.prefix.size(), 2));
            if (number && *number > 0) out.push_back({s.kind, *number, name});
        }
    }
    return out;
}
