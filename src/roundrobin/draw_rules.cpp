/*
 * Holds the rules for drawing round robin groups, along with the texts for their cells, questions
 * and messages. Entrants are ordered by rating, the top ones can be seeded out, and place_groups
 * then assigns list indexes to places. The cell and line texts are also read back by functions
 * here, so a change to a format must be made in its reader too. Everything works on its arguments
 * alone and keeps no state.
 */
#include "roundrobin/draw_rules.h"

#include "data/elimination_draw_file.h"
#include "data/keys.h"
#include "data/player_marks.h"
#include "data/score_row.h"
#include "roundrobin/order_of_play.h"
#include "platform/text/text.h"

#include <algorithm>
#include <cmath>

int slices_naming_event(std::string_view events, int eventnum, slice_match how)
{
    if (how == slice_match::code) return event_code_count(events, event_code(eventnum));
    int n = 0;
    // Compares by numeric value instead of by code text, so "7" and "007" both count for event 7.
    for (const std::string& s : entry_event_slices(events))
        if (text::val(s) == eventnum) ++n;
    return n;
}

bool drawn_player(std::string_view lname, bool doubles_or_team)
{
    if (is_hidden_player(lname)) return false;
    // In a doubles or team event an entry is recognised by the slash in its last name; names
    // without one are left out of the draw.
    if (doubles_or_team && lname.find('/') == std::string_view::npos) return false;
    return true;
}

// Puts the lowest rating first, so the best player is at the end of the list. Both seed_out and
// the index arithmetic in place_groups depend on this direction. Equal ratings are ordered by
// player number, which makes the result repeatable.
void order_draw_list(std::vector<draw_entrant>& list)
{
    std::stable_sort(list.begin(), list.end(), [](const draw_entrant& a, const draw_entrant& b) {
        if (a.rating != b.rating) return a.rating < b.rating;
        return a.playernum < b.playernum;
    });
}

void seed_out(std::vector<draw_entrant>& list, int seeded_out)
{
    if (seeded_out <= 0) return;
    // Cuts from the end, where the highest ratings are: 10 entrants with 2 seeded out leave the
    // first 8. The signed arithmetic and the floor of 0 keep a count larger than the list from
    // turning into a huge size.
    const auto keep = static_cast<std::size_t>(std::max<long>(0, static_cast<long>(list.size()) - seeded_out));
    list.resize(keep);
}

std::vector<group_place> place_groups(draw_kind kind, int n, int m, int full, int short_groups)
{
    std::vector<group_place> places;
    const int g_count = full + short_groups;
    for (int g = 1; g <= g_count; ++g) {
        if (kind == draw_kind::straight) {
            const int size = g <= full ? m : m - 1;
            for (int p = 1; p <= size; ++p) {
                // Deals the seeds in the same direction on each round. With 11 players, two full
                // groups of 4 and one short group, group 1 gets seeds 1, 4, 7, 10 and group 3 gets
                // 3, 6, 9. Seed 1 becomes index 10, the last in the list.
                const int seed = g_count * (p - 1) + g;
                places.push_back({g, p - 1, seed <= n ? n - seed : -1});
            }
        } else {
            for (int q = 0; q < m; ++q) {
                // Reverses direction on every second round. With three groups of 4, group 1 gets
                // seeds 1, 6, 7, 12 and group 3 gets 3, 4, 9, 10. Here short groups keep all m
                // places: with 11 players seed 12 has no entrant and is stored as -1.
                const int seed = q % 2 == 0 ? g_count * q + g : g_count * q + (g_count - g + 1);
                places.push_back({g, q, seed <= n ? n - seed : -1});
            }
        }
    }
    return places;
}

std::string group_cell_text(int rating, std::string_view fname, std::string_view lname,
                            std::string_view club, std::string_view city,
                            std::string_view state)
{
    std::string club_text = text::trim(club);
    if (club_text.empty()) club_text = "N/A";
    // The four-digit rating and two blanks put six characters before the name, and the name ends
    // at the first line feed. cell_name relies on both. A negative rating is written as 0000.
    return text::zero_pad(std::max(rating, 0), 4) + "  " + text::trim(fname) + " " +
           text::trim(lname) + "\n" + std::string(10, ' ') + "(" + club_text + ")\n" +
           std::string(10, ' ') + text::trim(city) + ", " + text::trim(state);
}

// Uses the same three-line layout as a player's cell, so cell_name yields "Bye"; is_bye_cell
// compares the first line and must change with it.
std::string bye_cell_text() { return "0000  Bye\n          (N/A)\n          , "; }

bool is_bye_cell(std::string_view cell)
{
    return cell.substr(0, cell.find('\n')) == "0000  Bye";
}

bool shown_in_groups(std::string_view lname)
{
    // Has to come first, because front() may not be called on an empty name.
    if (text::rtrim(lname).empty()) return false;
    const char c = lname.front();
    return c != '\0' && c != ' ' && !is_hidden_player(lname);
}

std::string cell_name(std::string_view cell)
{
    const std::string rest = text::mid(cell, 6);
    return rest.substr(0, rest.find('\n'));
}

std::string entrant_line(std::string_view lname, std::string_view fname, long playernum)
{
    // The name is never cut: one longer than its 30 places pushes the number along.
    const std::string name = text::rtrim(lname) + ", " + text::rtrim(fname);
    // The width grows with the name because pad_right would cut a longer one. The number must stay
    // last, as entrant_line_number reads it from the end of the line.
    return text::pad_right(name, std::max<long>(30, static_cast<long>(name.size()))) + " " + key6(playernum);
}

long entrant_line_number(std::string_view line)
{
    const double v = text::val(text::right(line, 6));
    // Converting an infinite or NaN value to long is undefined, so such a value gives 0 instead.
    return std::isfinite(v) ? static_cast<long>(v) : 0;
}

std::string group_header_text(int group) { return "Group " + text::format_number(group, "  0"); }

// Reads back what group_header_text writes, trimming the blanks around the number. Text with
// anything but digits after the word, such as "Group 3A", gives 0, which cannot be mistaken for a
// group because place_groups numbers them from 1.
int group_of_header(std::string_view cell)
{
    constexpr std::string_view word = "Group ";
    if (!cell.starts_with(word)) return 0;
    const std::string rest(cell.substr(word.size()));
    const std::string digits = text::trim(rest);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    return static_cast<int>(text::val(digits));
}

std::string remove_question(std::string_view cell)
{
    return "Remove " + cell_name(cell) + " from this draw?";
}

std::string swap_question(std::string_view kind, std::string_view marked_cell, std::string_view cell)
{
    return "Swap " + std::string(kind) + " " + cell_name(marked_cell) + " with " + cell_name(cell) + "?";
}

// Takes the kind as a singular word, since the plural "s" is added here and in
// not_swapped_message.
std::string swapped_message(std::string_view kind) { return std::string(kind) + "s Swapped."; }

std::string not_swapped_message(std::string_view kind) { return "The " + text::lower(kind) + "s were not swapped."; }

std::string insert_question(std::string_view entrant_name, int group, int position, const place_occupant& now)
{
    return "Insert " + std::string(entrant_name) + " into group " + std::to_string(group) + ", place " +
           std::string(1, place_letter(position + 1)) + ", in place of " +
           (now.bye ? std::string("the bye") : now.name) + "?";
}

std::string nobody_to_insert_message(int eventnum)
{
    return "There is nobody left to insert: every entrant of event " + event_code(eventnum) +
           " already stands in a place of its groups.";
}

std::string redraw_question(int eventnum, std::string_view event_name, const redraw_loss& loss)
{
    const std::string event = "Event " + event_code(eventnum) + " " + text::trim(event_name);
    // Only group results would be lost, so the shorter wording is used. Every other combination is
    // collected as a list below.
    if (!loss.elimination_draw && loss.elimination_results == 0)
        return event + " has " + matches_played_words(loss.group_results) + ". A new draw deletes " +
               (loss.group_results == 1 ? "its result" : "their results") + ". Make the new draw?";
    std::vector<std::string> parts;
    if (loss.group_results > 0) parts.push_back(matches_played_words(loss.group_results, "group "));
    if (loss.elimination_draw)
        parts.push_back("the elimination draw " + elimination_draw_file_name(eventnum) + " made from its groups");
    if (loss.elimination_results > 0) parts.push_back(matches_played_words(loss.elimination_results, "elimination "));
    const std::string list = text::listed(parts);
    // Chooses "it" when the list names a single thing: the draw file alone or one elimination
    // result. Three elimination results are one part too, but read "them all", as does a draw file
    // together with group results.
    const bool one = parts.size() == 1 && loss.elimination_results <= 1;
    return event + " has " + list + ". A new draw deletes " + (one ? "it" : "them all") + ". Make the new draw?";
}

std::string group_title(int eventnum, int group)
{
    return "Group " + std::to_string(group) + " of event " + event_code(eventnum);
}

bool group_edit::changes(int eventnum, int group) const
{
    if (eventnum != event) return false;
    // A new draw affects every group of its event, which is why new_draw_edit leaves the group
    // list empty.
    return what == kind::new_draw || std::find(groups.begin(), groups.end(), group) != groups.end();
}

group_edit place_edit(group_edit::kind what, int eventnum, int group) { return {what, eventnum, {group}}; }

group_edit swap_edit(int eventnum, int group_a, int group_b)
{
    group_edit e{group_edit::kind::swap, eventnum, {group_a}};
    // A swap inside one group names that group once.
    if (group_b != group_a) e.groups.push_back(group_b);
    return e;
}

group_edit new_draw_edit(int eventnum) { return {group_edit::kind::new_draw, eventnum, {}}; }

std::string draw_files_left_message(int eventnum, const std::vector<std::string>& deleted, std::string_view failure,
                                    const std::vector<std::string>& left)
{
    std::string m = "The new draw of event " + event_code(eventnum) + " is stored and its saved results are deleted";
    // With no files deleted the clause is dropped, and the sentence ends after the saved results.
    if (!deleted.empty()) m += ", and " + text::listed(deleted) + (deleted.size() == 1 ? " is" : " are") + " deleted";
    m += ".\n\n" + std::string(failure) + "\n\nStill there, made from the old groups: " + text::listed(left) + ".";
    return m;
}

std::string group_edit_note(const group_edit& e, int group, bool saving_locks)
{
    std::string edit;
    std::string note;
    switch (e.what) {
    case group_edit::kind::removal:
        edit = "removal";
        note = "Removing a player changes the places of " + group_title(e.event, group) + ".";
        break;
    case group_edit::kind::insert:
        edit = "insert";
        note = "The insert changes the places of " + group_title(e.event, group) + ".";
        break;
    case group_edit::kind::swap:
        edit = "swap";
        note = "The swap changes the places of " + group_title(e.event, group) + ".";
        break;
    case group_edit::kind::new_draw:
        // A new draw is made over saved scores (it deletes them): saving locks nothing.
        return "The new draw replaces every group of event " + event_code(e.event) + ".";
    }
    // The added text explains a Yes/No choice: saving the typed scores locks the places, so Yes
    // rules out the edit and No gives up the scores.
    if (saving_locks)
        note += " Saving its typed scores locks the draw: once any score of this event is saved, its places can not "
                "be changed. Yes saves them and the " +
                edit + " will not be made; No drops them and the " + edit + " is made.";
    return note;
}

std::string draw_event_label(int eventnum, std::string_view name, std::string_view count_word,
                             int count, int sdo)
{
    // The count is right-aligned in three characters, so 7 gets two blanks before it and 12 gets
    // one, which keeps labels with the same count word aligned.
    std::string label = event_code(eventnum) + " - " + text::pad_right(name, 30) + std::string(count_word) +
                        text::right(std::string(3, ' ') + " " + std::to_string(count), 3);
    if (sdo > 0) label += " seeded = " + std::to_string(sdo);
    return label;
}

std::string too_few_players_message(int n)
{
    return "There is only " + std::to_string(n) + " players";
}

std::string size_no_longer_fits_message(int size, int n)
{
    return "Groups of at most " + std::to_string(size) + " players no longer fit the " +
           std::to_string(n) + " players entered. Please choose the group size again.";
}
