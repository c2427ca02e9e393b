#pragma once
// "Team Scores (Round Robin)": the ties of one team group. A double click on the team
// cross table picks the two teams of a tie (and brings a stored tie back), the pickers
// set each team's line-up, the match grid takes the games of the nine singles, and
// Update Scores stores them over the tie. The screen keeps the event, group and size it
// was loaded with: every save, sheet and advancer it writes belongs to that group.
#include "roundrobin/screens/score_screen.h"
#include "teams/tie_results.h"

#include <array>
#include <exception>
#include <optional>
#include <string>
#include <vector>

class teamsrrscores : public score_screen {
    Q_OBJECT
public:
    teamsrrscores();

    std::array<ui::label*, 8> Label4{};
    std::array<ui::combo_box*, 8> Combo1{};  // 0-2 players A-C, 3-5 players X-Z, 6 and 7 the teams
    std::array<ui::combo_box*, 6> Combo2{};  // work lists, never shown
    std::array<ui::command_button*, 2> Command4{};  // "Save Players A-B-C", "Save Players X-Y-Z"
    ui::label* Label5 = nullptr;
    ui::command_button* Command5 = nullptr;  // "Print Match Sheet for Teams Selected"

    // What score_screen shows, and the event's teams: their names and members are on the
    // cross table and the pickers, so a team renamed elsewhere shows as stored.
    ui::stored_parts shown_parts() const override;
    // The group read again, as score_screen does; the tie selected stays selected, shown as
    // stored, and both grids keep their current cell and scroll.
    bool show_as_stored(const ui::stored_change& c, bool made) override;

    bool tie_screen_ready() const { return ready_; }
    int tie_best_of() const { return best_of_; }

    void select_tie(int row, int col);
    // Save Players: the side's three picks into its column of the nine singles. True
    // when they are there.
    bool save_players(int index);
    // Players picked for a side and not put into the singles by Save Players.
    bool has_unapplied_picks() const;
    void print_selected();
    void fill_tie_results();

private:
    void build_controls();  // teamsrrscores_layout.cpp
    void load() override;
    void fill_roster(int first_picker, const std::vector<tie_member>& roster);
    std::vector<long> roster_numbers(int picker) const;
    save_refusal store_entries() override;
    void fill_results() override { fill_tie_results(); }
    void show_saved_entries() override;
    std::string unsaved_question() const override;
    // The picks not put into the singles are the screen's own typed work: Yes puts them in
    // as Save Players does and saves the tie, No puts the pickers back.
    std::string typed_boxes_part() const override;
    bool save_typed_boxes() override;
    void drop_typed_boxes() override;
    bool entries_may_write() override;
    // A tie whose stored singles could not be read: none of another tie stays, the match
    // grid takes no typing, and the notice names the file.
    void show_unread_tie(const tie_team& row_team, const tie_team& col_team, const std::exception_ptr& failure);
    void remember_applied_picks(int first_picker);
    std::vector<std::string> advancers_by_place(const std::vector<std::string>& column) const override;

    tie_group group_;
    long row_team_ = 0, col_team_ = 0;  // the tie selected last, as its cross-table cell names it
    // Whether the tie selected last was read: until then nothing of it is saved.
    ui::loaded_record tie_loaded_{this};
    // The picks as the singles last took them (or as the tie was shown), picker 0 first.
    std::array<std::string, 6> applied_picks_;
};
