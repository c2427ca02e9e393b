#pragma once
// The menu tree of the main window: every item with its caption, shortcut, state and
// what choosing it does.
#include <string>
#include <vector>

enum class menu_action {
    none,             // a menu, or an item that does nothing
    screen_modal,     // shows `target` and waits until it closes
    screen_modeless,  // shows `target` and goes on
    command,          // runs the registered command `target`
    exit_question,    // "Are you sure?"
    player_entry,     // the Player Entry Screen, 700 twips from the top, 100 from the left
    player_entry_low, // the Player Entry Screen, 6500 twips from the top
    player_entry_as_is,
};

struct main_menu_entry {
    std::string name;
    std::string caption;
    menu_action action = menu_action::none;
    std::string target;  // registered screen or command
    std::string shortcut;
    bool visible = true;
    bool enabled = true;
    std::vector<main_menu_entry> items;
};

const std::vector<main_menu_entry>& main_menu();
