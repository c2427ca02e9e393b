#pragma once
// "Team Scores (Round Robin)": the ties of one team group. A double click on the team
// cross table picks the two teams of a tie (and brings a stored tie back), the pickers
// set each team's line-up, the match grid takes the games of the nine singles, and
// Update Scores stores them over the tie. The screen keeps the event, group and size it
// was loaded with: every save, sheet and advancer it writes belongs to that group.
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/screen.h"
#include "roundrobin/group_ref.h"
#include "teams/tie_results.h"

#include <array>
#include <string>
#include <vector>

class teamsrrscores : public ui::screen {
    Q_OBJECT
public:
    teamsrrscores();

    // Loads the group `g` into the screen (once, after it is constructed).
    void show_group(const group_ref& g);

    std::array<ui::label*, 8> Label4{};
    std::array<ui::combo_box*, 8> Combo1{};  // 0-2 players A-C, 3-5 players X-Z, 6 and 7 the teams
    std::array<ui::combo_box*, 6> Combo2{};  // work lists, never shown
    std::array<ui::command_button*, 2> Command4{};  // "Save Players A-B-C", "Save Players X-Y-Z"
    ui::label* Label5 = nullptr;
    ui::grid* MSFlexGrid1 = nullptr;  // match entry grid
    ui::grid* MSFlexGrid2 = nullptr;  // team cross table
    ui::command_button* Command1 = nullptr;  // "Update Scores"
    ui::label* Label1 = nullptr;
    ui::command_button* Command5 = nullptr;  // "Print Match Sheet for Teams Selected"
    ui::command_button* updatescores = nullptr;  // "Update Advancers"
    ui::label* Label2 = nullptr;

    int eventnum() const { return eventnum_; }
    int groupnum() const { return groupnum_; }
    bool tie_screen_ready() const { return ready_; }
    int tie_best_of() const { return best_of_; }

    void select_tie(int row, int col);
    void save_players(int index);
    void update_scores();
    // Typed games, Ret, Def or line-up the grid shows but the table does not hold yet.
    bool has_unsaved_scores() const;
    // Before the screen goes, shows another tie or another group: with unsaved scores,
    // asks whether to save them (Yes saves as Update Scores does, No drops them, Cancel
    // stays). True when the screen may go on.
    bool settle_typed_scores();
    bool query_close() override;
    void update_advancers();
    void print_selected();
    void fill_tie_results();

private:
    void build_controls();  // teamsrrscores_layout.cpp
    void load();
    void build_entry_grid();
    void layout_tie_cross_table();
    void advancer_keys(int key);
    bool event_found();
    void fill_roster(int first_picker, const std::vector<tie_member>& roster);
    std::vector<long> roster_numbers(int picker) const;
    bool save_scores();
    void remember_saved_scores();

    int eventnum_ = 0, groupnum_ = 0, group_size_ = 0, best_of_ = 0, tyg_ = 11;
    std::string event_name_;
    bool ready_ = false;
    tie_group group_;
    std::string saved_cells_;
};
