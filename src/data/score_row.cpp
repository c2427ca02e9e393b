/*
 * Reads, stores, counts and deletes match results. Storing looks a match up by its key and either
 * adds a row or edits the one found. The functions for a whole event share seek_first_result and
 * then walk on while eventnum matches, which relies on keys that begin with the event's three
 * digits. Those given only an event number open the table themselves; the others work on the
 * caller's cursor, and any that seek also move it.
 */
#include "data/score_row.h"

#include "data/fields.h"
#include "data/keys.h"
#include "data/open.h"
#include "platform/text/strings.h"

namespace {

// Writes all nine places, the empty ones too, so a game taken back does not leave its old score in
// the row.
void write_games(store::table& rs, const match_games& games)
{
    for (int g = 0; g < max_games; ++g) rs.set(score_fields::games[g], value_of(games[g]));
}

}  // namespace

// The division drops the remainder: best of 5 needs 3 games, best of 7 needs 4.
int games_needed(int best_of) { return best_of / 2 + 1; }

score_row read_score_row(const store::table& rs)
{
    // The key, sides and states are read in read_score_outcome alone, so both kinds of row agree
    // on them.
    const score_outcome o = read_score_outcome(rs);
    score_row r;
    r.recordid = o.recordid;
    r.eventnum = o.eventnum;
    r.round = o.round;
    r.groupnum = o.groupnum;
    r.player1 = o.player1;
    r.player2 = o.player2;
    r.matchstatep1 = o.matchstatep1;
    r.matchstatep2 = o.matchstatep2;
    r.numgames = static_cast<int>(rs[score_fields::numgames].as_int());
    r.typegames = static_cast<int>(rs[score_fields::typegames].as_int());
    r.typematch = rs[score_fields::typematch].as_text();
    for (int g = 0; g < max_games; ++g) r.games[g] = optional_int(rs[score_fields::games[g]]);
    r.advance = optional_int(rs[score_fields::advance]);
    return r;
}

std::optional<score_row> find_score_row(store::table& rs, const std::string& key)
{
    rs.seek("=", key);
    if (rs.no_match()) return std::nullopt;
    return read_score_row(rs);
}

void store_result(store::table& rs, const score_row& row)
{
    rs.seek("=", row.recordid);
    if (rs.no_match()) {
        rs.add_new();
        rs.set(score_fields::recordid, row.recordid);
        rs.set(score_fields::eventnum, row.eventnum);
        rs.set(score_fields::numgames, row.numgames);
        rs.set(score_fields::typegames, row.typegames);
        rs.set(score_fields::groupnum, row.groupnum);
        rs.set(score_fields::player1, row.player1);
        rs.set(score_fields::player2, row.player2);
        rs.set(score_fields::typematch, row.typematch);
        rs.set(score_fields::round, row.round);
    } else {
        // An existing row keeps its first settings: added as best of 5 and saved again with
        // numgames 7, it still says 5.
        rs.edit();
    }
    // Written even when empty, so that saving an undecided match clears an earlier "W".
    rs.set(score_fields::matchstatep1, text_or_null(row.matchstatep1));
    rs.set(score_fields::matchstatep2, text_or_null(row.matchstatep2));
    write_games(rs, row.games);
    // Unlike the states, an empty advance leaves the stored code alone, so a save without one does
    // not erase it.
    if (row.advance) rs.set(score_fields::advance, *row.advance);
    rs.update();
}

bool store_games(store::table& rs, const std::string& key, const match_games& games)
{
    rs.seek("=", key);
    // Leaves before any edit begins, so a missing match is never added here. For a row that
    // exists, the states stay as they were, even if the new games would decide otherwise.
    if (rs.no_match()) return false;
    rs.edit();
    write_games(rs, games);
    rs.update();
    return true;
}

score_outcome read_score_outcome(const store::table& rs)
{
    score_outcome r;
    r.recordid = rs[score_fields::recordid].as_text();
    r.eventnum = static_cast<int>(rs[score_fields::eventnum].as_int());
    r.round = static_cast<int>(rs[score_fields::round].as_int());
    r.groupnum = static_cast<int>(rs[score_fields::groupnum].as_int());
    r.player1 = static_cast<long>(rs[score_fields::player1].as_int());
    r.player2 = static_cast<long>(rs[score_fields::player2].as_int());
    r.matchstatep1 = rs[score_fields::matchstatep1].as_text();
    r.matchstatep2 = rs[score_fields::matchstatep2].as_text();
    return r;
}

namespace {

// Puts the cursor on the event's first result; false when it has none.
bool seek_first_result(store::table& rs, int eventnum)
{
    // With no rows for event 5, the seek for "005" can land on a row of event 6, so the event
    // number is checked as well.
    rs.seek(">=", key3(eventnum));
    return !rs.no_match() && !rs.eof() && rs[score_fields::eventnum].as_int() == eventnum;
}

}  // namespace

long count_event_results(int eventnum)
{
    auto scores = open_scores();
    long n = 0;
    if (!seek_first_result(scores_rs, eventnum)) return 0;
    for (; !scores_rs.eof() && scores_rs[score_fields::eventnum].as_int() == eventnum; scores_rs.move_next())
        ++n;
    return n;
}

void for_each_event_result(int eventnum, const std::function<void(const score_row&)>& visit)
{
    auto scores = open_scores();
    if (!seek_first_result(scores_rs, eventnum)) return;
    // The walk goes on from wherever scores_rs stands after the call, so `visit` must not move
    // that cursor. The row it gets is a temporary: copy what is needed later.
    for (; !scores_rs.eof() && scores_rs[score_fields::eventnum].as_int() == eventnum; scores_rs.move_next())
        visit(read_score_row(scores_rs));
}

bool is_match_played(const score_row& row)
{
    return row.player1 > 0 && row.player2 > 0 && (row.matchstatep1 == "W" || row.matchstatep2 == "W");
}

std::string matches_played_words(long n, std::string_view kind)
{
    const std::string k(kind);
    // `kind` is joined on directly and must bring its own trailing blank, as in "group ".
    return text::counted(n, k + "match played", k + "matches played");
}

bool holds_result(const score_row& row)
{
    if (!row.matchstatep1.empty() || !row.matchstatep2.empty()) return true;
    // Tests whether a game is present, not its value, so a stored 0 counts as a result.
    for (const auto& g : row.games)
        if (g) return true;
    return false;
}

bool event_has_results(int eventnum)
{
    auto scores = open_scores();
    // Any row of the event is enough, even a blank one that holds_result would turn down.
    return seek_first_result(scores_rs, eventnum);
}

void delete_event_results(store::table& rs, int eventnum)
{
    if (!seek_first_result(rs, eventnum)) return;
    // Stops at the first row of another event, so later events keep their results.
    while (!rs.eof() && rs[score_fields::eventnum].as_int() == eventnum) {
        rs.remove();
        rs.move_next();
    }
}
