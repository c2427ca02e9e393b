/*
 * Builds the main window's menu as plain data and hands out one shared, read-only copy of it.
 * Three small helpers make the entries: one fills in a single entry, and the other two take such
 * an entry and hide it or give it children. The tree is put together from the innermost items
 * outwards, as nested calls. Nothing here opens a screen or runs a command; an entry only carries
 * an action and a target for the code that reads the tree.
 */
#include "shell/main_menu.h"

namespace {

using a = menu_action;

// The defaults make an entry that does nothing and has no shortcut; visible and enabled keep their
// initial true. A shortcut without a target needs {} in the target's place, as "ems" does.
main_menu_entry item(std::string name, std::string caption, a action = a::none,
                     std::string target = {}, std::string shortcut = {})
{
    main_menu_entry e;
    e.name = std::move(name);
    e.caption = std::move(caption);
    e.action = action;
    e.target = std::move(target);
    e.shortcut = std::move(shortcut);
    return e;
}

// Works on its own copy and keeps action, target and shortcut, so a hidden entry still describes
// what it would do. Both flags are overwritten: an entry disabled earlier becomes enabled again
// unless false is passed.
main_menu_entry hidden(main_menu_entry e, bool enabled = true)
{
    e.visible = false;
    e.enabled = enabled;
    return e;
}

// Leaves the action at none, since a menu only holds its items.
main_menu_entry menu(std::string name, std::string caption, std::vector<main_menu_entry> items)
{
    main_menu_entry e = item(std::move(name), std::move(caption));
    e.items = std::move(items);
    return e;
}

// The order of the push_back calls is the order of the top-level entries, and the braces give the
// order inside each menu.
std::vector<main_menu_entry> build()
{
    std::vector<main_menu_entry> tree;
    tree.push_back(menu(
        "file", "&File",
        {menu("utilities_menu", "&Utilities",
              {item("utilities", "&Tournament Setup", a::screen_modal, "masterpath"),
               item("import", "&Import KORBA players file", a::screen_modeless, "imports"),
               hidden(item("master_data_path", "&Data Paths", a::screen_modeless, "masterpath"),
                      false),
               hidden(item("tournament_data_path", "&Tournament Data Path"), false),
               item("plnum", "&Player Numbers", a::screen_modal, "playnum"),
               item("member_menu", "&Membership Types", a::screen_modeless, "membtype"),
               hidden(item("initittf", "&Initialize ITTF Rankings")),
               item("createtournament", "Create New &Tournament", a::screen_modeless,
                    "CreateTourny"),
               item("create_events_table", "Create &Access Tables", a::screen_modeless,
                    "Create_tables"),
               hidden(item("importtarnwell", "Import &Tarnwell Data", a::screen_modeless,
                           "import_tarnwell"))}),
         menu("export", "&Export",
              {item("korba", "To &KORBA", a::screen_modal, "exports"),
               item("dbex", "Master to &DB", a::screen_modal, "dbexp"),
               item("t2db", "Tournament to DB", a::screen_modal, "dbexp2")}),
         item("done", "E&xit", a::exit_question)}));
    // The first three items share the target "master" and differ in their action, so a reader of
    // the tree must look at both fields to tell them apart.
    tree.push_back(menu(
        "dbs", "&Databases",
        {item("player_entry", "&Player Entry", a::player_entry, "master", "Ctrl+P"),
         hidden(item("tournament", "&Tournament", a::player_entry_low, "master", "Ctrl+T")),
         hidden(item("master1", "&Master", a::player_entry_as_is, "master", "Ctrl+M")),
         item("eventi", "E&vent", a::screen_modeless, "eventscr2", "Ctrl+V"),
         item("dblstm", "Create/Edit  Doubles and Teams", a::screen_modeless, "predbl"),
         hidden(item("ems", "Enter Mat&ch Score", a::none, {}, "Ctrl+C"), false)}));
    tree.push_back(menu("teams_menu", "&Teams",
                        {item("teams_rr", "Teams Round Robins", a::screen_modeless, "teamsrrgroups"),
                         item("Teams_ss", "Teams Single Elimination"),
                         item("print_team", "Print Teams", a::screen_modeless, "printteam")}));
    tree.push_back(item("opdraw", "&Round Robin Draws", a::screen_modeless, "rrgroups"));
    tree.push_back(item("crse", "&Single Elimination Draws", a::screen_modeless, "sescores"));
    // "event2" has the action command, so its target names a registered command, while its
    // neighbours' targets name screens.
    tree.push_back(menu(
        "reports", "Re&ports",
        {item("labels", "Master List", a::screen_modeless, "pstatus2"),
         item("alleventinfo", "All &Event Info", a::screen_modeless, "eventsrpt"),
         item("event2", "Print Events Listing", a::command, "print_events_listing"),
         item("dcs", "Desk Copy", a::screen_modeless, "pstatus5"),
         item("plist", "Player List", a::screen_modeless, "pstatus3"),
         hidden(item("rrdraw", "Round Robin Drawlist", a::screen_modal, "pstatus4"), false),
         hidden(item("finalrr", "Final RR Posting", a::screen_modal, "rrfinal"), false),
         item("ply_reg_menu", "&Player Registration Report", a::screen_modeless, "plyreg"),
         item("financial_menu", "&Financial ", a::screen_modeless, "finance"),
         item("checkin_menu", "&Check in List", a::screen_modeless, "checkin"),
         item("membership_menu", "&Memberships", a::screen_modeless, "MEMBERSHP"),
         item("exportlab", "&Export for Label Printing", a::screen_modal, "lab")}));
    tree.push_back(
        item("timescheduling_menu", "&Time Scheduling", a::screen_modeless, "timeschedule"));
    tree.push_back(item("letters_menu", "&Letters", a::screen_modeless, "Letters"));
    tree.push_back(item("exit1", "E&xit", a::exit_question));
    // Both bounds are included: six top-level entries, "junk2" to "junk7".
    for (int n = 2; n <= 7; ++n)
        tree.push_back(item("junk" + std::to_string(n), ""));
    tree.push_back(item("version_control", "Version Date  12/20/2005"));
    return tree;
}

}  // namespace

// The tree is built on the first call and lives until the program ends, so callers may keep the
// reference and pointers into it. It is const: a state that changes at run time must be held
// elsewhere.
const std::vector<main_menu_entry>& main_menu()
{
    static const std::vector<main_menu_entry> tree = build();
    return tree;
}
