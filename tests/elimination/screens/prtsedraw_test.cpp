#include "elimination/bracket.h"
#include "elimination/screens/bracket_drawing.h"
#include "elimination/screens/prtsedraw.h"
#include "elimination/screens/se_screen_fixture.h"
#include "platform/files/files.h"
#include "platform/print/jobs.h"
#include "platform/text/text.h"
#include "platform/ui/failures.h"
#include "support/print_boxes.h"

#include <QApplication>
#include <QHelpEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QToolTip>

#include <cstdlib>
#include <map>
#include <optional>
#include <filesystem>

namespace {

class bracket_view : public sescores_screen {
protected:
    // A draw of n with player k on seed k, and rounds 1 to `played` saved: the better seed
    // wins 11-5, 11-6, 11-7.
    void make_draw(int n, int played)
    {
        add_event(1, "MENS SINGLES", 1, 1);
        entrants(n, "01");
        std::string lines;
        for (int k = 1; k <= n; ++k) lines += text_line(k);
        files::write_bytes("c:\\quorvex\\SEevent01.idx", lines);
        const std::vector<int> order = bracket_order(n);
        std::vector<long> in_round(order.begin(), order.end());
        auto scores = open_scores();
        for (int r = 1; r <= played; ++r) {
            std::vector<long> next;
            for (int m = 1; m <= static_cast<int>(in_round.size()) / 2; ++m) {
                const long a = in_round[2 * m - 2], b = in_round[2 * m - 1];
                score_row row;
                row.recordid = se_match_key(1, r, m, a, b);
                row.eventnum = 1;
                row.round = r;
                row.groupnum = m;
                row.player1 = a;
                row.player2 = b;
                row.typematch = "S";
                const bool first = a < b;
                row.games = first ? match_games{5, 6, 7} : match_games{-5, -6, -7};
                row.matchstatep1 = first ? "W" : "L";
                row.matchstatep2 = first ? "L" : "W";
                store_result(scores_rs, row);
                next.push_back(first ? a : b);
            }
            in_round = next;
        }
    }
    static std::string text_line(long k) { return text::zero_pad(k, 6) + "\r\n"; }
    // Gives player `number` another name (and rating).
    static void rename(long number, const std::string& fname, const std::string& lname, std::optional<int> rating = {})
    {
        auto players = open_players();
        players_rs.seek("=", number);
        players_rs.edit();
        players_rs.set("fname", fname);
        players_rs.set("lname", lname);
        if (rating) players_rs.set("rating", *rating);
        players_rs.update();
    }
    prtsedraw& open_view()
    {
        sescores& s = open_screen();
        pick(s, 0);
        s.prtdrw->click();
        auto* v = ui::find_screen<prtsedraw>();
        EXPECT_NE(v, nullptr);
        return *v;
    }
    // Where screenshots are kept, a real PDF of the page shown, for looking at.
    static void keep_pdf_of_page(prtsedraw& v, const std::string& file)
    {
        const char* dir = std::getenv("QUORVEX_SCREENSHOTS");
        if (!dir || !*dir) return;
        print::set_job_target(print::job_target::pdf);
        v.Command3->click();
        print::record_jobs();
        const auto pdf = print::last_pdf_file();
        ASSERT_FALSE(pdf.empty());
        std::filesystem::copy_file(pdf, std::filesystem::path(dir) / file,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    static const print::text_item* text_at(const print::recording& rec, double left, double top)
    {
        for (const print::text_item& t : rec.texts())
            if (std::abs(t.left_in - left) < 0.001 && std::abs(t.top_in - top) < 0.001) return &t;
        return nullptr;
    }
    static std::string text_at_or_none(const print::recording& rec, double left, double top)
    {
        const print::text_item* t = text_at(rec, left, top);
        return t ? t->text : "(none)";
    }
};

}  // namespace

TEST_F(bracket_view, a_draw_of_64_with_two_rounds_saved)
{
    make_draw(64, 2);
    prtsedraw& v = open_view();
    EXPECT_EQ(v.caption(), "Prin Single Elim - Event 1  -  MENS SINGLES");
    ASSERT_TRUE(v.loaded());
    EXPECT_EQ(v.Label1->caption(), "Page 1 of  2");
    EXPECT_TRUE(v.Command1->isVisible());
    EXPECT_TRUE(v.Command4->isVisible());
    EXPECT_FALSE(v.drawing_busy());
    const print::recording& d = v.drawing();
    // Entries: position 2 of page 1 is seed 64; the captions; the closing caption.
    EXPECT_EQ(text_at_or_none(d, 0.1, 0.12 + 0.22), " (001) 1999 First1 Last1");
    EXPECT_EQ(text_at_or_none(d, 0.1, 0.12 + 0.44), " (064) 1936 First64 Last64");
    for (const char* caption : {"Round 1", "Round 2", "Round 3", "Quarters", "Semis", "Finals"})
        EXPECT_NE(d.find(caption), nullptr) << caption;
    // Round 1's winners on column 2, round 2's on column 3, each with its result line.
    EXPECT_EQ(text_at_or_none(d, 2.25, 0.43), "First1 Last1");
    EXPECT_EQ(text_at_or_none(d, 2.25, 0.63), "5,6,7");
    EXPECT_EQ(text_at_or_none(d, 2.25, 0.43 + 0.44), "First32 Last32");
    EXPECT_EQ(text_at_or_none(d, 3.75, 0.6), "First1 Last1");
    EXPECT_EQ(text_at(d, 5.25, 1.1), nullptr);  // round 3 not played
    v.set_state(ui::window_state::normal);
    v.move_twips(0, 0, 16500, 12500);
    screenshot(&v, "prtsedraw_64_page1");

    // Page turns: up on page 1 and down on the last page change nothing.
    v.UpDown1->click_up();
    EXPECT_EQ(v.current_page(), 1);
    v.UpDown1->click_down();
    EXPECT_EQ(v.Label1->caption(), "Page 2 of  2");
    EXPECT_EQ(text_at_or_none(v.drawing(), 0.1, 0.12 + 0.22), " (003) 1997 First3 Last3");
    EXPECT_EQ(text_at_or_none(v.drawing(), 2.25, 0.43), "First3 Last3");
    v.UpDown1->click_down();
    EXPECT_EQ(v.current_page(), 2);

    // Print Page keeps the page shown; one job with the page's header.
    v.Command3->click();
    ASSERT_EQ(printed().count(), 1u);
    const print::recording& sheet = printed().job(0);
    EXPECT_TRUE(sheet.ended());
    EXPECT_NE(sheet.find("SINGLE ELIMINATION DRAW"), nullptr);
    EXPECT_NE(sheet.find("Page  2"), nullptr);
    EXPECT_NE(sheet.find("MENS SINGLES"), nullptr);
    // The first place stands on the first line (1.5), its foot just over it.
    const print::text_item* first_place = sheet.find("1997 First3 Last3");
    ASSERT_NE(first_place, nullptr) << sheet.dump();
    EXPECT_EQ(first_place->left_in, 0.1);
    EXPECT_NEAR(first_place->top_in + first_place->height_in, 1.5, 0.002);
    EXPECT_LT(first_place->top_in + first_place->height_in, 1.5);
    // On paper a winner stands 0.1 after the left end of his next column (1.6).
    EXPECT_EQ(text_at_or_none(sheet, 1.7, 1.43), "First3 Last3");
    EXPECT_EQ(text_at_or_none(sheet, 1.7, 1.63), "5,6,7");
    EXPECT_EQ(v.current_page(), 2);
    // Print All Pages: one job a page, in order.
    ASSERT_TRUE(ui::choose_menu_item(&v, "printall_menu"));
    ASSERT_EQ(printed().count(), 3u);
    EXPECT_NE(printed().job(1).find("Page  1"), nullptr);
    EXPECT_NE(printed().job(2).find("Page  2"), nullptr);
    EXPECT_EQ(v.current_page(), 2);

    // The finals view, from the menu item as from the button; Print All prints it once.
    ASSERT_TRUE(ui::choose_menu_item(&v, "viewfinal_menu"));
    EXPECT_TRUE(v.finals_view());
    EXPECT_EQ(v.Command1->caption(), "View Prelims");
    EXPECT_FALSE(v.Label1->isVisible());
    EXPECT_FALSE(v.Command4->isVisible());
    EXPECT_NE(v.drawing().find("Winner"), nullptr);
    EXPECT_NE(v.drawing().find(" 63"), nullptr);
    screenshot(&v, "prtsedraw_64_finals");
    ASSERT_TRUE(ui::choose_menu_item(&v, "printall_menu"));
    ASSERT_EQ(printed().count(), 4u);
    EXPECT_NE(printed().job(3).find("Page  1"), nullptr);
    EXPECT_EQ(printed().job(3).find("First1 Last1"), nullptr);  // rounds 5 and 6 not played
    // Leaving it shows page 1.
    v.Command1->click();
    EXPECT_FALSE(v.finals_view());
    EXPECT_EQ(v.current_page(), 1);
    EXPECT_EQ(v.Command1->caption(), "View Finals");
    EXPECT_TRUE(v.Label1->isVisible());

    keep_pdf_of_page(v, "prtsedraw_64_page1.pdf");
}

TEST_F(bracket_view, a_draw_of_8_on_one_page_and_its_paper_layout)
{
    make_draw(8, 3);
    prtsedraw& v = open_view();
    EXPECT_FALSE(v.Command1->isVisible());
    EXPECT_FALSE(v.Label1->isVisible());
    EXPECT_FALSE(v.UpDown1->isVisible());
    EXPECT_FALSE(v.Command4->isVisible());
    EXPECT_TRUE(v.Command3->isVisible());
    // The champion on the closing line (round 3 is the last column).
    EXPECT_EQ(text_at_or_none(v.drawing(), 5.25, 1.1), "First1 Last1");
    v.Command3->click();
    ASSERT_EQ(printed().count(), 1u);
    const print::recording& sheet = printed().job(0);
    for (const char* caption : {"Quarters", "Semis", "Finals", "Winner"})
        EXPECT_NE(sheet.find(caption), nullptr) << caption;
    int at_winner = 0, first_column = 0;
    for (const print::line_item& l : sheet.lines()) {
        if (l.y1_in == 2.25 && l.y2_in == 2.25 && l.x1_in == 4.1) ++at_winner;
        if (l.x1_in == 0.1 && l.y1_in == l.y2_in) ++first_column;
    }
    EXPECT_EQ(at_winner, 1);
    EXPECT_EQ(first_column, 8);
    EXPECT_EQ(text_at_or_none(sheet, 4.2, 2.1), "First1 Last1");  // the closing line from 4.1
}

// A player removed from the master list after the draw was played is no bye on the bracket:
// his first-round place and the places he won name him as missing, on screen and on paper.
TEST_F(bracket_view, a_player_gone_from_the_master_list_is_named_missing_not_a_bye)
{
    make_draw(8, 3);
    {
        auto players = open_players();
        players_rs.seek("=", 1L);
        ASSERT_FALSE(players_rs.no_match());
        players_rs.remove();
    }
    prtsedraw& v = open_view();
    const std::string missing = "000001 - Missing from the player list";
    EXPECT_EQ(text_at_or_none(v.drawing(), 5.25, 1.1), missing);  // the champion
    EXPECT_NE(v.drawing().find("(001) " + missing), nullptr);  // seed 1's place
    EXPECT_EQ(v.drawing().find("Bye"), nullptr);
    v.Command3->click();
    ASSERT_EQ(printed().count(), 1u);
    const print::recording& sheet = printed().job(0);
    EXPECT_EQ(text_at_or_none(sheet, 4.2, 2.1), missing);
    EXPECT_EQ(sheet.find("Bye"), nullptr);
}

TEST_F(bracket_view, a_missing_draw_file_draws_nothing_and_the_commands_do_nothing)
{
    make_draw(8, 0);
    sescores& s = open_screen();
    pick(s, 0);
    files::remove_file("c:\\quorvex\\SEevent01.idx");
    expect_message("event index SEevent01.idx not created please return and click on the update scores button "
                   "and then try again.");
    s.prtdrw->click();
    prtsedraw* v = ui::find_screen<prtsedraw>();
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->loaded());
    EXPECT_TRUE(v->drawing().empty());
    v->Command3->click();
    ASSERT_TRUE(ui::choose_menu_item(v, "printall_menu"));
    v->UpDown1->click_down();
    EXPECT_EQ(printed().count(), 0u);
    EXPECT_TRUE(v->drawing().empty());
}

// A doubles pair's 46-character name keeps to its cell of the bracket, on the window and
// on paper, in the first column and as a winner further on, and shows whole there at a
// readable size, on a second line where it must; a name of 60 of the widest letters,
// which no readable size holds on the window, is cut there and shows whole under the
// pointer, and prints whole on paper. None runs over a match number, another name or a
// line joining a match.
TEST_F(bracket_view, a_long_doubles_name_keeps_to_its_cell_on_screen_and_on_paper)
{
    make_draw(8, 3);
    const std::string name = "Maximiliana-Jos Vanderbergh-Oosterhout/Evans-B";
    const std::string widest = std::string(30, 'W') + " " + std::string(29, 'M') + "W";
    ASSERT_EQ(name.size(), 46u);
    rename(1, "Maximiliana-Jos", "Vanderbergh-Oosterhout/Evans-B");
    rename(4, widest.substr(0, 30), widest.substr(31));
    prtsedraw& v = open_view();
    // Player 1 wins every match (his place and three winner's lines), player 4 his first.
    const auto check = [&](const print::recording& r, bool paper) {
        SCOPED_TRACE(paper ? "paper" : "window");
        int shown = 0, widest_shown = 0;
        for (const print_boxes::read_text& t : print_boxes::read_texts(r)) {
            if (t.text.find("Maximiliana") != std::string::npos) {
                ++shown;
                EXPECT_EQ(t.text.substr(t.text.size() - name.size()), name);
                EXPECT_GE(t.smallest, print::smallest_cell_points) << t.text;
                for (const print::text_item* part : t.parts) EXPECT_TRUE(part->whole.empty()) << part->text;
            }
            if (t.text.find("WWW") != std::string::npos || (!t.parts[0]->whole.empty() &&
                                                           t.parts[0]->whole.find("WWW") != std::string::npos)) {
                ++widest_shown;
                if (paper) EXPECT_EQ(t.text.substr(t.text.size() - widest.size()), widest);
            }
        }
        EXPECT_EQ(shown, 4) << r.dump();
        EXPECT_EQ(widest_shown, 2) << r.dump();
        for (const char* part : {"Maximiliana", "Vanderbergh", "WWW", "MMM"})
            for (const std::string& fault : print_boxes::faults_of(r, part)) ADD_FAILURE() << fault;
    };
    check(v.drawing(), false);
    // On the window a cut name shows whole where the director points at it.
    int cut = 0;
    for (const print::text_item& t : v.drawing().texts()) {
        if (t.whole.empty())
            continue;
        ++cut;
        const QPoint at(static_cast<int>((t.left_in + t.width_in / 2) * print::view::pixels_per_inch),
                        static_cast<int>((t.top_in + t.height_in / 2) * print::view::pixels_per_inch));
        QHelpEvent hover(QEvent::ToolTip, at, v.Picture->mapToGlobal(at));
        QApplication::sendEvent(v.Picture, &hover);
        EXPECT_EQ(QToolTip::text().toStdString(), t.whole);
        EXPECT_NE(t.whole.find(widest), std::string::npos) << t.whole;
    }
    EXPECT_GT(cut, 0);
    v.Command3->click();
    ASSERT_EQ(printed().count(), 1u);
    check(printed().job(0), true);
}

namespace {

// Draws of each size, every match saved, every entrant named with 30 characters: the
// longest name of a pair or a team, and longer than the names a director meets.
class bracket_long_names : public bracket_view, public ::testing::WithParamInterface<int> {
protected:
    // Every name on a printed sheet whose first column has `first_lines` lines: whole, in
    // a size no smaller than the least, over no other text and no line, inside the page;
    // one for each first-column line and one for each winner; and the section's winner,
    // `champion`, standing on the closing line.
    static void check_sheet(const print::recording& r, const std::vector<std::string>& names, int first_lines,
                            const std::string& champion, const std::string& where)
    {
        SCOPED_TRACE(where);
        int shown = 0;
        const std::vector<print_boxes::read_text> read = print_boxes::read_texts(r);
        for (const print_boxes::read_text& t : read) {
            if (t.text.find("Fitzgerald") == std::string::npos) continue;
            ++shown;
            for (const print::text_item* part : t.parts)
                EXPECT_TRUE(part->whole.empty()) << "cut: \"" << part->text << "\" of \"" << part->whole << "\" at x " << part->left_in << ", y " << part->top_in;
            const std::string shown_text = text::rtrim(t.text);
            ASSERT_GE(shown_text.size(), 30u) << t.text;
            const std::string name = shown_text.substr(shown_text.size() - 30);
            EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << t.text;
            EXPECT_GE(t.smallest, print::smallest_cell_points) << t.text;
        }
        EXPECT_EQ(shown, 2 * first_lines - 1) << r.dump();
        // Every winner's result line, but the finals sheet's first column has none.
        int results = 0;
        for (const print::text_item& t : r.texts()) results += t.text == "5,6,7";
        EXPECT_EQ(results, first_lines - 1) << r.dump();
        for (const std::string& fault : print_boxes::faults_of(r, ""))
            ADD_FAILURE() << fault;
        for (const std::string& fault : print_boxes::rule_faults_of(r, "", print::letter_printable_width_in))
            ADD_FAILURE() << fault;
        // The closing line is the level line that starts furthest right.
        const print::line_item* closing = nullptr;
        for (const print::line_item& l : r.lines())
            if (l.y1_in == l.y2_in && (!closing || l.x1_in > closing->x1_in)) closing = &l;
        ASSERT_NE(closing, nullptr);
        const print_boxes::read_text* on_closing = nullptr;
        for (const print_boxes::read_text& t : read) {
            const print::text_item& last = *t.parts.back();
            if (t.text.find("Fitzgerald") != std::string::npos && last.left_in >= closing->x1_in &&
                last.top_in < closing->y1_in && last.top_in > closing->y1_in - 0.25)
                on_closing = &t;
        }
        ASSERT_NE(on_closing, nullptr) << r.dump();
        EXPECT_EQ(text::trim(on_closing->text), text::trim(champion));
    }
};

}  // namespace

TEST_P(bracket_long_names, print_whole_in_every_round_and_on_the_winners_line)
{
    const int n = GetParam();
    make_draw(n, round_count(n));
    prtsedraw& v = open_view();
    ASSERT_TRUE(v.loaded());
    struct naming {
        const char* what;
        std::string fname, lname_stem;  // the stem and a three-digit number make 30 characters
    };
    const naming namings[] = {{"a player", "Maximilian", "Fitzgerald-Kowal"},
                              {"a pair", " ", "Fitzgerald-Kowa/Montgomery-"}};
    for (const naming& how : namings) {
        SCOPED_TRACE(how.what);
        std::vector<std::string> names;
        {
            auto players = open_players();
            for (long k = 1; k <= n; ++k) {
                players_rs.seek("=", k);
                players_rs.edit();
                players_rs.set("fname", how.fname);
                players_rs.set("lname", how.lname_stem + text::zero_pad(k, 3));
                players_rs.update();
                const std::string fname = text::rtrim(how.fname);
                names.push_back((fname.empty() ? "" : fname + " ") + how.lname_stem + text::zero_pad(k, 3));
                ASSERT_EQ(names.back().size(), 30u) << names.back();
            }
        }
        // The winner of a page's section is the best seed on it, who is player 1 of the
        // whole draw on the finals sheet.
        const std::vector<int> order = bracket_order(n);
        const auto section_winner = [&](int page) {
            int best = n;
            for (int j = 0; j < std::min(n, bracket_page_places); ++j)
                best = std::min(best, order[static_cast<std::size_t>(page_position(n, page, j) - 1)]);
            return names[static_cast<std::size_t>(best - 1)];
        };
        const std::size_t before = printed().count();
        ASSERT_TRUE(ui::choose_menu_item(&v, "printall_menu"));
        ASSERT_EQ(printed().count(), before + static_cast<std::size_t>(v.page_count()));
        for (int page = 1; page <= v.page_count(); ++page)
            check_sheet(printed().job(before + static_cast<std::size_t>(page - 1)), names, std::min(n, bracket_page_places),
                        section_winner(page), "page " + std::to_string(page));
        if (n > bracket_page_places) {
            v.Command1->click();
            ASSERT_TRUE(v.finals_view());
            v.Command3->click();
            check_sheet(printed().last(), names, v.page_count(), names[0], "finals sheet");
            v.Command1->click();
        }
        keep_pdf_of_page(v, "prtsedraw_" + std::to_string(n) + "_long_" + (how.fname == " " ? "pairs" : "names") + ".pdf");
    }
}

INSTANTIATE_TEST_SUITE_P(draw_sizes, bracket_long_names, ::testing::Values(2, 4, 8, 16, 32, 64, 128));

// The longest names the master list holds, 30 letters of first name and 30 of last, and a
// long hyphenated one print on paper in every round, every letter of them, at a readable
// size (a second line where they must): each inside its line's space, standing on its
// line, the first round's before the match numbers, a winner's before the next line or
// text; on Print All's pages and on the finals sheet. Only a name of 60 of the widest
// letters, which no readable size holds, goes smaller to print whole.
namespace {
class bracket_longest_names : public bracket_view, public ::testing::WithParamInterface<int> {};
}  // namespace

TEST_P(bracket_longest_names, print_every_letter_at_a_readable_size_in_every_round)
{
    struct entrant {
        long number;
        int rating;
        std::string fname, lname;
        bool readable;  // fits a readable size
    };
    const entrant entrants[] = {
        {1, 1999, "Anneliese-Wilhelmina-Konstanze", "Oosterhuizen-Vanderbergh-Smits", true},
        {2, 2250, "Maximilian", "Vanderbergh-Oosterhuizen", true},
        {3, 1997, std::string(30, 'W'), std::string(29, 'M') + "W", false},
    };
    ASSERT_EQ(entrants[0].fname.size() + entrants[0].lname.size(), 60u);
    const int n = GetParam();
    make_draw(n, round_count(n));
    for (const entrant& e : entrants) rename(e.number, e.fname, e.lname, e.rating);
    prtsedraw& v = open_view();
    ASSERT_TRUE(v.loaded());
    const std::size_t before = printed().count();
    ASSERT_TRUE(ui::choose_menu_item(&v, "printall_menu"));
    if (n > bracket_page_places) {
        v.Command1->click();
        v.Command3->click();
        v.Command1->click();
    }
    ASSERT_EQ(printed().count(), before + static_cast<std::size_t>(v.page_count()) + (n > bracket_page_places));
    const bracket_geometry& g = paper_geometry();
    std::map<long, int> entries, shown;
    for (std::size_t j = before; j < printed().count(); ++j) {
        const print::recording& sheet = printed().job(j);
        SCOPED_TRACE("sheet " + std::to_string(j - before + 1));
        for (const print_boxes::read_text& t : print_boxes::read_texts(sheet))
            for (const entrant& e : entrants) {
                if (t.text.find(e.lname) == std::string::npos) continue;
                ++shown[e.number];
                const std::string name = e.fname + " " + e.lname;
                for (const print::text_item* part : t.parts) EXPECT_TRUE(part->whole.empty()) << "cut: \"" << part->text << "\"";
                if (e.readable) EXPECT_GE(t.smallest, print::smallest_cell_points) << t.text;
                else EXPECT_GT(t.smallest, 0) << t.text;
                const print::text_item& first = *t.parts.front();
                const print_boxes::box foot = print_boxes::box_of(*t.parts.back());
                // It stands on the line under it: the level line that starts at or left of
                // it and passes under it, a little below its foot (at most 0.1: the closing
                // line of a sheet of two lines stands 0.05 lower than a column's line).
                const print::line_item* under = nullptr;
                for (const print::line_item& l : sheet.lines())
                    if (l.y1_in == l.y2_in && l.x1_in <= first.left_in + print_boxes::touch && l.x2_in > first.left_in &&
                        l.y1_in >= foot.bottom - print_boxes::touch && (!under || l.y1_in < under->y1_in))
                        under = &l;
                ASSERT_NE(under, nullptr) << t.text;
                EXPECT_LE(under->y1_in - foot.bottom, 0.1) << t.text << " stands above its line";
                if (first.left_in == 0.1) {
                    // A first-round place: rating and name, before the match numbers, in the
                    // space from the line over it down to its own line.
                    ++entries[e.number];
                    EXPECT_EQ(t.text, text::zero_pad(e.rating, 4) + " " + name);
                    EXPECT_GE(first.top_in, under->y1_in - g.spacing) << t.text;
                    for (const print::text_item* part : t.parts)
                        EXPECT_LE(print_boxes::box_of(*part).right, g.left[0] + g.length[0] + print_boxes::touch) << part->text;
                } else {
                    EXPECT_EQ(t.text, name);
                }
            }
        for (const std::string& fault : print_boxes::faults_of(sheet, ""))
            ADD_FAILURE() << fault;
        for (const std::string& fault : print_boxes::rule_faults_of(sheet, "", print::letter_printable_width_in))
            ADD_FAILURE() << fault;
    }
    // Each first-round place once; player 1 wins every match, 2 every match up to the
    // final, 3 his first.
    for (const entrant& e : entrants) EXPECT_EQ(entries[e.number], 1) << e.lname;
    if (n == 8) EXPECT_EQ(shown, (std::map<long, int>{{1, 4}, {2, 3}, {3, 2}}));
    keep_pdf_of_page(v, "prtsedraw_" + std::to_string(n) + "_30_and_30.pdf");
}

INSTANTIATE_TEST_SUITE_P(draw_sizes, bracket_longest_names, ::testing::Values(8, 64));

// The same names on the window: every letter shown at a readable size, on a second line
// where they must, each inside its place, and none under the page controls that stand
// over the drawing (the finalist's name on the top line of the last column runs towards
// them), on every page and in the finals view.
namespace {
class bracket_longest_names_shown : public bracket_view, public ::testing::WithParamInterface<int> {};
}  // namespace

TEST_P(bracket_longest_names_shown, whole_readable_and_clear_of_the_page_controls)
{
    const struct {
        long number;
        std::string fname, lname;
    } entrants[] = {{1, "Anneliese-Wilhelmina-Konstanze", "Oosterhuizen-Vanderbergh-Smits"},
                    {2, "Maximilian", "Vanderbergh-Oosterhuizen"}};
    const int n = GetParam();
    make_draw(n, round_count(n));
    for (const auto& e : entrants) rename(e.number, e.fname, e.lname);
    prtsedraw& v = open_view();
    ASSERT_TRUE(v.loaded());
    std::map<long, int> shown;
    const auto check = [&](const std::string& where) {
        SCOPED_TRACE(where);
        const print::recording& r = v.drawing();
        std::vector<print_boxes::box> controls;
        for (const QWidget* w : std::initializer_list<const QWidget*>{v.Label1, v.UpDown1, v.Command1, v.Command3, v.Command4}) {
            if (w->isHidden()) continue;
            const QPoint at = w->mapToGlobal(QPoint(0, 0)) - v.Picture->mapToGlobal(QPoint(0, 0));
            constexpr double ppi = print::view::pixels_per_inch;
            controls.push_back({at.x() / ppi, at.y() / ppi, (at.x() + w->width()) / ppi, (at.y() + w->height()) / ppi});
        }
        for (const print_boxes::read_text& t : print_boxes::read_texts(r)) {
            for (const print::text_item* part : t.parts)
                for (const print_boxes::box& c : controls)
                    EXPECT_FALSE(print_boxes::overlap(print_boxes::box_of(*part), c)) << "under a control: " << part->text;
            for (const auto& e : entrants) {
                if (t.text.find(e.lname) == std::string::npos) continue;
                ++shown[e.number];
                EXPECT_NE(t.text.find(e.fname + " " + e.lname), std::string::npos) << t.text;
                EXPECT_GE(t.smallest, print::smallest_cell_points) << t.text;
                for (const print::text_item* part : t.parts) EXPECT_TRUE(part->whole.empty()) << part->text;
            }
        }
        for (const std::string& fault : print_boxes::faults_of(r, "")) ADD_FAILURE() << fault;
    };
    check("page 1");
    for (int page = 2; page <= v.page_count(); ++page) {
        v.UpDown1->click_down();
        check("page " + std::to_string(page));
    }
    if (n > bracket_page_places) {
        v.Command1->click();
        ASSERT_TRUE(v.finals_view());
        check("finals view");
        screenshot(&v, "prtsedraw_" + std::to_string(n) + "_longest_finals");
        v.Command1->click();
    }
    // Player 1 wins every match, player 2 every one up to the final: each shown once for
    // his place and once for each match won (the finals view repeats the section winners
    // and the final's).
    if (n == 8) EXPECT_EQ(shown, (std::map<long, int>{{1, 4}, {2, 3}}));
    v.set_state(ui::window_state::normal);
    v.move_twips(0, 0, 16500, 12500);
    screenshot(&v, "prtsedraw_" + std::to_string(n) + "_longest");
}

INSTANTIATE_TEST_SUITE_P(draw_sizes, bracket_longest_names_shown, ::testing::Values(8, 64));

// Long names on paper break only between words, as on the window: every printed line of a
// name is a run of whole words of it, the break at a blank or after a hyphen (or the slash
// between a pair's two names), never inside a word; and each prints whole at a readable
// size, the entries standing beside a match number (seeds 2 and 4, the lower places of
// their matches) as well as those above them (seeds 1 and 3). On every page of draws of
// 8, 32 and 64 and on the finals sheet.
namespace {

class bracket_names_break_between_words : public bracket_view, public ::testing::WithParamInterface<int> {
protected:
    // Where the printed `parts` (a line or a line broken in two) fail to be `expected` broken
    // between its words; empty when they are.
    static std::string break_fault(const std::vector<std::string>& parts, const std::string& expected)
    {
        std::size_t at = 0;
        for (std::size_t k = 0; k < parts.size(); ++k) {
            if (k > 0) {
                const bool after_blank = at < expected.size() && expected[at] == ' ';
                const bool after_hyphen = at > 0 && (expected[at - 1] == '-' || expected[at - 1] == '/');
                if (!after_blank && !after_hyphen)
                    return "broken inside a word: \"" + parts[k - 1] + "\" / \"" + parts[k] + "\"";
                while (at < expected.size() && expected[at] == ' ') ++at;
            }
            if (expected.compare(at, parts[k].size(), parts[k]) != 0)
                return "\"" + parts[k] + "\" is not the next part of \"" + expected + "\"";
            at += parts[k].size();
        }
        return at == expected.size() ? std::string() : "\"" + expected + "\" not printed whole";
    }
};

}  // namespace

TEST(bracket_name_breaks, the_check_sees_a_word_broken_in_two)
{
    struct check_case {
        std::vector<std::string> parts;
        bool sound;
    };
    const std::string name = "2300 Bartholomew-Christopher Albert Wolfeschlegelsteinhausenberger";
    const check_case cases[] = {
        {{name}, true},
        {{"2300 Bartholomew-Christopher", "Albert Wolfeschlegelsteinhausenberger"}, true},
        {{"2300 Bartholomew-", "Christopher Albert Wolfeschlegelsteinhausenberger"}, true},
        {{"2300 Bartholomew-Christopher Alb", "ert Wolfeschlegelsteinhausenberger"}, false},
        {{"2300 Bartholomew-Christopher", "Albert Wolfeschlegel"}, false},
    };
    struct probe : bracket_names_break_between_words {
        using bracket_names_break_between_words::break_fault;
    };
    for (const check_case& c : cases)
        EXPECT_EQ(probe::break_fault(c.parts, name).empty(), c.sound) << c.parts.front();
}

TEST_P(bracket_names_break_between_words, on_every_sheet_in_every_round)
{
    struct entrant {
        long number;
        int rating;
        std::string fname, lname;
    };
    const entrant entrants[] = {
        {1, 1999, "Anneliese-Wilhelmina-Konstanze", "Oosterhuizen-Vanderbergh-Smits"},
        {2, 2300, "Bartholomew-Christopher Albert", "Wolfeschlegelsteinhausenberger"},
        {3, 2105, "Wolfgang Amadeus", "Featherstonehaugh Cholmondeley"},
        {4, 1880, "Maximilian", "Vanderbergh-Oosterhuizen"},
    };
    const int n = GetParam();
    make_draw(n, round_count(n));
    for (const entrant& e : entrants) rename(e.number, e.fname, e.lname, e.rating);
    prtsedraw& v = open_view();
    ASSERT_TRUE(v.loaded());
    const std::size_t before = printed().count();
    ASSERT_TRUE(ui::choose_menu_item(&v, "printall_menu"));
    if (n > bracket_page_places) {
        v.Command1->click();
        v.Command3->click();
        v.Command1->click();
    }
    ASSERT_EQ(printed().count(), before + static_cast<std::size_t>(v.page_count()) + (n > bracket_page_places));
    std::map<long, int> entries;
    for (std::size_t j = before; j < printed().count(); ++j) {
        const print::recording& sheet = printed().job(j);
        SCOPED_TRACE("sheet " + std::to_string(j - before + 1));
        const auto& texts = sheet.texts();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const print::text_item& t = texts[i];
            // A line broken in two is printed as its two parts one after the other.
            std::vector<const print::text_item*> parts{&t};
            if (!t.broken.empty() && i + 1 < texts.size() && texts[i + 1].broken == t.broken) parts.push_back(&texts[++i]);
            for (const entrant& e : entrants) {
                const std::string name = e.fname + " " + e.lname;
                const std::string whole = t.broken.empty() ? (t.whole.empty() ? t.text : t.whole) : t.broken;
                if (whole.find(e.fname) == std::string::npos) continue;
                const bool entry = t.left_in == 0.1;
                entries[e.number] += entry;
                const std::string expected = entry ? text::zero_pad(e.rating, 4) + " " + name : name;
                std::vector<std::string> lines;
                for (const print::text_item* part : parts) {
                    lines.push_back(part->text);
                    EXPECT_TRUE(part->whole.empty()) << "cut: \"" << part->text << "\"";
                    // A first-round place has the first column's length; a winner's line is
                    // shorter than a word of 30 letters at a readable size, and that word
                    // goes smaller rather than in two.
                    if (entry)
                        EXPECT_GE(part->font_size, print::smallest_cell_points) << part->text << " at y " << part->top_in;
                    else
                        EXPECT_GT(part->font_size, 0) << part->text;
                }
                const std::string fault = break_fault(lines, expected);
                EXPECT_TRUE(fault.empty()) << fault << " at x " << t.left_in << ", y " << t.top_in;
            }
        }
        for (const std::string& fault : print_boxes::faults_of(sheet, "")) ADD_FAILURE() << fault;
        for (const std::string& fault : print_boxes::rule_faults_of(sheet, "", print::letter_printable_width_in))
            ADD_FAILURE() << fault;
    }
    for (const entrant& e : entrants) EXPECT_EQ(entries[e.number], 1) << e.lname;
    keep_pdf_of_page(v, "prtsedraw_" + std::to_string(n) + "_broken_between_words.pdf");
}

INSTANTIATE_TEST_SUITE_P(draw_sizes, bracket_names_break_between_words, ::testing::Values(8, 32, 64));

// A doubles bracket of 32 pairs whose places read as 22 characters (the rating, two blanks
// and a pair's name of 16): every one prints on one line at the entries' 9 points, the
// lower place of each match, beside its match number, as the upper one, each clear of the
// number, of the other texts and of the lines.
TEST_F(bracket_view, every_22_character_pair_name_stays_on_one_line_at_the_entries_size)
{
    const char* pairs[] = {
        "Mendoza/McDowell", "McDowell/Delgado", "Watkins/McDowell", "Mendoza/Kowalski", "Schmidt/McGregor",
        "McDowell/Ivanova", "Watkins/Hoffmann", "Whitmore/Schmidt", "Wilkinson/Nguyen", "Mueller/McGregor",
        "Delgado/Moreland", "Romano/Lindqvist", "Delgado/Kowalski", "Andersen/Delgado", "Watkins/Kowalski",
        "Dubois/Bergstrom", "Ivanova/Moreland", "Watkins/Morrison", "Fitzroy/McGregor", "Moreau/Gallagher",
        "Okafor/Wilkinson", "Park/Chamberlain", "Whitmore/Fitzroy", "Whitfield/Moreau", "Takahashi/Abbott",
        "Gallagher/Dubois", "Moreland/Fitzroy", "Whitfield/Dubois", "Okafor/Lindqvist", "Morrison/Fitzroy",
        "Delgado/Castillo", "Ivanova/Castillo"};
    make_draw(32, 1);
    std::map<std::string, long> by_place;
    for (long k = 1; k <= 32; ++k) {
        rename(k, " ", pairs[k - 1], 2100 + static_cast<int>(k));
        by_place[text::zero_pad(2100 + k, 4) + "  " + pairs[k - 1]] = k;
        ASSERT_EQ(std::prev(by_place.end())->first.size(), 22u);
    }
    prtsedraw& v = open_view();
    v.Command3->click();
    ASSERT_EQ(printed().count(), 1u);
    const print::recording& sheet = printed().job(0);
    const bracket_geometry& g = paper_geometry();
    std::map<long, int> shown;
    int beside_number = 0;
    for (const print::text_item& t : sheet.texts()) {
        if (t.left_in != 0.1) continue;
        const auto place = by_place.find(t.text);
        EXPECT_NE(place, by_place.end()) << "not a whole place: \"" << t.text << "\"";
        if (place == by_place.end()) continue;
        ++shown[place->second];
        EXPECT_EQ(t.font_size, 9) << t.text;
        EXPECT_TRUE(t.broken.empty() && t.whole.empty()) << t.text;
        // The lower place of a match (an odd line) has its match number beside it, between
        // the match's two lines (a long place runs on under it).
        const int line = static_cast<int>(std::lround((t.top_in + t.height_in - g.first_line[0]) / g.spacing));
        if (line % 2 == 0) continue;
        const double upper = g.first_line[0] + g.spacing * (line - 1), lower = upper + g.spacing;
        for (const print::text_item& number : sheet.texts())
            if (number.text == " " + std::to_string(line / 2 + 1) && number.left_in > t.left_in &&
                number.left_in < g.left[1] && number.top_in > upper && number.top_in < lower) {
                ++beside_number;
                break;
            }
    }
    EXPECT_EQ(shown.size(), 32u) << sheet.dump();
    for (const auto& [number, count] : shown) EXPECT_EQ(count, 1) << number;
    EXPECT_EQ(beside_number, 16);
    for (const std::string& fault : print_boxes::faults_of(sheet, "")) ADD_FAILURE() << fault;
    keep_pdf_of_page(v, "prtsedraw_32_pairs_of_22.pdf");
}

// Each draw, page and finals view opens at its top left, whatever the one before was
// scrolled to: a page turned by the spinner (its up arrow the page before, its down arrow
// the page after, neither past the first or the last page), the finals view and back, and
// another event's bracket opened from the round screen.
TEST_F(bracket_view, every_draw_page_and_finals_view_opens_at_its_top)
{
    make_draw(64, 1);
    add_event(2, "WOMENS SINGLES", 1, 1);
    std::string lines;
    for (int k = 1; k <= 8; ++k) lines += text_line(k);
    files::write_bytes("c:\\quorvex\\SEevent02.idx", lines);
    sescores& s = open_screen();
    pick(s, 0);
    QTest::mouseClick(s.prtdrw, Qt::LeftButton);
    prtsedraw* v = ui::find_screen<prtsedraw>();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->page_count(), 2);
    v->set_state(ui::window_state::normal);
    v->move_twips(0, 0, 9000, 7000);
    ui::do_events();
    auto* scroll = v->findChild<QScrollArea*>("scroll");
    ASSERT_NE(scroll, nullptr);
    QScrollBar *across = scroll->horizontalScrollBar(), *down = scroll->verticalScrollBar();
    // Scrolled down and to the right, as the director reads the foot of the bracket.
    const auto scroll_away = [&] {
        QTest::keyClick(scroll, Qt::Key_PageDown);
        for (int i = 0; i < 5; ++i) QTest::keyClick(scroll, Qt::Key_Right);
        ASSERT_GT(down->value(), 0);
        ASSERT_GT(across->value(), 0);
    };
    const auto at_top = [&](const std::string& where, int page) {
        SCOPED_TRACE(where);
        EXPECT_EQ(down->value(), 0);
        EXPECT_EQ(across->value(), 0);
        EXPECT_EQ(v->current_page(), page);
    };
    const auto arrow = [&](bool up) {
        QTest::mouseClick(up ? v->UpDown1->up_arrow() : v->UpDown1->down_arrow(), Qt::LeftButton);
    };

    // Up on the first page and down on the last turn nothing.
    arrow(true);
    at_top("page 1, up", 1);
    scroll_away();
    arrow(false);
    at_top("page 2, down from page 1", 2);
    EXPECT_EQ(v->Label1->caption(), "Page 2 of  2");
    EXPECT_EQ(text_at_or_none(v->drawing(), 0.1, 0.12 + 0.22), " (003) 1997 First3 Last3");
    arrow(false);
    EXPECT_EQ(v->current_page(), 2);
    scroll_away();
    arrow(true);
    at_top("page 1, up from page 2", 1);
    EXPECT_EQ(v->Label1->caption(), "Page 1 of  2");
    EXPECT_EQ(text_at_or_none(v->drawing(), 0.1, 0.12 + 0.22), " (001) 1999 First1 Last1");

    scroll_away();
    QTest::mouseClick(v->Command1, Qt::LeftButton);
    ASSERT_TRUE(v->finals_view());
    at_top("the finals view", 1);
    scroll_away();
    QTest::mouseClick(v->Command1, Qt::LeftButton);
    ASSERT_FALSE(v->finals_view());
    at_top("back from the finals view", 1);

    // Another event's bracket, from the round screen.
    scroll_away();
    ui::activate(&s);
    QTest::mouseClick(s.Command1, Qt::LeftButton);
    pick(s, 1);
    ASSERT_EQ(s.shown_event(), 2);
    QTest::mouseClick(s.prtdrw, Qt::LeftButton);
    ASSERT_EQ(ui::find_screen<prtsedraw>(), v);
    ASSERT_EQ(v->page_count(), 1);
    at_top("event 2", 1);
}

// A long name in a later round shows whole on the window, broken between its words over
// two lines as the printed bracket breaks it: here in round 2 of a draw of 8, the lower
// match's winner, whose line the match's join runs beside.
TEST_F(bracket_view, a_long_name_in_a_later_round_shows_whole_broken_as_on_paper)
{
    make_draw(8, 1);
    rename(4, "Bartholomew-Christopher Albert", "Wolfes");
    prtsedraw& v = open_view();
    v.Command3->click();
    ASSERT_EQ(printed().count(), 1u);
    const auto round_two = [](const print::recording& r, double left) {
        std::vector<std::string> parts;
        for (const print::text_item& t : r.texts())
            if (t.left_in == left && (t.text.find("Bartholomew") != std::string::npos || t.text.find("Wolfes") != std::string::npos)) {
                EXPECT_TRUE(t.whole.empty()) << "cut: " << t.text;
                EXPECT_GE(t.font_size, print::smallest_cell_points) << t.text;
                parts.push_back(t.text);
            }
        return parts;
    };
    const std::vector<std::string> broken{"Bartholomew-Christopher", "Albert Wolfes"};
    EXPECT_EQ(round_two(v.drawing(), screen_page_results().left[0]), broken) << v.drawing().dump();
    EXPECT_EQ(round_two(printed().job(0), paper_page_results().left[0]), broken) << printed().job(0).dump();
    for (const std::string& fault : print_boxes::faults_of(v.drawing(), "")) ADD_FAILURE() << fault;
}

// A drawn player renamed elsewhere (his row written as Player Entry's Change Player
// writes it) shows with his new name on the open bracket, in his place and as a winner.
TEST_F(bracket_view, a_drawn_player_renamed_elsewhere_shows_renamed_on_the_open_bracket)
{
    make_draw(8, 1);
    sescores& s = open_screen();
    pick(s, 0);
    QTest::mouseClick(s.prtdrw, Qt::LeftButton);
    prtsedraw* v = ui::find_screen<prtsedraw>();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(text_at_or_none(v->drawing(), 2.25, 0.43 + 0.44), "First4 Last4");
    {
        const ui::handler_scope elsewhere;
        rename(4, "Fourth", "Renamed");
    }
    ui::do_events();
    ASSERT_EQ(ui::find_screen<prtsedraw>(), v);
    EXPECT_EQ(text_at_or_none(v->drawing(), 2.25, 0.43 + 0.44), "Fourth Renamed");
    EXPECT_NE(v->drawing().find("(004) 1996 Fourth Renamed"), nullptr) << v->drawing().dump();
    EXPECT_EQ(v->drawing().find("First4 Last4"), nullptr);
}
