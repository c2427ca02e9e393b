#pragma once
// Single Elimination Draws: the list of elimination events and, for the event picked, one
// round of its draw at a time in a grid where the results are typed, saved and read back,
// winners move on round by round, and an entrant can be put into a first-round place.
#include "elimination/rounds.h"
#include "elimination/se_draws.h"
#include "elimination/typed_draw_edits.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/screen.h"
#include "platform/ui/stored_change.h"
#include "platform/ui/unread_notice.h"
#include "platform/ui/unsaved_work.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class sescores : public ui::screen, public ui::stored_view {
public:
    sescores();

    // The events listed, or the shown event's draw, its results, its event row and players.
    // After a change to them the list is read again, or the round shown, laid out from the
    // event's draw as it stands now; the list shows in place of a draw the event no longer has.
    // While the insert list is open, also the entries and players it lists: it is filled
    // again from them, its pick and scroll kept.
    ui::stored_parts shown_parts() const override;
    bool show_as_stored(const ui::stored_change& c, bool made) override;
    bool holds_typed_work() const override { return has_unsaved_scores(); }
    void changed_under_typing(const ui::stored_change& c) override;

    void activated() override;
    bool query_close() override;

    // Choosing an event.
    void list_se_events();
    void pick_event();
    // The round named by the round box, built and read.
    void show_round();
    void read_scores();
    // Read Scores: asks first about typed scores that are not saved, then reads.
    void read_saved_scores();
    // Saves the round shown; false when it was refused or its question answered No.
    bool update_scores();
    // Whether the grid holds result cells other than those shown or saved last.
    bool has_unsaved_scores() const;
    void initialize_draw();
    void select_event();
    void round_down();
    void round_up();
    // A character typed on the grid.
    void grid_key(int key);
    // The pick from the insert list (double click or Enter).
    void insert_into_draw();
    void hide_insert_list();
    // The draw edits typed on a first-round place.
    void remove_from_draw(int row, int col);
    void fill_insert_list();
    // X on the place (row, col): the exchange with the place marked with S. Every exchange
    // passes here: refused, with a word, when the mark went with its event or its draw,
    // when the marked place holds another player than it was marked with, or when the
    // draw file holds other players than the grid shows; the question names both places
    // as the grid shows them now.
    void swap_draw_places(int row, int col);
    // The place marked with S, if any.
    const std::optional<place_mark>& swap_mark() const { return swap_mark_; }
    // Match slips of the round shown (print_row 0) or of one row's match.
    void print_match_cards();
    void print_all_match_cards()
    {
        se_print_row_ = 0;
        print_match_cards();
    }
    // The bracket view of the shown event.
    void view_draw();

    int shown_event() const { return event_; }
    const std::vector<long>& draw() const { return draw_; }
    int draw_size() const { return static_cast<int>(draw_.size()); }

    ui::label *Label1, *Label2, *Label3;
    ui::text_box* Text1;
    ui::up_down* UpDown1;
    ui::command_button *Command1, *Command2, *Command3, *Command4, *updatescores, *readscores, *prtdrw;
    ui::list_box* eventl;
    // Under the list: the events it leaves out for want of a format.
    ui::label* no_format;
    ui::grid* MSFlexGrid1;
    ui::list_box* List;
    // Over the help texts, right above the grid: says so while the round's saved results
    // could not be read.
    ui::unread_notice* results_notice;
    // Whether the saved results of the round shown were read (or the round has none).
    bool results_read() const { return scores_loaded_.is_read(); }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    // The round grid's least width and its player columns' (twips).
    static constexpr int round_grid_width = 14285, round_place_width = 3500;

    void build_controls();
    // Sizes the player columns for the places of round 1 of the draw (place_texts_).
    void size_place_columns(const std::vector<match_places>& first);
    void size_place_columns();
    // The player columns and the grid as wide as the screen has room for.
    void fit_grid();
    // The round box, the Print Match Cards button and the draw help name the round the
    // grid shows; round_named does it when it goes, also when a failure leaves its scope.
    void name_shown_round();
    struct round_named {
        sescores& screen;
        ~round_named();
    };
    // What the screen shows is read afresh: the caption says no more that it changed
    // elsewhere since it was read.
    void shown_as_stored();
    bool event_list_shown() const;
    void show_draw_controls(bool on);
    // Loads (or builds) the draw and lays out round 1; false when nothing is laid out.
    bool load_round_one();
    bool layout_first_round();
    int round_number() const;
    // Shows a round sheet; what it holds is what is saved.
    void show_sheet(ui::sheet s);
    void take_snapshot();
    void keep_def_presets();
    // Asks about typed scores not saved: Yes saves them, No runs `drop` (when given) and
    // counts what the grid then shows as saved, Cancel stays. True when the screen may go on.
    bool settle_unsaved_scores(const std::function<void()>& drop = {});
    void set_round_box(const std::string& text, bool show);
    // Rewrites every first-round place from draw_; rows whose bye side changed get their
    // colours and Def again, typed games stay.
    void refresh_first_round();
    bool draw_keys_refused();
    // A draw edit of round 1 (`edit`: "The swap changes") that every other screen showing the
    // draw hears of: `write` writes the draw file, true when it did.
    bool change_draw(const std::string& edit, const std::function<bool()>& write);
    // A draw edit of round 1 from `before` to `after` (none: Initialize Draw, on the round
    // shown): where the typing of each row whose
    // players it changes goes (with its players, or nowhere), what its question says of
    // them (empty when it touches no typing), and the typing carried once it is written.
    std::vector<typed_row_fate> typed_row_fates(const std::vector<long>& before, const std::vector<long>& after) const;
    std::string typed_rows_question(const std::vector<typed_row_fate>& fates, const std::string& edit) const;
    void carry_typed_rows(const std::vector<long>& before, const std::vector<long>& after);
    // The round's results are read, or there are none to read: the notice goes and the
    // score cells open again.
    void show_results_read();
    // A read of the round's results failed: nothing of them stays on the grid, its score
    // cells are closed (empty, grey, taking no keys) and the notice says why.
    void close_unread_results(const std::exception_ptr& failure);

    int event_ = 0;
    int best_of_ = 0;
    std::vector<long> draw_;
    // The place I was typed on: where the pick from the insert list goes.
    int key_row_ = 0, key_col_ = 0;
    std::string saved_cell_text_;
    // The place marked with S, on the event and draw it was made on.
    std::optional<place_mark> swap_mark_;
    // Why the last mark went without an X (its event left, its draw made again): what X
    // says until a place is marked again.
    std::string mark_gone_;
    // The mark goes with its event or its draw; X then says `why`.
    void drop_mark(const std::string& why);
    // The place (row, col) of round 1 as the grid shows it.
    draw_place shown_place_at(int row, int col) const;
    // An open bracket view shows the event this screen shows.
    void bracket_view_follows();
    // The insert list filled again from what is stored, its pick and scroll kept.
    void refill_insert_list();
    int se_print_row_ = 0;
    bool quiet_round_box_ = false;
    // The result cells of each match row as last shown, read or saved.
    std::vector<result_cells> shown_cells_;
    // Every place text of round 1 of the draw: what the player columns are sized for.
    std::vector<std::string> place_texts_;
    // Whether the saved results of the round shown were read: a round whose results could
    // not be read is not saved over them.
    ui::loaded_record scores_loaded_{this};
    // The draw shown, as read from the event's draw file: the results typed on it are not
    // saved once the file holds another draw.
    ui::loaded_record draw_loaded_{this};
};
