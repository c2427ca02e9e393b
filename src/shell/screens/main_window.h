#pragma once
// The main window: the frame of the whole program, with the menus that open every
// screen by its registered name.
#include "shell/main_menu.h"

#include "platform/ui/screen.h"

#include <functional>

class MDIForm1 : public ui::main_frame {
public:
    MDIForm1();

    // Writes the title and shows each menu item enabled or not by whether its screen
    // or command is registered now.
    void activated() override;
    void refresh_menu_states();

    // What choosing a menu item does.
    void choose(const main_menu_entry& entry);
};

// The Exit question: "Are you sure?"; Yes ends the program at once.
void exit_question();

// How the program ends after Exit is answered Yes (tests replace it). The default leaves
// the event loops with exit code 0.
void set_program_end(std::function<void()> end);
