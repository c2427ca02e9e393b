/*
 * Checks the printed events listing at two levels. Two tests hand rows straight to
 * print_events_listing_to with a recording surface, so positions, fonts and page breaks are
 * compared without stored data. The others build on events_test: they start from its tables, run
 * the listing and then look at the print jobs and the message shown. There expect_message comes
 * before the action that raises the message.
 */
#include "events/screens/events_listing.h"
#include "events_fixture.h"
#include "platform/print/jobs.h"
#include "platform/print/surface.h"
#include "platform/ui/openers.h"
#include "events/register.h"

#include <gtest/gtest.h>

namespace {

// Prices are held in ten-thousandths of a dollar, so 15 becomes 150000 units and prints as $15.00.
// A day of std::nullopt makes an event without a day.
event_row listed(int num, const char* name, std::optional<int> day, const char* time, long dollars)
{
    event_row e;
    e.eventnum = num;
    e.name = name;
    e.day = day;
    e.time = time;
    e.price.units = dollars * 10000;
    return e;
}

// The texts printed on the line whose top is `top`, with their left edges in inches.
std::vector<std::pair<double, std::string>> line_at(const print::recording& r, int page, double top)
{
    // Tops are floating-point inches, hence the tolerance. Empty texts are skipped, so a blank
    // line gives an empty vector and compares equal to placed{}.
    std::vector<std::pair<double, std::string>> out;
    for (const auto& t : r.texts_on_page(page))
        if (!t.text.empty() && std::abs(t.top_in - top) < 1e-6) out.emplace_back(t.left_in, t.text);
    return out;
}

using placed = std::vector<std::pair<double, std::string>>;

TEST(events_listing, prints_title_headings_and_double_spaced_events_at_their_columns)
{
    print::recording_surface p;
    // The tournament starts on Friday 7 March 2025: day 0 is a Friday, day 6 a Thursday.
    const double friday = text::serial_of({2025, 3, 7});
    print_events_listing_to(p, "SPRING OPEN   ",
                            {listed(7, "OPEN SINGLES", 0, "9:00A", 15), listed(8, "SENIORS", 6, "10:30P", 0),
                             listed(9, "HARDBAT", 7, " 9:00A", 120), listed(10, "U1200", std::nullopt, "1:00P", 5)},
                            friday);
    const auto& r = p.drawing();
    EXPECT_TRUE(r.ended());
    const auto* name = r.find("SPRING OPEN");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text, "SPRING OPEN");  // trailing blanks dropped
    EXPECT_EQ(name->font_name, "Times New Roman");
    EXPECT_EQ(name->font_size, 12);
    EXPECT_DOUBLE_EQ(name->left_in, 2.6);
    // The top of the name serves as the line height, and the tops below are multiples of it, so no
    // font metric is fixed here. The events fall at 6, 8, 10 and 12 heights, two apart.
    const double h = name->top_in;  // one line down: the blank line before it
    EXPECT_GT(h, 0);
    EXPECT_EQ(line_at(r, 1, 0), placed{});
    EXPECT_EQ(line_at(r, 1, 2 * h), (placed{{3.5, "EVENTS LISTING"}}));
    EXPECT_EQ(line_at(r, 1, 4 * h),
              (placed{{0.6, "Event #"}, {1.5, "Event Name"}, {4.0, "Day"}, {5.0, "Time"}, {6.0, "Price"}}));
    EXPECT_EQ(line_at(r, 1, 6 * h),
              (placed{{0.6, "07"}, {1.5, "OPEN SINGLES"}, {4.0, "Fri."}, {5.0, "9:00A"}, {6.0, "$15.00"}}));
    EXPECT_EQ(line_at(r, 1, 8 * h),
              (placed{{0.6, "08"}, {1.5, "SENIORS"}, {4.0, "Thu."}, {5.0, "10:30P"}, {6.0, "$0.00"}}));
    // Day 7 and a day without value print nothing in the Day column.
    EXPECT_EQ(line_at(r, 1, 10 * h),
              (placed{{0.6, "09"}, {1.5, "HARDBAT"}, {5.0, " 9:00A"}, {6.0, "$120.00"}}));
    EXPECT_EQ(line_at(r, 1, 12 * h), (placed{{0.6, "10"}, {1.5, "U1200"}, {5.0, "1:00P"}, {6.0, "$5.00"}}));
    int texts = 0;
    for (const auto& t : r.texts())
        if (!t.text.empty()) ++texts;
    // Two titles, five headings, five texts for each event with a printed day and four for each
    // without. The total catches stray text that the line checks would pass over.
    EXPECT_EQ(texts, 2 + 5 + 5 + 5 + 4 + 4);
}

TEST(events_listing, runs_on_to_further_pages_without_headings)
{
    std::vector<event_row> events;
    // Double spacing makes 40 events take about 80 lines, which run past the first page but not
    // the second.
    for (int n = 1; n <= 40; ++n) events.push_back(listed(n, "EVENT", 0, "9:00A", 10));
    print::recording_surface p;
    print_events_listing_to(p, "SPRING OPEN", events, 0);
    const auto& r = p.drawing();
    ASSERT_EQ(r.page_count(), 2);
    const auto page2 = r.texts_on_page(2);
    ASSERT_FALSE(page2.empty());
    EXPECT_NEAR(page2.front().top_in, 0, 1e-9);  // continues at the top of the next page
    for (const auto& t : page2) EXPECT_NE(t.text, "Event #");
    int printed = 0;
    for (const auto& t : r.texts())
        if (t.text == "EVENT") ++printed;
    // Counted over both pages, so an event lost at the page break changes the number.
    EXPECT_EQ(printed, 40);
}

class events_listing_command : public events_test {};

TEST_F(events_listing_command, prints_the_stored_events_at_once)
{
    register_events_screens();
    store_numbered_events(2);
    expect_message("Report printed");
    ASSERT_TRUE(ui::run_registered_command("print_events_listing"));
    ASSERT_EQ(printed().count(), 1u);
    const auto lines = printed().last().all_lines();
    // The ten lines are a blank, the tournament's name, the title, a blank, the headings, a blank,
    // EVENT 1, a blank, EVENT 2 and a blank, which puts the events at indexes 6 and 8.
    ASSERT_EQ(lines.size(), 10u) << printed().last().dump();
    EXPECT_NE(lines[1].find("SPRING OPEN"), std::string::npos);
    EXPECT_NE(lines[6].find("EVENT 1"), std::string::npos);
    EXPECT_EQ(lines[7], "");
    EXPECT_NE(lines[8].find("EVENT 2"), std::string::npos);
    // Said once the job is sent, as the desk's other reports say it.
    EXPECT_EQ(dialog_texts(), std::vector<std::string>{"Report printed"});
}

TEST_F(events_listing_command, an_empty_table_prints_titles_and_headings_only)
{
    expect_message("Report printed");
    print_events_listing();
    ASSERT_EQ(printed().count(), 1u);
    // These are the six lines above the first event, down to the blank one under the headings.
    EXPECT_EQ(printed().last().page_lines(1).size(), 6u) << printed().last().dump();
    EXPECT_TRUE(printed().last().ended());
}

TEST_F(events_listing_command, a_missing_events_file_prints_nothing_and_says_so)
{
    files::remove_file("c:\\quorvex\\events.mdb");
    expect_message("The events listing was not printed: The file c:\\quorvex\\events.mdb does not exist.");
    print_events_listing();
    EXPECT_EQ(printed().count(), 0u);
}

}  // namespace
