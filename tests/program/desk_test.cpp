// The whole program driven as a tournament desk drives it: the main window's menus open
// every screen through the registry, the screens are worked through their controls, the
// dialogs are answered, and the tables and the printed pages are read back.
#include "support/qt/fixture.h"
#include "support/qt/mouse.h"

#include "data/draw_presence.h"
#include "data/entry_row.h"
#include "data/event_row.h"
#include "data/keys.h"
#include "data/player_row.h"
#include "data/rrgroups_row.h"
#include "data/score_row.h"
#include "elimination/draw_file.h"
#include "elimination/rounds.h"
#include "elimination/screens/sescores.h"
#include "events/screens/eventscr2.h"
#include "exchange/label_export.h"
#include "exchange/letters.h"
#include "events/screens/eventsrpt.h"
#include "players/screens/doubles.h"
#include "players/screens/master.h"
#include "players/pairs_rules.h"
#include "players/screens/playnum.h"
#include "players/screens/predbl.h"
#include "players/screens/printteam.h"
#include "players/team_list.h"
#include "reports/entrant_money.h"
#include "reports/screens/memb2.h"
#include "register_all.h"
#include "roundrobin/match_result.h"
#include "roundrobin/screens/rrscores.h"
#include "shell/screens/calendar.h"
#include "shell/screens/create_tourny.h"
#include "shell/calendar_rules.h"
#include "shell/screens/main_window.h"
#include "shell/screens/masterpath.h"
#include "shell/screens/startup.h"

#include "data/open.h"
#include "data/paths.h"
#include "data/settings.h"
#include "data/shared_state.h"
#include "platform/files/files.h"
#include "platform/print/jobs.h"
#include "platform/store/store.h"
#include "platform/text/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/file_boxes.h"
#include "platform/ui/grid.h"
#include "platform/ui/keys.h"
#include "platform/ui/openers.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QWindow>
#include <QFont>
#include <QTest>

#include <map>

namespace {

const std::string quorvex = "c:\\quorvex\\";

// Clicks day `day` of the month the calendar shows, with the mouse.
void click_day(Calendar& c, int day)
{
    auto* grid = c.control<ui::grid>("MSFlexGrid1");
    const text::date shown = c.shown();
    const int cell = cell_of_day(layout_of_month(shown.year, shown.month), day);
    const QRect r = grid->cell_rect((cell - 1) / calendar_cols, (cell - 1) % calendar_cols);
    ASSERT_FALSE(r.isEmpty()) << "day " << day << " not in view";
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
}

// Chooses the year in the calendar's year box, as a choice from its list.
void choose_year(Calendar& c, int year)
{
    auto* box = c.control<ui::combo_box>("Combo2");
    for (int i = 0; i < box->count(); ++i)
        if (box->item_text(i) == std::to_string(year))
            return box->choose_item(i);
    ADD_FAILURE() << "the calendar offers no year " << year;
}

// The item of a list whose text begins with `start`, -1 when there is none.
int item_starting(const ui::list_box& list, std::string_view start)
{
    for (int i = 0; i < list.count(); ++i)
        if (list.item_text(i).starts_with(start))
            return i;
    return -1;
}

std::map<std::string, std::string> row_texts(const store::table& t,
                                              std::initializer_list<const char*> fields)
{
    std::map<std::string, std::string> out;
    for (const char* f : fields) {
        const store::value v = t.get(f);
        out[f] = v.is_null() ? "<null>" : v.as_text();
    }
    return out;
}

}  // namespace

class desk : public screen_test {
protected:
    void SetUp() override
    {
        screen_test::SetUp();
        // As the program starts: its face, nothing loaded, every part registered.
        QApplication::setFont(ui::screen_font("MS Sans Serif", 8));
        tournament_path.clear();
        player_path.clear();
        tournament_settings = settings_record{};
        current_playernum = 0;
        current_eventnum = 0;
        membership_type = 0;
        membership_fee = {};
        register_all_screens();
    }

    // ---- steps a director takes, each checked where it matters

    // The program started on a machine that never ran it: the main window, the start-up
    // messages and the import question answered "N".
    MDIForm1& first_start()
    {
        MDIForm1& w = open_main_window<MDIForm1>();
        expect_message(std::string(configuration_missing_message));
        expect_message("Directory c:\\quorvex created.");
        expect_message(std::string(settings_missing_message));
        expect_input("N", std::string(import_question));
        EXPECT_TRUE(start_up());
        activate(&w);
        return w;
    }

    // File > Utilities > Tournament Setup: the name, dates 14 to 16 March 2025, a rating
    // fee of 5, a registration fee of 10 and a late fee of 3, Update.
    void set_up_tournament(MDIForm1& w)
    {
        expect_modal<masterpath>([&](masterpath& s) {
            auto* tname = s.control<ui::text_box>("tname");
            tname->setFocus();
            ui::send_keys(tname, "Spring Open");
            expect_modal<Calendar>([](Calendar& c) { click_day(c, 14); });
            s.control<ui::command_button>("Command2")->click();
            expect_modal<Calendar>([](Calendar& c) { click_day(c, 16); });
            s.control<ui::command_button>("Command7")->click();
            s.control<ui::combo_box>("Combo1(0)")->choose_item(4);  // " 5"
            s.control<ui::combo_box>("Combo1(1)")->choose_item(9);  // " 10"
            s.control<ui::combo_box>("Combo1(2)")->choose_item(2);  // " 3"
            expect_message("Tournament data saved.");
            s.control<ui::command_button>("Command1")->click();
            EXPECT_EQ(w.caption(), text::pad_right("Spring Open", 35));
            screenshot(&s, "masterpath");
            s.control<ui::command_button>("Exit")->click();
        });
        ASSERT_TRUE(ui::choose_menu_item(&w, "utilities"));
        // Back at the main window once the modal screen has gone.
        activate(&w);
    }

    // Databases > Event (Ctrl+V): a rated singles event under 2000 at $20 on the first
    // day, and a doubles event on the second day.
    eventscr2& add_events(MDIForm1& w)
    {
        ui::send_keys(&w, "^v");
        auto* s = ui::find_screen<eventscr2>();
        if (!s) {
            ADD_FAILURE() << "Ctrl+V opened no event screen";
            throw std::runtime_error("no event screen");
        }
        s->name2->setFocus();
        ui::send_keys(s->name2, "u2000 singles");
        s->list->setFocus();  // leaving the name box upper-cases it
        s->Combo4->choose_item(19);  // "20"
        s->rate0->click();
        s->rate2->set_text("");
        ui::send_keys(s->rate2, "2000");
        s->Check1->click();  // a rated event: its entrants pay the rating fee
        s->addbut->click();

        s->name2->setFocus();
        ui::send_keys(s->name2, "open doubles");
        s->list->setFocus();
        s->day2->choose_item(1);  // "Sat."
        s->dbls->click();
        s->addbut->click();
        return *s;
    }

    // Databases > Player Entry (Ctrl+P).
    master& player_entry(MDIForm1& w)
    {
        ui::send_keys(&w, "^p");
        ui::do_events();
        auto* s = ui::find_screen<master>();
        if (!s) {
            ADD_FAILURE() << "Ctrl+P opened no Player Entry Screen";
            throw std::runtime_error("no player entry screen");
        }
        return *s;
    }

    // A new player typed in and added to the master list; the screen is cleared after.
    void add_player(master& s, const std::string& last, const std::string& first,
                    const std::string& rating, const std::string& city)
    {
        s.name2->setFocus();
        ui::send_keys(s.name2, last);
        s.name3->setFocus();
        ui::send_keys(s.name3, first);
        ui::send_keys(s.List1, "{ESC}");
        s.city->setFocus();
        ui::send_keys(s.city, city);
        s.rating->setFocus();
        ui::send_keys(s.rating, rating);
        expect_message("Player Added.");
        s.Command1->click();
        s.Command2->click();
    }

    // Types the beginning of a last name and loads the first match with Enter.
    void look_up(master& s, const std::string& typed)
    {
        s.Command2->click();
        s.name2->setFocus();
        ui::send_keys(s.name2, typed);
        ui::send_keys(s.List1, "{ENTER}");
    }

    // Selects the event of code `code` in the events listing and adds it.
    static void enter_event(master& s, const std::string& code)
    {
        const int i = item_starting(*s.all_events, code);
        ASSERT_GE(i, 0) << "event " << code << " is not listed";
        click_row(s.all_events, i);
        s.add_events->click();
    }

    // The numbers of the master list's combined players (of pairs).
    static std::vector<long> combined_players()
    {
        std::vector<long> numbers;
        auto players = open_players();
        for (; !players_rs.eof(); players_rs.move_next())
            if (players_rs.get("dblstm").as_int() == 1)
                numbers.push_back(static_cast<long>(players_rs.get("playernum").as_int()));
        return numbers;
    }

    static store::value player_field(long number, const char* field)
    {
        auto players = open_players();
        players_rs.seek("=", number);
        if (players_rs.no_match())
            return {};
        return players_rs.get(field);
    }
};

TEST_F(desk, first_start_makes_the_tournament_and_setup_names_it)
{
    MDIForm1& w = first_start();
    EXPECT_EQ(dialog_texts(),
              (std::vector<std::string>{std::string(configuration_missing_message),
                                        "Directory c:\\quorvex created.",
                                        std::string(settings_missing_message),
                                        std::string(import_question)}));
    EXPECT_EQ(tournament_path, quorvex);
    EXPECT_EQ(player_path, quorvex);
    for (const char* file : {"players.mdb", "events.mdb", "tourny.mdb", "scores.mdb",
                             "rrgroups.mdb", "membshp.mdb", "dblsteam.mdb", "utils.dat",
                             "quorvex.dat"})
        EXPECT_TRUE(files::exists(quorvex + file)) << file;
    EXPECT_EQ(w.caption(), std::string(main_title_prefix));

    set_up_tournament(w);

    // The stored settings, and the ones in memory, are what the screen showed.
    settings_record stored;
    load_settings_record_from(quorvex, stored);
    EXPECT_EQ(stored.tournament_name, text::pad_right("Spring Open", 35));
    EXPECT_EQ(stored.start_date, text::serial_of({2025, 3, 14}));
    EXPECT_EQ(stored.end_date, text::serial_of({2025, 3, 16}));
    EXPECT_EQ(stored.rating_fee, 5);
    EXPECT_EQ(stored.registration_fee, 10);
    EXPECT_EQ(stored.late_fee, 3);
    EXPECT_EQ(stored.fee_by_table, 0);
    EXPECT_EQ(encode_settings(tournament_settings), encode_settings(stored));

    // The title took its full form when the main window was activated again.
    EXPECT_EQ(w.caption(), "KORBA Tournament Software   -   Spring Open");
}

TEST_F(desk, every_menu_item_with_a_screen_opens_that_screen)
{
    MDIForm1& w = first_start();
    const std::size_t said = dialog_texts().size();

    // The items that wait for their screen to close.
    expect_modal<masterpath>([](masterpath& s) { s.close_screen(); });
    EXPECT_TRUE(ui::choose_menu_item(&w, "utilities"));
    expect_modal<playnum>([](playnum& s) { s.close_screen(); });
    EXPECT_TRUE(ui::choose_menu_item(&w, "plnum"));

    // The items that open their screen and go on.
    const std::pair<const char*, const char*> modeless[] = {
        {"member_menu", "membtype"},    {"createtournament", "CreateTourny"},
        {"create_events_table", "Create_tables"}, {"player_entry", "master"},
        {"eventi", "eventscr2"},        {"dblstm", "predbl"},
        {"print_team", "printteam"},    {"alleventinfo", "eventsrpt"},
    };
    for (const auto& [item, screen_name] : modeless) {
        SCOPED_TRACE(item);
        activate(&w);
        ASSERT_TRUE(ui::choose_menu_item(&w, item));
        ui::do_events();
        ui::screen* s = ui::find_screen(screen_name);
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->isVisible());
        EXPECT_FALSE(s->is_modal());
        s->close_screen();
        ui::do_events();
    }
    EXPECT_EQ(dialog_texts().size(), said) << "a screen had something to say on opening";
}

TEST_F(desk, events_added_on_the_event_screen_are_listed_and_opened_from_the_report)
{
    MDIForm1& w = first_start();
    set_up_tournament(w);
    eventscr2& events = add_events(w);
    EXPECT_TRUE(events.is_child());
    EXPECT_EQ(events.list->items(),
              (std::vector<std::string>{"01 - U2000 SINGLES", "02 - OPEN DOUBLES"}));

    const std::vector<event_row> stored = read_all_events();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].eventnum, 1);
    EXPECT_EQ(stored[0].name, "U2000 SINGLES");
    EXPECT_EQ(stored[0].day, 0);
    EXPECT_EQ(stored[0].time, " 9:00A");
    EXPECT_EQ(stored[0].price.units, 20 * 10000);
    EXPECT_EQ(stored[0].ety, 1);
    EXPECT_EQ(stored[0].rcr, 2000);
    EXPECT_EQ(stored[0].dbl, 0);
    EXPECT_EQ(stored[0].irt, 1);
    EXPECT_EQ(stored[1].eventnum, 2);
    EXPECT_EQ(stored[1].name, "OPEN DOUBLES");
    EXPECT_EQ(stored[1].day, 1);
    EXPECT_EQ(stored[1].ety, 0);
    EXPECT_EQ(stored[1].dbl, 1);
    EXPECT_EQ(stored[1].mxe, 64);

    // Reports > All Event Info. (The report names the days as the event screen does: the
    // tournament starts on a Friday. The price box kept the singles event's 20 for the
    // doubles event, as it keeps its text after an Add.)
    ASSERT_TRUE(ui::choose_menu_item(&w, "alleventinfo"));
    auto* report = ui::find_screen<eventsrpt>();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->Label2->caption(), "Spring Open\r\nEVENTS LISTING\r\n");
    ASSERT_EQ(report->List1->count(), 2);
    const std::string first = report->List1->item_text(0);
    const std::string second = report->List1->item_text(1);
    EXPECT_EQ(first, "001 " + text::pad_right("U2000 SINGLES", 30) +
                         " Fri  9:00Am $20.00  11  00 N  N  5  5   A   01     2000       64   N    Y");
    EXPECT_EQ(second, "002 " + text::pad_right("OPEN DOUBLES", 30) +
                          " Sat  9:00Am $20.00  11  00 Y  N  5  5   A   01                64   N    N");
    screenshot(report, "eventsrpt");

    // A double click on the second line loads that event on the event screen.
    double_click_row(report->List1, 1);
    EXPECT_EQ(ui::find_screen<eventscr2>(), &events);
    EXPECT_EQ(events.number2->text(), "2");
    EXPECT_EQ(events.name2->text(), "OPEN DOUBLES");
    EXPECT_EQ(events.day2->text(), "Sat.");
    EXPECT_EQ(events.dbls->value(), 1);
    EXPECT_EQ(events.rate0->value(), 0);
    EXPECT_EQ(events.list->text(), "02 - OPEN DOUBLES");
    EXPECT_EQ(dialog_texts().back(), "Tournament data saved.");  // nothing said since
}

TEST_F(desk, a_player_is_added_entered_charged_and_saved_on_the_player_entry_screen)
{
    MDIForm1& w = first_start();
    set_up_tournament(w);
    add_events(w);

    master& s = player_entry(w);
    EXPECT_EQ(s.caption(), "Player Entry Screen");
    EXPECT_EQ(s.top_twips(), 700);
    EXPECT_EQ(s.left_twips(), 100);
    add_player(s, "Chen", "Li", "1850", "Springfield");
    add_player(s, "Park", "Dana", "2150", "Columbus");
    EXPECT_EQ(player_field(1, "fullname").as_text(), "Chen Li");
    EXPECT_EQ(player_field(2, "fullname").as_text(), "Park Dana");

    // Typing "ch" finds Chen alone; Enter loads her.
    s.name2->setFocus();
    ui::send_keys(s.name2, "ch");
    ASSERT_EQ(s.List1->count(), 1);
    EXPECT_EQ(s.List1->item_text(0).substr(0, 23), text::pad_right("Chen Li", 23));
    ui::send_keys(s.List1, "{ENTER}");
    ASSERT_EQ(current_playernum, 1);
    EXPECT_EQ(s.name2->text(), "Chen");
    EXPECT_EQ(s.city->text(), "Springfield");
    EXPECT_EQ(s.rating->text(), "1850");
    EXPECT_EQ(s.birthdate->text(), "");  // none given when she was added

    // Her birth date and membership expiry picked on the calendar and written to her
    // record by Change Player, which clears the screen.
    expect_modal<Calendar>([](Calendar& c) {
        choose_year(c, 1990);
        click_day(c, 12);
    });
    s.Command7->click();
    EXPECT_EQ(s.birthdate->text(), "03-12-1990");
    expect_modal<Calendar>([](Calendar& c) {
        c.control<ui::combo_box>("Combo1")->choose_item(11);  // December
        click_day(c, 31);
    });
    s.Command8->click();
    EXPECT_EQ(s.expdate->text(), "12-31-2025");
    expect_message("Player Information Saved.");
    s.chg->click();
    EXPECT_EQ(current_playernum, 0);
    EXPECT_EQ(s.birthdate->text(), "");

    look_up(s, "chen l");
    ASSERT_EQ(current_playernum, 1);
    EXPECT_EQ(s.birthdate->text(), "03-12-1990");
    EXPECT_EQ(s.expdate->text(), "12-31-2025");

    // The singles event, a membership bought through the picker, the late fee, a payment.
    enter_event(s, "01");
    EXPECT_EQ(s.play_events->items(), std::vector<std::string>{"01 - U2000 SINGLES"});
    EXPECT_EQ(s.all_events->items(), std::vector<std::string>{"02 - OPEN DOUBLES"});
    EXPECT_EQ(s.feetotal->caption(), "20.00");
    EXPECT_EQ(s.ratefee->caption(), "5.00");
    expect_modal<memb2>([](memb2& p) { double_click_row(p.List1, 0); });  // One-Year Adult
    s.Command4->click();
    EXPECT_EQ(s.membership->value(), 1);
    EXPECT_EQ(s.Memberfee->caption(), "40.00");
    s.but_late->click();
    EXPECT_EQ(s.latefee->caption(), "3.00");
    EXPECT_EQ(s.regist->caption(), "10.00");
    EXPECT_EQ(s.totalowe->caption(), "78.00");
    s.totalpd->setFocus();
    ui::send_keys(s.totalpd, "60");
    EXPECT_EQ(s.amtdue->caption(), "18.00");
    s.partner->setFocus();
    ui::send_keys(s.partner, "Park");
    screenshot(&s, "master_entry");

    expect_message("Player Events Saved.");
    s.Command3->click();
    EXPECT_EQ(current_playernum, 0);
    EXPECT_EQ(s.name2->text(), "");

    // Loaded again, the screen shows what was saved.
    look_up(s, "Chen");
    ASSERT_EQ(current_playernum, 1);
    EXPECT_EQ(s.play_events->items(), std::vector<std::string>{"01 - U2000 SINGLES"});
    EXPECT_EQ(s.membership->value(), 1);
    EXPECT_EQ(s.but_late->value(), 1);
    EXPECT_EQ(s.partner->text(), "Park");
    for (auto [figure, shown] : {std::pair{s.feetotal, "20.00"}, {s.ratefee, "5.00"},
                                 {s.Memberfee, "40.00"}, {s.latefee, "3.00"},
                                 {s.regist, "10.00"}, {s.totalowe, "78.00"},
                                 {s.amtdue, "18.00"}})
        EXPECT_EQ(figure->caption(), shown) << figure->objectName().toStdString();
    EXPECT_EQ(s.totalpd->text(), "60.00");
    EXPECT_EQ(s.adjust->text(), "0.00");

    {
        auto players = open_players();
        players_rs.seek("=", 1L);
        ASSERT_FALSE(players_rs.no_match());
        EXPECT_EQ(row_texts(players_rs, {"playernum", "lname", "fname", "address1", "address2",
                                         "city", "state", "zip", "telnum", "korbanum", "club",
                                         "ittf", "bday", "tourn", "rating", "edate", "dblstm",
                                         "sex", "team", "country", "fullname"}),
                  (std::map<std::string, std::string>{
                      {"playernum", "1"},      {"lname", "Chen"},       {"fname", "Li"},
                      {"address1", " "},       {"address2", " "},       {"city", "Springfield"},
                      {"state", " "},          {"zip", " "},            {"telnum", " "},
                      {"korbanum", "0"},       {"club", " "},           {"ittf", "0"},
                      {"bday", "03/12/1990"},  {"tourn", "-1"},         {"rating", "1850"},
                      {"edate", "12/31/2025"}, {"dblstm", "0"},         {"sex", "M"},
                      {"team", "0"},           {"country", " "},        {"fullname", "Chen Li"}}));
    }
    {
        auto tourny = open_tourny();
        tourny_rs.seek("=", 1L);
        ASSERT_FALSE(tourny_rs.no_match());
        EXPECT_EQ(row_texts(tourny_rs, {"Playernum", "Events", "signature", "membership",
                                        "partner", "notes", "totaldue", "totalpaid", "chin",
                                        "adj", "late", "misc_but", "misc_qty"}),
                  (std::map<std::string, std::string>{
                      {"Playernum", "1"},   {"Events", "01"},     {"signature", "0"},
                      {"membership", "1"},  {"partner", "Park"},  {"notes", " "},
                      {"totaldue", "78"},   {"totalpaid", "60"},  {"chin", "0"},
                      {"adj", "0"},         {"late", "1"},
                      {"misc_but", "   0   0   0   0   0   0   0   0   0   0"},
                      {"misc_qty", std::string(40, ' ')}}));
        EXPECT_EQ(tourny_rs.record_count(), 1);
    }

    // Park is rated above the singles event's limit: the event is entered with the
    // refused mark and a beep, and the doubles event passes.
    look_up(s, "Park");
    ASSERT_EQ(current_playernum, 2);
    const int beeps = dialogs().beeps();
    enter_event(s, "01");
    enter_event(s, "02");
    EXPECT_EQ(s.play_events->items(),
              (std::vector<std::string>{"01\u00B9  U2000 SINGLES", "02 - OPEN DOUBLES"}));
    EXPECT_EQ(dialogs().beeps(), beeps + 1);
    EXPECT_EQ(s.Label33->caption(), "\u00B9 - An error with this event.");
    screenshot(&s, "master_refused");
}

// An expiry kept by an older import as "31/12/2027" is no date the program can read: every
// screen, report, letter and export shows it as it stands, or nothing where only a date
// fits; a date never given ("1/1/1900" from Add Player) shows nothing.
TEST_F(desk, a_stored_date_that_is_no_date_shows_as_itself_everywhere)
{
    MDIForm1& w = first_start();
    set_up_tournament(w);
    add_events(w);
    master& s = player_entry(w);
    add_player(s, "Chen", "Li", "1850", "Springfield");
    add_player(s, "Park", "Dana", "2150", "Columbus");
    {
        store::action act;
        auto players = open_players();
        players_rs.seek("=", 1L);
        ASSERT_FALSE(players_rs.no_match());
        players_rs.edit();
        players_rs.set("edate", "31/12/2027");
        players_rs.update();
        players_rs.seek("=", 2L);
        ASSERT_FALSE(players_rs.no_match());
        players_rs.edit();
        players_rs.set("edate", "7/1/2027");
        players_rs.update();
        players.close();
    }
    for (const char* name : {"Chen", "Park"}) {
        look_up(s, name);
        enter_event(s, "02");
        expect_message("Player Events Saved.");
        s.Command3->click();
    }

    look_up(s, "Chen");
    ASSERT_EQ(current_playernum, 1);
    EXPECT_EQ(s.expdate->text(), "31/12/2027");
    EXPECT_EQ(s.birthdate->text(), "");
    look_up(s, "Park");
    EXPECT_EQ(s.expdate->text(), "07-01-2027");
    s.Command2->click();

    // The Financial Report's row: the expiration in columns 60 to 69.
    const money_list list = entrant_money_list({money_row_layout::financial, {}, {}});
    ASSERT_EQ(list.rows.size(), 2u);
    EXPECT_EQ(text::mid(list.rows[0].row, 60, 10), "31/12/2027");
    EXPECT_EQ(text::mid(list.rows[1].row, 60, 10), "07/01/2027");

    // The letters' merge values: birth date 13th, expiry 14th.
    const std::vector<exchange::merge_values> v = exchange::letter_data({{list.rows[0].row, 1}, {list.rows[1].row, 2}});
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0][12], "");
    EXPECT_EQ(v[0][13], "31/12/2027");
    EXPECT_EQ(v[1][13], "07-01-2027");

    // labels.txt: a fixed yyyymmdd key; Chen's expiry gives none (she is on the labels while
    // no range is typed, outside any typed range), and Park's is 1 July.
    exchange::label_choice c;
    c.file = quorvex + "labels.txt";
    c.life = "N";
    EXPECT_EQ(exchange::write_labels(c), 2);
    EXPECT_EQ(files::read_bytes(c.file), "\"Li Chen\",\"\",\"Springfield  \",\"\",\"\"\r\n"
                                         "\"Dana Park\",\"\",\"Columbus  \",\"\",\"20270701\"\r\n");
    c.from_date = "01/01/2027";
    EXPECT_EQ(exchange::write_labels(c), 1);
    EXPECT_EQ(files::read_bytes(c.file), "\"Dana Park\",\"\",\"Columbus  \",\"\",\"20270701\"\r\n");
}

TEST_F(desk, a_doubles_pair_is_made_listed_printed_and_removed)
{
    MDIForm1& w = first_start();
    set_up_tournament(w);
    add_events(w);

    // Both players entered in the doubles event on the Player Entry Screen.
    master& entry = player_entry(w);
    add_player(entry, "Chen", "Li", "1850", "Springfield");
    add_player(entry, "Park", "Dana", "2150", "Columbus");
    for (const char* name : {"Chen", "Park"}) {
        look_up(entry, name);
        enter_event(entry, "02");
        expect_message("Player Events Saved.");
        entry.Command3->click();
    }
    entry.Exit->click();

    // Databases > Create/Edit Doubles and Teams: the picker offers the doubles event; a
    // click on it opens the pair and team screen.
    activate(&w);
    ASSERT_TRUE(ui::choose_menu_item(&w, "dblstm"));
    auto* picker = ui::find_screen<predbl>();
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->eventl->count(), 1);
    EXPECT_TRUE(picker->eventl->item_text(0).starts_with("02"));
    click_row(picker->eventl, 0);
    ui::do_events();
    auto* pairs = ui::find_screen<doubles>();
    ASSERT_NE(pairs, nullptr);
    EXPECT_EQ(ui::find_screen<predbl>(), nullptr);
    EXPECT_EQ(pairs->eventnum(), 2);
    EXPECT_EQ(pairs->event_lbl->caption(), "OPEN DOUBLES");
    const std::vector<std::string> members{empty_place_row(), member_row(1850, "Chen", "Li", 1),
                                           member_row(2150, "Park", "Dana", 2)};
    EXPECT_EQ(pairs->player_lst[0]->items(), members);
    EXPECT_EQ(pairs->player_lst[1]->items(), members);

    click_row(pairs->player_lst[0], 1);
    click_row(pairs->player_lst[1], 2);
    pairs->Command1->click();
    ASSERT_EQ(pairs->List1->count(), 1);
    EXPECT_EQ(pairs->List1->item_text(0), "04000 Chen Li/Park Dana");
    screenshot(pairs, "doubles_pair_made");
    {
        auto teams = open_teams();
        ASSERT_EQ(teams_rs.record_count(), 1);
        EXPECT_EQ(teams_rs.get("eventnum").as_int(), 2);
        EXPECT_EQ(teams_rs.get("teamname").as_text(), "Chen Li/Park Dana");
        EXPECT_EQ(teams_rs.get("teamrating").as_int(), 4000);
        EXPECT_EQ(teams_rs.get("player1").as_int(), 1);
        EXPECT_EQ(teams_rs.get("player2").as_int(), 2);
    }
    // The pair stands in the master list as a combined player entered in the event.
    const std::vector<long> combined = combined_players();
    ASSERT_EQ(combined.size(), 1u);
    EXPECT_EQ(player_field(combined[0], "fname").as_text(), " ");
    {
        auto tourny = open_tourny();
        tourny_rs.seek("=", combined[0]);
        ASSERT_FALSE(tourny_rs.no_match());
        EXPECT_EQ(text::rtrim(tourny_rs.get("Events").as_text()), "02");
    }

    // Teams > Print Teams lists the pair and prints it.
    ASSERT_TRUE(ui::choose_menu_item(&w, "print_team"));
    auto* team_list = ui::find_screen<printteam>();
    ASSERT_NE(team_list, nullptr);
    activate(team_list);
    const std::string row = team_list_row(
        2, 4000, "Chen Li/Park Dana",
        {team_list_member("Li", "Chen"), team_list_member("Dana", "Park"), " ", " ", " "});
    EXPECT_EQ(team_list->List->items(), std::vector<std::string>{row});
    EXPECT_EQ(team_list->Label2->caption(), "Total number of teams is  1");
    expect_message("Report printed.");
    team_list->Print->click();
    const std::string indent = text::space(29);
    EXPECT_EQ(printed().last().all_lines(),
              (std::vector<std::string>{indent + "Spring Open - Team List ",
                                        indent + "03-05-2025  10:00:00", "", team_list_header(),
                                        "", row, "", "Total number of teams is  1"}));
    screenshot(team_list, "printteam_one_pair");

    // Back on the pair screen, Delete on the pair's line removes it and its combined
    // player, and gives its members back to the lists.
    activate(pairs);
    click_row(pairs->List1, 0);
    expect_message("Chen Li/Park Dana removed");
    ui::send_keys(pairs->List1, "{DELETE}");
    EXPECT_EQ(pairs->List1->count(), 0);
    {
        auto teams = open_teams();
        EXPECT_EQ(teams_rs.record_count(), 0);
    }
    EXPECT_TRUE(combined_players().empty());
    EXPECT_TRUE(player_field(combined[0], "lname").is_null());
    {
        auto tourny = open_tourny();
        EXPECT_EQ(tourny_rs.record_count(), 2);  // the two players' own entries
    }
    EXPECT_EQ(pairs->player_lst[0]->count(), 3);

    // The team list shows the change when it is next activated.
    activate(team_list);
    EXPECT_TRUE(team_list->List->items().empty());
    EXPECT_EQ(team_list->Label2->caption(), "Total number of teams is  0");
}

// Player Entry opened from the menu stays above the main window when the main window's
// menu bar is clicked, and its own menu items keep their states when the main window
// sets the states of its own items of the same names.
TEST_F(desk, player_entry_stays_above_the_main_window_and_keeps_its_own_menu_states)
{
    MDIForm1& w = first_start();
    master& s = player_entry(w);
    ASSERT_TRUE(s.isVisible());
    QTest::mouseClick(w.menuBar(), Qt::LeftButton, {}, w.menuBar()->actionGeometry(w.menuBar()->actions()[1]).center());
    ui::do_events();
    for (QWidget* popup = QApplication::activePopupWidget(); popup; popup = QApplication::activePopupWidget())
        popup->close();
    activate(&w);
    EXPECT_TRUE(s.isVisible());
    // Owned by the main window and of the kind the window system keeps above its owner.
    ASSERT_NE(s.windowHandle(), nullptr);
    EXPECT_EQ(s.windowHandle()->transientParent(), w.windowHandle());
    EXPECT_EQ(s.windowType(), Qt::Dialog);
    EXPECT_TRUE(s.windowFlags() & Qt::WindowMinimizeButtonHint);

    // The main window's Reports > Memberships and the screen's own Membership item
    // share a name; each keeps its own state.
    QAction* own = nullptr;
    for (QAction* a : s.menu_bar()->findChildren<QAction*>("membership_menu"))
        own = a;
    ASSERT_NE(own, nullptr);
    own->setEnabled(true);
    w.refresh_menu_states();
    EXPECT_TRUE(own->isEnabled());
}

// A screen opened by the user comes to the front over Player Entry: the event screen,
// opened from the menu or from the All Events Report, lives inside the main window, which
// comes forward with it as the active window; Player Entry, kept above the main window
// until then, is an ordinary window meanwhile, and stays above it again once the event
// screen closes.
TEST_F(desk, the_event_screen_comes_to_the_front_over_player_entry)
{
    MDIForm1& w = first_start();
    set_up_tournament(w);
    add_events(w).close_screen();
    ui::do_events();
    master& entry = player_entry(w);
    const auto kept_above_main_window = [&] {
        return entry.windowHandle() && entry.windowHandle()->transientParent() == w.windowHandle() &&
               entry.windowType() == Qt::Dialog;
    };
    const auto main_window_active = [&] {
        return QTest::qWaitFor([&] { return QApplication::activeWindow() == &w; }, 2000);
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &entry; }, 2000));
    EXPECT_TRUE(kept_above_main_window());

    ASSERT_TRUE(ui::choose_menu_item(&w, "eventi"));  // Databases > Event
    auto* events = ui::find_screen<eventscr2>();
    ASSERT_NE(events, nullptr);
    EXPECT_TRUE(main_window_active());
    EXPECT_EQ(w.work_area()->activeSubWindow(), events->sub_window());
    EXPECT_FALSE(kept_above_main_window());
    EXPECT_TRUE(entry.isVisible());
    screenshot(events, "event_screen_over_player_entry");

    // Player Entry brought forward again, then the event screen opened from the report.
    ui::send_keys(&w, "^p");
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &entry; }, 2000));
    ASSERT_TRUE(ui::choose_menu_item(&w, "alleventinfo"));
    auto* report = ui::find_screen<eventsrpt>();
    ASSERT_NE(report, nullptr);
    ASSERT_EQ(report->List1->count(), 2);
    double_click_row(report->List1, 1);
    events = ui::find_screen<eventscr2>();
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(events->name2->text(), "OPEN DOUBLES");
    EXPECT_TRUE(main_window_active());
    EXPECT_EQ(w.work_area()->activeSubWindow(), events->sub_window());
    EXPECT_FALSE(kept_above_main_window());

    events->close_screen();
    ui::do_events();
    EXPECT_TRUE(kept_above_main_window());
    EXPECT_TRUE(entry.isVisible());
}

// Enter after "Player Added." does not reach Exit: the Add Player button hid itself and
// handed the focus to the last name box.
TEST_F(desk, enter_after_a_player_is_added_keeps_the_player_entry_screen_open)
{
    MDIForm1& w = first_start();
    master& s = player_entry(w);
    activate(&s);
    // Opened from the menu, the screen takes what is typed in its last name box.
    EXPECT_EQ(s.focusWidget(), s.name2);
    s.name2->setFocus();
    ui::send_keys(s.name2, "Okafor");
    s.name3->setFocus();
    ui::send_keys(s.name3, "Ada");
    ui::send_keys(s.List1, "{ESC}");
    s.rating->setFocus();
    ui::send_keys(s.rating, "1500");
    s.Command1->setFocus();
    expect_message("Player Added.");
    ui::send_keys(s.Command1, "{ENTER}");
    EXPECT_FALSE(s.Command1->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), s.name2);
    ui::send_keys(QApplication::focusWidget(), "{ENTER}");
    ui::do_events();
    EXPECT_FALSE(s.is_closing());
    EXPECT_EQ(ui::find_screen<master>(), &s);
}

// Changes to the shown entry are not lost unasked: Clear, Change Player, loading another
// player and Exit ask whether to save them first.
TEST_F(desk, unsaved_entry_work_is_asked_about_before_it_is_left)
{
    MDIForm1& w = first_start();
    set_up_tournament(w);
    add_events(w);
    master& s = player_entry(w);
    add_player(s, "Okafor", "Ada", "1500", "Lagos");
    add_player(s, "Brandt", "Jonas", "1700", "Kiel");
    const std::string question =
        "The entry of Ada Okafor has changes that are not saved.\n\nSave the entry first?";

    // Loaded and left unchanged: nothing is asked.
    look_up(s, "Oka");
    ASSERT_GT(current_playernum, 0);
    s.Command2->click();
    EXPECT_EQ(current_playernum, 0);

    // Cancel keeps the screen as it is; No drops the change.
    look_up(s, "Oka");
    enter_event(s, "01");
    ASSERT_EQ(s.play_events->count(), 1);
    expect_message(question, ui::answer::cancel);
    s.Command2->click();
    EXPECT_EQ(s.play_events->count(), 1);
    EXPECT_GT(current_playernum, 0);
    expect_message(question, ui::answer::no);
    s.Command2->click();
    EXPECT_EQ(current_playernum, 0);
    look_up(s, "Oka");
    EXPECT_EQ(s.play_events->count(), 0);

    // Yes saves the entry as Save Event Information does, then loads the next player.
    enter_event(s, "01");
    s.checkin->click();
    s.name3->setFocus();
    ui::send_keys(s.name3, "^a{BS}");
    s.name2->setFocus();
    ui::send_keys(s.name2, "^aBra");
    expect_message(question, ui::answer::yes);
    expect_message("Player Events Saved.");
    ui::send_keys(s.List1, "{ENTER}");
    EXPECT_EQ(text::trim(s.name3->text()), "Jonas");
    look_up(s, "Oka");
    EXPECT_EQ(s.play_events->count(), 1);
    EXPECT_EQ(s.checkin->value(), 2);

    // Exit asks too; Cancel keeps the screen open.
    s.notes->setFocus();
    ui::send_keys(s.notes, "paid cash");
    expect_message(question, ui::answer::cancel);
    s.Exit->click();
    ui::do_events();
    EXPECT_EQ(ui::find_screen<master>(), &s);
    expect_message(question, ui::answer::no);
    s.Exit->click();
    ui::do_events();
    EXPECT_EQ(ui::find_screen<master>(), nullptr);
}

// Every box of the shown player counts as typed work: Clear, Exit, the main window's
// close and File > Exit ask about a changed city as about a changed entry, and Cancel
// keeps every window with what was typed.
TEST_F(desk, every_way_out_asks_about_a_changed_player_box)
{
    MDIForm1& w = first_start();
    set_up_tournament(w);
    add_events(w);
    master& s = player_entry(w);
    add_player(s, "Okafor", "Ada", "1500", "Lagos");
    const long ada = [] {
        auto players = open_players();
        return static_cast<long>(players_rs.get("playernum").as_int());
    }();
    look_up(s, "Oka");
    ASSERT_EQ(current_playernum, ada);
    s.city->setFocus();
    ui::send_keys(s.city, "^aIbadan");

    const std::string city_question =
        "The player information of Ada Okafor has changes that are not saved.\n\nSave them first?";
    expect_message(city_question, ui::answer::cancel);
    QTest::mouseClick(s.Command2, Qt::LeftButton);  // Clear
    EXPECT_EQ(s.city->text(), "Ibadan");
    expect_message(city_question, ui::answer::cancel);
    QTest::mouseClick(s.Exit, Qt::LeftButton);
    ui::do_events();
    ASSERT_EQ(ui::find_screen<master>(), &s);
    EXPECT_EQ(s.city->text(), "Ibadan");

    // The main window's close asks once; Cancel keeps the main window and the screen.
    enter_event(s, "01");
    const std::string both_question =
        "The player information and the entry of Ada Okafor have changes that are not saved.\n\nSave them first?";
    expect_message(both_question, ui::answer::cancel);
    EXPECT_FALSE(w.close());
    ui::do_events();
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(ui::find_screen<master>(), &s);
    EXPECT_EQ(s.city->text(), "Ibadan");
    EXPECT_EQ(s.play_events->count(), 1);
    EXPECT_EQ(player_field(ada, "city").as_text(), "Lagos");

    // File > Exit asks as well, after its own question; Yes saves both before the end.
    int ends = 0;
    set_program_end([&ends] { ++ends; });
    expect_message("Are you sure?", ui::answer::yes);
    expect_message(both_question, ui::answer::cancel);
    ui::choose_menu_item(&w, "exit1");
    EXPECT_EQ(ends, 0);
    ASSERT_EQ(ui::find_screen<master>(), &s);
    expect_message("Are you sure?", ui::answer::yes);
    expect_message(both_question, ui::answer::yes);
    expect_message("Player Information Saved.");
    expect_message("Player Events Saved.");
    ui::choose_menu_item(&w, "exit1");
    set_program_end({});
    EXPECT_EQ(ends, 1);
    ui::do_events();
    EXPECT_EQ(ui::find_screen<master>(), nullptr);
    EXPECT_EQ(player_field(ada, "city").as_text(), "Ibadan");
    activate(&w);
    master& again = player_entry(w);
    look_up(again, "Oka");
    EXPECT_EQ(again.play_events->count(), 1);
}

// The way out of the program asks every screen that holds typed work, the event screen
// as Player Entry: Cancel on either keeps every window with its work, and Yes to both
// stores both before the program ends.
TEST_F(desk, leaving_the_program_asks_the_event_screen_and_player_entry)
{
    MDIForm1& w = first_start();
    set_up_tournament(w);
    eventscr2& events = add_events(w);
    master& s = player_entry(w);
    add_player(s, "Okafor", "Ada", "1500", "Lagos");
    look_up(s, "Oka");
    s.city->setFocus();
    ui::send_keys(s.city, "^aIbadan");

    activate(&w);
    activate(&events);
    double_click_row(events.list, 1);  // 02 - OPEN DOUBLES
    ASSERT_EQ(events.number2->text(), "2");
    QTest::mouseClick(events.team, Qt::LeftButton);
    const std::string event_question = "Event 02 - OPEN DOUBLES has changes that are not saved.\n\nSave them first?";
    const std::string player_question =
        "The player information of Ada Okafor has changes that are not saved.\n\nSave them first?";
    const auto team_mark = [] {
        auto table = open_events();
        events_rs.seek("=", 2);
        return events_rs.get("tem").as_int();
    };

    int ends = 0;
    set_program_end([&ends] { ++ends; });
    // Asked in the order the screens were opened: Cancel on the event screen.
    expect_message("Are you sure?", ui::answer::yes);
    expect_message(event_question, ui::answer::cancel);
    ui::choose_menu_item(&w, "exit1");
    // Yes on the event screen, Cancel on Player Entry: every window stays.
    expect_message("Are you sure?", ui::answer::yes);
    expect_message(event_question, ui::answer::no);
    expect_message(player_question, ui::answer::cancel);
    ui::choose_menu_item(&w, "exit1");
    // The main window's close box asks the same way.
    expect_message(event_question, ui::answer::cancel);
    EXPECT_FALSE(w.close());
    ui::do_events();
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(ui::find_screen<eventscr2>(), &events);
    ASSERT_EQ(ui::find_screen<master>(), &s);
    EXPECT_EQ(events.team->value(), 1);
    EXPECT_EQ(s.city->text(), "Ibadan");
    EXPECT_EQ(team_mark(), 0);
    screenshot(&w, "leaving_with_two_screens_of_work");

    // Yes to both: each stores its work, then the program ends. The event's save reaches
    // Player Entry, which shows its price with the typing kept; the way out asks there.
    expect_message("Are you sure?", ui::answer::yes);
    expect_message(event_question, ui::answer::yes);
    expect_message(player_question, ui::answer::yes);
    expect_message("Player Information Saved.");
    ui::choose_menu_item(&w, "exit1");
    set_program_end({});
    EXPECT_EQ(ends, 1);
    ui::do_events();
    EXPECT_EQ(ui::find_screen<eventscr2>(), nullptr);
    EXPECT_EQ(ui::find_screen<master>(), nullptr);
    EXPECT_EQ(team_mark(), 1);
    auto players = open_players();  // Ada alone
    EXPECT_EQ(players_rs.get("city").as_text(), "Ibadan");
}

// A box bound to a table field takes no more than the field keeps.
TEST_F(desk, record_boxes_take_no_more_than_their_fields_keep)
{
    MDIForm1& w = first_start();
    master& s = player_entry(w);
    const std::pair<ui::text_box*, const char*> typed[] = {
        {s.state, "CAL"}, {s.Zip, "123456789012"}, {s.korbanum, "1234567890"}};
    const char* kept[] = {"CA", "1234567890", "12345678"};
    for (std::size_t i = 0; i < std::size(typed); ++i) {
        typed[i].first->setFocus();
        ui::send_keys(typed[i].first, typed[i].second);
        EXPECT_EQ(typed[i].first->text(), kept[i]);
    }
}

// Leaving the program with typed work on two screens, No to the first and Cancel to the
// second, keeps every window, and the first screen's work still counts as unsaved: its
// own Exit asks again, and so does the next File > Exit.
TEST_F(desk, work_answered_no_stays_unsaved_when_a_later_screen_cancels)
{
    MDIForm1& w = first_start();
    set_up_tournament(w);
    add_events(w);
    master& s = player_entry(w);
    add_player(s, "Okafor", "Ada", "1500", "Lagos");
    add_player(s, "Brandt", "Jonas", "1700", "Kiel");
    // A round-robin group of the first event: Ada at A, Jonas at B.
    {
        auto groups = open_rrgroups();
        const auto place = [](std::string key, int position, int group, long player) {
            rrgroups_rs.add_new();
            write_rrgroups_fields(rrgroups_rs, rrgroups_row{std::move(key), 1, position, group, 0, player, {}});
            rrgroups_rs.update();
        };
        place(rrgroups_header_key(1), 2, 1, 0);
        place(rrgroups_row_key(1, 1, 0, 0, 1), 0, 1, 1);
        place(rrgroups_row_key(1, 1, 1, 0, 2), 1, 1, 2);
    }
    look_up(s, "Oka");
    enter_event(s, "01");
    open_group_scores({1, 1, 2, 5});
    rrscores* scores = ui::find_screen<rrscores>();
    ASSERT_NE(scores, nullptr);
    scores->MSFlexGrid1->set_current_cell(1, 3);
    ui::send_keys(scores->MSFlexGrid1, "7");

    const std::string entry_question =
        "The entry of Ada Okafor has changes that are not saved.\n\nSave the entry first?";
    const std::string scores_question =
        "Group 1 of event 01 has typed scores that are not saved.\n\nSave them first?";
    int ends = 0;
    set_program_end([&ends] { ++ends; });
    for (bool close_box : {false, true}) {
        SCOPED_TRACE(close_box ? "main window's close" : "File > Exit");
        if (!close_box)
            expect_message("Are you sure?", ui::answer::yes);
        expect_message(entry_question, ui::answer::no);
        expect_message(scores_question, ui::answer::cancel);
        if (close_box)
            EXPECT_FALSE(w.close());
        else
            ui::choose_menu_item(&w, "exit1");
        ui::do_events();
        EXPECT_EQ(ends, 0);
        ASSERT_EQ(ui::find_screen<master>(), &s);
        ASSERT_EQ(ui::find_screen<rrscores>(), scores);
        EXPECT_TRUE(s.has_unsaved_entry_work());
        EXPECT_EQ(s.play_events->count(), 1);
        EXPECT_TRUE(scores->has_unsaved_scores());

        // Player Entry's own Exit still asks.
        expect_message(entry_question, ui::answer::cancel);
        QTest::mouseClick(s.Exit, Qt::LeftButton);
        ui::do_events();
        ASSERT_EQ(ui::find_screen<master>(), &s);
    }
    // The score screen's own close asks as well; No to both then lets the program end.
    expect_message(scores_question, ui::answer::cancel);
    scores->close_screen();
    ASSERT_EQ(ui::find_screen<rrscores>(), scores);
    expect_message("Are you sure?", ui::answer::yes);
    expect_message(entry_question, ui::answer::no);
    expect_message(scores_question, ui::answer::no);
    ui::choose_menu_item(&w, "exit1");
    set_program_end({});
    EXPECT_EQ(ends, 1);
    ui::do_events();
    EXPECT_EQ(ui::find_screen<master>(), nullptr);
    EXPECT_EQ(ui::find_screen<rrscores>(), nullptr);
    auto tourny = open_tourny();
    EXPECT_EQ(tourny_rs.record_count(), 0);  // the entry answered No was never stored
}

// An elimination event `eventnum` of the tournament in use with players 1 to n entered in
// it, each named `name` and the number.
static void elimination_event_with_entrants(int eventnum, const std::string& name, int n)
{
    {
        event_row e;
        e.eventnum = eventnum;
        e.name = name + " SINGLES";
        e.time = "9:00A";
        e.typ = 1;  // single elimination only
        e.pty = 1;
        e.pmg = 5;
        e.emg = 5;
        e.tyg = 11;
        auto events = open_events();
        events_rs.add_new();
        write_event_row(events_rs, e);
        events_rs.update();
    }
    auto players = open_players();
    auto tourny = open_tourny();
    for (long k = 1; k <= n; ++k) {
        player_row p;
        p.playernum = k;
        p.lname = name + std::to_string(k);
        p.fname = "Player";
        p.rating = static_cast<int>(2000 - k);
        p.fullname = p.lname + p.fname;
        players_rs.add_new();
        write_player_row(players_rs, p);
        players_rs.update();
        entry_row en;
        en.playernum = k;
        en.events = event_code(eventnum);
        tourny_rs.add_new();
        write_entry_row(tourny_rs, en);
        tourny_rs.update();
    }
}

// Single Elimination Draws from the menu, event `eventnum` opened with a double click.
static sescores& open_elimination_event(MDIForm1& w)
{
    EXPECT_TRUE(ui::choose_menu_item(&w, "crse"));
    ui::do_events();
    auto* s = ui::find_screen<sescores>();
    if (!s) throw std::runtime_error("no elimination screen");
    EXPECT_EQ(s->eventl->count(), 1);
    double_click_row(s->eventl, 0);
    return *s;
}

// Create New Tournament over the played tournament in use: the question says what goes as
// the director knows it, the old draw files leave with it into a dated folder, and the
// new tournament's event 01 opens a draw of its own entrants: nothing of the old bracket,
// no place "Missing from the player list".
TEST_F(desk, a_new_tournament_over_a_played_one_opens_none_of_its_draws)
{
    MDIForm1& w = first_start();
    // The old tournament: eight players drawn in event 01, one match played.
    elimination_event_with_entrants(1, "OLD", 8);
    {
        sescores& old = open_elimination_event(w);
        ASSERT_EQ(old.draw_size(), 8);
        old.close_screen();
        ui::do_events();
    }
    const std::vector<long> old_draw = read_draw_file(1);
    {
        score_row r;
        r.recordid = se_match_key(1, 1, 1, old_draw[0], old_draw[1]);
        r.eventnum = 1;
        r.groupnum = 1;
        r.player1 = old_draw[0];
        r.player2 = old_draw[1];
        r.typematch = "S";
        r.games = {5, 6, 7};
        r.matchstatep1 = "W";
        r.matchstatep2 = "L";
        auto scores = open_scores();
        store_result(scores_rs, r);
    }

    // File > Utilities > Create New Tournament, on the directory in use.
    ASSERT_TRUE(ui::choose_menu_item(&w, "createtournament"));
    ui::do_events();
    auto* create = ui::find_screen<CreateTourny>();
    ASSERT_NE(create, nullptr);
    ui::directory_box* dirs = create->directory();
    ASSERT_EQ(dirs->path(), "c:\\quorvex");
    QTest::mouseClick(dirs->viewport(), Qt::LeftButton, {}, dirs->visualItemRect(dirs->currentItem()).center());
    const std::string kept = "c:\\quorvex\\replaced 2025-03-05";
    expect_message("The directory c:\\quorvex already holds a tournament: 8 players, 1 event, 8 entries and 1 match "
                   "played. All of this and its settings will be replaced. Its 2 elimination draw files go with "
                   "it, moved to " + kept + ". Go on?",
                   ui::answer::yes);
    expect_message("Path Saved and all tables created.\nThe old tournament's 2 elimination draw files were moved to " +
                   kept + ".");
    QTest::mouseClick(create->control<ui::command_button>("Save"), Qt::LeftButton);
    // The old draw is kept where the director finds it.
    EXPECT_TRUE(files::exists(kept + "\\SEevent01.idx"));
    create->close_screen();
    ui::do_events();

    // The new tournament's event 01, with two players of its own.
    elimination_event_with_entrants(1, "NEW", 2);
    sescores& s = open_elimination_event(w);
    EXPECT_EQ(s.draw_size(), 2);
    EXPECT_EQ(read_draw_file(1).size(), 2u);
    std::string shown;
    for (int r = 0; r < s.MSFlexGrid1->rows(); ++r)
        for (int c = 0; c < s.MSFlexGrid1->cols(); ++c) shown += s.MSFlexGrid1->text_matrix(r, c) + "|";
    EXPECT_EQ(shown.find(std::string(missing_place_name)), std::string::npos) << shown;
    EXPECT_EQ(shown.find("OLD"), std::string::npos) << shown;
    EXPECT_NE(shown.find("NEW1"), std::string::npos) << shown;
    EXPECT_NE(shown.find("NEW2"), std::string::npos) << shown;
    if (files::exists(kept + "\\SEevent01.idx")) {
        EXPECT_EQ(draw_file_numbers(files::read_lines(kept + "\\SEevent01.idx"), kept), old_draw);
    }
}
