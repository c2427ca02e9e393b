/*
 * Runs score entry for the ties of one drawn team group. load reads the group and fills the cross
 * table and team pickers; select_tie turns a cell of that table into two teams with rosters, picks
 * and games; save_players puts a side's picks into the match grid, and store_entries hands the
 * grid's rows to save_tie. ready_ is set once the group's sheets are shown, and select_tie does
 * nothing before that. row_team_ and col_team_ hold the record numbers of the tie on screen, both
 * 0 when there is none, and tie_loaded_ tells whether its entries may be written.
 */
#include "teams/screens/teamsrrscores.h"

#include "data/keys.h"
#include "data/stored_parts.h"
#include "platform/text/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/failures.h"
#include "roundrobin/score_grid_keys.h"
#include "roundrobin/score_sheets.h"
#include "teams/screens/tie_prints.h"
#include "teams/tie_order.h"
#include "teams/tie_score_sheets.h"
#include "teams/tie_wins.h"

namespace {

const char* missing_person = "Missing Person for 1 or more spots";
const char* same_person = "Same Person Selected for 2 or more spots";

}  // namespace

teamsrrscores::teamsrrscores() : score_screen("teamsrrscores", 1)
{
    build_controls();
    set_state(ui::window_state::maximised);
}

ui::stored_parts teamsrrscores::shown_parts() const
{
    ui::stored_parts parts = score_screen::shown_parts();
    // While the event number is 0 there is no event whose teams could be named, so the parts of
    // score_screen stand alone.
    if (eventnum() != 0) parts.push_back(stored::pairs(eventnum()));
    return parts;
}

void teamsrrscores::load()
{
    for (auto* c : Combo1) c->clear_items();
    // Reset before the group is read, so that a load that stops early leaves no tie of the
    // previous group selected.
    row_team_ = col_team_ = 0;
    // Lifts a not-read mark left by an earlier tie, which would otherwise go on holding back
    // saves.
    tie_loaded_.read();
    group_ = read_tie_group(eventnum_, groupnum_, group_size_);
    if (!group_.drawn) {
        ui::msgbox("Event " + event_code(eventnum_) + " has no round robin draw.  Scores cannot be entered.");
        return;
    }
    const tie_event_names names = read_tie_event_names(eventnum_);
    size_name_columns(names.members, names.teams);
    show_entry_sheet(tie_entry_sheet(best_of_));
    ready_ = true;
    remember_saved_scores();
    show_cross_table(tie_cross_table(group_size_, group_));
    fill_tie_results();
    // The team pickers list the group once its ties are read: a load that fails before
    // leaves none of the group on the screen.
    for (const tie_team& t : group_.teams) {
        Combo1[6]->add_item(t.item);
        Combo1[7]->add_item(t.item);
    }
    // The two calls cover pickers 0 to 2 and 3 to 5. They record the emptied pickers, so
    // has_unapplied_picks starts out false.
    remember_applied_picks(0);
    remember_applied_picks(3);
}

bool teamsrrscores::show_as_stored(const ui::stored_change& c, bool made)
{
    // load sets both team numbers to 0, so the selection and the standing of both grids are copied
    // before score_screen reads the group again.
    const long row_team = row_team_, col_team = col_team_;
    const ui::grid::standing ties_at = MSFlexGrid2->standing_now();
    const ui::grid::standing singles_at = MSFlexGrid1->standing_now();
    if (!score_screen::show_as_stored(c, made)) return false;
    MSFlexGrid2->stand_at(ties_at);
    if (row_team == 0 || col_team == 0) return true;
    // The tie found again by its two teams, wherever they now stand in the group.
    const auto place = [this](long recordnum) {
        // Gives the place counted from 1, as select_tie expects it: with record numbers 40, 55 and
        // 62 in the group, 55 gives 2. A team that has left the group gives 0, and the tie is then
        // not selected again.
        for (std::size_t i = 0; i < group_.teams.size(); ++i)
            if (group_.teams[i].recordnum == recordnum) return static_cast<int>(i) + 1;
        return 0;
    };
    const int r = place(row_team), col = place(col_team);
    if (r == 0 || col == 0) return true;
    select_tie(r, col);
    // Has to follow select_tie, which refills the match grid.
    MSFlexGrid1->stand_at(singles_at);
    return true;
}

void teamsrrscores::fill_tie_results()
{
    // The teams are taken from the cross table itself, so it must be filled first, as load does.
    const auto wins = count_tie_wins(eventnum_, groupnum_, cross_table_teams(MSFlexGrid2->sheet()));
    MSFlexGrid2->edit([&](ui::sheet& s) { show_tie_wins(s, wins); });
}

// Adds to the lists without emptying them, so the caller clears the pickers first. Each of the
// side's pickers gets the whole roster.
void teamsrrscores::fill_roster(int first_picker, const std::vector<tie_member>& roster)
{
    for (int i = first_picker; i < first_picker + tie_side_players; ++i)
        for (const tie_member& m : roster) Combo1[i]->add_item(m.item);
}

// Reads a picker's whole list, not its current pick. As the pickers of a side share one roster,
// picker 0 serves for A-B-C and picker 3 for X-Y-Z.
std::vector<long> teamsrrscores::roster_numbers(int picker) const
{
    std::vector<long> numbers;
    for (int i = 0; i < Combo1[picker]->count(); ++i) numbers.push_back(tie_item_number(Combo1[picker]->item_text(i)));
    return numbers;
}

void teamsrrscores::select_tie(int r, int c)
{
    const int teams = static_cast<int>(group_.teams.size());
    // r and c count teams from 1, so cell (2, 3) means group_.teams[1] against group_.teams[2].
    // Row or column 0, the diagonal and cells past the last team are ignored.
    if (!ready_ || r < 1 || c < 1 || c == r || c > teams || r > teams) return;
    // Typed scores are settled while the old tie is still in place; on false it stays selected as
    // it was.
    if (!settle_typed_scores()) return;
    const tie_team& row_team = group_.teams[static_cast<std::size_t>(r - 1)];
    const tie_team& col_team = group_.teams[static_cast<std::size_t>(c - 1)];
    try {
        if (!event_found()) {
            // The event is gone from the event file: the tie is no more read than a held
            // file's.
            show_unread_tie(row_team, col_team, {});
            return;
        }
        // Both rosters and the stored tie are read before a control is changed, so a failed read
        // never leaves one tie's teams beside another's games.
        const auto row_roster = read_tie_roster(row_team.recordnum);
        const auto col_roster = read_tie_roster(col_team.recordnum);
        const restored_tie tie = restore_tie(eventnum_, groupnum_, row_team.recordnum, row_roster,
                                             col_team.recordnum, col_roster);
        row_team_ = row_team.recordnum;
        col_team_ = col_team.recordnum;
        for (auto* box : Combo2) box->clear_items();
        for (int i = 0; i < 6; ++i) Combo1[i]->clear_items();
        // Without a stored tie the row team plays A-B-C; a stored tie keeps its sides.
        bool row_abc = true;
        // A stored abc_team decides by itself; if it is 0, the row team plays A-B-C unless it is
        // the stored xyz_team. With row team 12 and column team 7, abc_team 7 gives false and team
        // 7 goes into Combo1[6]; abc_team 0 with xyz_team 12 gives false too.
        if (tie.found)
            row_abc = tie.abc_team ? tie.abc_team == row_team.recordnum : tie.xyz_team != row_team.recordnum;
        const tie_team& abc = row_abc ? row_team : col_team;
        const tie_team& xyz = row_abc ? col_team : row_team;
        Combo1[6]->set_text(abc.item);
        Combo1[7]->set_text(xyz.item);
        fill_roster(0, row_abc ? row_roster : col_roster);
        fill_roster(3, row_abc ? col_roster : row_roster);
        for (int i = 0; i < tie_side_players; ++i) {
            Combo1[i]->set_text(tie.abc_picks[static_cast<std::size_t>(i)]);
            Combo1[3 + i]->set_text(tie.xyz_picks[static_cast<std::size_t>(i)]);
        }
        MSFlexGrid1->edit([&](ui::sheet& s) {
            show_restored_tie(s, tie);
            // The count read just now, which may have changed since the group opened. A
            // stored game past it stays open, so that the director can empty it.
            close_empty_games_past(s, entry_game_col, best_of_);
        });
        remember_saved_scores();
        // Recorded once the pickers show the restored tie; any earlier, and has_unapplied_picks
        // would take the stored line-up for new picks.
        remember_applied_picks(0);
        remember_applied_picks(3);
        tie_loaded_.read();
        results_notice->show_read();
        MSFlexGrid1->show();
    } catch (...) {
        // The screen says so before the failure's own message is shown.
        show_unread_tie(row_team, col_team, std::current_exception());
        ui::report_failure();
    }
}

void teamsrrscores::show_unread_tie(const tie_team& row_team, const tie_team& col_team,
                                    const std::exception_ptr& failure)
{
    const std::string tie = "The tie " + text::trim(row_team.name) + " against " + text::trim(col_team.name);
    const char* again = "Double click the tie again once the file can be read.";
    tie_loaded_.not_read(tie, again);
    // With both at 0, show_saved_entries does nothing and show_as_stored has no tie to select
    // again.
    row_team_ = col_team_ = 0;
    for (auto* box : Combo2) box->clear_items();
    for (int i = 0; i < 6; ++i) Combo1[i]->clear_items();
    // The team pickers keep the group's list and name no team.
    Combo1[6]->set_list_index(-1);
    Combo1[7]->set_list_index(-1);
    MSFlexGrid1->edit([](ui::sheet& s) { close_tie_entries(s); });
    MSFlexGrid1->hide();
    // Recorded after the clearing above, so that the emptied grid and pickers become the state
    // later changes are compared with.
    remember_saved_scores();
    remember_applied_picks(0);
    remember_applied_picks(3);
    // The failure is null when select_tie comes here because the event was not found, with no
    // exception thrown.
    results_notice->show_unread(failure, tie + " is not shown: no players or games of a tie are on this screen.",
                                again);
}

void teamsrrscores::remember_applied_picks(int first_picker)
{
    for (int i = first_picker; i < first_picker + tie_side_players; ++i)
        applied_picks_[static_cast<std::size_t>(i)] = Combo1[i]->text();
}

bool teamsrrscores::has_unapplied_picks() const
{
    if (!ready_) return false;
    for (int i = 0; i < 6; ++i)
        if (Combo1[i]->text() != applied_picks_[static_cast<std::size_t>(i)]) return true;
    return false;
}

std::string teamsrrscores::typed_boxes_part() const { return has_unapplied_picks() ? "picked players" : ""; }

bool teamsrrscores::save_typed_boxes()
{
    // Side 0 is pickers 0 to 2 and side 1 is pickers 3 to 5. An unchanged side is passed over
    // because it may hold empty picks, which save_players refuses. If side 1 is refused, the picks
    // of side 0 are already in the grid, but save_scores has not run.
    for (int side = 0; side < 2; ++side) {
        const int first = side * tie_side_players;
        bool changed = false;
        for (int i = first; i < first + tie_side_players; ++i)
            changed |= Combo1[i]->text() != applied_picks_[static_cast<std::size_t>(i)];
        if (changed && !save_players(side)) return false;
    }
    return save_scores();
}

void teamsrrscores::drop_typed_boxes()
{
    for (int i = 0; i < 6; ++i) Combo1[i]->set_text(applied_picks_[static_cast<std::size_t>(i)]);
}

bool teamsrrscores::entries_may_write() { return tie_loaded_.may_write(); }

// After a save the grid shows the tie as stored, read back as a selection reads it.
void teamsrrscores::show_saved_entries()
{
    if (row_team_ == 0 || col_team_ == 0) return;
    const restored_tie tie = restore_tie(eventnum_, groupnum_, row_team_, read_tie_roster(row_team_), col_team_,
                                         read_tie_roster(col_team_));
    // This redraws the match grid alone; the pickers keep what they show.
    MSFlexGrid1->edit([&](ui::sheet& s) { show_restored_tie(s, tie); });
}

std::string teamsrrscores::unsaved_question() const
{
    if (Combo1[6]->text().empty()) return "The tie";
    // Cuts at the last " - ", so a name that contains one keeps it: "North - East - 12" gives
    // "North - East". Without a separator rfind gives npos and the whole item stays.
    const auto team_name = [](const std::string& item) { return text::trim(item.substr(0, item.rfind(" - "))); };
    return "The tie " + team_name(Combo1[6]->text()) + " against " + team_name(Combo1[7]->text());
}

bool teamsrrscores::save_players(int index)
{
    // A group or tie that was not read has no rosters to pick from: it says so.
    if (!group_loaded_.may_write() || !tie_loaded_.may_write()) return false;
    const int first = index == 0 ? 0 : 3;
    const std::array<std::string, 3> picks{Combo1[first]->text(), Combo1[first + 1]->text(), Combo1[first + 2]->text()};
    const auto& [a, b, c] = picks;
    // Tested before the comparison below, since two empty picks are equal and would be reported as
    // the same person.
    if (a.empty() || b.empty() || c.empty()) {
        ui::msgbox(missing_person);
        return false;
    }
    if (a == b || b == c || a == c) {
        ui::msgbox(same_person);
        return false;
    }
    // The line-up goes into the grid only; nothing is stored until the scores are saved.
    MSFlexGrid1->edit([&](ui::sheet& s) { show_lineup(s, index, picks); });
    // Reached only by an accepted line-up, so refused picks still count as unapplied.
    remember_applied_picks(first);
    return true;
}

save_refusal teamsrrscores::store_entries()
{
    auto rows = tie_entries(MSFlexGrid1->sheet());
    const auto typed = rows_typed();
    // Flags and rows are matched by index, and the shorter list ends the loop; rows beyond it keep
    // the flag that tie_entries gave them.
    for (std::size_t i = 0; i < rows.size() && i < typed.size(); ++i) rows[i].typed = typed[i];
    return save_tie(eventnum_, groupnum_, best_of_, tyg_, roster_numbers(0), roster_numbers(3), rows);
}

std::vector<std::string> teamsrrscores::advancers_by_place(const std::vector<std::string>& column) const
{
    // The leading :: reaches the free function; without it the name would find this member, which
    // takes one argument.
    return ::advancers_by_place(group_, column);
}

void teamsrrscores::print_selected()
{
    const std::string abc = Combo1[6]->text(), xyz = Combo1[7]->text();
    // The empty roster lists catch a tie that is named but has no players loaded.
    if (abc.empty() || xyz.empty() || Combo1[0]->count() == 0 || Combo1[3]->count() == 0) {
        ui::msgbox("Two teams must be selected first.");
        return;
    }
    // Matches the whole item text, which works because load filled the team pickers from these
    // same items. The pointer leads into group_.teams and holds only until the group is read
    // again.
    const auto team_of = [&](const std::string& item) -> const tie_team* {
        for (const tie_team& t : group_.teams)
            if (t.item == item) return &t;
        return nullptr;
    };
    const tie_team* a = team_of(abc);
    const tie_team* x = team_of(xyz);
    if (!a || !x) {
        ui::msgbox("Problem selecting teams.");
        return;
    }
    std::vector<std::string> abc_roster, xyz_roster;
    // The sheet gets every roster line in the picker's list, not just the three picks.
    for (int i = 0; i < Combo1[0]->count(); ++i) abc_roster.push_back(Combo1[0]->item_text(i));
    for (int i = 0; i < Combo1[3]->count(); ++i) xyz_roster.push_back(Combo1[3]->item_text(i));
    ui::attempt(
        [&] {
            if (!event_found()) return;
            print_selected_tie_sheet(selected_tie_values(eventnum_, groupnum_, event_name_, group_, *a, abc_roster,
                                                         *x, xyz_roster));
        },
        "The tie sheet could not be printed: ");
}
