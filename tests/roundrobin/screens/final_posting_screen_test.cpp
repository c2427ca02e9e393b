// The final posting screen: its event list, the sheets printed or shown page by page,
// and a posting file that cannot be read.
#include "data/create.h"
#include "data/open.h"
#include "data/shared_state.h"
#include "platform/files/files.h"
#include "platform/print/jobs.h"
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

TEST_F(final_posting_screen, ok_with_nothing_chosen_closes)
{
    rrfinal& s = open_final();
    s.Command1->click();
    EXPECT_TRUE(s.is_closing());
    EXPECT_EQ(printed().count(), 0u);
}

}  // namespace
