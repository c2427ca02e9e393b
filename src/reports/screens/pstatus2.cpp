/*
 * Shows the master player list one page at a time and prints either the rows on screen or the
 * whole list. Each page is read through a function that returns rows, and show_page puts them both
 * in the page_ vector and in the list box. Since the box sorts its own rows, each row stores its
 * index in page_, and row_at turns a screen row back into a player. List and page_ must therefore
 * be cleared and refilled together. Paging takes a full name from the rows on screen as its key,
 * so that key has to be copied before the rows are cleared.
 */
#include "reports/screens/pstatus2.h"

#include "data/settings.h"
#include "platform/print/jobs.h"
#include "platform/print/surface.h"
#include "platform/text/text.h"
#include "platform/ui/failures.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/kept_view.h"
#include "players/list_screens/list_report.h"
#include "players/list_screens/show_player_entry.h"
#include "reports/screens/desk_screens.h"

#include <functional>

namespace {

// Counts from 1: next_page needs at least this many rows and takes its key from the row at index
// 23.
constexpr int next_page_row = 24;

// Runs a page operation; a table that cannot be read leaves the list empty.
void read_page(const std::function<void()>& op)
{
    try {
        // The callers empty List and page_ before they come here, so when the read throws before
        // show_page runs, nothing of the former page is left on screen.
        op();
    } catch (...) {
        ui::report_failure("The master list cannot be read.\n", {}, ui::icon::exclamation);
    }
}

}  // namespace

void print_title_block(print::surface& p, int page)
{
    // The order of the calls forms the lines: text leaves the line open, so the date, the title
    // and the page number share one line, and line_text ends it.
    p.font("Courier New", 8.25);
    p.column(30);
    p.line_text(text::pad_right(settings_text(settings_in_use().tournament_name), 35));
    p.text(report_date_time());
    p.column(30);
    p.text("Master List");
    p.column(60);
    p.line_text("Page: " + text::str(page) + " ");
    p.new_line();
    p.line_text(master_list_header());
    p.new_line();
}

pstatus2::pstatus2()
    : ui::screen("pstatus2")
{
    set_caption("Master List Report");
    set_client_size_twips(9615, 6480);
    // The menu item and both print buttons share the one busy_ flag, so the three count as a
    // single print operation to the guard.
    add_report_file_menu(*this, ui::guarded(busy_, [this] { print_screen_list(); }), "Exit_menu");

    auto button = [this](const char* name, const char* caption, int left, int top, int width,
                         int height) {
        auto* b = add<ui::command_button>(name, left, top, width, height);
        b->set_caption(caption);
        return b;
    };
    Print = button("Print", "Print Screen List", 840, 0, 1575, 375);
    entirelist = button("entirelist", "Print Entire List", 2880, 0, 1575, 375);
    Command1 = button("Command1", "Select State", 5040, 0, 1575, 375);
    Exit = button("Exit", "Exit", 7560, 0, 1215, 375);
    List1 = add_header_list(*this, 240, 480, 9135, 240);
    // Starts at 720, which is where the header list ends (480 + 240), so the column header sits
    // directly on top of the rows.
    List = add<ui::list_box>("List", 240, 720, 9135, 5070);
    List->setFont(desk_list_font(8.25));
    // Sorting makes the box choose where a new row goes, so a row's position on screen need not
    // equal its index in page_.
    List->set_sorted(true);
    previous = button("previous", "Previous Page", 720, 5880, 1335, 495);
    Label1 = add<ui::label>("Label1", 2640, 5880, 1455, 255);
    Label1->set_caption("Enter Last Name");
    findname = add<ui::text_box>("findname", 4080, 5880, 2175, 285);
    next = button("next", "Next Page", 7200, 5880, 1335, 495);

    Print->on_click(ui::guarded(busy_, [this] { print_screen_list(); }));
    entirelist->on_click(ui::guarded(busy_, [this] { print_entire_list(); }));
    Exit->on_click([this] { close_screen(); });
    previous->on_click([this] { previous_page(); });
    next->on_click([this] { next_page(); });
    // Runs on every change of the text, so the page follows the name while it is being typed.
    findname->on_change([this] { jump_to_name(); });
    List->on_double_click([this] {
        if (const master_row* r = row_at(List->list_index()))
            show_player_entry(r->playernum, this);
    });
    set_state(ui::window_state::maximised);
}

void pstatus2::activated() { fill_first_page(); }

// Expects List to be empty, because the stored indexes start again at 0 and rows left from an
// earlier page would point at the wrong players. add_item returns the position where the row
// landed, and the index is attached there: if page_[2] sorts first, screen row 0 carries 2.
void pstatus2::show_page(std::vector<master_row> rows)
{
    page_ = std::move(rows);
    for (std::size_t i = 0; i < page_.size(); ++i)
        List->set_item_data(List->add_item(page_[i].text), static_cast<int>(i));
}

// Gives null for an index outside the list, such as when nothing is selected, and for a row whose
// stored index is not in page_. The pointer refers into page_ and is valid only until page_ is
// cleared or replaced.
const master_row* pstatus2::row_at(int index) const
{
    if (index < 0 || index >= List->count())
        return nullptr;
    const int place = List->item_data(index);
    return place >= 0 && place < static_cast<int>(page_.size()) ? &page_[static_cast<std::size_t>(place)]
                                                                : nullptr;
}

bool pstatus2::show_as_stored(const ui::stored_change&, bool made)
{
    // A page not shown yet (no header line) is shown on activation.
    if (!made || List1->count() == 0) return true;
    const master_row* first = row_at(0);
    // Copied as a string because first points into page_, which is cleared below.
    const std::string from = first ? first->fullname : std::string();
    // Must be created while the old rows are still there, and it lives until the return, after the
    // new rows are in. Rows are identified by player number, so the selection follows the player
    // even if an insertion has shifted the rows.
    const ui::kept_list_view kept(List, [this](const ui::list_box&, int i) {
        const master_row* r = row_at(i);
        return r ? std::to_string(r->playernum) : std::string();
    });
    List->clear_items();
    page_.clear();
    read_page([&] { show_page(from.empty() ? master_first_page() : master_jump(from)); });
    return true;
}

void pstatus2::fill_first_page()
{
    List->clear_items();
    page_.clear();
    List1->clear_items();
    List1->add_item(master_list_header());
    read_page([this] { show_page(master_first_page()); });
}

void pstatus2::jump_to_name()
{
    List->clear_items();
    page_.clear();
    List1->clear_items();
    List1->add_item(master_list_header());
    read_page([this] { show_page(master_jump(findname->text())); });
}

void pstatus2::next_page()
{
    // A shorter page is taken as the last one, and the check also ensures that the row read below
    // exists.
    if (List->count() < next_page_row)
        return;
    const std::string after = row_at(next_page_row - 1)->fullname;
    List->clear_items();
    page_.clear();
    read_page([&] { show_page(master_next_page(after)); });
}

void pstatus2::previous_page()
{
    // With no rows on screen the key is an empty string, and the read is still made.
    const master_row* first = row_at(0);
    const std::string from = first ? first->fullname : std::string();
    List->clear_items();
    page_.clear();
    read_page([&] { show_page(master_previous_page(from)); });
}

void pstatus2::print_screen_list()
{
    // Prints the texts as they stand in the list box without reading the data again, always as
    // page 1. Only print_error is handled here; any other exception passes to the caller.
    try {
        auto p = print::begin_job("Master List");
        print_title_block(*p, 1);
        for (int i = 0; i < List->count(); ++i) {
            // The selection trails one row behind the printing, so after 25 rows the row at index
            // 23 is left selected.
            if (i > 0)
                List->set_list_index(i - 1);
            p->line_text(List->item_text(i));
        }
        p->end_doc();
    } catch (const print::print_error&) {
        ui::report_failure("The report could not be printed.\n", {}, ui::icon::exclamation);
        return;
    }
    ui::msgbox("Report printed.");
}

void pstatus2::print_entire_list()
{
    // Reading and printing have separate try blocks so that each failure gets its own message, and
    // no print job is begun until the lines have been read.
    std::optional<std::vector<std::string>> lines;
    try {
        lines = master_entire_list();
    } catch (...) {
        ui::report_failure("The master list cannot be read.\n", {}, ui::icon::exclamation);
        return;
    }
    // No value means there is nothing to print, and the method ends without a message. An empty
    // vector is different: it still prints the title block.
    if (!lines)
        return;
    try {
        auto p = print::begin_job("Master List");
        print_title_block(*p, 1);
        for (const std::string& line : *lines) p->line_text(line);
        p->end_doc();
    } catch (const print::print_error&) {
        ui::report_failure("The report could not be printed.\n", {}, ui::icon::exclamation);
        return;
    }
    ui::msgbox("Report printed.");
}
