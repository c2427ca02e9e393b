/*
 * Prints the tournament's events as a table with a blank line after each row. print_events_listing
 * reads the rows, opens the print job and passes the job on as the surface;
 * print_events_listing_to does the layout alone and ends the document.
 */
#include "events/screens/events_listing.h"

#include "data/settings.h"
#include "events/event_rules.h"
#include "platform/files/files.h"
#include "platform/print/jobs.h"
#include "platform/text/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/failures.h"

void print_events_listing_to(print::surface& p, std::string_view tournament_name,
                             const std::vector<event_row>& events, double start_date)
{
    p.font("Times New Roman", 12);
    p.inches();
    p.new_line();
    p.x(2.6);
    p.line_text(text::rtrim(tournament_name));
    p.x(3.5);
    p.line_text("EVENTS LISTING");
    p.new_line();
    p.x(0.6);
    p.text("Event #");
    p.x(1.5);
    p.text("Event Name");
    p.x(4.0);
    p.text("Day");
    p.x(5.0);
    p.text("Time");
    p.x(6.0);
    p.line_text("Price");
    p.new_line();
    for (const auto& e : events) {
        p.x(0.6);
        p.text(text::format_number(e.eventnum, "00"));
        p.x(1.5);
        p.cell_text(e.name, 3.95);
        p.x(4.0);
        // An event without a day, or whose day yields no name, leaves the column blank; the period
        // is added only to a name.
        const std::string day = e.day ? event_day_name(start_date, *e.day) : "";
        p.text(day.empty() ? day : day + ".");
        p.x(5.0);
        p.text(e.time);
        p.x(6.0);
        // Price units are ten-thousandths of a dollar: 125000 prints as $12.50.
        p.line_text(text::format_number(static_cast<double>(e.price.units) / 10000.0, "$##0.00"));
        p.new_line();
    }
    p.end_doc();
}

void print_events_listing()
{
    try {
        // Everything is read before the job begins, so a failure prints nothing.
        const std::vector<event_row> events = read_all_events();
        // The job belongs to the try block, so it is destroyed before either the failure message
        // or "Report printed" is shown.
        auto job = print::begin_job("Events Listing");
        print_events_listing_to(*job, settings_text(settings_in_use().tournament_name), events,
                                settings_in_use().start_date);
    } catch (...) {
        ui::report_failure("The events listing was not printed: ");
        return;
    }
    ui::msgbox("Report printed");
}
