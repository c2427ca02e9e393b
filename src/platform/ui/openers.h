#pragma once
// Screens and commands known by name, so that the main window's menus can open a
// screen of any part of the program without depending on it. Each part registers its
// screens once at program start; a menu item whose screen is not registered is shown
// disabled.
#include "platform/ui/screen.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// Loads (constructs when not open) the screen and returns it, without showing it.
using screen_loader = std::function<screen&()>;

void register_screen(std::string name, screen_loader load);
bool is_screen_registered(std::string_view name);
// Takes the screen `name` back (nothing when none is registered).
void unregister_screen(std::string_view name);
// The registered screen, loaded; nullptr when no screen of that name is registered.
screen* load_registered_screen(std::string_view name);
// The names of every screen registered with a loader or an opener, each once, in the
// order of their names.
std::vector<std::string> registered_screens();

// A screen opened for a value (the event it is to show): the opener loads and shows
// the screen and hands it the value. A screen may have both a loader and an opener.
using screen_opener = std::function<void(int value)>;

void register_screen_opener(std::string name, screen_opener open);
bool is_screen_opener_registered(std::string_view name);
// Opens the screen `name` for `value`; false when no opener of that name is registered.
bool open_screen(std::string_view name, int value);

// A command that is not a screen (a report printed at once).
void register_command(std::string name, std::function<void()> run);
bool is_command_registered(std::string_view name);
// Takes the command `name` back (nothing when none is registered).
void unregister_command(std::string_view name);
// Runs it; false when no command of that name is registered.
bool run_registered_command(std::string_view name);

// Registers T (constructed by load_screen<T>) under `name`.
template <class T>
void register_screen_type(std::string name)
{
    register_screen(std::move(name), []() -> screen& { return load_screen<T>(); });
}

}  // namespace ui
