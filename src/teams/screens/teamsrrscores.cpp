#include "teams/screens/teamsrrscores.h"

#include "data/event_row.h"
#include "data/keys.h"
#include "data/shared_state.h"
#include "platform/ui/unsaved_work.h"
#include "platform/text/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/failures.h"
#include "roundrobin/advancers.h"
#include "roundrobin/match_result.h"
#include "roundrobin/score_grid_keys.h"
#include "roundrobin/score_places.h"
#include "teams/screens/tie_prints.h"
#include "teams/tie_order.h"
#include "teams/tie_wins.h"

#include <algorithm>

namespace {

const char* event_not_found = "event not found,  cannot enter or update match scores.";
const char* missing_person = "Missing Person for 1 or more spots";
const char* same_person = "Same Person Selected for 2 or more spots";
constexpr int ret_col = 12, def_col = 13;

}  // namespace

teamsrrscores::teamsrrscores() : ui::screen("teamsrrscores")
{
    build_controls();
    set_state(ui::window_state::maximised);
}

void teamsrrscores::show_group(const group_ref& g)
{
    eventnum_ = g.event;
    groupnum_ = g.group;
    group_size_ = std::clamp(g.size, 0, max_group_size);
    best_of_ = g.best_of;
    ui::attempt([this] { load(); });
}

bool teamsrrscores::event_found()
{
    rr_eventnum = eventnum_;
    const auto event = read_event(eventnum_);
    if (!event) {
        ui::msgbox(event_not_found);
        return false;
    }
    best_of_ = event->emg;
    tyg_ = event->tyg;
    event_name_ = event->name;
    return true;
}

void teamsrrscores::load()
{
    if (!event_found()) return;
    for (auto* c : Combo1) c->clear_items();
    group_ = read_tie_group(eventnum_, groupnum_, group_size_);
    if (!group_.drawn) {
        ui::msgbox("Event " + event_code(eventnum_) + " has no round robin draw.  Scores cannot be entered.");
        return;
    }
    for (const tie_team& t : group_.teams) {
        Combo1[6]->add_item(t.item);
        Combo1[7]->add_item(t.item);
    }
    build_entry_grid();
    ready_ = true;
    remember_saved_scores();
    layout_tie_cross_table();
    // The advance order as stored, so that a press of Update Advancers keeps it.
    const int adv_col = group_size_ + 3;
    for (std::size_t r = 0; r < group_.teams.size() && static_cast<int>(r) < group_size_; ++r)
        if (const auto& a = group_.teams[r].advanceposition; a && *a > 0)
            MSFlexGrid2->set_text_matrix(static_cast<int>(r) + 1, adv_col, std::to_string(*a));
    fill_tie_results();
}

void teamsrrscores::fill_tie_results()
{
    ui::grid& g = *MSFlexGrid2;
    const int n = g.rows() - 1;
    std::vector<long> teams;
    for (int r = 1; r <= n; ++r) teams.push_back(tie_item_number(g.text_matrix(r, 0)));
    const auto wins = count_tie_wins(eventnum_, groupnum_, teams);
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            g.set_text_matrix(i + 1, j + 1, tie_result_text(wins[i][j], wins[j][i]));
            g.set_cell_alignment(i + 1, j + 1, ui::cell_alignment::centre_centre);
            g.set_text_matrix(j + 1, i + 1, tie_result_text(wins[j][i], wins[i][j]));
            g.set_cell_alignment(j + 1, i + 1, ui::cell_alignment::centre_centre);
        }
}

void teamsrrscores::fill_roster(int first_picker, const std::vector<tie_member>& roster)
{
    for (int i = first_picker; i < first_picker + tie_side_players; ++i)
        for (const tie_member& m : roster) Combo1[i]->add_item(m.item);
}

std::vector<long> teamsrrscores::roster_numbers(int picker) const
{
    std::vector<long> numbers;
    for (int i = 0; i < Combo1[picker]->count(); ++i) numbers.push_back(tie_item_number(Combo1[picker]->item_text(i)));
    return numbers;
}

void teamsrrscores::select_tie(int r, int c)
{
    const int teams = Combo1[6]->count();
    if (!ready_ || r < 1 || c < 1 || c == r || c > teams || r > teams) return;
    if (!settle_typed_scores()) return;
    ui::attempt([&] {
        if (!event_found()) return;
        const tie_team& row_team = group_.teams[static_cast<std::size_t>(r - 1)];
        const tie_team& col_team = group_.teams[static_cast<std::size_t>(c - 1)];
        const auto row_roster = read_tie_roster(row_team.recordnum);
        const auto col_roster = read_tie_roster(col_team.recordnum);
        const restored_tie tie = restore_tie(eventnum_, groupnum_, row_team.recordnum, row_roster,
                                             col_team.recordnum, col_roster);
        for (auto* box : Combo2) box->clear_items();
        for (int i = 0; i < 6; ++i) Combo1[i]->clear_items();
        // Without a stored tie the row team plays A-B-C; a stored tie keeps its sides.
        bool row_abc = true;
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
        ui::grid& g = *MSFlexGrid1;
        for (int k = 1; k <= tie_singles; ++k) {
            const restored_singles& s = tie.singles[static_cast<std::size_t>(k - 1)];
            g.set_text_matrix(k, 1, s.abc_item);
            g.set_text_matrix(k, 2, s.xyz_item);
            for (int game = 0; game < max_games; ++game) g.set_text_matrix(k, 3 + game, s.games[game]);
            g.set_text_matrix(k, ret_col, s.ret);
            g.set_text_matrix(k, def_col, s.def);
        }
        remember_saved_scores();
    });
}

void teamsrrscores::remember_saved_scores() { saved_cells_ = typed_cells(MSFlexGrid1->sheet(), 1); }

bool teamsrrscores::has_unsaved_scores() const
{
    return ready_ && typed_cells(MSFlexGrid1->sheet(), 1) != saved_cells_;
}

bool teamsrrscores::settle_typed_scores()
{
    if (!has_unsaved_scores()) return true;
    const auto team_name = [](const std::string& item) { return text::trim(item.substr(0, item.rfind(" - "))); };
    const std::string tie = Combo1[6]->text().empty()
                                ? std::string("The tie")
                                : "The tie " + team_name(Combo1[6]->text()) + " against " + team_name(Combo1[7]->text());
    return ui::settle_unsaved_work(tie + " has typed scores that are not saved.\n\nSave them first?",
                                   [this] { return save_scores(); }, [this] { remember_saved_scores(); });
}

bool teamsrrscores::query_close() { return settle_typed_scores(); }

void teamsrrscores::save_players(int index)
{
    const int first = index == 0 ? 0 : 3;
    const std::string a = Combo1[first]->text(), b = Combo1[first + 1]->text(), c = Combo1[first + 2]->text();
    if (a.empty() || b.empty() || c.empty()) {
        ui::msgbox(missing_person);
        return;
    }
    if (a == b || b == c || a == c) {
        ui::msgbox(same_person);
        return;
    }
    ui::grid& g = *MSFlexGrid1;
    for (int k = 1; k <= tie_singles; ++k) {
        const tie_singles_pair& m = tie_match_order()[static_cast<std::size_t>(k - 1)];
        const int letter = index == 0 ? m.abc - 'A' : m.xyz - 'X';
        g.set_text_matrix(k, index + 1, Combo1[first + letter]->text());
    }
}

void teamsrrscores::update_scores()
{
    if (ready_) save_scores();
}

bool teamsrrscores::save_scores()
{
    bool saved = false;
    ui::attempt([this, &saved] {
        if (!event_found()) return;
        const ui::grid& g = *MSFlexGrid1;
        std::vector<match_entry> rows;
        for (int r = 1; r <= tie_singles; ++r) {
            match_entry e;
            e.label = text::trim(g.text_matrix(r, 0));
            e.player1 = tie_item_number(g.text_matrix(r, 1));
            e.player2 = tie_item_number(g.text_matrix(r, 2));
            for (int k = 0; k < max_games; ++k) e.games[k] = g.text_matrix(r, 3 + k);
            e.ret = g.text_matrix(r, ret_col);
            e.def = g.text_matrix(r, def_col);
            rows.push_back(std::move(e));
        }
        if (const auto refusal = save_tie(eventnum_, groupnum_, best_of_, tyg_, roster_numbers(0), roster_numbers(3), rows)) {
            ui::msgbox(*refusal);
            return;
        }
        saved = true;
        remember_saved_scores();
        fill_tie_results();
        ui::msgbox("All scores updated.");
    });
    return saved;
}

void teamsrrscores::advancer_keys(int key)
{
    MSFlexGrid2->edit([&](ui::sheet& s) { advancer_grid_key(s, static_cast<char>(key)); });
}

void teamsrrscores::update_advancers()
{
    if (!ready_) return;
    ui::attempt([this] {
        const ui::grid& g = *MSFlexGrid2;
        std::vector<std::string> adv;
        for (int r = 1; r < g.rows(); ++r) adv.push_back(g.text_matrix(r, g.cols() - 1));
        if (const auto refusal = store_advancers(eventnum_, groupnum_, advancers_by_place(group_, adv))) {
            ui::msgbox(*refusal);
            return;
        }
        ui::msgbox("Advancers updated");
    });
}

void teamsrrscores::print_selected()
{
    const std::string abc = Combo1[6]->text(), xyz = Combo1[7]->text();
    if (abc.empty() || xyz.empty() || Combo1[0]->count() == 0 || Combo1[3]->count() == 0) {
        ui::msgbox("Two teams must be selected first.");
        return;
    }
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
