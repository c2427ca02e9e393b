// Each part of what is stored that a screen shows reaches it on its own: a change to that
// part alone asks about the screen's typed work and then shows what is stored, on every
// group of an event, the last one included.
#include "data/event_row.h"
#include "data/open.h"
#include "data/rrgroups_row.h"
#include "data/score_row.h"
#include "data/settings.h"
#include "data/shared_state.h"
#include "data/stored_parts.h"
#include "events/screens/eventscr2.h"
#include "platform/text/strings.h"
#include "platform/text/text.h"
#include "platform/ui/failures.h"
#include "platform/ui/keys.h"
#include "platform/ui/stored_change.h"
#include "players/screens/master.h"
#include "register_all.h"
#include "roundrobin/draw_tables.h"
#include "roundrobin/match_result.h"
#include "roundrobin/rr_fixture.h"
#include "roundrobin/score_sheets.h"
#include "roundrobin/screens/rrscores.h"
#include "support/qt/mouse.h"
#include "support/qt/tournament_fixture.h"

#include <QPointer>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr const char* change_note = "Another screen changes what this one shows.";

class stored_parts_reach : public tournament_test, protected rr_table_helpers {
protected:
    void SetUp() override
    {
        tournament_test::SetUp();
        make_tournament_tables();
        register_all_screens();
        // The event screen offers the days of the tournament's settings.
        store_tournament_days({2025, 3, 7}, {2025, 3, 9}, "SPRING OPEN");
        add_event(2, "OPEN SINGLES");
        {
            auto events = open_events();
            events_rs.seek("=", 2);
            events_rs.edit();
            events_rs.set("typ", 0);
            events_rs.set("pty", 0);
            events_rs.set("emg", 5);
            events_rs.set("pmg", 5);
            events_rs.set("Time", " 9:00A");
            events_rs.set("tyg", 11);
            events_rs.update();
        }
        add_ten_entrants("02");
        {
            // Player 101 is entered in the tournament: Player Entry shows his entry.
            auto players = open_players();
            players_rs.seek("=", 101L);
            players_rs.edit();
            players_rs.set("tourn", -1);
            players_rs.update();
        }
        // Ten entrants in groups of four: groups of 4, 3 and 3.
        const draw_plan plan = plan_draw(2, 4);
        write_draw(2, 4, draw_kind::snake, plan.list,
                   place_groups(draw_kind::snake, plan.entrants, 4, plan.counts.full, plan.counts.short_groups));
    }

    // The change of one part, noted for the questions; `write` writes it through the store.
    static bool change(const ui::stored_part& part, const std::function<void()>& write = {})
    {
        const ui::stored_change c{{part}, [](const ui::stored_part&) { return std::string(change_note); }};
        return ui::change_stored(c, [&] {
            if (write) write();
            return true;
        });
    }

    static int last_group()
    {
        const auto header = read_rrgroups_header(2);
        return header ? header->groupnum : 0;
    }

    // The two players of the group's first match: its places A and B.
    static std::pair<long, long> first_match(int group)
    {
        long a = 0, b = 0;
        for (const rrgroups_row& r : group_rows()) {
            if (r.eventnum != 2 || r.groupnum != group || r.recordid == rrgroups_header_key(2)) continue;
            if (r.position == 0) a = r.player;
            if (r.position == 1) b = r.player;
        }
        return {a, b};
    }

    // A result of the group's first match stored as a save of another screen stores it.
    static void store_first_match(int group)
    {
        const auto [p1, p2] = first_match(group);
        score_row r;
        r.recordid = rr_match_key(2, group, p1, p2);
        r.eventnum = 2;
        r.numgames = 5;
        r.typegames = 11;
        r.groupnum = group;
        r.player1 = p1;
        r.player2 = p2;
        r.matchstatep1 = "W";
        r.matchstatep2 = "L";
        r.typematch = "R";
        r.round = 1;
        r.games = {9, 8, 7};
        auto scores = open_scores();
        store_result(scores_rs, r);
    }
};

// A screen of the test's own that names one player by hand and reads an event and the
// tournament's name as it draws itself.
template <int eventnum_>
class reading_screen : public ui::screen, public ui::stored_view {
public:
    reading_screen() : ui::screen("reading_screen" + std::to_string(eventnum_)) { draw(); }
    ui::stored_parts shown_parts() const override { return {stored::players(101)}; }
    bool show_as_stored(const ui::stored_change&, bool) override
    {
        draw();
        return true;
    }
    int draws = 0;
    std::string name_read;
    std::string tournament_read;

private:
    static std::string event_name(int eventnum)
    {
        auto events = open_events();
        events_rs.seek("=", eventnum);
        return events_rs.no_match() ? std::string("(none)") : events_rs.get("EventName").as_text();
    }
    void draw()
    {
        ++draws;
        name_read = event_name(eventnum_);
        tournament_read = settings_text(settings_in_use().tournament_name);
    }
};

// What a screen reads while it draws itself (its load, a draw again, its activation) is
// what it shows, whatever it names by hand: a write to a row it read, to the settings it read
// or to the row a look-up of it sought and did not find draws it again; a write to a row it
// did not read leaves it.
TEST_F(stored_parts_reach, what_a_screen_read_while_drawing_is_what_it_shows)
{
    const auto rename = [](int eventnum, const std::string& name) {
        const ui::handler_scope elsewhere;
        auto events = open_events();
        events_rs.seek("=", eventnum);
        events_rs.edit();
        events_rs.set("EventName", name);
        events_rs.update();
    };
    auto* s = &ui::show_screen<reading_screen<2>>();
    ui::do_events();
    ASSERT_EQ(s->name_read, "OPEN SINGLES");
    const int drawn = s->draws;

    add_event(5, "UNREAD");
    rename(5, "STILL UNREAD");
    ui::do_events();
    EXPECT_EQ(s->draws, drawn);

    rename(2, "OPEN SINGLES A");
    ui::do_events();
    EXPECT_EQ(s->draws, drawn + 1);
    EXPECT_EQ(s->name_read, "OPEN SINGLES A");

    // The tournament settings, read from memory, are read all the same: stored, they are
    // shown as stored.
    {
        const ui::handler_scope elsewhere;
        settings_record r = tournament_settings;
        r.tournament_name = "WINTER OPEN";
        store_settings_record(r);
        tournament_settings = r;
    }
    ui::do_events();
    EXPECT_EQ(s->draws, drawn + 2);
    EXPECT_EQ(s->tournament_read, "WINTER OPEN");

    // A look-up that found nothing: the event it sought, once stored, is shown.
    auto* t = &ui::show_screen<reading_screen<7>>();
    ui::do_events();
    ASSERT_EQ(t->name_read, "(none)");
    add_event(6, "SIX");
    ui::do_events();
    EXPECT_EQ(t->name_read, "(none)");
    const int before = t->draws;
    {
        const ui::handler_scope elsewhere;
        add_event(7, "SEVEN");
    }
    ui::do_events();
    EXPECT_EQ(t->draws, before + 1);
    EXPECT_EQ(t->name_read, "SEVEN");
    t->close_settled();
    s->close_settled();
    ui::do_events();
}

// A group's score screen, on the first group and on the last, holding typed scores: each
// part it shows, changed alone, asks about the typing (No drops it), and the screen then
// shows the group as stored, still open on it; a result stored for the group shows on its
// grid.
TEST_F(stored_parts_reach, a_group_score_screen_follows_each_part_it_shows)
{
    const int last = last_group();
    ASSERT_EQ(last, 3);
    for (const int group : {1, last}) {
        const auto [p1, p2] = first_match(group);
        ASSERT_GT(p1, 0);
        ASSERT_GT(p2, 0);
        const struct {
            const char* what;
            ui::stored_part part;
            bool stores_result;
        } parts[] = {
            {"its places", stored::groups(2, group), false},
            {"its results", stored::results(2, group), true},
            {"its event", stored::events(2), false},
            {"a player of its first match", stored::players(p1), false},
        };
        for (const auto& p : parts) {
            SCOPED_TRACE(std::string(p.what) + ", group " + std::to_string(group));
            open_group_scores({2, group, 4, 5});
            rrscores* s = ui::find_screen<rrscores>();
            ASSERT_TRUE(s);
            QPointer<rrscores> alive(s);
            ASSERT_EQ(s->groupnum(), group);
            s->MSFlexGrid1->set_current_cell(1, entry_game_col);
            ui::send_keys(s->MSFlexGrid1, "4");
            ASSERT_TRUE(s->has_unsaved_scores());

            expect_message_containing(change_note, ui::answer::no);
            EXPECT_TRUE(change(p.part, p.stores_result ? std::function<void()>([group] { store_first_match(group); })
                                                       : std::function<void()>()));
            ui::do_events();
            ASSERT_TRUE(alive && !alive->is_closing()) << "the group is still drawn: it is read again, not closed";
            EXPECT_EQ(s->eventnum(), 2);
            EXPECT_EQ(s->groupnum(), group);
            EXPECT_TRUE(s->results_read());
            EXPECT_FALSE(s->has_unsaved_scores());
            EXPECT_EQ(text::trim(s->MSFlexGrid1->text_matrix(1, entry_game_col)), p.stores_result ? "9" : "");
            EXPECT_EQ(text::trim(s->MSFlexGrid1->text_matrix(1, entry_game_col + 2)), p.stores_result ? "7" : "");
            if (p.stores_result) {
                auto scores = open_scores();
                scores_rs.seek("=", rr_match_key(2, group, p1, p2));
                ASSERT_FALSE(scores_rs.no_match());
                scores_rs.remove();
            }
            s->close_screen();
            ui::do_events();
        }
    }
}

// Player Entry on a loaded player, holding a typed city: each part it shows, changed alone
// (the player's master record, his entry, the events), asks about the typing (No drops it),
// and the screen then shows the player as stored; a payment stored for his entry shows in
// Total Paid.
TEST_F(stored_parts_reach, player_entry_follows_each_part_it_shows)
{
    const struct {
        const char* what;
        ui::stored_part part;
        std::function<void()> write;
        std::string city, paid;
    } parts[] = {
        {"his master record", stored::players(101),
         [] {
             auto players = open_players();
             players_rs.seek("=", 101L);
             players_rs.edit();
             players_rs.set("city", "Lagos");
             players_rs.update();
         },
         "Lagos", ""},
        {"his entry", stored::entries(101),
         [] {
             auto tourny = open_tourny();
             tourny_rs.seek("=", 101L);
             tourny_rs.edit();
             tourny_rs.set("totalpaid", "50");
             tourny_rs.update();
         },
         "Lagos", "50.00"},
        // A change of one event asks nothing: what it changes of the entry is its price,
        // shown with the typing kept.
        {"the events", stored::events(2), {}, "Ibadan", "50.00"},
    };
    for (const auto& p : parts) {
        SCOPED_TRACE(p.what);
        master& m = ui::show_screen<master>();
        QPointer<master> alive(&m);
        QTest::mouseClick(m.name2, Qt::LeftButton);
        QTest::keyClicks(m.name2, "Last101");
        ASSERT_TRUE(ui::is_shown(m.List1));
        QTest::keyClick(m.List1, Qt::Key_Return);
        ASSERT_EQ(current_playernum, 101);
        QTest::mouseClick(m.city, Qt::LeftButton);
        QTest::keyClick(m.city, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(m.city, "Ibadan");

        const bool asked = p.city != "Ibadan";
        if (asked) expect_message_containing(change_note, ui::answer::no);
        EXPECT_TRUE(change(p.part, p.write));
        ui::do_events();
        ASSERT_TRUE(alive && !alive->is_closing());
        EXPECT_EQ(current_playernum, 101);
        EXPECT_EQ(text::trim(m.city->text()), p.city);
        EXPECT_EQ(m.totalpd->text(), p.paid);
        EXPECT_FALSE(m.has_unsaved_entry_work());
        if (!asked) expect_message_containing("The player information of First Last101", ui::answer::no);
        m.close_screen();
        ui::do_events();
    }
}

// A group's score screen open while its event's best-of count is raised on the event
// screen: the change asks about the typed scores (Yes saves them), and the grid then takes
// games 6 and 7, read again with the event, the game saved before among them.
TEST_F(stored_parts_reach, a_group_score_screen_takes_the_games_of_a_best_of_raised_on_the_event_screen)
{
    open_group_scores({2, 1, 4, 5});
    rrscores* s = ui::find_screen<rrscores>();
    ASSERT_TRUE(s);
    const auto game = [s](int row, int k) { return text::trim(s->MSFlexGrid1->text_matrix(row, entry_game_col + k - 1)); };
    const auto type_game = [s](int row, int k, const char* keys) {
        click_cell(s->MSFlexGrid1, row, entry_game_col + k - 1);
        ui::send_keys(s->MSFlexGrid1, keys);
    };
    // Best of 5: game 6 takes nothing.
    type_game(2, 6, "9");
    EXPECT_EQ(game(2, 6), "");
    EXPECT_TRUE(s->MSFlexGrid1->sheet().closed(2, entry_game_col + 5));
    type_game(1, 1, "4");
    ASSERT_TRUE(s->has_unsaved_scores());

    eventscr2& e = ui::show_screen<eventscr2>();
    ASSERT_TRUE(e.show_event(2));
    e.day2->choose_item(0);  // made here without a day
    ASSERT_EQ(e.max_games[0]->caption(), "5");
    ASSERT_EQ(e.Combo5->text(), "Round Robin to Single Elim");
    QTest::mouseClick(e.UpDown4->up_arrow(), Qt::LeftButton);
    ASSERT_EQ(e.max_games[0]->caption(), "7");
    // The event screen's own question comes first, then the score screen's.
    expect_message_containing("Round Robin games from best of 5 to best of 7", ui::answer::yes);
    expect_message("Event 02 - OPEN SINGLES is changed on the event screen.\n\n"
                   "Group 1 of event 02 has typed scores that are not saved.\n\nSave them first?",
                   ui::answer::yes);
    expect_message("All scores updated.");
    QTest::mouseClick(e.chg, Qt::LeftButton);
    ui::do_events();
    {
        auto events = open_events();
        events_rs.seek("=", 2);
        ASSERT_FALSE(events_rs.no_match());
        EXPECT_EQ(events_rs["emg"].as_int(), 7);
    }

    // The screen shows the group as stored, with the event's new count.
    ASSERT_EQ(ui::find_screen<rrscores>(), s);
    EXPECT_FALSE(s->has_unsaved_scores());
    EXPECT_EQ(game(1, 1), "4");
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(s->MSFlexGrid1->sheet().closed(2, entry_game_col + k - 1), k > 7) << k;
    type_game(2, 6, "9");
    type_game(2, 7, "8");
    type_game(2, 8, "7");
    EXPECT_EQ(game(2, 6), "9");
    EXPECT_EQ(game(2, 7), "8");
    EXPECT_EQ(game(2, 8), "");
    expect_message_containing("has typed scores that are not saved", ui::answer::no);
    s->close_screen();
    ui::do_events();
}

}  // namespace
