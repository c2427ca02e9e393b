/*
 * Chooses, orders and prints the entrants of one event. The steps depend on each other: the sort
 * key must be filled in before order_for_printout runs, and print_event_entrants_to prints the
 * vector in the order it is given without sorting or filtering. It keeps the page count and
 * decides when the next page begins.
 */
#include "events/screens/event_printout.h"

#include "data/keys.h"
#include "platform/print/surface.h"
#include "platform/text/text.h"

#include <algorithm>

bool printout_lists(bool individuals, int event_dbl, int event_tem,
                    std::optional<int> entrant_dblstm, std::optional<int> entrant_team)
{
    if (individuals) return true;
    // Doubles is tested before team, so an event flagged as both lists its pairs. An empty entrant
    // value never equals 1 or 0, so such an entrant is left out here and below.
    if (event_dbl == 1) return entrant_dblstm == 1;
    // A team event answered No lists the teams alone: the members have entries of their
    // own in it, which a No leaves out as the question promises.
    if (event_tem == 1) return entrant_team == 1;
    return entrant_dblstm == 0;
}

std::string printout_sort_key(int rating, std::string_view lname, std::string_view fname,
                              long playernum)
{
    // The padding makes text order agree with number order: 950 becomes "0950" and ranks below
    // "1200", where a bare "950" would rank above it.
    const std::string r = rating < 1 ? std::string("0000") : text::zero_pad(rating, 4);
    return r + std::string(lname) + " " + std::string(fname) + "  " + text::zero_pad(playernum, 4);
}

void order_for_printout(std::vector<printout_entrant>& entrants)
{
    // The work list sorts ascending in the program's text order, each new entry after
    // those equal to it, and is printed from its end.
    std::stable_sort(entrants.begin(), entrants.end(),
                     [](const printout_entrant& a, const printout_entrant& b) {
                         return text::collate(a.sort_key, b.sort_key) < 0;
                     });
    // Sorting with a descending comparison instead would not give the same list, because equal
    // keys a, b would stay a, b; here they come out b, a.
    std::reverse(entrants.begin(), entrants.end());
}

namespace {

void print_header(print::surface& p, std::string_view tournament_name,
                  std::string_view event_name, int page)
{
    p.new_line();
    p.x(2.6);
    p.text(text::rtrim(tournament_name));
    p.x(6.7);
    p.line_text("p. " + std::to_string(page));
    p.x(4.0);
    p.line_text(event_name);
    p.new_line();
    p.x(1.0);
    p.text("NAME");
    p.x(4.4);
    p.text("RATING");
    p.x(5.5);
    p.line_text("STATE");
    p.line_text(" ");
}

}  // namespace

void print_event_entrants_to(print::surface& p, std::string_view tournament_name,
                             std::string_view event_name,
                             const std::vector<printout_entrant>& entrants)
{
    p.inches();
    p.font("Times New Roman", 12);
    int page = 1;
    // The heading waits for the next entrant, so a page filled by the last one starts no empty
    // page. With no entrants, only the closing count is printed.
    bool header_due = true;
    for (const auto& e : entrants) {
        if (header_due) {
            if (page > 1) p.new_page();
            print_header(p, tournament_name, event_name, page);
            header_due = false;
        }
        p.x(0);
        p.cell_text(text::rtrim(e.korbanum), 0.95);
        p.x(1.0);
        p.cell_text(text::rtrim(e.lname) + ", " + text::rtrim(e.fname), 4.35);
        p.x(4.4);
        // These are the ratings keyed "0000", so UR entrants come at the end of a sorted list.
        p.text(e.rating <= 0 ? std::string(" UR") : text::str(e.rating));
        p.x(5.5);
        p.line_text(text::rtrim(e.state));
        if (p.y() > printout_page_end_in) {
            ++page;
            header_due = true;
        }
    }
    p.new_line();
    p.line_text(std::to_string(entrants.size()) + " players in this event");
    p.end_doc();
}
