/*
 * Checks the All Events Report from its text up to its screen. The first tests compare the
 * fixed-width lines and headings, built by plain functions from an event_row and the tournament's
 * start date, with literal text. The later ones store events through events_test, show eventsrpt
 * and follow the same lines into its list, its print job and the event screen a double click
 * opens. Since the line format is pinned first, the screen tests can build their expected lines
 * with events_report_line itself.
 */
#include "data/keys.h"
#include "events/screens/events_report.h"
#include "events/screens/eventscr2.h"
#include "events/screens/eventsrpt.h"
#include "support/qt/mouse.h"
#include "events_fixture.h"
#include "platform/print/jobs.h"
#include "platform/ui/keys.h"

#include <gtest/gtest.h>

namespace {

// The base row for the tests below, which change single fields of it. Fields not set here, such as
// ety, sdo, dbl, tem and dis, keep event_row's defaults, and the expected lines count on those
// printing as blank, 00 or N.
event_row report_event()
{
    // Event 7 of the report's example: day 0, 9:00A, $15, 11 points, no seed-out, neither
    // doubles nor team, 5 and 5 games, any sex, 1 advancer, no criteria, at most 64,
    // not disabled, results sent.
    event_row e;
    e.eventnum = 7;
    e.name = "OPEN SINGLES";
    e.day = 0;
    e.time = "9:00A";
    e.price.units = 15 * 10000;
    e.typ = 0;
    e.pty = 0;
    e.tyg = 11;
    e.emg = 5;
    e.pmg = 5;
    e.sex = 0;
    e.adv = 1;
    e.mxe = 64;
    e.irt = 1;
    return e;
}

// Three events that differ in nearly every field, so that a value printed in another's column
// shows up against the literal lines.
TEST(events_report, lines_hold_every_setting_in_its_columns)
{
    event_row doubles = report_event();
    doubles.eventnum = 12;
    doubles.name = "U1800 DOUBLES";
    doubles.day = 2;
    doubles.time = "10:30P";
    doubles.price.units = 5 * 10000;
    doubles.tyg = 21;
    doubles.sdo = 4;
    doubles.dbl = 1;
    doubles.emg = 7;
    doubles.pmg = 3;
    doubles.sex = 2;
    doubles.adv = 2;
    // With 3 both the age and the rating criteria print, here as 18 2000 1500.
    doubles.ety = 3;
    doubles.acr = 18;
    doubles.rcr = 2000;
    doubles.mnr = 1500;
    doubles.mxe = 32;
    doubles.dis = 1;
    doubles.irt = 0;

    event_row juniors = report_event();
    juniors.eventnum = 3;
    juniors.name = "JUNIORS";
    juniors.day = 1;
    juniors.time = " 9:00A";
    juniors.price.units = 8 * 10000;
    juniors.tem = 1;
    juniors.sex = 1;
    juniors.ety = 2;  // age only: the rating columns stay blank whatever they hold
    juniors.acr = 0;
    juniors.rcr = 2000;
    juniors.mnr = 1500;
    // A negative maximum prints as 00, keeping the column two places wide.
    juniors.mxe = -5;
    juniors.irt = 0;

    const std::string lines[] = {
        "007 OPEN SINGLES                   Sat  9:00Am $15.00  11  00 N  N  5  5   A   01                64   N    Y",
        "012 U1800 DOUBLES                  Mon 10:30Pm $05.00  21  04 Y  N  7  3   F   02  18 2000 1500  32   Y    N",
        "003 JUNIORS                        Sun  9:00Am $08.00  11  00 N  Y  5  5   M   01  00            00   N    N",
    };
    // No start date set: day 0 is a Saturday.
    EXPECT_EQ(events_report_line(report_event(), 0), lines[0]);
    EXPECT_EQ(events_report_line(doubles, 0), lines[1]);
    EXPECT_EQ(events_report_line(juniors, 0), lines[2]);
    // The equal length shows that short values are padded: 7 prints as 007, $5 as $05.00 and 9:00A
    // with a blank before it.
    for (const auto& l : lines) EXPECT_EQ(l.size(), 108u);
    // A tournament from Friday: day 0 is "Fri" as on the event screen, day 2 "Sun".
    const double friday = text::serial_of({2025, 3, 7});
    // The day ends at position 38 (35 places for number and name, then 3 letters), so substr(38)
    // is the part after it, which must not depend on the start date.
    EXPECT_EQ(events_report_line(report_event(), friday), "007 OPEN SINGLES                   Fri" + lines[0].substr(38));
    EXPECT_EQ(text::mid(events_report_line(doubles, friday), 36, 3), "Sun");
}

TEST(events_report, criteria_columns_and_wide_values)
{
    // One case changes the base event and names the slice of the line to compare. The lambdas
    // capture nothing, so they convert to the plain function pointer.
    struct row {
        const char* what;
        void (*change)(event_row&);
        long from, length;  // 1-based position and width of the part compared
        const char* shown;
    };
    // Position 84 with width 12 covers the three criteria columns: age at 84, rating at 87 and
    // minimum at 92. A minimum of 800 therefore shows as eight blanks and 0800.
    const row rows[] = {
        {"no criteria", [](event_row& e) { e.ety = 0; e.acr = 18; e.rcr = 2000; e.mnr = 1500; }, 84, 12, "            "},
        {"rating 9999 as no limit", [](event_row& e) { e.ety = 1; e.rcr = 9999; e.mnr = 800; }, 84, 12, "        0800"},
        {"rating 0 and minimum 0", [](event_row& e) { e.ety = 3; e.acr = 10; e.rcr = 0; e.mnr = 0; }, 84, 12, "10          "},
        {"age 99 as no limit", [](event_row& e) { e.ety = 2; e.acr = 99; }, 84, 2, "  "},
        {"negative age as 00", [](event_row& e) { e.ety = 2; e.acr = -4; }, 84, 2, "00"},
        {"day 6", [](event_row& e) { e.day = 6; }, 36, 3, "Fri"},
        // Days outside the week keep their places blank, so later columns stay put.
        {"day 7", [](event_row& e) { e.day = 7; }, 36, 5, "     "},
        {"no day", [](event_row& e) { e.day.reset(); }, 36, 5, "     "},
        {"time cut to 6", [](event_row& e) { e.time = "10:30PX"; }, 40, 7, "10:30Pm"},
        {"price 0", [](event_row& e) { e.price.units = 0; }, 48, 6, "$00.00"},
        {"no sex", [](event_row& e) { e.sex.reset(); }, 76, 1, "A"},
    };
    // Each case starts from a new report_event(), so no change carries over to the next. The
    // length is checked too, since a slice alone would miss a shift further right.
    for (const auto& r : rows) {
        event_row e = report_event();
        r.change(e);
        const std::string line = events_report_line(e, 0);
        EXPECT_EQ(line.size(), 108u) << r.what;
        EXPECT_EQ(text::mid(line, r.from, r.length), r.shown) << r.what << ": " << line;
    }

    // A three-digit price moves the rest of the line one place right.
    event_row dear = report_event();
    // $150.00 takes seven places where $15.00 takes six, and the price is not cut to fit, so this
    // line has 109 characters instead of 108.
    dear.price.units = 150 * 10000;
    EXPECT_EQ(events_report_line(dear, 0),
              "007 OPEN SINGLES                   Sat  9:00Am $150.00  11  00 N  N  5  5   A   01                64   N    Y");
}

TEST(events_report, headings_and_the_event_number_read_back)
{
    // The screen and print headings are separate texts: the print ones set SE and Sx closer
    // together and add Fmt to the second line.
    const std::string pad(20, ' ');
    EXPECT_EQ(events_report_heading1(),
              "Event Event Name" + pad + "Day Time    Price  Pnt Sd  D T RR  SE  Sx Adv  Age Rtng Min  Max  Dsb KRB");
    EXPECT_EQ(events_report_heading2(),
              "  #" + std::string(50, ' ') + "       Ot  b m Gms Gms         Lmt Lmt Rtng  Ety      Snd");
    EXPECT_EQ(events_report_print_heading1(),
              "Event Event Name" + pad + "Day Time    Price  Pnt Sd  D T RR SE Sx Adv  Age Rtng Min  Max  Dsb KRB");
    EXPECT_EQ(events_report_print_heading2(),
              "  #" + std::string(50, ' ') + "      Ot  b m Fmt Gms Fmt Gms         Lmt Lmt Rtng  Ety      Snd");

    EXPECT_EQ(report_line_eventnum("007 OPEN"), 7);
    EXPECT_EQ(report_line_eventnum("012 X"), 12);
    EXPECT_EQ(report_line_eventnum("100 X"), 100);
    // The number is read from the first three characters, so two digits alone, or letters among
    // them, give no number rather than a wrong one.
    EXPECT_EQ(report_line_eventnum("07"), std::nullopt);
    EXPECT_EQ(report_line_eventnum("ab1"), std::nullopt);
}

class all_events_report : public events_test {};

TEST_F(all_events_report, lists_every_event_and_prints_them)
{
    event_row seven = report_event();
    event_row first = report_event();
    first.eventnum = 1;
    first.name = "A SINGLES";
    // Stored with 7 before 1, while the list is expected by event number, so the order cannot come
    // from the order of adding.
    store_events({seven, first});

    auto& report = ui::show_screen<eventsrpt>();
    EXPECT_EQ(report.caption(), "All Events Report");
    EXPECT_EQ(report.Label2->caption(), "SPRING OPEN\r\nEVENTS LISTING\r\n");
    EXPECT_EQ(report.Label1->caption(), events_report_heading1() + "\r\n" + events_report_heading2());
    // The tournament starts on a Friday, so day 0 reads Fri here, unlike the Saturday of a zero
    // start date.
    const std::vector<std::string> lines{events_report_line(first, tournament_settings.start_date),
                                         events_report_line(seven, tournament_settings.start_date)};
    EXPECT_EQ(report.List1->items(), lines);

    expect_message("Report printed");
    report.Print->click();
    ASSERT_EQ(printed().count(), 1u);
    const auto& job = printed().last();
    EXPECT_TRUE(job.ended());
    // The date beside the title is not one of the tournament's, which runs from 7 to 9 March. The
    // event lines follow the headings directly, without the listing's double spacing.
    std::vector<std::string> expected{"SPRING OPEN", "EVENTS LISTING   03-05-2025", "",
                                      events_report_print_heading1(), events_report_print_heading2()};
    expected.insert(expected.end(), lines.begin(), lines.end());
    EXPECT_EQ(job.all_lines(), expected) << job.dump();
    EXPECT_EQ(job.find("SPRING OPEN")->font_name, "Courier New");
    EXPECT_EQ(job.find("SPRING OPEN")->font_size, 10);
    EXPECT_EQ(job.find("A SINGLES")->font_size, 8);

    // The File menu's Print prints in the same way.
    expect_message("Report printed");
    EXPECT_TRUE(ui::choose_menu_item(&report, "print_menu"));
    EXPECT_EQ(printed().count(), 2u);
    screenshot(&report, "eventsrpt");
}

TEST_F(all_events_report, activation_puts_it_back_in_place_and_shows_the_events_as_they_are_now)
{
    store_numbered_events(2);
    auto& main = open_main_window();
    auto& report = ui::show_screen<eventsrpt>();
    activate(&report);
    EXPECT_EQ(report.List1->count(), 2);
    // Moved away first, so that the 100 and 200 checked below can only come from the second
    // activation.
    report.move_twips(3000, 3000, report.width_twips(), report.height_twips());
    store_events({sample_event(3, "EVENT 3")});
    // The main window takes the activation in between; without that the report would still be
    // active and activating it again would change nothing.
    activate(&main);
    activate(&report);
    EXPECT_EQ(report.List1->count(), 3);
    EXPECT_EQ(report.left_twips(), 100);
    EXPECT_EQ(report.top_twips(), 200);
}

TEST_F(all_events_report, a_double_click_opens_exactly_that_event)
{
    store_numbered_events(12);
    open_main_window();
    auto& report = ui::show_screen<eventsrpt>();
    activate(&report);
    // Event 7 must not land on event 1 (typed "0", "7"), nor 12 on 10 (typed "1", "2").
    for (int n : {7, 12, 1, 10}) {
        // The events are numbered 1 to 12 without gaps and listed in that order, so event n is on
        // row n - 1.
        double_click_row(report.List1, n - 1);
        auto* screen = ui::find_screen<eventscr2>();
        ASSERT_NE(screen, nullptr);
        // The number box shows the plain number, while the list line starts with the code from
        // event_code.
        EXPECT_EQ(screen->number2->text(), std::to_string(n));
        EXPECT_EQ(screen->name2->text(), "EVENT " + std::to_string(n));
        EXPECT_EQ(screen->list->text(), event_code(n) + " - EVENT " + std::to_string(n));
        EXPECT_TRUE(screen->is_child());
        EXPECT_NE(screen->sub_window(), nullptr);  // inside the main window
    }
}

TEST_F(all_events_report, a_missing_events_file_is_told_and_leaves_the_list_empty)
{
    files::remove_file("c:\\quorvex\\events.mdb");
    // One message is announced for both showing and activating the report, so a second telling
    // would not be expected.
    expect_message("The events could not be listed: The file c:\\quorvex\\events.mdb does not exist.");
    auto& report = ui::show_screen<eventsrpt>();
    activate(&report);  // told once, not again at each activation
    EXPECT_EQ(report.List1->count(), 0);
    // An empty list: a double click does nothing, and printing prints the headings only.
    double_click_row(report.List1, 0);
    EXPECT_EQ(ui::find_screen<eventscr2>(), nullptr);
    expect_message("Report printed");
    report.Print->click();
    // The five lines are the tournament's name, the title with its date, a blank and the two
    // headings.
    EXPECT_EQ(printed().last().all_lines().size(), 5u);
}

}  // namespace
