#pragma once
// The print of a list screen: two title lines from column 30 (the tournament name with
// the report's title, then the date and time), the header line, every row as listed and
// the closing lines, in "Courier New". Rows that run past the foot of a page go on to
// the next page; the titles stand on the first page only. The header and the rows print
// in one size, so that every column stands under its heading: where a row is wider than
// the paper, all of them as much smaller as it needs, down to the smallest size a cell is
// made, and a row still wider is cut at the paper's edge (print::surface::cell_text).
#include <string>
#include <vector>

namespace print {
class surface;
}

struct list_report {
    std::string title;                       // follows the tournament name: " - Team List "
    double font_size = 10;                   // points
    std::string header;                      // the header line
    std::vector<std::string> rows;           // in list order
    std::vector<std::string> closing_lines;  // after the empty line that follows the rows
    std::string closing_message;             // shown when the job is sent; "" for none
    std::string job_name = "List";           // names the print job (and a PDF printout)
};

// The date and time a report prints under its title: "MM-DD-YYYY  hh:mm:ss", from the
// program's clock.
std::string report_date_time();

// Draws the report on `p` (without ending the document). The tournament name comes from
// the tournament settings in memory, the date and time from the program's clock.
void print_list_lines(print::surface& p, const list_report& r);

// Prints the report as one job and shows its closing message. A printer or file failure
// is shown in a message and nothing is reported as printed; returns whether it printed.
bool print_list_report(const list_report& r);
