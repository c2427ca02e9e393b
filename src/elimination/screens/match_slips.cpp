/*
 * Prints a paper slip for each playable match of one elimination round. print_match_slips checks
 * the round and the event, then walks the matches, skips those with a bye and hands the rest to
 * print_one_slip, each in a print job of its own. That lays the sheet out at fixed places in
 * inches and calls slip_side for the two players' rows. The header facts are taken once per run,
 * so slips printed together carry the same time.
 */
#include "elimination/screens/match_slips.h"

#include "data/event_row.h"
#include "data/keys.h"
#include "data/settings.h"
#include "elimination/bracket.h"
#include "elimination/rounds.h"
#include "platform/print/jobs.h"
#include "platform/sys/clock.h"
#include "platform/text/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "platform/ui/progress.h"

namespace {

// The players' table: the edges of its cells (label, ID #, NAME, RATING), and the room a
// text keeps from the line on its right.
constexpr double slip_cell_edges[] = {0.5, 2.25, 3.25, 6.5, 7.5};
constexpr double slip_cell_margin = 0.05;

// Fills one row of the players' table. read_place takes the grid's text apart into number, name
// and rating; the number and the name each end slip_cell_margin short of their cell's right line,
// so the ID # stops at 3.25 - 0.05 = 3.2 inches. A rating that reads as 0 prints as "UR".
void slip_side(print::surface& p, double y, const char* label, const std::string& cell, int round)
{
    const place_text side = read_place(cell, round);
    p.at(0.75, y);
    p.text(label);
    p.x(2.35);
    p.cell_text(text::str(side.number), slip_cell_edges[2] - slip_cell_margin);
    p.x(3.45);
    p.cell_text(side.name, slip_cell_edges[3] - slip_cell_margin);
    p.x(6.7);
    p.line_text(text::val(side.rating) == 0 ? "UR" : side.rating);
}

void print_one_slip(print::surface& p, const slip_round& rq, const event_row& ev, const sheet_stamp& stamp,
                    int match_number, const std::pair<std::string, std::string>& sides)
{
    const int rounds = round_count(rq.draw_size);
    const int best_of = ev.pmg;
    p.inches();
    p.font("Times New Roman", 14);
    p.bold(true);
    p.italic(true);
    p.underline(true);
    p.at(2.0, 0.15);
    p.line_text("SINGLE ELIMINATION MATCH SLIP");
    p.font_size(12);
    p.plain();
    p.new_line();
    const auto underlined = [&p](double x, const std::string& t) {
        p.x(x);
        p.underline(true);
        p.text(t);
        p.underline(false);
    };
    p.x(1.0);
    p.text("Tournament: ");
    underlined(2.0, text::trim(stamp.tournament));
    p.x(4.2);
    p.text("Date: ");
    underlined(4.7, stamp.date);
    p.x(5.7);
    p.text("Event: ");
    underlined(6.2, text::rtrim(ev.name));
    p.new_line();
    p.x(5.7);
    p.text("Event #");
    underlined(6.2, event_code(rq.eventnum));
    p.new_line();
    p.x(1.0);
    p.line_text("Time: " + stamp.time + "        Table: ___________" + "  Match No." + text::str(match_number));
    p.line_width(2);
    p.bold(true);
    p.at(2.5, 1.25);
    p.text("ID #");
    p.x(4.5);
    p.text("NAME");
    p.x(6.75);
    p.line_text("RATING");
    p.bold(false);
    for (double y : {1.45, 2.2, 2.95}) p.line(0.5, y, 7.5, y);
    for (double x : slip_cell_edges) p.line(x, 1.45, x, 2.95);
    slip_side(p, 1.75, "A PLAYER", sides.first, rq.round);
    slip_side(p, 2.5, "B PLAYER", sides.second, rq.round);
    p.italic(true);
    p.at(1.0, 3.5);
    // The games needed to win follow from best_of: 5 gives (5 - 1) / 2 + 1 = 3, and 7 gives 4.
    p.line_text("NOTE:  MATCH IS BEST" + text::str((best_of - 1) / 2 + 1) + " OUT OF" + text::str(best_of) +
                " *** Games to" + text::str(ev.tyg));
    p.italic(false);
    for (int g = 1; g <= best_of; ++g) {
        p.at(0.75 * g + 0.1, 4.0);
        p.text("GAME");
        p.at(0.75 * g + 0.25, 4.16);
        p.text(text::str(g));
    }
    p.line_width(1);
    // The boxes need one upright more than there are games: best of 5 draws six, from 0.75 to 4.5
    // inches, where the level lines end too.
    for (int g = 1; g <= best_of + 1; ++g) p.line(0.75 * g, 4.5, 0.75 * g, 6.0);
    for (double y : {4.5, 5.25, 6.0}) p.line(0.75, y, 0.75 * (best_of + 1), y);
    p.bold(true);
    p.at(0.6, 4.8);
    p.line_text("A");
    p.at(0.6, 5.55);
    p.line_text("B");
    p.bold(false);
    p.italic(true);
    p.at(2.0, 7.0);
    p.line_text("PLEASE CIRCLE THE WINNER:     A       B");
    p.at(3.0, 7.5);
    p.line_text(slip_round_label(rounds - rq.round));
    p.italic(false);
    p.at(2.0, 9.0);
    p.line_text("________________________________ (Umpire's Signature)");
}

}  // namespace

// Before the quarter finals the label counts the matches of the round, not its players: 3 rounds
// left gives 1 << 3 = 8. Values below 0 or over 10 give an empty text, which also keeps the shift
// in range.
std::string slip_round_label(int rounds_left)
{
    switch (rounds_left) {
    case 0: return "THIS IS THE CHAMPIONSHIP MATCH";
    case 1: return "THIS IS A SEMI FINAL MATCH";
    case 2: return "THIS IS A QUARTER FINAL MATCH";
    default: break;
    }
    if (rounds_left < 0 || rounds_left > 10) return {};
    return "THIS IS A " + std::to_string(1 << (rounds_left)) + "'s MATCH";
}

sheet_stamp sheet_stamp_now()
{
    const sys::moment now = sys::clock::now();
    return {settings_text(settings_in_use().tournament_name), text::format_date(now.day, "mm-dd-yy"),
            text::format_time(now.hour, now.minute, now.second, "hh:mm")};
}

void print_match_slips(const slip_round& rq)
{
    const int rounds = round_count(rq.draw_size);
    if (rq.round > rounds) {
        ui::msgbox("Maximum Rounds = " + text::str(rounds));
        return;
    }
    const auto ev = read_event(rq.eventnum);
    if (!ev) {
        ui::msgbox("event not found,  cannot enter or update match scores.");
        return;
    }
    const int offset = matches_before_round(rq.draw_size, rq.round);
    const sheet_stamp stamp = sheet_stamp_now();
    const int count = static_cast<int>(rq.matches.size());
    // A print_row sets both ends to that row, and the loop's test against count prints nothing
    // where it lies past the last match.
    const int from = rq.print_row ? rq.print_row : 1, to = rq.print_row ? rq.print_row : count;
    ui::progress_pace pace;
    for (int row = from; row <= to && row <= count; ++row) {
        const auto& sides = rq.matches[static_cast<std::size_t>(row - 1)];
        // A skipped bye still uses up its row, so later match numbers don't shift: with an offset
        // of 8, row 3 is match 11 even if row 2 was a bye.
        if (is_bye_place(sides.first) || is_bye_place(sides.second)) continue;
        auto job = print::begin_job("Single Elimination Match Slip");
        print_one_slip(*job, rq, *ev, stamp, offset + row, sides);
        job->end_doc();
        pace.row();
    }
    pace.finish();
    ui::msgbox("Matchcard(s) printed.");
}
