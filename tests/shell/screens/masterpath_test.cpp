// Tournament Setup: opening on the configured directories, the load-normalise-update
// cycle of the settings record, the date buttons, and the two path saves.
#include "shell_fixture.h"

#include "shell/screens/calendar.h"
#include "shell/calendar_rules.h"
#include "shell/screens/date_picker.h"
#include "shell/screens/main_window.h"
#include "shell/screens/masterpath.h"

#include "platform/ui/controls.h"
#include "platform/ui/failures.h"
#include "platform/ui/file_boxes.h"
#include "platform/ui/grid.h"
#include "platform/ui/keys.h"
#include "shell/screens/startup.h"
#include "support/qt/ways_out.h"

#include <QComboBox>
#include <QTest>

#include <map>
#include <string>
#include <vector>

namespace {

const std::string quorvex = "c:\\quorvex\\";
const std::string settings_question =
    "The tournament settings have changes that are not saved.\n\nSave them first?";
const std::string missing_message =
    "c:\\quorvex\\utils.dat is missing, so the tournament settings shown are blank.\n\n"
    "Update Tournament Data stores what the screen shows as this tournament's settings.";

class setup_screen : public shell_test {
protected:
    void SetUp() override
    {
        shell_test::SetUp();
        make_tournament(quorvex, "Spring Open");
        make_dir("c:\\players");
        write_config("c:\\quorvex", "c:\\players");
        player_path = "c:\\players\\";
        load_settings_record(tournament_settings);
    }
    // Opens the screen (modally, as the menu does) and lets `drive` work it.
    void open(std::function<void(masterpath&)> drive)
    {
        expect_modal<masterpath>([drive](masterpath& s) {
            drive(s);
            s.close_screen();
        });
        ui::show_screen_modal<masterpath>();
    }
    static ui::text_box* box(masterpath& s, const std::string& name)
    {
        return s.control<ui::text_box>(name);
    }
    static ui::combo_box* fee(masterpath& s, int i)
    {
        return s.control<ui::combo_box>(ui::indexed("Combo1", i));
    }
    static void click(masterpath& s, const char* name)
    {
        s.control<ui::command_button>(name)->click();
    }
    static settings_record stored(const std::string& dir)
    {
        settings_record r;
        load_settings_record_from(dir, r);
        return r;
    }
};

TEST_F(setup_screen, opens_on_the_configured_directories_and_a_new_tournaments_settings)
{
    open([](masterpath& s) {
        EXPECT_EQ(s.caption(), "Tournament Setup");
        EXPECT_EQ(s.top_twips(), 100);
        EXPECT_EQ(s.control<ui::label>("Label1")->caption(), "c:\\players");
        EXPECT_EQ(s.control<ui::label>("Label4")->caption(), "c:\\quorvex");
        EXPECT_EQ(s.control<ui::directory_box>("Dir1")->path(), "c:\\players");
        EXPECT_EQ(s.control<ui::directory_box>("Dir2")->path(), "c:\\quorvex");
        EXPECT_EQ(box(s, "tname")->text(), "Spring Open");
        EXPECT_EQ(fee(s, 0)->text(), "0");
        EXPECT_EQ(box(s, "startdate")->text(), "3-5-2025");
        EXPECT_EQ(box(s, "enddate")->text(), "3-5-2025");
        EXPECT_EQ(box(s, "cutoff")->text(), "3-5-2008");
        EXPECT_TRUE(s.control<ui::option_button>("ev_fee(0)")->value());
        EXPECT_EQ(box(s, "ad_tb(0)")->text(), "0");
        EXPECT_EQ(box(s, "txt_button_price(9)")->text(), "0.00");
        EXPECT_EQ(box(s, "txt_button_desc(0)")->text(), "");
        // The fee lists hold 1 to 99 once, however often the settings are loaded.
        s.load_setup_screen();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(fee(s, i)->count(), 99);
            EXPECT_EQ(fee(s, i)->item_text(0), " 1");
            EXPECT_EQ(fee(s, i)->item_text(98), " 99");
        }
    });
}

TEST_F(setup_screen, update_stores_the_screen_and_the_settings_in_memory_follow)
{
    settings_record odd = tournament_settings;
    odd.rating_fee = 0.5f;
    odd.registration_fee = 150;
    odd.late_fee = 150;
    odd.fee_by_table = 9;
    odd.adult_fee_table[3] = 44;
    odd.junior_cutoff = "01011990";
    odd.start_date = text::serial_of({2025, 3, 5});
    odd.end_date = text::serial_of({2025, 3, 7});
    odd.entrant_cap_base = 12;
    store_settings_record(odd);

    MDIForm1& w = open_main_window<MDIForm1>();
    open([&](masterpath& s) {
        EXPECT_EQ(fee(s, 0)->text(), "0");
        EXPECT_EQ(fee(s, 1)->text(), "0");
        EXPECT_EQ(fee(s, 2)->text(), "150");
        EXPECT_EQ(box(s, "ad_tb(2)")->text(), "0");
        EXPECT_EQ(box(s, "enddate")->text(), "3-7-2025");
        EXPECT_EQ(box(s, "cutoff")->text(), "1-1-1990");  // the stored cutoff, not one worked out
        box(s, "tname")->set_text("City Championships");
        fee(s, 1)->set_text(" 15");
        s.control<ui::option_button>("ev_fee(1)")->set_value(true);
        box(s, "ad_tb(0)")->set_text("20");
        box(s, "jr_tb(1)")->set_text("12.5");
        box(s, "txt_button_desc(5)")->set_text("Banquet");
        box(s, "txt_button_code(5)")->set_text("B");
        box(s, "txt_button_price(5)")->set_text("18");
        // Enter in a text box presses "Update Tournament Data".
        expect_message("Tournament data saved.");
        ui::send_keys(box(s, "tname"), "{ENTER}");
        EXPECT_EQ(w.caption(), text::pad_right("City Championships", 35));
        EXPECT_FALSE(s.is_closing());
    });
    const settings_record r = stored(quorvex);
    EXPECT_EQ(r.tournament_name, text::pad_right("City Championships", 35));
    EXPECT_EQ(r.rating_fee, 0);
    EXPECT_EQ(r.registration_fee, 15);
    EXPECT_EQ(r.late_fee, 150);
    EXPECT_EQ(r.fee_by_table, 1);
    EXPECT_EQ(r.adult_fee_table[1], 20);
    EXPECT_EQ(r.adult_fee_table[3], 0);
    EXPECT_EQ(r.junior_fee_table[2], 12.5f);
    EXPECT_EQ(r.junior_cutoff, "01011990");  // kept as picked
    EXPECT_EQ(r.entrant_cap_base, 0);
    EXPECT_EQ(r.button_desc[6], text::pad_right("Banquet", 15));
    EXPECT_EQ(r.button_code[6], "B ");
    EXPECT_EQ(r.button_price[6], 18);
    EXPECT_EQ(encode_settings(tournament_settings), encode_settings(r));
    EXPECT_EQ(bytes_of(quorvex + "utils.dat").size(), 418u);
}

TEST_F(setup_screen, a_name_typed_into_a_new_tournament_is_stored_and_a_price_must_be_a_number)
{
    // A new tournament's record is all blanks: the name box shows nothing, so typing fills it.
    store_settings_record(blank_settings_record());
    load_settings_record(tournament_settings);
    open_main_window<MDIForm1>();
    open([&](masterpath& s) {
        ui::text_box* name = box(s, "tname");
        EXPECT_EQ(name->text(), "");
        name->setFocus();
        QTest::keyClicks(name, "Spring Open");
        EXPECT_EQ(name->text(), "Spring Open");

        // A price that is no number stores nothing.
        ui::text_box* price = box(s, "txt_button_price(2)");
        price->selectAll();
        QTest::keyClicks(price, "abc");
        expect_message("Price of tournament button 3: \"abc\" is not a number. Nothing was stored.");
        click(s, "Command1");
        EXPECT_EQ(stored(quorvex).tournament_name, std::string(35, ' '));

        price->selectAll();
        QTest::keyClicks(price, "7.50");
        expect_message("Tournament data saved.");
        click(s, "Command1");
    });
    EXPECT_EQ(stored(quorvex).tournament_name, text::pad_right("Spring Open", 35));
    EXPECT_EQ(stored(quorvex).button_price[3], 7.5f);
    EXPECT_EQ(text::rtrim(tournament_settings.tournament_name), "Spring Open");
    EXPECT_EQ(main_window_title(), std::string(main_title_prefix) + "Spring Open");
}

TEST_F(setup_screen, the_cal_buttons_bring_the_picked_date_back_into_their_box)
{
    open([this](masterpath& s) {
        expect_modal<Calendar>([](Calendar& c) {
            c.control<ui::combo_box>("Combo2")->choose_item(2007 - 1901);
            c.control<ui::combo_box>("Combo1")->choose_item(11);
            const int n = cell_of_day(layout_of_month(2007, 12), 25);
            c.day_picked((n - 1) / 7, (n - 1) % 7);
        });
        click(s, "Command3");
        EXPECT_EQ(box(s, "cutoff")->text(), "12-25-2007");
        EXPECT_EQ(calendar_date, "");
        expect_message("Tournament data saved.");
        click(s, "Command1");
    });
    EXPECT_EQ(stored(quorvex).junior_cutoff, "12252007");
}

TEST_F(setup_screen, update_refuses_a_date_box_that_holds_no_date)
{
    const std::string before = bytes_of(quorvex + "utils.dat");
    open([this](masterpath& s) {
        box(s, "enddate")->set_text("LIFE");
        expect_message("Tournament Dates: \"LIFE\" is not a date (month-day-year).");
        click(s, "Command1");
        box(s, "enddate")->set_text("3-6-2025");
        box(s, "cutoff")->set_text("2-30-2007");
        expect_message("Oldest Jr. B-day Cutoff: \"2-30-2007\" is not a date (month-day-year).");
        click(s, "Command1");
        // What the record cannot keep is refused the same way, naming the box.
        box(s, "startdate")->set_text("3-9-2025");
        box(s, "enddate")->set_text("3-7-2025");
        expect_message("Tournament Dates: the end date 3-7-2025 is before the start date 3-9-2025. "
                       "Nothing was stored.");
        click(s, "Command1");
        box(s, "enddate")->set_text("3-9-2025");
        box(s, "txt_button_price(4)")->set_text("-2");
        expect_message("Price of tournament button 5: \"-2\" is less than 0. Nothing was stored.");
        click(s, "Command1");
        box(s, "txt_button_price(4)")->set_text("2");
        ui::text_box* name = box(s, "tname");
        name->setFocus();
        ui::send_keys(name, "{END}+{HOME}{DEL}Łódź Open");
        ASSERT_EQ(name->text(), "Łódź Open");
        expect_message("Tournament Name: \"Łódź Open\" holds \"Ł\", a character the settings file has no place "
                       "for (Windows-1252). Nothing was stored.");
        click(s, "Command1");
        // Left with nothing stored.
        expect_message(settings_question, ui::answer::no);
    });
    EXPECT_EQ(bytes_of(quorvex + "utils.dat"), before);
}

// Every box of a figure refuses a text that is none, naming the box: the typing stays on
// the screen and the stored settings stay as they were, field by field.
TEST_F(setup_screen, a_figure_box_refuses_a_text_that_is_no_number_naming_the_box)
{
    settings_record before;
    struct figure_box {
        std::string name;  // the control
        std::string box;   // as the message names it
    };
    std::vector<figure_box> boxes = {
        {"Combo1(0)", "Rating Fee"}, {"Combo1(1)", "Registration Fee"}, {"Combo1(2)", "Late Fee"}};
    for (int i = 0; i < 10; ++i) {
        const std::string events = std::to_string(i + 1) + (i == 0 ? " event" : " events");
        boxes.push_back({ui::indexed("ad_tb", i), "Adult fee for " + events});
        boxes.push_back({ui::indexed("jr_tb", i), "Jrs. fee for " + events});
        boxes.push_back({ui::indexed("txt_button_price", i), "Price of tournament button " + std::to_string(i + 1)});
    }
    open([&](masterpath& s) {
        // The settings as the screen stores them untouched.
        expect_message("Tournament data saved.");
        click(s, "Command1");
        before = stored(quorvex);
        for (const figure_box& b : boxes) {
            SCOPED_TRACE(b.name);
            QLineEdit* edit = b.name.starts_with("Combo1") ? s.control<ui::combo_box>(b.name)->lineEdit()
                                                           : static_cast<QLineEdit*>(box(s, b.name));
            const QString was = edit->text();
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, "abc");
            expect_message(b.box + ": \"abc\" is not a number. Nothing was stored.");
            click(s, "Command1");
            EXPECT_EQ(edit->text(), "abc");  // the typing is kept
            EXPECT_EQ(encode_settings(stored(quorvex)), encode_settings(before));
            EXPECT_EQ(encode_settings(tournament_settings), encode_settings(before));
            edit->selectAll();
            QTest::keyClicks(edit, was);
        }

        // Cents after a comma are cents; a comma that may be a thousands separator is
        // refused like the rest.
        QLineEdit* late = fee(s, 2)->lineEdit();
        late->setFocus();
        late->selectAll();
        QTest::keyClicks(late, "1,234");
        expect_message("Late Fee: \"1,234\" has a comma that cannot be its decimal mark. Type the cents after one "
                       "comma or point, as 20,50 or 20.50, and no thousands separator. Nothing was stored.");
        click(s, "Command1");
        EXPECT_EQ(encode_settings(stored(quorvex)), encode_settings(before));
        late->selectAll();
        QTest::keyClicks(late, "20,50");
        ui::text_box* price = box(s, "txt_button_price(0)");
        price->setFocus();
        price->selectAll();
        QTest::keyClicks(price, "2,5");
        expect_message("Tournament data saved.");
        click(s, "Command1");
    });
    settings_record want = before;
    want.late_fee = 20.5f;
    want.button_price[1] = 2.5f;
    EXPECT_EQ(encode_settings(stored(quorvex)), encode_settings(want));
    open([](masterpath& s) {
        EXPECT_EQ(fee(s, 2)->text(), "20.5");
        EXPECT_EQ(box(s, "txt_button_price(0)")->text(), "2.50");
    });
}

TEST_F(setup_screen, saving_the_player_path_offers_the_tournament_path_too)
{
    make_tournament("c:\\cup\\", "Cup");
    struct row {
        const char* answer;  // nullptr: Cancel
        bool also;
    };
    const row cases[] = {{"y", true},  {"Yes", true}, {"YES", true}, {"n", false},
                         {"x", false}, {"", false},   {nullptr, false}};
    for (const row& c : cases) {
        SCOPED_TRACE(c.answer ? c.answer : "Cancel");
        write_config("c:\\quorvex", "c:\\players");
        tournament_path = quorvex;
        player_path = "c:\\players\\";
        load_settings_record(tournament_settings);
        open([&](masterpath& s) {
            s.control<ui::directory_box>("Dir1")->set_path("c:\\cup");
            expect_message("Master List Data Path Saved");
            if (c.answer)
                expect_input(c.answer, "Change Tournament Data Path also? (Y/N)");
            else
                expect_input_cancelled("Change Tournament Data Path also? (Y/N)");
            if (c.also)
                expect_message("Tournament Data Path Saved");
            click(s, "Save");
            EXPECT_EQ(s.control<ui::label>("Label1")->caption(), "c:\\cup");
            EXPECT_EQ(box(s, "tname")->text(), c.also ? "Cup" : "Spring Open");
        });
        for (const auto& d : dialogs().history())
            if (d.what == ui::scripted_dialogs::kind::input) {
                EXPECT_EQ(d.default_text, "Y");
            }
        EXPECT_EQ(config_player_half(), "c:\\cup");
        EXPECT_EQ(player_path, "c:\\cup\\");
        EXPECT_EQ(config_tournament_half(), c.also ? "c:\\cup" : "c:\\quorvex");
        EXPECT_EQ(tournament_path, c.also ? "c:\\cup\\" : quorvex);
        // The settings in memory are those of the tournament in use.
        EXPECT_EQ(text::rtrim(tournament_settings.tournament_name),
                  c.also ? "Cup" : "Spring Open");
    }
}

TEST_F(setup_screen, saving_the_tournament_path_switches_to_that_tournament)
{
    make_dir("c:\\empty");
    open([this](masterpath& s) {
        s.control<ui::directory_box>("Dir2")->set_path("c:\\empty");
        expect_message("Tournament Data Path Saved");
        click(s, "save_tournament");
        EXPECT_EQ(s.control<ui::label>("Label4")->caption(), "c:\\empty");
        // A directory without settings shows those of the empty record.
        EXPECT_EQ(box(s, "tname")->text(), "");
        EXPECT_EQ(fee(s, 0)->text(), "0");
    });
    EXPECT_EQ(tournament_path, "c:\\empty\\");
    EXPECT_EQ(player_path, "c:\\players\\");
    EXPECT_EQ(config_tournament_half(), "c:\\empty");
    EXPECT_EQ(config_player_half(), "c:\\players");
    EXPECT_TRUE(exists("c:\\empty\\utils.dat"));
    EXPECT_EQ(text::trim(settings_text(tournament_settings.tournament_name)), "");
}

TEST_F(setup_screen, paths_the_configuration_cannot_carry_and_other_drives)
{
    make_dir("c:\\Club  Events");
    std::filesystem::create_directories(home() / ".drives" / "d" / "data");
    open([this](masterpath& s) {
        s.control<ui::directory_box>("Dir2")->set_path("c:\\Club  Events");
        expect_message_containing("two blanks");
        click(s, "save_tournament");
        EXPECT_EQ(s.control<ui::label>("Label4")->caption(), "c:\\quorvex");

        // A drive picked moves its directory box to the drive's root; nothing is saved.
        s.control<ui::drive_box>("Drive1")->set_drive("d");
        EXPECT_EQ(s.control<ui::directory_box>("Dir1")->path(), "d:\\");
        screenshot(&s, "masterpath");
        expect_message("The player data path and the tournament data path have changes that are not "
                       "saved.\n\nSave them first?",
                       ui::answer::no);
    });
    EXPECT_EQ(config_tournament_half(), "c:\\quorvex");
    EXPECT_EQ(config_player_half(), "c:\\players");
    EXPECT_EQ(tournament_path, quorvex);
}

// What the director types on the screen: the name, a fee and a new fee button.
void type_settings(masterpath& s)
{
    const auto type = [&s](const std::string& name, const std::string& keys) {
        auto* box = s.control<QWidget>(name);
        box->setFocus();
        ui::send_keys(box, keys);
    };
    type("tname", "^aSummer Cup");
    type("Combo1(1)", "^a15");
    type("txt_button_desc(3)", "^aTowel");
    type("txt_button_code(3)", "^aTW");
    type("txt_button_price(3)", "^a3.10");
}

// Typed settings are asked about on every way out: Cancel keeps every window with what
// was typed, No lets it go with nothing stored, Yes stores it as Update does.
TEST_F(setup_screen, typed_settings_are_asked_about_on_every_way_out)
{
    MDIForm1& w = open_main_window<MDIForm1>();
    int ends = 0;
    set_program_end([&ends] { ++ends; });
    const std::string before = bytes_of(quorvex + "utils.dat");
    ASSERT_EQ(before.size(), 418u);
    const auto ways = ways_out(w, [](ui::screen& s) { return s.control<ui::command_button>("Exit"); });
    const auto answer = [this](const std::string& text, ui::answer reply) { expect_message(text, reply); };
    for (const way_out& way : ways) {
        SCOPED_TRACE(way.name);
        open([&](masterpath& s) {
            type_settings(s);
            cancel_then_no(way, w, s, settings_question, answer, [&s] {
                EXPECT_EQ(box(s, "tname")->text(), "Summer Cup");
                EXPECT_EQ(fee(s, 1)->text(), "15");
                EXPECT_EQ(box(s, "txt_button_desc(3)")->text(), "Towel");
                EXPECT_EQ(box(s, "txt_button_code(3)")->text(), "TW");
                EXPECT_EQ(box(s, "txt_button_price(3)")->text(), "3.10");
            });
        });
        EXPECT_EQ(ui::find_screen<masterpath>(), nullptr);
        EXPECT_EQ(bytes_of(quorvex + "utils.dat"), before);
        EXPECT_EQ(ends, way.asks_are_you_sure ? 1 : 0);
        ends = 0;
        w.show();
    }
    set_program_end({});

    // Opened and left unchanged, or changed back: nothing is asked.
    open([](masterpath& s) {
        box(s, "tname")->setFocus();
        ui::send_keys(box(s, "tname"), "{END}x{BS}");
    });

    // Yes stores what was typed, with Update's checks: a price that is no number is
    // refused and the screen stays.
    open([this](masterpath& s) {
        type_settings(s);
        box(s, "txt_button_price(3)")->setFocus();
        ui::send_keys(box(s, "txt_button_price(3)"), "^aabc");
        expect_message(settings_question, ui::answer::yes);
        expect_message_containing("abc");
        QTest::mouseClick(s.control<ui::command_button>("Exit"), Qt::LeftButton);
        ui::do_events();
        ASSERT_EQ(ui::find_screen<masterpath>(), &s);
        ui::send_keys(box(s, "txt_button_price(3)"), "^a3.10");
        expect_message(settings_question, ui::answer::yes);
        expect_message("Tournament data saved.");
        QTest::mouseClick(s.control<ui::command_button>("Exit"), Qt::LeftButton);
    });
    const settings_record r = stored(quorvex);
    EXPECT_EQ(text::rtrim(r.tournament_name), "Summer Cup");
    EXPECT_EQ(r.registration_fee, 15.0f);
    EXPECT_EQ(text::rtrim(r.button_desc[4]), "Towel");
    EXPECT_EQ(r.button_code[4], "TW");
    EXPECT_EQ(r.button_price[4], 3.1f);
    EXPECT_EQ(text::rtrim(tournament_settings.tournament_name), "Summer Cup");
}

// A directory opened in a directory box and not saved counts as a change; a path save
// first settles the typed settings, which it shows again from their file.
TEST_F(setup_screen, a_directory_not_saved_and_a_path_save_ask_first)
{
    const std::string config = bytes_of(quorvex + "quorvex.dat");
    open([this, &config](masterpath& s) {
        auto* dir1 = s.control<ui::directory_box>("Dir1");
        dir1->setFocus();
        dir1->set_list_index(-2);  // c:\, above c:\players
        ui::send_keys(dir1, "{ENTER}");
        ASSERT_EQ(dir1->path(), "c:\\");
        const std::string question = "The player data path has changes that are not saved.\n\nSave it first?";
        expect_message(question, ui::answer::cancel);
        QTest::mouseClick(s.control<ui::command_button>("Exit"), Qt::LeftButton);
        ui::do_events();
        ASSERT_EQ(ui::find_screen<masterpath>(), &s);
        EXPECT_EQ(dir1->path(), "c:\\");

        type_settings(s);
        expect_message(settings_question, ui::answer::cancel);
        QTest::mouseClick(s.control<ui::command_button>("Save"), Qt::LeftButton);
        EXPECT_EQ(box(s, "tname")->text(), "Summer Cup");
        EXPECT_EQ(bytes_of(quorvex + "quorvex.dat"), config);

        expect_message("The tournament settings and the player data path have changes that are not "
                       "saved.\n\nSave them first?",
                       ui::answer::no);
        QTest::mouseClick(s.control<ui::command_button>("Exit"), Qt::LeftButton);
    });
    EXPECT_EQ(bytes_of(quorvex + "quorvex.dat"), config);
    EXPECT_EQ(text::rtrim(stored(quorvex).tournament_name), "Spring Open");
}

// Settings that could not be loaded (utils.dat held, or its directory gone for a moment)
// are not shown and never written over: Update reads them again, or refuses while they
// cannot be read, and the stored record stays as it was, field by field.
TEST_F(setup_screen, settings_that_could_not_be_loaded_are_never_written_over)
{
    settings_record odd = stored(quorvex);
    odd.registration_fee = 25;
    odd.button_desc[2] = "Program";
    odd.button_code[2] = "PR";
    odd.button_price[2] = 2.5f;
    odd.start_date = text::serial_of({2025, 3, 5});
    odd.end_date = text::serial_of({2025, 3, 6});
    store_settings_record(odd);
    const settings_record before = stored(quorvex);
    const std::string before_bytes = bytes_of(quorvex + "utils.dat");
    const auto same_as_before = [&] {
        const settings_record now = stored(quorvex);
        EXPECT_EQ(now.tournament_name, before.tournament_name);
        EXPECT_EQ(now.registration_fee, before.registration_fee);
        EXPECT_EQ(now.rating_fee, before.rating_fee);
        EXPECT_EQ(now.late_fee, before.late_fee);
        EXPECT_EQ(now.fee_by_table, before.fee_by_table);
        EXPECT_EQ(now.junior_cutoff, before.junior_cutoff);
        EXPECT_EQ(now.adult_fee_table, before.adult_fee_table);
        EXPECT_EQ(now.junior_fee_table, before.junior_fee_table);
        EXPECT_EQ(now.button_desc, before.button_desc);
        EXPECT_EQ(now.button_code, before.button_code);
        EXPECT_EQ(now.button_price, before.button_price);
        EXPECT_EQ(now.start_date, before.start_date);
        EXPECT_EQ(now.end_date, before.end_date);
        EXPECT_EQ(bytes_of(quorvex + "utils.dat"), before_bytes);
    };
    const std::filesystem::path file = host(quorvex + "utils.dat");
    const std::filesystem::path aside = host(quorvex + "utils.aside");
    struct hold {
        const char* name;
        std::function<void()> take, give_back;
    };
    const hold holds[] = {
        // Another program holds the name: it cannot be opened.
        {"held", [&] { std::filesystem::rename(file, aside); std::filesystem::create_directory(file); },
         [&] { std::filesystem::remove(file); std::filesystem::rename(aside, file); }},
        // The tournament directory is gone for a moment (a network drive that drops).
        {"missing", [&] { std::filesystem::rename(host("c:\\quorvex"), host("c:\\quorvex.gone")); },
         [&] { std::filesystem::rename(host("c:\\quorvex.gone"), host("c:\\quorvex")); }},
    };
    for (const hold& h : holds) {
        SCOPED_TRACE(h.name);
        h.take();
        expect_message_containing("The tournament settings cannot be loaded.");
        open([&](masterpath& s) {
            EXPECT_FALSE(s.settings_read());
            EXPECT_EQ(box(s, "tname")->text(), "");
            EXPECT_FALSE(box(s, "tname")->isEnabled());
            EXPECT_FALSE(box(s, "txt_button_price(2)")->isEnabled());
            EXPECT_NE(dialog_texts().back().find("utils.dat"), std::string::npos);
            // Update while it still cannot be read: refused, nothing written.
            expect_message_containing("The tournament settings cannot be loaded.");
            s.control<ui::command_button>("Command1")->setFocus();
            ui::send_keys(s.control<ui::command_button>("Command1"), " ");
            h.give_back();
            same_as_before();
            // Readable again: Update reads them and shows them, and stores nothing.
            expect_message("The tournament settings were read again from c:\\quorvex\\utils.dat and are "
                           "shown as stored. Nothing was saved.");
            QTest::mouseClick(s.control<ui::command_button>("Command1"), Qt::LeftButton);
            EXPECT_TRUE(s.settings_read());
            EXPECT_TRUE(box(s, "tname")->isEnabled());
            EXPECT_EQ(box(s, "tname")->text(), "Spring Open");
            EXPECT_EQ(box(s, "txt_button_desc(1)")->text(), "Program");  // button 2
            same_as_before();
            // Nothing typed since: the screen closes unasked.
            QTest::mouseClick(s.control<ui::command_button>("Exit"), Qt::LeftButton);
        });
        same_as_before();
    }

    // utils.dat alone away when the screen opens: the screen takes the tournament for a new
    // one and shows blank settings. Back before Update, the stored record is read again
    // and shown, not written over; typed over what was read, Update stores as ever.
    std::filesystem::rename(file, aside);
    expect_message(missing_message);
    open([&](masterpath& s) {
        ui::text_box* name = box(s, "tname");
        EXPECT_EQ(name->text(), "");
        EXPECT_TRUE(name->isEnabled());
        std::filesystem::rename(aside, file);
        name->setFocus();
        QTest::keyClicks(name, "Autumn Open");
        expect_message("The tournament settings were read again from c:\\quorvex\\utils.dat and are "
                       "shown as stored. Nothing was saved.");
        QTest::mouseClick(s.control<ui::command_button>("Command1"), Qt::LeftButton);
        same_as_before();
        EXPECT_EQ(name->text(), "Spring Open");
        EXPECT_EQ(box(s, "txt_button_desc(1)")->text(), "Program");
        for (const char* typed : {"Autumn Open", "Autumn Open 2"}) {
            name->selectAll();
            QTest::keyClicks(name, typed);
            expect_message("Tournament data saved.");
            QTest::mouseClick(s.control<ui::command_button>("Command1"), Qt::LeftButton);
            EXPECT_EQ(text::rtrim(stored(quorvex).tournament_name), typed);
        }
        QTest::mouseClick(s.control<ui::command_button>("Exit"), Qt::LeftButton);
    });
    EXPECT_EQ(stored(quorvex).button_desc, before.button_desc);
    EXPECT_EQ(stored(quorvex).registration_fee, before.registration_fee);
}

// The settings record field by field, as the file holds it.
void expect_same_settings(const settings_record& now, const settings_record& want)
{
    EXPECT_EQ(now.tournament_name, want.tournament_name);
    EXPECT_EQ(now.entrant_cap_base, want.entrant_cap_base);
    EXPECT_EQ(now.rating_fee, want.rating_fee);
    EXPECT_EQ(now.registration_fee, want.registration_fee);
    EXPECT_EQ(now.late_fee, want.late_fee);
    EXPECT_EQ(now.separation_kind, want.separation_kind);
    EXPECT_EQ(now.junior_cutoff, want.junior_cutoff);
    EXPECT_EQ(now.fee_by_table, want.fee_by_table);
    EXPECT_EQ(now.adult_fee_table, want.adult_fee_table);
    EXPECT_EQ(now.junior_fee_table, want.junior_fee_table);
    EXPECT_EQ(now.button_desc, want.button_desc);
    EXPECT_EQ(now.button_code, want.button_code);
    EXPECT_EQ(now.button_price, want.button_price);
    EXPECT_EQ(now.use_separation, want.use_separation);
    EXPECT_EQ(now.start_date, want.start_date);
    EXPECT_EQ(now.end_date, want.end_date);
}

// Opened while utils.dat is missing, the screen says so at once and shows blank settings;
// the empty utils.dat of a new tournament (Save Tournament Data Path to a new directory,
// or the file the first opening left) shows them without a word.
TEST_F(setup_screen, a_missing_settings_file_is_told_at_once_and_an_empty_one_is_not)
{
    std::filesystem::remove(host(quorvex + "utils.dat"));
    expect_message(missing_message);
    open([&](masterpath& s) {
        EXPECT_EQ(dialog_texts().size(), 1u);  // before any click
        EXPECT_TRUE(s.settings_read());
        EXPECT_EQ(box(s, "tname")->text(), "");
        EXPECT_EQ(fee(s, 0)->text(), "0");
    });
    EXPECT_TRUE(exists(quorvex + "utils.dat"));
    EXPECT_EQ(bytes_of(quorvex + "utils.dat"), "");
    // The empty file it left: a new tournament's, opened without a word.
    open([&](masterpath& s) {
        EXPECT_EQ(box(s, "tname")->text(), "");
        EXPECT_TRUE(box(s, "tname")->isEnabled());
    });
    EXPECT_EQ(dialog_texts().size(), 1u);
}

// A new tournament (an empty utils.dat): the first Update stores the settings, and a
// correction stored by a second Update stays; neither reads the file again.
TEST_F(setup_screen, on_a_new_tournament_a_correction_after_the_first_update_is_kept)
{
    files::write_bytes(quorvex + "utils.dat", "");
    open([&](masterpath& s) {
        ui::text_box* name = box(s, "tname");
        name->setFocus();
        QTest::keyClicks(name, "Autumn Open");
        ui::combo_box* late = fee(s, 2);
        late->setFocus();
        late->lineEdit()->selectAll();
        QTest::keyClicks(late, "5");
        expect_message("Tournament data saved.");
        QTest::mouseClick(s.control<ui::command_button>("Command1"), Qt::LeftButton);
        const settings_record first = stored(quorvex);
        EXPECT_EQ(text::rtrim(first.tournament_name), "Autumn Open");
        EXPECT_EQ(first.late_fee, 5.0f);

        // The correction: the name and the late fee typed again.
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, "Autumn Classic");
        late->setFocus();
        late->lineEdit()->selectAll();
        QTest::keyClicks(late, "7");
        expect_message("Tournament data saved.");
        QTest::mouseClick(s.control<ui::command_button>("Command1"), Qt::LeftButton);
        settings_record want = first;
        want.tournament_name = "Autumn Classic" + std::string(35 - 14, ' ');
        want.late_fee = 7;
        expect_same_settings(stored(quorvex), want);
        expect_same_settings(tournament_settings, want);
        EXPECT_EQ(name->text(), "Autumn Classic");
    });
}

// An empty utils.dat holds no settings; a record that reaches it while the screen is
// open (another program, a copy put back) is read again on Update, never written over.
TEST_F(setup_screen, a_record_that_reaches_an_empty_settings_file_while_open_is_read_again_on_update)
{
    files::write_bytes(quorvex + "utils.dat", "");
    settings_record arriving = stored(quorvex);  // the empty record
    arriving.tournament_name = "Winter Open" + std::string(24, ' ');
    arriving.registration_fee = 25;
    arriving.button_desc[1] = "Program" + std::string(8, ' ');
    arriving.button_price[1] = 2.5f;
    arriving.start_date = text::serial_of({2025, 12, 5});
    arriving.end_date = text::serial_of({2025, 12, 6});
    open([&](masterpath& s) {
        ui::text_box* name = box(s, "tname");
        EXPECT_EQ(name->text(), "");
        name->setFocus();
        QTest::keyClicks(name, "Typed Over");
        store_settings_record(arriving);
        const std::string arrived = bytes_of(quorvex + "utils.dat");
        expect_message("The tournament settings were read again from c:\\quorvex\\utils.dat and are "
                       "shown as stored. Nothing was saved.");
        QTest::mouseClick(s.control<ui::command_button>("Command1"), Qt::LeftButton);
        EXPECT_EQ(bytes_of(quorvex + "utils.dat"), arrived);
        expect_same_settings(stored(quorvex), arriving);
        EXPECT_EQ(name->text(), "Winter Open");
        EXPECT_EQ(box(s, "txt_button_desc(0)")->text(), "Program");
        EXPECT_EQ(box(s, "startdate")->text(), "12-5-2025");
    });
}

// Every settings control the director can change (each box, fee list, date and fee rule)
// holds typed work when just it is changed: a write of the settings made elsewhere keeps
// it, and leaving asks (Cancel stays). Unchanged, the screen shows the write and leaving
// asks nothing.
TEST_F(setup_screen, every_settings_control_changed_alone_is_typed_work_a_write_elsewhere_keeps)
{
    settings_record elsewhere = stored(quorvex);
    elsewhere.tournament_name = text::pad_right("Elsewhere Cup", 35);
    const auto write_elsewhere = [&elsewhere] {
        {
            const ui::handler_scope other_screen;
            store_settings_record(elsewhere);
        }
        ui::do_events();
    };
    // What the control shows.
    const auto shown = [](QWidget* w) -> std::string {
        if (auto* b = qobject_cast<ui::text_box*>(w)) return b->text();
        if (auto* c = qobject_cast<ui::combo_box*>(w)) return c->text();
        if (auto* o = qobject_cast<ui::option_button*>(w)) return o->value() ? "on" : "off";
        return "?";
    };
    // The Cal button of each date box, whose picker brings a day of the month shown.
    const std::map<std::string, std::string> cal = {{"startdate", "Command2"}, {"enddate", "Command7"},
                                                    {"cutoff", "Command3"}};
    const auto change = [this, &cal](masterpath& s, QWidget* w) {
        const std::string name = w->objectName().toStdString();
        if (auto* o = qobject_cast<ui::option_button*>(w)) {
            QTest::mouseClick(o, Qt::LeftButton);
        } else if (cal.count(name)) {
            expect_modal<Calendar>([](Calendar& c) {
                const int n = cell_of_day(layout_of_month(c.shown().year, c.shown().month), 20);
                c.day_picked((n - 1) / 7, (n - 1) % 7);
            });
            QTest::mouseClick(s.control<ui::command_button>(cal.at(name)), Qt::LeftButton);
        } else {
            w->setFocus();
            ui::send_keys(w, "^a7");
        }
    };
    // Every control of the settings, found on the screen rather than listed: the boxes (a
    // combo box's own text box apart), the fee lists and the fee rule not chosen.
    std::vector<std::string> names;
    open([&names](masterpath& s) {
        for (auto* b : s.findChildren<ui::text_box*>())
            if (!qobject_cast<QComboBox*>(b->parentWidget())) names.push_back(b->objectName().toStdString());
        for (auto* c : s.findChildren<ui::combo_box*>()) names.push_back(c->objectName().toStdString());
        for (auto* o : s.findChildren<ui::option_button*>())
            if (!o->value()) names.push_back(o->objectName().toStdString());
    });
    // The name, 3 dates, 3 fee lists, 2 x 10 fee table boxes, 3 x 10 button boxes, 1 rule.
    ASSERT_EQ(names.size(), 58u);

    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        open([&](masterpath& s) {
            auto* w = s.control<QWidget>(name);
            ASSERT_FALSE(s.holds_typed_work());
            const std::string before = shown(w);
            change(s, w);
            const std::string typed = shown(w);
            ASSERT_NE(typed, before);
            EXPECT_TRUE(s.holds_typed_work());
            // An option chosen takes its partner's choice away: both are the change.
            const std::vector<std::string> changed =
                qobject_cast<ui::option_button*>(w) ? std::vector<std::string>{"ev_fee(0)", "ev_fee(1)"}
                                                    : std::vector<std::string>{name};
            EXPECT_EQ(s.typed_controls(), changed);
            write_elsewhere();
            EXPECT_EQ(shown(w), typed);
            EXPECT_EQ(box(s, "tname")->text(), name == "tname" ? typed : "Spring Open");
            EXPECT_TRUE(s.holds_typed_work());
            expect_message(settings_question, ui::answer::cancel);
            QTest::mouseClick(s.control<ui::command_button>("Exit"), Qt::LeftButton);
            ui::do_events();
            ASSERT_EQ(ui::find_screen<masterpath>(), &s);
            EXPECT_EQ(shown(w), typed);
            expect_message(settings_question, ui::answer::no);
        });
        EXPECT_EQ(ui::find_screen<masterpath>(), nullptr);
        EXPECT_EQ(text::rtrim(stored(quorvex).tournament_name), "Elsewhere Cup");
        elsewhere.tournament_name = text::pad_right("Spring Open", 35);
        store_settings_record(elsewhere);
        elsewhere.tournament_name = text::pad_right("Elsewhere Cup", 35);
    }

    // Nothing changed: the write shows at once, and leaving asks nothing.
    open([&](masterpath& s) {
        write_elsewhere();
        EXPECT_EQ(box(s, "tname")->text(), "Elsewhere Cup");
        EXPECT_FALSE(s.holds_typed_work());
    });
    EXPECT_EQ(ui::find_screen<masterpath>(), nullptr);
}

}  // namespace
