/*
 * Lets a user look over, rearrange and print the seeds that round-robin advancers take in an
 * elimination draw. load_event and show_as_stored both go through show_stored, which reads the
 * event, its group count and the seedings file and then hands over to refresh_seedings to fill the
 * grid and draw the bracket page. The grid, the bracket and the printout share seed_advancers_,
 * looked up through bracket_order, where a value above groups times advancers per group is a bye.
 * An empty seed_advancers_ means that nothing is loaded, and the key, page and print handlers then
 * do nothing. A swap is written to the file first and shown by reading it back.
 */
#include "elimination/screens/sescoresRR.h"

#include "data/event_row.h"
#include "data/keys.h"
#include "data/rrgroups_row.h"
#include "data/stored_parts.h"
#include "elimination/bracket.h"
#include "elimination/bracket_view.h"
#include "elimination/draw_file.h"
#include "elimination/rounds.h"
#include "elimination/screens/bracket_drawing.h"
#include "elimination/screens/match_slips.h"
#include "elimination/screens/report.h"
#include "elimination/seedings_view.h"
#include "platform/print/jobs.h"
#include "platform/text/text.h"
#include "platform/ui/busy.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "platform/ui/progress.h"
#include "roundrobin/draw_tables.h"
#include "roundrobin/seedings.h"

#include <QVBoxLayout>

#include <algorithm>
#include <cctype>

namespace {

const char* help = "To swap two groups highlight the first group and type S and then highlight the second group "
                   "and type X.";

}  // namespace

sescoresRR::sescoresRR() : ui::screen("sescoresRR")
{
    set_caption("Round Robin Group Seedings");
    build_controls();
    set_state(ui::window_state::maximised);
}

void sescoresRR::build_controls()
{
    Picture = new print::view(client());
    Picture->setObjectName("Picture");
    auto* layout = new QVBoxLayout(client());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Picture);

    Label2 = add<ui::label>("Label2", 8520, 0, 6000, 330);
    QFont title("MS Sans Serif", 12);
    title.setBold(true);
    title.setUnderline(true);
    Label2->setFont(title);
    Label3 = add<ui::label>("Label3", 240, 120, 2160, 795);
    Label3->setWordWrap(true);
    MSFlexGrid1 = add<ui::grid>("MSFlexGrid1", 200, 1100, 2840, 8000);
    MSFlexGrid1->hide();
    Label1 = add<ui::label>("Label1", 12240, 360, 1000, 255);
    UpDown1 = add<ui::up_down>("UpDown1", 13320, 240, 240, 495);
    Command3 = add<ui::command_button>("Command3", 12240, 1920, 1215, 375);
    Command3->set_caption("Print Page");
    Command4 = add<ui::command_button>("Command4", 12240, 2640, 1215, 375);
    Command4->set_caption("Print All Pages");
    // Picture fills the whole client area through its layout, so the controls that lie over it
    // have to be stacked above it to be seen and clicked.
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Label3, MSFlexGrid1, UpDown1, Command3, Command4})
        w->raise();

    const auto reporting = [](auto f) { return [f] { se_run_reporting(f); }; };
    Command3->on_click(reporting([this] { print_page(); }));
    Command4->on_click(reporting([this] { print_all_pages(); }));
    // The down arrow goes forward through the pages and the up arrow goes back.
    UpDown1->on_down(reporting([this] { next_page(); }));
    UpDown1->on_up(reporting([this] { previous_page(); }));
    MSFlexGrid1->on_key_typed([this](int key) { se_run_reporting([this, key] { grid_key(key); }); });
    ui::build_menus(menu_bar(), {{"exit_menu", "E&xit", {}, [this] { close_screen(); }}});
}

void sescoresRR::set_page_label()
{
    Label1->set_caption("Page" + text::str(current_page_) + " of " + text::str(page_count_));
    Label1->adjustSize();
}

// Starts afresh on an event: the swap mark is dropped, since its label belongs to the seedings
// shown before, and page 1 comes up. refresh_seedings and swap_seedings also come here when the
// file no longer matches what is held in memory.
void sescoresRR::load_event(int eventnum)
{
    eventnum_ = eventnum;
    swap_mark_ = {};
    show_stored(1);
}

ui::stored_parts sescoresRR::shown_parts() const
{
    // Event number 0 stands for no event loaded yet, so there is nothing stored to follow.
    if (eventnum_ == 0) return {};
    return {stored::seedings(eventnum_), stored::events(eventnum_), stored::groups(eventnum_)};
}

// Event and seedings file are checked before anything is cleared, so that their loss is reported
// as such and answered with false. A change that was not made, or one that comes before an event
// is loaded, leaves the screen as it is.
bool sescoresRR::show_as_stored(const ui::stored_change&, bool made)
{
    if (!made || eventnum_ == 0) return true;
    if (!read_event(eventnum_)) {
        ui::say_shown_gone(*this, "event " + event_code(eventnum_) + " is no longer there.");
        return false;
    }
    if (!seedings_file_exists(eventnum_)) {
        ui::say_shown_gone(*this, "the seedings file " + seedings_file_name(eventnum_) + " of event " +
                                      event_code(eventnum_) + " is gone.");
        return false;
    }
    // The swap mark stays: it names an advancer by group and place, not by seed.
    const ui::grid::standing at = MSFlexGrid1->standing_now();
    show_stored(current_page_);
    if (!loaded()) return true;  // the file could not be read: the screen said so
    // Filling the grid puts the current cell on the last match, so the standing remembered before
    // the reload is restored here, after the grid has its rows again.
    MSFlexGrid1->stand_at(at);
    return true;
}

// Clears the old data before reading, so that each early return leaves loaded() false and no key,
// page turn or print works on the seeds of another event. The swap mark is left alone; load_event
// is the one that drops it.
void sescoresRR::show_stored(int page)
{
    seed_advancers_.clear();
    event_name_.clear();
    advancers_ = groups_ = 0;
    Picture->cls();
    MSFlexGrid1->hide();
    Label3->set_caption(help);
    if (const auto ev = read_event(eventnum_)) {
        event_name_ = text::trim(ev->name);
        advancers_ = ev->adv;
        Label2->set_caption("Event " + std::to_string(eventnum_) + "  -  " + event_name_);
        Label2->adjustSize();
    }
    // Without an event row or a groups header the counts keep the 0 set above.
    if (const auto header = read_rrgroups_header(eventnum_)) groups_ = header->groupnum;
    std::optional<std::vector<long>> order;
    try {
        order = read_seedings_file(eventnum_);
    } catch (const draw_file_error& e) {
        // A file that is there but cannot be used arrives as an exception with its own message; a
        // file that is not there gives an empty optional, handled below.
        ui::msgbox(e.what());
        return;
    }
    if (!order) {
        ui::msgbox("The seedings file " + seedings_file_name(eventnum_) +
                   " was not found. Create the seedings on the round robin groups screen first.");
        return;
    }
    seed_advancers_ = *order;
    // Rounds up to whole pages. If a page held 32 places, 32 seeds would give 31 / 32 + 1 = 1 page
    // and 64 seeds 63 / 32 + 1 = 2.
    page_count_ = (draw_size() - 1) / bracket_page_places + 1;
    // The page asked for may lie beyond the end when the new seedings are shorter, so the last
    // page is shown instead.
    current_page_ = std::clamp(page, 1, page_count_);
    set_page_label();
    const int n = draw_size();
    // One heading row and one row per match: 16 seeds make 8 matches and 9 rows.
    MSFlexGrid1->set_rows(n / 2 + 1);
    MSFlexGrid1->set_cols(3);
    MSFlexGrid1->set_fixed_rows(1);
    MSFlexGrid1->set_fixed_cols(1);
    MSFlexGrid1->set_row_height_min(400);
    MSFlexGrid1->set_word_wrap(true);
    const int widths[3] = {500, 1000, 1000};
    const char* heads[3] = {"", "Group 1", "Group 2"};
    for (int c = 0; c < 3; ++c) {
        MSFlexGrid1->set_col_width(c, widths[c]);
        MSFlexGrid1->set_text_matrix(0, c, heads[c]);
        MSFlexGrid1->set_cell_back_color(0, c, se_button_face);
    }
    MSFlexGrid1->show();
    refresh_seedings();
}

// Reads the seedings file again and redraws grid and bracket from it, so a page turn or a swap
// shows what is stored now. If the file cannot be read, a message appears, the bracket stays blank
// and the seeds already in memory are kept. The grid's rows and the page count were set for the
// old size, so a file of another size goes back through load_event.
void sescoresRR::refresh_seedings()
{
    if (!loaded()) return;
    drawing_busy_ = false;
    Picture->cls();
    ui::do_events();
    std::optional<std::vector<long>> order;
    try {
        order = read_seedings_file(eventnum_);
    } catch (const draw_file_error& e) {
        ui::msgbox(e.what());
        return;
    }
    if (!order) {
        ui::msgbox("The seedings file " + seedings_file_name(eventnum_) + " was not found.");
        return;
    }
    if (static_cast<int>(order->size()) != draw_size()) {
        // A new seedings of another size: the screen starts again on it.
        load_event(eventnum_);
        return;
    }
    seed_advancers_ = *order;
    fill_seedings_grid();
    draw_seedings_page();
    MSFlexGrid1->show();
}

// Puts match m in grid row m, with its two sides in columns 1 and 2. Its places in the bracket
// order are at 2 * m - 3 + side: match 1 takes indexes 0 and 1, match 3 takes 4 and 5. What stands
// there is a seed counted from 1, hence the - 1 before it is used as an index into
// seed_advancers_.
void sescoresRR::fill_seedings_grid()
{
    const int n = draw_size();
    const std::vector<int> order = bracket_order(n);
    for (int m = 1; m <= n / 2; ++m) {
        MSFlexGrid1->set_text_matrix(m, 0, std::to_string(m));
        for (int side = 1; side <= 2; ++side) {
            const long v = seed_advancers_[static_cast<std::size_t>(order[2 * m - 3 + side] - 1)];
            MSFlexGrid1->set_text_matrix(m, side, seed_label(v, groups_, advancers_));
            MSFlexGrid1->set_cell_alignment(m, side, ui::cell_alignment::centre_centre);
        }
        MSFlexGrid1->set_cell_alignment(m, 0, ui::cell_alignment::centre_centre);
    }
    // Colouring compares the cell texts with the swap mark, so it has to come after the texts are
    // written.
    colour_places();
    MSFlexGrid1->set_current_cell(n / 2, 2);
}

// Works from the seeds in memory and the texts in the grid, so grid_key can call it after a mark
// changes without reading the file. With 4 groups of 2 advancers there are 8 advancers: values 1
// to 8 are green and 9 upwards red, unless the cell is the marked one.
void sescoresRR::colour_places()
{
    const int n = draw_size();
    const std::vector<int> order = bracket_order(n);
    const long advancers = static_cast<long>(groups_) * advancers_;
    for (int m = 1; m <= n / 2 && m < MSFlexGrid1->rows(); ++m)
        for (int side = 1; side <= 2; ++side) {
            const long v = seed_advancers_[static_cast<std::size_t>(order[2 * m - 3 + side] - 1)];
            // The advancer marked with S stands out until X or another S: the mark names
            // him by his group and place, wherever the seedings put him now.
            const bool marked = !swap_mark_.text.empty() && MSFlexGrid1->text_matrix(m, side) == swap_mark_.text;
            MSFlexGrid1->set_cell_back_color(m, side, marked ? se_yellow : v > advancers ? se_red : se_green);
        }
}

// Draws the current page of the bracket: first the frame, then a number with a label or a bye for
// each place of the page. The page label, the arrows and Print All Pages are shown just when the
// draw needs more than one page.
void sescoresRR::draw_seedings_page()
{
    ui::busy_scope busy;  // the drawing ends before the next click is handled
    // next_page and previous_page turn no page while drawing_busy_ is set.
    busy_mark mark(drawing_busy_);
    const int n = draw_size();
    const bool paged = n > bracket_page_places;
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, UpDown1, Command4}) w->setVisible(paged);
    set_page_label();
    print::view_surface& p = Picture->surface();
    p.cls();
    draw_bracket_frame(p, seedings_screen_geometry(), page_columns(n, current_page_), round_count(n), {});
    const std::vector<int> order = bracket_order(n);
    const long advancers = static_cast<long>(groups_) * advancers_;
    ui::progress_pace pace;
    for (int j = 0; j < std::min(n, bracket_page_places); ++j) {
        // Two steps from a line on the page to an advancer, both counted from 1: page_position
        // gives the place in the whole draw, and order gives the seed at that place. If the place
        // is 2 and order[1] is 16, the value is seed_advancers_[15].
        const long v = seed_advancers_[static_cast<std::size_t>(order[page_position(n, current_page_, j) - 1] - 1)];
        p.font_size(9);
        p.at(2.8, 0.22 * j);
        p.bold(true);
        p.text(std::to_string(v) + " ");
        if (v > advancers) {
            p.text("   Bye");
        } else {
            // The number before it and the word Bye are bold; an advancer's label is plain.
            p.bold(false);
            p.cell_text(screen_seed_label(v, groups_, advancers_), first_names_right(seedings_screen_geometry()));
        }
        p.bold(false);
        pace.row();
    }
    pace.finish();
}

// S remembers the label in the current cell, and X exchanges that advancer with the one in the
// cell it is typed on. Small letters work as well, and the heading row is left out.
void sescoresRR::grid_key(int key)
{
    const int row = MSFlexGrid1->row(), col = MSFlexGrid1->col();
    if (!loaded() || row < 1) return;
    const int k = std::toupper(key);
    // Only the two sides of a match hold an advancer; the match number is no seed.
    if ((k != 'S' && k != 'X') || col < 1 || col > 2) return;
    if (k == 'S') {
        swap_mark_ = {MSFlexGrid1->text_matrix(row, col), row, col};
        colour_places();
        return;
    }
    // The mark is copied and cleared before the swap is tried, so it is gone whether the swap is
    // done, declined or refused, and the yellow is off the grid before a question appears. X
    // without a mark does nothing more.
    const mark marked = swap_mark_;
    swap_mark_ = {};
    colour_places();
    if (!marked.text.empty()) swap_seedings(marked.text, MSFlexGrid1->text_matrix(row, col));
}

// Checks the file against the seeds shown, asks, then writes the exchanged order and reads it
// back. The labels of the two cells are turned into advancer numbers, so the swap does not depend
// on where they stand in the grid.
void sescoresRR::swap_seedings(const std::string& marked, const std::string& current)
{
    // Another screen may have written new seedings meanwhile: they are shown, not overwritten.
    std::optional<std::vector<long>> on_file;
    try {
        on_file = read_seedings_file(eventnum_);
    } catch (const draw_file_error&) {
    }
    // A file that is missing or failed to read leaves on_file empty and is treated like a changed
    // one: nothing is written over it, and load_event then reports what is wrong with it.
    if (!on_file || *on_file != seed_advancers_) {
        ui::msgbox("The seedings file " + seedings_file_name(eventnum_) +
                   " has changed since it was shown. The seedings are shown again; nothing was swapped.");
        load_event(eventnum_);
        return;
    }
    const long vs = seed_label_advancer(marked, groups_), vx = seed_label_advancer(current, groups_);
    // X on the cell that was marked gives the same label twice, which is refused without a
    // question.
    if (marked == current) {
        ui::msgbox("Swap not done for " + marked + " and " + current);
        return;
    }
    if (ui::msgbox("Swap Player " + marked + " with " + current + "?", ui::buttons::yes_no) != ui::answer::yes) return;
    write_seedings_file(eventnum_, seedings_swapped(seed_advancers_, vs, vx));
    ui::do_events();
    refresh_seedings();
    ui::msgbox("Groups Swapped.");
}

// Stops at the last page and ignores the click while a page is being drawn. The number goes up
// before refresh_seedings, which draws whatever page current_page_ names.
void sescoresRR::next_page()
{
    if (!loaded() || drawing_busy_ || current_page_ + 1 > page_count_) return;
    ++current_page_;
    set_page_label();
    refresh_seedings();
}

void sescoresRR::previous_page()
{
    if (!loaded() || drawing_busy_ || current_page_ - 1 < 1) return;
    --current_page_;
    set_page_label();
    refresh_seedings();
}

void sescoresRR::print_page()
{
    if (loaded()) print_seedings_pages(current_page_, current_page_);
}

void sescoresRR::print_all_pages()
{
    if (loaded()) print_seedings_pages(1, page_count_);
}

// Prints the heading of one page and takes its number from current_page_, which
// print_seedings_pages therefore sets beforehand. The date and time are taken anew on each call,
// so later pages of a long job may carry a later time.
void sescoresRR::print_seedings_header(print::surface& p, bool first)
{
    // The job starts on a page of its own; a new page here for the first heading would leave a
    // blank sheet in front.
    if (!first) p.new_page();
    const sheet_stamp stamp = sheet_stamp_now();
    p.inches();
    p.font("Times New Roman", 14);
    p.bold(true);
    p.italic(true);
    p.underline(true);
    p.at(1.0, 0.15);
    p.text("GROUP SEEDINGS FOR THE SINGLE ELIMINATION DRAW");
    p.plain();
    p.font_size(12);
    p.x(7.0);
    p.line_text("Page " + text::str(current_page_));
    p.new_line();
    const auto at_underlined = [&p](double x, const std::string& t) {
        p.x(x);
        p.underline(true);
        p.text(t);
        // Switched off again at once, so that the next caption on the line is not underlined along
        // with the value.
        p.underline(false);
    };
    p.x(1.0);
    p.text("Tournament: ");
    at_underlined(2.0, text::trim(stamp.tournament));
    p.x(4.2);
    p.text("Date: ");
    at_underlined(4.7, stamp.date);
    p.x(5.7);
    p.text("Event: ");
    at_underlined(6.2, text::rtrim(event_name_));
    p.new_line();
    p.x(2.0);
    p.text("Time: " + stamp.time);
    p.x(5.7);
    p.text("Event #");
    at_underlined(6.2, event_code(eventnum_));
    p.new_line();
}

// Prints pages from to to as one job, with the same place lookup as the screen but the paper
// geometry and labels.
void sescoresRR::print_seedings_pages(int from, int to)
{
    const int remembered = current_page_;
    // Printing moves current_page_ along for the headings. The destructor puts the screen's page
    // back however the function is left, also when printing throws.
    struct restore {
        int& page;
        int value;
        ~restore() { page = value; }
    } back{current_page_, remembered};
    const int n = draw_size();
    const std::vector<int> order = bracket_order(n);
    const long advancers = static_cast<long>(groups_) * advancers_;
    auto job = print::begin_job("Group Seedings");
    print::surface& p = *job;
    // Pages are started by print_seedings_header, so automatic breaks are turned off to keep each
    // bracket on one sheet.
    p.page_breaks(false);
    for (int page = from; page <= to; ++page) {
        current_page_ = page;
        print_seedings_header(p, page == from);
        draw_bracket_frame(p, seedings_paper_geometry(), page_columns(n, page), round_count(n),
                           page_closing_caption(n));
        p.font_size(9);
        for (int j = 0; j < std::min(n, bracket_page_places); ++j) {
            const long v = seed_advancers_[static_cast<std::size_t>(order[page_position(n, page, j) - 1] - 1)];
            // Lines are 0.275 inches apart below the heading: the first place is at 1.05 + 0.275 =
            // 1.325, the second at 1.6.
            p.at(0.1, 1.05 + 0.275 * (j + 1));
            p.bold(v > advancers);
            p.cell_text(v > advancers ? "   Bye" : paper_seed_label(v, groups_, advancers_, n),
                        first_names_right(seedings_paper_geometry()));
            p.bold(false);
        }
        ui::do_events();
    }
    job->end_doc();
}
