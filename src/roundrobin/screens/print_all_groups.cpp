/*
 * Prints a heading of tournament, event and print time, then the lines all_groups_band_lines
 * builds from the grid's cells. The second form opens a print job, hands it to the first and ends
 * the document.
 */
#include "roundrobin/screens/print_all_groups.h"

#include "data/settings.h"
#include "platform/print/jobs.h"
#include "platform/text/text.h"
#include "platform/sys/clock.h"
#include "platform/sheet/sheet.h"
#include "roundrobin/all_groups.h"
#include "roundrobin/draw_tables.h"

void print_all_groups(print::surface& p, int eventnum, const ui::sheet& groups)
{
    const draw_event e = read_draw_event(eventnum);
    const std::string name = e.found ? text::pad_right(e.name, 30) : std::string();
    p.font("Courier New", 9);
    constexpr int title_column = 30;
    p.column(title_column);
    p.line_text(settings_text(settings_in_use().tournament_name));
    p.column(title_column);
    // A null name tells the title that the event's row was not found.
    p.line_text(all_groups_event_title(eventnum, e.found ? &name : nullptr));
    p.column(title_column);
    p.line_text(sys::clock::printed_at());
    p.new_line();
    for (const std::string& line :
         all_groups_band_lines(groups.rows(), groups.cols(),
                               [&](int r, int c) { return groups.cell(r, c); })) {
        if (line.empty()) p.new_line();
        else p.line_text(line);
    }
}

void print_all_groups(int eventnum, const ui::sheet& groups)
{
    auto p = print::begin_job("Round Robin Groups");
    print_all_groups(*p, eventnum, groups);
    // Reached only when the listing printed without throwing.
    p->end_doc();
}
