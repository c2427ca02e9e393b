/*
 * Builds the grid of one elimination round and handles typing in it, with a heading in row 0 and
 * match i in row i. The cells are the only store: round number, players, byes and scores are all
 * read back from their text. Colours and closed cells are derived from that text, so code that
 * changes a place or fills in games has to colour or close again afterwards. Key presses either
 * edit a score cell directly or come back as a command for the caller to carry out.
 */
#include "elimination/round_sheet.h"

#include "elimination/bracket.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "roundrobin/score_grid_keys.h"

#include <algorithm>
#include <cctype>

namespace {

// Indexed by column number, so the order here must follow the column constants.
const char* const heads[round_cols] = {"Round", "Match", "Player 1", "Player 2", " 1", " 2", " 3", " 4",
                                       " 5",    " 6",    " 7",       " 8",       " 9", "Ret", "Def"};

// These ranges rely on the column order: the games side by side, then Ret, then Def.
bool is_game_col(int col) { return col >= col_game1 && col < col_ret; }
bool is_score_col(int col) { return col >= col_game1 && col <= col_def; }
bool is_place_col(int col) { return col == col_player1 || col == col_player2; }

int bye_side_of(const ui::sheet& s, int row)
{
    // Player 2 is looked at first, so a row with byes on both sides answers 2.
    return is_bye_place(s.cell(row, col_player2)) ? 2 : is_bye_place(s.cell(row, col_player1)) ? 1 : 0;
}

void colour_place(ui::sheet& s, int row, int col)
{
    const bool bye = is_bye_place(s.cell(row, col));
    s.set_alignment(row, col, ui::cell_alignment::left_centre);
    s.set_back_colour(row, col, bye ? se_red : is_missing_place(s.cell(row, col)) ? se_yellow : se_green);
    s.set_fore_colour(row, col, bye ? se_white : se_black);
}

}  // namespace

ui::sheet round_sheet(int n, int r, const std::vector<match_places>& rows, int best_of)
{
    const int count = static_cast<int>(rows.size());
    ui::sheet s(count + 1, round_cols, 1, 0);
    s.set_row_height_min(600);
    s.set_word_wrap(true);
    for (int c = 0; c < round_cols; ++c) {
        s.set_col_width(c, c < 2 ? 750 : c < 4 ? 3500 : 500);
        s.set(0, c, heads[c]);
        s.set_back_colour(0, c, se_button_face);
        s.set_alignment(0, c, ui::cell_alignment::centre_centre);
    }
    // The running number goes on from the earlier rounds: in a draw of 32, round 2 has 16 matches
    // before it, so its first row shows 17.
    const int first = matches_before_round(n, r);
    for (int i = 1; i <= count; ++i) {
        s.set(i, col_round, std::to_string(r));
        s.set(i, col_match, text::str(first + i));
        s.set(i, col_player1, rows[i - 1].player1);
        s.set(i, col_player2, rows[i - 1].player2);
        if (r == 1 && rows[i - 1].bye_side) s.set(i, col_def, std::to_string(rows[i - 1].bye_side));
        // Colouring reads the place cells, so it comes after they are filled.
        colour_round_row(s, i);
    }
    close_round_games(s, best_of);
    return s;
}

void close_round_games(ui::sheet& s, int best_of)
{
    // Closing comes first and the loop then reopens filled cells. In a best of 5, a sixth game
    // that already has a score stays open, so it can still be corrected or deleted; an empty one
    // stays closed. This has to run again whenever results are put in the sheet.
    close_games_past(s, col_game1, best_of);
    for (int i = 1; i < s.rows(); ++i)
        for (int c = col_game1 + best_of; c < col_ret; ++c)
            if (!text::trim(s.cell(i, c)).empty()) s.set_closed(i, c, false);
}

int sheet_round(const ui::sheet& s)
{
    // The round is taken from the first match row. A sheet with no matches or too few columns
    // counts as round 1, as does a number below 1.
    if (s.rows() < 2 || s.cols() < round_cols) return 1;
    const int r = static_cast<int>(text::val(s.cell(1, col_round)));
    return r < 1 ? 1 : r;
}

bool is_bye_match_row(const ui::sheet& s, int row) { return bye_side_of(s, row) != 0; }

void colour_round_row(ui::sheet& s, int row)
{
    for (int c : {col_round, col_match}) {
        s.set_alignment(row, c, ui::cell_alignment::centre_centre);
        s.set_back_colour(row, c, se_button_face);
        s.set_fore_colour(row, c, se_black);
    }
    colour_place(s, row, col_player1);
    colour_place(s, row, col_player2);
    // A bye on either side turns all the score cells of the row red, so the places alone are not
    // enough to recolour when a bye comes or goes.
    const bool bye = is_bye_match_row(s, row);
    for (int c = col_game1; c <= col_def; ++c) {
        s.set_alignment(row, c, ui::cell_alignment::centre_centre);
        s.set_back_colour(row, c, bye ? se_red : c < col_ret ? se_white : se_button_face);
        s.set_fore_colour(row, c, bye ? se_white : se_black);
    }
}

result_cells row_cells(const ui::sheet& s, int row)
{
    result_cells c;
    // Nine games are copied as they stand, blanks included; put_row_cells writes the same layout
    // back.
    for (int g = 0; g < 9; ++g) c.games[g] = s.cell(row, col_game1 + g);
    c.ret = s.cell(row, col_ret);
    c.def = s.cell(row, col_def);
    return c;
}

void put_row_cells(ui::sheet& s, int row, const result_cells& c)
{
    for (int g = 0; g < 9; ++g) s.set(row, col_game1 + g, c.games[g]);
    s.set(row, col_ret, c.ret);
    s.set(row, col_def, c.def);
}

std::vector<std::pair<long, long>> sheet_players(const ui::sheet& s)
{
    const int r = sheet_round(s);
    std::vector<std::pair<long, long>> out;
    // Entry i - 1 belongs to sheet row i; sheet_matches depends on this pairing.
    for (int i = 1; i < s.rows(); ++i)
        out.emplace_back(place_number(s.cell(i, col_player1), r), place_number(s.cell(i, col_player2), r));
    return out;
}

std::vector<round_match> sheet_matches(const ui::sheet& s)
{
    std::vector<round_match> out;
    const auto players = sheet_players(s);
    for (int i = 1; i < s.rows(); ++i) {
        round_match m;
        m.player1 = players[i - 1].first;
        m.player2 = players[i - 1].second;
        m.cells = row_cells(s, i);
        out.push_back(std::move(m));
    }
    return out;
}

void show_saved_results(ui::sheet& s, const std::vector<std::optional<score_row>>& saved, int best_of)
{
    for (int i = 1; i < s.rows(); ++i) {
        // The list may be shorter than the sheet. A row without a saved result keeps its cells and
        // is only coloured again.
        if (i - 1 < static_cast<int>(saved.size()) && saved[i - 1]) {
            result_cells c = row_cells(s, i);
            show_saved_result(c, *saved[i - 1]);
            put_row_cells(s, i, c);
        }
        colour_round_row(s, i);
    }
    close_round_games(s, best_of);
}

void set_first_round_places(ui::sheet& s, const std::vector<match_places>& rows)
{
    for (int m = 1; m <= static_cast<int>(rows.size()) && m < s.rows(); ++m) {
        // Must be read before the places are overwritten, since the old bye is known only from
        // their text.
        const int before = bye_side_of(s, m);
        s.set(m, col_player1, rows[m - 1].player1);
        s.set(m, col_player2, rows[m - 1].player2);
        colour_place(s, m, col_player1);
        colour_place(s, m, col_player2);
        // When the bye side is unchanged, typed scores and the Def cell are left alone. When a
        // player replaces a bye on side 2, the side goes from 2 to 0, so the row loses its red and
        // Def is emptied.
        if (rows[m - 1].bye_side == before) continue;
        colour_round_row(s, m);
        s.set(m, col_def, rows[m - 1].bye_side ? std::to_string(rows[m - 1].bye_side) : "");
    }
}

void carry_typed_rows(ui::sheet& s, const std::vector<typed_row_fate>& fates, const std::vector<result_cells>& untyped)
{
    // A row also needs an entry in untyped, because that list is indexed by row - 1.
    const auto in_sheet = [&](int row) { return row >= 1 && row < s.rows() && row <= static_cast<int>(untyped.size()); };
    // Moves are collected first and written after every source row has been reset. If rows 1 and 2
    // trade places, writing at once would overwrite row 2 before its typed cells were read.
    std::vector<std::pair<int, result_cells>> moving;
    for (const typed_row_fate& f : fates) {
        if (!in_sheet(f.row)) continue;
        if (in_sheet(f.to_row)) {
            const result_cells typed = row_cells(s, f.row);
            const std::optional<result_cells> turned =
                f.sides_exchanged ? cells_sides_exchanged(typed) : std::optional<result_cells>(typed);
            // Typed cells are dropped when their sides cannot be exchanged, or when the target row
            // is not in the sheet; the source row goes back to its untyped cells either way.
            if (turned) moving.emplace_back(f.to_row, *turned);
        }
        put_row_cells(s, f.row, untyped[static_cast<std::size_t>(f.row - 1)]);
    }
    for (const auto& [row, cells] : moving) put_row_cells(s, row, cells);
}

void put_entrant(ui::sheet& s, int row, int col, const std::string& text)
{
    s.set(row, col, text);
    // The whole row is coloured because the new text may add or remove a bye. Def then follows the
    // bye side, and a row without a bye loses whatever Def held.
    colour_round_row(s, row);
    const int side = is_bye_place(s.cell(row, col_player1)) ? 1 : is_bye_place(s.cell(row, col_player2)) ? 2 : 0;
    s.set(row, col_def, side ? std::to_string(side) : "");
}

round_command round_sheet_key(ui::sheet& s, int key)
{
    const int row = s.row(), col = s.col();
    if (row < 1 || row >= s.rows() || col < 0 || col >= round_cols) return round_command::none;
    const bool bye_row = is_bye_match_row(s, row);
    // A closed cell takes no key at all, deleting included.
    if (s.closed(row, col)) return round_command::none;
    if (is_game_col(col) && bye_row) return round_command::none;
    if (col == col_round) return round_command::none;
    if (col == col_match) return (key == 'M' || key == 'm') && !bye_row ? round_command::print_slip : round_command::none;
    if (is_score_col(col)) {
        if (key == ui::key_backspace || key == ui::key_delete || key == ui::key_escape) {
            ui::set_typed(s, ui::typed_text(s, key));
        } else if (is_game_col(col) && ((key >= '0' && key <= '9') || key == '-')) {
            // A selected text is replaced; a second "-" is refused.
            const std::string t = ui::typed_text(s, key);
            // The count is made on the text as it would be after the key, so a "-" typed over a
            // selected "-" is still accepted.
            if (std::count(t.begin(), t.end(), '-') < 2) ui::set_typed(s, t);
        } else if (!is_game_col(col) && (key == '1' || key == '2')) {
            ui::set_typed(s, std::string(1, static_cast<char>(key)));
            // Ret and Def exclude each other: entering a side in one empties the other.
            s.set(row, col == col_ret ? col_def : col_ret, "");
        }
        return round_command::none;
    }
    // Places can be changed only in round 1. The limit to 1 to 127 also keeps the argument of
    // toupper in its valid range.
    if (!is_place_col(col) || sheet_round(s) > 1 || key <= 0 || key > 127) return round_command::none;
    switch (std::toupper(key)) {
    case 'D': return round_command::remove;
    case 'I': return round_command::insert;
    case 'S': return round_command::mark;
    case 'X': return round_command::exchange;
    default: return round_command::none;
    }
}
