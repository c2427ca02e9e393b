/*
 * Builds and fills the two sheets of a group, the match entry grid and the cross table, and reads
 * them back. Rows run in step throughout: sheet row r belongs to element r - 1 of the entries, the
 * stored rows and the saved texts. group_entry_rows feeds match_entry_sheet, group_entries turns
 * its labels into player numbers, read_stored_entries looks those up, and show_stored_games puts
 * the results on the sheet. fill_group_standings takes the results and the entry sheet, fills the
 * cross table and ranks the places from it.
 */
#include "roundrobin/score_sheets.h"

#include "data/open.h"
#include "platform/text/text.h"
#include "roundrobin/match_result.h"
#include "roundrobin/order_of_play.h"
#include "roundrobin/score_grid_keys.h"

#include <algorithm>

namespace {

constexpr int last_game_col = entry_game_col + max_games - 1;

bool is_side(const std::string& cell) { return cell == "1" || cell == "2"; }

void clear_games(ui::sheet& s, int row)
{
    for (int c = entry_game_col; c <= last_game_col; ++c) s.set(row, c, "");
}

// The player of the letter at `at` of a label ("A" is players[0]); 0 for none.
long letter_player(const std::string& label, std::size_t at, const std::vector<long>& players)
{
    // Callers pass the label's size as `at` when there is no second letter, and that ends here as
    // 0.
    if (at >= label.size()) return 0;
    // 64 is the code of '@', so 'C' (67) gives 3 and reads players[2]. A letter past the last
    // player gives 0.
    const int letter = label[at] - 64;
    return letter >= 1 && letter <= static_cast<int>(players.size()) ? players[static_cast<std::size_t>(letter - 1)] : 0;
}

}  // namespace

ui::sheet match_entry_sheet(std::string_view side1_heading, std::string_view side2_heading,
                            const std::vector<entry_sheet_row>& rows, int best_of)
{
    // One row more than the matches, for the heading.
    ui::sheet s(static_cast<int>(rows.size()) + 1, entry_cols, 1, 3);
    s.set_row_height_min(400);
    s.set_col_width(0, 750);
    // The sides give the room that whole "Ret" and "Def" headings and the scroll bar take.
    s.set_col_width(1, 1900);
    s.set_col_width(2, 1900);
    for (int c = entry_game_col; c < entry_cols; ++c) s.set_col_width(c, c < entry_ret_col ? 350 : 450);
    s.set(0, 0, "Match");
    s.set(0, 1, side1_heading);
    s.set(0, 2, side2_heading);
    for (int k = 1; k <= max_games; ++k) s.set(0, entry_game_col + k - 1, " " + std::to_string(k));
    s.set(0, entry_ret_col, "Ret");
    s.set(0, entry_def_col, "Def");
    for (int c = 1; c < entry_cols; ++c) s.set_alignment(0, c, ui::cell_alignment::centre_centre);
    for (int r = 0; r < s.rows(); ++r) {
        s.set_font_size(r, 0, 8);
        s.set_alignment(r, 0, ui::cell_alignment::left_centre);
        if (r == 0) continue;
        const entry_sheet_row& row = rows[static_cast<std::size_t>(r - 1)];
        s.set(r, 0, row.label);
        s.set(r, 1, row.side1);
        s.set(r, 2, row.side2);
        s.set_alignment(r, 1, ui::cell_alignment::left_centre);
        s.set_alignment(r, 2, ui::cell_alignment::left_centre);
        for (int c = entry_game_col; c < entry_cols; ++c) s.set_alignment(r, c, ui::cell_alignment::centre_centre);
    }
    // Sets the closed state of the game cells by the count alone; the rows carry no games yet, so
    // none past the count needs to stay open.
    close_games_past(s, entry_game_col, best_of);
    s.set_word_wrap(true);
    return s;
}

std::vector<entry_sheet_row> group_entry_rows(const std::vector<std::string>& names)
{
    // An empty place is written as "Bye", the very text is_bye_row looks for to refuse typing in
    // the row.
    const auto name = [&](std::size_t i) { return names[i].empty() ? std::string("Bye") : names[i]; };
    std::vector<entry_sheet_row> rows;
    // Each pair comes once with the earlier letter first: four names give A-B, A-C, A-D, B-C, B-D
    // and C-D.
    for (std::size_t i = 0; i < names.size(); ++i)
        for (std::size_t j = i + 1; j < names.size(); ++j)
            rows.push_back({std::string(1, place_letter(static_cast<int>(i) + 1)) + "-" +
                                place_letter(static_cast<int>(j) + 1),
                            name(i), name(j)});
    return rows;
}

std::vector<match_entry> entry_rows(const ui::sheet& entry)
{
    std::vector<match_entry> rows;
    for (int r = 1; r < entry.rows(); ++r) {
        match_entry e;
        e.label = entry.cell(r, 0);
        for (int k = 0; k < max_games; ++k) e.games[static_cast<std::size_t>(k)] = entry.cell(r, entry_game_col + k);
        e.ret = entry.cell(r, entry_ret_col);
        e.def = entry.cell(r, entry_def_col);
        rows.push_back(std::move(e));
    }
    return rows;
}

std::vector<match_entry> group_entries(const ui::sheet& entry, const std::vector<long>& players)
{
    std::vector<match_entry> rows = entry_rows(entry);
    for (match_entry& e : rows) {
        const std::size_t dash = e.label.find('-');
        e.player1 = letter_player(e.label, 0, players);
        // A label without a dash has no second letter; passing its size makes letter_player return
        // 0 for the second player.
        e.player2 = letter_player(e.label, dash == std::string::npos ? e.label.size() : dash + 1, players);
    }
    return rows;
}

std::vector<std::optional<score_row>> read_stored_entries(int eventnum, int groupnum,
                                                          const std::vector<match_entry>& rows)
{
    std::vector<std::optional<score_row>> stored;
    auto scores = open_scores();
    // A match with nothing stored still adds an empty element, which keeps the result in step with
    // rows.
    for (const match_entry& e : rows)
        stored.push_back(find_score_row(scores_rs, rr_match_key(eventnum, groupnum, e.player1, e.player2)));
    return stored;
}

void show_stored_games(ui::sheet& s, const std::vector<match_entry>& rows,
                       const std::vector<std::optional<score_row>>& stored, int /*best_of: every stored game shows*/)
{
    for (std::size_t i = 0; i < rows.size() && i < stored.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        if (r >= s.rows()) break;
        // A match against a bye shows the bye's default, whatever an older save left.
        if (const int bye = bye_side(rows[i].player1, rows[i].player2)) {
            clear_games(s, r);
            s.set(r, entry_ret_col, "");
            s.set(r, entry_def_col, std::to_string(bye));
            continue;
        }
        const std::optional<score_row>& row = stored[i];
        // The row keeps what the sheet already shows, so a caller that wants only stored values
        // has to blank it first, as stored_entry_view does.
        if (!row) continue;
        for (int k = 0; k < max_games; ++k)
            s.set(r, entry_game_col + k, row->games[k] ? game_cell_text(*row->games[k]) : std::string());
        std::string ret = s.cell(r, entry_ret_col), def = s.cell(r, entry_def_col);
        show_stored_states({row->matchstatep1, row->matchstatep2}, ret, def);
        s.set(r, entry_ret_col, ret);
        s.set(r, entry_def_col, def);
        // A defaulted match shows no games, even if its stored row has some. This has to follow
        // the loop that writes them.
        if (is_side(def)) clear_games(s, r);
    }
    // A pass of its own over the sheet, so that rows skipped above for want of a stored row are
    // coloured too when their Def cell names a side. It only adds the colour; a row no longer
    // defaulted must have its colour reset beforehand.
    for (int r = 1; r < s.rows(); ++r)
        if (is_side(s.cell(r, entry_def_col)))
            for (int c = entry_game_col; c <= entry_def_col; ++c) s.set_back_colour(r, c, defaulted_row);
}

ui::sheet stored_entry_view(const ui::sheet& entry, const std::vector<match_entry>& rows,
                            const std::vector<std::optional<score_row>>& stored, int best_of)
{
    // Works on a copy, so the caller's sheet with its typed scores is not touched.
    ui::sheet view = entry;
    for (int r = 1; r < view.rows(); ++r)
        for (int c = entry_game_col; c <= entry_def_col && c < view.cols(); ++c) {
            view.set(r, c, "");
            view.set_back_colour(r, c, ui::window_background);
        }
    show_stored_games(view, rows, stored, best_of);
    // Must come after the stored games are shown, because it keeps a cell past the count open only
    // if it finds text there.
    close_empty_games_past(view, entry_game_col, best_of);
    return view;
}

void show_stored_untyped(ui::sheet& entry, std::vector<std::string>& saved, const std::vector<match_entry>& rows,
                         const std::vector<std::optional<score_row>>& stored, int best_of)
{
    const ui::sheet view = stored_entry_view(entry, rows, stored, best_of);
    // What the grid holds now, to be compared row by row with what it held when last loaded or
    // saved. A row that differs has been typed in and is left alone, while the others take the
    // stored values, colours and closed states.
    const auto typed = typed_rows(entry, entry_game_col);
    for (int r = 1; r < entry.rows(); ++r) {
        const auto i = static_cast<std::size_t>(r - 1);
        // A row past the end of saved has nothing to compare with and counts as untyped.
        if (i < saved.size() && typed[i] != saved[i]) continue;  // typed: kept as typed
        for (int c = entry_game_col; c <= entry_def_col && c < entry.cols(); ++c) {
            entry.set(r, c, view.cell(r, c));
            entry.set_back_colour(r, c, view.back_colour(r, c));
            entry.set_closed(r, c, view.closed(r, c));
        }
    }
    // Taken from the view and not from entry: a row kept as typed then still differs from saved,
    // unless the stored text is the same, and so still counts as not saved.
    saved = typed_rows(view, entry_game_col);
}

std::vector<std::string> stored_box_texts(int eventnum, int groupnum, int best_of, long player1, long player2)
{
    std::vector<std::string> boxes(static_cast<std::size_t>(std::clamp(best_of, 0, max_games)));
    auto scores = open_scores();
    const auto row = find_score_row(scores_rs, rr_match_key(eventnum, groupnum, player1, player2));
    if (!row) return boxes;
    for (int k = 0; k < max_games; ++k)
        if (row->games[k]) {
            // A stored game past the count still gets a box. With best_of 3 and games 1, 2 and 5
            // stored, the list grows to five texts, the third and fourth empty.
            if (k >= static_cast<int>(boxes.size())) boxes.resize(static_cast<std::size_t>(k) + 1);
            boxes[static_cast<std::size_t>(k)] = game_cell_text(*row->games[k]);
        }
    return boxes;
}

ui::sheet cross_table_sheet(int n, std::string_view name_heading, const std::vector<std::string>& names,
                            int points_width)
{
    // The columns are the name, one for each place, then Points, Place and Adv. For n = 4 that
    // makes eight, with Points in 5, Place in 6 and Adv. in 7.
    ui::sheet s(n + 1, n + 4, 1, 0);
    s.set_row_height_min(400);
    s.set_col_width(0, 3000);
    for (int c = 1; c < n + 4; ++c) s.set_col_width(c, 650);
    s.set_col_width(n + 1, points_width);
    s.set(0, 0, name_heading);
    for (int k = 1; k <= n; ++k) s.set(0, k, std::string(1, place_letter(k)));
    s.set(0, n + 1, "Points");
    s.set(0, n + 2, "Place");
    s.set(0, n + 3, "Adv.");
    for (int c = 0; c < n + 4; ++c) s.set_alignment(0, c, ui::cell_alignment::centre_centre);
    for (int r = 1; r <= n; ++r) {
        for (int c = n + 1; c <= n + 3; ++c) s.set_alignment(r, c, ui::cell_alignment::centre_centre);
        s.set(r, r, "X");
        s.set_back_colour(r, r, cross_diagonal);
        s.set_font_size(r, r, 10);
        s.set_alignment(r, r, ui::cell_alignment::centre_centre);
        if (static_cast<std::size_t>(r) <= names.size()) s.set(r, 0, names[static_cast<std::size_t>(r - 1)]);
        s.set_font_size(r, 0, 8);
        s.set_alignment(r, 0, ui::cell_alignment::left_centre);
        s.set_back_colour(r, 0, cross_green);
        // Colours the half below the diagonal, where the column's place comes before the row's.
        for (int c = 1; c < r; ++c) s.set_back_colour(r, c, cross_yellow);
    }
    // With n = 0 there is only the heading row, and no cell (1, 1) to make current.
    if (n >= 1) s.set_current(1, 1);
    return s;
}

std::vector<std::string> advancer_column(const ui::sheet& cross)
{
    std::vector<std::string> adv;
    // The Adv. column is found as the last one, so cross_table_sheet must go on placing it there.
    for (int r = 1; r < cross.rows(); ++r) adv.push_back(cross.cell(r, cross.cols() - 1));
    return adv;
}

// p and q are sheet rows, counted from 1 below the heading, and the names are taken from the
// table's first column.
std::string pair_caption(const ui::sheet& cross, int p, int q)
{
    return cross.cell(p, 0) + "\r      vs \r" + cross.cell(q, 0);
}

std::optional<group_ranking> fill_group_standings(ui::sheet& g, const ui::sheet& entry,
                                                  const std::vector<score_place>& places,
                                                  const std::vector<std::vector<std::optional<stored_result>>>& results,
                                                  int best_of, int tyg)
{
    // Limited by both the places and the table's rows, so neither is read past its end. results is
    // not measured and must cover n by n.
    const int n = std::min(static_cast<int>(places.size()), g.rows() - 1);
    for (int p = 0; p < n; ++p) {
        const score_place& place = places[static_cast<std::size_t>(p)];
        // An empty or skipped place keeps the name and colour the table already has.
        if (place.kind != place_kind::player && place.kind != place_kind::bye) continue;
        g.set(p + 1, 0, place_cross_name(place));
        g.set_back_colour(p + 1, 0, place.kind == place_kind::player ? cross_green : cross_bye);
    }
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b) {
            // Only results[a][b] with a before b is read. The mirrored cell is written from the
            // same result with the sides swapped, so the two halves cannot disagree.
            const pair_result pr = cross_pair_result(results[a][b], best_of);
            g.set(a + 1, b + 1, pair_result_text(pr.prefix1, pr.games1, pr.games2));
            g.set_back_colour(a + 1, b + 1, pair_result_colour(pr.games1, pr.games2, pr.decided(), true));
            g.set(b + 1, a + 1, pair_result_text(pr.prefix2, pr.games2, pr.games1));
            g.set_back_colour(b + 1, a + 1, pair_result_colour(pr.games2, pr.games1, pr.decided(), false));
        }
    const int adv_col = n + 3;
    for (int p = 0; p < n; ++p)
        g.set(p + 1, adv_col, text::str(places[static_cast<std::size_t>(p)].advanceposition.value_or(0)));

    // The ranking: points from the stored states, ties broken from the two sheets.
    ranking_input in;
    in.match_points = group_match_points(n, results);
    in.best_of = best_of;
    in.tyg = tyg;
    in.cells.assign(n, std::vector<std::string>(n));
    // Reads the texts back from the table, so it has to run after the pair cells are filled above;
    // the diagonal passes on its "X".
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) in.cells[r][c] = g.cell(r + 1, c + 1);
    for (int r = 1; r < entry.rows(); ++r) {
        entry_pair_games e{entry.cell(r, 0), {}};
        for (int k = 0; k < max_games; ++k) e.games.push_back(entry.cell(r, entry_game_col + k));
        in.entry_games.push_back(std::move(e));
    }
    auto ranking = rank_group_places(in);
    // Without a ranking the pair cells and the stored advance numbers are already on the table,
    // while Points and Place are left as they were.
    if (!ranking) return ranking;
    // One stored advance position in the group is enough to keep the Adv. column as stored. Only
    // when no place has one are the ranking's places offered there, replacing the zeros written
    // above.
    const bool stored = std::any_of(places.begin(), places.begin() + n,
                                    [](const score_place& p) { return p.advanceposition.has_value(); });
    for (int p = 0; p < n; ++p) {
        g.set(p + 1, n + 1, points_text(ranking->points[p]));
        const std::string place = text::str(ranking->places[p]);
        g.set(p + 1, n + 2, place);
        if (!stored) g.set(p + 1, adv_col, place);
    }
    return ranking;
}
