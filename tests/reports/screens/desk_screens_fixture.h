#pragma once
// The desk report screens' tournament: two events, two players of one name, a name of
// 23 characters and a doubles pair, each entered; helpers that open a report, find a row
// and double-click it.
#include "players/screens/players_fixture.h"

#include "data/settings.h"
#include "platform/print/jobs.h"
#include "platform/text/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/keys.h"
#include "platform/ui/openers.h"
#include "players/screens/master.h"
#include "players/register.h"
#include "reports/screens/checkin.h"
#include "reports/entrant_money.h"
#include "reports/screens/finance.h"
#include "reports/player_list.h"
#include "reports/screens/pstatus2.h"
#include "reports/screens/pstatus3.h"
#include "reports/screens/pstatus5.h"
#include "reports/register.h"
#include "support/qt/mouse.h"

#include <cstdio>
#include <map>

class desk_screens : public players_test {
protected:
    void SetUp() override
    {
        players_test::SetUp();
        register_players_screens();
        register_reports_screens();
        tournament_settings.tournament_name = text::pad_right("Spring Open", 35);
        add_event(1, "OPEN SINGLES");
        add_event(2, "U2000");
        // Two players of one name, and a name of 23 characters that runs into the rating.
        add_entrant(1, "Smith", "John", 1800, entry("01", "45", "50", 2));
        add_entrant(2, "Smith", "John", 1200, entry("0102", "30", "10", 0));
        add_entrant(3, "Abcdefghijklmnop", "Quinn", 2105, entry("02", "20", "20", 0));
        add_entrant(4, "Lee/Moe", " ", 0, entry("01", "0", "0", 0));
    }

    static void add_entrant(long number, const std::string& lname, const std::string& fname,
                            long rating, std::map<std::string, store::value> entry_fields)
    {
        add_player_row(number, lname, fname, {{"rating", rating}, {"tourn", -1}});
        add_entry_row(number, std::move(entry_fields));
    }

    static std::map<std::string, store::value> entry(const std::string& events, const std::string& due,
                                                     const std::string& paid, int chin)
    {
        return {{"Events", events}, {"totaldue", due}, {"totalpaid", paid}, {"chin", chin},
                {"signature", 0}, {"membership", 0}};
    }

    template <class T>
    T& open_report()
    {
        T& s = ui::show_screen<T>();
        activate(&s);
        return s;
    }

    // The row of `list` whose text starts with `start`.
    static int row_starting(const ui::list_box* list, const std::string& start)
    {
        for (int i = 0; i < list->count(); ++i)
            if (list->item_text(i).starts_with(start))
                return i;
        return -1;
    }

    // Double-clicks row `i` and returns the player the Player Entry Screen loaded.
    static long open_row(ui::list_box* list, int i)
    {
        current_playernum = 0;
        double_click_row(list, i);
        return current_playernum;
    }

    std::vector<std::string> printed_lines() { return printed().last().all_lines(); }
};
