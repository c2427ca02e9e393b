// The main window: its menu tree, items enabled by what is registered, the Exit
// question, Player Entry placement, modal and modeless items, and the title.
#include "shell_fixture.h"

#include "shell/screens/create_tourny.h"
#include "shell/screens/main_window.h"
#include "shell/screens/masterpath.h"
#include "shell/register.h"
#include "shell/screens/startup.h"
#include "shell/screens/view_forms.h"

#include "platform/ui/keys.h"
#include "platform/ui/openers.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// Tests the main window by choosing its menu items by name and looking at what opens, what is
// asked and what the title says. The fixture registers the shell's screens, puts a stub in place
// of Player Entry, makes a tournament named Spring Open and turns the end of the program into a
// counter. Registration comes before a window is opened because it decides which items are
// enabled. Expected dialogs and modal drivers are likewise set up before the menu choice that
// brings them up.
class master_stub : public ui::screen {
public:
    // Starts away from the 700 and 100 twips the menu should give it, so the placement test cannot
    // pass on the stub's own position.
    master_stub() : ui::screen("master") { move_twips(3000, 3000, 6000, 4000); }
};

class main_window : public shell_test {
protected:
    void SetUp() override
    {
        shell_test::SetUp();
        register_shell_screens();
        ui::register_screen_type<master_stub>("master");
        make_tournament("c:\\quorvex\\", "Spring Open");
        ends_ = 0;
        // Counting instead of ending lets a test answer Yes and carry on to check the result.
        set_program_end([this] { ++ends_; });
    }
    void TearDown() override
    {
        // The callback captures this fixture, so it is taken out before the fixture goes away.
        set_program_end({});
        shell_test::TearDown();
    }
    QAction* action(MDIForm1& w, const std::string& name)
    {
        // Prefers an action that opens no submenu when several share the name; the second loop
        // falls back to the first match, which finds submenu titles. A name found nowhere gives
        // nullptr.
        for (QAction* a : w.findChildren<QAction*>(ui::qstr(name)))
            if (!a->menu())
                return a;
        for (QAction* a : w.findChildren<QAction*>(ui::qstr(name)))
            return a;
        return nullptr;
    }
    int ends_ = 0;
};

TEST_F(main_window, builds_every_item_of_the_menu_tree)
{
    MDIForm1& w = open_main_window<MDIForm1>();
    int items = 0;
    // A named std::function, captured by reference, so that the lambda can call itself for nested
    // items.
    std::function<void(const std::vector<main_menu_entry>&)> check =
        [&](const std::vector<main_menu_entry>& entries) {
            for (const main_menu_entry& e : entries) {
                SCOPED_TRACE(e.name);
                ++items;
                QAction* a = action(w, e.name);
                // Leaves only the current call of the lambda, so the rest of that list goes
                // uncounted and the total below fails too.
                ASSERT_NE(a, nullptr);
                EXPECT_EQ(ui::str(a->text()), e.caption);
                EXPECT_EQ(a->isVisible(), e.visible);
                EXPECT_EQ(ui::str(a->shortcut().toString()), e.shortcut);
                check(e.items);
            }
        };
    check(main_menu());
    // Counts the entries of all levels, submenu titles included.
    EXPECT_EQ(items, 53);

    // The menu bar in order, the empty items and the version date last.
    QStringList bar;
    for (QAction* a : w.menuBar()->actions())
        bar << a->text();
    EXPECT_EQ(bar, (QStringList{"&File", "&Databases", "&Teams", "&Round Robin Draws",
                                "&Single Elimination Draws", "Re&ports", "&Time Scheduling",
                                "&Letters", "E&xit", "", "", "", "", "", "",
                                "Version Date  12/20/2005"}));
    EXPECT_EQ(w.caption(), "KORBA Tournament Software   -   Spring Open");
}

TEST_F(main_window, an_item_is_enabled_only_while_its_screen_or_command_is_registered)
{
    MDIForm1& w = open_main_window<MDIForm1>();
    struct row {
        const char* name;
        bool enabled;
    };
    const row cases[] = {
        {"utilities", true},         {"createtournament", true}, {"create_events_table", true},
        {"player_entry", true},      {"crse", false},            {"exitlab_missing", false},
        {"master_data_path", false}, {"ems", false},             {"Teams_ss", true},
        {"done", true},              {"version_control", true},  {"event2", false},
    };
    for (const row& c : cases) {
        SCOPED_TRACE(c.name);
        QAction* a = action(w, c.name);
        // Stands for a name in no menu, so the lookup must give nullptr; the continue keeps it
        // from the checks below, which need an action.
        if (std::string(c.name) == "exitlab_missing") {
            EXPECT_EQ(a, nullptr);
            continue;
        }
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->isEnabled(), c.enabled);
    }
    // Choosing a disabled item is reported as false.
    EXPECT_FALSE(ui::choose_menu_item(&w, "crse"));

    // A command registered later is offered from the next activation on.
    int printed = 0;
    // event2 was disabled in the table above because this command was not yet registered.
    ui::register_command("print_events_listing", [&] { ++printed; });
    activate(&w);
    w.activated();
    EXPECT_TRUE(ui::choose_menu_item(&w, "event2"));
    EXPECT_EQ(printed, 1);
}

TEST_F(main_window, exit_asks_and_ends_only_on_yes)
{
    MDIForm1& w = open_main_window<MDIForm1>();
    // An open screen is needed to show that answering No leaves the screens alone.
    ui::choose_menu_item(&w, "createtournament");
    ASSERT_NE(ui::find_screen("CreateTourny"), nullptr);

    dialogs().expect_message("Are you sure?", ui::answer::no);
    EXPECT_TRUE(ui::choose_menu_item(&w, "exit1"));
    EXPECT_EQ(ends_, 0);
    EXPECT_NE(ui::find_screen("CreateTourny"), nullptr);

    dialogs().expect_message("Are you sure?", ui::answer::yes);
    // The second way to exit, done, must ask the same question as exit1.
    EXPECT_TRUE(ui::choose_menu_item(&w, "done"));
    EXPECT_EQ(ends_, 1);
    const auto& shown = dialogs().history().back();
    EXPECT_EQ(shown.title, "Exiting");
    EXPECT_EQ(shown.buttons, ui::buttons::yes_no);
    EXPECT_EQ(shown.icon, ui::icon::question);
}

TEST_F(main_window, player_entry_is_one_screen_placed_700_from_the_top_and_100_from_the_left)
{
    MDIForm1& w = open_main_window<MDIForm1>();
    EXPECT_TRUE(ui::choose_menu_item(&w, "player_entry"));
    ui::screen* first = ui::find_screen("master");
    ASSERT_NE(first, nullptr);
    // Moved away first, so that finding it at 700 and 100 again proves the shortcut placed it.
    first->move_twips(2000, 2000, 6000, 4000);
    ui::send_keys(&w, "^p");  // the shortcut
    // The same pointer means the open screen was reused rather than a second one made.
    EXPECT_EQ(ui::find_screen("master"), first);
    EXPECT_EQ(ui::open_screens().size(), 1u);
    EXPECT_EQ(first->top_twips(), 700);
    EXPECT_EQ(first->left_twips(), 100);
    // The hidden items' shortcuts do nothing.
    first->move_twips(2000, 2000, 6000, 4000);
    // Had this shortcut opened Player Entry, the top would be back at 700.
    ui::send_keys(&w, "^t");
    EXPECT_EQ(first->top_twips(), 2000);
}

TEST_F(main_window, setup_waits_and_the_other_screens_of_the_shell_do_not)
{
    MDIForm1& w = open_main_window<MDIForm1>();
    bool was_modal = false;
    // The driver runs while the menu choice below is still waiting, and must close the screen for
    // that choice to return. If Setup did not open, was_modal would stay false.
    expect_modal<masterpath>([&](masterpath& s) {
        was_modal = s.is_modal();
        s.close_screen();
    });
    EXPECT_TRUE(ui::choose_menu_item(&w, "utilities"));
    EXPECT_TRUE(was_modal);

    EXPECT_TRUE(ui::choose_menu_item(&w, "createtournament"));
    EXPECT_TRUE(ui::choose_menu_item(&w, "create_events_table"));
    ASSERT_NE(ui::find_screen("CreateTourny"), nullptr);
    ASSERT_NE(ui::find_screen("Create_tables"), nullptr);
    EXPECT_FALSE(ui::find_screen("CreateTourny")->is_modal());
    EXPECT_FALSE(ui::find_screen("CreateTourny")->is_child());

    // Items that do nothing.
    for (const char* name : {"Teams_ss", "junk2", "junk7", "version_control"})
        EXPECT_TRUE(ui::choose_menu_item(&w, name)) << name;
    // Only the two modeless screens remain: Setup has closed, and the four items above opened
    // nothing.
    EXPECT_EQ(ui::open_screens().size(), 2u);
    EXPECT_TRUE(dialog_texts().empty());
}

TEST_F(main_window, activation_writes_the_title_again_from_the_settings_file)
{
    // Built directly rather than through open_main_window, to see the title before any tournament
    // name is added.
    auto* w = new MDIForm1();
    EXPECT_EQ(w->caption(), "KORBA Tournament Software ");
    delete w;
    MDIForm1& frame = open_main_window<MDIForm1>();
    // A throwaway caption, so the last check passes only if activation really writes the title.
    frame.set_caption("recreating");
    // The new name is set in a copy and goes to the file; the test does not touch
    // tournament_settings itself.
    settings_record r = tournament_settings;
    r.tournament_name = "Autumn Classic";
    store_settings_record(r);
    activate(&frame);
    frame.activated();
    EXPECT_EQ(frame.caption(), "KORBA Tournament Software   -   Autumn Classic");
    screenshot(&frame, "MDIForm1");
}

TEST_F(main_window, the_view_screens_keep_what_is_drawn_on_them)
{
    open_main_window<MDIForm1>();
    for (const char* name : {"vform", "matchcards"}) {
        SCOPED_TRACE(name);
        // The cast gives null for a screen of another type as well as for none, so the assert
        // covers both.
        auto* s = dynamic_cast<drawing_screen*>(ui::load_registered_screen(name));
        ASSERT_NE(s, nullptr);
        s->show_modeless();
        EXPECT_EQ(s->state(), ui::window_state::maximised);
        // Cleared first, so the text found below comes from this drawing.
        s->surface().cls();
        s->surface().font("Courier New", 10);
        s->surface().line_text("Registration");
        EXPECT_NE(s->drawing().drawing().find("Registration"), nullptr);
    }
    // Both screens are still open after the loop, so they can be found by name.
    EXPECT_EQ(ui::find_screen("vform")->caption(), "view form");
    EXPECT_EQ(ui::find_screen("matchcards")->caption(), "Match Cards");
}

}  // namespace
