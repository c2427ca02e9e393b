#pragma once
// Round Robin Group Seedings: the order in which a round-robin event's advancers take the
// seeds of its elimination draw, as a grid of first-round matches and as a bracket drawn
// beside it, two advancers' seeds exchanged with S and X, and the bracket printed.
#include "platform/print/view.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/screen.h"
#include "platform/ui/stored_change.h"

#include <string>
#include <vector>

class sescoresRR : public ui::screen, public ui::stored_view {
public:
    sescoresRR();

    // The event's seedings file, its name and advancers and its groups: after a write to
    // them the seedings are shown again as stored, the page, the cell and a swap mark
    // kept; once the event or its seedings file is gone the screen says so and closes.
    ui::stored_parts shown_parts() const override;
    bool show_as_stored(const ui::stored_change& c, bool made) override;

    // Loads the event (its two-digit code) afresh: its name, advancers and groups and the
    // seedings file, and shows page 1. A missing or damaged file shows a message and
    // leaves the screen empty.
    void load_event(int eventnum);

    void refresh_seedings();
    void grid_key(int key);
    void next_page();
    void previous_page();
    void print_page();
    void print_all_pages();

    int draw_size() const { return static_cast<int>(seed_advancers_.size()); }
    const std::vector<long>& seed_advancers() const { return seed_advancers_; }
    int current_page() const { return current_page_; }
    // The text of the advancer marked with S for a swap (empty: none marked).
    const std::string& swap_mark() const { return swap_mark_.text; }
    int page_count() const { return page_count_; }
    const print::recording& drawing() const { return Picture->drawing(); }

    ui::label *Label1, *Label2, *Label3;
    ui::up_down* UpDown1;
    ui::command_button *Command3, *Command4;
    ui::grid* MSFlexGrid1;
    print::view* Picture;

private:
    void build_controls();
    // Reads the event, its groups and its seedings file and shows page `page` (the last
    // page when the seedings have fewer).
    void show_stored(int page);
    void set_page_label();
    void fill_seedings_grid();
    // The places' colours: an advancer green, a bye red, the place marked with S yellow.
    void colour_places();
    void draw_seedings_page();
    void swap_seedings(const std::string& marked, const std::string& current);
    void print_seedings_pages(int from, int to);
    void print_seedings_header(print::surface& p, bool first);
    bool loaded() const { return !seed_advancers_.empty(); }

    int eventnum_ = 0;
    std::string event_name_;
    int advancers_ = 0;  // A, per group
    int groups_ = 0;     // G
    std::vector<long> seed_advancers_;
    int current_page_ = 1;
    int page_count_ = 1;
    bool drawing_busy_ = false;
    struct mark {
        std::string text;
        int row = 0, col = 0;
    } swap_mark_;
};
