#pragma once
// The pair and team screen driven as a director drives it: opened on an event, players
// picked by a click on their lines, pairs and teams made with the button, a line removed
// with the Delete key; and the combined players and team numbers read back by name.
#include "pairs_fixture.h"
#include "support/qt/mouse.h"

#include "data/keys.h"
#include "data/score_row.h"
#include "players/screens/doubles.h"
#include "platform/ui/keys.h"

#include <QTest>

#include <stdexcept>
#include <string>
#include <string_view>

class pair_screen_test : public pairs_test {
protected:
    static doubles& open_on(int eventnum)
    {
        open_pair_screen(eventnum);
        doubles* s = ui::find_screen<doubles>();
        if (!s) throw std::runtime_error("the pair and team screen did not open");
        return *s;
    }
    static void choose(doubles& s, int list, long num)
    {
        auto* l = s.player_lst[static_cast<std::size_t>(list)];
        for (int i = 0; i < l->count(); ++i)
            if (row_playernum(l->item_text(i)) == num) {
                click_row(l, i);
                return;
            }
        ADD_FAILURE() << "player " << num << " not in list " << list;
    }
    static void click(QWidget* b) { QTest::mouseClick(b, Qt::LeftButton); }
    static void create_pair(doubles& s, long a, long b)
    {
        choose(s, 0, a);
        choose(s, 1, b);
        click(s.Command1);
    }
    void create_team(doubles& s, const std::string& name, long a, long b, long c)
    {
        choose(s, 0, a);
        choose(s, 1, b);
        choose(s, 2, c);
        expect_input(name, "Enter Team Name");
        click(s.Command1);
    }
    static void press_delete_on(doubles& s, std::string_view line_start)
    {
        for (int i = 0; i < s.List1->count(); ++i)
            if (s.List1->item_text(i).starts_with(line_start)) {
                click_row(s.List1, i);
                ui::send_keys(s.List1, "{DELETE}");
                return;
            }
        ADD_FAILURE() << "no line " << line_start;
    }

    // The combined player of a pair or team, found by its name as the master list holds it.
    static long combined_number(const std::string& name)
    {
        auto players = open_players();
        for (; !players_rs.eof(); players_rs.move_next())
            if (players_rs.get("lname").as_text() == name) return players_rs.get("playernum").as_int();
        ADD_FAILURE() << "no combined player " << name;
        return 0;
    }
    static long team_number(const std::string& name)
    {
        for (const auto& t : team_rows())
            if (t.teamname == name) return t.recordnum;
        ADD_FAILURE() << "no team " << name;
        return 0;
    }

    // The elimination draw of event 7 between two entrants, its first match played:
    // side 1 won 11-5 11-5 11-5.
    static std::string play_final(long p1, long p2)
    {
        files::write_lines(tournament_path + "SEevent07.idx", {key6(p1), key6(p2)});
        score_row r;
        r.recordid = key3(7) + "S1" + key3(1) + key6(p1) + key6(p2);
        r.eventnum = 7;
        r.numgames = 5;
        r.typegames = 11;
        r.groupnum = 1;
        r.player1 = p1;
        r.player2 = p2;
        r.matchstatep1 = "W";
        r.matchstatep2 = "L";
        r.typematch = "S";
        r.round = 1;
        r.games = {5, 5, 5};
        auto scores = open_scores();
        store_result(scores_rs, r);
        return r.recordid;
    }
};
