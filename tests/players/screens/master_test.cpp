// The Player Entry Screen driven through its controls.
#include "players/screens/master.h"
#include "support/qt/mouse.h"
#include "players/register.h"
#include "players/list_screens/show_player_entry.h"
#include "players/fees.h"
#include "players/lookup.h"
#include "players/team_records.h"
#include "players_fixture.h"
#include "support/held_file.h"

#include "data/player_row.h"
#include "shell/screens/calendar.h"
#include "shell/calendar_rules.h"
#include "shell/screens/date_picker.h"
#include "platform/ui/controls.h"
#include "platform/ui/keys.h"
#include "platform/ui/openers.h"

#include <QApplication>
#include <QClipboard>
#include <QPalette>
#include <QTest>

#include <tuple>

namespace {

master& open_master()
{
    master& s = ui::show_screen<master>();
    ui::activate(&s);
    return s;
}

// Types a name into the last-name box and loads the first match with Enter.
void load_by_name(master& s, const std::string& last)
{
    s.name3->set_text("");
    s.name2->set_text(last);
    ui::send_keys(s.List1, "{ENTER}");
}

std::string entered_codes(const master& s)
{
    std::string codes;
    for (const auto& item : s.play_events->items())
        codes += item.substr(0, 2);
    return codes;
}

// Every box the record of a player fills, and the hidden date selectors beside them, as
// the screen shows them.
std::vector<std::string> record_picture(const master& s)
{
    std::vector<std::string> shown;
    for (const ui::text_box* b : {s.name2, s.name3, s.address1, s.address2, s.city, s.state, s.Zip,
                                  s.country, s.korbanum, s.telnum, s.club, s.birthdate, s.rating,
                                  s.expdate, s.ittfrank, s.bday, s.edate, s.findname})
        shown.push_back(b->text());
    shown.push_back(s.sex->text());
    shown.push_back(std::to_string(s.dbltm->value()) + std::to_string(s.team->value()));
    for (const ui::combo_box* c : s.date_selectors)
        shown.push_back(c->text());
    return shown;
}

// The record boxes as the screen shows them, and as it shows the stored row of a player.
player_boxes shown_boxes(const master& s)
{
    return {s.name2->text(), s.name3->text(), s.address1->text(), s.address2->text(), s.city->text(),
            s.state->text(), s.Zip->text(), s.country->text(), s.korbanum->text(), s.telnum->text(),
            s.club->text(), s.ittfrank->text(), s.rating->text(), s.birthdate->text(),
            s.expdate->text(), s.sex->text(), s.dbltm->value(), s.team->value()};
}

player_boxes stored_boxes(long number)
{
    auto players = open_players();
    players_rs.seek("=", number);
    return boxes_of_row(players_rs);
}

}  // namespace

// A failed comparison of record boxes names them box by box.
static void PrintTo(const player_boxes& b, std::ostream* os)
{
    *os << "{" << b.name2 << "|" << b.name3 << "|" << b.address1 << "|" << b.address2 << "|" << b.city
        << "|" << b.state << "|" << b.zip << "|" << b.country << "|" << b.korbanum << "|" << b.telnum
        << "|" << b.club << "|" << b.ittfrank << "|" << b.rating << "|" << b.birthdate << "|"
        << b.expdate << "|" << b.sex << "|" << b.dbltm << b.team << "}";
}

class master_screen : public players_test {
protected:
    void SetUp() override
    {
        players_test::SetUp();
        for (int n = 1; n <= 12; ++n)
            add_event(n, "EVENT " + std::to_string(n));
    }
};

TEST_F(master_screen, typing_lists_matches_and_enter_loads_the_first)
{
    add_player_row(1, "Smith", "John");
    add_player_row(3, "Smith", "Jane", {{"bday", "5/12/80"}});
    add_player_row(4, "Smyth", "Jo");
    add_player_row(5, "-Smith", "Gone");
    master& s = open_master();

    ui::send_keys(s.name2, "smi");
    EXPECT_TRUE(ui::is_shown(s.List1));
    EXPECT_TRUE(ui::is_shown(s.Label16));
    EXPECT_FALSE(ui::is_shown(s.all_events));
    EXPECT_FALSE(ui::is_shown(s.Command1));
    EXPECT_EQ(s.findname->text(), "smi");
    ASSERT_EQ(s.List1->count(), 2);
    EXPECT_EQ(s.List1->item_text(0).substr(0, 23), "Smith Jane             ");
    screenshot(&s, "lookup");

    ui::send_keys(s.List1, "{ENTER}");  // nothing selected: the first line
    EXPECT_EQ(current_playernum, 3);
    EXPECT_FALSE(ui::is_shown(s.List1));
    EXPECT_EQ(s.name2->text(), "Smith");
    EXPECT_EQ(s.name3->text(), "Jane");
    EXPECT_EQ(s.address1->text(), "1 Main St");
    EXPECT_EQ(s.korbanum->text(), "1003");
    EXPECT_EQ(s.rating->text(), "1500");
    EXPECT_EQ(s.birthdate->text(), "05-12-1980");  // a two-digit year falls in 1930 to 2029
    EXPECT_EQ(s.expdate->text(), "12-31-2030");
    EXPECT_EQ(s.sex->text(), "M");
    EXPECT_TRUE(ui::is_shown(s.chg));
    EXPECT_TRUE(ui::is_shown(s.Command3));
    EXPECT_TRUE(ui::is_shown(s.Command4));
    EXPECT_FALSE(ui::is_shown(s.Command1));
    EXPECT_TRUE(s.all_events->isEnabled());
    EXPECT_TRUE(s.Frame3->isEnabled());

    // Editing the loaded player's name looks up again but keeps the player loaded.
    ui::send_keys(s.name3, "t");
    EXPECT_TRUE(ui::is_shown(s.List1));
    EXPECT_EQ(s.List1->count(), 0);
    EXPECT_EQ(current_playernum, 3);
    ui::send_keys(s.List1, "{ESC}");
    EXPECT_FALSE(ui::is_shown(s.List1));
    EXPECT_TRUE(ui::is_shown(s.chg));

    // Picking another player replaces the boxes.
    s.name3->set_text("");
    ui::send_keys(s.name2, "{BS}{BS}{BS}{BS}{BS}smyth");
    ui::send_keys(s.List1, "{ENTER}");
    EXPECT_EQ(current_playernum, 4);
    EXPECT_EQ(s.name3->text(), "Jo");
    EXPECT_EQ(s.birthdate->text(), "04-12-1980");

    // A name with no match: Enter loads nobody and the screen offers Add Player.
    s.Command2->click();
    ui::send_keys(s.name2, "zz");
    EXPECT_EQ(s.List1->count(), 0);
    ui::send_keys(s.List1, "{ENTER}");
    EXPECT_EQ(current_playernum, 0);
    EXPECT_TRUE(ui::is_shown(s.Command1));
    EXPECT_FALSE(ui::is_shown(s.chg));
    EXPECT_FALSE(s.all_events->isEnabled());
}

TEST_F(master_screen, moving_to_another_field_puts_the_list_away)
{
    master& s = open_master();
    ui::send_keys(s.name2, "Doe");
    ASSERT_TRUE(ui::is_shown(s.List1));
    s.address1->setFocus();
    EXPECT_FALSE(ui::is_shown(s.List1));
    EXPECT_TRUE(ui::is_shown(s.Command1));
    EXPECT_TRUE(ui::is_shown(s.all_events));

    // The rating takes digits and a point; the rank digits only.
    ui::send_keys(s.rating, "1a5.0");
    EXPECT_EQ(s.rating->text(), "15.0");
    ui::send_keys(s.ittfrank, "9.x12345");
    EXPECT_EQ(s.ittfrank->text(), "9123");
}

TEST_F(master_screen, add_player_from_the_boxes)
{
    add_player_row(8, "Doe", "Jane", {{"korbanum", "77"}});
    master& s = open_master();

    ui::send_keys(s.name2, "Doe");
    ui::send_keys(s.name3, "John");
    ui::send_keys(s.List1, "{ESC}");
    ui::send_keys(s.korbanum, "77");
    expect_message("Player Added.");
    s.Command1->click();
    EXPECT_EQ(current_playernum, 9);
    EXPECT_EQ(player_field(9, "fullname").as_text(), "Doe John");
    EXPECT_EQ(player_field(9, "korbanum").as_text(), "77");
    EXPECT_EQ(s.address1->text(), " ");
    EXPECT_EQ(s.rating->text(), "0");
    EXPECT_FALSE(ui::is_shown(s.Command1));
    EXPECT_TRUE(ui::is_shown(s.Command3));
    EXPECT_TRUE(s.play_events->isEnabled());

    s.Command2->click();
    ui::send_keys(s.name2, "doe");
    ui::send_keys(s.name3, "jane");
    ui::send_keys(s.List1, "{ESC}");
    ui::send_keys(s.korbanum, "077");
    expect_message("Player already exists in the master database.");
    s.Command1->click();
    EXPECT_EQ(current_playernum, 0);
    EXPECT_TRUE(player_field(10, "lname").is_null());

    s.name3->set_text("");
    ui::send_keys(s.List1, "{ESC}");
    expect_message("Player name cannot be blank");
    ASSERT_TRUE(ui::choose_menu_item(&s, "add_player_menu"));
}

TEST_F(master_screen, change_player_writes_back_only_a_picked_date)
{
    add_player_row(2, "Long", "Ago", {{"bday", "5/12/80"}, {"edate", "LIFE"}, {"state", "OH"}});
    master& s = open_master();
    load_by_name(s, "Long");
    ASSERT_EQ(current_playernum, 2);
    EXPECT_EQ(s.expdate->text(), "LIFE");

    // The birth date is picked on the calendar: 4 July 1990.
    expect_modal<Calendar>([](Calendar& c) {
        auto* month = c.control<ui::combo_box>("Combo1");
        auto* year = c.control<ui::combo_box>("Combo2");
        month->choose_item(6);
        for (int i = 0; i < year->count(); ++i)
            if (year->item_text(i) == "1990")
                year->choose_item(i);
        const int cell = cell_of_day(layout_of_month(1990, 7), 4);
        c.day_picked((cell - 1) / calendar_cols, (cell - 1) % calendar_cols);
    });
    s.Command7->click();
    EXPECT_EQ(s.birthdate->text(), "07-04-1990");
    EXPECT_EQ(calendar_date, "");

    // The expiration date's calendar is opened and closed without a pick.
    expect_modal<Calendar>([](Calendar& c) { c.close_screen(); });
    s.Command8->click();

    s.state->set_text("Ohio ");
    s.name3->set_text("  Ago  ");
    ui::send_keys(s.List1, "{ESC}");
    expect_message("Player Information Saved.");
    s.chg->click();
    EXPECT_EQ(player_field(2, "bday").as_text(), "07/04/1990");
    EXPECT_EQ(player_field(2, "edate").as_text(), "LIFE");
    EXPECT_EQ(player_field(2, "state").as_text(), "Oh");
    EXPECT_EQ(player_field(2, "fname").as_text(), "Ago");
    EXPECT_EQ(player_field(2, "fullname").as_text(), "Long Ago");
    // The screen is cleared afterwards.
    EXPECT_EQ(current_playernum, 0);
    EXPECT_EQ(s.name2->text(), "");
    EXPECT_FALSE(ui::is_shown(s.chg));
}

TEST_F(master_screen, clear_shows_the_registration_fee_and_the_offered_fee_buttons)
{
    tournament_settings.registration_fee = 10;
    tournament_settings.button_desc[1] = "T-Shirt        ";
    tournament_settings.button_desc[3] = "Lunch          ";
    master& s = open_master();
    ui::choose_menu_item(&s, "clear_menu");
    EXPECT_EQ(s.regist->caption(), "10.00");
    EXPECT_EQ(s.totalowe->caption(), "10.00");
    EXPECT_EQ(s.amtdue->caption(), "10.00");
    EXPECT_EQ(s.Label32->caption(), "Amt Due");
    EXPECT_EQ(s.feetotal->caption(), "");
    EXPECT_EQ(s.adjust->text(), "");
    EXPECT_TRUE(ui::is_shown(s.but_misc[0]));
    EXPECT_EQ(s.but_misc[0]->caption(), "T-Shirt");
    EXPECT_FALSE(ui::is_shown(s.but_misc[1]));
    EXPECT_TRUE(ui::is_shown(s.but_misc[2]));
    EXPECT_FALSE(ui::is_shown(s.qty[0]));
    ASSERT_EQ(s.all_events->count(), 12);
    EXPECT_EQ(s.all_events->item_text(4), "05 - EVENT 5");
    EXPECT_EQ(s.play_events->count(), 0);
    EXPECT_FALSE(s.all_events->isEnabled());
    EXPECT_FALSE(s.Frame4->isEnabled());
    for (QWidget* w : std::initializer_list<QWidget*>{s.Command1, s.chg, s.Command3, s.Command4})
        EXPECT_FALSE(ui::is_shown(w));
    EXPECT_EQ(s.sex->text(), "M");
    EXPECT_EQ(s.date_selectors[0]->text(), "Mar");
    EXPECT_EQ(s.date_selectors[1]->text(), " 5");
    EXPECT_EQ(s.date_selectors[5]->text(), " 2025");
}

class entry_round_trip : public master_screen {
protected:
    void SetUp() override
    {
        master_screen::SetUp();
        tournament_settings.registration_fee = 10;
        tournament_settings.late_fee = 5;
        tournament_settings.button_desc[1] = "T-Shirt";
        tournament_settings.button_price[1] = 3;
        tournament_settings.button_desc[2] = "Lunch";
        tournament_settings.button_price[2] = 7;
        add_player_row(5, "Player", "Entered", {{"tourn", -1}});
    }
};

TEST_F(entry_round_trip, a_saved_entry_loads_and_saves_back_unchanged)
{
    const std::string zeros = "   0   0   0   0   0   0   0   0";
    add_entry_row(5, {{"Events", "010307"}, {"signature", 1}, {"membership", 1},
                      {"partner", "Jane Roe"}, {"notes", "Pays at desk"}, {"totaldue", "57"},
                      {"totalpaid", "40"}, {"chin", 2}, {"adj", "-4"}, {"playnum", 12},
                      {"late", 1}, {"misc_but", "   1   0" + zeros},
                      {"misc_qty", "   2   0" + zeros}});
    const auto stored = entry_row(5);
    master& s = open_master();
    click_row(s.all_events, 4);  // left selected from before: not entered by the load
    load_by_name(s, "Player");
    ASSERT_EQ(current_playernum, 5);

    EXPECT_EQ(entered_codes(s), "010307");
    EXPECT_EQ(s.play_events->item_text(1), "03 - EVENT 3");
    EXPECT_EQ(s.all_events->count(), 9);
    EXPECT_EQ(s.partner->text(), "Jane Roe");
    EXPECT_EQ(s.notes->text(), "Pays at desk");
    EXPECT_EQ(s.signature->value(), 1);
    EXPECT_EQ(s.membership->value(), 1);
    EXPECT_EQ(membership_type, 1);
    EXPECT_EQ(s.Memberfee->caption(), "40.00");
    EXPECT_EQ(s.checkin->value(), 2);  // the checked-in state
    EXPECT_EQ(s.but_late->value(), 1);
    EXPECT_EQ(s.latefee->caption(), "5.00");
    EXPECT_EQ(s.but_misc[0]->value(), 1);
    EXPECT_EQ(s.qty[0]->text(), "2");
    EXPECT_TRUE(ui::is_shown(s.qty[0]));
    EXPECT_EQ(s.qty[1]->text(), "0");
    EXPECT_EQ(s.misc_fee->caption(), "6.00");
    EXPECT_EQ(s.adjust->text(), "-4.00");
    EXPECT_EQ(s.totalpd->text(), "40.00");
    // 0 event fees + 5 late + 6 misc + 40 membership + 10 registration - 4 adjustment.
    EXPECT_EQ(s.totalowe->caption(), "57.00");
    EXPECT_EQ(s.amtdue->caption(), "17.00");
    EXPECT_EQ(s.Label32->caption(), "Amt Due");
    screenshot(&s, "loaded");

    expect_message("Player Events Saved.");
    s.Command3->click();
    EXPECT_EQ(entry_row(5), stored);
    EXPECT_EQ(player_field(5, "tourn").as_int(), -1);
    EXPECT_EQ(current_playernum, 0);
    EXPECT_EQ(s.name2->text(), "");
}

// Removing a player's team or doubles event leaves him on its team (only the pair and
// team screen changes a team): the screen says so, naming the team. A pair of the
// event without him, and an event without pairs, are not mentioned.
TEST_F(entry_round_trip, removing_a_team_event_names_the_team_the_player_stays_on)
{
    {
        auto events = open_events();
        for (const auto& [number, field] : {std::pair<int, const char*>{3, "tem"}, {4, "dbl"}}) {
            events_rs.seek("=", number);
            events_rs.edit();
            events_rs.set(field, 1);
            events_rs.update();
        }
    }
    add_player_row(6, "Mate", "Team");
    add_player_row(7, "Other", "One");
    add_entry_row(5, {{"Events", "010304"}, {"totaldue", "10"}, {"totalpaid", "0"}});
    add_entry_row(6, {{"Events", "0304"}});
    add_entry_row(7, {{"Events", "04"}});
    ASSERT_EQ(store_pair_or_team({3, creation_mode::team, {6, 5, 0, 0, 0}, "Tigers", 3000}).outcome,
              store_outcome::stored);
    ASSERT_EQ(store_pair_or_team({4, creation_mode::doubles, {6, 7, 0, 0, 0}, "Mate Team/Other One", 3000}).outcome,
              store_outcome::stored);

    master& s = open_master();
    load_by_name(s, "Player");
    ASSERT_EQ(entered_codes(s), "010304");
    click_row(s.play_events, 0);  // event 1 has no pairs: nothing to say
    s.rem_events->click();
    EXPECT_EQ(entered_codes(s), "0304");

    click_row(s.play_events, 0);
    click_row(s.play_events, 1);
    expect_message("Entered Player is still on the team Tigers of event 3 EVENT 3. Removing an event does "
                   "not take a player off its pairs and teams: they are changed under \"Create/Edit  Doubles "
                   "and Teams\".");
    s.rem_events->click();
    EXPECT_EQ(entered_codes(s), "");
    const auto kept = pairs_holding(5, {3, 4});
    ASSERT_EQ(kept.size(), 1u);  // the team keeps him
    EXPECT_EQ(kept[0].teamname, "Tigers");
}

TEST_F(entry_round_trip, a_new_entry_is_saved_with_the_entered_mark)
{
    add_player_row(6, "Fresh", "Face");
    master& s = open_master();
    load_by_name(s, "Fresh");
    ASSERT_EQ(current_playernum, 6);
    EXPECT_EQ(s.adjust->text(), "0.00");
    EXPECT_EQ(s.totalowe->caption(), "10.00");

    click_row(s.all_events, 1);
    click_row(s.all_events, 10);
    s.add_events->click();
    EXPECT_EQ(entered_codes(s), "0211");
    s.but_misc[1]->click();  // Lunch: the quantity becomes 1
    EXPECT_EQ(s.qty[1]->text(), "1");
    EXPECT_EQ(s.misc_fee->caption(), "7.00");
    s.checkin->click();
    EXPECT_EQ(s.checkin->value(), 2);
    ui::send_keys(s.totalpd, "20");
    EXPECT_EQ(s.amtdue->caption(), "-3.00");
    EXPECT_EQ(s.Label32->caption(), "Refund");
    ui::send_keys(s.partner, "Al");

    expect_message("Player Events Saved.");
    ui::choose_menu_item(&s, "save_event_menu");
    const auto row = entry_row(6);
    ASSERT_FALSE(row.empty());
    EXPECT_EQ(row.at("Events").as_text(), "0211");
    EXPECT_EQ(row.at("totaldue").as_text(), "17");
    EXPECT_EQ(row.at("totalpaid").as_text(), "20");
    EXPECT_EQ(row.at("adj").as_text(), "0");
    EXPECT_EQ(row.at("chin").as_int(), 2);
    EXPECT_EQ(row.at("membership").as_int(), 0);
    EXPECT_EQ(row.at("partner").as_text(), "Al");
    EXPECT_EQ(row.at("notes").as_text(), " ");
    EXPECT_EQ(row.at("misc_but").as_text(), "   0   1   0   0   0   0   0   0   0   0");
    EXPECT_EQ(row.at("misc_qty").as_text(), "       1                                ");
    EXPECT_EQ(player_field(6, "tourn").as_int(), -1);
}

// A tab and a line break (LF or CR LF) pasted into the City and the Notes are stored as
// blanks; nothing else of the player or the entry changes.
TEST_F(entry_round_trip, a_pasted_tab_or_line_break_is_stored_as_a_blank)
{
    // An entry that loads and saves back unchanged, but for what is pasted.
    const std::string zeros = "   0   0   0   0   0   0   0   0";
    add_entry_row(5, {{"Events", "010307"}, {"signature", 1}, {"membership", 1},
                      {"partner", "Jane Roe"}, {"notes", "Pays"}, {"totaldue", "57"},
                      {"totalpaid", "40"}, {"chin", 2}, {"adj", "-4"}, {"playnum", 12},
                      {"late", 1}, {"misc_but", "   1   0" + zeros},
                      {"misc_qty", "   2   0" + zeros}});
    const auto stored_player = [] {
        auto players = open_players();
        return find_player(players_rs, 5).value_or(player_row{});
    };
    player_row player = stored_player();
    auto entry = entry_row(5);
    master& s = open_master();

    load_by_name(s, "Player");
    ASSERT_EQ(current_playernum, 5);
    QApplication::clipboard()->setText("Desk\r\nPays\nLater\tOK");
    ui::send_keys(s.notes, "^a^v");
    expect_message("Player Events Saved.");
    s.Command3->click();
    entry["notes"] = "Desk Pays Later OK";
    const auto saved_entry = entry_row(5);
    EXPECT_EQ(saved_entry.at("notes").as_text(), entry["notes"].as_text());
    EXPECT_EQ(saved_entry, entry);

    load_by_name(s, "Player");
    ASSERT_EQ(current_playernum, 5);
    QApplication::clipboard()->setText("Line1\nLine2\r\nLine3\tTabbed");
    ui::send_keys(s.city, "^a^v");
    expect_message("Player Information Saved.");
    s.chg->click();
    player.city = "Line1 Line2 Line3 Tabbed";
    const player_row saved_player = stored_player();
    EXPECT_EQ(saved_player.city, player.city);
    EXPECT_EQ(saved_player, player);
}

TEST_F(entry_round_trip, a_cleared_partner_or_note_is_removed)
{
    add_entry_row(5, {{"Events", " "}, {"partner", "Jane Roe"}, {"notes", "Owes 5"},
                      {"totaldue", "10"}, {"totalpaid", "0"}, {"adj", "0"}});
    master& s = open_master();
    load_by_name(s, "Player");
    ASSERT_EQ(s.partner->text(), "Jane Roe");
    EXPECT_EQ(s.play_events->count(), 0);
    s.partner->set_text("");
    s.notes->set_text("");
    expect_message("Player Events Saved.");
    s.Command3->click();
    EXPECT_EQ(entry_row(5).at("partner").as_text(), " ");
    EXPECT_EQ(entry_row(5).at("notes").as_text(), " ");
    EXPECT_EQ(entry_row(5).at("Events").as_text(), " ");

    load_by_name(s, "Player");
    EXPECT_EQ(s.partner->text(), "");
    EXPECT_EQ(s.notes->text(), "");
}

TEST_F(entry_round_trip, stored_codes_that_name_no_event_are_skipped)
{
    add_entry_row(5, {{"Events", "00019903ab1"}, {"totaldue", "10"}, {"totalpaid", "0"},
                      {"adj", "0"}});
    master& s = open_master();
    load_by_name(s, "Player");
    EXPECT_EQ(entered_codes(s), "0103");
    expect_message("Player Events Saved.");
    s.Command3->click();
    EXPECT_EQ(entry_row(5).at("Events").as_text(), "0103");
}

TEST_F(entry_round_trip, a_twenty_first_event_is_refused_whole)
{
    for (int n = 13; n <= 25; ++n)
        add_event(n, "EVENT " + std::to_string(n));
    add_entry_row(5, {{"Events", "01"}, {"totaldue", "10"}, {"totalpaid", "0"}, {"adj", "0"}});
    master& s = open_master();
    load_by_name(s, "Player");
    ASSERT_EQ(s.play_events->count(), 1);

    // Twenty more would make 21: nothing moves and the selection stays for the desk.
    for (int i = 0; i < 20; ++i)
        click_row(s.all_events, i);
    expect_message("A player can be entered in at most 20 events.");
    s.add_events->click();
    EXPECT_EQ(s.play_events->count(), 1);
    EXPECT_EQ(s.all_events->count(), 24);
    EXPECT_EQ(s.all_events->selected_count(), 20);

    // Nineteen more make twenty, which the entry stores.
    click_row(s.all_events, 19);
    s.add_events->click();
    ASSERT_EQ(s.play_events->count(), 20);
    click_row(s.all_events, 0);
    expect_message("A player can be entered in at most 20 events.");
    double_click_row(s.all_events, 0);
    EXPECT_EQ(s.play_events->count(), 20);
    expect_message("Player Events Saved.");
    s.Command3->click();
    EXPECT_EQ(entry_row(5).at("Events").as_text().size(), 40u);
}

TEST_F(entry_round_trip, a_blank_entry_an_unrated_player_and_an_expired_membership)
{
    // Marked entered but without an entry row: the blank entry. Rated 0 and expired
    // yesterday.
    add_player_row(7, "Unrated", "Ulla", {{"tourn", -1}, {"rating", 0}, {"edate", "03/04/2025"}});
    add_player_row(8, "Today", "Tim", {{"edate", "03/05/2025"}});
    master& s = open_master();
    expect_message("Invalid rating... Please correct");
    load_by_name(s, "Unrated");
    ASSERT_EQ(current_playernum, 7);
    EXPECT_EQ(s.adjust->text(), "0.00");
    EXPECT_EQ(s.partner->text(), "");
    EXPECT_EQ(s.checkin->value(), 0);
    EXPECT_EQ(s.membership->palette().color(s.membership->backgroundRole()), QColor(0, 255, 0));

    load_by_name(s, "Today");
    ASSERT_EQ(current_playernum, 8);
    EXPECT_EQ(s.membership->palette().color(s.membership->backgroundRole()),
              QColor(224, 224, 224));

    // Clear leaves no mark of the expired membership on the emptied screen.
    expect_message("Invalid rating... Please correct");
    load_by_name(s, "Unrated");
    ASSERT_EQ(s.membership->palette().color(s.membership->backgroundRole()), QColor(0, 255, 0));
    s.Command2->click();
    EXPECT_EQ(current_playernum, 0);
    EXPECT_EQ(s.membership->palette().color(s.membership->backgroundRole()),
              QColor(224, 224, 224));
}

// The desk's morning: every road to a new or other player (a save, Clear, Add Player, Change
// Player) leaves nothing of the entry read before to refuse the next player's save.
TEST_F(entry_round_trip, every_entry_of_a_morning_saves_after_any_other_was_read_or_saved)
{
    add_player_row(1, "Smith", "Sam");
    master& s = open_master();
    const auto enter = [&](std::initializer_list<int> rows) {
        for (int r : rows)
            click_row(s.all_events, r);
        s.add_events->click();
    };
    const auto add_new = [&](const std::string& last, const std::string& first) {
        ui::send_keys(s.name2, last);
        ui::send_keys(s.name3, first);
        ui::send_keys(s.List1, "{ESC}");
        ui::send_keys(s.rating, "1250");
        expect_message("Player Added.");
        s.Command1->click();
        return current_playernum;
    };

    // A look-up and its save.
    load_by_name(s, "Smith");
    ASSERT_EQ(current_playernum, 1);
    enter({0, 1});
    expect_message("Player Events Saved.");
    s.Command3->click();
    EXPECT_EQ(entry_row(1).at("Events").as_text(), "0102");

    // A walk-in added and saved.
    const long tate = add_new("Tate", "Tia");
    ASSERT_GT(tate, 5);
    enter({2, 5});
    s.but_misc[1]->click();
    ui::send_keys(s.totalpd, "40");
    expect_message("Player Events Saved.");
    s.Command3->click();
    ASSERT_FALSE(entry_row(tate).empty());
    EXPECT_EQ(entry_row(tate).at("Events").as_text(), "0306");
    EXPECT_EQ(entry_row(tate).at("totalpaid").as_text(), "40");
    EXPECT_EQ(player_field(tate, "tourn").as_int(), -1);

    // A look-up, Clear, and a walk-in saved by Clear's own question.
    load_by_name(s, "Smith");
    ASSERT_EQ(current_playernum, 1);
    s.Command2->click();
    const long ung = add_new("Ung", "Uma");
    enter({3});
    expect_message_containing("has changes that are not saved.\n\nSave the entry first?", ui::answer::yes);
    expect_message("Player Events Saved.");
    s.Command2->click();
    ASSERT_FALSE(entry_row(ung).empty());
    EXPECT_EQ(entry_row(ung).at("Events").as_text(), "04");

    // Change Player, and the same player's entry saved after it.
    load_by_name(s, "Tate");
    ASSERT_EQ(current_playernum, tate);
    s.city->set_text("Shelbyville");
    expect_message("Player Information Saved.");
    s.chg->click();
    EXPECT_EQ(player_field(tate, "city").as_text(), "Shelbyville");
    load_by_name(s, "Tate");
    ASSERT_EQ(current_playernum, tate);
    enter({4});  // event 07: the events entered have left the listing
    expect_message("Player Events Saved.");
    s.Command3->click();
    EXPECT_EQ(entry_row(tate).at("Events").as_text(), "030607");
    EXPECT_EQ(entry_row(1).at("Events").as_text(), "0102");
}

TEST_F(master_screen, show_player_entry_opens_the_screen_on_the_named_player)
{
    register_players_screens();
    add_player_row(1, "Smith", "John");
    add_player_row(2, "Smith", "Jane");
    add_player_row(3, "Smithson", "Al");
    ASSERT_EQ(ui::find_screen("master"), nullptr);

    show_player_entry("Smith, John");
    auto* s = dynamic_cast<master*>(ui::find_screen("master"));
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(current_playernum, 1);
    EXPECT_EQ(s->name3->text(), "John");

    show_player_entry("Smithson");  // no comma: all last name
    EXPECT_EQ(current_playernum, 3);
    EXPECT_EQ(ui::find_screen("master"), s);

    show_player_entry("Smithson");  // the same name again finds the player again
    EXPECT_EQ(current_playernum, 3);
    show_player_entry("Smith, Jane");
    EXPECT_EQ(current_playernum, 2);
}

TEST_F(master_screen, a_player_list_that_cannot_be_opened_is_reported)
{
    add_player_row(1, "Smith", "John");
    master& s = open_master();
    files::remove_file(player_path + "players.mdb");
    expect_message_containing("The player list cannot be searched.");
    s.name2->set_text("Smith");
    EXPECT_EQ(s.List1->count(), 0);
    EXPECT_EQ(dialog_texts().back().find("players.mdb") != std::string::npos, true);
}

// Notes at every message box the figures and money boxes the screen shows then (and,
// when asked, its record picture); the test's scripted dialogs answer as before.
class figure_watch : public ui::dialogs {
public:
    static auto install(master& s, std::vector<std::vector<std::string>>& seen,
                        std::vector<std::vector<std::string>>* records = nullptr)
    {
        auto watch = std::make_unique<figure_watch>();
        watch->screen_ = &s;
        watch->seen_ = &seen;
        watch->records_ = records;
        watch->inner_ = ui::set_dialogs(nullptr);
        ui::set_dialogs(std::move(watch));
        struct guard {
            ~guard()
            {
                auto mine = ui::set_dialogs(nullptr);
                ui::set_dialogs(std::move(static_cast<figure_watch*>(mine.get())->inner_));
            }
        };
        return guard{};
    }
    ui::answer message_box(const ui::message& m) override
    {
        std::vector<std::string> shown;
        for (ui::label* f : {screen_->misc_fee, screen_->feetotal, screen_->latefee, screen_->ratefee,
                             screen_->Memberfee, screen_->totalowe, screen_->amtdue, screen_->Label32})
            shown.push_back(f->caption());
        for (ui::text_box* b : {screen_->totalpd, screen_->adjust}) shown.push_back(b->text());
        seen_->push_back(shown);
        if (records_)
            records_->push_back(record_picture(*screen_));
        return inner_->message_box(m);
    }
    std::optional<std::string> input_box(const ui::input_request& r) override { return inner_->input_box(r); }
    void beep() override { inner_->beep(); }

private:
    master* screen_ = nullptr;
    std::vector<std::vector<std::string>>* seen_ = nullptr;
    std::vector<std::vector<std::string>>* records_ = nullptr;
    std::unique_ptr<ui::dialogs> inner_;
};

// A player whose load fails at any step (the master list, the entry or the events held
// by another program, or gone for a moment) leaves nothing of that player on the screen,
// behind the message and after it: the screen is as Clear leaves it but for the last
// name the director typed, so the next look-up finds whom it should. The Fees frame says
// the entry is not loaded, no way out asks or writes anything, and a later load shows the
// player whole.
class player_not_loaded : public entry_round_trip,
                          public ::testing::WithParamInterface<std::tuple<const char*, file_hold>> {
protected:
    void SetUp() override
    {
        entry_round_trip::SetUp();
        add_entry_row(5, {{"Events", "01"}, {"signature", 0}, {"membership", 0}, {"totaldue", "10"},
                          {"totalpaid", "50"}, {"chin", 2}, {"adj", "0"}, {"late", 0}});
        add_player_row(6, "Other", "Ann",
                       {{"address1", "2 Oak Ave"}, {"address2", "Apt 3"}, {"city", "Peoria"},
                        {"state", "WI"}, {"zip", "53703"}, {"korbanum", "77"}, {"telnum", "555-0101"},
                        {"club", "Oak TTC"}, {"country", "USA"}, {"ittf", 12}, {"rating", 1875},
                        {"sex", "F"}, {"bday", "2/3/1990"}, {"edate", "LIFE"}});
        stored_ = entry_row(5);
        ASSERT_EQ(stored_.at("totalpaid").as_text(), "50");
    }

    static std::string file() { return std::get<0>(GetParam()); }
    static std::string message()
    {
        return file() == "players.mdb" ? "The player cannot be loaded." : "The player's entry cannot be loaded.";
    }

    // Types "Play" in the last name box and takes the first match with Enter, the file
    // held from the look-up on; notes what the screen shows while the message is up.
    void load_while_held(master& s)
    {
        s.name2->setFocus();
        QTest::keyClicks(s.name2, "Play");
        ASSERT_EQ(s.List1->count(), 1);
        held_file held((file() == "players.mdb" ? player_path : tournament_path) + file(), std::get<1>(GetParam()));
        expect_message_containing(message());
        figures_at_message_ = {};
        records_at_message_ = {};
        const auto watch = figure_watch::install(s, figures_at_message_, &records_at_message_);
        QTest::keyClick(s.List1, Qt::Key_Return);
    }

    // The screen as Clear leaves it, with "Play" in the last name box.
    std::vector<std::string> blank_but_typed(master& s)
    {
        std::vector<std::string> blank = record_picture(s);
        blank[0] = "Play";
        return blank;
    }

    std::vector<std::vector<std::string>> figures_at_message_;
    std::vector<std::vector<std::string>> records_at_message_;
    std::map<std::string, store::value> stored_;
};

TEST_P(player_not_loaded, leaves_nothing_of_the_player_and_the_next_look_up_finds_whom_it_should)
{
    ui::main_frame& w = open_main_window<ui::main_frame>();
    master& s = open_master();
    const std::vector<std::string> expected = blank_but_typed(s);
    const player_boxes player_before = stored_boxes(5);
    load_while_held(s);

    // Behind the message and after it: no field of the player in any box, no figure of a
    // half-loaded entry (a payment without the fees it pays).
    EXPECT_EQ(records_at_message_, std::vector<std::vector<std::string>>{expected});
    EXPECT_EQ(record_picture(s), expected);
    EXPECT_EQ(current_playernum, 0);
    const std::string no_heading = s.Label32->caption();
    EXPECT_EQ(figures_at_message_,
              (std::vector<std::vector<std::string>>{{"", "", "", "", "", "", "", no_heading, "", ""}}));
    EXPECT_EQ(no_heading, amount_due_heading(0));
    EXPECT_EQ(s.Frame3->caption(), "Entry not loaded");
    EXPECT_EQ(s.play_events->count(), 0);
    EXPECT_EQ(s.all_events->count(), 12);
    for (ui::text_box* b : {s.totalpd, s.adjust, s.partner, s.notes})
        EXPECT_EQ(b->text(), "");
    for (ui::label* f : {s.feetotal, s.totalowe, s.amtdue})
        EXPECT_EQ(f->caption(), "");
    EXPECT_EQ(s.checkin->value(), 0);
    EXPECT_FALSE(ui::is_shown(s.List1));
    EXPECT_TRUE(ui::is_shown(s.all_events));
    EXPECT_FALSE(s.all_events->isEnabled());
    EXPECT_FALSE(s.Frame3->isEnabled());
    EXPECT_FALSE(s.Frame4->isEnabled());
    for (QWidget* b : std::initializer_list<QWidget*>{s.Command1, s.chg, s.Command3, s.Command4})
        EXPECT_FALSE(ui::is_shown(b));
    screenshot(&s, "after_failed_load_" + file().substr(0, file().find('.')));

    // Work on the entry is not taken, and nothing can be saved: an event double clicked or
    // added from the menu, a payment typed, Save Event Information from the menu.
    double_click_row(s.all_events, 1);
    click_row(s.all_events, 1);
    ui::choose_menu_item(&s, "add_event_menu");
    QTest::mouseClick(s.add_events, Qt::LeftButton);
    QTest::keyClicks(s.totalpd, "99");
    ui::choose_menu_item(&s, "save_event_menu");
    EXPECT_EQ(s.play_events->count(), 0);
    EXPECT_EQ(s.totalpd->text(), "");
    EXPECT_EQ(s.feetotal->caption(), "");

    // Another player's last name typed over the one kept (a click in the box selects it):
    // the look-up lists him alone, and he loads whole.
    QTest::mouseClick(s.name2, Qt::LeftButton);
    QTest::keyClicks(s.name2, "Oth");
    EXPECT_EQ(s.name2->text(), "Oth");
    EXPECT_EQ(s.findname->text(), "Oth");
    ASSERT_TRUE(ui::is_shown(s.List1));
    EXPECT_EQ(s.List1->items(),
              std::vector<std::string>{lookup_line({"Other", "Ann", "2 Oak Ave", "Apt 3", "Peoria", "WI",
                                                    "53703", "77", 6})});
    QTest::keyClick(s.List1, Qt::Key_Return);
    EXPECT_EQ(current_playernum, 6);
    EXPECT_EQ(shown_boxes(s), stored_boxes(6));
    EXPECT_EQ(s.name3->text(), "Ann");
    EXPECT_EQ(s.birthdate->text(), "02-03-1990");
    EXPECT_EQ(s.Frame3->caption(), "Fees");
    EXPECT_TRUE(s.Frame4->isEnabled());

    // Clear asks nothing: the failed load left no work. The player loaded again with the
    // file free shows his record and his stored entry, which take work.
    QTest::mouseClick(s.Command2, Qt::LeftButton);
    s.name2->setFocus();
    QTest::keyClicks(s.name2, "Play");
    QTest::keyClick(s.List1, Qt::Key_Return);
    EXPECT_EQ(current_playernum, 5);
    EXPECT_EQ(shown_boxes(s), player_before);
    EXPECT_EQ(entered_codes(s), "01");
    EXPECT_EQ(s.totalpd->text(), "50.00");
    EXPECT_TRUE(ui::is_shown(s.Command4));
    EXPECT_EQ(s.Frame3->caption(), "Fees");
    QTest::mouseClick(s.Command2, Qt::LeftButton);

    // Exit and the main window's close ask nothing after a failed load, and write nothing.
    load_while_held(s);
    QTest::mouseClick(s.Exit, Qt::LeftButton);
    ui::do_events();
    EXPECT_EQ(ui::find_screen<master>(), nullptr);
    master& again = open_master();
    load_while_held(again);
    EXPECT_EQ(record_picture(again), expected);
    EXPECT_TRUE(w.close());
    ui::do_events();
    EXPECT_EQ(ui::find_screen<master>(), nullptr);
    EXPECT_EQ(entry_row(5), stored_);
    EXPECT_EQ(stored_boxes(5), player_before);
}

// The last name kept after a failed load is there to try again: with the file free, Enter
// in the last name box looks it up, and the player loads whole.
TEST_P(player_not_loaded, enter_in_the_last_name_box_tries_again)
{
    master& s = open_master();
    load_while_held(s);
    ASSERT_EQ(s.name2->text(), "Play");
    ASSERT_FALSE(ui::is_shown(s.List1));
    ASSERT_EQ(QApplication::focusWidget(), s.name2);
    EXPECT_EQ(s.name2->selectedText(), "Play");
    QTest::keyClick(s.name2, Qt::Key_Return);
    ASSERT_TRUE(ui::is_shown(s.List1));
    ASSERT_EQ(s.List1->count(), 1);
    EXPECT_EQ(lookup_line_playernum(s.List1->item_text(0)), 5);
    QTest::keyClick(s.List1, Qt::Key_Return);
    EXPECT_EQ(current_playernum, 5);
    EXPECT_EQ(shown_boxes(s), stored_boxes(5));
    EXPECT_EQ(entered_codes(s), "01");
    EXPECT_EQ(s.Frame3->caption(), "Fees");
}

// A report screen that opens the screen on a player by his number, with another player
// shown: when the load fails, neither player stays, and no name was typed to keep.
TEST_P(player_not_loaded, a_load_asked_by_another_screen_leaves_the_screen_blank)
{
    master& s = open_master();
    std::vector<std::string> blank = record_picture(s);
    s.name2->setFocus();
    QTest::keyClicks(s.name2, "Oth");
    QTest::keyClick(s.List1, Qt::Key_Return);
    ASSERT_EQ(current_playernum, 6);
    {
        held_file held((file() == "players.mdb" ? player_path : tournament_path) + file(), std::get<1>(GetParam()));
        expect_message_containing(message());
        show_player_entry(5L);
    }
    EXPECT_EQ(current_playernum, 0);
    EXPECT_EQ(record_picture(s), blank);
    EXPECT_EQ(s.Frame3->caption(), "Entry not loaded");
    EXPECT_EQ(s.play_events->count(), 0);
}

INSTANTIATE_TEST_SUITE_P(held_files, player_not_loaded,
                         ::testing::Combine(::testing::Values("tourny.mdb", "events.mdb", "players.mdb"),
                                            ::testing::Values(file_hold::locked, file_hold::missing)),
                         [](const auto& info) {
                             const std::string file = std::get<0>(info.param);
                             return file.substr(0, file.find('.')) + "_" + hold_name(std::get<1>(info.param));
                         });

// Names typed on the blank screen are typed work whatever the screen shows: with the
// look-up list put away (Escape) or still showing, Clear and Exit ask whether to add the new
// player. Cancel keeps the names, No lets them go and adds no one, Yes adds the player.
// While the list shows a player they match, the names alone may be a look-up: No is the
// default, so that Enter adds no second of a player listed; with the list away, or with
// more typed than the names, Yes is.
TEST_F(master_screen, names_typed_on_the_blank_screen_are_asked_about_on_leaving)
{
    add_player_row(1, "Smith", "John");
    const auto players = [] {
        auto t = open_players();
        return players_rs.record_count();
    };
    master* m = &open_master();
    const char* const question = "The new player Jo Smith is not added.\n\nAdd the player first?";
    for (bool exit : {false, true}) {
        for (bool list_away : {true, false}) {
            SCOPED_TRACE(std::string(exit ? "Exit" : "Clear") + (list_away ? ", the list away" : ", the list showing"));
            m->name2->setFocus();
            ui::send_keys(m->name2, "Smith");
            m->name3->setFocus();
            ui::send_keys(m->name3, "Jo");
            ASSERT_TRUE(ui::is_shown(m->List1));
            ASSERT_EQ(m->List1->count(), 1);
            if (list_away) {
                ui::send_keys(m->List1, "{ESC}");
                ASSERT_FALSE(ui::is_shown(m->List1));
            }
            EXPECT_EQ(current_playernum, 0);
            EXPECT_TRUE(m->holds_typed_work());
            ui::command_button* way = exit ? m->Exit : m->Command2;

            expect_message(question, ui::answer::cancel);
            QTest::mouseClick(way, Qt::LeftButton);
            ui::do_events();
            ASSERT_EQ(ui::find_screen<master>(), m);
            EXPECT_EQ(m->name2->text(), "Smith");
            EXPECT_EQ(m->name3->text(), "Jo");
            EXPECT_EQ(dialogs().history().back().default_button, list_away ? 1 : 2);

            expect_message(question, ui::answer::no);
            QTest::mouseClick(way, Qt::LeftButton);
            ui::do_events();
            if (exit) {
                EXPECT_EQ(ui::find_screen<master>(), nullptr);
                m = &open_master();
            } else {
                EXPECT_EQ(m->name2->text(), "");
                EXPECT_FALSE(m->holds_typed_work());
            }
            EXPECT_EQ(players(), 1);
        }
    }
    // A walk-in's address typed, then his last name put right: the list shows again, over
    // a new player's work.
    m->name2->setFocus();
    ui::send_keys(m->name2, "Smith");
    m->name3->setFocus();
    ui::send_keys(m->name3, "Jo");
    QTest::mouseClick(m->address1, Qt::LeftButton);
    ASSERT_FALSE(ui::is_shown(m->List1));
    QTest::keyClicks(m->address1, "9 Elm Rd");
    m->name2->setFocus();
    QTest::keyClick(m->name2, Qt::Key_End);
    QTest::keyClick(m->name2, Qt::Key_Backspace);
    QTest::keyClicks(m->name2, "h");
    ASSERT_TRUE(ui::is_shown(m->List1));
    ASSERT_EQ(m->List1->count(), 1);
    expect_message(question, ui::answer::yes);
    expect_message("Player Added.");
    QTest::mouseClick(m->Command2, Qt::LeftButton);
    EXPECT_EQ(dialogs().history()[dialogs().history().size() - 2].default_button, 1);
    EXPECT_EQ(players(), 2);
}

// Escape puts the look-up list away wherever the typing is: in either name box, where
// the focus stays while the list shows, and on the list itself.
TEST_F(master_screen, escape_puts_the_look_up_list_away)
{
    add_player_row(1, "Smith", "John");
    master& s = open_master();
    for (const char* where : {"name2", "name3", "List1"}) {
        SCOPED_TRACE(where);
        s.name2->setFocus();
        QTest::keyClicks(s.name2, "Smith");
        s.name3->setFocus();
        QTest::keyClicks(s.name3, "J");
        ASSERT_TRUE(ui::is_shown(s.List1));
        ASSERT_EQ(s.List1->count(), 1);
        QWidget* target = std::string(where) == "name2" ? static_cast<QWidget*>(s.name2)
                          : std::string(where) == "name3" ? static_cast<QWidget*>(s.name3)
                                                          : static_cast<QWidget*>(s.List1);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape);
        EXPECT_FALSE(ui::is_shown(s.List1));
        EXPECT_FALSE(ui::is_shown(s.Label16));
        EXPECT_TRUE(ui::is_shown(s.all_events));
        // The names stay as typed, and no one is loaded.
        EXPECT_EQ(s.name2->text(), "Smith");
        EXPECT_EQ(s.name3->text(), "J");
        EXPECT_EQ(current_playernum, 0);
        // The focus stays in the name box (from the list it goes to the last name box),
        // where Enter shows the look-up again rather than pressing Clear.
        QWidget* focus = QApplication::focusWidget();
        EXPECT_EQ(focus, target == s.List1 ? static_cast<QWidget*>(s.name2) : target);
        QTest::keyClick(focus, Qt::Key_Return);
        EXPECT_TRUE(ui::is_shown(s.List1));
        EXPECT_EQ(s.List1->count(), 1);
        EXPECT_EQ(s.name2->text(), "Smith");
        EXPECT_EQ(current_playernum, 0);
        // Clear: the names typed, a new player's, let go.
        expect_message("The new player J Smith is not added.\n\nAdd the player first?", ui::answer::no);
        QTest::mouseClick(s.Command2, Qt::LeftButton);
        ASSERT_EQ(s.name2->text(), "");
    }
}

// Enter in a name box while the look-up list is away looks up what the name boxes hold
// now, afresh, never the list put away: here a player added to the master list since
// the list was put away, and a player loaded from a wider look-up. While the list shows,
// Enter in a name box neither loads anyone nor changes the list.
TEST_F(master_screen, enter_in_a_name_box_looks_up_afresh_what_the_boxes_hold)
{
    add_player_row(1, "Smith", "John");
    add_player_row(2, "Smith", "Jane");
    add_player_row(3, "Jones", "Bob");
    master& s = open_master();
    auto listed = [&s] {
        std::vector<long> numbers;
        for (const std::string& line : s.List1->items())
            numbers.push_back(lookup_line_playernum(line));
        return numbers;
    };
    // Smith Al (numbers 4, then 5) comes before Smith Jane (2) and Smith John (1).
    std::vector<long> smiths{2, 1};
    for (ui::text_box* box : {s.name2, s.name3}) {
        SCOPED_TRACE(box->objectName().toStdString());
        if (s.holds_typed_work()) expect_message_containing("is not added.", ui::answer::no);
        QTest::mouseClick(s.Command2, Qt::LeftButton);
        s.name2->setFocus();
        QTest::keyClicks(s.name2, "Smith");
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(listed(), smiths);
        EXPECT_EQ(current_playernum, 0);
        QTest::keyClick(box, Qt::Key_Escape);
        ASSERT_FALSE(ui::is_shown(s.List1));

        const long added = box == s.name2 ? 4 : 5;
        add_player_row(added, "Smith", "Al");
        smiths.insert(smiths.begin() + (added - 4), added);
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_TRUE(ui::is_shown(s.List1));
        EXPECT_EQ(listed(), smiths);
    }

    // Jane loaded from the look-up of "Smith": Enter in a name box lists her alone, and
    // she stays loaded while the list shows.
    click_row(s.List1, 2);
    QTest::keyClick(s.List1, Qt::Key_Return);
    ASSERT_EQ(current_playernum, 2);
    ASSERT_FALSE(ui::is_shown(s.List1));
    ASSERT_EQ(s.List1->count(), 4);
    s.name3->setFocus();
    QTest::keyClick(s.name3, Qt::Key_Return);
    EXPECT_TRUE(ui::is_shown(s.List1));
    EXPECT_EQ(s.findname->text(), "Smith Jane");
    EXPECT_EQ(listed(), (std::vector<long>{2}));
    EXPECT_EQ(current_playernum, 2);
}

// A player asked for who is not in the master list (a number another screen hands over,
// or a player removed since the look-up listed him) loads no more than one whose file is
// held: the player shown before leaves the screen, with nothing of him to be added again
// as a new player, a message says why, and the next look-up finds whom it should.
TEST_F(master_screen, a_player_not_in_the_master_list_leaves_no_player_shown)
{
    add_player_row(1, "Smith", "John", {{"city", "Peoria"}, {"korbanum", "77"}});
    add_player_row(2, "Jones", "Bob");
    master& s = open_master();
    const std::vector<std::string> blank = record_picture(s);
    s.name2->setFocus();
    ui::send_keys(s.name2, "Smith");
    ui::send_keys(s.List1, "{ENTER}");
    ASSERT_EQ(current_playernum, 1);

    expect_message("Player 99 is not in the master list.");
    show_player_entry(99L);
    EXPECT_EQ(current_playernum, 0);
    EXPECT_EQ(record_picture(s), blank);
    EXPECT_FALSE(ui::is_shown(s.Command1));

    // Jones listed, then gone from the master list before he is picked: the last name
    // typed stays, and the look-up typed next finds Smith alone.
    s.name2->setFocus();
    ui::send_keys(s.name2, "^aJon");
    ASSERT_EQ(s.List1->count(), 1);
    {
        auto players = open_players();
        players_rs.seek("=", 2L);
        players_rs.remove();
    }
    expect_message("Player 2 is not in the master list.");
    ui::send_keys(s.List1, "{ENTER}");
    std::vector<std::string> typed = blank;
    typed[0] = "Jon";
    EXPECT_EQ(record_picture(s), typed);
    EXPECT_EQ(QApplication::focusWidget(), s.name2);
    ui::send_keys(s.name2, "Smi");
    ASSERT_EQ(s.List1->count(), 1);
    ui::send_keys(s.List1, "{ENTER}");
    EXPECT_EQ(current_playernum, 1);
    EXPECT_EQ(s.city->text(), "Peoria");
}

// A player whose record cannot be read when picked from the look-up: the player shown
// before has been settled to make way (here his changes dropped), so the screen holds no
// player at all, only the last name typed; nothing is asked or written after.
TEST_F(master_screen, a_player_that_cannot_be_loaded_leaves_no_player_shown)
{
    add_player_row(1, "Smith", "John");
    add_player_row(2, "Jones", "Bob");
    master& s = open_master();
    s.name2->setFocus();
    ui::send_keys(s.name2, "Jones");
    ui::send_keys(s.List1, "{ENTER}");
    ASSERT_EQ(current_playernum, 2);
    s.city->setFocus();
    ui::send_keys(s.city, "^aPeoria");

    s.name3->setFocus();
    ui::send_keys(s.name3, "^a{BS}");
    s.name2->setFocus();
    ui::send_keys(s.name2, "^aSmith");
    ASSERT_EQ(s.List1->count(), 1);
    {
        held_file held(player_path + "players.mdb", file_hold::locked);
        expect_message("The player information of Bob Jones has changes that are not saved.\n\nSave them first?",
                       ui::answer::no);
        expect_message_containing("The player cannot be loaded.");
        ui::send_keys(s.List1, "{ENTER}");
    }
    EXPECT_EQ(current_playernum, 0);
    EXPECT_EQ(s.name2->text(), "Smith");
    EXPECT_EQ(s.city->text(), "");
    for (QWidget* b : std::initializer_list<QWidget*>{s.Command1, s.chg, s.Command3, s.Command4})
        EXPECT_FALSE(ui::is_shown(b));
    QTest::mouseClick(s.Exit, Qt::LeftButton);
    ui::do_events();
    EXPECT_EQ(ui::find_screen<master>(), nullptr);
    EXPECT_EQ(player_field(2, "city").as_text(), "Springfield");
    EXPECT_EQ(player_field(1, "city").as_text(), "Springfield");
}
