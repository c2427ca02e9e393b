/*
 * Shows one event's elimination bracket on the window, page by page or as a finals view, with the
 * winners so far, and prints it. load_event checks and reads the stored draw; paging, switching
 * views and printing then work from the same few fields: draw_lines_ (player numbers by seed), n_,
 * current_page_ and finals_view_. A drawing goes frame first, then the first-round names (on the
 * pages, not the finals), then the winners through draw_results. The page and view are read from
 * the fields, so they must be set before anything is drawn.
 */
#include "elimination/screens/prtsedraw.h"

#include "data/event_row.h"
#include "data/keys.h"
#include "data/open.h"
#include "data/player_row.h"
#include "data/stored_parts.h"
#include "elimination/bracket.h"
#include "elimination/draw_file.h"
#include "elimination/results.h"
#include "elimination/rounds.h"
#include "elimination/screens/bracket_drawing.h"
#include "elimination/screens/match_slips.h"
#include "elimination/screens/report.h"
#include "platform/print/jobs.h"
#include "platform/text/text.h"
#include "platform/ui/busy.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "platform/ui/progress.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char* event_not_found = "event not found,  cannot enter or update match scores.";
const char* own_caption = "Prin Single Elim";

// A number above 0 that finds nobody gets the missing player label. A number of 0 or less that
// finds nobody, and a player found with both names blank, come out as "Bye".
std::string winner_name(store::table& players, long num)
{
    if (const auto p = find_player_for_place(players, num)) {
        std::string name = text::rtrim(p->fname) + " " + text::rtrim(p->lname);
        if (!text::trim(name).empty()) return name;
    } else if (num > 0) {
        return missing_player_label(num);  // a winner gone from the master list
    }
    return "Bye" + text::space(12);
}

}  // namespace

prtsedraw::prtsedraw() : ui::screen("prtsedraw")
{
    set_caption(own_caption);
    build_controls();
    set_state(ui::window_state::maximised);
}

void prtsedraw::build_controls()
{
    scroll_ = new QScrollArea(client());
    scroll_->setObjectName("scroll");
    Picture = new print::view();
    Picture->setObjectName("Picture");
    Picture->setFixedSize(1150, 1000);
    scroll_->setWidget(Picture);
    auto* layout = new QVBoxLayout(client());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);

    // The page controls stand on the drawing, so they keep their place over it when it
    // scrolls, and the drawing keeps their place free of names (controls_area).
    Label1 = add_in<ui::label>(Picture, "Label1", 12480, 1200, 1000, 255);
    UpDown1 = add_in<ui::up_down>(Picture, "UpDown1", 13560, 1080, 240, 495);
    const auto button = [this](const char* name, const char* caption, int top) {
        auto* b = add_in<ui::command_button>(Picture, name, 12480, top, 1455, 495);
        b->set_caption(caption);
        return b;
    };
    Command1 = button("Command1", "View Final", 2040);
    Command3 = button("Command3", "Print Page", 2760);
    Command4 = button("Command4", "Print All Pages", 3480);
    Command2 = add<ui::command_button>("Command2", 3960, 120, 100, 100);
    Command2->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, UpDown1, Command1, Command3, Command4}) w->raise();

    // Wraps a command so that it runs inside se_run_reporting. `f` is held by copy, since the
    // handlers run after this function's locals are gone.
    const auto reporting = [](auto f) { return [f] { se_run_reporting(f); }; };
    Command1->on_click(reporting([this] { toggle_finals_view(); }));
    Command2->on_click(reporting([this] { draw_bracket_page(); }));
    Command3->on_click(reporting([this] { print_page(); }));
    Command4->on_click(reporting([this] { print_all_pages(); }));
    UpDown1->on_down(reporting([this] { next_page(); }));
    UpDown1->on_up(reporting([this] { previous_page(); }));
    ui::build_menus(menu_bar(), {{"viewfinal_menu", "&View Final", {}, reporting([this] { toggle_finals_view(); })},
                                 {"printpage_menu", "&Print Page", {}, reporting([this] { print_page(); })},
                                 {"printall_menu", "Print &All", {}, reporting([this] { print_all_pages(); })},
                                 {"exit_menu", "E&xit", {}, [this] { close_screen(); }}});
}

// adjustSize changes the label's geometry, which controls_area reads to keep names off the label,
// so the label is set before the page is drawn.
void prtsedraw::set_page_label()
{
    Label1->set_caption("Page" + text::str(current_page_) + " of " + text::str(page_count_));
    Label1->adjustSize();
}

void prtsedraw::name_shown_event()
{
    // As the seedings screen titles its event: "Event 5  -  MENS SINGLES".
    std::string caption = own_caption;
    if (eventnum_ != 0) caption += " - Event " + std::to_string(eventnum_);
    if (const std::string name = text::trim(event_name_); !name.empty()) caption += "  -  " + name;
    set_caption(caption);
}

// Loads an event's draw and shows its first page. The old draw is dropped at once, and draw_lines_
// and n_ are filled only after every check has passed, so a failed load leaves a message and an
// empty screen.
void prtsedraw::load_event(int eventnum, int draw_size)
{
    eventnum_ = eventnum;
    event_name_.clear();
    name_shown_event();
    draw_lines_.clear();
    n_ = 0;
    finals_view_ = false;
    drawing_busy_ = false;
    Picture->cls();
    Command1->set_caption("View Final");
    // Rounds up: a draw that just fills one page gives 1, one place more gives 2.
    page_count_ = (draw_size - 1) / bracket_page_places + 1;
    const std::string file = draw_file_name(eventnum);
    if (!draw_file_exists(eventnum)) {
        ui::msgbox("event index " + file +
                   " not created please return and click on the update scores button and then try again.");
        return;
    }
    std::vector<long> lines;
    try {
        lines = read_draw_file(eventnum);
    } catch (const draw_file_error& e) {
        ui::msgbox(e.what());
        return;
    }
    // The drawing reads draw_lines_ by seed for a draw of n_ places, so both must have the same
    // size or a seed could point past the end.
    if (static_cast<int>(lines.size()) != draw_size) {
        ui::msgbox("The draw file " + file + " holds " + std::to_string(lines.size()) +
                   " lines, not the draw of " + std::to_string(draw_size) +
                   " shown on the elimination screen. Show the event there again.");
        return;
    }
    const auto ev = read_event(eventnum);
    if (!ev) {
        ui::msgbox(event_not_found);
        return;
    }
    event_name_ = ev->name;
    name_shown_event();
    best_of_ = ev->pmg;
    draw_lines_ = std::move(lines);
    n_ = draw_size;
    show_page_controls();
    current_page_ = 1;
    set_page_label();
    draw_bracket_page();
    show_top();
}

void prtsedraw::show_top()
{
    scroll_->horizontalScrollBar()->setValue(0);
    scroll_->verticalScrollBar()->setValue(0);
}

// Command3 is left out of the list: a draw on a single page has no other page and no finals view,
// but can still be printed.
void prtsedraw::show_page_controls()
{
    const bool paged = n_ > bracket_page_places;
    for (QWidget* w : std::initializer_list<QWidget*>{Command1, Label1, UpDown1, Command4}) w->setVisible(paged);
}

ui::stored_parts prtsedraw::shown_parts() const
{
    // A screen left empty by a failed load shows nothing stored.
    if (!loaded()) return {};
    ui::stored_parts shown{stored::elimination_draw(eventnum_), stored::elimination_results(eventnum_),
                           stored::events(eventnum_)};
    // The players of the draw, whose names and ratings it shows; every winner is one of them.
    for (long v : draw_lines_)
        if (v > 0) shown.push_back(stored::players(v));
    return shown;
}

// Brings the shown event up to date after a stored change; false means the event or its draw can
// no longer be shown. Both are read into locals first, and the fields change only once both reads
// have succeeded.
bool prtsedraw::show_as_stored(const ui::stored_change&, bool made)
{
    if (!made || !loaded()) return true;
    const std::string event = "event " + event_code(eventnum_);
    const auto ev = read_event(eventnum_);
    if (!ev) {
        ui::say_shown_gone(*this, event + " is no longer there.");
        return false;
    }
    if (!draw_file_exists(eventnum_)) {
        ui::say_shown_gone(*this, "the draw file " + draw_file_name(eventnum_) + " of " + event + " is gone.");
        return false;
    }
    std::vector<long> lines;
    try {
        lines = read_draw_file(eventnum_);
    } catch (const draw_file_error& e) {
        ui::say_shown_gone(*this, e.what());
        return false;
    }
    event_name_ = ev->name;
    name_shown_event();
    best_of_ = ev->pmg;
    // Compares with the old draw_lines_, so it must come before the new lines are moved in. With
    // page 4 shown and only 2 pages in the new draw, page 2 is shown.
    if (lines.size() != draw_lines_.size()) {
        // A new draw of another size: its pages, the page shown kept where it still is.
        n_ = static_cast<int>(lines.size());
        page_count_ = (n_ - 1) / bracket_page_places + 1;
        current_page_ = std::min(current_page_, page_count_);
        // A draw that fits on one page has no finals view, so the screen falls back to the page.
        // Where the finals view stays, the paging controls must remain hidden.
        if (n_ <= bracket_page_places) finals_view_ = false;
        if (!finals_view_) show_page_controls();
        set_page_label();
    }
    draw_lines_ = std::move(lines);
    // Unlike a change of page, a redraw in place keeps the spot the user had scrolled to.
    const int x = scroll_->horizontalScrollBar()->value(), y = scroll_->verticalScrollBar()->value();
    if (finals_view_) draw_finals();
    else draw_bracket_page();
    scroll_->horizontalScrollBar()->setValue(x);
    scroll_->verticalScrollBar()->setValue(y);
    return true;
}

// Draws the current page on the window and leaves the finals view, so callers need not clear
// finals_view_ themselves. It is cleared before draw_results, which picks the results and their
// positions by it. drawing_busy_ stays set through the do_events calls, so a page step arriving
// meanwhile is dropped.
void prtsedraw::draw_bracket_page()
{
    if (!loaded()) return;
    ui::busy_scope busy;  // the drawing ends before the next click is handled
    busy_mark mark(drawing_busy_);
    finals_view_ = false;
    print::view_surface& p = Picture->surface();
    p.cls();
    p.inches();
    p.line_width(2);
    p.font("Times New Roman", 8);
    ui::do_events();
    if (n_ > bracket_page_places) Command4->show();
    const int rounds = round_count(n_);
    draw_bracket_frame(p, screen_page_geometry(), page_columns(n_, current_page_), rounds, page_closing_caption(n_));
    const std::vector<int> order = bracket_order(n_);
    {
        auto players = open_players();
        p.font_size(9);
        ui::progress_pace pace;
        for (int j = 0; j < std::min(n_, bracket_page_places); ++j) {
            // Two steps lead from a place to its player: the bracket order gives the seed at that
            // position, and draw_lines_ the player number of that seed. Both count from 1, hence
            // the - 1: seed 8 is read from draw_lines_[7].
            const int seed = order[static_cast<std::size_t>(page_position(n_, current_page_, j) - 1)];
            const long v = draw_lines_[static_cast<std::size_t>(seed - 1)];
            const auto player = v > 0 ? find_player_for_place(players_rs, v) : std::nullopt;
            const std::string prefix = " (" + text::zero_pad(seed, 3) + ") ";
            // Bold marks a place without a player record: a bye, or a number that is no longer
            // found.
            p.bold(!player);
            print_bracket_entry(p, screen_page_geometry(), j, 0.1,
                                player ? prefix + rating_text(player->rating) + " " + text::rtrim(player->fname) +
                                             " " + text::rtrim(player->lname)
                                : v > 0 ? prefix + missing_player_label(v)
                                        : prefix + text::space(12) + "Bye",
                                bracket_least_points);
            p.bold(false);
            pace.row();
        }
    }
    ui::do_events();
    draw_results(p, false);
    ui::do_events();
}

// Writes the winners for the view and page now set in the fields. The event and the results are
// read afresh on each call, and names are gathered in the order of the results, so names[i]
// belongs to results[i]. On paper no area is kept free, as the controls stand only on the window.
void prtsedraw::draw_results(print::surface& p, bool paper)
{
    const auto ev = read_event(eventnum_);
    if (!ev) {
        ui::msgbox(event_not_found);
        return;
    }
    const std::vector<bracket_result> results =
        bracket_results(n_, finals_view_, current_page_, read_elimination_results(eventnum_), ev->pmg);
    std::vector<std::string> names;
    {
        auto players = open_players();
        for (const bracket_result& r : results) names.push_back(winner_name(players_rs, r.winner));
    }
    const result_positions& at = paper ? (finals_view_ ? paper_finals_results() : paper_page_results())
                                       : (finals_view_ ? screen_finals_results() : screen_page_results());
    if (paper) draw_bracket_results(p, at, results, names, bracket_paper_least_points);
    else draw_bracket_results(p, at, results, names, bracket_least_points, controls_area());
}

std::vector<print::area> prtsedraw::controls_area() const
{
    std::vector<print::area> areas;
    for (const QWidget* w : std::initializer_list<const QWidget*>{Label1, UpDown1, Command1, Command3, Command4}) {
        // isHidden tells whether the control itself was hidden, so controls also count while the
        // screen is not shown yet; isVisible would miss them then.
        if (w->isHidden()) continue;
        const QRect r = w->geometry();
        constexpr double ppi = print::view::pixels_per_inch;
        // QRect::right() and bottom() give the last pixel inside, so 1 is added to reach the edge:
        // a control at 100, 50 wide, has right() 149 and ends at 150.
        areas.push_back({r.left() / ppi, r.top() / ppi, (r.right() + 1) / ppi, (r.bottom() + 1) / ppi});
    }
    return areas;
}

// Switches between the pages and the finals view, starting from page 1 either way. The paging
// controls are hidden or shown before the drawing because controls_area counts only those not
// hidden: names may use their place in the finals view but not on the pages. Command4 comes back
// in draw_bracket_page.
void prtsedraw::toggle_finals_view()
{
    if (!loaded() || n_ <= bracket_page_places) return;
    if (!finals_view_) {
        Command4->hide();
        finals_view_ = true;
        current_page_ = 1;
        set_page_label();
        Label1->hide();
        UpDown1->hide();
        draw_finals();
        show_top();
        Command1->set_caption("View Prelims");
        return;
    }
    Label1->show();
    UpDown1->show();
    current_page_ = 1;
    set_page_label();
    draw_bracket_page();
    show_top();
    Command1->set_caption("View Finals");
}

// Expects finals_view_ to be set already, since draw_results chooses by it.
void prtsedraw::draw_finals()
{
    ui::busy_scope busy;
    busy_mark mark(drawing_busy_);
    print::view_surface& p = Picture->surface();
    p.cls();
    draw_bracket_frame(p, screen_finals_geometry(), finals_columns(n_), round_count(n_), "Winner");
    draw_results(p, false);
}

void prtsedraw::next_page()
{
    if (!loaded() || drawing_busy_ || finals_view_) return;
    if (current_page_ + 1 > page_count_) return;
    ++current_page_;
    set_page_label();
    draw_bracket_page();
    show_top();
}

void prtsedraw::previous_page()
{
    if (!loaded() || drawing_busy_ || finals_view_) return;
    if (current_page_ - 1 < 1) return;
    --current_page_;
    set_page_label();
    draw_bracket_page();
    show_top();
}

void prtsedraw::print_page()
{
    if (!loaded()) return;
    print_bracket_pages(current_page_, current_page_);
}

void prtsedraw::print_all_pages()
{
    if (!loaded()) return;
    // The finals sheet is one sheet, whatever the page count.
    if (finals_view_) print_bracket_pages(current_page_, current_page_);
    else print_bracket_pages(1, page_count_);
}

// Takes the page number from current_page_ rather than a parameter, so print_bracket_pages must
// set that field before each call.
void prtsedraw::print_bracket_header(print::surface& p)
{
    const sheet_stamp stamp = sheet_stamp_now();
    p.inches();
    p.font("Times New Roman", 14);
    p.bold(true);
    p.italic(true);
    p.underline(true);
    p.at(2.0, 0.15);
    p.text("SINGLE ELIMINATION DRAW");
    p.plain();
    p.font_size(12);
    p.x(7.0);
    p.line_text("Page " + text::str(current_page_));
    p.new_line();
    const auto underlined = [&p](const std::string& t) {
        p.underline(true);
        p.text(t);
        p.underline(false);
    };
    p.x(0.25);
    p.text("Tournament: ");
    underlined(text::trim(stamp.tournament));
    p.x(4.2);
    p.text("Date: ");
    p.x(4.7);
    underlined(stamp.date);
    p.x(5.7);
    p.text("Event: ");
    p.x(6.2);
    underlined(text::rtrim(event_name_));
    p.new_line();
    p.x(2.0);
    p.text("Time: " + stamp.time);
    p.x(5.7);
    p.text("Event #");
    p.x(6.4);
    underlined(event_code(eventnum_));
    p.new_line();
    p.font_size(8);
}

// Prints the given pages, each as a job of its own. In the finals view every pass would print the
// finals sheet, so callers then ask for a single page. current_page_ is moved along because the
// heading and draw_results read it.
void prtsedraw::print_bracket_pages(int from, int to)
{
    const int remembered = current_page_;
    // The destructor puts the page back however the function ends, also on an exception, so the
    // screen's page still matches its label, which printing leaves alone.
    struct restore {
        int& page;
        int value;
        ~restore() { page = value; }
    } back{current_page_, remembered};
    const std::vector<int> order = bracket_order(n_);
    const int rounds = round_count(n_);
    for (int page = from; page <= to; ++page) {
        current_page_ = page;
        auto job = print::begin_job("Single Elimination Draw");
        print::surface& p = *job;
        p.page_breaks(false);
        print_bracket_header(p);
        if (finals_view_) {
            draw_bracket_frame(p, paper_geometry(), finals_columns(n_), rounds, "Winner");
        } else {
            draw_bracket_frame(p, paper_geometry(), page_columns(n_, page), rounds, page_closing_caption(n_));
            auto players = open_players();
            p.font_size(9);
            ui::progress_pace pace;
            for (int j = 0; j < std::min(n_, bracket_page_places); ++j) {
                // On paper the seed serves only to find the player; unlike on the window, it is
                // not printed before the name.
                const int seed = order[static_cast<std::size_t>(page_position(n_, page, j) - 1)];
                const long v = draw_lines_[static_cast<std::size_t>(seed - 1)];
                const auto player = v > 0 ? find_player_for_place(players_rs, v) : std::nullopt;
                p.bold(!player);
                print_bracket_entry(p, paper_geometry(), j, 0.1,
                                    player ? rating_text(player->rating) + " " + text::rtrim(player->fname) + " " +
                                                 text::rtrim(player->lname)
                                    : v > 0 ? missing_player_label(v)
                                            : text::space(12) + "Bye",
                                    bracket_paper_least_points);
                p.bold(false);
                pace.row();
            }
        }
        ui::do_events();
        draw_results(p, true);
        job->end_doc();
    }
}
