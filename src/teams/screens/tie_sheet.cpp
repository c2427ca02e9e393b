/*
 * Draws one team tie match sheet on a print surface, at fixed positions in inches. The entry
 * function sets up the surface, then draws the header, the two team blocks with the group table
 * beside them, the grid of singles and the closing lines. The parts share nothing but the surface,
 * whose font and style carry over from one to the next, so each part sets its own font before its
 * first text. The grid of singles and the closing lines take no sheet values; their blanks are
 * filled in by hand.
 */
#include "teams/screens/tie_sheet.h"

#include "platform/text/text.h"
#include "roundrobin/order_of_play.h"
#include "teams/tie_order.h"

namespace {

constexpr const char* sheet_font = "Times New Roman";

// Sets all three styles on each call, so a style left on by earlier text is cleared unless it is
// asked for again.
void set_font(print::surface& s, double points, bool bold = false, bool italic = false, bool underline = false)
{
    s.font(sheet_font, points);
    s.bold(bold);
    s.italic(italic);
    s.underline(underline);
}

void text_at(print::surface& s, double x, double y, std::string_view t)
{
    s.at(x, y);
    s.text(t);
}

std::string letter(int place) { return std::string(1, place_letter(place)); }

void header_block(print::surface& s, const tie_sheet_values& v)
{
    set_font(s, 14, true, true, true);
    s.at(2.0, 0.15);
    s.line_text("TEAM TIE MATCH SHEET");
    set_font(s, 12);
    s.line_text("");
    // Line 1.
    s.x(1.0);
    s.text("Tournament: ");
    s.x(2.0);
    s.underline(true);
    s.text(text::trim(v.tournament_name));
    s.underline(false);
    s.x(4.2);
    s.text("Date: ");
    s.x(4.7);
    s.underline(true);
    s.text(v.date);
    s.underline(false);
    s.x(5.7);
    s.text("Event: ");
    s.x(6.2);
    s.underline(true);
    s.line_text(text::rtrim(v.event_name));
    s.underline(false);
    // Line 2.
    s.x(5.7);
    s.text("Event #");
    s.x(6.2);
    s.underline(true);
    s.line_text(v.event_code);
    s.underline(false);
    // Line 3: the group number alone is not underlined.
    s.x(5.7);
    s.text("Group #");
    s.x(6.2);
    s.line_text(" " + std::to_string(v.groupnum));
    text_at(s, 1.0, 1.0, "Time: " + v.time + "        Table(s): ___________");
}

// `t` at (x, y), ending before `right`.
void text_in_cell(print::surface& s, double x, double y, std::string_view t, double right)
{
    s.at(x, y);
    s.cell_text(t, right);
}

// A team's block is 2 inches wide: the next team's block, or the group table, follows.
void team_block(print::surface& s, double x, const tie_sheet_team& t)
{
    // The block starting at 0.2 stops at 2.15, short of the next one at 2.2; that one stops at
    // 4.15, where the group table's row letters begin.
    const double right = x + 1.95;
    set_font(s, 12);
    text_at(s, x, 1.5, " Team " + letter(t.letter));
    set_font(s, 12, true);
    text_in_cell(s, x, 1.7, text::left(t.name, 50), right);
    set_font(s, 12);
    for (int k = 0; k < tie_sheet_member_lines; ++k)
        text_in_cell(s, x, 1.9 + 0.2 * k, text::left(t.members[static_cast<std::size_t>(k)], 50), right);
}

// Draws a square grid with one row and one column per place, the names to its left. With 4 places
// the grid runs from x 5.95 to 6.75 and from y 1.5 to 2.3. The two teams of this tie stand out in
// bold italics.
void group_table(print::surface& s, const tie_sheet_values& v)
{
    const int n = static_cast<int>(v.place_names.size());
    const int first = v.first.letter, second = v.second.letter;
    const auto marked = [&](int i) { return i == first || i == second; };
    const auto letter_font = [&](int i) { marked(i) ? set_font(s, 10, true, true) : set_font(s, 9); };
    const auto name_font = [&](int i) { marked(i) ? set_font(s, 9, true, true) : set_font(s, 9); };
    const double bottom = 1.5 + 0.2 * n, right = 5.95 + 0.2 * n;
    for (int i = 1; i <= n; ++i) {
        letter_font(i);
        text_at(s, 5.8 + 0.2 * i, 1.35, letter(i));
    }
    s.line(4.3, 1.5, 4.3, bottom);
    for (int k = 1; k <= n + 1; ++k) {
        s.line(5.75 + 0.2 * k, 1.5, 5.75 + 0.2 * k, bottom);
        s.line(4.3, 1.5 + 0.2 * (k - 1), right, 1.5 + 0.2 * (k - 1));
        // n cells need n + 1 lines each way, so the last pass draws only the closing lines and
        // stops before place_names is read past its end.
        if (k > n) break;
        const double x0 = 5.95 + 0.2 * (k - 1), y0 = 1.5 + 0.2 * (k - 1);
        // Crosses out the cell where a place meets itself: k = 2 gives the square from (6.15, 1.7)
        // to (6.35, 1.9).
        s.line(x0, y0, x0 + 0.2, y0 + 0.2);
        s.line(x0 + 0.2, y0, x0, y0 + 0.2);
        const double y = 1.55 + 0.2 * (k - 1);
        letter_font(k);
        text_at(s, 4.15, y, letter(k));
        name_font(k);
        text_in_cell(s, 4.35, y, v.place_names[static_cast<std::size_t>(k - 1)], 5.92);
    }
    set_font(s, 9);
    // Marks this tie in both of its cells, each with the opponent's letter. With first 1 and
    // second 3, row 1 column 3 (6.4, 1.55) gets the letter of place 3 and row 3 column 1 (6.0,
    // 1.95) the letter of place 1.
    text_at(s, 5.8 + 0.2 * second, 1.55 + 0.2 * (first - 1), letter(second));
    text_at(s, 5.8 + 0.2 * first, 1.55 + 0.2 * (second - 1), letter(first));
}

void match_table(print::surface& s)
{
    set_font(s, 12, true);
    // Pass 0 draws the top rule and the headings; a later pass r draws the rule under singles r
    // and its two letters. Singles 4 has its letters at y 5.65 and its rule at 6.0.
    for (int r = 0; r <= tie_singles; ++r) {
        s.line(0.3, 4.0 + 0.5 * r, 6.8, 4.0 + 0.5 * r);
        if (r == 0) {
            text_at(s, 0.5, 3.65, "Team ABC: ___________________");
            text_at(s, 3.25, 3.65, "Scores");
            text_at(s, 4.25, 3.65, "Team XYZ: ___________________");
            continue;
        }
        const tie_singles_pair& m = tie_match_order()[static_cast<std::size_t>(r - 1)];
        const double y = 4.15 + 0.5 * (r - 1);
        text_at(s, 0.35, y, std::string(1, m.abc));
        text_at(s, 4.05, y, std::string(1, m.xyz));
    }
    // The uprights end at 8.5, the rule under the ninth singles (4.0 + 0.5 * 9), so this number
    // has to change with the row height or tie_singles.
    for (double x : {0.3, 0.5, 3.0, 4.0, 4.2, 6.8}) s.line(x, 4.0, x, 8.5);
}

void closing_lines(print::surface& s)
{
    set_font(s, 12, true);
    text_at(s, 0.5, 8.8, "Captain: ___________________");
    text_at(s, 4.25, 8.8, "Captain: ___________________");
    text_at(s, 1.0, 9.3, "Winning Team Name: ____________________________   Score:___________");
    set_font(s, 12);
    text_at(s, 1.0, 9.7, "Flip a coin to see which team has the choice for ABC or XYZ");
    text_at(s, 1.0, 9.9, "Write the Names of the players in the boxes above in their respective orders.");
    text_at(s, 1.0, 10.1, "Circle the Winning Player and the Winning Team.");
}

}  // namespace

void print_tie_sheet(print::surface& s, const tie_sheet_values& v)
{
    // The unit comes first because the coordinates of all the parts are in inches.
    s.inches();
    s.page_breaks(false);
    s.line_width(1);
    header_block(s, v);
    team_block(s, 0.2, v.first);
    team_block(s, 2.2, v.second);
    group_table(s, v);
    match_table(s);
    closing_lines(s);
}
