#pragma once
// Master List Report: the whole master player list, 25 rows a page in full-name order,
// paged, jumped to a typed name, printed as shown or whole; a double click opens the
// player.
#include "data/stored_parts.h"
#include "platform/ui/controls.h"
#include "platform/ui/keys.h"
#include "platform/ui/screen.h"
#include "reports/master_list.h"

#include <vector>

namespace print {
class surface;
}

// The title of both printouts, in "Courier New" 8.25: the tournament name from column
// 30; the date and time, "Master List" from column 30 and "Page: " and the page number
// from column 60; an empty line, the column header and an empty line.
void print_title_block(print::surface& p, int page);

class pstatus2 : public ui::screen, public ui::stored_view {
public:
    pstatus2();

    // Each time the screen becomes active: the first page (the name box keeps its text).
    void activated() override;
    void fill_first_page();
    void jump_to_name();
    void next_page();
    void previous_page();
    void print_screen_list();
    void print_entire_list();

    // The master list's players.
    ui::stored_parts shown_parts() const override { return {stored::players()}; }
    // The page read again from its first player on (the first page when it showed none),
    // the selected player and the scroll kept.
    bool show_as_stored(const ui::stored_change&, bool made) override;

    ui::command_button *Print, *entirelist, *Command1, *Exit, *previous, *next;
    ui::list_box* List1;  // the column header
    ui::list_box* List;   // the page
    ui::label* Label1;
    ui::text_box* findname;

private:
    // Shows a page; each row carries its place in `page_`.
    void show_page(std::vector<master_row> rows);
    const master_row* row_at(int index) const;

    std::vector<master_row> page_;
    ui::busy_flag busy_;
};
