#pragma once
// "Scores (Round Robin)": the results of one group entered game by game in the match
// entry grid, the group's cross table with its points, places and advance order, and the
// game boxes that correct one pair's stored games. The screen keeps the event, group,
// group size and best-of count it was handed: every save writes the group it shows.
#include "roundrobin/screens/score_screen.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class rrscores : public score_screen {
    Q_OBJECT
public:
    rrscores();

    ui::label* Label3 = nullptr;  // the pair the game boxes hold
    std::array<ui::text_box*, 9> Text5{};
    ui::command_button* change = nullptr;      // "save score changes"
    ui::command_button* closegames = nullptr;  // "close game boxes"
    ui::list_box* List1 = nullptr;             // the ranking keys, sorted

    bool scores_loaded() const { return ready_; }

    void fill_in_scores();
    void load_stored_games();
    void open_game_boxes(int row, int col);
    // "save score changes": true when the pair's games were stored.
    bool save_game_boxes();
    // "close game boxes": with games typed in the boxes, asks first (Yes saves them, No
    // drops them, Cancel keeps the boxes open).
    void close_game_boxes_asking();
    void close_game_boxes();
    // Games typed in the open boxes that the pair's stored row does not hold.
    bool has_typed_boxes() const;

private:
    void build_controls();  // rrscores_layout.cpp
    void load() override;
    save_refusal store_entries() override;
    void fill_results() override { fill_in_scores(); }
    // After Update Scores the match grid and the open game boxes show what is stored.
    void show_saved_entries() override
    {
        load_stored_games();
        reread_game_boxes();
    }
    std::string saved_note() const override;
    // The note on an elimination draw made before the places changed from `before`.
    std::string places_note(const std::vector<std::optional<int>>& before) const;
    std::string unsaved_question() const override;
    std::string typed_boxes_part() const override;
    bool save_typed_boxes() override { return save_game_boxes(); }
    void drop_typed_boxes() override;
    std::string box_pair_label() const;
    // Shows the boxes holding `texts` over the pair's stored games `stored` (what counts as
    // not typed), a box each game of the count and one for each game past it either holds.
    void show_game_boxes(const std::vector<std::string>& texts, const std::vector<std::string>& stored);
    // The open boxes read again from the pair's stored row, keeping the boxes typed.
    void reread_game_boxes();
    // Whether box i holds what the director typed: other than the stored game it showed.
    std::vector<bool> boxes_typed() const;

    std::vector<long> letter_player_;  // the player of each place, A first; 0 for none
    std::optional<std::pair<int, int>> box_pair_;
    std::vector<std::string> box_texts_;  // the open boxes as read or last saved
    int boxes_left_ = 0;                  // where the first box stands (twips)
    // The places the standings show, by position (none while nothing ranks), and those
    // shown when the last Update Scores began.
    std::vector<std::optional<int>> shown_places_, places_at_save_;
};

// Opens the scores of the group `g` on the registered score screen (nothing when none is
// registered). A score screen open on another group goes first, after asking about the
// scores typed there; one open on this group comes to the front, reading the group again
// when its stored scores could not be read.
void open_group_scores(const group_ref& g);
