#pragma once
// "Scores (Round Robin)": the results of one group entered game by game in the match
// entry grid, the group's cross table with its points, places and advance order, and the
// game boxes that correct one pair's stored games. The screen keeps the event, group,
// group size and best-of count it was handed: every save writes the group it shows.
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/screen.h"
#include "roundrobin/group_ref.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class rrscores : public ui::screen {
    Q_OBJECT
public:
    rrscores();

    // Loads the group `g` into the screen (once, after it is constructed).
    void show_group(const group_ref& g);

    ui::grid* MSFlexGrid1 = nullptr;  // match entry grid
    ui::grid* MSFlexGrid2 = nullptr;  // standings cross table
    ui::command_button* Command1 = nullptr;      // "Update Scores"
    ui::command_button* updatescores = nullptr;  // "Update Advancers"
    ui::label* Label1 = nullptr;
    ui::label* Label2 = nullptr;
    ui::label* Label3 = nullptr;  // the pair the game boxes hold
    std::array<ui::text_box*, 9> Text5{};
    ui::command_button* change = nullptr;      // "save score changes"
    ui::command_button* closegames = nullptr;  // "close game boxes"
    ui::list_box* List1 = nullptr;             // the ranking keys, sorted

    int eventnum() const { return eventnum_; }
    int groupnum() const { return groupnum_; }
    bool scores_loaded() const { return scores_loaded_; }

    void update_scores();
    // Typed scores the grid shows but the table does not hold yet.
    bool has_unsaved_scores() const;
    // Before the screen goes or shows another group: with unsaved scores, asks whether to
    // save them (Yes saves as Update Scores does, No drops them, Cancel stays). True when
    // the screen may go on.
    bool settle_typed_scores();
    bool query_close() override;
    void update_advancers();
    void fill_in_scores();
    void load_stored_games();
    void open_game_boxes(int row, int col);
    void save_game_boxes();
    void close_game_boxes();

private:
    void build_controls();  // rrscores_layout.cpp
    void load();
    void build_entry_grid();
    void layout_cross_table();
    void score_grid_keys(int key);
    bool save_scores();
    void remember_saved_scores();
    void advancer_keys(int key);
    bool event_exists() const;
    long side_player(const std::string& label, bool second) const;
    std::string pair_label(int p, int q) const;

    int eventnum_ = 0, groupnum_ = 0, group_size_ = 0, best_of_ = 0, tyg_ = 11;
    std::array<std::string, 11> letter_name_;
    std::array<long, 11> letter_player_{};
    std::vector<long> group_player_numbers_;
    bool scores_loaded_ = false;
    std::optional<std::pair<int, int>> box_pair_;
    int entry_row_ = 0, entry_col_ = 0;
    std::string saved_cells_;
};

// Opens the scores of the group `g` on the registered score screen (nothing when none is
// registered). A score screen open on another group goes first, after asking about the
// scores typed there; one open on this group comes to the front.
void open_group_scores(const group_ref& g);
