#include "shell/screens/create_tables.h"

#include "data/create.h"
#include "data/held_files.h"
#include "data/held_numbers.h"
#include "data/open.h"
#include "data/paths.h"
#include "data/stored_parts.h"
#include "platform/store/store.h"
#include "platform/text/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/failures.h"
#include "platform/ui/stored_change.h"
#include "platform/ui/unsaved_work.h"
#include "platform/ui/wrapped_caption.h"
#include "shell/table_erasing.h"
#include <QLabel>

#include <algorithm>
#include <optional>
#include <set>

const std::vector<membership_type_row>& earlier_membership_types()
{
    static const std::vector<membership_type_row> rows{
        {"01", "Adult One Year", "25"},
        {"02", "Adult Three Years", "60"},
        {"03", "Junior One Year with Magazine", "8"},
        {"04", "Junior One Year, no Magazine", "12"},
        {"05", "Family", "45"},
        {"06", "Life", "0"},
        {"07", "Tournament Pass", "6"},
        {"08", "ITTF Member", "0"},
        {"09", "No Membership", "0"},
    };
    return rows;
}

bool make_earlier_membership_file(std::string_view directory)
{
    return make_membership_file(directory, earlier_membership_types());
}

namespace {

const char* const recreating_title =
    "KORBA Tournament Software   -   recreating index for master file";
const char* const recreating_membership_title =
    "Tarnwell Table Tennis Program   -   recreating index for master file";

void set_main_caption(std::string_view caption)
{
    if (ui::main_frame* frame = ui::main_window())
        frame->set_caption(caption);
}

const store::table_def& def_of(Create_tables::table t)
{
    using table = Create_tables::table;
    switch (t) {
    case table::events: return events_table_def();
    case table::players: return players_table_def();
    case table::tourny: return tourny_table_def();
    case table::scores: return scores_table_def();
    case table::rrgroups: return rrgroups_table_def();
    case table::membership: return membership_table_def();
    case table::teams: return teams_table_def();
    }
    return events_table_def();
}

// The file the button makes: the master list's in the player data directory.
std::string path_of(Create_tables::table t)
{
    const table_file& f = table_file_of(def_of(t));
    return (f.directory == data_directory::player ? player_path : tournament_path) + f.file_name;
}

// What the screens that show the table call it.
ui::stored_part stored_part_of(Create_tables::table t)
{
    using table = Create_tables::table;
    switch (t) {
    case table::events: return stored::events();
    case table::players: return stored::players();
    case table::tourny: return stored::entries();
    case table::scores: return stored::results();
    case table::rrgroups: return stored::groups();
    case table::membership: return stored::memberships();
    case table::teams: return stored::pairs();
    }
    return stored::events();
}

// The tables whose rows carry numbers that other tables hold.
std::optional<numbered_table> numbered_table_of(Create_tables::table t)
{
    using table = Create_tables::table;
    switch (t) {
    case table::events: return numbered_table::events;
    case table::players: return numbered_table::players;
    case table::tourny: return numbered_table::tourny;
    case table::rrgroups: return numbered_table::rrgroups;
    case table::teams: return numbered_table::teams;
    default: return std::nullopt;
    }
}

}  // namespace

Create_tables::Create_tables() : ui::screen("Create_tables")
{
    set_caption("Create Tables");
    set_width_twips(4680);
    set_height_twips(3195);

    struct button {
        const char* name;
        const char* caption;
        int left, top;
        table which;
    };
    const button buttons[] = {
        {"Command7", "scores table", 480, 360, table::scores},
        {"Command8", "RRGroupings Table", 1920, 360, table::rrgroups},
        {"Command9", "Membership Types", 3360, 360, table::membership},
        {"Command3", "Players", 360, 1320, table::players},
        {"Command1", "Events Table", 1800, 1320, table::events},
        {"Command5", "Tourny", 3360, 1320, table::tourny},
        {"Command2", "Doubles/Team index", 480, 2400, table::teams},
    };
    for (const button& b : buttons) {
        auto* c = add<ui::command_button>(b.name, b.left, b.top, 1215, 495);
        c->set_caption(b.caption);
        ui::wrap_caption(c);
        const table which = b.which;
        c->on_click([this, which] { recreate(which); });
    }
}

bool Create_tables::confirm_erasing(table t)
{
    // The membership file is only made where there is none, so it erases nothing.
    if (t == table::membership)
        return true;
    const store::table_def& def = def_of(t);
    // A file another program holds stops the button here (held_file_error); one that
    // cannot be read is not taken as empty.
    const table_rows held = rows_held(path_of(t), def);
    erase_facts facts;
    // Numbers the list gave that another tournament sharing it may hold: the list made
    // again keeps them given (make_table_file). A mark that is damaged or gone stops the
    // button here, before anything is asked, also where the list holds no row or cannot
    // be read.
    if (t == table::players)
        facts.numbers_given = player_numbers_to_keep();
    if (!held.unreadable.empty())
        return ui::msgbox(erase_unreadable_question(def.name, held.unreadable, facts.numbers_given),
                          ui::buttons::yes_no, ui::icon::question, {}, 2) == ui::answer::yes;
    const long rows = held.rows;
    if (rows == 0)
        return true;
    // What the other tables and files hold under the numbers the rows carry; one that
    // cannot be read stops the button (the failure names it).
    facts.rows = rows;
    std::set<long> numbers;
    if (t == table::players) {
        numbers = read_player_numbers();
    } else if (t == table::events) {
        numbers = read_event_numbers();
        facts.new_ones = "event";
    }
    if (const auto numbered = numbered_table_of(t)) {
        number_holders holders = read_number_holders();
        // Entries are counted as the director knows them: a pair's or team's own left out.
        read_combined_entries(holders);
        facts.beyond = held_beyond(*numbered, holders, numbers);
    }
    // The pairs' and teams' rows in the master list and their entries are no part of
    // their table: they stay, and the question says so.
    if (t == table::teams) facts.kept = read_kept_combined();
    if (ui::msgbox(erase_question(def.name, facts), ui::buttons::yes_no, ui::icon::question, {}, 2) != ui::answer::yes)
        return false;
    return true;
}

void Create_tables::recreate(table t)
{
    // The membership file is only made where there is none: it replaces nothing shown.
    if (t == table::membership) {
        if (confirmed(t)) make(t);
        return;
    }
    // The question of Create Tables itself comes first: a No there leaves every open
    // screen with its typing, unasked.
    if (!confirmed(t)) return;
    const std::string name = def_of(t).name;
    ui::stored_change c{{stored_part_of(t)}, [name](const ui::stored_part&) {
                            return "Create Tables makes the " + name + " table again: every row of it is erased.";
                        }};
    // Every screen showing the table is then asked about its typed work (Cancel stops
    // here, nothing written), and shows what is stored once the table is made (or closes).
    // Work a Yes would save into the table itself is erased with it: that question says so
    // and has No as its default.
    const ui::erasing_saved_work erasing({stored_part_of(t)}, "What is saved now is erased by Create Tables.");
    if (ui::change_stored(c, [this, t] { return make(t); }, this)) ui::msgbox("Table created");
}

namespace {

// Whether the master list's mark still stops its being made again: false once a Yes to
// the mark's question has set it, or kept it for the list made again.
bool mark_still_refused()
{
    try {
        player_numbers_to_keep();
    } catch (const player_numbers_mark_error&) {
        return true;
    } catch (...) {
        // Any other failure is named when the button's question is asked again.
    }
    return false;
}

}  // namespace

bool Create_tables::confirmed(table t)
{
    try {
        // Every name the file is made under is checked before anything is asked.
        const std::string path = path_of(t);
        if (t != table::membership || !file_exists(path)) check_table_files_remade({path});
        return confirm_erasing(t);
    } catch (const held_file_error&) {
        ui::report_failure({}, "\nThe table was not created; the file is as it was.");
    } catch (const player_numbers_mark_error&) {
        ui::report_failure({}, "\nThe table was not created; every file is as it was.");
        // A Yes to the mark's question lets the button go on to its own question.
        if (!mark_still_refused()) return confirmed(t);
    } catch (...) {
        ui::report_failure({}, "\nThe table was not created; every file is as it was.");
    }
    return false;
}

bool Create_tables::make(table t)
{
    switch (t) {
    case table::events:
    case table::players:
        set_main_caption(recreating_title);
        break;
    case table::membership:
        set_main_caption(recreating_membership_title);
        break;
    default:
        break;
    }
    try {
        switch (t) {
        case table::events:
            make_table_file(table_file_of(events_table_def()), tournament_path);
            break;
        case table::players:
            // The master player list lives in the player data directory.
            make_table_file(table_file_of(players_table_def()), player_path);
            break;
        case table::tourny:
            make_table_file(table_file_of(tourny_table_def()), tournament_path);
            break;
        case table::scores:
            make_table_file(table_file_of(scores_table_def()), tournament_path);
            break;
        case table::rrgroups:
            make_table_file(table_file_of(rrgroups_table_def()), tournament_path);
            break;
        case table::membership:
            make_earlier_membership_file(tournament_path);
            break;
        case table::teams:
            make_table_file(table_file_of(teams_table_def()), tournament_path);
            break;
        }
    } catch (const held_file_error&) {
        ui::report_failure({}, "\nThe table was not created; the file is as it was.");
        return false;
    } catch (...) {
        ui::report_failure();
        return false;
    }
    if (t == table::membership) ui::msgbox("Table created");
    return true;
}
