/*
 * Writes the tournament's results as a text file of sections, first giving a temporary membership
 * number to each listed entrant whose stored one reads as 0. write_results_export runs in a fixed
 * order: entrants are numbered and their lines collected, the lines are sorted and written, then
 * the matches are written, and last the file is put in place. The match pass reads membership
 * numbers back through players_rs, so it must follow the numbering. players_rs, tourny_rs,
 * scores_rs and events_rs are shared recordsets whose current row and index the helpers move.
 */
#include "exchange/results_export.h"

#include "data/entry_row.h"
#include "data/event_row.h"
#include "data/held_files.h"
#include "data/open.h"
#include "data/paths.h"
#include "data/player_marks.h"
#include "data/player_row.h"
#include "elimination/results.h"
#include "platform/files/files.h"
#include "platform/store/store.h"
#include "platform/text/text.h"

#include <algorithm>
#include <map>
#include <set>
#include <cmath>

namespace exchange {

namespace {

// An entrant as the players section lists him.
struct results_entrant {
    long playernum = 0;
    std::string lname, fname;
    std::string korbanum;
    std::optional<int> rating;
};

// Whether the row stands for one person: not hidden, not a pair and not a team.
bool listed_person(const player_row& p)
{
    if (is_hidden_player(p.lname))
        return false;
    // The two flags treat a missing value differently: without a dblstm value the row is not taken
    // for a person, while a missing team value counts as 0.
    if (!p.dblstm || *p.dblstm != 0)
        return false;
    return !p.team || *p.team == 0;
}

// The next temporary number no player holds yet, from `counter` down.
long free_temporary_number(long counter)
{
    // Searches by membership number and then puts the number index back, because the seek by
    // playernum in write_results_export needs it. The current row of players_rs is lost on the
    // way, so a caller must seek its player again. With 999999 held and 999998 free, a call with
    // 999999 returns 999998.
    players_rs.set_index(players_by_membership);
    for (;; --counter) {
        players_rs.seek("=", std::to_string(counter));
        if (players_rs.no_match())
            break;
    }
    players_rs.set_index(players_by_number);
    return counter;
}

// A side's membership number as the match line writes it.
std::string side_number(std::string_view korbanum)
{
    // A blank number becomes " 0 ", while a stored one goes out as its own text without the
    // padding of number_form.
    return text::trim(korbanum).empty() ? number_form(0) : files::safe_field(korbanum, results_format);
}

std::string player_name(const player_row& p) { return text::rtrim(p.fname) + " " + text::rtrim(p.lname); }

// Each side's stored membership number, a change to it kept in `notes`; empty for a
// side without a row.
std::string korbanum_of(long playernum, files::field_notes& notes)
{
    const std::optional<player_row> p = find_player(players_rs, playernum);
    return p ? notes.field(p->korbanum, player_name(*p), results_format) : std::string();
}

}  // namespace

std::string number_form(long long n)
{
    return (n < 0 ? "-" : " ") + std::to_string(n < 0 ? -n : n) + " ";
}

long long membership_number_value(std::string_view korbanum)
{
    const double v = text::val(korbanum);
    // Converting an infinity or a NaN to an integer is undefined in C++, so both read as 0 before
    // the cast. The cast drops a fraction: 12.7 becomes 12.
    if (!std::isfinite(v))
        return 0;
    return static_cast<long long>(v);
}

std::string results_player_line(std::string_view lname, std::string_view fname, long long number,
                                std::optional<int> rating, files::field_notes* notes)
{
    const std::string last = text::rtrim(lname), first = text::rtrim(fname);
    auto safe = [&](const std::string& v) {
        return notes ? notes->field(v, first + " " + last, results_format) : files::safe_field(v, results_format);
    };
    return safe(last) + ", " + safe(first) + ";" + std::to_string(number) + ";" +
           (rating ? std::to_string(*rating) : std::string()) + ";";
}

bool exported_result(const score_row& match)
{
    if (match.player1 <= 0 || match.player2 <= 0)
        return false;
    if (match.matchstatep1.empty() || match.matchstatep2.empty())
        return false;
    return match.matchstatep1 != "D" && match.matchstatep2 != "D";
}

std::optional<std::string> results_match_line(const score_row& match, std::string_view korbanum1,
                                              std::string_view korbanum2)
{
    // The winner's number is written first and the games are turned to his side. Stored games
    // count from player 1, so a win by player 2 flips each sign: -9, 7, -5 go out as " 9 ", "-7 ",
    // " 5 ". If both states were "W", player 1 would be taken as the winner.
    int sign = 0;
    std::string line;
    if (match.matchstatep1 == "W") {
        sign = 1;
        line = side_number(korbanum1) + ";" + side_number(korbanum2) + ";";
    } else if (match.matchstatep2 == "W") {
        sign = -1;
        line = side_number(korbanum2) + ";" + side_number(korbanum1) + ";";
    } else {
        return std::nullopt;
    }
    // Eight places are written whatever the number of games played; a game without a value leaves
    // just its comma, so the event number stays the ninth item. Three games give " 9 ,-7 , 5
    // ,,,,,,".
    for (int k = 0; k < 8; ++k) {
        if (const auto& g = match.games[static_cast<std::size_t>(k)])
            line += number_form(static_cast<long long>(sign) * *g);
        line += ",";
    }
    line += number_form(match.eventnum) + "," + number_form(match.groupnum) + "," +
            number_form(match.round) + "," + match.typematch + "," + number_form(match.numgames) +
            "," + number_form(match.typegames);
    return line;
}

results_file_error::results_file_error(long numbered, const std::string& what)
    : failure::error(what), numbered_(numbered)
{
}

std::string results_export_done(const results_export_summary& summary, std::string_view file)
{
    const auto counted = [](long n, const char* one, const char* many) {
        return std::to_string(n) + " " + (n == 1 ? one : many);
    };
    std::string out = "The results file " + std::string(file) + " was written with " +
                      counted(summary.players, "player", "players") + " and " +
                      counted(summary.matches, "match", "matches") + ".";
    if (summary.numbered > 0)
        out += "\n" + counted(summary.numbered, "temporary membership number was", "temporary membership numbers were") +
               " stored in the master list.";
    return out;
}

results_export_summary write_results_export(const std::function<void()>& yield)
{
    results_export_summary summary;
    // Before the first write: the master list must be free to take the numbers, and the
    // file's place writable (the writer refuses a read-only file or a missing directory).
    check_files_not_held({player_path + "players.mdb"});
    files::text_writer out(tournament_path + std::string(results_file_name));
    {
        // The numbers commit here, at the end of the scope; only then does the file go in
        // place. A failure before leaves no number stored and the old file as it was.
        store::action action;
        std::vector<std::string> player_lines;
        auto players = open_players();
        {
            auto entries = open_tourny();
            // Kept across the whole loop, so each search starts below the last number given
            // instead of at the top again.
            long counter = first_temporary_member_id;
            for (; !tourny_rs.eof(); tourny_rs.move_next()) {
                const long playernum = read_entry_row(tourny_rs).playernum;
                const std::optional<player_row> p = find_player(players_rs, playernum);
                if (!p || !listed_person(*p))
                    continue;
                // Read from the recordset itself, which find_player has left on this player, and
                // before free_temporary_number moves it. A null rating leaves its item empty.
                const bool rated = !players_rs.get(player_fields::rating).is_null();
                long long number = membership_number_value(p->korbanum);
                if (number == 0) {
                    counter = free_temporary_number(counter);
                    number = counter;
                    // The search for a free number moved players_rs away; without this seek the
                    // edit would hit another row.
                    players_rs.seek("=", playernum);
                    // Carries the new number alone; the field set passed to write_player_fields
                    // keeps the other members of this default row out of the table.
                    player_row numbered;
                    numbered.korbanum = std::to_string(counter);
                    players_rs.edit();
                    write_player_fields(players_rs, numbered, {player_field::korbanum});
                    players_rs.update();
                    --counter;
                    ++summary.numbered;
                    if (yield)
                        yield();
                }
                // Takes `number` rather than p->korbanum, since p was read before a temporary
                // number was stored.
                player_lines.push_back(results_player_line(p->lname, p->fname, number,
                                                           rated ? std::optional<int>(p->rating) : std::nullopt,
                                                           &summary.notes));
            }
            entries.close();
        }
        // Compares whole lines, which start with the last name and then the first; lines that
        // compare equal stay in entry order.
        std::stable_sort(player_lines.begin(), player_lines.end(),
                         [](const std::string& a, const std::string& b) { return text::collate(a, b) < 0; });

        out.line("[GENERAL]");
        out.line();
        out.line("[PLAYERS]");
        for (const std::string& l : player_lines) out.line(l);
        summary.players = static_cast<long>(player_lines.size());
        out.line("[MATCHES]");
        {
            // An elimination result goes out only while it stands (read_elimination_results).
            std::map<int, std::set<std::string>> standing;
            {
                // A first pass collects the events that have matches of type "S", and scores_rs is
                // closed before their standing results are read. The main pass then opens the
                // table again and starts from its first row.
                std::set<int> elimination_events;
                auto scores = open_scores();
                for (; !scores_rs.eof(); scores_rs.move_next())
                    if (const score_row m = read_score_row(scores_rs); m.typematch == "S")
                        elimination_events.insert(m.eventnum);
                scores.close();
                for (int e : elimination_events)
                    for (const score_row& m : read_elimination_results(e)) standing[e].insert(m.recordid);
            }
            auto scores = open_scores();
            auto events = open_events();
            for (; !scores_rs.eof(); scores_rs.move_next()) {
                const score_row match = read_score_row(scores_rs);
                if (!exported_result(match))
                    continue;
                // Other match types skip this test; an "S" match needs its recordid among the
                // standing results of its own event.
                if (match.typematch == "S" && !standing[match.eventnum].count(match.recordid))
                    continue;
                events_rs.seek("=", match.eventnum);
                // Without an event row there is no telling a singles event from doubles or teams,
                // so the match is left out.
                if (events_rs.no_match())
                    continue;
                const event_row ev = read_event_row(events_rs);
                if (ev.dbl == 1 || ev.tem == 1)
                    continue;
                // The numbers are looked up in the table again, so those stored a moment ago
                // appear here too. This is why `players` stays open until the sections are done.
                const auto line =
                    results_match_line(match, korbanum_of(match.player1, summary.notes),
                                       korbanum_of(match.player2, summary.notes));
                if (line) {
                    out.line(*line);
                    ++summary.matches;
                }
            }
            events.close();
            scores.close();
        }
        // Moved out only after the lines have been written and counted; player_lines must not be
        // used below this point.
        summary.player_lines = std::move(player_lines);
        out.line("[PROCESS]");
        out.line();
        out.line("[COMMENTS]");
        players.close();
    }
    try {
        // Runs after the action's scope has ended, so the numbers are already stored and can't be
        // taken back. The error therefore carries their count for the caller to report.
        out.close();
    } catch (const failure::error& e) {
        throw results_file_error(summary.numbered, e.what());
    }
    return summary;
}

}  // namespace exchange
