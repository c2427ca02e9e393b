#pragma once
// The final posting of a round-robin event from the earlier system's files: the posting
// file EVENT<NN>.DAT (the groups of five entries, their games and places) and the names,
// membership numbers and ratings of the entries from its tourney.dat and master.dat.
// The sheet prints on a surface handed in: paper four groups a page, a window two.
#include "data/legacy_files.h"
#include "platform/failure/failure.h"
#include "platform/print/surface.h"

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

inline constexpr int posting_entries = 5;
inline constexpr int posting_slot_values = 20;  // four matches of five games
inline constexpr int posting_walkover = -98;
inline constexpr int posting_none = -99;  // no game; as a place, no place

struct posting_group {
    std::array<long, posting_entries> entries{};  // tourney.dat record numbers; 0 = empty place
    std::array<std::array<int, posting_slot_values>, posting_entries> games{};
    std::array<int, posting_entries> places{};
};

// A posting file that cannot be taken in: the file and what is wrong.
class posting_file_error : public failure::error {
public:
    using failure::error::error;
};

// The posting file's name: "EVENT05.DAT" for event 5.
std::string posting_file_name(int eventnum);
// Reads every group of `directory` + the posting file; throws posting_file_error when
// the file is missing, shorter than its group count implies, or holds an item that is not
// a whole number (the first item of each result block is not read).
std::vector<posting_group> read_posting_file(const std::string& directory, int eventnum);

// An entry's person as the sheet shows it; `found` false when its records cannot be read
// (no entry, an entries record whose player number is 0 or below, a record past the end
// of its file or a file that cannot be read).
struct posting_person {
    bool found = false;
    std::string lname, fname;  // as stored, blank-padded
    std::string membership;    // 8 characters as stored
    int rating = 0;
};
// The two record files of the earlier system, read once for an event.
struct posting_records {
    std::vector<legacy_record> entries;  // tourney.dat
    std::vector<legacy_record> players;  // master.dat
};
posting_records read_posting_records(const std::string& directory);
posting_person posting_entry_person(const posting_records& records, long entry);

// One match slot of an entry: "W", "L" or a blank label, the games won and lost (walkovers
// and no-games left out). `needed` is (games per match + 1) / 2, an exact fraction.
struct posting_slot {
    std::string label = " ";
    int won = 0, lost = 0;
};
posting_slot posting_slot_result(const int* values, double needed);

struct posting_sheet_info {
    std::string tournament_name;  // the 35 characters as stored
    std::string event_name;
    std::string date;  // "mm-dd-yy"
    int games_per_match = 0;
};

// The ROUND ROBIN SCORE SHEET of an event. On paper (`on_window` false) four groups a
// page with a new page after every fourth group but the last; on a window two groups a
// page, each with its grid lines and headings, and `next_page` called after every second
// group but the last (it shows the page and clears the window).
void print_posting_sheet(print::surface& s, const posting_sheet_info& info, const std::vector<posting_group>& groups,
                         const posting_records& records, bool on_window,
                         const std::function<void()>& next_page = {});
