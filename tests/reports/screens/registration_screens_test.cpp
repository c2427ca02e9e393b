// The Memberships Report, the Player Registration Report and the registration sheet
// driven through their controls.
#include "desk_screens_fixture.h"

#include "platform/files/files.h"
#include "players/list_screens/show_player_entry.h"
#include "reports/screens/membershp.h"
#include "reports/screens/plyreg.h"
#include "reports/registration.h"
#include "shell/register.h"
#include "shell/screens/view_forms.h"
#include "support/print_boxes.h"
#include "support/qt/mouse.h"

namespace {

// Drives the two registration reports and the drawn sheet through their own controls and compares
// what they list, print and draw with exact fixed-width text. SetUp seeds the odd entries, and
// each test changes stored tables or settings before it opens or activates a screen, because that
// is when the screen reads them. Printed pages are checked against the rows in the list boxes, so
// list and paper must agree. A message has to be announced with expect_message before the click or
// activation that raises it.
const std::string indent = text::space(29);

class registration_screens : public desk_screens {
protected:
    // The base SetUp has to run first, since set_entry and add_entrant work on the tables it
    // leaves behind.
    void SetUp() override
    {
        desk_screens::SetUp();
        register_shell_screens();
        // Smith 1 bought type 2; Quinn needs a signature; a player without events; an
        // entry that never stored a membership type.
        set_entry(1, {{"membership", 2}});
        set_entry(3, {{"signature", 1}});
        // The blank events field and type 0 make Ames the case that an event filter drops but an
        // unfiltered list keeps.
        add_entrant(5, "Ames", "Al", 900, entry(" ", "5", "0", 0));
        // The map has no membership key, so the field stays Null, which the memberships report
        // must not treat as type 0.
        add_entrant(6, "Null", "Nat", 1000, {{"Events", "01"}, {"totaldue", "1"}, {"totalpaid", "0"}});
    }

    // Changes only the fields in the map. The player must already have an entry, because the
    // outcome of the seek is not checked before the edit. The local stays in scope so that
    // tourny_rs can be used until the update is done.
    static void set_entry(long playernum, std::map<std::string, store::value> fields)
    {
        auto tourny = open_tourny();
        tourny_rs.seek("=", playernum);
        tourny_rs.edit();
        for (auto& [k, v] : fields) tourny_rs.set(k, v);
        tourny_rs.update();
    }

    // The name takes the first 23 characters of a memberships row. "Abcdefghijklmnop, Quinn" fills
    // them exactly, while shorter names lose their padding here.
    static std::vector<std::string> names(const ui::list_box* list)
    {
        std::vector<std::string> out;
        for (const auto& r : list->items()) out.push_back(text::rtrim(text::left(r, 23)));
        return out;
    }
};

TEST_F(registration_screens, memberships_report_lists_by_the_box_counts_prints_and_opens_players)
{
    MEMBERSHP& s = open_report<MEMBERSHP>();
    EXPECT_EQ(s.caption(), "Memberships Report");
    EXPECT_EQ(s.state(), ui::window_state::maximised);
    EXPECT_EQ(s.checked->caption(), "Membership Checked");
    EXPECT_EQ(s.checked->value(), 1);
    EXPECT_EQ(s.List1->items(), std::vector<std::string>{money_list_header(money_row_layout::memberships)});
    // Only Smith 1 has a membership type above 0, so he is the one row while the box is checked.
    // His balance is 45 - 50 = -5, shown in parentheses, and the row ends with type 2 and player
    // number 1.
    EXPECT_EQ(s.List->items(), std::vector<std::string>{text::pad_right("Smith, John", 23) + "1800" + "  " +
                                                        " $45.00" + "  " + " $50.00" + "  " + "($5.00)" + "   " +
                                                        " 2" + "   " + "  " + " " + " 1 "});
    EXPECT_EQ(s.List2->items(), std::vector<std::string>{"  Total # of players = 1"});

    // Cleared: type 0 only, no event filter (Ames without events), nothing for a Null type.
    s.checked->click();
    // Smith 1 drops out with his type 2, so the Smith listed now is player 2.
    EXPECT_EQ(names(s.List), (std::vector<std::string>{"Abcdefghijklmnop, Quinn", "Ames, Al", "Smith, John"}));
    // Positions count from 1: the mark stands in columns 63 and 64, which are blank in the row of
    // Smith 1 above. Quinn has it because her entry's signature field is 1.
    EXPECT_EQ(text::mid(s.List->item_text(0), 63, 2), "NS");
    // Type 0 is shown as blanks, not as a digit, and Ames has no NS mark either.
    EXPECT_EQ(text::mid(s.List->item_text(1), 58), text::space(9));
    EXPECT_EQ(s.List2->item_text(0), "  Total # of players = 3");
    // Each Smith opens his own record, by number.
    EXPECT_EQ(open_row(s.List, 2), 2);
    // Opening the player brought up another screen. Coming back must keep the box cleared, as the
    // printout below still counts three players.
    activate(&s);

    expect_message("Report printed");
    s.Print->click();
    std::vector<std::string> expected{indent + "Spring Open - Membership Report", indent + "03-05-2025  10:00:00",
                                      "", s.List1->item_text(0), ""};
    for (const auto& r : s.List->items()) expected.push_back(r);
    expected.push_back("");
    expected.push_back("  Total # of players = 3");
    EXPECT_EQ(printed_lines(), expected);
    EXPECT_EQ(printed().last().find("Membership Report")->font_size, 12);
    screenshot(&s, "memberships_report");

    // No entries: the count line alone.
    files::remove_file(tournament_path + "tourny.mdb");
    // An empty table is put in place of the removed one, because a missing file would raise a
    // message instead of listing nothing.
    make_table_file(table_file_of(tourny_table_def()), tournament_path);
    activate(&s);
    EXPECT_EQ(s.List->count(), 0);
    EXPECT_EQ(s.List2->items(), std::vector<std::string>{"  Total # of players = 0"});
}

TEST_F(registration_screens, registration_report_lists_filters_reloads_settings_and_prints)
{
    {
        auto events = open_events();
        events_rs.seek("=", 2);
        events_rs.edit();
        events_rs.set("price", store::currency::from_text("25"));
        events_rs.set("Day", 1);
        events_rs.set("Time", "9:00A");
        events_rs.update();
    }
    tournament_settings.rating_fee = 3;
    store_settings_record(tournament_settings);
    tournament_settings.rating_fee = 99;  // the build reads the file again

    plyreg& s = open_report<plyreg>();
    EXPECT_EQ(s.caption(), "Player Registration Report");
    EXPECT_EQ(s.state(), ui::window_state::maximised);
    // Memory held 99, so 3 can only have come from the stored record.
    EXPECT_EQ(tournament_settings.rating_fee, 3);
    EXPECT_EQ(s.List1->items(), std::vector<std::string>{money_list_header(money_row_layout::registration)});
    // The time takes six characters and an "m" follows it, so "9:00A" becomes " 9:00Am" and an
    // event without a time leaves six blanks before the "m". Day 1 reads Sun.; an event with no
    // day leaves only the full stop.
    EXPECT_EQ(s.List3->items(), (std::vector<std::string>{
                                    "01" + text::pad_right("OPEN SINGLES", 30) + " $.00 - . " + text::space(6) + "m",
                                    "02" + text::pad_right("U2000", 30) + " $25.00 - Sun.  9:00Am"}));
    EXPECT_EQ(s.List3->selected_count(), 2);
    EXPECT_FALSE(ui::is_shown(s.List3));
    EXPECT_FALSE(ui::is_shown(s.Command1));
    EXPECT_FALSE(ui::is_shown(s.Command2));
    // Ames (no events, owing 5) is listed while every event is selected; Null's entry is.
    ASSERT_EQ(s.List->count(), 5);
    EXPECT_EQ(text::left(s.List->item_text(0), 34), text::pad_right("Abcdefghijklmnop, Quinn", 30) + "2105");
    EXPECT_EQ(text::left(s.List->item_text(1), 30), text::pad_right("Ames, Al", 30));
    // The last seven characters hold the player number, right-aligned. Names are in order, so the
    // last row is a Smith, here player 1.
    EXPECT_EQ(text::right(s.List->item_text(4), 7), "      1");
    // The backslash stands just before those seven characters, at position length - 7 counted from
    // 1.
    for (const auto& row : s.List->items()) EXPECT_EQ(text::mid(row, text::length(row) - 7, 1), "\\");

    // Specify Events: "NN - name - day time"; Close rebuilds from the selection.
    s.Command1->click();
    EXPECT_TRUE(ui::is_shown(s.List3));
    EXPECT_TRUE(ui::is_shown(s.Command2));
    // Opening the box rewrites its items in another form, with the day as its stored number and
    // the time without the "m".
    EXPECT_EQ(s.List3->item_text(1), "02 - U2000 - 1 9:00A");
    s.List3->set_selected(0, false);
    s.Command2->click();
    EXPECT_FALSE(ui::is_shown(s.List3));
    EXPECT_TRUE(ui::is_shown(s.Command1));
    EXPECT_FALSE(ui::is_shown(s.Command2));
    // With one event cleared the filter applies, so Ames, who has no events, goes as well as the
    // players entered only in event 1.
    ASSERT_EQ(s.List->count(), 2);  // event 2: Quinn and the second Smith

    expect_message("Report printed");
    s.Print->click();
    std::vector<std::string> expected{indent + "Spring Open - Finance Report", indent + "03-05-2025  10:00:00",
                                      "", s.List1->item_text(0), ""};
    for (const auto& r : s.List->items()) expected.push_back(r);
    expected.push_back("");
    EXPECT_EQ(printed_lines(), expected);
    EXPECT_EQ(printed().last().find("Finance Report")->font_size, 10);
    // A row runs past the paper's edge at the list's size (the player number at its end):
    // the header and every row print in the one smaller size that fits the widest, from
    // one left edge, so that each column stands under its heading.
    {
        const print::recording& job = printed().last();
        const print::text_item* header = job.find("Rating   Total");
        ASSERT_NE(header, nullptr);
        EXPECT_LT(header->font_size, 10);
        for (const auto& row : s.List->items()) {
            // Looking a row up by its 30-character name works because the two players left have
            // different names; two Smiths would both find the first one.
            const print::text_item* t = job.find(text::left(row, 30));
            ASSERT_NE(t, nullptr) << row;
            EXPECT_EQ(t->text, text::rtrim(row));
            EXPECT_EQ(t->font_size, header->font_size) << row;
            EXPECT_EQ(t->left_in, header->left_in) << row;
            EXPECT_LE(print_boxes::box_of(*t).right, print::letter_printable_width_in + print_boxes::touch) << row;
        }
    }

    // An empty list prints its titles and header all the same.
    s.Command1->click();
    for (int i = 0; i < s.List3->count(); ++i) s.List3->set_selected(i, false);
    s.Command2->click();
    EXPECT_EQ(s.List->count(), 0);
    expect_message("Report printed");
    s.Print->click();
    // Title, time stamp, blank, header, blank and the closing blank make six lines.
    EXPECT_EQ(printed_lines().size(), 6u);
    double_click_row(s.List, -1);  // no row: nothing drawn, no message
    EXPECT_EQ(ui::find_screen("vform"), nullptr);

    activate(&s);
    // Activating the screen selects every event again, so the list goes from none to all five
    // players.
    EXPECT_EQ(s.List->count(), 5);
    screenshot(&s, "registration_report");

    // utils.dat gone: the record in memory stays and no file is made.
    files::remove_file(settings_file_path(tournament_path));
    activate(&s);
    EXPECT_EQ(tournament_settings.rating_fee, 3);
    EXPECT_FALSE(files::exists(settings_file_path(tournament_path)));
}

TEST_F(registration_screens, the_sheet_is_drawn_on_the_view_form_and_leaves_the_entry_screen_alone)
{
    tournament_settings.late_fee = 5;
    tournament_settings.registration_fee = 10;
    tournament_settings.button_price[1] = 2;
    tournament_settings.button_price[2] = 3;
    // The settings must be stored, not just set in memory, because opening the report reads the
    // file again.
    store_settings_record(tournament_settings);
    {
        auto players = open_players();
        players_rs.seek("=", 2);
        players_rs.edit();
        players_rs.set("address1", "12 Oak St");
        players_rs.set("city", "Springfield");
        players_rs.set("state", "IL");
        players_rs.set("zip", "62701");
        players_rs.update();
    }
    {
        auto events = open_events();
        events_rs.seek("=", 2);
        events_rs.edit();
        events_rs.set("price", store::currency::from_text("25"));
        events_rs.set("Day", 0);
        events_rs.set("Time", "9:00A");
        events_rs.update();
    }
    // Smith 2: membership type 1, late, two fee buttons, two events, paid 1012.25 on 30.
    set_entry(2, {{"membership", 1}, {"late", 1}, {"misc_but", "   1   1"}, {"misc_qty", "   1   2"},
                  {"totalpaid", "1012.25"}});

    // The Player Entry Screen open on Smith 1, whose type is 2.
    show_player_entry(1L);
    // These globals belong to the open entry screen. The sheet is then drawn for Smith 2, whose
    // type is 1, so a value left behind by the drawing would show up in the checks at the end.
    ASSERT_EQ(current_playernum, 1);
    ASSERT_EQ(membership_type, 2);
    const auto fee_before = membership_fee;

    plyreg& s = open_report<plyreg>();
    // Two players are called Smith, John, so the rating is needed to pick the right row.
    const int row = row_starting(s.List, text::pad_right("Smith, John", 30) + "1200");
    ASSERT_GE(row, 0);
    double_click_row(s.List, row);
    auto* v = dynamic_cast<vform*>(ui::find_screen("vform"));
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
    EXPECT_FALSE(v->is_modal());
    const auto lines = v->drawing().drawing().all_lines();
    ASSERT_GE(lines.size(), 12u);
    EXPECT_EQ(lines[0], indent + "Spring Open");
    EXPECT_EQ(lines[1], indent + "Player Registration Information");
    EXPECT_EQ(lines[4], text::pad_right("Smith, John", 30) + text::space(8) + "Rating - 1200");
    EXPECT_EQ(lines[6], text::pad_right("Springfield, IL  62701", 30) + text::space(8) + "KORBA # =    1002");
    EXPECT_EQ(lines[10], text::space(10) + "1 " + text::pad_right("OPEN SINGLES", 30) + " $.00 - . " +
                             text::space(6) + "m");
    EXPECT_EQ(lines[11], text::space(10) + "2 " + text::pad_right("U2000", 30) + " $25.00 - Sat.  9:00Am");
    // Counted from the end, because the number of event lines above varies. The Total is the 30.00
    // the entry owes, not the sum of the fee lines, which is 63.00, and the balance is 30.00 -
    // 1012.25 = -982.25.
    const std::vector<std::string> tail(lines.end() - 10, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{
                        "",  // no rating fee line: neither event is rated
                        text::space(30) + "Registration:   10.00",
                        text::space(30) + "Membership:    40.00",
                        text::space(30) + "Late Fee:      5.00",
                        text::space(30) + "Misc. Fees:     8.00",
                        "",
                        text::space(30) + "Total:         30.00",
                        text::space(30) + "Paid:        -(1012.25)",
                        text::space(30) + "          ------------",
                        text::space(30) + "Balance:       -982.25",
                    }));
    EXPECT_EQ(v->drawing().drawing().find("Spring Open")->font_size, 10);
    EXPECT_EQ(v->drawing().drawing().find("Spring Open")->font_name, "Courier New");
    activate(v);
    screenshot(v, "registration_sheet");

    // The entry screen still holds its own player and membership, and saves them.
    EXPECT_EQ(current_playernum, 1);
    EXPECT_EQ(membership_type, 2);
    EXPECT_EQ(membership_fee, fee_before);
    auto* entry_screen = dynamic_cast<master*>(ui::find_screen("master"));
    ASSERT_NE(entry_screen, nullptr);
    expect_message("Player Events Saved.");
    entry_screen->Command3->click();
    // Saving writes the entry screen's membership type to the table, so a type changed by the
    // sheet would be stored for Smith 1 as 1.
    EXPECT_EQ(entry_row(1).at("membership").as_int(), 2);
    EXPECT_EQ(entry_row(2).at("membership").as_int(), 1);
}

TEST_F(registration_screens, a_missing_table_is_named_and_nothing_is_listed_or_drawn)
{
    plyreg& s = open_report<plyreg>();
    ASSERT_GT(s.List->count(), 0);
    // The file goes after the list was built, so the rows are still there to double click and the
    // failure comes from drawing the sheet.
    files::remove_file(player_path + "players.mdb");
    expect_message_containing("players.mdb");
    double_click_row(s.List, 0);
    EXPECT_EQ(ui::find_screen("vform"), nullptr);

    expect_message_containing("players.mdb");
    activate(&s);
    EXPECT_EQ(s.List->count(), 0);
    // The rows are cleared but the column header stays.
    EXPECT_EQ(s.List1->count(), 1);

    expect_message_containing("players.mdb");
    MEMBERSHP& m = ui::show_screen<MEMBERSHP>();
    EXPECT_EQ(m.List->count(), 0);
}

}  // namespace
