/*
 * Builds the all-events report as fixed-width text and prints it. events_report_line gives each
 * field its place by padding and literal blanks, and the headings are spaced by literals of their
 * own, so a column changed in one has to be changed in the others. report_line_eventnum reads the
 * event number back out of a finished line, which therefore has to begin with it.
 * print_events_report takes lines already built and adds only the title and headings.
 */
#include "events/screens/events_report.h"

#include "events/event_rules.h"
#include "platform/print/surface.h"
#include "platform/text/text.h"

namespace {

std::string yes_no(int flag) { return flag == 1 ? "Y" : "N"; }

std::string two_digits(long n) { return text::format_number(static_cast<double>(n), "00"); }

}  // namespace

std::string events_report_line(const event_row& e, double start_date)
{
    // Type 1 limits by rating, 2 by age and 3 by both; with any other type the limit columns stay
    // blank.
    const bool age = e.ety == 2 || e.ety == 3;
    const bool rating = e.ety == 1 || e.ety == 3;

    std::string age_limit = "  ";
    // 99 counts as no age limit and stays blank, while 0 or a negative limit prints "00". The
    // blanks are as wide as the digits, so later columns do not move.
    if (age && e.acr != 99) age_limit = two_digits(e.acr < 1 ? 0 : e.acr);
    std::string rating_limit = "    ";
    if (rating && e.rcr > 0 && e.rcr != 9999)
        rating_limit = text::format_number(e.rcr, "0000");
    std::string minimum = "    ";
    if (rating && e.mnr > 0) minimum = text::format_number(e.mnr, "0000");

    // A day outside the week keeps its three places blank, so the columns after it stay
    // where the heading puts them.
    const std::string day = text::pad_right(e.day ? event_day_name(start_date, *e.day) : "", 3);
    // "A" also stands for a missing value or one outside 1 and 2.
    std::string sex = "A";
    if (e.sex == 1) sex = "M";
    if (e.sex == 2) sex = "F";

    std::string line;
    line += text::format_number(e.eventnum, "000");
    line += " " + text::pad_right(e.name, 30);
    line += " " + day;
    line += " " + text::pad_left(e.time, event_time_len) + "m";
    // The two forced dollar digits keep the width at six: 50000 units print as $05.00. From $100
    // the field grows and pushes the rest of the line right.
    line += " " + text::format_number(static_cast<double>(e.price.units) / 10000.0, "$#00.00");
    line += "  " + two_digits(e.tyg);
    line += "  " + two_digits(e.sdo);
    line += " " + yes_no(e.dbl);
    line += "  " + yes_no(e.tem);
    line += "  " + text::format_number(e.emg, "0");
    line += "  " + text::format_number(e.pmg, "0");
    line += "   " + sex;
    line += "   " + two_digits(e.adv);
    line += "  " + age_limit;
    line += " " + rating_limit;
    line += " " + minimum;
    // A maximum of 128 takes three places and moves the two flags after it by one.
    line += "  " + two_digits(e.mxe < 0 ? 0 : e.mxe);
    line += "   " + yes_no(e.dis);
    line += "    " + yes_no(e.irt);
    return line;
}

std::optional<int> report_line_eventnum(std::string_view line)
{
    // A line shorter than three characters fails the size test, and a heading fails the digit
    // test. Only three digits reach stoi, so it can neither throw nor overflow: "007" gives 7.
    const std::string digits = text::left(line, 3);
    if (digits.size() != 3) return std::nullopt;
    for (char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    return std::stoi(digits);
}

std::string events_report_heading1()
{
    return "Event " + text::pad_right("Event Name", 30) + "Day " + "Time " +
           "   Price  Pnt Sd  D T RR  SE  Sx Adv  Age Rtng Min  Max  Dsb KRB";
}

std::string events_report_heading2()
{
    return "  #" + text::space(50) + "       Ot  b m Gms Gms         Lmt Lmt Rtng  Ety      Snd";
}

std::string events_report_print_heading1()
{
    return "Event " + text::pad_right("Event Name", 30) + "Day " + "Time " +
           "   Price  Pnt Sd  D T RR SE Sx Adv  Age Rtng Min  Max  Dsb KRB";
}

std::string events_report_print_heading2()
{
    return "  #" + text::space(50) + "      Ot  b m Fmt Gms Fmt Gms         Lmt Lmt Rtng  Ety      Snd";
}

std::string events_report_title(std::string_view tournament_name)
{
    return std::string(tournament_name) + "\r\nEVENTS LISTING\r\n";
}

void print_events_report(print::surface& p, std::string_view tournament_name,
                         std::string_view today, const std::vector<std::string>& lines)
{
    // The columns are aligned by character count, which holds only in a fixed-pitch font.
    p.font("Courier New", 10);
    p.line_text(text::rtrim(tournament_name));
    p.line_text("EVENTS LISTING   " + std::string(today));
    p.new_line();
    // A Courier character is 0.6 of the font size wide, so 108 characters take 9 inches at 10
    // points but 7.2 at 8 points.
    p.font_size(8);
    p.line_text(events_report_print_heading1());
    p.line_text(events_report_print_heading2());
    for (const auto& line : lines)
        p.line_text(line);
    p.end_doc();
}
