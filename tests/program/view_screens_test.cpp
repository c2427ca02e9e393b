// The screens that only show what is stored (the bracket view, the seedings view, the
// schedule grids, the final posting's event list, the drawn forms and the date picker) stay
// open across the writes made elsewhere: a write to nothing they show leaves them exactly as
// they are; a write to what they show draws them again from what is stored, the director's
// choices kept (the page, the finals view, a swap mark, the current cell, the scroll).
#include "data/entry_row.h"
#include "data/event_row.h"
#include "data/keys.h"
#include "data/open.h"
#include "data/player_row.h"
#include "data/score_row.h"
#include "data/shared_state.h"
#include "data/stored_parts.h"
#include "data/timesch_table.h"
#include "elimination/draw_file.h"
#include "elimination/rounds.h"
#include "elimination/screens/prtsedraw.h"
#include "elimination/screens/sescores.h"
#include "elimination/screens/sescoresRR.h"
#include "events/screens/eventscr2.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "platform/ui/grid.h"
#include "platform/ui/keys.h"
#include "platform/ui/openers.h"
#include "platform/ui/stored_change.h"
#include "players/screens/master.h"
#include "register_all.h"
#include "roundrobin/draw_tables.h"
#include "roundrobin/rr_fixture.h"
#include "roundrobin/screens/rrdraws.h"
#include "roundrobin/screens/rrfinal.h"
#include "roundrobin/screens/rrgroups.h"
#include "roundrobin/seedings.h"
#include "schedule/screens/timeschedule.h"
#include "schedule/screens/tsgrid.h"
#include "shell/screens/calendar.h"
#include "shell/screens/view_forms.h"
#include "support/qt/mouse.h"
#include "elimination/screens/se_screen_fixture.h"
#include "support/qt/tournament_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <map>

namespace {

// Replaces what a box holds by `text`, as the user types it: a click, Ctrl+A, the keys.
void type_over(QWidget* box, const std::string& text)
{
    QTest::mouseClick(box, Qt::LeftButton);
    ui::send_keys(box, "^a" + text);
}

// Whether a text of the drawing reads exactly `text`.
bool drawn(const print::recording& d, const std::string& text)
{
    return std::any_of(d.texts().begin(), d.texts().end(), [&](const print::text_item& t) { return t.text == text; });
}

class view_screens : public sescores_screen, protected rr_table_helpers {
protected:
    void SetUp() override
    {
        sescores_screen::SetUp();
        make_teams_table();
        make_membership_table();
        register_all_screens();
        // The event screen changes an event only on a tournament with its days.
        store_tournament_days({2025, 3, 5}, {2025, 3, 6});
    }
    using sescores_screen::add_event;

    // An elimination event 01 of n players, player k on seed k, and its round screen on it;
    // player n + 1 entered late, outside the draw.
    sescores& elimination_of(int n)
    {
        add_event(1, "MENS SINGLES", 1, 1);
        entrants(n + 1, "01");
        std::vector<long> draw;
        for (int k = 1; k <= n; ++k) draw.push_back(k);
        write_draw_file(1, draw, bye_form::six_digits);
        auto* s = dynamic_cast<sescores*>(ui::load_registered_screen("sescores"));
        EXPECT_NE(s, nullptr);
        s->show_modeless();
        double_click_row(s->eventl, 0);
        return *s;
    }

    // Three games typed for match `row` of the round shown, and Update Scores clicked.
    void update_scores(sescores& round, int row)
    {
        ui::activate(&round);
        for (int c = col_game1; c < col_game1 + 3; ++c) type(round, row, c, "5");
        expect_message("All scores updated.");
        QTest::mouseClick(round.updatescores, Qt::LeftButton);
        ui::do_events();
    }

    // A payment typed on Player Entry for the player whose last name is `last`, and saved.
    void pay(const std::string& last, long number, const std::string& paid)
    {
        master& m = ui::show_screen<master>();
        QTest::mouseClick(m.name2, Qt::LeftButton);
        QTest::keyClicks(m.name2, ui::qstr(last));
        QTest::keyClick(m.List1, Qt::Key_Return);
        ASSERT_EQ(current_playernum, number);
        type_over(m.totalpd, paid);
        expect_message("Player Events Saved.");
        QTest::mouseClick(m.Command3, Qt::LeftButton);
        m.close_screen();
        ui::do_events();
    }

    // The event screen's <<Chg>> on event `num`, with its name or price typed over.
    static void change_event(int num, const std::string& name, const std::string& price = {})
    {
        eventscr2& e = ui::show_screen<eventscr2>();
        int row = -1;
        for (int i = 0; i < e.list->count(); ++i)
            if (event_item_number(e.list->item_text(i)) == num) row = i;
        ASSERT_GE(row, 0);
        double_click_row(e.list, row);
        if (!name.empty()) type_over(e.name2, name);
        if (!price.empty()) type_over(e.Combo4->lineEdit(), price);
        if (e.day2->list_index() < 0) e.day2->choose_item(0);  // made here without a day
        QTest::mouseClick(e.chg, Qt::LeftButton);
        e.close_screen();
        ui::do_events();
    }

    static long stored_price(int num)
    {
        const auto ev = read_event(num);
        return ev ? static_cast<long>(ev->price.units / 10000) : -1;
    }

    // The winner of round 1's match `match` of event 01, as stored.
    static std::string stored_winner(int match)
    {
        auto scores = open_scores();
        for (; !scores_rs.eof(); scores_rs.move_next()) {
            const score_row r = read_score_row(scores_rs);
            if (r.eventnum == 1 && r.typematch == "S" && r.round == 1 && r.groupnum == match) {
                const long w = r.matchstatep1 == "W" ? r.player1 : r.player2;
                return "First" + std::to_string(w) + " Last" + std::to_string(w);
            }
        }
        return "(no result)";
    }

    // Event 02 drawn in groups of 4, two advancing from each, and its seedings file written.
    static void seeded_groups()
    {
        add_event(2, "OPEN SINGLES", 0, 0);
        add_ten_entrants("02");
        const draw_plan plan = plan_draw(2, 4);
        write_draw(2, 4, draw_kind::snake, plan.list,
                   place_groups(draw_kind::snake, plan.entrants, 4, plan.counts.full, plan.counts.short_groups));
        write_seedings_file(2, {1, 2, 3, 4, 5, 6, 7, 8});
        ui::do_events();
    }

    // View/Print Draw clicked on the round screen: the bracket view it opens.
    static prtsedraw* open_bracket_view(sescores& round)
    {
        QTest::mouseClick(round.prtdrw, Qt::LeftButton);
        return ui::find_screen<prtsedraw>();
    }
};

// The bracket view a referee keeps open beside the round: an Update Scores of that round
// shows the new winner on the page chosen; a payment saved elsewhere leaves it exactly as it
// was; an event's price change draws it again from what is stored, its page and scroll kept.
TEST_F(view_screens, the_bracket_view_stays_open_with_its_page_across_writes_elsewhere)
{
    sescores& round = elimination_of(64);
    prtsedraw* view = open_bracket_view(round);
    ASSERT_NE(view, nullptr);
    QPointer<prtsedraw> alive(view);
    // Page 2 chosen, the window made small and scrolled down.
    QTest::mouseClick(view->UpDown1->down_arrow(), Qt::LeftButton);
    ASSERT_EQ(view->current_page(), 2);
    view->set_state(ui::window_state::normal);
    view->move_twips(0, 0, 9000, 7000);
    auto* scroll = view->findChild<QScrollArea*>("scroll");
    ASSERT_NE(scroll, nullptr);
    QTest::keyClick(scroll, Qt::Key_PageDown);
    const int scrolled = scroll->verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0);
    const auto choices_kept = [&] {
        ASSERT_TRUE(alive);
        EXPECT_FALSE(alive->is_closing());
        EXPECT_EQ(ui::find_screen<prtsedraw>(), view);
        EXPECT_EQ(view->current_page(), 2);
        EXPECT_FALSE(view->finals_view());
        EXPECT_EQ(view->Label1->caption(), "Page 2 of  2");
        EXPECT_EQ(scroll->verticalScrollBar()->value(), scrolled);
    };

    // Update Scores on round 1's match 17, the first of page 2.
    update_scores(round, 17);
    const std::string winner = stored_winner(17);
    ASSERT_NE(winner, "(no result)");
    choices_kept();
    EXPECT_TRUE(drawn(view->drawing(), winner)) << view->drawing().dump();

    // The draw file changed behind the program's back: a view drawn again would show it.
    std::vector<long> swapped = read_draw_file(1);
    std::swap(swapped[1], swapped[63]);  // seeds 2 and 64
    std::string bytes;
    for (long k : swapped) bytes += text::zero_pad(k, 6) + "\r\n";
    files::write_bytes("c:\\quorvex\\SEevent01.idx", bytes);
    const std::vector<std::string> before = view->drawing().all_lines();
    // A payment of the player entered after the draw was made: his entry and his row.
    pay("Last65", 65, "20");
    choices_kept();
    EXPECT_EQ(view->drawing().all_lines(), before) << "drawn again by a write to nothing it shows";

    // The event's price is the event's row: the view is drawn again from what is stored.
    change_event(1, {}, "25");
    ASSERT_EQ(stored_price(1), 25);
    choices_kept();
    EXPECT_NE(view->drawing().all_lines(), before);
    EXPECT_NE(view->drawing().find("(002) 1936 First64 Last64"), nullptr) << view->drawing().dump();
    EXPECT_TRUE(drawn(view->drawing(), winner));
}

// The finals view stays the finals view when a result is saved; the draw removed closes the
// view, saying so.
TEST_F(view_screens, the_bracket_view_keeps_its_finals_view_and_closes_when_its_draw_is_gone)
{
    sescores& round = elimination_of(64);
    prtsedraw* view = open_bracket_view(round);
    ASSERT_NE(view, nullptr);
    QPointer<prtsedraw> alive(view);
    QTest::mouseClick(view->Command1, Qt::LeftButton);
    ASSERT_TRUE(view->finals_view());

    update_scores(round, 1);
    ASSERT_TRUE(alive);
    EXPECT_TRUE(view->finals_view());
    EXPECT_EQ(view->Command1->caption(), "View Prelims");
    EXPECT_NE(view->drawing().find("Winner"), nullptr);

    expect_message(
        "Prin Single Elim - Event 1  -  MENS SINGLES closes: the draw file SEevent01.idx of event 01 is gone.");
    {
        const ui::handler_scope elsewhere;
        delete_draw_file(1);
    }
    ui::do_events();
    EXPECT_TRUE(!alive || alive->is_closing());
}

// The seedings view keeps its swap mark, its cell and its page across writes elsewhere: a
// payment leaves it as it was; a change of its event shows the seedings as stored now, and
// X then swaps with the advancer marked before.
TEST_F(view_screens, the_seedings_view_keeps_its_swap_mark_across_writes_elsewhere)
{
    seeded_groups();
    ui::open_screen("sescoresRR", 2);
    auto* view = ui::find_screen<sescoresRR>();
    ASSERT_NE(view, nullptr);
    QPointer<sescoresRR> alive(view);
    ui::grid* g = view->MSFlexGrid1;
    click_cell(g, 1, 1);
    ui::send_keys(g, "s");
    const std::string marked = g->text_matrix(1, 1);
    ASSERT_EQ(view->swap_mark(), marked);
    click_cell(g, 2, 2);
    const ui::grid::standing at = g->standing_now();

    // The seedings file changed behind the program's back: a view drawn again would show it.
    files::write_bytes("c:\\quorvex\\" + seedings_file_name(2), "000002\r\n000001\r\n000003\r\n000004\r\n"
                                                                  "000005\r\n000006\r\n000007\r\n000008\r\n");
    const ui::sheet before = g->sheet();
    pay("Last101", 101, "20");
    ASSERT_TRUE(alive);
    EXPECT_EQ(g->sheet(), before) << "drawn again by a write to nothing it shows";
    EXPECT_EQ(view->swap_mark(), marked);
    EXPECT_EQ(g->standing_now(), at);

    // The event's row is shown (its name and advancers): the seedings are read again.
    change_event(2, "OPEN SINGLES A");
    ASSERT_TRUE(alive);
    EXPECT_FALSE(alive->is_closing());
    EXPECT_EQ(view->seed_advancers(), (std::vector<long>{2, 1, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(view->Label2->caption(), "Event 2  -  OPEN SINGLES A");
    EXPECT_EQ(view->swap_mark(), marked);
    EXPECT_EQ(g->standing_now(), at);

    // X on the cell kept swaps with the advancer marked before the writes.
    const std::string current = g->text_matrix(at.row, at.col);
    ui::activate(view);
    expect_message("Swap Player " + marked + " with " + current + "?", ui::answer::yes);
    expect_message("Groups Swapped.");
    ui::send_keys(g, "x");
    EXPECT_EQ(g->text_matrix(at.row, at.col), marked);
}

// A new draw of the groups deletes the seedings made from them: the seedings view says so
// and closes.
TEST_F(view_screens, the_seedings_view_closes_saying_so_when_a_new_draw_deletes_its_seedings)
{
    seeded_groups();
    ui::open_screen("sescoresRR", 2);
    QPointer<sescoresRR> alive(ui::find_screen<sescoresRR>());
    ASSERT_TRUE(alive);

    rrgroups& g = ui::show_screen<rrgroups>();
    for (int i = 0; i < g.eventl->count(); ++i)
        if (event_item_number(g.eventl->item_text(i)) == 2) double_click_row(g.eventl, i);
    QTest::mouseClick(g.Command1, Qt::LeftButton);
    auto* draws = ui::find_screen<rrdraws>();
    ASSERT_NE(draws, nullptr);
    expect_message("Round Robin Group Seedings closes: the seedings file RRevent02.sdg of event 02 is gone.");
    QTest::mouseClick(draws->createdraw, Qt::LeftButton);
    ui::do_events();
    EXPECT_FALSE(seedings_file_exists(2));
    EXPECT_TRUE(!alive || alive->is_closing());
}

// The schedule grids keep their view, day, cell and scroll: a payment and Settings > Save
// leave them as they were; an event renamed is drawn with its new name.
TEST_F(view_screens, the_schedule_grids_keep_their_cell_across_writes_elsewhere)
{
    settings_record r = empty_settings_record();
    r.start_date = text::serial_of({2025, 3, 5});
    r.end_date = text::serial_of({2025, 3, 6});
    store_settings_record(r);
    add_event(1, "MENS SINGLES", 1, 1);
    entrants(5, "01");  // player 5 entered after the draw was made
    write_draw_file(1, {1, 2, 3, 4}, bye_form::five_digits);
    auto& ts = ui::show_screen<timeschedule>();
    ts.Text1[2]->set_text("4");
    expect_message_containing("Time schedule routine finished.");
    ASSERT_TRUE(ui::choose_menu_item(&ts, "create_schedule"));
    expect_message("Initial Time Schedule Created.");
    ts.create_temp_schedule();
    ASSERT_TRUE(ui::choose_menu_item(&ts, "view_menu"));
    ts.view_initial_grid(0);

    struct kind {
        const char* name;
        schedule_grid_screen* grid;
    };
    const std::vector<kind> kinds = {{"tsgrid", ui::find_screen<tsgrid>()}, {"temptsgrid", ui::find_screen<temptsgrid>()}};
    std::map<std::string, ui::grid::standing> at;
    for (const kind& k : kinds) {
        ASSERT_NE(k.grid, nullptr) << k.name;
        ASSERT_NE(k.grid->MSHFlexGrid1->text_matrix(1, 1).find("MENS SINGLES"), std::string::npos) << k.name;
        k.grid->set_state(ui::window_state::normal);
        k.grid->move_twips(0, 0, 6000, 5000);
        click_cell(k.grid->MSHFlexGrid1, 1, 1);
        QTest::keyClick(k.grid->MSHFlexGrid1, Qt::Key_PageDown);
        QTest::keyClick(k.grid->MSHFlexGrid1, Qt::Key_Right);
        at[k.name] = k.grid->MSHFlexGrid1->standing_now();
        EXPECT_GT(at[k.name].scroll_y, 0) << k.name;
        EXPECT_EQ(at[k.name].col, 2) << k.name;
        // A mark no drawing makes: a grid drawn again loses it.
        k.grid->MSHFlexGrid1->set_text_matrix(2, 1, "(probe)");
    }

    pay("Last5", 5, "20");
    expect_message("Settings Saved");
    ASSERT_TRUE(ui::choose_menu_item(&ts, "savesettings_menu"));
    for (const kind& k : kinds) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(k.grid->MSHFlexGrid1->text_matrix(2, 1), "(probe)") << "drawn again by a write to nothing it shows";
        EXPECT_EQ(k.grid->MSHFlexGrid1->standing_now(), at[k.name]);
    }

    change_event(1, "MENS OPEN");
    for (const kind& k : kinds) {
        SCOPED_TRACE(k.name);
        ASSERT_EQ(ui::find_screen(k.name), k.grid);
        EXPECT_NE(k.grid->MSHFlexGrid1->text_matrix(2, 1), "(probe)");
        EXPECT_NE(k.grid->MSHFlexGrid1->text_matrix(1, 1).find("MENS OPEN"), std::string::npos);
        EXPECT_NE(k.grid->caption().find("(Detailed View)"), std::string::npos);
        EXPECT_EQ(k.grid->MSHFlexGrid1->standing_now(), at[k.name]);
    }
}

// The final posting's list of events: a payment leaves it as it was; an event renamed is
// listed again with the events chosen still chosen.
TEST_F(view_screens, the_final_posting_list_keeps_the_events_chosen)
{
    add_event(2, "OPEN SINGLES", 0, 0);
    add_event(3, "WOMENS SINGLES", 0, 0);
    add_event(4, "JUNIORS", 0, 0);
    add_ten_entrants("02");
    auto& f = ui::show_screen<rrfinal>();
    QPointer<rrfinal> alive(&f);
    ASSERT_EQ(f.eventl->count(), 3);
    const auto row_of = [&](int num) {
        for (int i = 0; i < f.eventl->count(); ++i)
            if (event_item_number(f.eventl->item_text(i)) == num) return i;
        return -1;
    };
    click_row(f.eventl, row_of(3));
    QTest::mouseClick(f.eventl->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      f.eventl->visualItemRect(f.eventl->item(row_of(4))).center());
    ASSERT_EQ(f.eventl->selected_count(), 2);
    f.eventl->set_item_text(row_of(2), "(probe)");

    pay("Last101", 101, "20");
    ASSERT_TRUE(alive);
    EXPECT_EQ(f.eventl->item_text(0), "(probe)") << "listed again by a write to nothing it shows";
    EXPECT_EQ(f.eventl->selected_count(), 2);

    change_event(3, "WOMENS OPEN");
    ASSERT_TRUE(alive);
    EXPECT_FALSE(alive->is_closing());
    ASSERT_GE(row_of(2), 0);
    EXPECT_NE(f.eventl->item_text(row_of(3)).find("WOMENS OPEN"), std::string::npos);
    EXPECT_EQ(f.eventl->selected_indexes(), (std::vector<int>{row_of(3), row_of(4)}));
    EXPECT_EQ(event_item_number(f.eventl->text()), 4);
}

// The drawn forms and the date picker show nothing stored: every write leaves them open as
// they were.
TEST_F(view_screens, the_drawn_forms_and_the_date_picker_stay_as_they_are)
{
    add_event(2, "OPEN SINGLES", 0, 0);
    add_ten_entrants("02");
    std::vector<QPointer<ui::screen>> open;
    for (const char* kind : {"vform", "matchcards", "Calendar"}) {
        ui::screen* s = ui::load_registered_screen(kind);
        ASSERT_NE(s, nullptr) << kind;
        s->show_modeless();
        open.emplace_back(s);
    }
    auto& form = *ui::find_screen<vform>();
    form.surface().text("Sheet of First Last101");
    const std::vector<std::string> drawn_before = form.drawing().drawing().all_lines();
    pay("Last101", 101, "20");
    change_event(2, "OPEN SINGLES A");
    for (const QPointer<ui::screen>& s : open) {
        ASSERT_TRUE(s);
        EXPECT_FALSE(s->is_closing()) << s->objectName().toStdString();
    }
    EXPECT_EQ(form.drawing().drawing().all_lines(), drawn_before);
}

// The files written beside the tables are reported as writes of their parts: the seedings
// file a groups screen makes (its event's, no other's), and the schedule's settings file.
TEST_F(view_screens, the_seedings_and_schedule_settings_files_are_reported_as_written)
{
    seeded_groups();
    std::uint64_t before = ui::stored_changes_made();
    rrgroups& g = ui::show_screen<rrgroups>();
    for (int i = 0; i < g.eventl->count(); ++i)
        if (event_item_number(g.eventl->item_text(i)) == 2) double_click_row(g.eventl, i);
    expect_message("SE Group seedings initialized.");
    QTest::mouseClick(g.Command5, Qt::LeftButton);
    ui::do_events();
    EXPECT_TRUE(ui::changed_since(before, {stored::seedings(2)}));
    EXPECT_FALSE(ui::changed_since(before, {stored::seedings(3)}));
    EXPECT_FALSE(ui::changed_since(before, {stored::schedule_settings()}));

    before = ui::stored_changes_made();
    auto& ts = ui::show_screen<timeschedule>();
    ts.Text1[2]->set_text("4");
    expect_message("Settings Saved");
    ASSERT_TRUE(ui::choose_menu_item(&ts, "savesettings_menu"));
    ui::do_events();
    EXPECT_TRUE(ui::changed_since(before, {stored::schedule_settings()}));
    EXPECT_FALSE(ui::changed_since(before, {stored::seedings()}));
}

}  // namespace
