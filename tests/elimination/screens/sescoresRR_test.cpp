#include "data/rrgroups_row.h"
#include "data/shared_state.h"
#include "elimination/screens/sescoresRR.h"
#include "elimination/screens/se_screen_fixture.h"
#include "elimination/seedings_view.h"
#include "platform/files/files.h"
#include "platform/print/jobs.h"
#include "roundrobin/draw_tables.h"

namespace {

class seedings_screen : public sescores_screen {
protected:
    // Event 5 played in `groups` groups with `adv` advancers each, its seedings file in
    // `order`.
    void make_event(int groups, int adv, const std::vector<long>& order)
    {
        event_row e;
        e.eventnum = 5;
        e.name = "OPEN SINGLES";
        e.time = "9:00A";
        e.typ = 0;
        e.pty = 0;
        e.pmg = 5;
        e.adv = adv;
        {
            auto events = open_events();
            events_rs.add_new();
            write_event_row(events_rs, e);
            events_rs.update();
        }
        rrgroups_row h;
        h.recordid = rrgroups_header_key(5);
        h.eventnum = 5;
        h.groupnum = groups;
        {
            auto rr = open_rrgroups();
            rrgroups_rs.add_new();
            write_rrgroups_fields(rrgroups_rs, h);
            rrgroups_rs.update();
        }
        write_seedings_file(5, order);
    }
    sescoresRR& show()
    {
        EXPECT_TRUE(ui::open_screen("sescoresRR", 5));
        auto* s = ui::find_screen<sescoresRR>();
        EXPECT_NE(s, nullptr);
        return *s;
    }
    static void type(sescoresRR& s, int row, int col, const std::string& keys)
    {
        s.MSFlexGrid1->set_current_cell(row, col);
        ui::send_keys(s.MSFlexGrid1, keys);
    }
    static std::vector<long> identity(int n)
    {
        std::vector<long> v;
        for (int k = 1; k <= n; ++k) v.push_back(k);
        return v;
    }
};

}  // namespace

TEST_F(seedings_screen, four_groups_of_two_shown_swapped_and_printed)
{
    make_event(4, 2, identity(16));
    sescoresRR& s = show();
    EXPECT_EQ(s.caption(), "Round Robin Group Seedings");
    EXPECT_EQ(s.Label2->caption(), "Event 5  -  OPEN SINGLES");
    ASSERT_EQ(s.draw_size(), 16);
    ASSERT_EQ(s.MSFlexGrid1->rows(), 9);
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(0, 1), "Group 1");
    // Row 1: seeds 1 and 16; row 2: seeds 9 and 8 (bracket order 1, 16, 9, 8, ...).
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(1, 1), "(G1) (P1)");
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(1, 2), "(G16) (P1)");
    EXPECT_EQ(s.MSFlexGrid1->cell_back_color(1, 1), se_green);
    EXPECT_EQ(s.MSFlexGrid1->cell_back_color(1, 2), se_red);
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(2, 1), "(G9) (P1)");
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(2, 2), "(G4) (P2)");
    EXPECT_FALSE(s.Label1->isVisible());
    EXPECT_FALSE(s.Command4->isVisible());
    // The bracket beside the grid: entries, match numbers, the closing line.
    EXPECT_NE(s.drawing().find("(Group 1) (1)"), nullptr);
    EXPECT_NE(s.drawing().find("   Bye"), nullptr);
    EXPECT_NE(s.drawing().find(" 15"), nullptr);
    int closing = 0;
    for (const print::line_item& l : s.drawing().lines())
        if (l.x1_in == 7.0 && l.x2_in == 8.0 && l.y1_in == 1.8) ++closing;
    EXPECT_EQ(closing, 1);
    s.set_state(ui::window_state::normal);
    s.move_twips(0, 0, 15500, 10500);
    screenshot(&s, "sescoresRR_4x2");

    // S on (G1) (P1), X on (G4) (P2): the lines holding 1 and 8 exchange.
    type(s, 1, 1, "s");
    expect_message("Swap Player (G1) (P1) with (G4) (P2)?", ui::answer::no);
    type(s, 2, 2, "X");
    EXPECT_EQ(read_seedings_file(5), identity(16));
    type(s, 1, 1, "S");
    expect_message("Swap Player (G1) (P1) with (G4) (P2)?", ui::answer::yes);
    expect_message("Groups Swapped.");
    type(s, 2, 2, "x");
    std::vector<long> want = identity(16);
    std::swap(want[0], want[7]);
    EXPECT_EQ(read_seedings_file(5), want);
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(1, 1), "(G4) (P2)");
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(2, 2), "(G1) (P1)");
    // The same cell; X without a mark; other keys; the match column.
    type(s, 3, 1, "S");
    expect_message("Swap not done for " + s.MSFlexGrid1->text_matrix(3, 1) + " and " + s.MSFlexGrid1->text_matrix(3, 1));
    type(s, 3, 1, "X");
    type(s, 3, 1, "X");
    type(s, 3, 1, "q");
    type(s, 3, 0, "S");
    type(s, 3, 0, "X");
    EXPECT_EQ(read_seedings_file(5), want);

    // Printed: one job, the header, the long labels of a draw of 16.
    set_clock({{2025, 3, 5}, 9, 30, 0});
    s.Command3->click();
    ASSERT_EQ(printed().count(), 1u);
    const print::recording& sheet = printed().job(0);
    EXPECT_NE(sheet.find("GROUP SEEDINGS FOR THE SINGLE ELIMINATION DRAW"), nullptr);
    EXPECT_NE(sheet.find("Page  1"), nullptr);
    EXPECT_NE(sheet.find("(Group 4) (Player 2)"), nullptr);
    for (const char* caption : {"Round 1", "Quarters", "Semis", "Finals"}) EXPECT_NE(sheet.find(caption), nullptr);
    EXPECT_EQ(sheet.find("Winner"), nullptr);
    EXPECT_EQ(sheet.page_count(), 1);
}

TEST_F(seedings_screen, pages_of_a_draw_of_64_and_a_file_rewritten_meanwhile)
{
    make_event(20, 2, identity(64));
    sescoresRR& s = show();
    EXPECT_EQ(s.page_count(), 2);
    EXPECT_TRUE(s.Label1->isVisible());
    EXPECT_EQ(s.Label1->caption(), "Page 1 of  2");
    EXPECT_EQ(s.MSFlexGrid1->rows(), 33);
    s.UpDown1->click_up();
    EXPECT_EQ(s.current_page(), 1);
    s.UpDown1->click_down();
    EXPECT_EQ(s.current_page(), 2);
    s.UpDown1->click_down();
    EXPECT_EQ(s.current_page(), 2);
    s.Command4->click();
    ASSERT_EQ(printed().count(), 1u);
    EXPECT_EQ(printed().job(0).page_count(), 2);
    EXPECT_NE(printed().job(0).find("(G2) (P1)"), nullptr);
    EXPECT_NE(printed().job(0).find("Page  2"), nullptr);
    EXPECT_EQ(s.current_page(), 2);

    // The groups screen writes new seedings while the screen is open: a swap shows them
    // and writes nothing.
    std::vector<long> fresh = identity(64);
    std::swap(fresh[2], fresh[3]);
    write_seedings_file(5, fresh);
    type(s, 1, 1, "S");
    expect_message("The seedings file RRevent05.sdg has changed since it was shown. The seedings are shown again; "
                   "nothing was swapped.");
    type(s, 1, 2, "X");
    EXPECT_EQ(read_seedings_file(5), fresh);
    EXPECT_EQ(s.seed_advancers(), fresh);

    // Shown again for another event's file (or a rewritten one): loaded afresh.
    write_seedings_file(5, identity(8));
    sescoresRR& again = show();
    EXPECT_EQ(&again, &s);
    EXPECT_EQ(s.draw_size(), 8);
    EXPECT_EQ(s.current_page(), 1);
}

// The printed labels keep their long form up to a draw of 32 and take the short one
// above it: 32 advancers fill a draw of 32, 33 make a draw of 64.
namespace {
struct label_case {
    int groups, adv, draw;
    bool long_form;
};
class seedings_labels_on_paper : public seedings_screen, public ::testing::WithParamInterface<label_case> {};
}  // namespace

TEST_P(seedings_labels_on_paper, are_long_up_to_a_draw_of_32_and_short_above_it)
{
    const label_case c = GetParam();
    const int advancers = c.groups * c.adv;
    make_event(c.groups, c.adv, identity(c.draw));
    sescoresRR& s = show();
    ASSERT_EQ(s.draw_size(), c.draw);
    s.print_all_pages();
    ASSERT_EQ(printed().count(), 1u);
    int long_labels = 0, short_labels = 0, byes = 0;
    for (const print::text_item& t : printed().job(0).texts()) {
        if (t.left_in != 0.1) continue;
        long_labels += t.text.rfind("(Group ", 0) == 0 && t.text.find(") (Player ") != std::string::npos;
        short_labels += t.text.rfind("(G", 0) == 0 && t.text.rfind("(Group", 0) != 0;
        byes += t.text == "   Bye";
    }
    EXPECT_EQ(long_labels, c.long_form ? advancers : 0);
    EXPECT_EQ(short_labels, c.long_form ? 0 : advancers);
    EXPECT_EQ(byes, c.draw - advancers);
}

INSTANTIATE_TEST_SUITE_P(advancers, seedings_labels_on_paper,
                         ::testing::Values(label_case{16, 2, 32, true}, label_case{11, 3, 64, false}));

TEST_F(seedings_screen, a_damaged_seedings_file_draws_nothing)
{
    make_event(3, 2, identity(8));
    files::write_bytes("c:\\quorvex\\RRevent05.sdg", "000001\r\n000002\r\n000003\r\n");
    expect_message("The seedings file RRevent05.sdg cannot be used: it holds 3 lines, and a draw holds 2 to 1024 "
                   "lines, a power of two.");
    sescoresRR& s = show();
    EXPECT_FALSE(s.MSFlexGrid1->isVisible());
    EXPECT_TRUE(s.drawing().empty());
    s.Command3->click();
    EXPECT_EQ(printed().count(), 0u);
}

// The place marked with S shows as marked (yellow) until X takes the mark: S on another
// place moves it there, X answered No or a swap leaves every place in its own colour
// (an advancer green, a bye red). Keys typed on the match column mark nothing.
TEST_F(seedings_screen, the_place_marked_with_s_shows_marked_until_x)
{
    make_event(4, 2, identity(16));
    sescoresRR& s = show();
    ui::grid* g = s.MSFlexGrid1;
    // Every place's colour, row by row, the match column left out.
    const auto colours = [g] {
        std::vector<std::vector<ui::colour_number>> all;
        for (int r = 1; r < g->rows(); ++r) all.push_back({g->cell_back_color(r, 1), g->cell_back_color(r, 2)});
        return all;
    };
    const auto unmarked = colours();
    ASSERT_EQ(unmarked[0], (std::vector<ui::colour_number>{se_green, se_red}));
    const auto marked_at = [&](int row, int col) {
        auto want = unmarked;
        want[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)] = se_yellow;
        return want;
    };

    click_cell(g, 1, 1);
    ui::send_keys(g, "s");
    EXPECT_EQ(s.swap_mark(), "(G1) (P1)");
    EXPECT_EQ(colours(), marked_at(1, 1));
    click_cell(g, 1, 2);  // a bye takes the mark as well
    ui::send_keys(g, "S");
    EXPECT_EQ(colours(), marked_at(1, 2));
    click_cell(g, 3, 0);
    ui::send_keys(g, "S");
    EXPECT_EQ(colours(), marked_at(1, 2));
    click_cell(g, 2, 1);
    ui::send_keys(g, "s");
    EXPECT_EQ(colours(), marked_at(2, 1));
    // X answered No: no mark, every place in its own colour.
    click_cell(g, 2, 2);
    expect_message("Swap Player (G9) (P1) with (G4) (P2)?", ui::answer::no);
    ui::send_keys(g, "x");
    EXPECT_EQ(s.swap_mark(), "");
    EXPECT_EQ(colours(), unmarked);
    // Swapped: the two advancers' places change, nothing stays marked.
    click_cell(g, 1, 1);
    ui::send_keys(g, "s");
    click_cell(g, 2, 2);
    expect_message("Swap Player (G1) (P1) with (G4) (P2)?", ui::answer::yes);
    expect_message("Groups Swapped.");
    ui::send_keys(g, "x");
    EXPECT_EQ(g->text_matrix(1, 1), "(G4) (P2)");
    EXPECT_EQ(colours(), unmarked);
}
