// A membership bought on the Player Entry Screen through the membership picker.
#include "players/screens/master.h"
#include "reports/screens/memb2.h"
#include "support/qt/mouse.h"
#include "reports/register.h"
#include "reports_fixture.h"

#include <cmath>

#include "platform/ui/controls.h"
#include "platform/ui/keys.h"

namespace {

class membership_entry : public reports_test {
protected:
    void SetUp() override
    {
        reports_test::SetUp();
        register_reports_screens();
        tournament_settings.registration_fee = 10;
        auto players = open_players();
        auto add = [](long n, const char* last, int tourn) {
            players_rs.add_new();
            players_rs.set("playernum", n);
            players_rs.set("lname", last);
            players_rs.set("fname", "Pat");
            players_rs.set("fullname", std::string(last) + " Pat");
            players_rs.set("rating", 1500);
            players_rs.set("tourn", tourn);
            players_rs.set("edate", "12/31/2030");
            players_rs.update();
        };
        add(1, "Buyer", 0);
        add(2, "Member", -1);
    }

    master& load(const std::string& last)
    {
        master& s = ui::show_screen<master>();
        ui::activate(&s);
        s.name3->set_text("");
        s.name2->set_text(last);
        ui::send_keys(s.List1, "{ENTER}");
        return s;
    }

    // The next picker opened picks the row of `index`, or is closed without a pick (-1).
    void picker_picks(int index)
    {
        expect_modal<memb2>([index](memb2& p) {
            if (index < 0)
                p.close_screen();
            else
                double_click_row(p.List1, index);
        });
    }
};

TEST_F(membership_entry, bought_through_the_picker_charged_and_stored)
{
    master& s = load("Buyer");
    ASSERT_EQ(current_playernum, 1);
    EXPECT_EQ(s.totalowe->caption(), "10.00");

    picker_picks(0);  // One-Year Adult, 40
    s.Command4->click();
    EXPECT_EQ(membership_type, 1);
    EXPECT_EQ(s.membership->value(), 1);
    EXPECT_EQ(s.Memberfee->caption(), "40.00");
    EXPECT_EQ(s.totalowe->caption(), "50.00");
    screenshot(&s, "membership");

    // Unchecked, the fee is off the total; checked again, the chosen type's fee is back
    // without a second pick.
    s.membership->click();
    EXPECT_EQ(s.Memberfee->caption(), "0.00");
    EXPECT_EQ(s.totalowe->caption(), "10.00");
    s.membership->click();
    EXPECT_EQ(s.Memberfee->caption(), "40.00");
    EXPECT_EQ(s.totalowe->caption(), "50.00");

    // The picker closed without a pick keeps the type chosen, and its fee.
    picker_picks(-1);
    ui::choose_menu_item(&s, "membership_menu");
    EXPECT_EQ(membership_type, 1);
    EXPECT_EQ(s.Memberfee->caption(), "40.00");

    // Another type replaces it.
    picker_picks(3);  // Three-Year Junior, 50
    s.Command4->click();
    EXPECT_EQ(s.Memberfee->caption(), "50.00");
    EXPECT_EQ(s.totalowe->caption(), "60.00");
    expect_message("Player Events Saved.");
    s.Command3->click();
    EXPECT_EQ(membership_type, 0);  // cleared with the screen
    {
        auto tourny = open_tourny();
        tourny_rs.seek("=", 1L);
        ASSERT_FALSE(tourny_rs.no_match());
        EXPECT_EQ(tourny_rs.get("membership").as_int(), 4);
        EXPECT_EQ(tourny_rs.get("totaldue").as_text(), "60");
    }

    // Loaded back, the stored type shows its fee.
    load("Buyer");
    EXPECT_EQ(s.membership->value(), 1);
    EXPECT_EQ(membership_type, 4);
    EXPECT_EQ(s.Memberfee->caption(), "50.00");
    EXPECT_EQ(s.totalowe->caption(), "60.00");
}

TEST_F(membership_entry, every_default_type_is_charged_its_listed_amount)
{
    // The nine default types, three-digit amounts included.
    const struct {
        int type;
        int amount;  // whole dollars
        const char* fee;
        const char* total;  // with the registration fee of 10
    } types[] = {
        {1, 40, "40.00", "50.00"},   {2, 100, "100.00", "110.00"}, {3, 20, "20.00", "30.00"},
        {4, 50, "50.00", "60.00"},   {5, 60, "60.00", "70.00"},    {6, 150, "150.00", "160.00"},
        {7, 20, "20.00", "30.00"},   {8, 650, "650.00", "660.00"}, {9, 10, "10.00", "20.00"},
    };
    master& s = load("Buyer");
    ASSERT_EQ(current_playernum, 1);
    // A first pick checks the box; from then on each pick is charged the fee the picker
    // hands back.
    picker_picks(8);
    s.Command4->click();
    ASSERT_EQ(s.membership->value(), 1);
    for (int row = 0; row < 9; ++row) {
        const auto& t = types[row];
        SCOPED_TRACE("type " + std::to_string(t.type));
        picker_picks(row);
        s.Command4->click();
        EXPECT_EQ(membership_type, t.type);
        EXPECT_EQ(membership_fee, store::currency::from_text(t.fee));
        EXPECT_EQ(s.Memberfee->caption(), t.fee);
        EXPECT_EQ(s.totalowe->caption(), t.total);
    }
}

TEST_F(membership_entry, needed_without_a_type_opens_the_picker)
{
    set_types({{"01", "Adult", "40"}, {"02", "Free Pass", "0"}});
    master& s = load("Member");
    ASSERT_EQ(current_playernum, 2);

    // No type chosen: checking the box opens the picker; closed without a pick, the
    // box stays checked at .00 and the entry stores no membership.
    picker_picks(-1);
    s.membership->click();
    EXPECT_EQ(s.membership->value(), 1);
    EXPECT_EQ(s.Memberfee->caption(), ".00");
    EXPECT_EQ(s.totalowe->caption(), "10.00");

    // A type of amount 0 shows .00 as well.
    s.membership->click();
    picker_picks(1);
    s.membership->click();
    EXPECT_EQ(membership_type, 2);
    EXPECT_EQ(s.Memberfee->caption(), ".00");
    expect_message("Player Events Saved.");
    s.Command3->click();
    auto tourny = open_tourny();
    tourny_rs.seek("=", 2L);
    ASSERT_FALSE(tourny_rs.no_match());
    EXPECT_EQ(tourny_rs.get("membership").as_int(), 2);
}

}  // namespace
