#pragma once
// What the round-robin and the team tie score screens share: the match entry grid and the
// group's cross table (both shown from sheets the rules build), Update Scores and Update
// Advancers with their menu and help texts, the Adv. column's keys, and the question
// before typed scores are left. Each screen passes in where its controls stand and what
// it calls its entrants, and saves, fills and lays out its own part.
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/screen.h"
#include "platform/ui/stored_change.h"
#include "platform/ui/unread_notice.h"
#include "platform/ui/unsaved_work.h"
#include "roundrobin/group_ref.h"
#include "roundrobin/group_results.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>


class score_screen : public ui::screen, public ui::stored_view {
    Q_OBJECT
public:
    ui::grid* MSFlexGrid1 = nullptr;             // match entry grid
    ui::grid* MSFlexGrid2 = nullptr;             // cross table
    ui::command_button* Command1 = nullptr;      // "Update Scores"
    ui::command_button* updatescores = nullptr;  // "Update Advancers"
    ui::label* Label1 = nullptr;                 // how to enter scores
    ui::label* Label2 = nullptr;                 // how to enter advancers
    // At the match grid's place: says so while the group's stored scores could not be read.
    ui::unread_notice* results_notice = nullptr;

    // Loads the group `g` into the screen (after it is constructed, and again while the
    // group's stored scores could not be read).
    void show_group(const group_ref& g);
    // The same load, the window left at the size the user gave it (the group shown read
    // again after an edit of the draw).
    void load_group(const group_ref& g);
    // Whether the group's stored scores were read (or the screen shows no group).
    bool results_read() const { return group_loaded_.is_read(); }

    int eventnum() const { return eventnum_; }
    int groupnum() const { return groupnum_; }
    int group_size() const { return group_size_; }

    // Saves the match entry grid (once the screen has loaded its group).
    void update_scores();
    // Typed scores the grid shows but the table does not hold yet.
    bool has_unsaved_scores() const;
    // Whether saving the screen's typed work stores scores (typed on the grid or in the
    // game boxes), not only an advance order.
    bool has_typed_scores() const;
    // A typed advance order in the Adv. column that Update Advancers has not stored: the
    // column as the group's load, a save's fill or Update Advancers left it counts as
    // stored.
    bool has_typed_advancers() const;
    // Before the screen shows other scores (another tie): with typed work on the scores
    // shown (the match grid, the screen's own boxes) that is not saved, asks whether to
    // save it (Yes saves each part as its own button does, No drops it, Cancel stays).
    // True when the screen may go on.
    bool settle_typed_scores();
    // Before the screen goes: the same for every part of it that holds typed work, the
    // Adv. column too. The parts of one subject (the group, the tie shown) are asked about
    // in one question; every question is answered before anything is saved or dropped, so
    // a Cancel on any keeps all of it.
    bool query_close() override;
    // Before an edit of the draw changes the places of the group shown (a swap, a removal,
    // an insert, a new draw): every typed work of the screen is asked about as on leaving
    // it, each question beginning with `note`, what the edit changes. Yes saves it under
    // the players it was typed for, No drops it; true when the edit may go on.
    bool settle_before_edit(const std::string& note);
    // The group's places and results, the event and its players; a change to them asks as
    // an edit of the draw does (settle_before_edit), then the group shows as it now stands,
    // read again, or the screen closes when the draw has it no more.
    ui::stored_parts shown_parts() const override;
    bool settle_before_change(const ui::stored_change& c, const std::string& note) override;
    bool show_as_stored(const ui::stored_change& c, bool made) override;
    bool holds_typed_work() const override
    {
        return has_unsaved_scores() || has_typed_advancers() || !typed_boxes_part().empty();
    }
    // Stores the Adv. column as the group's advance order (once the screen has loaded).
    void update_advancers();

protected:
    // Where a screen's shared controls stand, in twips, and what it calls its entrants.
    struct rect {
        int left, top, width, height;
    };
    struct layout {
        const char* caption;
        const char* entrants;  // "players", "teams": the advancer help's word
        rect entry_grid, update_scores, scoring_help, update_advancers, advancer_help;
        int cross_table_top;
    };

    // typed_from: the first column of the match entry grid a director types into (the
    // unsaved-scores question compares it and the columns after it).
    score_screen(std::string name, int typed_from);

    // Caption, place, menus and the shared controls with their handlers.
    void build_score_controls(const layout& l);
    // Reads the shown event: its best-of count and points per game. Without an event row
    // says so and returns false.
    bool event_found();
    // The two sides of the match grid, and the cross table's name column, take one width
    // on every group (and tie) of the event: the widest of the names given (every name the
    // event's groups can show there), so the game columns and the places' columns stand at
    // the same place whichever group is shown.
    static constexpr int entry_side_width = 1900, cross_name_width = 3000;
    void size_name_columns(const std::vector<std::string>& entry_names, const std::vector<std::string>& cross_names);
    // Shows the grids at their places.
    void show_entry_sheet(ui::sheet s);
    void show_cross_table(ui::sheet s);
    // Places the grids as wide as their columns (the names whole) and what stands beside.
    void lay_out_grids();
    // A screen's own control that stands at `r` to the right of the match grid: it moves
    // along with the grid's right edge as the shared controls there do.
    void keep_beside_match_grid(QWidget* w, const rect& r);
    void resizeEvent(QResizeEvent* e) override;
    void remember_saved_scores();
    // Whether each match row (row 1 first) was typed on since the load or the last save.
    std::vector<bool> rows_typed() const;
    // The Adv. column as shown now counts as stored: a cell changed after it is typed.
    void remember_shown_advancers();
    // Fills the results again (fill_results) keeping what is typed in the Adv. column;
    // what the fill wrote there is what counts as stored.
    void refill_keeping_typed_advancers();
    // Before the match entry grid is saved: false, having told the user why, when what it
    // shows may not be written.
    virtual bool entries_may_write() { return true; }
    // Update Scores as both screens run it: the event read again, the rows stored (a
    // refusal shown, nothing written), the cross table filled again, then "All scores
    // updated.". True when saved.
    bool save_scores();

    // What each screen adds: the load of its group once the event is read, the save.
    virtual void load() = 0;
    virtual save_refusal store_entries() = 0;
    virtual void fill_results() = 0;
    // After a save: the match entry grid shows what the table now holds.
    virtual void show_saved_entries() {}
    // What "All scores updated." adds once the results are filled again; nothing by default.
    virtual std::string saved_note() const { return {}; }
    // What the questions about typed work on the scores shown name: the group, the tie.
    virtual std::string unsaved_question() const = 0;
    // Where the scores a failed save kept were typed: "for group 1 of event 05", "for the
    // tie Alpha against Bravo".
    std::string typed_scores_place() const;
    // "Group 1 of event 05": what the question about the Adv. column names.
    std::string group_title() const;
    // A screen's own boxes with typed work (the game boxes, a tie's player pickers): what
    // the question on leaving calls it (empty when nothing is typed there), and its save
    // (true when saved; it comes before the match grid's, so a later Update Scores leaves
    // what it stored) and drop.
    virtual std::string typed_boxes_part() const { return {}; }
    virtual bool save_typed_boxes() { return true; }
    virtual void drop_typed_boxes() {}
    // The Adv. column, row 1 first, as Update Advancers stores it by place.
    virtual std::vector<std::string> advancers_by_place(const std::vector<std::string>& column) const
    {
        return column;
    }
    // Update Advancers: true when the order is stored.
    bool save_advancers();

    int eventnum_ = 0, groupnum_ = 0, group_size_ = 0, best_of_ = 0, tyg_ = 11;
    std::string event_name_;
    bool ready_ = false;
    // Whether the group's stored scores were read: a group whose load failed shows none
    // of them, and no save writes over them.
    ui::loaded_record group_loaded_{this};
    // Each match row's typed cells as loaded or last saved (typed_rows from typed_from).
    std::vector<std::string> saved_rows_;

private:
    // The group read again as it now stands (the draw may have changed its size), or false
    // when the draw has it no more.
    bool read_group_again(const ui::stored_change& c, bool made);
    // The questions about the typed work of the scores shown, and of the Adv. column too
    // when `with_advancers`, each after `note` when one is given; true when the screen may
    // go on.
    bool settle(bool with_advancers, const std::string& note = {});

    template <class W>
    W* add_at(const char* name, const rect& r)
    {
        return add<W>(name, r.left, r.top, r.width, r.height);
    }

    layout layout_{};
    std::vector<std::pair<QWidget*, rect>> own_beside_;

    int typed_from_ = 0;
    // The Adv. column as last loaded, filled or stored.
    std::vector<std::string> shown_advancers_;
};
