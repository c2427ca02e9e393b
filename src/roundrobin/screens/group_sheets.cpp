/*
 * Prints the two sheets of a group by coordinates in inches: the match sheet, with the order of
 * play and a score box for each match, and the results sheet, with letters, game scores and
 * won-lost records. Both draw the same cross table, and what stands below it moves down half an
 * inch for each place of the group. For the results, stored rows are first turned into printable
 * pairs, then tallied, then printed; pairs are known by their position in the list, in the order
 * 1-2, 1-3, ..., 2-3, .... Font, style and position carry over from one call to the next, so the
 * order of the calls matters.
 */
#include "roundrobin/screens/group_sheets.h"

#include "roundrobin/order_of_play.h"
#include "platform/text/text.h"

#include <algorithm>

namespace {

constexpr const char* sheet_font = "Times New Roman";

std::string with_blank(int n) { return text::str(n); }

// The places' letters, the table's lines with the crossed-out diagonal, and each place's
// letter and grid text in its row.
void print_group_cross_table(print::surface& s, const group_sheet_info& info)
{
    const int n = info.group_size;
    s.font_size(12);
    s.bold(true);
    for (int i = 1; i <= n; ++i) {
        // Column i runs from 1.75 + 0.5 * i to 2.25 + 0.5 * i, which puts the letter near its
        // middle: 2.45 for column 1, between 2.25 and 2.75.
        s.at(1.95 + 0.5 * i, 1.3);
        s.text(std::string(1, place_letter(i)));
    }
    s.bold(false);
    s.line(0.3, 1.5, 0.3, 1.5 + 0.5 * n);
    // One pass more than there are places, for the closing lines. With 4 places the vertical lines
    // stand at 2.25 to 4.25 and the horizontal ones at 1.5 to 3.5.
    for (int i = 1; i <= n + 1; ++i) {
        s.line(1.75 + 0.5 * i, 1.5, 1.75 + 0.5 * i, 1.5 + 0.5 * n);
        s.line(0.3, 1.5 + 0.5 * (i - 1), 2.25 + 0.5 * n, 1.5 + 0.5 * (i - 1));
        if (i > n) continue;
        const double x0 = 2.25 + 0.5 * (i - 1), y0 = 1.5 + 0.5 * (i - 1);
        s.line(x0, y0, x0 + 0.5, y0 + 0.5);
        s.line(x0 + 0.5, y0, x0, y0 + 0.5);
        s.font_size(9);
        s.bold(true);
        s.at(0.15, 1.65 + 0.5 * (i - 1));
        s.text(std::string(1, place_letter(i)));
        s.bold(false);
        s.at(0.35, 1.55 + 0.5 * (i - 1));
        // The place's text ends before the table's first result column and keeps inside
        // its row: a long name takes a second line there and a smaller size, never cut.
        if (i <= static_cast<int>(info.place_texts.size()))
            s.wrapped_text(info.place_texts[i - 1], 2.2, y0 + 0.02, print::whole_at_any_size);
    }
    // Leaves the position at the table's lower right corner, since the front of the match sheet
    // goes on from there with new lines.
    s.at(2.25 + 0.5 * n, 1.5 + 0.5 * n);
}

void underlined(print::surface& s, const std::string& t)
{
    s.underline(true);
    s.text(t);
    s.underline(false);
}

// The lines from "Tournament: " to "Time: " of the match sheet, on the line after the
// title.
void match_sheet_lines(print::surface& s, const group_sheet_info& info)
{
    s.x(1.0);
    s.text("Tournament: ");
    s.x(2.0);
    underlined(s, text::trim(info.tournament_name));
    s.x(4.2);
    s.text("Date: ");
    s.x(4.7);
    underlined(s, info.date);
    s.x(5.7);
    s.text("Event: ");
    s.x(6.2);
    s.underline(true);
    s.line_text(text::rtrim(info.event_name));
    s.underline(false);
    s.x(5.7);
    s.text("Event #");
    s.x(6.2);
    s.underline(true);
    s.line_text(info.event_code);
    s.underline(false);
    s.x(5.7);
    s.text("Group #");
    s.x(6.2);
    s.line_text(with_blank(info.groupnum));
    s.at(1.0, 1.0);
    s.text("Time: " + info.time + "        Table: ___________");
}

// The sheet's title style at its place: 14 point bold italic underlined at (2.0, 0.15).
void title(print::surface& s)
{
    s.at(2.0, 0.15);
    s.font_size(14);
    // These styles are still on at the return: the caller prints the title's words and then calls
    // plain.
    s.bold(true);
    s.italic(true);
    s.underline(true);
}

void match_sheet_continuation_header(print::surface& s, int page, const group_sheet_info& info)
{
    s.font(sheet_font, 12);
    title(s);
    // Printed without ending the line, so that the page number stands beside the title.
    s.text("ROUND ROBIN MATCH SHEET");
    s.plain();
    s.font_size(12);
    s.x(7.0);
    s.line_text("Page " + with_blank(page));
    s.new_line();
    match_sheet_lines(s, info);
}

}  // namespace

void print_match_sheet_front(print::surface& s, const group_sheet_info& info)
{
    const order_of_play table = order_of_play_table(info.group_size);
    s.inches();
    s.font(sheet_font, 12);
    title(s);
    s.line_text("ROUND ROBIN MATCH SHEET");
    s.plain();
    s.font_size(12);
    s.new_line();
    match_sheet_lines(s, info);
    print_group_cross_table(s, info);

    s.font_size(12);
    s.new_line();
    s.new_line();
    s.x(3.5);
    s.line_text("Order of Play:");
    for (int r = 1; r <= table.round_count; ++r) {
        const double y = s.y() + 0.2;
        s.at(2.0, y);
        s.text("Round" + with_blank(r) + " - ");
        double x = 3.0;
        // Matches stand half an inch apart from 3.0, and x ends one step past the last: after two
        // matches a bye goes to 4.0.
        for (auto [a, b] : round_matches(table.round_pairs[r - 1])) {
            s.at(x, y);
            s.text(std::string{place_letter(a), '-', place_letter(b)});
            x += 0.5;
        }
        if (table.round_bye[r - 1] > 0) {
            s.at(x, y);
            s.text(std::string("Bye - ") + place_letter(table.round_bye[r - 1]));
        }
    }
    s.y(s.y() + 0.2);
}

void print_match_sheet(print::surface& s, const group_sheet_info& info)
{
    const int n = info.group_size;
    const order_of_play table = order_of_play_table(n);
    print_match_sheet_front(s, info);

    int page = 1;
    // Up to six places, the score boxes follow on the front page; a larger group starts them on
    // page 2, its first round heading at 1.3 + 0.4 = 1.7.
    if (n > 6) {
        s.new_page();
        match_sheet_continuation_header(s, ++page, info);
        s.at(0, 1.3);
    }
    for (int r = 1; r <= table.round_count; ++r) {
        double top;
        if (s.y() >= 8.0) {
            s.new_page();
            match_sheet_continuation_header(s, ++page, info);
            top = 1.5;
        } else {
            top = s.y() + 0.4;
        }
        s.font_size(12);
        s.at(0.05, top);
        s.text("Round " + with_blank(r) + "     Circle Winner's Letter");
        double by = top + 0.3, bx = 0.05;
        int in_row = 0;
        for (auto [a, b] : round_matches(table.round_pairs[r - 1])) {
            // Since by grows after the second box of a row, a row is never split between pages. A
            // round's first row also stays with its heading: top is below 8.4 there, so by is
            // below 8.7.
            if (by >= 9.0) {
                s.new_page();
                match_sheet_continuation_header(s, ++page, info);
                s.font_size(12);
                by = 1.5;
            }
            s.at(bx, by);
            s.text(std::string(1, place_letter(a)));
            s.at(bx, by + 0.25);
            s.text(std::string(1, place_letter(b)));
            // One line more than there are games closes the last box. For best of 5 the lines
            // stand 0.2 to 1.7 right of bx, and right is 1.7 as well.
            for (int k = 1; k <= info.best_of + 1; ++k)
                s.line(bx + 0.3 * k - 0.1, by, bx + 0.3 * k - 0.1, by + 0.5);
            const double right = bx + 0.3 * info.best_of + 0.2;
            s.line(bx + 0.2, by, right, by);
            s.line(bx + 0.2, by + 0.25, right, by + 0.25);
            s.line(bx + 0.2, by + 0.5, right, by + 0.5);
            bx += 4.0;
            if (++in_row == 2) {
                in_row = 0;
                bx = 0.05;
                by += 0.75;
            }
        }
    }
    s.end_doc();
}

sheet_pair_result results_sheet_pair(const std::optional<stored_result>& row, int best_of)
{
    sheet_pair_result r;
    if (!row) return r;
    const pair_result p = cross_pair_result(row, best_of);
    const auto has = [](const std::string& t, char c) { return t.find(c) != std::string::npos; };
    const bool def1 = has(row->states.side1, 'D'), def2 = has(row->states.side2, 'D');
    const bool ret1 = has(row->states.side1, 'R'), ret2 = has(row->states.side2, 'R');
    // A D marks the side that defaulted, so the other side wins: D on side 1 alone gives L, W and
    // "L Default". Stored games are neither counted nor listed.
    if (def1 || def2) {
        // The later test wins, as in the cross table: side 2's default over side 1's.
        r.letter1 = def2 ? "W" : "L";
        r.letter2 = def2 ? "L" : "W";
        r.game_list = def2 ? "W Default" : "L Default";
        return r;
    }
    // g1 and g2 serve to end the list at the deciding game: where 3 are needed and one side won
    // the first three, a fourth stored game is left out. A game not stored is passed over without
    // ending the list.
    const int need = games_needed(best_of);
    int g1 = 0, g2 = 0;
    for (int g = 0; g < best_of && g < max_games; ++g) {
        if (!row->games[g] || g1 >= need || g2 >= need) continue;
        (side1_won_game(*row->games[g]) ? g1 : g2) += 1;
        r.game_list += game_cell_text(*row->games[g]) + ",";
    }
    // Letters and counts are taken from cross_pair_result, not from the tally above. Side 2 gets
    // the mirrored count, 1-3 for 3-1.
    if (p.decided()) {
        r.letter1 = p.prefix1.substr(0, 1);
        r.letter2 = p.prefix2.substr(0, 1);
        r.count1 = std::to_string(p.games1) + "-" + std::to_string(p.games2);
        r.count2 = std::to_string(p.games2) + "-" + std::to_string(p.games1);
        r.game_list = "(" + r.letter1 + ") " + r.game_list;
        // A retirement is noted when the side that retired is the one that lost.
        if ((ret2 && r.letter1 == "W") || (ret1 && r.letter1 == "L")) r.game_list += " ret.";
    }
    if (r.game_list.size() > 2 && r.game_list.back() == ',') r.game_list.pop_back();
    return r;
}

std::vector<won_lost> tally_results(const std::vector<sheet_pair_result>& pairs, int n)
{
    // A negative size would become a huge count in the conversion, so it is taken as 0.
    std::vector<won_lost> records(static_cast<std::size_t>(std::max(n, 0)));
    std::size_t k = 0;
    // k moves on with b even when a pair is skipped, which keeps it in step with the list: with 4
    // places, k = 3 is pair 2-3. An undecided pair adds to neither record.
    for (int a = 1; a < n; ++a)
        for (int b = a + 1; b <= n; ++b, ++k) {
            if (k >= pairs.size()) continue;
            won_lost& ra = records[static_cast<std::size_t>(a - 1)];
            won_lost& rb = records[static_cast<std::size_t>(b - 1)];
            if (pairs[k].letter1 == "W") ++ra.won, ++rb.lost;
            if (pairs[k].letter1 == "L") ++ra.lost, ++rb.won;
        }
    return records;
}

void print_group_results(print::surface& s, const group_sheet_info& info,
                         const std::vector<std::optional<stored_result>>& rows)
{
    // Missing rows are made up with blank pairs to n * (n - 1) / 2, six for 4 places. Letters and
    // records come from this one list, so they agree.
    std::vector<sheet_pair_result> pairs;
    for (const auto& row : rows) pairs.push_back(results_sheet_pair(row, info.best_of));
    const int n = info.group_size;
    while (static_cast<int>(pairs.size()) < n * (n - 1) / 2) pairs.emplace_back();
    print_group_results(s, info, pairs, tally_results(pairs, n));
}

void print_group_results(print::surface& s, const group_sheet_info& info,
                         const std::vector<sheet_pair_result>& pairs, const std::vector<won_lost>& records)
{
    const int n = info.group_size;
    s.page_breaks(false);
    s.inches();
    s.font(sheet_font, 12);
    title(s);
    s.line_text("ROUND ROBIN GROUP MATCH RESULTS");
    s.plain();
    s.font_size(12);
    s.new_line();
    s.x(0.5);
    s.text("Tournament: ");
    s.x(1.5);
    underlined(s, text::trim(info.tournament_name));
    s.x(3.7);
    s.text("Date: ");
    underlined(s, info.date + " " + info.time);
    s.x(5.7);
    s.text("Event: ");
    s.x(6.2);
    s.underline(true);
    s.line_text(text::rtrim(info.event_name));
    s.x(3.7);
    s.text("Group # " + with_blank(info.groupnum));
    s.underline(false);
    s.x(5.7);
    s.text("Event # ");
    s.underline(true);
    s.line_text(info.event_code);
    s.underline(false);
    print_group_cross_table(s, info);

    s.font_size(9);
    s.plain();
    int line = 0, column = 0, block = 0;
    std::size_t k = 0;
    for (int a = 1; a < n; ++a)
        for (int b = a + 1; b <= n; ++b, ++k) {
            const sheet_pair_result r = k < pairs.size() ? pairs[k] : sheet_pair_result{};
            // Side 1's result goes into row a, column b, and side 2's into the mirrored cell, each
            // count 0.15 below its letter. For A-B the letters stand at (2.95, 1.6) and (2.475,
            // 2.1).
            s.at(1.95 + 0.5 * b, 1.1 + 0.5 * a);
            s.text(r.letter1);
            s.at(1.92 + 0.5 * b, 1.25 + 0.5 * a);
            s.text(r.count1);
            s.at(1.975 + 0.5 * a, 1.1 + 0.5 * b);
            s.text(r.letter2);
            s.at(1.92 + 0.5 * a, 1.25 + 0.5 * b);
            s.text(r.count2);
            s.at(0.5 + 2.5 * column, 2.0 + 0.5 * n + 0.2 * line + 2.0 * block);
            s.text(std::string{place_letter(a), '-', place_letter(b), ' '} + r.game_list);
            // Nine lines fill a column and three columns a block, so a block holds 27 pairs. With
            // 8 places there are 28, and the last one opens a second block 2.0 lower.
            if (++line == 9) {
                line = 0;
                if (++column == 3) column = 0, ++block;
            }
        }
    for (int a = 1; a <= n; ++a) {
        const won_lost r = a <= static_cast<int>(records.size()) ? records[static_cast<std::size_t>(a - 1)] : won_lost{};
        // The records take the strip between the table's lower edge, at 1.5 + 0.5 * n, and the
        // game lists, which begin at 2.0 + 0.5 * n.
        s.at(0.5 * a, 1.75 + 0.5 * n);
        s.text(std::string(1, place_letter(a)) + " (" + text::format_number(r.won, "#0") + "-" +
               text::format_number(r.lost, "#0") + ")");
    }
    s.end_doc();
}
