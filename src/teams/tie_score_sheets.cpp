/*
 * Moves ties and group results between plain values and sheet cells. Row 0 of both grids holds
 * headings, so singles k sits in row k while its data sits at index k - 1. One grid is made by
 * tie_entry_sheet, filled or emptied by show_restored_tie, show_lineup and close_tie_entries, and
 * read back by tie_entries. The other is made by tie_cross_table; cross_table_teams reads its name
 * cells back as team numbers and show_tie_wins fills in the scores.
 */
#include "teams/tie_score_sheets.h"

#include "platform/text/text.h"
#include "roundrobin/score_sheets.h"
#include "teams/tie_order.h"

ui::sheet tie_entry_sheet(int best_of)
{
    std::vector<entry_sheet_row> rows;
    for (int k = 1; k <= tie_singles; ++k) rows.push_back({tie_match_label(k), {}, {}});
    return match_entry_sheet("Player A-B-C", "Player X-Y-Z", rows, best_of);
}

void show_restored_tie(ui::sheet& entry, const restored_tie& tie)
{
    for (int k = 1; k <= tie_singles && k < entry.rows(); ++k) {
        const restored_singles& s = tie.singles[static_cast<std::size_t>(k - 1)];
        entry.set(k, 1, s.abc_item);
        entry.set(k, 2, s.xyz_item);
        for (int game = 0; game < max_games; ++game) entry.set(k, entry_game_col + game, s.games[game]);
        entry.set(k, entry_ret_col, s.ret);
        entry.set(k, entry_def_col, s.def);
        // close_tie_entries closes these two cells along with the games, so a restored tie has to
        // open them again; whether the game cells are open is left untouched here.
        entry.set_closed(k, entry_ret_col, false);
        entry.set_closed(k, entry_def_col, false);
    }
}

void close_tie_entries(ui::sheet& entry)
{
    for (int k = 1; k <= tie_singles && k < entry.rows(); ++k)
        for (int c = 1; c < entry.cols(); ++c) {
            entry.set(k, c, "");
            if (c >= entry_game_col) entry.set_closed(k, c, true);
        }
}

void show_lineup(ui::sheet& entry, int side, const std::array<std::string, 3>& picks)
{
    for (int k = 1; k <= tie_singles && k < entry.rows(); ++k) {
        const tie_singles_pair& m = tie_match_order()[static_cast<std::size_t>(k - 1)];
        // The letter becomes an index into the picks: B gives 'B' - 'A' = 1, Z gives 'Z' - 'X' =
        // 2.
        const int letter = side == 0 ? m.abc - 'A' : m.xyz - 'X';
        entry.set(k, side + 1, picks[static_cast<std::size_t>(letter)]);
    }
}

std::vector<match_entry> tie_entries(const ui::sheet& entry)
{
    std::vector<match_entry> rows = entry_rows(entry);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        rows[i].label = text::trim(rows[i].label);
        rows[i].player1 = tie_item_number(entry.cell(r, 1));
        rows[i].player2 = tie_item_number(entry.cell(r, 2));
    }
    return rows;
}

ui::sheet tie_cross_table(int n, const tie_group& group)
{
    std::vector<std::string> names;
    for (const tie_team& t : group.teams) names.push_back(t.item);
    ui::sheet s = cross_table_sheet(n, "Team Name", names, 650);
    for (std::size_t r = 0; r < group.teams.size() && static_cast<int>(r) < n; ++r)
        if (const auto& a = group.teams[r].advanceposition; a && *a > 0)
            s.set(static_cast<int>(r) + 1, n + 3, std::to_string(*a));
    return s;
}

std::vector<long> cross_table_teams(const ui::sheet& cross)
{
    std::vector<long> teams;
    for (int r = 1; r < cross.rows(); ++r) teams.push_back(tie_item_number(cross.cell(r, 0)));
    return teams;
}

void show_tie_wins(ui::sheet& g, const std::vector<std::vector<int>>& wins)
{
    const int n = std::min(g.rows() - 1, static_cast<int>(wins.size()));
    // Starting j at i + 1 skips the diagonal and visits each pair once: with wins[0][1] = 5 and
    // wins[1][0] = 4, row 1 column 2 gets "5-4" and row 2 column 1 gets "4-5".
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            g.set(i + 1, j + 1, tie_result_text(wins[i][j], wins[j][i]));
            g.set_alignment(i + 1, j + 1, ui::cell_alignment::centre_centre);
            g.set(j + 1, i + 1, tie_result_text(wins[j][i], wins[i][j]));
            g.set_alignment(j + 1, i + 1, ui::cell_alignment::centre_centre);
        }
}
