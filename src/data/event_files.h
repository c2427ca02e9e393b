#pragma once
// The files of the tournament data directory that belong to one event, named after its
// two-digit code. Their names are spelled here only: the screens that write or read them
// and the rule of held numbers (held_numbers.h), which keeps a new event off a number
// whose files are still there.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class event_file {
    elimination_draw,  // "SEevent05.idx": the elimination draw in seed order
    elimination_copy,  // "SEevent05.txt": the copy of a draw seeded by lot
    seedings,          // "RRevent05.sdg": the seed order of the round-robin advancers
    team_draw,         // "TMRRevent05.sdg": an old team draw, which a new team draw deletes
    posting,           // "EVENT05.DAT": the groups of an old final posting
};

// The file of `kind` for event `eventnum` ("SEevent05.idx").
std::string event_file_name(event_file kind, int eventnum);

// A file of an event found in a directory.
struct found_event_file {
    event_file kind;
    int eventnum = 0;
    std::string name;  // as the directory spells it
};

// Every file of every event in `directory` (ending in "\"), in the order of the kinds
// above and then of the names. A name whose two characters after its prefix are not
// digits, or give 00, is no event's file.
std::vector<found_event_file> list_event_files(std::string_view directory);
