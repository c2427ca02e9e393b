#include "players/screens/printteam.h"
#include "support/qt/mouse.h"

#include "data/settings.h"
#include "pairs_fixture.h"
#include "platform/print/jobs.h"
#include "platform/text/text.h"
#include "players/screens/predbl.h"
#include "players/team_list.h"
#include "players/team_records.h"
#include "data/team_row.h"
#include "platform/ui/failures.h"

#include <algorithm>

namespace {

class team_list_screen : public pairs_test {
protected:
    void SetUp() override
    {
        pairs_test::SetUp();
        tournament_settings.tournament_name = text::pad_right("Spring Open", 35);
        for (int n = 1; n <= 12; ++n) add_event(n, "EVENT " + std::to_string(n), 1, 0);
    }

    // A stored pair or team row: the list reads these rows and its members' names, not
    // entries (a member need not be entered, nor in the master list).
    static void add_team(int eventnum, long rating, const std::string& name, team_members members)
    {
        ::team_row row;
        row.recordid = team_key(eventnum, members);
        row.eventnum = eventnum;
        row.members = members;
        row.teamname = name;
        row.teamrating = rating;
        auto teams = open_teams();
        teams_rs.add_new();
        write_team_row(teams_rs, row);
        teams_rs.update();
    }

    printteam& open_list()
    {
        auto& s = ui::show_screen<printteam>();
        activate(&s);
        return s;
    }
};

TEST_F(team_list_screen, lists_filters_prints_and_writes_the_pairs_and_teams)
{
    add_player(1, "Lee", "Ann", 1500);
    add_player(2, "Jones", "Bob", 1500);
    add_player(3, "Young", "Cy", 1410);
    add_player(4, "Smith", "José", 1500);
    add_team(4, 4410, "RIVERSIDE A", {1, 2, 3, 0, 0});
    add_team(12, 3000, "Smith José/Jones Bob", {4, 2, 0, 0, 0});
    add_team(2, 1500, "LATE PAIR", {1, 999, 0, 0, 0});  // 999 is not in the master list
    add_team(2, 900, "EARLY PAIR", {3, 0, 0, 0, 0});
    {
        auto teams = open_teams();  // a row of no event
        teams_rs.add_new();
        teams_rs.set("recordid", "000000000000000000000000000000000");
        teams_rs.set("eventnum", 0);
        teams_rs.set("teamname", "NOWHERE");
        teams_rs.set("teamrating", 1);
        teams_rs.update();
    }

    printteam& s = open_list();
    EXPECT_EQ(s.caption(), "Print Teams");
    EXPECT_EQ(s.state(), ui::window_state::maximised);
    const std::vector<std::string> all{
        "12 03000 " + text::pad_right("Smith José/Jones Bob", 30) + " José Smith\\Bob Jones\\ \\ \\ ",
        "2 00900 " + text::pad_right("EARLY PAIR", 30) + " Cy Young\\ \\ \\ \\ ",
        "2 01500 " + text::pad_right("LATE PAIR", 30) + " Ann Lee\\ \\ \\ \\ ",
        "4 04410 " + text::pad_right("RIVERSIDE A", 30) + " Ann Lee\\Bob Jones\\Cy Young\\ \\ ",
    };
    EXPECT_EQ(s.List->items(), all);
    EXPECT_EQ(s.List1->items(), std::vector<std::string>{team_list_header()});
    EXPECT_EQ(s.Label2->caption(), "Total number of teams is  4");
    EXPECT_FALSE(ui::is_shown(s.List3));
    EXPECT_FALSE(ui::is_shown(s.Command2));

    // A double click changes nothing.
    double_click_row(s.List, 0);
    EXPECT_EQ(s.List->items(), all);

    // The filter: every event, all selected, in place of the list.
    s.Command1->click();
    EXPECT_TRUE(ui::is_shown(s.List3));
    EXPECT_FALSE(ui::is_shown(s.List));
    EXPECT_FALSE(ui::is_shown(s.List1));
    EXPECT_FALSE(ui::is_shown(s.Command1));
    EXPECT_TRUE(ui::is_shown(s.Command2));
    ASSERT_EQ(s.List3->count(), 12);
    EXPECT_EQ(s.List3->item_text(2), "03 - EVENT 3");
    EXPECT_EQ(s.List3->selected_count(), 12);
    screenshot(&s, "printteam_filter");

    s.List3->set_selected(1, false);  // event 2
    s.Command2->click();
    EXPECT_TRUE(ui::is_shown(s.List));
    EXPECT_FALSE(ui::is_shown(s.List3));
    EXPECT_EQ(s.List->items(), (std::vector<std::string>{all[0], all[3]}));
    EXPECT_EQ(s.Label2->caption(), "Total number of teams is  2");

    // Print and file work on the rows as they stand.
    expect_message("Report printed.");
    s.Print->click();
    const std::string indent = text::space(29);
    EXPECT_EQ(printed().last().all_lines(),
              (std::vector<std::string>{indent + "Spring Open - Team List ",
                                        indent + "03-05-2025  10:00:00", "", team_list_header(), "",
                                        all[0], all[3], "", "Total number of teams is  2"}));

    for (int twice = 0; twice < 2; ++twice) {
        expect_message("Report printed.");
        s.Command3->click();
    }
    const std::string expected_file =
        std::string(team_list_file_header) + "\r\n" +
        files::to_cp1252(all[0]) + "\r\n" + files::to_cp1252(all[3]) + "\r\n";
    EXPECT_EQ(files::read_bytes(tournament_path + "teamlist.txt"), expected_file);
    EXPECT_NE(expected_file.find("Jos\xe9 Smith"), std::string::npos);

    // Coming back to the screen lists every event again.
    auto& other = ui::show_screen<predbl>();
    activate(&other);
    activate(&s);
    EXPECT_EQ(s.List->items(), all);
    screenshot(&s, "printteam");
}

// On paper the headings "Team Name" and "Players" stand over the names and the members:
// exactly over a two-digit event's row, one character into a one-digit event's.
// A line whose own names change elsewhere (a member renamed through the master list) is
// shown with the new names and stays the line selected.
TEST_F(team_list_screen, the_selected_line_stays_selected_when_its_names_change_elsewhere)
{
    add_player(1, "Lee", "Ann", 1500);
    add_player(2, "Jones", "Bob", 1500);
    add_player(3, "Young", "Cy", 1410);
    add_team(2, 900, "EARLY PAIR", {3, 0, 0, 0, 0});
    add_team(4, 3000, "LEE/JONES", {1, 2, 0, 0, 0});
    printteam& s = open_list();
    ASSERT_EQ(s.List->count(), 2);
    click_row(s.List, 1);
    ASSERT_TRUE(s.List->selected(1));
    {
        const ui::handler_scope elsewhere;  // another window's Change Player
        auto players = open_players();
        players_rs.seek("=", 1);
        players_rs.edit();
        players_rs.set("lname", "Aaron");
        players_rs.update();
    }
    ui::do_events();
    ASSERT_EQ(s.List->count(), 2);
    EXPECT_EQ(s.List->item_text(1), "4 03000 " + text::pad_right("LEE/JONES", 30) + " Ann Aaron\\Bob Jones\\ \\ \\ ");
    EXPECT_TRUE(s.List->selected(1));
    EXPECT_FALSE(s.List->selected(0));
}

TEST_F(team_list_screen, the_printed_headings_stand_over_their_columns)
{
    add_player(1, "Lee", "Ann", 1500);
    add_player(2, "Jones", "Bob", 1500);
    add_team(4, 3000, "RIVERSIDE A", {1, 2, 0, 0, 0});
    add_team(12, 3000, "HILLSIDE B", {2, 1, 0, 0, 0});
    printteam& s = open_list();
    ASSERT_EQ(s.List->count(), 2);
    expect_message("Report printed.");
    s.Print->click();
    const print::recording& job = printed().last();
    const print::text_item* header = job.find("# Rating");
    ASSERT_NE(header, nullptr);
    // Where a text's character begins on paper (the list prints in an even-width face).
    const auto x_of = [](const print::text_item& t, std::string_view part) {
        const std::size_t at = t.text.find(part);
        EXPECT_NE(at, std::string::npos) << part << " in " << t.text;
        return t.left_in + t.width_in * static_cast<double>(at) / static_cast<double>(text::length(t.text));
    };
    const double one_char = header->width_in / static_cast<double>(text::length(header->text));
    struct column_case {
        const char* row_start;
        const char* name;
        const char* member;
        double into_column;  // characters
    };
    for (const auto& c : {column_case{"12 03000", "HILLSIDE B", "Bob Jones", 0},
                          column_case{"4 03000", "RIVERSIDE A", "Ann Lee", 1}}) {
        SCOPED_TRACE(c.row_start);
        const print::text_item* row = job.find(c.row_start);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->font_size, header->font_size);
        EXPECT_NEAR(x_of(*header, "Team Name"), x_of(*row, c.name) + c.into_column * one_char, 1e-6);
        EXPECT_NEAR(x_of(*header, "Players"), x_of(*row, c.member) + c.into_column * one_char, 1e-6);
        EXPECT_LT(header->top_in, row->top_in);
    }
}

// Names holding the file's separators ("\" between members, "~" as its header has it),
// a tab and a letter Windows-1252 lacks: every line keeps its parts and the message
// names each name changed, with the whole list beside the file.
TEST_F(team_list_screen, names_holding_separators_are_changed_and_named_when_written_to_the_file)
{
    add_player(1, "O'Brien\\Rocky", "Al", 1500);
    add_player(2, "Nowak", "Paweł", 1500);
    add_team(4, 3000, "Ł~Club\tA", {1, 2, 0, 0, 0});
    printteam& s = open_list();
    const std::string row = "4 03000 " + text::pad_right("Ł-Club A", 30) + " Al O'Brien-Rocky\\Paweł Nowak\\ \\ \\ ";
    EXPECT_EQ(s.List->items(), std::vector<std::string>{row});

    expect_message("Report printed.\n\n3 values could not stand in the file as they are and were changed (a separator of the file's fields, a tab or line ending, or a character Windows-1252 has no place for); they stay whole in the program's data:\n"
                   "Ł~Club A: Al O'Brien\\Rocky (\"\\\" written as \"-\")\n"
                   "Ł~Club A: Paweł Nowak (\"ł\" written as \"?\")\n"
                   "Ł~Club A: Ł~Club A (\"Ł\" written as \"?\", \"~\" written as \"-\", a tab written as \" \")\n"
                   "The whole list is in c:\\quorvex\\teamlist-notes.txt.");
    s.Command3->click();
    const std::vector<std::string> lines = files::read_lines(tournament_path + "teamlist.txt");
    ASSERT_EQ(lines.size(), 2u);
    auto count = [](const std::string& l, char c) { return std::count(l.begin(), l.end(), c); };
    EXPECT_EQ(count(lines[0], '~'), 16);
    EXPECT_EQ(count(lines[1], '~'), 0);
    EXPECT_EQ(count(lines[1], '\\'), 4);  // five members
    EXPECT_EQ(lines[1], "4 03000 " + text::pad_right("?-Club A", 30) + " Al O'Brien-Rocky\\Pawe? Nowak\\ \\ \\ ");
    EXPECT_TRUE(files::exists(tournament_path + "teamlist-notes.txt"));
}

TEST_F(team_list_screen, an_empty_tournament_lists_and_prints_nothing_but_the_frame)
{
    printteam& s = open_list();
    EXPECT_EQ(s.List->count(), 0);
    EXPECT_EQ(s.Label2->caption(), "Total number of teams is  0");

    expect_message("Report printed.");
    s.Print->click();
    const std::string indent = text::space(29);
    EXPECT_EQ(printed().last().all_lines(),
              (std::vector<std::string>{indent + "Spring Open - Team List ",
                                        indent + "03-05-2025  10:00:00", "", team_list_header(), "",
                                        "", "Total number of teams is  0"}));

    // A filter with nothing selected lists nothing.
    s.Command1->click();
    for (int i = 0; i < s.List3->count(); ++i) s.List3->set_selected(i, false);
    s.Command2->click();
    EXPECT_EQ(s.Label2->caption(), "Total number of teams is  0");
}

TEST_F(team_list_screen, a_file_that_cannot_be_written_is_reported)
{
    add_player(1, "Lee", "Ann", 1500);
    add_team(3, 1500, "SOLO", {1, 0, 0, 0, 0});
    printteam& s = open_list();
    files::make_directory(tournament_path + "teamlist.txt");  // a folder in the file's place
    expect_message_containing("teamlist.txt");
    s.Command3->click();
}

}  // namespace
