#pragma once
// A small screen built the way the program's screens are, for the platform tests.
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "platform/ui/screen.h"

#include <string>
#include <vector>

// A top-level screen: a name box, a list, an "Update" default button and a "Slow" button
// whose handler lets pending events run.
class demo : public ui::screen {
public:
    demo() : ui::screen("demo")
    {
        set_caption("Demo Screen");
        set_client_size_twips(6000, 4000);
        name2 = add<ui::text_box>("name2", 120, 840, 2055, 285);
        name2->set_max_length(20);
        list = add<ui::list_box>("List1", 120, 1200, 3000, 1500);
        list->set_sorted(true);
        update = add<ui::command_button>("Command1", 3300, 120, 1215, 375);
        update->set_caption("Update");
        update->on_click([this] {
            ++updates;
            ui::msgbox("Saved " + name2->text() + ".");
        });
        set_default_button(update);
        slow = add<ui::command_button>("slow", 4600, 120, 1215, 375);
        slow->set_caption("Slow");
        slow->on_click(ui::guarded(slow_busy, [this] {
            ++slow_runs;
            ui::do_events();
        }));
        list->on_enter([this] { entered.push_back(list->text()); });
    }

    void activated() override { ++activations; }

    ui::text_box* name2;
    ui::list_box* list;
    ui::command_button* update;
    ui::command_button* slow;
    ui::busy_flag slow_busy;
    int updates = 0;
    int slow_runs = 0;
    int activations = 0;
    std::vector<std::string> entered;
};

// A child screen of the main window.
class demo_child : public ui::screen {
public:
    demo_child() : ui::screen("demo_child", kind::child)
    {
        set_caption("Child");
        move_twips(0, 0, 6000, 3000);
    }
    void activated() override { ++activations; }
    int activations = 0;
};

// A second child, to switch between children.
class demo_child2 : public ui::screen {
public:
    demo_child2() : ui::screen("demo_child2", kind::child) { move_twips(600, 600, 4000, 3000); }
    void activated() override { ++activations; }
    int activations = 0;
};

// A screen shown modally: it records what it saw and closes on "OK".
class demo_modal : public ui::screen {
public:
    demo_modal() : ui::screen("demo_modal")
    {
        set_caption("Pick");
        ok = add<ui::command_button>("ok", 120, 120, 900, 375);
        ok->set_caption("OK");
        ok->on_click([this] { close_screen(); });
    }
    ui::command_button* ok;
};

// A main window that counts its activations.
class demo_main : public ui::main_frame {
public:
    void activated() override { ++activations; }
    int activations = 0;
};
