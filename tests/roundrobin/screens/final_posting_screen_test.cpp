// The final posting screen: its event list, the sheets printed or shown page by page,
// and a posting file that cannot be read.
#include "data/create.h"
#include "data/open.h"
#include "data/shared_state.h"
#include "platform/files/files.h"
#include "platform/print/jobs.h"
#include "platform/ui/keys.h"
#include "platform/ui/openers.h"
#include "roundrobin/screens/register_results.h"
#include "roundrobin/screens/rrfinal.h"
#include "support/qt/tournament_fixture.h"

#include <gtest/gtest.h>

namespace {

class final_posting_screen : public tournament_test {
protected:
    void SetUp() override
    {
        tournament_test::SetUp();
        make_events_table();
        register_roundrobin_results();
        add_event(5, "OPEN SINGLES", 0);
        add_event(6, "HARDBAT", 1);
        add_event(7, "DOUBLES", 0);
        write_posting(5, 3);
    }

    static void add_event(int num, const std::string& name, int typ)
    {
        auto events = open_events();
        events_rs.add_new();
        events_rs.set("EventNum", num);
        events_rs.set("EventName", name);
        events_rs.set("typ", typ);
        events_rs.set("emg", 5);
        events_rs.update();
    }

    // `count` groups, nobody named, every place given.
    static void write_posting(int event, int count)
    {
        std::vector<std::string> lines = {std::to_string(count)};
        for (int g = 0; g < count; ++g) lines.push_back("0,0,0,0,0");
        for (int g = 0; g < count; ++g) {
            lines.push_back("0");
            for (int e = 0; e < 5; ++e) {
                std::string v = "-99";
                for (int i = 1; i < 20; ++i) v += ",-99";
                lines.push_back(v);
            }
            for (int r = 0; r < 6; ++r) lines.push_back("1,2,3,4,5");
        }
        files::write_lines("c:\\quorvex\\EVENT0" + std::to_string(event) + ".DAT", lines);
    }

    static rrfinal& open_final()
    {
        ui::screen* s = ui::load_registered_screen("rrfinal");
        s->show_modeless();
        return dynamic_cast<rrfinal&>(*s);
    }

    static void select(rrfinal& s, const std::vector<int>& indexes)
    {
        for (int i : indexes) s.eventl->set_selected(i, true);
    }
};

TEST_F(final_posting_screen, lists_round_robin_events_and_prints_each_chosen_one)
{
    rrfinal& s = open_final();
    ASSERT_EQ(s.eventl->count(), 2);
    EXPECT_EQ(s.eventl->item_text(0), "05 OPEN SINGLES" + std::string(18, ' '));
    EXPECT_EQ(s.eventl->item_text(1).substr(0, 10), "07 DOUBLES");
    s.prnter->set_value(1);
    select(s, {0, 1});
    expect_message("Report Printed");
    expect_message_containing("EVENT07.DAT does not exist");
    s.Command1->click();
    ASSERT_EQ(printed().count(), 1u);
    EXPECT_EQ(printed().job(0).page_count(), 1) << printed().job(0).dump();
    EXPECT_TRUE(printed().job(0).find("Group 3"));
    EXPECT_EQ(current_eventnum, 7);
    EXPECT_TRUE(s.is_closing());
}

TEST_F(final_posting_screen, shows_two_groups_a_page_then_print_and_exit)
{
    rrfinal& s = open_final();
    select(s, {0});
    expect_message("Press enter to display next page-  Move this box to view screen");
    s.Command1->click();
    EXPECT_FALSE(s.is_closing());
    EXPECT_TRUE(s.Command2->isVisibleTo(&s));
    EXPECT_FALSE(s.prnter->isVisibleTo(&s));
    const auto& drawn = s.Picture1->drawing();
    EXPECT_TRUE(drawn.find("Group 3"));
    EXPECT_FALSE(drawn.find("Group 1"));  // cleared after the first page
    screenshot(&s, "rrfinal_last_page");
    s.Command2->click();
    ASSERT_EQ(printed().count(), 1u);
    EXPECT_TRUE(printed().job(0).find("Group 1"));
    s.Command3->click();
    EXPECT_FALSE(s.Picture1->isVisibleTo(&s));
    EXPECT_TRUE(s.prnter->isVisibleTo(&s));
}

TEST_F(final_posting_screen, events_shown_in_one_ok_are_separated_like_pages)
{
    write_posting(7, 1);
    rrfinal& s = open_final();
    select(s, {0, 1});
    expect_message("Press enter to display next page-  Move this box to view screen");  // in event 5
    expect_message("Press enter to display next page-  Move this box to view screen");  // before event 7
    s.Command1->click();
    EXPECT_TRUE(s.Picture1->drawing().find("DOUBLES"));
    EXPECT_FALSE(s.Picture1->drawing().find("OPEN SINGLES"));
}

// A match slot is marked W or L when a side has won the games that decide a match of the
// event's group stage (its round-robin best-of), whatever the elimination best-of is: a
// match won 3 games to 1 is decided in a best of 5 group, and one won 2 to 0 in a best of
// 3 group, where the other best-of would leave both undecided.
TEST_F(final_posting_screen, matches_are_marked_won_and_lost_by_the_group_best_of)
{
    // tourney.dat record 1 names master.dat record 1, record 2 record 2.
    std::string tourney;
    for (const char* p : {" 1", " 2"}) tourney += std::string(p) + std::string(188, ' ');
    files::write_bytes("c:\\quorvex\\tourney.dat", tourney);
    std::string master;
    for (const char* name : {"ADAMS", "BAKER"}) {
        std::string r(179, ' ');
        r.replace(0, std::string(name).size(), name);
        r.replace(20, 3, "JO ");
        master += r;
    }
    files::write_bytes("c:\\quorvex\\master.dat", master);
    struct best_of_case {
        int emg, pmg;
        std::vector<int> games;  // entry 1's games against entry 2, from entry 1
        const char* lost_games;  // printed under entry 2's L
    };
    const best_of_case cases[] = {
        {5, 3, {11, -9, 11, 11}, "1 - 3"},
        {3, 5, {11, 11}, "0 - 2"},
    };
    for (const best_of_case& c : cases) {
        SCOPED_TRACE("group best of " + std::to_string(c.emg) + ", elimination best of " + std::to_string(c.pmg));
        {
            auto events = open_events();
            events_rs.seek("=", 5);
            events_rs.edit();
            events_rs.set("emg", c.emg);
            events_rs.set("pmg", c.pmg);
            events_rs.update();
        }
        // Group 1: entries 1 and 2 played each other (each one's slot 1), nothing else.
        std::string one = "-99", two = "-99";
        for (std::size_t t = 0; t < 20; ++t) {
            const int v = t < c.games.size() ? c.games[t] : -99;
            (t ? one += "," : one = "") += std::to_string(v);
            (t ? two += "," : two = "") += std::to_string(v == -99 ? -99 : -v);
        }
        std::vector<std::string> lines = {"1", "1,2,0,0,0", "0", one, two};
        for (int e = 0; e < 3; ++e) lines.push_back("-99,-99,-99,-99,-99,-99,-99,-99,-99,-99,-99,-99,-99,-99,-99,-99,-99,-99,-99,-99");
        for (int r = 0; r < 5; ++r) lines.push_back("0,0,0,0,0");
        lines.push_back("1,2,-99,-99,-99");
        files::write_lines("c:\\quorvex\\EVENT05.DAT", lines);

        rrfinal& s = open_final();
        s.prnter->set_value(1);
        select(s, {0});
        expect_message("Report Printed");
        const std::size_t before = printed().count();
        s.Command1->click();
        ASSERT_EQ(printed().count(), before + 1);
        const print::recording& sheet = printed().last();
        // Every match label and games line of the sheet, by where it stands: entry 1's
        // slot against entry 2 in column B (x 4.38), entry 2's against entry 1 in column A
        // (x 3.55), rows 1 and 2 of group 1 (tops 1.29 and 1.665).
        std::vector<std::string> marks;
        for (const print::text_item& t : sheet.texts())
            if ((t.text == "W" || t.text == "L") && t.top_in > 1.0 && t.top_in < 3.0)
                marks.push_back(t.text + " at " + std::to_string(t.left_in) + ", " + std::to_string(t.top_in) +
                                (t.bold ? " bold" : ""));
        EXPECT_EQ(marks, (std::vector<std::string>{"W at " + std::to_string(4.38 + 0.35) + ", " +
                                                       std::to_string(1.25 + 0.04) + " bold",
                                                   "L at " + std::to_string(3.55 + 0.35) + ", " +
                                                       std::to_string(1.25 + 0.04 + 0.375)}))
            << sheet.dump();
        const print::text_item* lost = sheet.find(c.lost_games);
        ASSERT_NE(lost, nullptr) << sheet.dump();
        EXPECT_DOUBLE_EQ(lost->left_in, 3.55 + 0.1);
        EXPECT_TRUE(s.is_closing());
        ui::do_events();
    }
}

TEST_F(final_posting_screen, ok_with_nothing_chosen_closes)
{
    rrfinal& s = open_final();
    s.Command1->click();
    EXPECT_TRUE(s.is_closing());
    EXPECT_EQ(printed().count(), 0u);
}

}  // namespace
