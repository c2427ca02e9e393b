/*
 * Keeps three process-wide tables from a name to a callable: screen loaders, screen openers and
 * commands. Registering stores the callable, and a later lookup by name runs it or reports that
 * none is there. The tables are independent, so a name with a loader has an opener only if one was
 * registered too.
 */
#include "platform/ui/openers.h"

#include "platform/text/strings.h"

#include <map>

namespace ui {

namespace {

// Orders names by their lower-cased form; is_transparent lets find take a string_view without
// building a std::string.
struct by_name_ignoring_case {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const
    {
        return text::lower(a) < text::lower(b);
    }
};

// Built on the first call, so registrations made during static initialization work in whatever
// order source files are initialized.
std::map<std::string, screen_loader, by_name_ignoring_case>& screens()
{
    static std::map<std::string, screen_loader, by_name_ignoring_case> m;
    return m;
}

std::map<std::string, screen_opener, by_name_ignoring_case>& openers()
{
    static std::map<std::string, screen_opener, by_name_ignoring_case> m;
    return m;
}

std::map<std::string, std::function<void()>, by_name_ignoring_case>& commands()
{
    static std::map<std::string, std::function<void()>, by_name_ignoring_case> m;
    return m;
}

}  // namespace

// Registering a name again replaces its loader.
void register_screen(std::string name, screen_loader load) { screens()[std::move(name)] = std::move(load); }

bool is_screen_registered(std::string_view name) { return screens().find(name) != screens().end(); }

void unregister_screen(std::string_view name)
{
    auto it = screens().find(name);
    if (it != screens().end()) screens().erase(it);
}

screen* load_registered_screen(std::string_view name)
{
    auto it = screens().find(name);
    return it == screens().end() ? nullptr : &it->second();
}

// The map serves as a sorted set. emplace keeps the first spelling, so a loader's "Events" wins
// over an opener's "EVENTS".
std::vector<std::string> registered_screens()
{
    std::map<std::string, int, by_name_ignoring_case> names;
    for (const auto& [name, load] : screens()) names.emplace(name, 0);
    for (const auto& [name, open] : openers()) names.emplace(name, 0);
    std::vector<std::string> out;
    for (const auto& [name, unused] : names) out.push_back(name);
    return out;
}

void register_screen_opener(std::string name, screen_opener open)
{
    openers()[std::move(name)] = std::move(open);
}

bool is_screen_opener_registered(std::string_view name) { return openers().find(name) != openers().end(); }

// True means the opener was called; it says nothing of the outcome.
bool open_screen(std::string_view name, int value)
{
    auto it = openers().find(name);
    if (it == openers().end()) return false;
    it->second(value);
    return true;
}

void register_command(std::string name, std::function<void()> run) { commands()[std::move(name)] = std::move(run); }

bool is_command_registered(std::string_view name) { return commands().find(name) != commands().end(); }

void unregister_command(std::string_view name)
{
    auto it = commands().find(name);
    if (it != commands().end()) commands().erase(it);
}

// The callable runs in place in the table, so a command must not unregister or replace itself
// while running.
bool run_registered_command(std::string_view name)
{
    auto it = commands().find(name);
    if (it == commands().end()) return false;
    it->second();
    return true;
}

}  // namespace ui
