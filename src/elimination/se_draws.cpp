/*
 * Turns an event into the list of players its bracket is laid out from, and keeps that list in the
 * event's draw file. An existing file is simply read; a missing one is first built from the
 * entries or the round-robin advancers, put in its final order, written, and then read back like
 * any other. Edits change a copy of the list in memory and write the whole file again. The list is
 * positional: seed s is element s - 1, and a negative value is a bye. Loading turns the failures
 * it expects into messages, while the edits let exceptions reach their caller.
 */
#include "elimination/se_draws.h"

#include "data/held_numbers.h"

#include "data/create.h"
#include "data/entrants.h"
#include "data/held_files.h"
#include "data/event_row.h"
#include "data/keys.h"
#include "data/entry_row.h"
#include "data/open.h"
#include "data/player_row.h"
#include "data/paths.h"
#include "data/rrgroups_row.h"
#include "elimination/draw_file.h"
#include "elimination/draw_rules.h"
#include "elimination/rounds.h"
#include "platform/files/files.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "roundrobin/draw_rules.h"
#include "roundrobin/draw_tables.h"
#include "roundrobin/seedings.h"

namespace {

// Collects the input of import_advancers. The question comes first, so after a no neither the
// groups nor the seedings are read. declined is set only then, which lets the caller tell a no
// from a refused import.
draw_outcome imported_draw(const event_row& ev, const std::function<bool(const std::string&)>& confirm,
                           bool& declined)
{
    import_input in;
    in.label = import_label(ev.eventnum, ev.name);
    if (!confirm(import_question(in.label))) {
        declined = true;
        return {};
    }
    in.adv = ev.adv;
    // An event without groups is not refused here: in goes on without them and import_advancers
    // settles the outcome.
    if (const auto groups = read_event_groups(ev.eventnum)) {
        in.has_groups = true;
        in.groups = groups->header.groupnum;
        for (const rrgroups_row& r : groups->places)
            in.places.push_back({r.groupnum, r.player, r.advanceposition});
    }
    in.seedings_name = seedings_file_name(ev.eventnum);
    if (seedings_file_exists(ev.eventnum)) in.seedings = files::read_lines(tournament_path + in.seedings_name);
    return import_advancers(in);
}

}  // namespace

draw_event_choice elimination_event_items()
{
    return events_for_drawing(
        [](event_format_kind f, const event_row& e) {
            // A team event (tem other than 0) passes as se_only but not as rr_to_se.
            return f == event_format_kind::se_only || (f == event_format_kind::rr_to_se && e.tem == 0);
        },
        [](const event_row&) { return true; });
}

draw_load load_or_create_draw(int eventnum, const std::function<bool(const std::string&)>& confirm,
                              const std::function<double()>& uniform)
{
    draw_load out;
    // Only a missing file leads to building. Picking an event again therefore never draws it anew;
    // initialize_draw has to remove the file first.
    if (!draw_file_exists(eventnum)) {
        const auto ev = read_event(eventnum);
        if (!ev) {
            out.message = "data problem";
            return out;
        }
        bool declined = false;
        draw_outcome built;
        bye_form form = bye_form::six_digits;
        // A missing typ counts as 0 and so takes the import branch.
        if (ev->typ.value_or(0) == 1) {
            built = direct_draw(entrants_of(eventnum), ev->dbl != 0, ev->tem != 0);
            form = bye_form::five_digits;
        } else {
            built = imported_draw(*ev, confirm, declined);
        }
        // A no and a refusal both end the pick with the screen closed. The failures further down
        // leave close_screen false, so the screen stays open with the message.
        if (declined || !built.refusal.empty()) {
            out.message = built.refusal;
            out.close_screen = true;
            return out;
        }
        // The tiers are drawn before anything is written, so the draw file is written
        // once, in its final order: a draw left in rating order for want of its copy
        // would be loaded as drawn by every later pick.
        std::vector<long> draw = built.draw;
        // Tested once, before the write, so that the shuffle, the line form and the write all go
        // by the same answer. An imported draw with a seedings file keeps its order and the
        // six-digit form.
        const bool drawn_by_lot = !seedings_file_exists(eventnum);
        if (drawn_by_lot) {
            // tier_shuffle yields an order for the given size and reorder_draw applies it. In a
            // draw of 8, seeds 1 and 2 stay, 3-4 change only between themselves, and so do 5-8.
            draw = reorder_draw(draw, tier_shuffle(static_cast<long>(draw.size()), uniform));
            form = bye_form::five_digits;
        }
        const std::string not_made = "The draw of event " + event_code(eventnum) + " was not made: ";
        // The handlers differ in what is on disk. After files_partly_replaced the new files exist,
        // so that case must be caught apart from the others, whose message says that nothing was
        // written. Each returns before the read below, leaving out.draw empty.
        try {
            write_new_draw(eventnum, draw, form, drawn_by_lot);
        } catch (const files_partly_replaced& e) {
            // Its file and copy are made; the next start puts in place what is not yet.
            out.message = "The draw of event " + event_code(eventnum) + " was not put in place whole.\n" + e.what();
            return out;
        } catch (const files::error& e) {
            out.message = not_made + e.what() + "\nNo part of it was written.";
            return out;
        } catch (const creation_error& e) {
            out.message = not_made + e.what() + "\nNo part of it was written.";
            return out;
        } catch (const held_file_error& e) {
            out.message = not_made + e.what() + "\nNo part of it was written.";
            return out;
        }
    }
    // A draw just built is read back too, so what is laid out is what the file holds. When the
    // file is damaged the assignment never happens and out.draw stays empty beside the message.
    // Other exceptions go on to the caller.
    try {
        out.draw = read_draw_file(eventnum);
    } catch (const draw_file_error& e) {
        out.message = e.what();
    }
    return out;
}

// Shuffles the order now in the file, not the original rating order. Since players only move
// inside their tier, repeated shuffles never carry one from seeds 5-8 into 3-4. Errors of reading
// and writing are not caught here.
void shuffle_draw_file(int eventnum, const std::function<double()>& uniform)
{
    if (!draw_file_exists(eventnum)) return;
    const std::vector<long> draw = read_draw_file(eventnum);
    const std::vector<long> shuffled = reorder_draw(draw, tier_shuffle(static_cast<long>(draw.size()), uniform));
    write_new_draw(eventnum, shuffled, bye_form::five_digits, true);
}

std::string initialize_question(int eventnum)
{
    std::string label;
    if (const auto ev = read_event(eventnum)) label = event_code(eventnum) + " " + text::pad_right(ev->name, 30);
    std::string q = "Are you sure you want to initialize the SE Draw for Event #" + label;
    // The line is added only when there is something to lose. One match gives "This deletes the
    // result of 1 match played in this event.", three give "the results of 3 matches".
    if (const long played = read_event_held(eventnum).elimination_matches; played > 0)
        q += std::string(played == 1 ? "\nThis deletes the result of " : "\nThis deletes the results of ") +
             std::to_string(played) + (played == 1 ? " match" : " matches") + " played in this event.";
    return q;
}

void initialize_draw(int eventnum)
{
    // The new draw must be writable before the old one and its results go.
    check_draw_files_writable(eventnum, !seedings_file_exists(eventnum));
    delete_elimination_results(eventnum);
    // With the file gone, the next load_or_create_draw for the event builds a new draw.
    delete_draw_file(eventnum);
}

// Works on the draw the caller passes and does not read the file again. at() throws for a seed
// outside the draw, 0 included, and that happens before the write, so the file keeps its content.
std::vector<long> insert_into_draw_file(int eventnum, const std::vector<long>& draw, int seed, long playernum)
{
    std::vector<long> next = draw;
    next.at(static_cast<std::size_t>(seed - 1)) = playernum;
    write_draw_file(eventnum, next, bye_form::six_digits);
    return next;
}

// One pass from the top renumbers the byes while making the new one. {101, 102, -1, 104} without
// seed 2 becomes {101, -1, -2, 104}: the new bye takes -1 and the old one moves on to -2. A seed
// outside the draw changes no player.
std::vector<long> draw_without_seed(const std::vector<long>& draw, int seed)
{
    std::vector<long> next = draw;
    long bye = 0;
    for (std::size_t k = 0; k < next.size(); ++k)
        if (next[k] < 0 || static_cast<int>(k) + 1 == seed) next[k] = --bye;
    return next;
}

std::vector<long> draw_with_seeds_swapped(const std::vector<long>& draw, int a, int b)
{
    std::vector<long> next = draw;
    std::swap(next.at(static_cast<std::size_t>(a - 1)), next.at(static_cast<std::size_t>(b - 1)));
    return next;
}

namespace {

// The shared frame of an edit: read, check, change, write. Every seed is checked against the list
// just read before edit runs, so edit may index by those seeds. nullopt means that nothing was
// written.
std::optional<std::vector<long>> edit_draw_file(int eventnum, std::initializer_list<int> seeds,
                                                const std::function<std::vector<long>(const std::vector<long>&)>& edit)
{
    if (!draw_file_exists(eventnum)) return std::nullopt;
    const std::vector<long> draw = read_draw_file(eventnum);
    for (int s : seeds)
        if (s < 1 || s > static_cast<int>(draw.size())) return std::nullopt;
    std::vector<long> next = edit(draw);
    write_draw_file(eventnum, next, bye_form::six_digits);
    return next;
}

}  // namespace

std::optional<std::vector<long>> remove_seed_from_draw_file(int eventnum, int seed)
{
    return edit_draw_file(eventnum, {seed}, [seed](const auto& d) { return draw_without_seed(d, seed); });
}

namespace {

std::string seed_label(int seed) { return "seed " + text::zero_pad(seed, 3); }

}  // namespace

// The event is compared first, because the same seed number exists in other events' draws too.
std::string swap_mark_refusal(const place_mark& mark, int shown_event, const draw_place& now)
{
    const std::string nothing = "Nothing was swapped: the place marked with S";
    if (mark.event != shown_event)
        return nothing + " is on event " + event_code(mark.event) + ", and the screen shows event " +
               event_code(shown_event) + ". Mark a place of event " + event_code(shown_event) + " with S first.";
    // Seed and value decide, not the name, so a corrected spelling does not void the mark. A bye
    // renumbered from -1 to -2 does count as a change.
    if (now.seed != mark.place.seed || now.value != mark.place.value)
        return nothing + " (" + seed_label(mark.place.seed) + " of event " + event_code(mark.event) + ") held " +
               mark.place.name + " when it was marked and holds " + (now.name.empty() ? "nothing" : now.name) +
               " now: its draw was changed since. Mark the place again with S.";
    return {};
}

draw_swap swap_shown_places(int eventnum, const draw_place& a, const draw_place& b)
{
    const std::string file = draw_file_name(eventnum);
    if (!draw_file_exists(eventnum)) return {std::nullopt, "Nothing was swapped: the draw file " + file + " is gone."};
    const std::vector<long> draw = read_draw_file(eventnum);
    // The range test comes first and stops the evaluation, so a seed of 0 or beyond the end never
    // indexes the list.
    const auto holds = [&draw](const draw_place& p) {
        return p.seed >= 1 && p.seed <= static_cast<int>(draw.size()) &&
               draw[static_cast<std::size_t>(p.seed - 1)] == p.value;
    };
    // Both places are checked before anything changes, so one stale place leaves the file
    // untouched. The message names the first that fails.
    for (const draw_place& p : {a, b})
        if (!holds(p))
            return {std::nullopt, "Nothing was swapped: the draw file " + file + " no longer holds " + p.name +
                                      " at " + seed_label(p.seed) +
                                      ", as the grid shows: the draw was changed since the grid showed it. "
                                      "Show round 1 again and mark the place again with S."};
    std::vector<long> next = draw_with_seeds_swapped(draw, a.seed, b.seed);
    write_draw_file(eventnum, next, bye_form::six_digits);
    return {std::move(next), {}};
}

std::vector<std::string> insert_list_lines()
{
    std::vector<std::string> lines;
    auto tourny = open_tourny();
    auto players = open_players();
    for (; !tourny_rs.eof(); tourny_rs.move_next()) {
        const long num = read_entry_row(tourny_rs).playernum;
        const auto p = find_player(players_rs, num);
        // An entry whose player is not in the master list is passed over, so it does not stop the
        // list from being made.
        if (!p) continue;
        // A pair's row is never offered; its two players are, by their own entries.
        if (!shown_in_groups(p->lname) || p->lname.find('/') != std::string::npos) continue;
        lines.push_back(entrant_line(p->lname, p->fname, num));
    }
    return lines;
}
