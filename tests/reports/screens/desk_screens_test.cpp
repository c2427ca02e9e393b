// The desk report screens driven through their controls.
#include "desk_screens_fixture.h"

#include "platform/files/files.h"
#include "support/qt/mouse.h"

#include <QCoreApplication>
#include <QWindow>

namespace {

const std::string indent = text::space(29);

TEST_F(desk_screens, financial_report_lists_totals_filters_prints_and_opens_players)
{
    finance& s = open_report<finance>();
    EXPECT_EQ(s.caption(), "Financial Report");
    EXPECT_EQ(s.state(), ui::window_state::maximised);
    EXPECT_EQ(s.List1->items(), std::vector<std::string>{money_list_header(money_row_layout::financial)});
    ASSERT_EQ(s.List->count(), 3);
    EXPECT_TRUE(s.List->item_text(0).starts_with("Abcdefghijklmnop, Quinn2105"));
    EXPECT_EQ(s.List2->items(), (std::vector<std::string>{
                                    "  Total # of players = 3",
                                    " Total Paid =  80   Total Due =  95   Total Owed =  15",
                                    "OPEN SINGLES 1 = 2",
                                    "U2000 2 = 2",
                                    "# of players for rating fee purposes 3   $0",
                                }));
    // On activation the filter items are the code and the name in 30 characters.
    ASSERT_EQ(s.List3->count(), 2);
    EXPECT_EQ(s.List3->item_text(0), "01" + text::pad_right("OPEN SINGLES", 30));
    EXPECT_EQ(s.List3->selected_count(), 2);
    EXPECT_FALSE(ui::is_shown(s.List3));

    // Specify Events: "NN - name", every event selected, lying over the rows.
    s.Command1->click();
    EXPECT_TRUE(ui::is_shown(s.List3));
    EXPECT_TRUE(ui::is_shown(s.List));
    EXPECT_FALSE(ui::is_shown(s.Command1));
    EXPECT_TRUE(ui::is_shown(s.Command2));
    EXPECT_EQ(s.List3->item_text(1), "02 - U2000");
    s.List3->set_selected(1, false);
    EXPECT_EQ(s.List->count(), 3);  // nothing changes until the list is closed
    s.Command2->click();
    EXPECT_FALSE(ui::is_shown(s.List3));
    ASSERT_EQ(s.List->count(), 2);  // only event 1: the two Smiths
    EXPECT_EQ(s.List2->item_text(2), "OPEN SINGLES 1 = 2");
    EXPECT_EQ(s.List2->item_text(3), "# of players for rating fee purposes 2   $0");

    expect_message("Report printed");
    s.Print->click();
    std::vector<std::string> expected{indent + "Spring Open - Finance Report", indent + "03-05-2025  10:00:00",
                                      "", s.List1->item_text(0), ""};
    for (const auto& r : s.List->items()) expected.push_back(r);
    expected.push_back("");
    for (const auto& l : s.List2->items()) expected.push_back(l);
    EXPECT_EQ(printed_lines(), expected);
    EXPECT_EQ(printed().last().find("Finance Report")->font_size, 10);

    // Coming back: every event selected again.
    activate(&s);
    EXPECT_EQ(s.List->count(), 3);

    // The two Smiths open each his own record; the 23-character name opens its player.
    const int first = row_starting(s.List, "Smith, John            1800");
    const int second = row_starting(s.List, "Smith, John            1200");
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    EXPECT_EQ(open_row(s.List, second), 2);
    EXPECT_EQ(open_row(s.List, first), 1);
    EXPECT_EQ(open_row(s.List, row_starting(s.List, "Abcdefghijklmnop")), 3);
    auto* entry_screen = dynamic_cast<master*>(ui::find_screen("master"));
    ASSERT_NE(entry_screen, nullptr);
    EXPECT_EQ(entry_screen->name2->text(), "Abcdefghijklmnop");
    EXPECT_EQ(entry_screen->name3->text(), "Quinn");
    EXPECT_EQ(entry_screen->play_events->count(), 1);  // the entry is loaded too
    // The Player Entry Screen stays above the report it was opened from, even when the
    // report is clicked again, and goes back above the main window when the report closes.
    ASSERT_NE(entry_screen->windowHandle(), nullptr);
    EXPECT_EQ(entry_screen->windowHandle()->transientParent(), s.windowHandle());
    EXPECT_TRUE(entry_screen->isVisible());

    activate(&s);
    screenshot(&s, "financial_report");
    const QWindow* report_window = s.windowHandle();
    s.close_screen();
    QCoreApplication::processEvents();
    EXPECT_NE(entry_screen->windowHandle()->transientParent(), report_window);
}

TEST_F(desk_screens, financial_report_with_a_missing_table_names_it_and_lists_nothing)
{
    files::remove_file(tournament_path + "tourny.mdb");
    expect_message_containing("tourny.mdb");
    finance& s = ui::show_screen<finance>();
    EXPECT_EQ(s.List->count(), 0);
    EXPECT_EQ(s.List2->count(), 0);
    EXPECT_EQ(s.List1->count(), 1);
}

// A player who paid 50 and then had every event removed is owed 45: he stays on the
// Financial Report and the Checked In List, and the report's totals are the table's.
// One without events and with nothing due or paid stays off.
TEST_F(desk_screens, an_entrant_owed_a_refund_stays_on_the_money_lists)
{
    add_entrant(5, "Rae", "Ros", 1500, entry(" ", "5", "50", 0));
    add_entrant(6, "Tia", "Tam", 1500, entry(" ", "0", "0", 0));

    finance& f = open_report<finance>();
    ASSERT_EQ(f.List->count(), 4);
    EXPECT_GE(row_starting(f.List, "Rae, Ros"), 0);
    EXPECT_LT(row_starting(f.List, "Tia, Tam"), 0);
    EXPECT_EQ(text::mid(f.List->item_text(row_starting(f.List, "Rae, Ros")), 30, 25), "  $5.00   $50.00  (45.00)");
    // 45 + 30 + 20 + 5 due, 50 + 10 + 20 + 50 paid: every entry of the table, the pair's 0 too.
    EXPECT_EQ(f.List2->item_text(0), "  Total # of players = 4");
    EXPECT_EQ(f.List2->item_text(1), " Total Paid =  130   Total Due =  100   Total Owed = -30");
    // Narrowed to some events, the list holds their entrants only.
    f.Command1->click();
    click_row(f.List3, 1);
    f.Command2->click();
    EXPECT_EQ(f.List->count(), 2);
    EXPECT_LT(row_starting(f.List, "Rae, Ros"), 0);

    checkin& c = open_report<checkin>();
    EXPECT_GE(row_starting(c.List, "Rae, Ros"), 0);  // not checked in
    c.Check2->click();                                // balances: owing less than a dollar
    EXPECT_GE(row_starting(c.List, "Rae, Ros"), 0);
    EXPECT_LT(row_starting(c.List, "Tia, Tam"), 0);
}

TEST_F(desk_screens, desk_copy_lists_every_entrant_with_the_count_and_prints)
{
    {
        auto tourny = open_tourny();
        tourny_rs.seek("=", 2);
        tourny_rs.edit();
        tourny_rs.set("playnum", 104);
        tourny_rs.update();
    }
    pstatus5& s = open_report<pstatus5>();
    EXPECT_EQ(s.caption(), "Player List Desk Copy");
    EXPECT_EQ(s.List->items(),
              (std::vector<std::string>{
                  text::pad_right("Abcdefghijklmnop Quinn", 23) + "    2105   $20.00   $20.00    $0.00      " + " 2 ",
                  text::pad_right("Smith John", 23) + "    1800   $45.00   $50.00  ($5.00)      " + " 1 ",
                  text::pad_right("Smith John", 23) + "104    1200   $30.00   $10.00   $20.00      " + " 1 2 ",
              }));
    EXPECT_EQ(s.Label2->caption(), "Total number of players is  3");
    EXPECT_EQ(open_row(s.List, 2), 2);

    activate(&s);
    expect_message("Report printed.");
    s.Print->click();
    const auto lines = printed_lines();
    EXPECT_EQ(lines.front(), indent + "Spring Open - Player List ");
    EXPECT_EQ(lines.back(), "Total number of players is  3");
    EXPECT_EQ(lines.size(), 5u + 3u + 2u);
}

TEST_F(desk_screens, player_list_orders_filters_heads_with_events_and_prints)
{
    pstatus3& s = open_report<pstatus3>();
    EXPECT_EQ(s.caption(), "Player List");
    EXPECT_EQ(s.checked->value(), 1);
    EXPECT_EQ(s.Check1->value(), 1);
    const std::string ev1 = text::space(40) + "01 - OPEN SINGLES";
    const std::string ev2 = text::space(40) + "02 - U2000";
    EXPECT_EQ(s.List->items(), (std::vector<std::string>{
                                   ev1, ev2,
                                   "   1 Abcdefghijklmnop, Quinn  2105",
                                   "   2 Smith, John              1800",
                                   "   3 Smith, John              1200",
                               }));
    EXPECT_EQ(s.Label2->caption(), "Total number of players is  3");
    EXPECT_EQ(s.List1->item_text(0), player_list_header(player_list_order::by_rating));

    EXPECT_EQ(open_row(s.List, 4), 2);  // the second Smith, by his number
    EXPECT_EQ(open_row(s.List, 0), 0);  // an event line opens nothing
    activate(&s);

    s.checked->click();  // name order
    s.Check1->click();   // no event names
    EXPECT_EQ(s.List->items(), (std::vector<std::string>{
                                   "   1 Abcdefghijklmnop, Quinn  2105",
                                   "   2 Smith, John              1200",
                                   "   3 Smith, John              1800",
                               }));

    s.Command1->click();
    s.List3->set_selected(0, false);
    s.Command2->click();
    EXPECT_EQ(s.List->items(), (std::vector<std::string>{
                                   "   1 Abcdefghijklmnop, Quinn  2105",
                                   "   2 Smith, John              1200",
                               }));
    s.Check1->click();
    expect_message("Report printed.");
    s.Print->click();
    const auto lines = printed_lines();
    EXPECT_EQ(lines[0], indent + "Spring Open - Player List ");
    EXPECT_EQ(lines[5], ev2);
    EXPECT_EQ(lines.back(), "Total number of players is  2");
    EXPECT_EQ(printed().last().find("Player List")->font_size, 12);
}

TEST_F(desk_screens, checked_in_list_applies_its_check_boxes_and_prints)
{
    {
        auto tourny = open_tourny();
        tourny_rs.seek("=", 3);
        tourny_rs.edit();
        tourny_rs.set("signature", 1);
        tourny_rs.update();
    }
    checkin& s = open_report<checkin>();
    EXPECT_EQ(s.caption(), "Checked In List");
    auto names = [&] {
        std::vector<std::string> out;
        for (const auto& r : s.List->items()) out.push_back(text::left(r, 27));
        return out;
    };
    // At first: not checked in, whatever they owe.
    EXPECT_EQ(names(), (std::vector<std::string>{"Abcdefghijklmnop, Quinn2105", "Smith, John            1200"}));
    EXPECT_EQ(text::mid(s.List->item_text(0), 63, 2), "NS");
    EXPECT_EQ(s.List2->items(), std::vector<std::string>{"  Total # of players = 2"});

    s.checked->click();
    EXPECT_EQ(names(), std::vector<std::string>{"Smith, John            1800"});
    s.checked->click();
    s.Check1->click();  // alone it changes nothing
    EXPECT_EQ(s.List->count(), 2);
    s.Check2->click();  // with "Players who owe": only who owes a dollar or more
    EXPECT_EQ(names(), std::vector<std::string>{"Smith, John            1200"});
    s.Check1->click();  // balances alone: less than a dollar
    EXPECT_EQ(names(), std::vector<std::string>{"Abcdefghijklmnop, Quinn2105"});

    expect_message("Report printed");
    s.Print->click();
    const auto lines = printed_lines();
    EXPECT_EQ(lines[0], indent + "Spring Open - Check-In Report");
    EXPECT_EQ(lines.back(), "  Total # of players = 1");
    EXPECT_EQ(open_row(s.List, 0), 3);
}

class master_list_screen : public desk_screens {
protected:
    void add_players(int from, int to)
    {
        for (int i = from; i <= to; ++i) {
            char name[8];
            std::snprintf(name, sizeof name, "P%02d", i);
            add_player_row(100 + i, name, "Al");
        }
    }
    static std::string last_name(const ui::list_box* l, int i) { return text::trim(text::left(l->item_text(i), 20)); }
};

TEST_F(master_list_screen, pages_jumps_prints_and_opens_players)
{
    add_players(1, 40);
    pstatus2& s = open_report<pstatus2>();
    EXPECT_EQ(s.caption(), "Master List Report");
    EXPECT_EQ(s.List1->items(), std::vector<std::string>{master_list_header()});
    ASSERT_EQ(s.List->count(), 25);
    EXPECT_EQ(last_name(s.List, 0), "Abcdefghijklmnop");
    EXPECT_EQ(last_name(s.List, 1), "P01");  // Lee/Moe is not shown
    EXPECT_EQ(last_name(s.List, 24), "P24");
    screenshot(&s, "master_list");

    s.next->click();  // from the 24th row on: P24 to P40 and the two Smiths
    ASSERT_EQ(s.List->count(), 19);
    EXPECT_EQ(last_name(s.List, 0), "P24");
    s.previous->click();  // 24 records back from P24, Lee/Moe among them
    ASSERT_EQ(s.List->count(), 25);
    EXPECT_EQ(last_name(s.List, 0), "P01");
    EXPECT_EQ(last_name(s.List, 24), "P25");
    s.next->click();
    ASSERT_EQ(s.List->count(), 18);
    s.next->click();  // fewer than 24 rows: nothing happens
    EXPECT_EQ(last_name(s.List, 0), "P25");

    s.findname->set_text("P3");
    ASSERT_EQ(s.List->count(), 13);
    EXPECT_EQ(last_name(s.List, 0), "P30");
    s.findname->set_text("Smith");
    ASSERT_EQ(s.List->count(), 2);
    current_playernum = 0;
    double_click_row(s.List, 1);
    const long opened = current_playernum;
    EXPECT_TRUE(opened == 1 || opened == 2);
    double_click_row(s.List, 0);
    EXPECT_NE(current_playernum, opened);  // each row opens its own Smith

    activate(&s);  // coming back shows the first page; the box keeps its text
    EXPECT_EQ(s.findname->text(), "Smith");
    EXPECT_EQ(last_name(s.List, 0), "Abcdefghijklmnop");

    expect_message("Report printed.");
    s.Print->click();
    auto lines = printed_lines();
    ASSERT_EQ(lines.size(), 5u + 25u);
    EXPECT_EQ(lines[0], indent + "Spring Open" + text::space(24));
    EXPECT_EQ(lines[1], "03-05-2025  10:00:00" + text::space(9) + "Master List" + text::space(19) + "Page:  1 ");
    EXPECT_EQ(lines[3], master_list_header());
    EXPECT_EQ(lines[5], s.List->item_text(0));
    EXPECT_EQ(printed().last().find("Master List")->font_size, 8.25);

    expect_message("Report printed.");
    s.entirelist->click();
    lines = printed_lines();
    ASSERT_EQ(lines.size(), 5u + 44u);  // pairs are printed too
    EXPECT_TRUE(lines[6].starts_with("Lee/Moe"));
}

// Next Page goes on from a page of exactly 24 rows (the row it starts after is the 24th) and
// not from one of 23: the list of one page less one row, then of one more row.
TEST_F(master_list_screen, next_page_goes_on_from_exactly_24_rows_and_not_from_23)
{
    // The fixture's three shown players (Abcdefghijklmnop and the two Smiths) and P01-P20.
    add_players(1, 20);
    struct page_case {
        int shown;
        bool goes_on;
    };
    for (const page_case c : {page_case{23, false}, page_case{24, true}}) {
        SCOPED_TRACE(c.shown);
        if (c.shown == 24) add_players(21, 21);
        pstatus2& s = open_report<pstatus2>();
        const std::vector<std::string> before = s.List->items();
        ASSERT_EQ(before.size(), static_cast<std::size_t>(c.shown));
        std::vector<std::string> after = before;
        if (c.goes_on) {
            after.clear();
            for (const master_row& r : master_next_page(master_first_page()[23].fullname)) after.push_back(r.text);
        }
        QTest::mouseClick(s.next, Qt::LeftButton);
        EXPECT_EQ(s.List->items(), after);
        EXPECT_NE(s.List->items() == before, c.goes_on);
        s.close_screen();
        ui::do_events();
    }
}

TEST_F(master_list_screen, an_empty_master_list_prints_its_title_alone_or_nothing)
{
    files::remove_file(player_path + "players.mdb");
    make_table_file(table_file_of(players_table_def()), player_path);
    pstatus2& s = open_report<pstatus2>();
    EXPECT_EQ(s.List->count(), 0);
    s.next->click();
    s.previous->click();
    EXPECT_EQ(s.List->count(), 0);
    s.entirelist->click();  // nothing printed, no message
    EXPECT_EQ(printed().count(), 0u);
    expect_message("Report printed.");
    s.Print->click();
    EXPECT_EQ(printed_lines().size(), 5u);
}

}  // namespace
