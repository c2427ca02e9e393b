#pragma once
// The bracket of an elimination event drawn on a screen, a page of 32 first-round places
// at a time, with the finals view of the rounds from the sixth on, the saved results
// written onto it, and its pages printed.
#include "elimination/bracket_view.h"
#include "platform/print/view.h"
#include "platform/ui/controls.h"
#include "platform/ui/screen.h"
#include "platform/ui/stored_change.h"

#include <string>
#include <vector>

class QScrollArea;

class prtsedraw : public ui::screen, public ui::stored_view {
public:
    prtsedraw();

    // The event's draw, its saved results, the event and the players' names: after a write
    // to them the page or finals view shown is drawn again from what is stored, its scroll
    // kept; once the event or its draw file is gone the screen says so and closes.
    ui::stored_parts shown_parts() const override;
    bool show_as_stored(const ui::stored_change& c, bool made) override;

    // Loads the event's draw afresh (the draw size handed over by the elimination
    // screen) and shows page 1; a missing or damaged draw file or a missing event shows
    // a message and leaves the screen empty.
    void load_event(int eventnum, int draw_size);

    void draw_bracket_page();
    void toggle_finals_view();
    void next_page();
    void previous_page();
    void print_page();
    void print_all_pages();

    // The event whose draw the view shows (or last tried to show); its caption names it.
    int shown_event() const { return eventnum_; }
    int current_page() const { return current_page_; }
    int page_count() const { return page_count_; }
    bool finals_view() const { return finals_view_; }
    bool drawing_busy() const { return drawing_busy_; }
    bool loaded() const { return !draw_lines_.empty(); }
    const print::recording& drawing() const { return Picture->drawing(); }

    ui::label* Label1;
    ui::up_down* UpDown1;
    ui::command_button *Command1, *Command2, *Command3, *Command4;
    print::view* Picture;

private:
    void build_controls();
    void set_page_label();
    // The caption names the event shown: its number, and its name once read.
    void name_shown_event();
    // Each draw, page and finals view opens at its top left; a write elsewhere keeps the
    // scroll of the one shown.
    void show_top();
    // Shows the page controls a draw of more than one page has.
    void show_page_controls();
    void draw_finals();
    void draw_results(print::surface& p, bool paper);
    // Where the page controls stand on the drawing (inches), shown ones only.
    std::vector<print::area> controls_area() const;
    void print_bracket_pages(int from, int to);
    void print_bracket_header(print::surface& p);

    int eventnum_ = 0;
    int n_ = 0;
    std::vector<long> draw_lines_;
    std::string event_name_;
    int best_of_ = 0;
    int page_count_ = 1;
    int current_page_ = 1;
    bool finals_view_ = false;
    bool drawing_busy_ = false;
    QScrollArea* scroll_ = nullptr;
};
