#include "players/list_screens/list_report.h"

#include "data/settings.h"
#include "platform/print/jobs.h"
#include "platform/print/surface.h"
#include "platform/text/text.h"
#include "platform/sys/clock.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/failures.h"

#include <algorithm>


namespace {

constexpr int title_column = 30;

}  // namespace

std::string report_date_time() { return sys::clock::printed_at(); }

void print_list_lines(print::surface& p, const list_report& r)
{
    p.font("Courier New", r.font_size);
    p.column(title_column);
    p.line_text(settings_text(settings_in_use().tournament_name) + r.title);
    p.column(title_column);
    p.line_text(report_date_time());
    p.new_line();
    // The header and the rows are one table of fixed-width columns, so they print in one
    // size: the list's own, or as much smaller as the widest row (blanks at its end aside)
    // needs to fit the paper, down to the smallest size a cell is made; a row still wider
    // is cut at the paper's edge, as a name in a cell is.
    const auto fits = [&p, &r] {
        return std::all_of(r.rows.begin(), r.rows.end(),
                           [&p](const std::string& row) { return p.text_width(text::rtrim(row)) <= p.page_width(); });
    };
    while (!fits() && p.font_size() > print::smallest_cell_points)
        p.font_size(std::max(print::smallest_cell_points, p.font_size() - 0.5));
    p.line_text(r.header);
    p.new_line();
    for (const auto& row : r.rows) {
        if (p.text_width(text::rtrim(row)) <= p.page_width()) {
            p.line_text(row);
        } else {
            p.cell_text(text::rtrim(row), p.page_width(), p.font_size());
            p.new_line();
        }
    }
    p.font_size(r.font_size);
    p.new_line();
    for (const auto& line : r.closing_lines) p.line_text(line);
}

bool print_list_report(const list_report& r)
{
    try {
        auto p = print::begin_job(r.job_name);
        print_list_lines(*p, r);
        p->end_doc();
    } catch (...) {
        ui::report_failure("The report could not be printed: ");
        return false;
    }
    if (!r.closing_message.empty()) ui::msgbox(r.closing_message);
    return true;
}
