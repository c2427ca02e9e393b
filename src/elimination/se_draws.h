#pragma once
// Getting an elimination event's draw: loading its draw file, or building it first from
// the entries or from the round-robin advancers and drawing the tiers by lot; throwing a
// draw and its results away; putting an entrant into a place.
#include "data/event_row.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The elimination screen's event list: the events played as single elimination only (team
// events included) and the individual events whose groups are followed by an elimination
// draw, as event_list_item ("05. " and the name in 30 characters), and every event left
// out for want of a format.
draw_event_choice elimination_event_items();

struct draw_load {
    std::vector<long> draw;     // empty when nothing is to be laid out
    std::string message;        // shown to the user when not empty
    bool close_screen = false;  // the pick ends with the screen closed
};

// Loads the event's draw file; when it is missing, builds it first: from the entries for
// an event played as single elimination only, else from the advancers of its groups
// after `confirm` says yes to the import's question; then, without a seedings file,
// draws the tiers by lot with `uniform` (numbers from 0 up to 1). The draw file is
// written once, in its final order, after its copy; a draw whose files cannot be written
// leaves neither behind and says why in the message, with nothing laid out. A damaged
// draw file is refused with a message and nothing laid out.
draw_load load_or_create_draw(int eventnum, const std::function<bool(const std::string&)>& confirm,
                              const std::function<double()>& uniform);

// Draws the seeds of the event's draw file by lot within tiers (seeds 1 and 2 stay; 3-4,
// 5-8, ... are each shuffled among themselves) and writes the copy and the file, both or
// neither. Nothing when there is no draw file.
void shuffle_draw_file(int eventnum, const std::function<double()>& uniform);

// The question of Initialize Draw, naming the event ("05 " and the name padded to 30;
// only the code when the event is missing) and, on a line of its own, how many saved
// results of the event it deletes. Asked with No as the default button.
std::string initialize_question(int eventnum);
// Deletes the event's elimination results and its draw file, once the files of the new
// draw are found writable (files::error naming the one that is not; nothing deleted).
void initialize_draw(int eventnum);

// Puts `playernum` at `seed` of the event's draw and writes the file whole (every line six
// digits). Returns the new draw; on a failed write the file and `draw` are as they were.
std::vector<long> insert_into_draw_file(int eventnum, const std::vector<long>& draw, int seed,
                                        long playernum);

// The draw with seed `seed` (from 1) made a bye and the byes numbered -1, -2, ... again
// from the top; every other line keeps its value.
std::vector<long> draw_without_seed(const std::vector<long>& draw, int seed);
// The draw with the lines of seeds a and b exchanged.
std::vector<long> draw_with_seeds_swapped(const std::vector<long>& draw, int a, int b);

// The edits of a drawn draw: each reads the event's draw file afresh, changes the line of
// the seed named and writes the file whole (every line six digits). Each returns the new
// draw, or nothing (and writes nothing) when the event has no draw file or the seed lies
// outside it. A damaged file throws draw_file_error.
std::optional<std::vector<long>> remove_seed_from_draw_file(int eventnum, int seed);

// A first-round place as the elimination grid shows it: its seed and what it holds (a
// player number, or a bye's negative number), and the name it shows ("Bye" for a bye).
struct draw_place {
    int seed = 0;
    long value = 0;
    std::string name;
};

// The place marked with S: the event and grid cell it was marked on and what the place
// showed then.
struct place_mark {
    int event = 0;
    int row = 0, col = 0;
    draw_place place;
};

// Why X on `now` (the marked cell as the grid of `shown_event` shows it now) may not
// exchange the mark: the mark was made on another event, or the place holds another
// player or bye than it held when it was marked. Empty when it may.
std::string swap_mark_refusal(const place_mark& mark, int shown_event, const draw_place& now);

// The exchange of two places as the grid shows them. The event's draw file is read afresh
// and changed only when both seeds' lines still hold what the places show: the two lines
// exchange and the file is written whole (every line six digits). Otherwise nothing is
// written and `refusal` says why (also when the event has no draw file or a seed lies
// outside it). A damaged file throws draw_file_error.
struct draw_swap {
    std::optional<std::vector<long>> draw;
    std::string refusal;
};
draw_swap swap_shown_places(int eventnum, const draw_place& a, const draw_place& b);

// The lines of the insert list: every entry of the tournament whose player is in the
// master list, but pairs (a "/" in the last name) and players whose last name is blank or
// begins with "-", a blank or a NUL character; each line the entrant line of the
// round-robin groups (name in 30 characters, a blank, the player number in six).
// Opens and closes the entry and player tables.
std::vector<std::string> insert_list_lines();
