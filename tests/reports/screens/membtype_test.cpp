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
#include "platform/ui/failures.h"
#include "platform/ui/keys.h"
#include "platform/ui/openers.h"
#include "platform/ui/stored_change.h"
#include "shell/screens/main_window.h"
#include "support/held_file.h"
#include "support/qt/ways_out.h"
#include "data/stored_fields.h"
#include "platform/files/files.h"

#include <QPointer>
#include <QTest>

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
        {"10", "Junior", "40.00", type_problem::none},
        {"10", "Junior", "40,00", type_problem::none},
        {"10", "Junior", "999", type_problem::none},
        {"10", "Junior", "12,50", type_problem::bad_amount},
        {"10", "Junior", "1,234", type_problem::bad_amount},
    };
    for (const auto& c : checks)
        EXPECT_EQ(membership_type_problem(c.code, c.description, c.amount), c.problem)
            << c.code << "|" << c.description << "|" << c.amount;

    // An amount is stored as the plain number of its dollars, as the default types hold theirs.
    const std::pair<const char*, const char*> amounts[] = {
        {"25", "25"}, {" 40", "40"}, {"    650", "650"}, {"7", "7"}, {"0", "0"}, {"40,00", "40"}, {"007", "7"}};
    for (const auto& [typed, stored] : amounts)
        EXPECT_EQ(stored_amount(typed), stored) << typed;

    // A refused amount is named with its box and what was typed.
    const std::pair<const char*, const char*> refused[] = {
        {"abc", "Amount: \"abc\" is not a number. Nothing was saved."},
        {"12abc", "Amount: \"12abc\" is not a number. Nothing was saved."},
        {"1,234",
         "Amount: \"1,234\" has a comma that cannot be its decimal mark. Type the cents after one comma or point, "
         "as 20,50 or 20.50, and no thousands separator. Nothing was saved."},
        {"12,50", "Amount: \"12,50\" is not a whole number of dollars from 0 to 999. Nothing was saved."},
        {"1000", "Amount: \"1000\" is not a whole number of dollars from 0 to 999. Nothing was saved."},
        {"-5", "Amount: \"-5\" is not a whole number of dollars from 0 to 999. Nothing was saved."},
        {"", "Amount: \"\" is not a whole number of dollars from 0 to 999. Nothing was saved."},
        {"999", ""},
        {"0", ""},
    };
    for (const auto& [typed, problem] : refused) {
        EXPECT_EQ(membership_amount_problem(typed), problem) << typed;
        if (*problem) EXPECT_EQ(problem_text(type_problem::bad_amount, typed), problem) << typed;
    }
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
    EXPECT_EQ(stored_types().back(), (type_row{"10", pad30("2024 Club Pass"), "25"}));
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
    EXPECT_EQ(stored_types().front(), (type_row{"01", pad30("One-Year Adult"), "40"}));

    // A long description is cut to 30 characters.
    double_click_row(s.List1, 3);
    s.Text2->set_text("Three-Year Junior (under eighteen)");
    s.Text3->set_text("55");
    expect_message("Information Saved");
    s.sve->click();
    EXPECT_EQ(stored_types()[3], (type_row{"04", "Three-Year Junior (under eight", "55"}));
    EXPECT_EQ(s.List1->count(), 9);
}

// Types saved by another window while the types are listed: the screen stays and lists them
// as stored, its selected type kept; the type it has open with nothing typed shows as stored
// now, a new one with nothing typed takes the code that is free now, and an opened type that
// is gone closes its boxes.
TEST_F(membership_types, a_save_elsewhere_lists_the_types_as_stored_with_the_open_type_kept)
{
    membtype& s = open_types();
    QPointer<membtype> alive(&s);
    const auto elsewhere = [](const std::function<void()>& write) {
        {
            const ui::handler_scope other_window;
            write();
        }
        ui::do_events();
    };
    double_click_row(s.List1, 3);
    ASSERT_EQ(s.current_code(), "04");
    elsewhere([] {
        save_membership_type("04", "Three-Year Junior", "60");
        ASSERT_TRUE(add_membership_type("10", "Club Pass", "25"));
    });
    ASSERT_TRUE(alive && !alive->is_closing());
    ASSERT_EQ(s.List1->count(), 10);
    EXPECT_EQ(s.List1->item_text(3), "04  " + pad30("Three-Year Junior") + text::space(11) + " 60");
    EXPECT_EQ(s.List1->item_text(9), "10  " + pad30("Club Pass") + text::space(11) + " 25");
    EXPECT_EQ(s.List1->list_index(), 3);
    EXPECT_TRUE(edit_fields_shown(s));
    EXPECT_EQ(s.Text2->text(), pad30("Three-Year Junior"));
    EXPECT_EQ(s.Text3->text(), " 60");
    EXPECT_FALSE(s.has_unsaved_type());

    elsewhere([] {
        auto member = open_membership_types();
        member_rs.set_index("PrimaryKey");
        member_rs.seek("=", "04");
        ASSERT_FALSE(member_rs.no_match());
        member_rs.remove();
    });
    ASSERT_TRUE(alive && !alive->is_closing());
    EXPECT_EQ(s.List1->count(), 9);
    EXPECT_TRUE(edit_fields_hidden(s));

    s.ad->click();
    ASSERT_EQ(s.current_code(), "11");
    elsewhere([] { ASSERT_TRUE(add_membership_type("11", "Day Pass", "5")); });
    EXPECT_EQ(s.current_code(), "12");
    ui::send_keys(s.Text2, "Week Pass");
    ui::send_keys(s.Text3, "15");
    expect_message("Information Saved");
    s.sve->click();
    EXPECT_EQ(stored_types().back(), (type_row{"12", pad30("Week Pass"), "15"}));
}

TEST_F(membership_types, refused_saves_write_nothing)
{
    const auto before = stored_types();
    membtype& s = open_types();
    s.ad->click();
    expect_message("Enter a description for the membership type.");
    s.sve->click();
    EXPECT_TRUE(edit_fields_shown(s));  // the desk can still put it right
    const std::pair<const char*, const char*> amounts[] = {
        {"1000", "Amount: \"1000\" is not a whole number of dollars from 0 to 999. Nothing was saved."},
        {"12.50", "Amount: \"12.50\" is not a whole number of dollars from 0 to 999. Nothing was saved."},
        {"ten", "Amount: \"ten\" is not a number. Nothing was saved."},
    };
    for (const auto& [amount, message] : amounts) {
        s.Text2->set_text("Family");
        s.Text3->set_text(amount);
        expect_message(message);
        s.sve->click();
        EXPECT_TRUE(edit_fields_shown(s));
    }
    EXPECT_EQ(stored_types(), before);

    // After type 99 no code is left: Add proposes 00, which nothing can be saved under.
    set_types({{"05", "Five", "5"}, {"99", "Last", "1"}});
    expect_message("The new membership type 10 is not added.\n\nAdd it first?", ui::answer::no);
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

// A new type's amount is stored as the plain number, so a plain query finds it; a type
// stored right-aligned by an earlier version is listed and charged as before.
TEST_F(membership_types, an_amount_is_stored_as_its_plain_number)
{
    set_types({{"01", pad30("Old Adult"), "     40"}});
    membtype& s = open_types();
    EXPECT_EQ(s.List1->item_text(0), "01  " + pad30("Old Adult") + text::space(11) + " 40");
    EXPECT_EQ(row_fee(s.List1->item_text(0)), store::currency::from_text("40"));

    const struct {
        const char* typed;
        const char* stored;
        const char* listed;
    } added[] = {{"7", "7", "  7"}, {"40,00", "40", " 40"}, {" 999 ", "999", "999"}};
    for (const auto& a : added) {
        s.ad->click();
        ui::send_keys(s.Text2, "Day Pass");
        s.Text3->setFocus();
        QTest::keyClicks(s.Text3, a.typed);
        expect_message("Information Saved");
        s.sve->click();
        EXPECT_EQ(s.List1->item_text(s.List1->count() - 1).substr(45), a.listed) << a.typed;
    }
    const auto path = files::host_path(tournament_path + "membshp.mdb");
    EXPECT_EQ(stored_fields(path, "member", {"MemberType", "amount"}),
              (std::vector<std::vector<std::string>>{{"01", "     40"}, {"02", "7"}, {"03", "40"}, {"04", "999"}}));
    EXPECT_EQ(stored_fields(path, "member", {"MemberType"}, "amount = '7'"),
              (std::vector<std::vector<std::string>>{{"02"}}));

    // What is no amount is refused naming the box; the typing stays and nothing is stored.
    const auto before = stored_types();
    s.ad->click();
    ui::send_keys(s.Text2, "Bad");
    const std::pair<const char*, const char*> refused[] = {
        {"abc", "Amount: \"abc\" is not a number. Nothing was saved."},
        {"1,234",
         "Amount: \"1,234\" has a comma that cannot be its decimal mark. Type the cents after one comma or point, "
         "as 20,50 or 20.50, and no thousands separator. Nothing was saved."},
        {"7,5", "Amount: \"7,5\" is not a whole number of dollars from 0 to 999. Nothing was saved."},
    };
    for (const auto& [typed, message] : refused) {
        s.Text3->setFocus();
        s.Text3->selectAll();
        QTest::keyClicks(s.Text3, typed);
        expect_message(message);
        s.sve->click();
        EXPECT_TRUE(edit_fields_shown(s));
        EXPECT_EQ(s.Text3->text(), typed);
        EXPECT_EQ(stored_types(), before);
    }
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

// A new type typed and not added, or a listed type changed, is asked about on every way
// out: Cancel keeps every window with what was typed, No lets it go, Yes saves it with
// Save's checks.
TEST_F(membership_types, typed_types_are_asked_about_on_every_way_out)
{
    MDIForm1& w = open_main_window<MDIForm1>();
    int ends = 0;
    set_program_end([&ends] { ++ends; });
    const auto before = stored_types();
    const std::string question = "The new membership type 10 is not added.\n\nAdd it first?";
    const auto answer = [this](const std::string& text, ui::answer reply) { expect_message(text, reply); };
    const auto type_new = [](membtype& s) {
        QTest::mouseClick(s.ad, Qt::LeftButton);
        ui::send_keys(s.Text2, "Club Pass");
        s.Text3->setFocus();
        ui::send_keys(s.Text3, "25");
    };
    for (const way_out& way : ways_out(w, [](ui::screen& s) { return static_cast<membtype&>(s).Exit; })) {
        SCOPED_TRACE(way.name);
        membtype& s = open_types();
        type_new(s);
        cancel_then_no(way, w, s, question, answer, [&s] {
            EXPECT_TRUE(edit_fields_shown(s));
            EXPECT_EQ(s.Text2->text(), "Club Pass");
            EXPECT_EQ(s.Text3->text(), "25");
        });
        EXPECT_EQ(ui::find_screen<membtype>(), nullptr);
        EXPECT_EQ(stored_types(), before);
        EXPECT_EQ(ends, way.asks_are_you_sure ? 1 : 0);
        ends = 0;
        w.show();
    }
    set_program_end({});

    // A double click on a row asks first too: Cancel keeps what was typed, No opens that row.
    membtype& r = open_types();
    type_new(r);
    expect_message(question, ui::answer::cancel);
    double_click_row(r.List1, 1);
    EXPECT_EQ(r.current_code(), "10");
    EXPECT_EQ(r.Text2->text(), "Club Pass");
    EXPECT_EQ(r.Text3->text(), "25");
    EXPECT_EQ(r.List1->list_index(), -1);
    expect_message(question, ui::answer::no);
    double_click_row(r.List1, 1);
    EXPECT_EQ(r.current_code(), "02");
    EXPECT_EQ(r.List1->item_text(1).find(text::trim(r.Text2->text())), 4u);
    EXPECT_FALSE(r.has_unsaved_type());
    // Yes saves the type the boxes hold, then opens the row double clicked.
    r.Text3->setFocus();
    ui::send_keys(r.Text3, "^a110");
    expect_message("The membership type 02 has changes that are not saved.\n\nSave them first?", ui::answer::yes);
    expect_message("Information Saved");
    double_click_row(r.List1, 3);
    EXPECT_EQ(r.current_code(), "04");
    EXPECT_EQ(r.List1->list_index(), 3);
    EXPECT_FALSE(r.has_unsaved_type());
    QTest::mouseClick(r.Exit, Qt::LeftButton);
    ui::do_events();
    EXPECT_EQ(ui::find_screen<membtype>(), nullptr);
    auto changed = before;
    changed[1].amount = "110";
    EXPECT_EQ(stored_types(), changed);

    // Add with nothing typed, and a row opened and left as it was, ask nothing.
    membtype& s = open_types();
    QTest::mouseClick(s.ad, Qt::LeftButton);
    QTest::mouseClick(s.Exit, Qt::LeftButton);
    ui::do_events();
    membtype& t = open_types();
    double_click_row(t.List1, 2);
    t.frame_widget()->close();
    ui::do_events();
    EXPECT_EQ(ui::find_screen<membtype>(), nullptr);

    // Yes saves with Save's checks: an amount past 999 is refused and the screen stays.
    membtype& u = open_types();
    double_click_row(u.List1, 2);
    u.Text3->setFocus();
    ui::send_keys(u.Text3, "^a1000");
    const std::string change = "The membership type 03 has changes that are not saved.\n\nSave them first?";
    expect_message(change, ui::answer::cancel);
    double_click_row(u.List1, 4);
    EXPECT_EQ(u.current_code(), "03");
    EXPECT_EQ(u.Text3->text(), "1000");
    EXPECT_EQ(u.List1->list_index(), 2);
    expect_message(change, ui::answer::yes);
    expect_message("Amount: \"1000\" is not a whole number of dollars from 0 to 999. Nothing was saved.");
    QTest::mouseClick(u.Exit, Qt::LeftButton);
    ui::do_events();
    ASSERT_EQ(ui::find_screen<membtype>(), &u);
    ui::send_keys(u.Text3, "^a30");
    expect_message(change, ui::answer::yes);
    expect_message("Information Saved");
    QTest::mouseClick(u.Exit, Qt::LeftButton);
    ui::do_events();
    EXPECT_EQ(ui::find_screen<membtype>(), nullptr);
    EXPECT_EQ(stored_types()[2], (type_row{"03", pad30("One-Year Junior"), "30"}));

    membtype& v = open_types();
    type_new(v);
    expect_message(question, ui::answer::yes);
    expect_message("Information Saved");
    v.frame_widget()->close();
    ui::do_events();
    EXPECT_EQ(ui::find_screen<membtype>(), nullptr);
    EXPECT_EQ(stored_types().back(), (type_row{"10", pad30("Club Pass"), "25"}));
}

// Types that could not be read are never written over: with membshp.mdb held by another
// program the screen lists nothing and Add reads the types again (refusing while they
// cannot be read), so the new type never takes the code of a stored one; a code taken
// meanwhile is refused and the next one offered. Every stored row stays as it was.
TEST_F(membership_types, types_that_could_not_be_read_are_never_written_over)
{
    const auto before = stored_types();
    held_file held(tournament_path + "membshp.mdb", file_hold::locked);
    expect_message_containing("The membership types cannot be listed.");
    membtype& s = open_types();
    EXPECT_NE(dialog_texts().back().find("membshp.mdb"), std::string::npos);
    EXPECT_EQ(s.List1->count(), 0);
    expect_message_containing("The membership types cannot be listed.");
    QTest::mouseClick(s.ad, Qt::LeftButton);
    EXPECT_TRUE(edit_fields_hidden(s));

    held.release();
    QTest::mouseClick(s.ad, Qt::LeftButton);
    EXPECT_EQ(s.List1->count(), 9);
    EXPECT_EQ(s.current_code(), "10");
    ui::send_keys(s.Text2, "Club Pass");
    s.Text3->setFocus();
    ui::send_keys(s.Text3, "25");
    // Another writer takes code 10 meanwhile.
    save_membership_type("10", "Day Pass", "5");
    const auto with_ten = stored_types();
    expect_message("Membership type 10 is stored already and stays as it is; the types are listed again. "
                   "Nothing was saved.");
    QTest::mouseClick(s.sve, Qt::LeftButton);
    EXPECT_EQ(stored_types(), with_ten);
    EXPECT_EQ(s.current_code(), "11");
    EXPECT_EQ(s.Text2->text(), "Club Pass");
    expect_message("Information Saved");
    QTest::mouseClick(s.sve, Qt::LeftButton);
    auto after = stored_types();
    ASSERT_EQ(after.size(), before.size() + 2);
    EXPECT_EQ(after.back(), (type_row{"11", pad30("Club Pass"), "25"}));
    after.resize(before.size());
    EXPECT_EQ(after, before);  // every row read before, field by field
    EXPECT_FALSE(add_membership_type("01", "Other", "1"));
    EXPECT_EQ(stored_types().front(), before.front());
}

// Each box of a type opened or added, changed alone, holds typed work: a save of another type
// elsewhere lists the types anew and keeps it, and leaving asks (Cancel stays). A line
// highlighted in the list is no change, and a screen without typing asks nothing.
TEST_F(membership_types, each_box_changed_alone_is_typed_work_a_write_elsewhere_keeps)
{
    const auto elsewhere = [](const std::string& description) {
        {
            const ui::handler_scope other_window;
            save_membership_type("02", description, "33");
        }
        ui::do_events();
    };
    struct way_in {
        const char* name;
        std::function<void(membtype&)> open;
        const char* question;
    };
    const way_in ways[] = {
        {"a listed type", [](membtype& s) { double_click_row(s.List1, 3); },
         "The membership type 04 has changes that are not saved.\n\nSave them first?"},
        {"a new type", [](membtype& s) { QTest::mouseClick(s.ad, Qt::LeftButton); },
         "The new membership type 10 is not added.\n\nAdd it first?"},
    };
    int writes = 0;
    for (const way_in& way : ways) {
        for (const char* box : {"Text2", "Text3"}) {
            SCOPED_TRACE(std::string(way.name) + ", " + box);
            membtype& s = open_types();
            way.open(s);
            ASSERT_FALSE(s.has_unsaved_type());
            auto* typed_in = s.control<ui::text_box>(box);
            QTest::mouseClick(typed_in, Qt::LeftButton);
            ui::send_keys(typed_in, "^a7");
            const std::string typed = typed_in->text();
            EXPECT_TRUE(s.has_unsaved_type());
            const std::string other = "Written Elsewhere " + std::to_string(++writes);
            elsewhere(other);
            EXPECT_EQ(row_description(s.List1->item_text(1)), pad30(other));
            EXPECT_EQ(typed_in->text(), typed);
            EXPECT_TRUE(s.has_unsaved_type());
            expect_message(way.question, ui::answer::cancel);
            QTest::mouseClick(s.Exit, Qt::LeftButton);
            ui::do_events();
            ASSERT_EQ(ui::find_screen<membtype>(), &s);
            EXPECT_EQ(typed_in->text(), typed);
            expect_message(way.question, ui::answer::no);
            QTest::mouseClick(s.Exit, Qt::LeftButton);
            ui::do_events();
            ASSERT_EQ(ui::find_screen<membtype>(), nullptr);
        }
    }
    EXPECT_EQ(stored_types().size(), 9u);

    // A type opened, another line highlighted, a write elsewhere: nothing to ask.
    membtype& s = open_types();
    double_click_row(s.List1, 3);
    QTest::mouseClick(s.List1->viewport(), Qt::LeftButton, {}, s.List1->visualItemRect(s.List1->item(5)).center());
    ASSERT_EQ(s.List1->list_index(), 5);
    elsewhere("Once More");
    EXPECT_FALSE(s.has_unsaved_type());
    QTest::mouseClick(s.Exit, Qt::LeftButton);
    ui::do_events();
    EXPECT_EQ(ui::find_screen<membtype>(), nullptr);
}

// A type changed elsewhere while its changes are typed here: Save writes nothing over it
// and keeps the typing; opened again (the typing let go), it shows as stored and saves.
TEST_F(membership_types, a_type_changed_elsewhere_under_typing_is_not_saved_over)
{
    membtype& s = open_types();
    double_click_row(s.List1, 3);
    ASSERT_EQ(s.current_code(), "04");
    ui::send_keys(s.Text3, "^a70");
    {
        const ui::handler_scope other_window;
        save_membership_type("04", "Changed Elsewhere", "61");
    }
    ui::do_events();
    EXPECT_EQ(s.caption(), "Membership Types - changed elsewhere since it was read");
    EXPECT_EQ(s.Text3->text(), "70");
    expect_message("Membership type 04 has changed since this screen read it, so nothing is saved: what is stored "
                   "stays as it is.\n\nOpen it again to work on what is stored now.");
    QTest::mouseClick(s.sve, Qt::LeftButton);
    EXPECT_EQ(stored_types()[3], (type_row{"04", pad30("Changed Elsewhere"), "61"}));
    EXPECT_EQ(s.Text3->text(), "70");
    EXPECT_TRUE(s.has_unsaved_type());

    expect_message("The membership type 04 has changes that are not saved.\n\nSave them first?", ui::answer::no);
    double_click_row(s.List1, 3);
    EXPECT_EQ(s.Text2->text(), pad30("Changed Elsewhere"));
    ui::send_keys(s.Text3, "^a70");
    expect_message("Information Saved");
    QTest::mouseClick(s.sve, Qt::LeftButton);
    EXPECT_EQ(stored_types()[3], (type_row{"04", pad30("Changed Elsewhere"), "70"}));
    EXPECT_EQ(s.caption(), "Membership Types");
}

}  // namespace
