#include "exchange/list_imports.h"

#include "data/player_row.h"
#include "exchange/list_text.h"
#include "platform/files/field_notes.h"
#include "platform/text/text.h"

#include <array>

namespace exchange {

namespace {

constexpr std::string_view blank = " ";
constexpr std::string_view no_date = "1/1/1901";

// A cell of a line as it is read: a view into the line (or into a constant), nothing when
// the line does not reach it.
using cell_text = std::optional<std::string_view>;

// An empty cell as a single blank.
std::string_view filled(std::string_view cell)
{
    return cell.empty() ? blank : cell;
}

// The cell at a position, filled; nothing past the end of the line.
[[gnu::always_inline]] inline cell_text filled_cell(const std::vector<std::string_view>& cells, int position)
{
    if (auto c = cell_at(cells, position))
        return filled(*c);
    return std::nullopt;
}

// What a line gives a known player for a field: nothing when the cell is empty or blank,
// so the stored value stays.
cell_text known(cell_text cell)
{
    if (!cell || cell->empty())
        return std::nullopt;
    if (cell->front() != ' ')
        return cell;
    if (cell->find_first_not_of(' ') == std::string_view::npos)
        return std::nullopt;
    return cell;
}

// Sets a value of a line made over and over, in the room its text had on the line
// before; nothing leaves it without value.
void put(std::optional<std::string>& value, std::string_view text)
{
    if (value) {
        value->clear();
        value->append(text.data(), text.size());
    } else {
        value.emplace(text);
    }
}
void put(std::optional<std::string>& value, cell_text text)
{
    if (text)
        put(value, *text);
    else
        value.reset();
}

// How a list stores the dates of its cells.
struct date_reading {
    date_order order = date_order::month_first;
    bool rewrite = false;  // a date is stored "mm/dd/yyyy" (so is every date of a day-first list)
};

// What a date cell stores: a blank cell and "LIFE" as they stand, a date that reads in
// the list's order as written or rewritten "mm/dd/yyyy"; nothing for a cell that is no
// date, which is never stored as some other day.
// The text is the cell itself or, rewritten, held in `rewritten`.
std::optional<std::string_view> stored_date_text(std::string_view cell, const date_reading& r,
                                                 std::string& rewritten)
{
    const std::string_view t = text::trim_view(cell);
    if (t.empty() || text::equal_ignoring_case(t, "LIFE"))
        return cell;
    const auto d = date_in_cell(t, r.order);
    if (!d)
        return std::nullopt;
    if (r.rewrite || r.order == date_order::day_first) {
        rewritten = text::format_date(*d, "mm/dd/yyyy");
        return rewritten;
    }
    return cell;
}

// A date field of a line: a new player takes the cell's date (a blank past the end of the
// line), a known player only a cell with a date in it. A cell that is no date is named in
// the line's unread fields and stored for neither: the known player keeps his date, a new
// player gets none (a blank).
void date_field(player_line& p, const char* field, cell_text cell, const date_reading& r,
                std::optional<std::string>& on_add, std::optional<std::string>* on_update)
{
    if (on_update)
        on_update->reset();
    if (!cell) {
        put(on_add, blank);
        return;
    }
    std::string rewritten;
    const auto stored = stored_date_text(*cell, r, rewritten);
    if (!stored) {
        p.unread.push_back({p.line, field, std::string(*cell)});
        put(on_add, blank);
        return;
    }
    if (on_update && known(cell))
        put(*on_update, *stored);
    put(on_add, *stored);
}

// The rating of a line: a new player takes the cell's whole number (0 past the end of the
// line), a known player only a cell with a number in it. A cell that is no number, or a
// number below 0 (no rating is), is named in the line's unread fields: the known player
// keeps his rating, a new player gets none (0). A number the field cannot hold refuses
// the line: false, the refusal in `out`.
// The number a cell of one to five plain digits spells (most ratings), read without the
// general number rule, which gives it the same value; nothing for any other cell.
std::optional<int> plain_rating_digits(std::string_view cell)
{
    if (cell.empty() || cell.size() > 5)
        return std::nullopt;
    int n = 0;
    for (const char c : cell) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n <= 32767 ? std::optional<int>(n) : std::nullopt;
}

bool rating_field(player_line& p, cell_text cell, list_reading& out)
{
    p.on_add.rating = 0;
    p.on_update.rating.reset();
    if (!cell)
        return true;
    if (const auto plain = plain_rating_digits(*cell)) {
        p.on_add.rating = *plain;
        if (known(cell))
            p.on_update.rating = *plain;
        return true;
    }
    if (!text::reads_as_number(*cell) || text::val(*cell) < 0) {
        p.unread.push_back({p.line, "rating", std::string(*cell)});
        return true;
    }
    auto r = rating_number(*cell);
    if (!r) {
        out.refused = line_refusal{p.line, "the rating " + text::trim(*cell) + " is outside 0 to 32767"};
        return false;
    }
    p.on_add.rating = *r;
    if (known(cell))
        p.on_update.rating = *r;
    return true;
}

// What the progress display shows as a line's rating: the number read, or the cell as
// written when it is no number (the player then keeps his own or gets none).
std::string shown_rating(const player_line& p, int rating)
{
    for (const unread_field& f : p.unread)
        if (f.field == "rating")
            return f.text;
    return std::to_string(rating);
}

// The order of a list's dates, from the date cells at `positions` of the records that
// `records` (a copy) reads on from where it stands; a line that stops the reading is left
// to the reading itself to refuse.
date_order_finder find_date_order(list_record_reader records, std::initializer_list<int> positions)
{
    date_order_finder finder;
    std::vector<std::string_view> cells;
    while (!finder.settled() && records.next(cells))
        for (int position : positions)
            if (position != 0)
                if (auto c = cell_at(cells, position))
                    finder.see(*c, records.line());
    return finder;
}

// The date reading a finder settled on, told to the notes when given.
date_reading dates_of(const date_order_finder& finder, bool rewrite, list_notes* notes)
{
    const date_reading r{finder.order(), rewrite};
    if (notes) {
        *notes = {};
        if (r.order == date_order::day_first) {
            notes->day_first = true;
            notes->day_first_line = finder.day_first_line();
            notes->day_first_cell = finder.day_first_cell();
        }
    }
    return r;
}

// Notes a cell stored with a blank for a tab or line break (`text` as it stood), against
// the line its record starts on.
void note_blanked_cell(list_notes* notes, long line, int position, std::string_view text)
{
    if (notes)
        notes->blanked_cells.field(text, "line " + std::to_string(line) + ", cell " + std::to_string(position),
                                   list_cell_format);
}

// Notes what the record just read brought: the lines it joined to its first, and its
// cells stored with a blank for a tab or line break.
void note_record(const list_record_reader& records, list_notes* notes)
{
    if (notes)
        notes->joined_lines += records.joined();
    for (const quoted_cell_splitter::blanked_cell& c : records.blanked())
        note_blanked_cell(notes, records.line(), c.position, c.text);
}

// A line that holds a control character the list does not allow there.
line_refusal holds_refusal(long number, const std::string& what)
{
    return line_refusal{number, "it holds " + what};
}

// The start of every check of a line: control characters other than `allowed`.
std::optional<line_refusal> control_refusal(std::string_view line, long number,
                                            std::string_view allowed)
{
    if (auto what = control_character_in(line, allowed))
        return holds_refusal(number, *what);
    return std::nullopt;
}

// What ends a reading once its records run out: the refusal of the line that stopped it,
// nothing at the end of the file.
std::optional<line_refusal> end_of(const list_record_reader& records)
{
    if (const auto& stop = records.stopped())
        return stop_refusal(*stop);
    return std::nullopt;
}

// The membership number of a line: nothing when it stops the list (refused is set),
// 0 when the line is passed over; a cell that holds something and reads 0 is named in
// the notes.
std::optional<std::int64_t> line_membership(cell_text cell, long number,
                                            list_reading& out, list_notes* notes)
{
    if (!cell)
        return 0;
    auto n = membership_number(*cell);
    if (!n)
        out.refused = line_refusal{number, "the membership number " + text::trim(*cell) +
                                               " has more than " +
                                               std::to_string(membership_digits) + " digits"};
    else if (*n == 0 && notes) {
        const std::string shown = text::trim(files::one_line(*cell));
        if (!shown.empty())
            notes->passed_over.push_back("line " + std::to_string(number) + ": " + shown);
    }
    return n;
}

// A new player's full name, made of the names as the master list stores them (each cut to
// its field): the last name without its surrounding blanks, a blank, the first name. Where
// the whole is longer than the full-name field, the last name gives up its end, so that
// the first name stays whole. Made in `name`, in the room it had.
void full_name_into(std::string& name, std::string_view last, std::string_view first)
{
    static const auto last_width = static_cast<std::size_t>(player_field_width(player_field::lname));
    static const auto first_width = static_cast<std::size_t>(player_field_width(player_field::fname));
    static const long full_width = player_field_width(player_field::fullname);
    // A text of no more bytes than a width has no more characters either: the usual
    // short name is neither cut nor counted.
    std::string last_cut, first_cut;
    if (last.size() > last_width)
        last = last_cut = text::left(last, static_cast<long>(last_width));
    if (first.size() > first_width)
        first = first_cut = text::left(first, static_cast<long>(first_width));
    const std::string_view l = text::trim_view(last);
    if (static_cast<long>(l.size() + 1 + first.size()) > full_width &&
        text::length(l) + 1 + text::length(first) > full_width) {
        name = text::rtrim(text::left(l, full_width - 1 - text::length(first))) + " " + std::string(first);
        return;
    }
    name.clear();
    name.append(l).append(" ").append(first);
}

std::string full_name(std::string_view last, std::string_view first)
{
    std::string name;
    full_name_into(name, last, first);
    return name;
}

// A name cell as last and first name: split at the first comma (",N/A" appended when it
// has none); the last name keeps its leading blanks, the first name is trimmed. The
// full name is made of the names as stored (cut to 30).
struct split_name {
    std::string shown, lname, fname, fullname;
};
split_name name_at_comma(std::string_view cell)
{
    std::string name(cell);
    if (name.find(',') == std::string::npos)
        name += ",N/A";
    const std::size_t comma = name.find(',');
    split_name n;
    n.shown = name;
    n.lname = text::left(text::rtrim(name.substr(0, comma)), 30);
    n.fname = text::left(text::trim(name.substr(comma + 1)), 30);
    n.fullname = full_name(filled(n.lname), filled(n.fname));
    return n;
}

// ---- headed lists --------------------------------------------------------------------

enum column {
    c_member, c_lname, c_fname, c_address1, c_address2, c_city, c_state, c_zip, c_rating,
    c_sex, c_edate, c_bday, c_country, c_lplayed, column_count
};

struct header_name {
    const char* name;
    column field;
    bool anywhere = false;  // matches a cell that contains it
};

struct headed_layout {
    char separator;
    std::vector<header_name> names;
    bool rewrite_dates;       // dates that read as dates become "mm/dd/yyyy"
    bool stores_extras;       // country and last-played date of new players
};

const headed_layout ratings_layout{
    '\t',
    {{"MEMBER ID", c_member}, {"ID", c_member}, {"LASTNAME", c_lname}, {"LAST NAME", c_lname},
     {"FIRSTNAME", c_fname}, {"FIRST NAME", c_fname}, {"ADDRESS1", c_address1},
     {"ADDRESS 1", c_address1}, {"ADDRESS2", c_address2}, {"ADDRESS 2", c_address2},
     {"CITY", c_city}, {"STATE", c_state}, {"ZIP", c_zip}, {"ZIPCODE", c_zip},
     {"RATING", c_rating}, {"SEX", c_sex}, {"EDATE", c_edate}, {"EXPIRATION", c_edate},
     {"DOB", c_bday}, {"BIRTHDATE", c_bday}},
    false, false};

const headed_layout ostrow_layout{
    ';',
    {{"MEMBERID", c_member, true}, {"LASTNAME", c_lname}, {"FIRSTNAME", c_fname},
     {"ADDRESS1", c_address1}, {"ADDRESS2", c_address2}, {"CITY", c_city}, {"STATE", c_state},
     {"ZIPCODE", c_zip}, {"COUNTRY", c_country}, {"RATING", c_rating}, {"SEX", c_sex},
     {"EXPIRATIONDATE", c_edate}, {"LASTPLAYED", c_lplayed}, {"DOB", c_bday}},
    true, true};

std::optional<line_refusal> read_headed_list(std::string_view bytes, const headed_layout& layout,
                                             const line_sink& sink, list_notes* notes)
{
    list_reading out;
    list_record_reader records(bytes, layout.separator, layout.separator == '\t' ? "\t" : "");

    // The column of each field: every match counts, so the rightmost wins.
    std::vector<std::string_view> header;
    if (!records.next(header))
        return end_of(records);
    std::array<int, column_count> columns{};
    for (std::size_t i = 0; i < header.size(); ++i) {
        const std::string cell = text::upper(header[i]);
        for (const header_name& h : layout.names)
            if (h.anywhere ? cell.find(h.name) != std::string::npos : cell == h.name)
                columns[h.field] = static_cast<int>(i + 1);
    }
    if (columns[c_member] == 0) {
        out.refused = line_refusal{1, "the header names no membership-number column"};
        return out.refused;
    }
    const int header_cells = static_cast<int>(header.size());
    records.set_record_cells({header_cells, header_cells});

    const date_reading dates = dates_of(
        find_date_order(records, {columns[c_edate], columns[c_bday], layout.stores_extras ? columns[c_lplayed] : 0}),
        layout.rewrite_dates, notes);

    std::vector<std::string_view> cells;
    // One line made over and over: every value below is set for each line (its texts
    // keep their room from line to line).
    player_line p;
    while (records.next(cells)) {
        const long number = records.line();
        note_record(records, notes);
        for (std::string_view& c : cells)
            if (c == "NULL")
                c = {};
        // What the line supplies for a field: nothing when the list has no such column
        // or the line stops short of it.
        std::array<cell_text, column_count> given;
        for (int f = 0; f < column_count; ++f)
            if (columns[f] != 0)
                given[f] = filled_cell(cells, columns[f]);
        auto supplied = [&](column f) { return given[f]; };
        // A new player's value: the cell, a blank past the end of the line, the
        // default when the list has no such column.
        auto for_new = [&](column f, std::string_view missing_column) {
            if (columns[f] == 0)
                return missing_column;
            return supplied(f).value_or(blank);
        };

        const auto membership = line_membership(supplied(c_member), number, out, notes);
        if (!membership)
            return out.refused;
        if (*membership == 0)
            continue;

        p.line = number;
        p.membership = *membership;
        p.unread.clear();
        if (!rating_field(p, supplied(c_rating), out))
            return out.refused;
        if (!sink)
            continue;  // checked
        // A date column the list lacks gives a new player the list's default date.
        auto date = [&](column f, const char* field, std::optional<std::string>& on_add,
                        std::optional<std::string>* on_update) {
            if (columns[f] == 0) {
                std::string rewritten;
                put(on_add, *stored_date_text(no_date, dates, rewritten));  // a date in any order
                if (on_update)
                    on_update->reset();
            } else
                date_field(p, field, supplied(f), dates, on_add, on_update);
        };
        player_values& a = p.on_add;
        put(a.lname, for_new(c_lname, "N/A"));
        put(a.fname, for_new(c_fname, blank));
        put(a.address1, for_new(c_address1, blank));
        put(a.address2, for_new(c_address2, blank));
        put(a.city, for_new(c_city, blank));
        put(a.state, for_new(c_state, blank));
        put(a.zip, for_new(c_zip, blank));
        put(a.telnum, blank);
        put(a.club, blank);
        put(a.sex, for_new(c_sex, blank));
        put(a.country, layout.stores_extras ? for_new(c_country, blank) : blank);
        full_name_into(p.fullname, *a.lname, *a.fname);

        player_values& u = p.on_update;
        put(u.address1, known(supplied(c_address1)));
        put(u.address2, known(supplied(c_address2)));
        put(u.city, known(supplied(c_city)));
        put(u.state, known(supplied(c_state)));
        put(u.zip, known(supplied(c_zip)));
        put(u.sex, known(supplied(c_sex)));
        date(c_edate, "expiration date", a.edate, &u.edate);
        date(c_bday, "birth date", a.bday, &u.bday);
        if (layout.stores_extras)
            date(c_lplayed, "last played", a.lplayed, nullptr);
        else
            a.lplayed.reset();

        p.shown_rating = shown_rating(p, *a.rating);
        const std::string_view shown_name = supplied(c_fname).value_or(blank);
        p.shown_name.clear();
        p.shown_name.append(shown_name.data(), shown_name.size());
        sink(p);
    }
    return end_of(records);
}

}  // namespace

line_refusal stop_refusal(const list_stop& stop)
{
    return holds_refusal(stop.line, stop.control_character);
}

std::optional<line_refusal> read_ratings_list(std::string_view bytes, const line_sink& sink,
                                              list_notes* notes)
{
    return read_headed_list(bytes, ratings_layout, sink, notes);
}

std::optional<line_refusal> read_ostrow_list(std::string_view bytes, const line_sink& sink,
                                             list_notes* notes)
{
    return read_headed_list(bytes, ostrow_layout, sink, notes);
}

list_reading collected(const std::function<std::optional<line_refusal>(const line_sink&, list_notes*)>& read)
{
    list_reading out;
    out.refused = read([&](const player_line& p) { out.lines.push_back(p); }, &out.notes);
    if (out.refused)
        out.lines.clear();
    return out;
}

list_reading read_ratings_list(std::string_view bytes)
{
    return collected([&](const line_sink& s, list_notes* n) { return read_ratings_list(bytes, s, n); });
}

list_reading read_ostrow_list(std::string_view bytes)
{
    return collected([&](const line_sink& s, list_notes* n) { return read_ostrow_list(bytes, s, n); });
}

list_reading read_tarnwell_type_list(std::string_view bytes, tarnwell_options options)
{
    return collected(
        [&](const line_sink& s, list_notes* n) { return read_tarnwell_type_list(bytes, options, s, n); });
}

list_reading read_qelm_file(std::string_view bytes)
{
    return collected([&](const line_sink& s, list_notes* n) { return read_qelm_file(bytes, s, n); });
}

list_reading read_fixed_position_list(std::string_view bytes)
{
    return collected([&](const line_sink& s, list_notes* n) { return read_fixed_position_list(bytes, s, n); });
}

std::string date_order_note(const list_notes& notes)
{
    if (!notes.day_first)
        return {};
    return "The dates of this list were read day first (day/month/year), as line " +
           std::to_string(notes.day_first_line) + " shows with " + notes.day_first_cell + ".";
}

std::string joined_lines_note(const list_notes& notes)
{
    if (notes.joined_lines == 0)
        return {};
    if (notes.joined_lines == 1)
        return "1 line of the list was joined to the line before it: a cell in quotation marks ran over the "
               "line end.";
    return std::to_string(notes.joined_lines) +
           " lines of the list were joined to the line before them: cells in quotation marks ran over the "
           "line ends.";
}

std::string passed_over_path(std::string_view list_path)
{
    return files::beside_path(list_path, "-passed-over.txt");
}

std::string passed_over_note(const list_notes& notes, std::string_view file, std::string_view file_failure)
{
    const std::size_t n = notes.passed_over.size();
    if (n == 0)
        return {};
    const std::string heading =
        n == 1 ? "1 line of the list was passed over, since its membership number is no number above 0:"
               : std::to_string(n) + " lines of the list were passed over, since their membership numbers are no "
                                     "numbers above 0:";
    return files::listed_note(heading, notes.passed_over, file, file_failure);
}

std::string blanked_cells_path(std::string_view list_path)
{
    return files::beside_path(list_path, "-blanked.txt");
}

std::string blanked_cells_note(const list_notes& notes, std::string_view file, std::string_view file_failure)
{
    const long n = notes.blanked_cells.changed();
    if (n == 0)
        return {};
    const std::string heading =
        n == 1 ? "1 cell held a tab or line break, which would shift the columns of every list and report "
                 "that shows it; it was stored with a blank in its place:"
               : std::to_string(n) + " cells held a tab or line break, which would shift the columns of every "
                                     "list and report that shows them; they were stored with a blank in its place:";
    return files::listed_note(heading, notes.blanked_cells.lines(), file, file_failure);
}

std::optional<line_refusal> read_tarnwell_type_list(std::string_view bytes, tarnwell_options options,
                                                    const line_sink& sink, list_notes* notes)
{
    list_reading out;
    list_record_reader records(bytes, ';', {});
    records.set_record_cells(tarnwell_record_cells);
    const date_reading dates = dates_of(find_date_order(records, {13, 14}), false, notes);
    std::vector<std::string_view> cells;
    while (records.next(cells)) {
        const long number = records.line();
        note_record(records, notes);
        auto field = [&](int n) { return filled_cell(cells, n); };
        auto for_new = [&](int n) { return field(n).value_or(blank); };

        const auto membership = line_membership(field(1), number, out, notes);
        if (!membership)
            return out.refused;
        if (*membership == 0)
            continue;
        const split_name name = name_at_comma(for_new(2));

        player_line p;
        p.line = number;
        p.membership = *membership;
        if (!rating_field(p, field(12), out))
            return out.refused;
        if (!sink)
            continue;  // checked
        p.fullname = name.fullname;
        player_values& a = p.on_add;
        a.lname = name.lname;
        a.fname = name.fname;
        a.address1 = for_new(3);
        a.address2 = for_new(4);
        a.city = for_new(5);
        a.state = for_new(6);
        a.zip = for_new(7);
        a.telnum = for_new(9);
        a.sex = for_new(16);
        a.club = for_new(21);
        a.country = blank;

        player_values& u = p.on_update;
        date_field(p, "expiration date", field(13), dates, a.edate, &u.edate);
        date_field(p, "birth date", field(14), dates, a.bday, &u.bday);
        u.sex = known(field(16));
        if (options.update_address) {
            u.address1 = known(field(3));
            u.address2 = known(field(4));
            u.city = known(field(5));
            u.state = known(field(6));
            u.zip = known(field(7));
            u.telnum = known(field(9));
        }
        if (options.update_club)
            u.club = known(field(21));

        p.shown_rating = shown_rating(p, *a.rating);
        p.shown_name = for_new(2);
        p.shown_name_added = name.shown;
        sink(p);
    }
    return end_of(records);
}

std::optional<line_refusal> read_qelm_file(std::string_view bytes, const line_sink& sink,
                                           list_notes* notes)
{
    list_reading out;
    const std::vector<qelm_line> lines = qelm_line_reader(bytes);
    // A line's cells, each line break of a value typed on two lines a blank (noted when
    // `blanked_to` is given).
    auto cells_of = [](const qelm_line& l, int* present, list_notes* blanked_to) {
        std::vector<std::string> cells = qelm_cell_split(l.text, present);
        for (std::size_t n = 0; n < cells.size(); ++n)
            if (cells[n].find(qelm_line_break) != std::string::npos) {
                note_blanked_cell(blanked_to, l.line, static_cast<int>(n + 1), cells[n]);
                cells[n] = files::safe_field(cells[n], list_cell_format);
            }
        return cells;
    };
    date_order_finder finder;
    for (std::size_t i = 0; i < lines.size() && !finder.settled(); ++i) {
        int present = 0;
        const std::vector<std::string> cells = cells_of(lines[i], &present, nullptr);
        for (int n : {6, 8})
            if (n <= present)
                finder.see(cells[static_cast<std::size_t>(n - 1)], lines[i].line);
    }
    const date_reading dates = dates_of(finder, false, notes);
    for (const qelm_line& l : lines) {
        const long number = l.line;
        if ((out.refused = control_refusal(l.text, number, std::string_view(&qelm_line_break, 1))))
            return out.refused;
        int present = 0;
        const std::vector<std::string> cells = cells_of(l, &present, notes);
        auto cell = [&](int n) -> cell_text {
            if (n > present)
                return std::nullopt;
            return cells[static_cast<std::size_t>(n - 1)];
        };

        const auto membership = line_membership(cells[0], number, out, notes);
        if (!membership)
            return out.refused;
        if (*membership == 0)
            continue;
        const split_name name = name_at_comma(cells[1]);

        player_line p;
        p.line = number;
        p.membership = *membership;
        if (!rating_field(p, cell(3), out))
            return out.refused;
        if (!sink)
            continue;  // checked
        p.fullname = name.fullname;
        player_values& a = p.on_add;
        a.lname = name.lname;
        a.fname = name.fname;
        a.address1 = a.address2 = a.city = a.telnum = a.club = a.country = blank;
        a.state = cells[3];
        a.zip = cells[4];
        a.sex = cells[6];

        player_values& u = p.on_update;
        u.state = known(cell(4));
        u.zip = known(cell(5));
        u.sex = known(cell(7));
        // A cell the line does not hold is the blank that fills it up to ten cells.
        date_field(p, "birth date", cell(6), dates, a.bday, &u.bday);
        date_field(p, "expiration date", cell(8), dates, a.edate, &u.edate);

        p.shown_rating = shown_rating(p, *a.rating);
        p.shown_name = cells[1];
        p.shown_name_added = name.shown;
        sink(p);
    }
    return out.refused;
}

std::optional<line_refusal> read_fixed_position_list(std::string_view bytes, const line_sink& sink,
                                                     list_notes* notes)
{
    list_reading out;
    list_record_reader records(bytes, '\t', "\t");
    records.set_record_cells(fixed_position_record_cells);
    const date_reading dates = dates_of(find_date_order(records, {14, 12}), false, notes);
    std::vector<std::string_view> cells;
    while (records.next(cells)) {
        const long number = records.line();
        note_record(records, notes);
        auto field = [&](int n) { return filled_cell(cells, n); };
        auto for_new = [&](int n) { return field(n).value_or(blank); };
        auto reads_null = [](cell_text c) { return c && text::equal_ignoring_case(*c, "NULL"); };

        const auto membership = line_membership(field(1), number, out, notes);
        if (!membership)
            return out.refused;
        if (*membership == 0)
            continue;
        const std::string first_name = std::string(for_new(3)) + " " + std::string(for_new(4));

        player_line p;
        p.line = number;
        p.membership = *membership;
        if (!rating_field(p, field(13), out))
            return out.refused;
        if (!sink)
            continue;  // checked
        p.fullname = full_name(for_new(2), first_name);
        player_values& a = p.on_add;
        a.lname = for_new(2);
        a.fname = first_name;
        a.address1 = for_new(5);
        a.address2 = for_new(6);
        a.city = for_new(7);
        a.state = for_new(8);
        a.zip = for_new(9);
        a.telnum = a.club = blank;
        a.sex = for_new(11);

        player_values& u = p.on_update;
        u.address1 = known(field(5));
        u.address2 = known(field(6));
        u.city = known(field(7));
        u.state = reads_null(field(8)) ? std::optional<std::string>(std::string(blank)) : known(field(8));
        u.zip = known(field(9));
        u.sex = reads_null(field(11)) ? std::optional<std::string>("M") : known(field(11));
        date_field(p, "expiration date", field(14), dates, a.edate, &u.edate);
        date_field(p, "birth date", field(12), dates, a.bday, &u.bday);

        p.shown_rating = shown_rating(p, *a.rating);
        p.shown_name = first_name;
        sink(p);
    }
    return end_of(records);
}

}  // namespace exchange
