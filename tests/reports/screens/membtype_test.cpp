// The membership types: their list rows, the Membership Types screen and the picker.
#include "reports/screens/memb2.h"
#include "support/qt/mouse.h"
#include "reports/membership_rules.h"
#include "reports/screens/membtype.h"
#include "reports/register.h"
#include "reports_fixture.h"

#include "platform/print/jobs.h"
#include "platform/text/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/openers.h"

namespace {

std::string pad30(const std::string& s) { return text::pad_right(s, 30); }

TEST(membership_rules, rows_codes_and_stored_forms)
{
    EXPECT_EQ(membership_types_header(), "Code    Description                         Amount");
    const std::string row = membership_list_row("01", pad30("One-Year Adult"), "40");
    EXPECT_EQ(row, "01  One-Year Adult" + text::space(16) + text::space(11) + " 40");
    EXPECT_EQ(row.size(), 48u);
    EXPECT_EQ(row_code(row), "01");
    EXPECT_EQ(row_description(row), pad30("One-Year Adult"));
    EXPECT_EQ(row_amount(row), " 40");
    EXPECT_EQ(row_fee(row), store::currency::from_text("40"));
    EXPECT_EQ(row_type(row), 1);
    // A right-aligned stored amount lists the same; a short description is filled.
    EXPECT_EQ(membership_list_row("08", "Life", "    650"),
              "08  " + pad30("Life") + text::space(11) + "650");

    const std::pair<std::string, const char*> next[] = {
        {"", "01"}, {membership_list_row("09", "X", "1"), "10"},
        {membership_list_row("99", "X", "1"), "00"}, {"12 Month", "13"}};
    for (const auto& [last, code] : next)
        EXPECT_EQ(next_membership_code(last), code) << last;

    const struct {
        const char *code, *description, *amount;
        type_problem problem;
    } checks[] = {
        {"10", "Junior", "25", type_problem::none},
        {"10", "Junior", " 0 ", type_problem::none},
        {"00", "Junior", "25", type_problem::no_code},
        {"10", "  ", "25", type_problem::no_description},
        {"10", "Junior", "", type_problem::bad_amount},
        {"10", "Junior", "1000", type_problem::bad_amount},
        {"10", "Junior", "12.50", type_problem::bad_amount},
        {"10", "Junior", "abc", type_problem::bad_amount},
        {"10", "Junior", "-5", type_problem::bad_amount},
    };
    for (const auto& c : checks)
        EXPECT_EQ(membership_type_problem(c.code, c.description, c.amount), c.problem)
            << c.code << "|" << c.description << "|" << c.amount;

    EXPECT_EQ(stored_amount("25"), "     25");
    EXPECT_EQ(stored_amount(" 40"), "     40");
    EXPECT_EQ(stored_description("A description longer than thirty characters"),
              "A description longer than thir");
    EXPECT_EQ(stored_description("Short"), pad30("Short"));
}

class membership_types : public reports_test {
protected:
    membtype& open_types()
    {
        membtype& s = ui::show_screen<membtype>();
        ui::activate(&s);
        return s;
    }

    static bool edit_fields_shown(const membtype& s)
    {
        return ui::is_shown(s.sve) && ui::is_shown(s.Text2) && ui::is_shown(s.Text3) &&
               ui::is_shown(s.Label1) && ui::is_shown(s.Label2) && !ui::is_shown(s.ad);
    }
    static bool edit_fields_hidden(const membtype& s)
    {
        return !ui::is_shown(s.sve) && !ui::is_shown(s.Text2) && !ui::is_shown(s.Text3) &&
               !ui::is_shown(s.Label1) && !ui::is_shown(s.Label2) && ui::is_shown(s.ad);
    }
};

TEST_F(membership_types, lists_the_default_types_and_adds_one)
{
    membtype& s = open_types();
    EXPECT_EQ(s.caption(), "Membership Types");
    EXPECT_EQ(s.state(), ui::window_state::maximised);
    ASSERT_EQ(s.List2->count(), 1);
    EXPECT_EQ(s.List2->item_text(0), membership_types_header());
    ASSERT_EQ(s.List1->count(), 9);
    EXPECT_EQ(s.List1->item_text(0), "01  " + pad30("One-Year Adult") + text::space(11) + " 40");
    EXPECT_EQ(s.List1->item_text(7).substr(45), "650");
    EXPECT_TRUE(edit_fields_hidden(s));
    screenshot(&s, "types");

    s.ad->click();
    EXPECT_TRUE(edit_fields_shown(s));
    EXPECT_EQ(s.current_code(), "10");
    ui::send_keys(s.Text2, "2024 Club Pass");  // digits in front change nothing
    ui::send_keys(s.Text3, "25");
    screenshot(&s, "adding");
    expect_message("Information Saved");
    s.sve->click();
    EXPECT_TRUE(edit_fields_hidden(s));
    EXPECT_EQ(s.Text2->text(), "");
    ASSERT_EQ(s.List1->count(), 10);
    EXPECT_EQ(s.List1->item_text(9), "10  " + pad30("2024 Club Pass") + text::space(11) + " 25");
    EXPECT_EQ(stored_types().back(), (type_row{"10", pad30("2024 Club Pass"), "     25"}));
    ASSERT_EQ(s.List2->count(), 1);  // the header is not repeated
}

TEST_F(membership_types, editing_a_row_rewrites_that_type)
{
    membtype& s = open_types();
    // Unchanged, a default row is written back with its amount right-aligned.
    double_click_row(s.List1, 0);
    EXPECT_TRUE(edit_fields_shown(s));
    EXPECT_EQ(s.current_code(), "01");
    EXPECT_EQ(s.Text2->text(), pad30("One-Year Adult"));
    EXPECT_EQ(s.Text3->text(), " 40");
    expect_message("Information Saved");
    s.sve->click();
    EXPECT_EQ(stored_types().front(), (type_row{"01", pad30("One-Year Adult"), "     40"}));

    // A long description is cut to 30 characters.
    double_click_row(s.List1, 3);
    s.Text2->set_text("Three-Year Junior (under eighteen)");
    s.Text3->set_text("55");
    expect_message("Information Saved");
    s.sve->click();
    EXPECT_EQ(stored_types()[3], (type_row{"04", "Three-Year Junior (under eight", "     55"}));
    EXPECT_EQ(s.List1->count(), 9);
}

TEST_F(membership_types, refused_saves_write_nothing)
{
    const auto before = stored_types();
    membtype& s = open_types();
    s.ad->click();
    expect_message("Enter a description for the membership type.");
    s.sve->click();
    EXPECT_TRUE(edit_fields_shown(s));  // the desk can still put it right
    for (const char* amount : {"1000", "12.50", "ten"}) {
        s.Text2->set_text("Family");
        s.Text3->set_text(amount);
        expect_message("The amount must be a whole number of dollars from 0 to 999.");
        s.sve->click();
        EXPECT_TRUE(edit_fields_shown(s));
    }
    EXPECT_EQ(stored_types(), before);

    // After type 99 no code is left: Add proposes 00, which nothing can be saved under.
    set_types({{"05", "Five", "5"}, {"99", "Last", "1"}});
    s.close_screen();
    membtype& again = open_types();
    again.ad->click();
    EXPECT_EQ(again.current_code(), "00");
    again.Text2->set_text("Overflow");
    again.Text3->set_text("1");
    expect_message("No further membership type can be added: the codes run from 01 to 99.");
    again.sve->click();
    EXPECT_TRUE(edit_fields_hidden(again));
    EXPECT_EQ(stored_types().size(), 2u);
}

TEST_F(membership_types, an_empty_or_missing_table)
{
    set_types({});
    membtype& s = open_types();
    EXPECT_EQ(s.List1->count(), 0);
    s.ad->click();
    EXPECT_EQ(s.current_code(), "01");
    s.close_screen();

    files::remove_file(tournament_path + "membshp.mdb");
    expect_message_containing("The membership types cannot be listed.");
    membtype& missing = open_types();
    EXPECT_EQ(missing.List1->count(), 0);
    EXPECT_NE(dialog_texts().back().find("membshp.mdb"), std::string::npos);
}

TEST_F(membership_types, print_lists_the_types_under_the_tournament_name)
{
    tournament_settings.tournament_name = text::pad_right("Spring Open", 35);
    membtype& s = open_types();
    s.Print->click();  // no message follows
    ASSERT_EQ(printed().count(), 1u);
    const auto lines = printed().last().all_lines();
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[0], text::space(29) + "Spring Open - Player List ");
    EXPECT_EQ(lines[3], membership_types_header());
    EXPECT_EQ(lines[5], s.List1->item_text(0));
    EXPECT_EQ(lines[13], s.List1->item_text(8));
    EXPECT_EQ(lines[14], "");
    EXPECT_EQ(printed().last().find("Spring Open")->font_size, 12);
}

TEST_F(membership_types, the_picker_hands_back_a_fee_and_a_type)
{
    register_reports_screens();
    ASSERT_TRUE(ui::is_screen_registered("membtype"));
    membership_type = 7;
    membership_fee = store::currency::from_text("99");

    // Closed without a pick: no fee, the type as it was.
    expect_modal<memb2>([this](memb2& p) {
        EXPECT_EQ(membership_fee, store::currency{});
        EXPECT_EQ(p.caption(), "Memberships");
        EXPECT_EQ(p.List2->item_text(0), membership_types_header());
        EXPECT_EQ(p.List1->count(), 9);
        screenshot(&p, "picker");
        p.close_screen();
    });
    ui::load_registered_screen("memb2")->show_modal();
    EXPECT_EQ(membership_fee, store::currency{});
    EXPECT_EQ(membership_type, 7);

    // A double click on type 04 (50 dollars).
    expect_modal<memb2>([](memb2& p) { double_click_row(p.List1, 3); });
    ui::load_registered_screen("memb2")->show_modal();
    EXPECT_EQ(membership_type, 4);
    EXPECT_EQ(membership_fee, store::currency::from_text("50"));
    EXPECT_EQ(ui::find_screen("memb2"), nullptr);
}

}  // namespace
