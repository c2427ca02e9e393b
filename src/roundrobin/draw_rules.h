#pragma once
// The round-robin draw as plain rules: which entries are entrants of an event, the seed
// order, the straight and snake placement, and the texts of the groups screen (a place's
// cell, the entrant list's lines, the questions of the edits).
#include <string>
#include <string_view>
#include <vector>

// ---- entrants ----------------------------------------------------------------------------

// How a slice is compared with the event: by its numeric value (the draw screen's count),
// or as text with the two-digit event code (the draw itself).
enum class slice_match { number, code };

// How many slices of the run name the event; each one makes the entry an entrant once.
int slices_naming_event(std::string_view events, int eventnum, slice_match how);

// The facts of an entry's player that decide whether he is drawn.
// A hidden player (last name beginning with "-") never is; in a doubles or team event
// only combined players (a "/" in the last name) are.
bool drawn_player(std::string_view lname, bool doubles_or_team);

// ---- seeds ---------------------------------------------------------------------------------

struct draw_entrant {
    int rating = 0;     // a negative rating counts 0
    long playernum = 0;
    std::string name;   // "last, first", or the pair's or team's name
    bool operator==(const draw_entrant&) const = default;
};

// Puts entrants in the order of the draw's list: lowest rating first, equal ratings by
// ascending player number (so, read from the end, the higher number is the better seed).
void order_draw_list(std::vector<draw_entrant>& list);

// Drops the `seeded_out` best seeds (the last items of the ordered list); all of them
// when there are no more.
void seed_out(std::vector<draw_entrant>& list, int seeded_out);

// ---- placement -------------------------------------------------------------------------------

enum class draw_kind { straight = 0, snake = 1 };

// One place of a drawn group: group from 1, position from 0, and the index into the
// ordered list of the entrant who takes it, or -1 for a bye.
struct group_place {
    int group = 0;
    int position = 0;
    int index = -1;
    bool operator==(const group_place&) const = default;
};

// The places of a draw of n entrants into groups of largest size m with `full` full and
// `short_groups` short groups, group after group and place after place.
// Straight: place p of group g is seed G x (p - 1) + g; short groups (the last ones) have
// m - 1 places and no bye. Snake: every group has m places; even positions run from group
// 1 to G, odd ones back; a seed beyond n is a bye.
std::vector<group_place> place_groups(draw_kind kind, int n, int m, int full, int short_groups);

// ---- the groups screen's texts -------------------------------------------------------------------

// A place on the groups grid: three lines joined by a line feed: rating "0000", two
// blanks, first and last name (trimmed); ten blanks and the club in brackets ("N/A" when
// blank); ten blanks, city, ", ", state.
std::string group_cell_text(int rating, std::string_view fname, std::string_view lname,
                            std::string_view club, std::string_view city,
                            std::string_view state);
// A bye's place: "0000  Bye", "          (N/A)", "          , ".
std::string bye_cell_text();
// Whether a cell shows a bye (its first line is "0000  Bye").
bool is_bye_cell(std::string_view cell);

// Whether the groups grid and the entrant list show a player: not when the last name is
// blank or begins with the character 0, a blank or "-".
bool shown_in_groups(std::string_view lname);

// The name a question takes from a cell: from its sixth character to its first line feed.
std::string cell_name(std::string_view cell);

// A line of the entrant list: "last, first" padded to 30 characters, a blank and the
// player number as six digits (37 characters); a longer name stands whole, its blank
// and number after it.
std::string entrant_line(std::string_view lname, std::string_view fname, long playernum);
// The player number a line ends in.
long entrant_line_number(std::string_view line);

// The header cell of group g: "Group " and the number after two blanks' width ("  0").
std::string group_header_text(int group);
// The group a header cell names: the whole number after "Group "; 0 when it is none.
int group_of_header(std::string_view cell);

// The questions of the edits and of a new draw.
std::string remove_question(std::string_view cell);
// The swap speaks of what the places hold: `kind` is "Player" on the groups of players
// (and pairs), "Team" on the groups of a team event ("Swap Team  Dragons with  Cobras?").
std::string swap_question(std::string_view kind, std::string_view marked_cell, std::string_view cell);
// Its confirmation: "Players Swapped." or "Teams Swapped.".
std::string swapped_message(std::string_view kind);
// What a swap that failed (a file held by another program) says before the failure's own
// words: "The players were not swapped.".
std::string not_swapped_message(std::string_view kind);
// The insert question, on one line: who goes in, the place (group, letter) and who stands
// there now, by name, or the bye it replaces: "Insert Ann Lee into group 2, place B, in
// place of Bo Jones?", "... place B, in place of the bye?".
struct place_occupant {
    bool bye = false;
    std::string name;  // for an entrant
};
std::string insert_question(std::string_view entrant_name, int group, int position, const place_occupant& now);
// What key I says in place of an empty entrant list: every entrant of the event that the
// groups show already stands in one of its places.
std::string nobody_to_insert_message(int eventnum);
// What a new draw of an event deletes besides its old groups: the results of the matches
// played in its groups (or team ties), and the elimination draw imported from those groups
// with the results of the matches played in its rounds (read_event_held counts them).
struct redraw_loss {
    long group_results = 0;        // matches played
    long elimination_results = 0;  // matches played
    bool elimination_draw = false;
    bool any() const { return group_results > 0 || elimination_results > 0 || elimination_draw; }
};
// The question before such a draw, naming each of them and how many matches played go.
std::string redraw_question(int eventnum, std::string_view event_name, const redraw_loss& loss);
// A new draw whose groups are stored and whose results are deleted, but a file made from
// the old groups could not be deleted after them: what was done (the files `deleted`),
// `failure`, and the files still there (`left`, the one that failed first).
std::string draw_files_left_message(int eventnum, const std::vector<std::string>& deleted, std::string_view failure,
                                    const std::vector<std::string>& left);

// ---- edits of a drawn event and the groups they change -------------------------------------

// "Group 1 of event 05": a group as the questions about it name it.
std::string group_title(int eventnum, int group);

// An edit of the places of a drawn event: a place made a bye (D), an entrant put into a
// place (I), two places exchanged (X, in one group or two), or a new draw. It changes the
// places of the groups it names, and a new draw every group of the event: a score screen
// open on such a group shows other players once it is made.
struct group_edit {
    enum class kind { removal, insert, swap, new_draw };
    kind what = kind::swap;
    int event = 0;
    std::vector<int> groups;  // each once; empty for a new draw

    // Whether the edit changes the places of group `group` of event `eventnum`.
    bool changes(int eventnum, int group) const;
};
group_edit place_edit(group_edit::kind what, int eventnum, int group);
group_edit swap_edit(int eventnum, int group_a, int group_b);
group_edit new_draw_edit(int eventnum);
// The line the question about a changed group's typed work begins with: "The swap changes
// the places of Group 1 of event 05." With `saving_locks` (a place edit of an event with no
// saved score yet, asked about typed scores: Yes would save the event's first), it goes on
// to say that Yes saves them and the edit is then not made, and that No makes it.
std::string group_edit_note(const group_edit& e, int group, bool saving_locks = false);

// The event line of a draw screen: "05 - ", the name in 30 characters, `count_word`
// (" players = "), the count right-aligned in three, and " seeded = n" when entrants are
// seeded out.
std::string draw_event_label(int eventnum, std::string_view name, std::string_view count_word,
                             int count, int sdo);

// "There is only 2 players".
std::string too_few_players_message(int n);
// The chosen size does not fit the entrants as listed at Create Draw.
std::string size_no_longer_fits_message(int size, int n);
