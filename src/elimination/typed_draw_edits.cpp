/*
 * Works out what becomes of scores typed into the first round but not yet saved when the draw
 * under them is edited. The draws before and after are turned into pairs of players by row, and
 * each typed row whose pair changed is looked for among the new pairs. It then moves, with its
 * sides exchanged if need be, or is dropped. These fates are finally put into words for the user,
 * from the same cells and row numbers.
 */
#include "elimination/typed_draw_edits.h"

#include "elimination/bracket.h"
#include "platform/text/strings.h"
#include "roundrobin/group_results.h"
#include "roundrobin/match_result.h"

#include <algorithm>

// bracket_order gives seeds from 1, two for each match, hence the - 1. Where it begins 1, 8 the
// first row pairs draw[0] with draw[7]. A list that is no draw size gives no rows.
std::vector<std::pair<long, long>> first_round_players(const std::vector<long>& draw)
{
    const int n = static_cast<int>(draw.size());
    std::vector<std::pair<long, long>> rows;
    if (!is_draw_size(n)) return rows;
    const std::vector<int> order = bracket_order(n);
    for (int m = 0; m < n / 2; ++m)
        rows.emplace_back(draw[static_cast<std::size_t>(order[2 * m] - 1)],
                          draw[static_cast<std::size_t>(order[2 * m + 1] - 1)]);
    return rows;
}

// The sign of a game tells which side won, so exchanging the sides negates it: 7 becomes -7. An
// empty cell stays empty. A cell that cannot be read, or a 0, which has no sign to turn, makes the
// whole row impossible to exchange.
std::optional<result_cells> cells_sides_exchanged(const result_cells& cells)
{
    result_cells out;
    for (std::size_t g = 0; g < cells.games.size(); ++g) {
        const game_box v = game_box_value(cells.games[g]);
        if (!v.ok || (v.game && *v.game == 0)) return std::nullopt;
        if (v.game) out.games[g] = game_cell_text(-*v.game);
    }
    // Ret and Def name a side by 1 or 2, so these change over; any other text is kept as typed.
    const auto other = [](const std::string& side) {
        const std::string t = text::trim(side);
        return t == "1" ? std::string("2") : t == "2" ? std::string("1") : side;
    };
    out.ret = other(cells.ret);
    out.def = other(cells.def);
    return out;
}

namespace {

// Byes count as equal whatever their numbers, because removing a seed renumbers them. Otherwise a
// row that only went from -1 to -2 would look changed.
bool same_place(long a, long b) { return a == b || (a < 0 && b < 0); }

bool same_sides(const std::pair<long, long>& a, const std::pair<long, long>& b)
{
    return same_place(a.first, b.first) && same_place(a.second, b.second);
}

}  // namespace

// Returns a fate only for typed rows whose match changed; a typed row that is not listed keeps its
// place. to_row 0 means dropped.
std::vector<typed_row_fate> typed_rows_after_draw_edit(const std::vector<long>& before, const std::vector<long>& after,
                                                       const std::vector<result_cells>& cells,
                                                       const std::vector<bool>& typed)
{
    const auto was = first_round_players(before), now = first_round_players(after);
    const bool no_draw_after = after.empty();
    // The shortest list sets the limit, so every index below is valid. An emptied draw has no
    // pairs at all and would make that limit 0, so then only cells and typed are counted and each
    // typed row is dropped.
    const std::size_t rows = no_draw_after ? std::min(cells.size(), typed.size())
                                           : std::min({was.size(), now.size(), cells.size(), typed.size()});
    const auto is_typed = [&](std::size_t i) { return i < rows && typed[i]; };
    const auto changed = [&](std::size_t i) { return no_draw_after || !same_sides(was[i], now[i]); };
    std::vector<typed_row_fate> fates;
    std::vector<bool> taken(rows, false);
    for (std::size_t i = 0; i < rows; ++i) {
        if (!is_typed(i) || !changed(i)) continue;
        typed_row_fate f{static_cast<int>(i) + 1, 0, false};
        if (no_draw_after) {
            fates.push_back(f);
            continue;
        }
        const auto [p, q] = was[i];
        for (std::size_t j = 0; j < rows && f.to_row == 0; ++j) {
            // A row whose own typing stays there takes no other; one whose typing leaves does.
            if (taken[j] || (j != i && is_typed(j) && !changed(j))) continue;
            // If the pair (5, 9) of row 1 becomes (9, 5) there, turned holds and the fate is
            // to_row 1 with the sides exchanged.
            const bool straight = same_sides(now[j], {p, q}), turned = same_sides(now[j], {q, p});
            // Two byes, or a bye against a bye, are no match of two players.
            if (!(straight || turned) || p < 0 || q < 0) continue;
            // The pair was found but its typing cannot be turned round. Leaving the loop keeps
            // to_row at 0, which drops the row.
            if (!straight && !cells_sides_exchanged(cells[i])) break;
            f.to_row = static_cast<int>(j) + 1;
            f.sides_exchanged = !straight;
            // Keeps a second typed row from landing on the same one.
            taken[j] = true;
        }
        fates.push_back(f);
    }
    return fates;
}

namespace {

// Blank cells are left out. A row with nothing in it gives an empty text, which typed_rows_note
// words as "its cells emptied".
std::string cells_text(const result_cells& c)
{
    std::vector<std::string> games;
    for (const std::string& g : c.games)
        if (!text::trim(g).empty()) games.push_back(text::trim(g));
    std::vector<std::string> parts;
    if (!games.empty()) parts.push_back((games.size() == 1 ? "game " : "games ") + text::listed(games));
    if (!text::trim(c.ret).empty()) parts.push_back("Ret " + text::trim(c.ret));
    if (!text::trim(c.def).empty()) parts.push_back("Def " + text::trim(c.def));
    return text::listed(parts);
}

}  // namespace

std::string typed_rows_note(const std::vector<typed_row_fate>& fates, const std::vector<result_cells>& cells,
                            const std::vector<std::pair<std::string, std::string>>& names,
                            const std::vector<int>& matches, const std::string& edit)
{
    // The number the grid, the slips and the bracket give the match of a row.
    const auto match_of = [&](int row) {
        // Rows count from 1. A row without an entry in matches goes by its own number.
        const std::size_t i = static_cast<std::size_t>(row - 1);
        return i < matches.size() ? matches[i] : row;
    };
    std::string note;
    for (const typed_row_fate& f : fates) {
        const std::size_t i = static_cast<std::size_t>(f.row - 1);
        if (i >= cells.size()) continue;
        std::string line = "Match " + std::to_string(match_of(f.row));
        if (i < names.size()) line += ", " + names[i].first + " against " + names[i].second + ",";
        const std::string typed = cells_text(cells[i]);
        line += " has " + (typed.empty() ? std::string("its cells emptied") : typed + " typed") + " and not saved: ";
        if (f.to_row == 0)
            line += edit + " drops them.";
        else
            line += "they move with the two players" +
                    (f.to_row == f.row ? std::string() : " to match " + std::to_string(match_of(f.to_row))) +
                    (f.sides_exchanged ? ", the sides exchanged." : ".");
        // The line break goes between lines only, so a note without fates is empty.
        note += (note.empty() ? "" : "\n") + line;
    }
    return note;
}
