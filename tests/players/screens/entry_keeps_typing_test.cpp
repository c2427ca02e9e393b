// Player Entry keeps what the director typed: a change of the player's record is asked
// about by every way that clears or replaces the player shown, an entry is stored only
// for a player still in the master list, and a look-up of a master list that cannot be
// read says so once and keeps the keys typed.
#include "players/screens/master.h"
#include "players/lookup.h"
#include "players/list_screens/show_player_entry.h"
#include "players/register.h"
#include "players_fixture.h"
#include "support/held_file.h"
#include "support/qt/mouse.h"

#include "platform/ui/controls.h"
#include "platform/ui/keys.h"
#include "platform/ui/openers.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// A stored row, field by field, each value as its text ("(null)" for a missing value).
using row = std::map<std::string, std::string>;

std::string field_text(const store::value& v) { return v.is_null() ? "(null)" : v.as_text(); }

const char* const player_columns[] = {"playernum", "lname",  "fname", "address1", "address2", "city",
                                      "state",     "zip",    "telnum", "korbanum", "club",     "ittf",
                                      "bday",      "tourn",  "rating", "edate",    "dblstm",   "sex",
                                      "team",      "country", "fullname"};

// Every row of the master list, field by field, in number order.
std::vector<row> master_list()
{
    std::vector<row> rows;
    auto players = open_players();
    for (players_rs.move_first(); !players_rs.eof(); players_rs.move_next()) {
        row r;
        for (const char* c : player_columns)
            r[c] = field_text(players_rs.get(c));
        rows.push_back(r);
    }
    return rows;
}

const char* const entry_columns[] = {"Playernum", "Events", "signature", "membership", "partner",
                                     "notes",     "totaldue", "totalpaid", "chin",     "adj",
                                     "playnum",   "late",    "misc_but",  "misc_qty"};

// Every row of the entry table, field by field, in number order.
std::vector<row> entries()
{
    std::vector<row> rows;
    auto tourny = open_tourny();
    for (tourny_rs.move_first(); !tourny_rs.eof(); tourny_rs.move_next()) {
        row r;
        for (const char* c : entry_columns)
            r[c] = field_text(tourny_rs.get(c));
        rows.push_back(r);
    }
    return rows;
}

void remove_player(long number)
{
    auto players = open_players();
    players_rs.seek("=", number);
    ASSERT_FALSE(players_rs.no_match());
    players_rs.remove();
}

// Clicks into a box and types over what it holds, as the director does.
void type_over(ui::text_box* box, const std::string& typed)
{
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QString::fromStdString(typed));
}

// Types a last name into the look-up (the first name box emptied) and takes the first
// match with Enter.
void look_up(master& s, const std::string& last)
{
    QTest::mouseClick(s.name3, Qt::LeftButton);
    QTest::keyClick(s.name3, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(s.name3, Qt::Key_Delete);
    type_over(s.name2, last);
    ASSERT_TRUE(ui::is_shown(s.List1));
    ASSERT_GT(s.List1->count(), 0) << last;
    QTest::keyClick(s.List1, Qt::Key_Return);
}

// Another window (a message box) takes the focus and goes: the screen is active again.
void come_back_to(master& s)
{
    QWidget other;
    other.resize(200, 100);
    other.show();
    ui::activate(&other);
    EXPECT_NE(QApplication::focusWidget(), s.name2);
    other.hide();
    ui::activate(&s);
}

}  // namespace

class entry_keeps_typing : public players_test {
protected:
    void SetUp() override
    {
        players_test::SetUp();
        register_players_screens();
        for (int n = 1; n <= 3; ++n) {
            auto events = open_events();
            events_rs.add_new();
            events_rs.set("EventNum", n);
            events_rs.set("EventName", "EVENT " + std::to_string(n));
            events_rs.update();
        }
        tournament_settings.registration_fee = 10;
        add_player_row(5, "Okafor", "Ada", {{"tourn", -1}, {"city", "Lagos"}});
        // As the screen stores it, so that a save of what was loaded rewrites it unchanged.
        std::string zeros;
        for (int i = 0; i < 10; ++i)
            zeros += "   0";
        add_entry_row(5, {{"Events", "01"}, {"signature", 0}, {"membership", 0}, {"partner", " "},
                          {"notes", " "}, {"totaldue", "10"}, {"totalpaid", "4"}, {"chin", 0}, {"adj", "0"},
                          {"playnum", 0}, {"late", 0}, {"misc_but", zeros}, {"misc_qty", zeros}});
        add_player_row(6, "Jones", "Bob");
    }

    master& open_master()
    {
        master& s = ui::show_screen<master>();
        ui::activate(&s);
        return s;
    }

    static constexpr const char* city_question =
        "The player information of Ada Okafor has changes that are not saved.\n\nSave them first?";
};

// Save Event Information, by the button and by the menu item, after a City typed: Cancel
// keeps the screen as it is and stores nothing; Yes stores the City, then the entry; No
// stores the entry alone. The record is compared whole: only the City changes.
TEST_F(entry_keeps_typing, save_event_information_asks_about_a_typed_city)
{
    master& s = open_master();
    const std::vector<row> players_before = master_list();
    const std::vector<row> entries_before = entries();
    const struct {
        const char* way;
        std::function<void(master&)> save;
    } ways[] = {
        {"button", [](master& m) { QTest::mouseClick(m.Command3, Qt::LeftButton); }},
        {"menu", [](master& m) { ui::choose_menu_item(&m, "save_event_menu"); }},
    };
    for (const auto& way : ways) {
        for (ui::answer reply : {ui::answer::cancel, ui::answer::yes, ui::answer::no}) {
            SCOPED_TRACE(std::string(way.way) + " " + std::to_string(static_cast<int>(reply)));
            look_up(s, "Oka");
            ASSERT_EQ(current_playernum, 5);
            type_over(s.city, "Ibadan");
            type_over(s.partner, "Jane Roe");

            expect_message(city_question, reply);
            if (reply == ui::answer::yes)
                expect_message("Player Information Saved.");
            if (reply != ui::answer::cancel)
                expect_message("Player Events Saved.");
            way.save(s);

            std::vector<row> players_now = players_before;
            std::vector<row> entries_now = entries_before;
            if (reply == ui::answer::cancel) {
                // Nothing stored, and the screen as it was.
                EXPECT_EQ(current_playernum, 5);
                EXPECT_EQ(s.city->text(), "Ibadan");
                EXPECT_EQ(s.partner->text(), "Jane Roe");
                EXPECT_EQ(s.name2->text(), "Okafor");
                EXPECT_TRUE(ui::is_shown(s.Command3));
            } else {
                EXPECT_EQ(current_playernum, 0);
                EXPECT_EQ(s.city->text(), "");
                entries_now[0]["partner"] = "Jane Roe";
                if (reply == ui::answer::yes)
                    players_now[0]["city"] = "Ibadan";
            }
            EXPECT_EQ(master_list(), players_now);
            EXPECT_EQ(entries(), entries_now);

            // Back to the rows as they were for the next round.
            if (reply == ui::answer::cancel) {
                expect_message("The player information and the entry of Ada Okafor have changes that are not "
                               "saved.\n\nSave them first?",
                               ui::answer::no);
                QTest::mouseClick(s.Command2, Qt::LeftButton);
            } else {
                auto players = open_players();
                players_rs.seek("=", 5L);
                players_rs.edit();
                players_rs.set("city", "Lagos");
                players_rs.update();
                auto tourny = open_tourny();
                tourny_rs.seek("=", 5L);
                tourny_rs.edit();
                tourny_rs.set("partner", " ");
                tourny_rs.update();
            }
            ASSERT_EQ(master_list(), players_before);
            ASSERT_EQ(entries(), entries_before);
        }
    }
}

// With nothing typed in the record, Save Event Information asks nothing.
TEST_F(entry_keeps_typing, save_event_information_without_a_record_change_asks_nothing)
{
    master& s = open_master();
    look_up(s, "Oka");
    type_over(s.partner, "Jane Roe");
    expect_message("Player Events Saved.");
    QTest::mouseClick(s.Command3, Qt::LeftButton);
    EXPECT_EQ(entries()[0].at("partner"), "Jane Roe");
    EXPECT_EQ(master_list()[0].at("city"), "Lagos");
}

// Another player loaded over a typed City, from the look-up and from another screen (by
// number, and by name): Cancel keeps Ada with the City typed; Yes stores the City under
// Ada's own name (the name boxes held the look-up, or the other player's name) and shows
// the other player; No shows him and stores nothing.
TEST_F(entry_keeps_typing, loading_another_player_asks_about_a_typed_city)
{
    master& s = open_master();
    const std::vector<row> players_before = master_list();
    const struct {
        const char* way;
        std::function<void(master&)> load;
    } ways[] = {
        {"look-up", [](master& m) { look_up(m, "Jon"); }},
        {"by number", [](master&) { show_player_entry(6L); }},
        {"by name", [](master&) { show_player_entry("Jones, Bob"); }},
    };
    for (const auto& way : ways) {
        for (ui::answer reply : {ui::answer::cancel, ui::answer::yes, ui::answer::no}) {
            SCOPED_TRACE(std::string(way.way) + " " + std::to_string(static_cast<int>(reply)));
            look_up(s, "Oka");
            ASSERT_EQ(current_playernum, 5);
            type_over(s.city, "Ibadan");

            expect_message(city_question, reply);
            if (reply == ui::answer::yes)
                expect_message("Player Information Saved.");
            way.load(s);

            std::vector<row> players_now = players_before;
            if (reply == ui::answer::cancel) {
                EXPECT_EQ(current_playernum, 5);
                EXPECT_EQ(s.city->text(), "Ibadan");
                EXPECT_EQ(s.address1->text(), "1 Main St");
            } else {
                EXPECT_EQ(current_playernum, 6);
                EXPECT_EQ(s.name2->text(), "Jones");
                EXPECT_EQ(s.name3->text(), "Bob");
                EXPECT_EQ(s.city->text(), "Springfield");
                if (reply == ui::answer::yes)
                    players_now[0]["city"] = "Ibadan";
            }
            EXPECT_EQ(master_list(), players_now);

            if (reply == ui::answer::cancel) {
                if (ui::is_shown(s.List1))
                    QTest::keyClick(s.List1, Qt::Key_Escape);
                expect_message_containing("has changes that are not saved", ui::answer::no);
                QTest::mouseClick(s.Command2, Qt::LeftButton);
            } else {
                auto players = open_players();
                players_rs.seek("=", 5L);
                players_rs.edit();
                players_rs.set("city", "Lagos");
                players_rs.update();
            }
            ASSERT_EQ(master_list(), players_before);
        }
    }
}

// A name corrected on the shown player (the look-up put away) is his typed work too: a
// load asked by another screen asks about it, and Yes stores the new name.
TEST_F(entry_keeps_typing, a_corrected_name_is_asked_about_before_another_screen_loads)
{
    master& s = open_master();
    look_up(s, "Oka");
    type_over(s.name3, "Adaeze");
    QTest::keyClick(s.name3, Qt::Key_Escape);
    ASSERT_FALSE(ui::is_shown(s.List1));
    ASSERT_EQ(current_playernum, 5);

    expect_message(city_question, ui::answer::cancel);
    show_player_entry("Jones, Bob");
    EXPECT_EQ(current_playernum, 5);
    EXPECT_EQ(s.name2->text(), "Okafor");
    EXPECT_EQ(s.name3->text(), "Adaeze");

    expect_message(city_question, ui::answer::yes);
    expect_message("Player Information Saved.");
    show_player_entry(6L);
    EXPECT_EQ(current_playernum, 6);
    EXPECT_EQ(master_list()[0].at("fname"), "Adaeze");
    EXPECT_EQ(master_list()[0].at("fullname"), "Okafor Adaeze");
}

// A walk-in's names typed on the blank screen, the look-up list still showing, are asked
// about before another screen loads a player by name: Cancel keeps them, Yes adds the walk-in
// and then shows the player asked for.
TEST_F(entry_keeps_typing, a_walk_in_typed_is_asked_about_before_another_screen_loads_a_player)
{
    master& s = open_master();
    type_over(s.name2, "Walker");
    type_over(s.name3, "Zed");
    ASSERT_TRUE(ui::is_shown(s.List1));
    const char* const question = "The new player Zed Walker is not added.\n\nAdd the player first?";

    expect_message(question, ui::answer::cancel);
    show_player_entry("Jones, Bob");
    EXPECT_EQ(current_playernum, 0);
    EXPECT_EQ(s.name2->text(), "Walker");
    EXPECT_EQ(s.name3->text(), "Zed");
    EXPECT_EQ(master_list().size(), 2u);

    expect_message(question, ui::answer::yes);
    expect_message("Player Added.");
    show_player_entry("Jones, Bob");
    EXPECT_EQ(current_playernum, 6);
    EXPECT_EQ(s.name2->text(), "Jones");
    ASSERT_EQ(master_list().size(), 3u);
    EXPECT_EQ(master_list()[2].at("fullname"), "Walker Zed");
}

// A player removed from the master list since he was loaded: Save Event Information (the
// button and the menu item) and Clear's Yes refuse, naming him, and store nothing in
// either file; the typing stays on the screen. A player with no entry row gets none.
TEST_F(entry_keeps_typing, no_entry_is_stored_for_a_player_gone_from_the_master_list)
{
    master& s = open_master();
    const struct {
        const char* last;
        long number;
        const char* name;
        std::function<void(master&)> save;
        const char* question;  // asked first, answered Yes; none for a save itself
    } cases[] = {
        {"Oka", 5, "Ada Okafor", [](master& m) { QTest::mouseClick(m.Command3, Qt::LeftButton); }, nullptr},
        {"Jon", 6, "Bob Jones", [](master& m) { ui::choose_menu_item(&m, "save_event_menu"); }, nullptr},
        {"Oka", 5, "Ada Okafor", [](master& m) { QTest::mouseClick(m.Command2, Qt::LeftButton); },
         "The entry of Ada Okafor has changes that are not saved.\n\nSave the entry first?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        look_up(s, c.last);
        ASSERT_EQ(current_playernum, c.number);
        type_over(s.partner, "Jane Roe");
        type_over(s.totalpd, "12");

        remove_player(c.number);
        const std::vector<row> players_before = master_list();
        const std::vector<row> entries_before = entries();

        if (c.question)
            expect_message(c.question, ui::answer::yes);
        expect_message(std::string(c.name) + " (player " + std::to_string(c.number) +
                       ") is no longer in the master list. Nothing was saved.");
        c.save(s);
        EXPECT_EQ(master_list(), players_before);
        EXPECT_EQ(entries(), entries_before);
        EXPECT_EQ(current_playernum, c.number);
        EXPECT_EQ(s.partner->text(), "Jane Roe");
        EXPECT_EQ(s.totalpd->text(), "12");

        // Put back, he is saved as usual.
        if (c.number == 5)
            add_player_row(5, "Okafor", "Ada", {{"tourn", -1}, {"city", "Lagos"}});
        else
            add_player_row(6, "Jones", "Bob");
        expect_message("Player Events Saved.");
        QTest::mouseClick(s.Command3, Qt::LeftButton);
        bool stored = false;
        for (const row& r : entries())
            if (r.at("Playernum") == std::to_string(c.number)) {
                EXPECT_EQ(r.at("partner"), "Jane Roe");
                EXPECT_EQ(r.at("totalpaid"), "12");
                stored = true;
            }
        EXPECT_TRUE(stored);
    }
}

// The writing rule itself refuses a player who is gone, before its first write.
TEST_F(entry_keeps_typing, write_entry_stores_nothing_for_a_player_not_listed)
{
    remove_player(6);
    const std::vector<row> players_before = master_list();
    const std::vector<row> entries_before = entries();
    ::entry_row e;
    e.events = "02";
    e.totaldue = "10";
    e.totalpaid = "0";
    e.adj = "0";
    e.misc_but = std::string(40, ' ');
    e.misc_qty = std::string(40, ' ');
    EXPECT_FALSE(write_entry(6, e));
    EXPECT_EQ(master_list(), players_before);
    EXPECT_EQ(entries(), entries_before);
    EXPECT_FALSE(player_in_master_list(6));
    EXPECT_TRUE(player_in_master_list(5));
}

// The master list held by another program while a name is typed: the look-up says so
// once, every key typed stays in the box, and the list says under it that it cannot be
// read. With the list free again the next key looks up as usual, and a later hold is
// told again.
TEST_F(entry_keeps_typing, a_look_up_of_a_held_master_list_says_so_once_and_keeps_the_keys)
{
    master& s = open_master();
    for (file_hold how : {file_hold::locked, file_hold::missing}) {
        SCOPED_TRACE(hold_name(how));
        const std::size_t told_before = dialog_texts().size();
        {
            held_file held(player_path + "players.mdb", how);
            expect_message_containing("The player list cannot be searched.");
            QTest::mouseClick(s.name2, Qt::LeftButton);
            QTest::keyClicks(s.name2, "O");
            // The message box gone, the focus comes back to the box with its window: what
            // was typed stays unselected, and the keys typed next go on after it.
            come_back_to(s);
            ASSERT_EQ(QApplication::focusWidget(), s.name2);
            EXPECT_EQ(s.name2->selectedText(), "");
            EXPECT_EQ(s.name2->cursorPosition(), 1);
            QTest::keyClicks(s.name2, "kafor");
            EXPECT_EQ(s.name2->text(), "Okafor");
            QTest::mouseClick(s.name3, Qt::LeftButton);
            QTest::keyClicks(s.name3, "A");
            EXPECT_EQ(s.name3->text(), "A");
            EXPECT_EQ(dialog_texts().size(), told_before + 1);
            EXPECT_TRUE(ui::is_shown(s.List1));
            EXPECT_EQ(s.List1->count(), 0);
            EXPECT_EQ(s.Label16->caption(), "The player list cannot be read.");
            EXPECT_EQ(current_playernum, 0);
        }
        QTest::keyClicks(s.name3, "d");
        EXPECT_EQ(s.name3->text(), "Ad");
        ASSERT_EQ(s.List1->count(), 1);
        EXPECT_EQ(s.Label16->caption(), "Double Click Name to Select");
        QTest::keyClick(s.List1, Qt::Key_Return);
        EXPECT_EQ(current_playernum, 5);
        QTest::mouseClick(s.Command2, Qt::LeftButton);
    }
}

namespace {

// Keys from the window system for `window`, as the director types them: each goes to
// the window's focus widget, and none reaches a window a message box blocks.
void typed_on(QWindow* window, const std::string& keys)
{
    for (char c : keys) QTest::keyClick(window, c);
}

// Real message boxes while the value lives: `seen` is handed each box once as it shows,
// and the text of each is kept in `told`.
class real_message_boxes {
public:
    explicit real_message_boxes(std::function<void(QMessageBox*)> seen)
        : scripted_(ui::set_dialogs(nullptr)), seen_(std::move(seen))
    {
        watch_.setInterval(0);
        QObject::connect(&watch_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box->property("seen").toBool()) return;
            box->setProperty("seen", true);
            told.push_back(box->text().toStdString());
            seen_(box);
        });
        watch_.start();
    }
    ~real_message_boxes()
    {
        watch_.stop();
        ui::set_dialogs(std::move(scripted_));
    }
    real_message_boxes(const real_message_boxes&) = delete;
    real_message_boxes& operator=(const real_message_boxes&) = delete;

    std::vector<std::string> told;

private:
    std::unique_ptr<ui::dialogs> scripted_;
    std::function<void(QMessageBox*)> seen_;
    QTimer watch_;
};

}  // namespace

// The master list held by another program while the director types on with a real
// message box: the keys he typed while the first look-up waited for the list, and those
// he types while the message shows, all stay in the last name box; the message comes
// once, after them, and Enter answers it.
TEST_F(entry_keeps_typing, keys_typed_while_the_look_up_waits_and_while_it_says_so_stay_in_the_box)
{
    master& s = open_master();
    held_file held(player_path + "players.mdb", file_hold::locked);
    QTest::mouseClick(s.name2, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), s.name2);

    std::vector<std::string> told;
    {
        int shown = 0;
        real_message_boxes boxes([&](QMessageBox* box) {
            if (++shown == 1) typed_on(box->windowHandle(), " A");  // a blank would press OK
            QTest::keyClick(box->windowHandle(), Qt::Key_Return);
        });
        // "k" is typed while the look-up of "O" waits for the list: the key is there to be
        // handled as soon as the look-up lets events run. (Each look-up of the held list
        // waits for it, so the test types few keys.)
        QPointer<master> screen(&s);
        QMetaObject::invokeMethod(
            qApp, [screen] { if (screen) typed_on(screen->windowHandle(), "k"); }, Qt::QueuedConnection);
        QTest::keyClick(s.name2, 'O');
        ui::do_events();
        told = boxes.told;
    }

    EXPECT_EQ(s.name2->text(), "Ok A");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].rfind("The player list cannot be searched.\n", 0), 0u) << told[0];
    EXPECT_NE(told[0].find("players.mdb"), std::string::npos) << told[0];
    EXPECT_EQ(s.Label16->caption(), "The player list cannot be read.");
    EXPECT_EQ(s.List1->count(), 0);
}

// The master list held by another program (or gone for a moment) while a name is typed,
// then given back: the look-up list fills by itself, without another key, with every key
// typed while it was held in the boxes; the list says again how to pick a player, and the
// screen stops trying. Nothing more is said.
TEST_F(entry_keeps_typing, a_look_up_of_a_held_master_list_fills_by_itself_once_the_file_is_free)
{
    master& s = open_master();
    for (file_hold how : {file_hold::locked, file_hold::missing}) {
        SCOPED_TRACE(hold_name(how));
        const std::size_t told_before = dialog_texts().size();
        held_file held(player_path + "players.mdb", how);
        expect_message_containing("The player list cannot be searched.");
        QTest::mouseClick(s.name2, Qt::LeftButton);
        QTest::keyClicks(s.name2, "Oka");
        come_back_to(s);
        QTest::keyClicks(s.name2, "for");
        QTest::mouseClick(s.name3, Qt::LeftButton);
        QTest::keyClicks(s.name3, "A");
        ASSERT_EQ(s.List1->count(), 0);
        EXPECT_EQ(s.Label16->caption(), "The player list cannot be read.");
        EXPECT_TRUE(s.retrying_lookup());
        // Still held a while: the tries that fail meanwhile say nothing more.
        QTest::qWait(master::lookup_retry_ms * 2 + 200);
        EXPECT_EQ(s.List1->count(), 0);
        EXPECT_EQ(dialog_texts().size(), told_before + 1);

        held.release();
        QTRY_COMPARE_WITH_TIMEOUT(s.List1->count(), 1, master::lookup_retry_ms * 4);
        EXPECT_EQ(lookup_line_playernum(s.List1->item_text(0)), 5);
        EXPECT_EQ(s.name2->text(), "Okafor");
        EXPECT_EQ(s.name3->text(), "A");
        EXPECT_EQ(s.Label16->caption(), "Double Click Name to Select");
        EXPECT_FALSE(s.retrying_lookup());
        EXPECT_EQ(dialog_texts().size(), told_before + 1);
        QTest::keyClick(s.List1, Qt::Key_Return);
        EXPECT_EQ(current_playernum, 5);
        QTest::mouseClick(s.Command2, Qt::LeftButton);
        EXPECT_FALSE(s.retrying_lookup());
    }
}

// The list put away (Esc) or the name emptied while the master list is held: the screen
// stops trying, and nothing shows in the list after the file is free.
TEST_F(entry_keeps_typing, a_look_up_put_away_while_the_master_list_is_held_is_not_tried_again)
{
    master& s = open_master();
    held_file held(player_path + "players.mdb", file_hold::locked);
    expect_message_containing("The player list cannot be searched.");
    QTest::mouseClick(s.name2, Qt::LeftButton);
    QTest::keyClicks(s.name2, "O");
    come_back_to(s);
    ASSERT_TRUE(s.retrying_lookup());
    QTest::keyClick(s.name2, Qt::Key_Escape);
    EXPECT_FALSE(ui::is_shown(s.List1));
    held.release();
    QTest::qWait(master::lookup_retry_ms * 2 + 200);
    EXPECT_FALSE(s.retrying_lookup());
    EXPECT_FALSE(ui::is_shown(s.List1));
    EXPECT_EQ(s.List1->count(), 0);
    EXPECT_EQ(s.name2->text(), "O");
}

// The master list given back while the message says it cannot be searched: OK on the
// message looks up what the box holds at once, the keys typed while the message showed
// included, and no try is left waiting.
TEST_F(entry_keeps_typing, ok_on_the_message_looks_up_again_at_once)
{
    master& s = open_master();
    held_file held(player_path + "players.mdb", file_hold::locked);
    QTest::mouseClick(s.name2, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), s.name2);

    std::vector<std::string> told;
    {
        real_message_boxes boxes([&](QMessageBox* box) {
            typed_on(box->windowHandle(), "ka");  // into the last name box, not the message
            held.release();
            QTest::keyClick(box->windowHandle(), Qt::Key_Return);
        });
        QTest::keyClick(s.name2, 'O');
        told = boxes.told;
    }

    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].rfind("The player list cannot be searched.\n", 0), 0u) << told[0];
    EXPECT_EQ(s.name2->text(), "Oka");
    ASSERT_EQ(s.List1->count(), 1);
    EXPECT_EQ(lookup_line_playernum(s.List1->item_text(0)), 5);
    EXPECT_EQ(s.Label16->caption(), "Double Click Name to Select");
    EXPECT_FALSE(s.retrying_lookup());
}

// The master list given back while the message says it cannot be searched, and nothing
// pressed: the look-up tried again by itself reads it, the message goes by itself, and the
// list shows the matches of what the box holds.
TEST_F(entry_keeps_typing, the_message_of_a_held_master_list_goes_once_a_look_up_tried_again_reads_it)
{
    master& s = open_master();
    held_file held(player_path + "players.mdb", file_hold::locked);
    QTest::mouseClick(s.name2, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), s.name2);

    std::vector<std::string> told;
    // Should the message stay, it is answered after a good while, and the test fails.
    bool answered = false;
    {
        real_message_boxes boxes([&](QMessageBox*) { held.release(); });
        QTimer last_resort;
        last_resort.setSingleShot(true);
        QObject::connect(&last_resort, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                answered = true;
                QTest::keyClick(box->windowHandle(), Qt::Key_Return);
            }
        });
        last_resort.start(master::lookup_retry_ms * 10);
        QTest::keyClick(s.name2, 'O');
        told = boxes.told;
    }

    EXPECT_FALSE(answered) << "the message did not go by itself";
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].rfind("The player list cannot be searched.\n", 0), 0u) << told[0];
    ASSERT_EQ(s.List1->count(), 1);
    EXPECT_EQ(lookup_line_playernum(s.List1->item_text(0)), 5);
    EXPECT_EQ(s.name2->text(), "O");
    EXPECT_EQ(s.Label16->caption(), "Double Click Name to Select");
    EXPECT_FALSE(s.retrying_lookup());
}
