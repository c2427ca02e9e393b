// Events, eligibility and money on the Player Entry Screen, driven through its controls.
#include "players/screens/master.h"
#include "support/qt/mouse.h"
#include "players_fixture.h"

#include "platform/ui/controls.h"
#include "platform/ui/keys.h"
#include <QTest>

namespace {

struct event_fields {
    int number;
    std::string name;
    std::map<std::string, store::value> fields;  // ety, rcr, price, irt, ...
};

std::string entered_codes(const master& s)
{
    std::string codes;
    for (const auto& item : s.play_events->items())
        codes += item.substr(0, 2);
    return codes;
}

// Selects the listed items of the events listing whose codes are given, and adds them.
void add_codes(master& s, std::initializer_list<int> numbers)
{
    for (int n : numbers)
        for (int i = 0; i < s.all_events->count(); ++i)
            if (std::stoi(s.all_events->item_text(i).substr(0, 2)) == n && !s.all_events->selected(i))
                click_row(s.all_events, i);
    s.add_events->click();
}

void remove_codes(master& s, std::initializer_list<int> numbers)
{
    for (int n : numbers)
        for (int i = 0; i < s.play_events->count(); ++i)
            if (std::stoi(s.play_events->item_text(i).substr(0, 2)) == n)
                click_row(s.play_events, i);
    s.rem_events->click();
}

}  // namespace

class entry_fees : public players_test {
protected:
    static void add_events(const std::vector<event_fields>& events)
    {
        auto e = open_events();
        for (const auto& ev : events) {
            events_rs.add_new();
            events_rs.set("EventNum", ev.number);
            events_rs.set("EventName", ev.name);
            for (const auto& [field, v] : ev.fields)
                events_rs.set(field, v);
            events_rs.update();
        }
    }

    static store::value dollars(const char* amount) { return store::currency::from_text(amount); }

    master& open_master()
    {
        master& s = ui::show_screen<master>();
        ui::activate(&s);
        return s;
    }

    // Clear, dropping changes to the entry shown (No to the question).
    void clear(master& s)
    {
        if (s.has_unsaved_entry_work())
            expect_message_containing("has changes that are not saved", ui::answer::no);
        s.Command2->click();
    }
    // Shows another player; changes to the entry shown before are dropped (No to the
    // question).
    void load(master& s, const std::string& last)
    {
        if (s.has_unsaved_entry_work())
            expect_message_containing("has changes that are not saved", ui::answer::no);
        s.name3->set_text("");
        s.name2->set_text(last);
        ui::send_keys(s.List1, "{ENTER}");
        ASSERT_NE(current_playernum, 0) << last;
    }
};

TEST_F(entry_fees, refused_events_are_entered_marked_with_a_beep)
{
    add_events({{1, "U1800", {{"ety", 1}, {"rcr", 1800}, {"mnr", 1000}}},
                {2, "OVER 40", {{"ety", 2}, {"aty", 0}, {"acr", 40}}},
                {3, "WOMEN", {{"sex", 2}}},
                {4, "OPEN SINGLES", {}},
                {5, "U1800 OVER 40", {{"ety", 3}, {"rcr", 1800}, {"aty", 0}, {"acr", 40}}}});
    add_player_row(1, "Rated", "High", {{"rating", 1800}, {"bday", "06/01/1990"}, {"sex", "M"}});
    add_player_row(2, "Unknown", "Birth", {{"rating", 1799}, {"bday", " "}, {"sex", "F"}});
    master& s = open_master();

    load(s, "Rated");
    add_codes(s, {1, 2, 3, 4});
    ASSERT_EQ(s.play_events->count(), 4);
    EXPECT_EQ(s.play_events->item_text(0), "01\u00B9  U1800");
    EXPECT_EQ(s.play_events->item_text(1), "02\u00B9  OVER 40");  // 35 calendar years old
    EXPECT_EQ(s.play_events->item_text(2), "03\u00B9  WOMEN");
    EXPECT_EQ(s.play_events->item_text(3), "04 - OPEN SINGLES");
    EXPECT_EQ(dialogs().beeps(), 3);
    screenshot(&s, "refused");
    EXPECT_EQ(s.Label33->caption(), "\u00B9 - An error with this event.");

    // Returned, a refused event loses its mark and reads as the listing shows every event;
    // the codes are stored all the same.
    remove_codes(s, {1});
    EXPECT_EQ(s.all_events->item_text(0), "01 - U1800");
    EXPECT_EQ(entered_codes(s), "020304");
    expect_message("Player Events Saved.");
    s.Command3->click();
    EXPECT_EQ(entry_row(1).at("Events").as_text(), "020304");

    // Loaded again, the marks are worked out afresh: a lower rating now passes U1800.
    {
        auto p = open_players();
        players_rs.seek("=", 1L);
        players_rs.edit();
        players_rs.set("rating", 1500);
        players_rs.update();
    }
    load(s, "Rated");
    EXPECT_EQ(s.play_events->item_text(0), "02\u00B9  OVER 40");
    EXPECT_EQ(s.play_events->item_text(2), "04 - OPEN SINGLES");

    // With no birth date, the age rules count from 1980, but nothing is written into
    // the birth date box, so Change Player keeps the stored date.
    load(s, "Unknown");
    EXPECT_EQ(s.birthdate->text(), "");
    add_codes(s, {2, 3, 5});
    // (the events that came back from the last player read as a fresh listing's)
    EXPECT_EQ(s.play_events->item_text(0), "02 - OVER 40");   // 45 years
    EXPECT_EQ(s.play_events->item_text(1), "03 - WOMEN");
    EXPECT_EQ(s.play_events->item_text(2), "05 - U1800 OVER 40");
    EXPECT_EQ(s.birthdate->text(), "");
    EXPECT_EQ(s.bday->text(), "01011901");
    expect_message_containing("has changes that are not saved", ui::answer::no);
    expect_message("Player Information Saved.");
    s.chg->click();
    EXPECT_EQ(player_field(2, "bday").as_text(), " ");
}

TEST_F(entry_fees, by_event_fees_follow_additions_and_removals)
{
    tournament_settings.registration_fee = 10;
    add_events({{1, "A", {{"price", dollars("10")}}},
                {2, "B", {{"price", dollars("15")}}},
                {3, "C", {{"price", dollars("7.35")}}}});
    add_player_row(1, "Payer", "Pat");
    master& s = open_master();
    load(s, "Payer");
    EXPECT_EQ(s.feetotal->caption(), "0.00");

    add_codes(s, {1, 2});
    EXPECT_EQ(s.feetotal->caption(), "25.00");
    EXPECT_EQ(s.totalowe->caption(), "35.00");
    remove_codes(s, {1});
    EXPECT_EQ(s.feetotal->caption(), "15.00");
    add_codes(s, {1, 3});
    EXPECT_EQ(s.feetotal->caption(), "32.35");
    EXPECT_EQ(s.totalowe->caption(), "42.35");

    // A double click moves the item clicked.
    double_click_row(s.play_events, 2);
    EXPECT_EQ(entered_codes(s), "0102");
    EXPECT_EQ(s.feetotal->caption(), "25.00");
    double_click_row(s.all_events, 0);
    EXPECT_EQ(entered_codes(s), "010203");
    remove_codes(s, {1, 2, 3});
    EXPECT_EQ(s.feetotal->caption(), "0.00");
    EXPECT_EQ(s.totalowe->caption(), "10.00");
    EXPECT_EQ(s.adjust->text(), "0.00");
}

TEST_F(entry_fees, by_table_fees_use_the_players_own_fee_table)
{
    tournament_settings.fee_by_table = 1;
    tournament_settings.junior_cutoff = "09011987";
    for (int k = 1; k <= 10; ++k) {
        tournament_settings.adult_fee_table[k] = 20.0f + 10.0f * static_cast<float>(k - 1);
        tournament_settings.junior_fee_table[k] = 12.5f * static_cast<float>(k);
    }
    std::vector<event_fields> events;
    for (int n = 1; n <= 14; ++n)
        events.push_back({n, "EVENT " + std::to_string(n), {{"price", dollars("99")}}});
    add_events(events);
    add_player_row(1, "Adult", "Al", {{"bday", "03/15/1980"}});
    add_player_row(2, "Junior", "Jo", {{"bday", "03/15/1995"}});
    master& s = open_master();

    load(s, "Adult");
    add_codes(s, {1, 2, 3});  // entries 1 and 2 are shown on the way
    EXPECT_EQ(s.feetotal->caption(), "40.00");
    remove_codes(s, {2});
    EXPECT_EQ(s.feetotal->caption(), "30.00");
    // Beyond ten events: entry 10 (110) and 10 more for each event past the tenth.
    add_codes(s, {2, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    ASSERT_EQ(s.play_events->count(), 12);
    EXPECT_EQ(s.feetotal->caption(), "130.00");
    remove_codes(s, {12});
    EXPECT_EQ(s.feetotal->caption(), "120.00");

    // The loaded player's own birth date chooses the junior table.
    load(s, "Junior");
    EXPECT_EQ(s.play_events->count(), 0);
    add_codes(s, {1, 2, 3});
    EXPECT_EQ(s.feetotal->caption(), "37.50");
    EXPECT_EQ(s.bday->text(), "03151995");

    // So does a player added on the screen with his birth date.
    clear(s);
    ui::send_keys(s.name2, "New");
    ui::send_keys(s.name3, "Kid");
    ui::send_keys(s.List1, "{ESC}");
    s.birthdate->set_text("10-02-2010");
    expect_message("Player Added.");
    s.Command1->click();
    ASSERT_NE(current_playernum, 0);
    add_codes(s, {4, 5});
    EXPECT_EQ(s.feetotal->caption(), "25.00");
    // ... and one added without a birth date pays the adult table.
    clear(s);
    ui::send_keys(s.name2, "Ageless");
    ui::send_keys(s.name3, "Ann");
    ui::send_keys(s.List1, "{ESC}");
    expect_message("Player Added.");
    s.Command1->click();
    add_codes(s, {4, 5});
    EXPECT_EQ(s.feetotal->caption(), "30.00");
}

TEST_F(entry_fees, rating_fee_once_and_settings_put_back_into_range)
{
    tournament_settings.rating_fee = 4;
    tournament_settings.registration_fee = 150;  // out of range: charged as 0 once checked
    add_events({{1, "RATED A", {{"irt", 1}}}, {2, "RATED B", {{"irt", 1}}}, {3, "FUN", {}}});
    add_player_row(1, "Rated", "Ray");
    master& s = open_master();
    EXPECT_EQ(s.regist->caption(), "150.00");
    load(s, "Rated");
    add_codes(s, {3});
    EXPECT_EQ(s.ratefee->caption(), "0.00");
    add_codes(s, {1, 2});
    EXPECT_EQ(s.ratefee->caption(), "4.00");
    remove_codes(s, {1});
    EXPECT_EQ(s.ratefee->caption(), "4.00");
    remove_codes(s, {2});
    EXPECT_EQ(s.ratefee->caption(), "0.00");
    EXPECT_EQ(tournament_settings.registration_fee, 0);
    clear(s);
    EXPECT_EQ(s.regist->caption(), ".00");

    // A rating fee below a dollar is charged as 0 from the first check on.
    tournament_settings.rating_fee = 0.5f;
    load(s, "Rated");
    add_codes(s, {1});
    EXPECT_EQ(s.ratefee->caption(), ".00");
    EXPECT_EQ(tournament_settings.rating_fee, 0);
}

TEST_F(entry_fees, money_figures_totals_and_the_stored_texts)
{
    tournament_settings.registration_fee = 10;
    tournament_settings.late_fee = 5;
    tournament_settings.button_desc[1] = "T-Shirt";
    tournament_settings.button_price[1] = 3;
    add_events({{1, "OPEN", {{"price", dollars("25")}}}, {2, "DOUBLES", {{"price", dollars("12.5")}}}});
    add_player_row(1, "Money", "Mo");
    master& s = open_master();
    load(s, "Money");
    add_codes(s, {1});
    s.but_late->click();
    EXPECT_EQ(s.latefee->caption(), "5.00");
    s.but_misc[0]->click();
    EXPECT_EQ(s.qty[0]->text(), "1");
    s.qty[0]->setFocus();
    s.qty[0]->set_text("2");
    s.adjust->setFocus();  // leaving the quantity box counts it
    EXPECT_EQ(s.misc_fee->caption(), "6.00");

    // The adjustment takes digits, "-" and "." only; Backspace edits.
    s.adjust->set_text("");
    ui::send_keys(s.adjust, "-4x{BS}4");
    EXPECT_EQ(s.adjust->text(), "-4");
    s.totalpd->setFocus();
    EXPECT_EQ(s.adjust->text(), "-4.00");
    EXPECT_EQ(s.totalowe->caption(), "42.00");
    EXPECT_EQ(s.amtdue->caption(), "42.00");

    // Total Paid takes no minus sign.
    ui::send_keys(s.totalpd, "-50");
    EXPECT_EQ(s.totalpd->text(), "50");
    EXPECT_EQ(s.amtdue->caption(), "-8.00");
    EXPECT_EQ(s.Label32->caption(), "Refund");
    // Raising the event fees turns the heading back as soon as nothing is refunded.
    add_codes(s, {2});
    EXPECT_EQ(s.totalowe->caption(), "54.50");
    EXPECT_EQ(s.amtdue->caption(), "4.50");
    EXPECT_EQ(s.Label32->caption(), "Amt Due");
    remove_codes(s, {2});
    ui::send_keys(s.totalpd, "{BS}{BS}42");
    EXPECT_EQ(s.amtdue->caption(), "0.00");
    EXPECT_EQ(s.Label32->caption(), "Amt Due");
    s.checkin->click();
    screenshot(&s, "fees");

    expect_message("Player Events Saved.");
    s.Command3->click();
    const auto row = entry_row(1);
    EXPECT_EQ(row.at("Events").as_text(), "01");
    EXPECT_EQ(row.at("totaldue").as_text(), "42");
    EXPECT_EQ(row.at("totalpaid").as_text(), "42");
    EXPECT_EQ(row.at("adj").as_text(), "-4");
    EXPECT_EQ(row.at("misc_but").as_text(), "   1   0   0   0   0   0   0   0   0   0");
    EXPECT_EQ(row.at("misc_qty").as_text(), "   2" + std::string(36, ' '));
    EXPECT_EQ(row.at("late").as_int(), 1);
    EXPECT_EQ(row.at("chin").as_int(), 2);

    // Loaded back, every figure is rebuilt to what was saved.
    load(s, "Money");
    EXPECT_EQ(s.feetotal->caption(), "25.00");
    EXPECT_EQ(s.latefee->caption(), "5.00");
    EXPECT_EQ(s.misc_fee->caption(), "6.00");
    EXPECT_EQ(s.adjust->text(), "-4.00");
    EXPECT_EQ(s.totalowe->caption(), "42.00");
    EXPECT_EQ(s.totalpd->text(), "42.00");
    EXPECT_EQ(s.amtdue->caption(), "0.00");
    EXPECT_EQ(s.checkin->value(), 2);
}

TEST_F(entry_fees, an_amount_beyond_what_the_desk_takes_is_refused_naming_its_box)
{
    add_events({{1, "OPEN", {{"price", dollars("25")}}}});
    add_player_row(1, "Money", "Mo", {{"tourn", -1}});
    add_entry_row(1, {{"Events", "01"}, {"totaldue", "25"}, {"totalpaid", "5"}, {"adj", "0"},
                      {"misc_but", std::string(40, ' ')}, {"misc_qty", std::string(40, ' ')}});
    const auto stored = entry_row(1);
    master& s = open_master();
    load(s, "Money");
    ASSERT_EQ(s.totalpd->text(), "5.00");

    // Typed key by key, every digit stays in the box: Save names the amount and the box,
    // and stores nothing.
    const struct {
        ui::text_box* box;
        std::string typed, message;
    } refused[] = {
        {s.totalpd, std::string(20, '9'),
         "Total Paid: \"99999999999999999999\" is more than 9999.99, the largest amount the desk takes."},
        {s.totalpd, "10000", "Total Paid: \"10000\" is more than 9999.99, the largest amount the desk takes."},
        {s.totalpd, "9999.995", "Total Paid: \"10000\" is more than 9999.99, the largest amount the desk takes."},
        // The Adjustment is named with what it makes the Total Owed, never the total alone.
        {s.adjust, "-10000",
         "Adjustment: \"-10000\" is less than -9999.99, the largest credit the desk takes. With it the Total Owed "
         "would be -9975.00."},
        {s.adjust, "10000",
         "Adjustment: \"10000\" is more than 9999.99, the largest amount the desk takes. With it the Total Owed "
         "would be 10025.00."},
        {s.adjust, "9975",
         "Adjustment: \"9975\" would make the Total Owed 10000.00, more than 9999.99, the largest amount the desk "
         "takes."},
    };
    for (const auto& r : refused) {
        s.totalpd->set_text("5.00");
        s.adjust->set_text("0.00");
        r.box->setFocus();
        ui::send_keys(r.box, "{END}+{HOME}{DEL}" + r.typed);
        ASSERT_EQ(r.box->text(), r.typed);
        expect_message(r.message + " Nothing was saved.");
        s.Command3->click();
        EXPECT_EQ(entry_row(1), stored) << r.typed;
        EXPECT_EQ(current_playernum, 1);  // the screen keeps what was typed
    }

    // An Adjustment that makes the largest total is taken.
    s.totalpd->set_text("5.00");
    s.adjust->setFocus();
    ui::send_keys(s.adjust, "{END}+{HOME}{DEL}9974.99");
    expect_message("Player Events Saved.");
    s.Command3->click();
    EXPECT_EQ(entry_row(1).at("adj").as_text(), "9974.99");
    EXPECT_EQ(entry_row(1).at("totaldue").as_text(), "9999.99");
    load(s, "Money");

    // The largest amount is taken.
    s.adjust->set_text("0.00");
    s.totalpd->setFocus();
    ui::send_keys(s.totalpd, "{END}+{HOME}{DEL}9999.99");
    EXPECT_EQ(s.amtdue->caption(), "-9974.99");
    expect_message("Player Events Saved.");
    s.Command3->click();
    EXPECT_EQ(entry_row(1).at("totalpaid").as_text(), "9999.99");
    EXPECT_EQ(entry_row(1).at("totaldue").as_text(), "25");
}

// Cents typed after a comma are cents: "12,50" paid is 12.50, never 1250.
TEST_F(entry_fees, total_paid_and_adjustment_take_a_decimal_comma_as_the_point)
{
    add_events({{1, "OPEN", {{"price", dollars("25")}}}});
    add_player_row(1, "Comma", "Cy", {{"tourn", -1}});
    add_entry_row(1, {{"Events", "01"}, {"totaldue", "25"}, {"totalpaid", "0"}, {"adj", "0"},
                      {"misc_but", std::string(40, ' ')}, {"misc_qty", std::string(40, ' ')}});
    master& s = open_master();
    load(s, "Comma");

    s.totalpd->setFocus();
    ui::send_keys(s.totalpd, "{END}+{HOME}{DEL}12,50");
    EXPECT_EQ(s.totalpd->text(), "12,50");
    EXPECT_EQ(s.amtdue->caption(), "12.50");
    s.adjust->setFocus();
    ui::send_keys(s.adjust, "{END}+{HOME}{DEL}-2,5");
    EXPECT_EQ(s.totalowe->caption(), "22.50");
    s.totalpd->setFocus();  // leaving the Adjustment writes it with its point
    EXPECT_EQ(s.adjust->text(), "-2.50");
    EXPECT_EQ(s.amtdue->caption(), "10.00");
    expect_message("Player Events Saved.");
    s.Command3->click();
    auto want = entry_row(1);
    EXPECT_EQ(want.at("totalpaid").as_text(), "12.5");
    EXPECT_EQ(want.at("adj").as_text(), "-2.5");
    EXPECT_EQ(want.at("totaldue").as_text(), "22.5");

    // A comma that may not be the decimal mark is refused naming its box, nothing saved,
    // and the typing stays.
    load(s, "Comma");
    const std::string comma = "\" has a comma that cannot be its decimal mark. Type the cents after one comma or "
                              "point, as 20,50 or 20.50, and no thousands separator. Nothing was saved.";
    const struct {
        ui::text_box* box;
        std::string typed, message;
    } refused[] = {
        {s.totalpd, "1,234", "Total Paid: \"1,234" + comma},
        {s.totalpd, "1,2,3", "Total Paid: \"1,2,3" + comma},
        {s.totalpd, "12,", "Total Paid: \"12," + comma},
        {s.adjust, "1,234", "Adjustment: \"1,234" + comma},
        {s.adjust, "-1.5,0", "Adjustment: \"-1.5,0" + comma},
    };
    for (const auto& r : refused) {
        s.totalpd->set_text("12.50");
        s.adjust->set_text("-2.50");
        r.box->setFocus();
        ui::send_keys(r.box, "{END}+{HOME}{DEL}" + r.typed);
        s.Command3->setFocus();  // leaving the box
        ASSERT_EQ(r.box->text(), r.typed);
        expect_message(r.message);
        s.Command3->click();
        EXPECT_EQ(entry_row(1), want) << r.typed;
        EXPECT_EQ(r.box->text(), r.typed);
        EXPECT_EQ(current_playernum, 1);
    }

    // A key the boxes cannot take gives the beep.
    for (ui::text_box* box : {s.totalpd, s.adjust}) {
        box->set_text("5");
        box->setFocus();
        const int beeps = dialogs().beeps();
        ui::send_keys(box, "{END}x$ ");
        EXPECT_EQ(box->text(), "5");
        EXPECT_EQ(dialogs().beeps(), beeps + 3);
    }
}

TEST_F(entry_fees, late_fee_fee_buttons_and_check_in)
{
    tournament_settings.late_fee = 5;
    tournament_settings.button_desc[1] = "Lunch";
    tournament_settings.button_price[1] = 7.25f;
    add_player_row(1, "Late", "Lou", {{"tourn", -1}});
    add_entry_row(1, {{"Events", " "}, {"totaldue", "0"}, {"totalpaid", "0"}, {"adj", "0"},
                      {"misc_but", "   1" + std::string(36, ' ')},
                      {"misc_qty", "   0" + std::string(36, ' ')}});
    master& s = open_master();
    load(s, "Late");

    // The late fee is the settings' late fee while checked and 0 otherwise, also when
    // the settings changed in between.
    s.but_late->click();
    EXPECT_EQ(s.latefee->caption(), "5.00");
    tournament_settings.late_fee = 7;
    s.but_late->click();
    EXPECT_EQ(s.latefee->caption(), "0.00");
    s.but_late->click();
    EXPECT_EQ(s.latefee->caption(), "7.00");
    s.but_late->click();

    // A bought button loaded with quantity 0 adds nothing until a quantity is typed.
    EXPECT_EQ(s.but_misc[0]->value(), 1);
    EXPECT_EQ(s.qty[0]->text(), "0");
    EXPECT_EQ(s.misc_fee->caption(), "0.00");
    s.qty[0]->setFocus();
    s.qty[0]->set_text("3");
    EXPECT_EQ(s.misc_fee->caption(), "0.00");
    s.adjust->setFocus();
    EXPECT_EQ(s.misc_fee->caption(), "21.75");
    // Unchecked, the quantity hides and drops out; checked again, it comes back.
    s.but_misc[0]->click();
    EXPECT_FALSE(ui::is_shown(s.qty[0]));
    EXPECT_EQ(s.misc_fee->caption(), "0.00");
    s.but_misc[0]->click();
    EXPECT_EQ(s.qty[0]->text(), "3");
    EXPECT_EQ(s.misc_fee->caption(), "21.75");
    EXPECT_EQ(s.totalowe->caption(), "21.75");

    // Checked In: a click checks the player in (dimmed and checked); another click
    // takes the check-in back.
    s.checkin->click();
    EXPECT_EQ(s.checkin->value(), 2);
    s.checkin->click();
    EXPECT_EQ(s.checkin->value(), 0);
    s.checkin->click();
    EXPECT_EQ(s.checkin->value(), 2);

    // A quantity longer than the four characters its field keeps is refused, naming the
    // button: stored, it would be cut to its last four while the fees count it whole.
    const auto stored = entry_row(1);
    s.qty[0]->setFocus();
    ui::send_keys(s.qty[0], "{END}+{HOME}{DEL}12345");
    s.adjust->setFocus();
    EXPECT_EQ(s.misc_fee->caption(), "89501.25");
    expect_message("Qty. of Lunch: \"12345\" is longer than the 4 characters the entry keeps. Nothing was saved.");
    s.Command3->click();
    EXPECT_EQ(entry_row(1), stored);
    s.qty[0]->setFocus();
    ui::send_keys(s.qty[0], "{END}+{HOME}{DEL}3");
    s.adjust->setFocus();

    expect_message("Player Events Saved.");
    s.Command3->click();
    EXPECT_EQ(entry_row(1).at("misc_qty").as_text(), "   3   0   0   0   0   0   0   0   0   0");
    EXPECT_EQ(entry_row(1).at("chin").as_int(), 2);
    EXPECT_EQ(entry_row(1).at("late").as_int(), 0);
    EXPECT_EQ(entry_row(1).at("totaldue").as_text(), "21.75");

    // On each side of the four characters the field keeps: four are stored whole, five
    // refused with the stored entry unchanged; one fills the field from the right.
    const struct {
        const char* typed;
        const char* stored_field;  // nothing: refused
        const char* misc_fee;
        const char* totaldue;
    } quantities[] = {{"1000", "1000", "7250.00", "7250"}, {"10000", nullptr, "72500.00", nullptr},
                      {"1", "   1", "7.25", "7.25"}};
    for (const auto& q : quantities) {
        SCOPED_TRACE(q.typed);
        load(s, "Late");  // a save clears the screen
        const auto before = entry_row(1);
        s.qty[0]->setFocus();
        QTest::keyClick(s.qty[0], Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(s.qty[0], q.typed);
        EXPECT_EQ(s.qty[0]->text(), q.typed);
        s.adjust->setFocus();
        EXPECT_EQ(s.misc_fee->caption(), q.misc_fee);
        if (!q.stored_field) {
            expect_message(std::string("Qty. of Lunch: \"") + q.typed +
                           "\" is longer than the 4 characters the entry keeps. Nothing was saved.");
            QTest::mouseClick(s.Command3, Qt::LeftButton);
            EXPECT_EQ(entry_row(1), before);
            continue;
        }
        expect_message("Player Events Saved.");
        QTest::mouseClick(s.Command3, Qt::LeftButton);
        EXPECT_EQ(entry_row(1).at("misc_qty").as_text(), std::string(q.stored_field) + "   0   0   0   0   0   0   0   0   0");
        EXPECT_EQ(entry_row(1).at("totaldue").as_text(), q.totaldue);
    }
}

TEST_F(entry_fees, events_that_cannot_be_read_move_nothing)
{
    add_events({{1, "A", {{"price", dollars("10")}}}, {2, "B", {}}});
    add_player_row(1, "Stuck", "Stu");
    master& s = open_master();
    load(s, "Stuck");
    add_codes(s, {1});
    ASSERT_EQ(entered_codes(s), "01");

    files::remove_file(tournament_path + "events.mdb");
    click_row(s.all_events, 0);
    expect_message_containing("The events cannot be read, so no event was moved.");
    s.add_events->click();
    EXPECT_EQ(entered_codes(s), "01");
    EXPECT_EQ(s.all_events->count(), 1);
    click_row(s.play_events, 0);
    expect_message_containing("events.mdb");
    s.rem_events->click();
    EXPECT_EQ(entered_codes(s), "01");
    EXPECT_EQ(s.feetotal->caption(), "10.00");
}

// No total counts a money box that holds what its save would refuse: while the Adjustment
// holds no amount the desk takes, Total Owed and Amount Due show nothing; while Total Paid
// does, Amount Due shows nothing. The figures come back once the box holds an amount, and
// Save refuses whatever left a figure empty, storing nothing.
TEST_F(entry_fees, no_total_counts_a_box_its_save_would_refuse)
{
    tournament_settings.registration_fee = 0;
    add_events({{1, "OPEN", {}}});
    add_player_row(1, "Money", "Mo", {{"tourn", -1}});
    add_entry_row(1, {{"Events", " "}, {"totaldue", "0"}, {"totalpaid", "0"}, {"adj", "0"},
                      {"misc_but", std::string(40, ' ')}, {"misc_qty", std::string(40, ' ')}});
    const auto stored = entry_row(1);
    master& s = open_master();
    load(s, "Money");
    ASSERT_EQ(s.totalowe->caption(), "0.00");

    const struct {
        bool adjustment;  // else Total Paid
        std::string typed, owed, due, heading;
    } cases[] = {
        {true, "1,234", "", "", "Amt Due"},
        {true, "12,5", "12.50", "12.50", "Amt Due"},
        {true, "9999.99", "9999.99", "9999.99", "Amt Due"},
        {true, "9999.994", "9999.99", "9999.99", "Amt Due"},
        {true, "9999.995", "", "", "Amt Due"},
        {true, "10000", "", "", "Amt Due"},
        {true, "-9999.99", "-9999.99", "-9999.99", "Refund"},
        {true, "-10000", "", "", "Amt Due"},
        {true, "-", "", "", "Amt Due"},
        {true, "1.2.3", "", "", "Amt Due"},
        {true, "", "0.00", "0.00", "Amt Due"},
        {false, "1,234", "0.00", "", "Amt Due"},
        {false, "9999.99", "0.00", "-9999.99", "Refund"},
        {false, "10000", "0.00", "", "Amt Due"},
        {false, "1.2.3", "0.00", "", "Amt Due"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.adjustment ? "Adjustment " : "Total Paid ") + c.typed);
        ui::text_box* box = c.adjustment ? s.adjust : s.totalpd;
        box->setFocus();
        ui::send_keys(box, "{END}+{HOME}{DEL}" + c.typed);
        ASSERT_EQ(box->text(), c.typed);
        EXPECT_EQ(s.totalowe->caption(), c.owed);
        EXPECT_EQ(s.amtdue->caption(), c.due);
        EXPECT_EQ(s.Label32->caption(), c.heading);
        if (c.owed.empty() || c.due.empty()) {
            expect_message_containing("Nothing was saved.");
            s.Command3->click();
            EXPECT_EQ(entry_row(1), stored);
            EXPECT_EQ(current_playernum, 1);
        }
        // The box holds an amount again: the figures come back.
        ui::send_keys(box, "{END}+{HOME}{DEL}0");
        EXPECT_EQ(s.totalowe->caption(), "0.00");
        EXPECT_EQ(s.amtdue->caption(), "0.00");
    }

    // An Adjustment stored as no number loads as it is: no total, and Save names it.
    clear(s);
    {
        auto tourny = open_tourny();
        tourny_rs.seek("=", 1L);
        tourny_rs.edit();
        tourny_rs.set("adj", "abc");
        tourny_rs.update();
    }
    const auto with_text = entry_row(1);
    load(s, "Money");
    EXPECT_EQ(s.adjust->text(), "abc");
    EXPECT_EQ(s.totalowe->caption(), "");
    EXPECT_EQ(s.amtdue->caption(), "");
    expect_message("Adjustment: \"abc\" is not a number. Nothing was saved.");
    s.Command3->click();
    EXPECT_EQ(entry_row(1), with_text);
    s.adjust->setFocus();
    ui::send_keys(s.adjust, "{END}+{HOME}{DEL}2");
    EXPECT_EQ(s.totalowe->caption(), "2.00");
    EXPECT_EQ(s.amtdue->caption(), "2.00");
}

// A rating raised past the limit of an event entered: the event is marked as soon as the
// rating box is left, with a beep, as on loading the player, and Change Player stores the
// rating without asking about the entry (a mark is the screen's, not the entry's); loaded
// again the event is marked, and a rating lowered below the limit takes the mark away.
TEST_F(entry_fees, a_rating_raised_past_an_entered_events_limit_marks_it_at_once)
{
    add_events({{1, "U1800", {{"ety", 1}, {"rcr", 1800}}}, {2, "OPEN", {}}});
    add_player_row(1, "Rated", "Ray", {{"rating", 1700}, {"tourn", -1}});
    add_entry_row(1, {{"Events", "0102"}});
    master& s = open_master();
    load(s, "Rated");
    ASSERT_EQ(s.play_events->items(), (std::vector<std::string>{"01 - U1800", "02 - OPEN"}));

    struct step {
        const char* rating;
        std::vector<std::string> entered;
        int beeps;
    };
    const step steps[] = {
        {"1799", {"01 - U1800", "02 - OPEN"}, 0},
        {"1800", {"01\u00B9  U1800", "02 - OPEN"}, 1},  // the limit itself is refused
        {"1850", {"01\u00B9  U1800", "02 - OPEN"}, 0},
        {"1700", {"01 - U1800", "02 - OPEN"}, 0},
        {"1850", {"01\u00B9  U1800", "02 - OPEN"}, 1},
    };
    for (const step& st : steps) {
        SCOPED_TRACE(st.rating);
        const int beeps = dialogs().beeps();
        const std::vector<std::string> before = s.play_events->items();
        QTest::mouseClick(s.rating, Qt::LeftButton);
        QTest::keyClick(s.rating, Qt::Key_End);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(s.rating, Qt::Key_Backspace);
        QTest::keyClicks(s.rating, st.rating);
        // Not while the rating is typed: "1" would be refused on the way to "1850".
        EXPECT_EQ(s.play_events->items(), before);
        QTest::mouseClick(s.city, Qt::LeftButton);
        EXPECT_EQ(s.play_events->items(), st.entered);
        EXPECT_EQ(dialogs().beeps(), beeps + st.beeps);
        EXPECT_FALSE(s.has_unsaved_entry_work());
    }

    expect_message("Player Information Saved.");
    QTest::mouseClick(s.chg, Qt::LeftButton);
    EXPECT_EQ(player_field(1, "rating").as_int(), 1850);
    load(s, "Rated");
    EXPECT_EQ(s.play_events->items(), (std::vector<std::string>{"01\u00B9  U1800", "02 - OPEN"}));
}
