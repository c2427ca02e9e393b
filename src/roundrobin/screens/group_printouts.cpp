/*
 * Keeps the printouts in one map by name, where the groups' screens can find and run them without
 * knowing the code behind them.
 */
#include "roundrobin/screens/group_printouts.h"

#include <map>

namespace {

// The map is built at the first call, so a registration made while the program's static objects
// are still being set up finds it ready.
std::map<std::string, group_printout, std::less<>>& printouts()
{
    static std::map<std::string, group_printout, std::less<>> all;
    return all;
}

}  // namespace

// A name registered again replaces its former printout.
void register_group_printout(std::string name, group_printout print) { printouts()[std::move(name)] = std::move(print); }

void unregister_group_printout(std::string_view name)
{
    if (auto it = printouts().find(name); it != printouts().end()) printouts().erase(it);
}

bool is_group_printout_registered(std::string_view name) { return printouts().find(name) != printouts().end(); }

bool run_group_printout(std::string_view name, const group_ref& g, const std::vector<std::string>& place_texts)
{
    const auto it = printouts().find(name);
    if (it == printouts().end()) return false;
    it->second(g, place_texts);
    return true;
}
