/*
 * Loads a round-robin event from its posting file and draws the score sheet group by group. The
 * groups come from read_posting_file and the names and ratings from read_posting_records;
 * print_posting_sheet joins the two, because a group holds only entry numbers. A faulty posting
 * file throws, while an unreadable record file just leaves the rows without their person.
 * Positions are in inches, and every group is laid out downward from its own top y0.
 */
#include "roundrobin/screens/posting.h"

#include "data/keys.h"
#include "data/open.h"
#include "data/player_row.h"
#include "platform/files/files.h"
#include "platform/text/text.h"

#include <algorithm>
#include <climits>

namespace {

constexpr const char* sheet_font = "Times New Roman";
constexpr int block_lines = 12;
// Left edges of the opponent columns A to E. An entry has only four matches, so group_block passes
// over the column of the entry itself.
constexpr double column_x[posting_entries] = {3.55, 4.38, 5.18, 5.98, 6.78};

// Splits a line at its commas and trims each piece. A blank line gives no items, but an empty
// piece is kept: "3,,4" gives three items, the middle one empty, which whole_number then refuses.
// Quotes have no special meaning here.
std::vector<std::string> line_items(const std::string& line)
{
    std::vector<std::string> items;
    if (text::trim(line).empty()) return items;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        items.push_back(text::trim(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return items;
}

// Accepts an optional sign and one to ten digits. The digit limit keeps std::stoll from
// overflowing, and the range check makes the later casts to int lossless: "2147483648" has ten
// digits but is refused. `value` is set only on success.
bool whole_number(const std::string& item, long& value)
{
    std::size_t i = (!item.empty() && (item[0] == '-' || item[0] == '+')) ? 1 : 0;
    if (i == item.size() || item.size() - i > 10) return false;
    for (std::size_t k = i; k < item.size(); ++k)
        if (item[k] < '0' || item[k] > '9') return false;
    const long long v = std::stoll(item);
    if (v < INT_MIN || v > INT_MAX) return false;
    value = static_cast<long>(v);
    return true;
}

// Reads the items of lines [first, first + count) one after another.
class item_reader {
public:
    // Pools the items of all its lines, so it does not matter how the values are spread over the
    // lines of a block. Items left over at the end are ignored.
    item_reader(const std::string& file, const std::vector<std::string>& lines, std::size_t first, std::size_t count)
        : file_(file)
    {
        if (first + count > lines.size())
            throw posting_file_error(file + " is shorter than its number of groups says.");
        for (std::size_t l = first; l < first + count; ++l)
            for (auto& item : line_items(lines[l])) items_.push_back(std::move(item));
    }
    // Passes over one item without parsing it, so this item may be text.
    void skip()
    {
        if (next_ >= items_.size()) short_file();
        ++next_;
    }
    long number()
    {
        if (next_ >= items_.size()) short_file();
        long v = 0;
        if (!whole_number(items_[next_], v))
            throw posting_file_error(file_ + " holds \"" + items_[next_] + "\", which is not a whole number.");
        ++next_;
        return v;
    }

private:
    [[noreturn]] void short_file() const
    {
        throw posting_file_error(file_ + " is shorter than its number of groups says.");
    }
    std::string file_;
    std::vector<std::string> items_;
    std::size_t next_ = 0;
};

// A number printed on its own: a leading blank (or its minus sign) and a trailing blank.
std::string number_form(long n) { return text::str(static_cast<double>(n)) + " "; }

void print_at(print::surface& s, double x, double y, const std::string& t)
{
    s.at(x, y);
    s.text(t);
}

void heading_block(print::surface& s, const posting_sheet_info& info)
{
    s.font(sheet_font, 14);
    s.bold(true);
    s.italic(true);
    s.underline(true);
    s.at(2.5, 0.15);
    s.line_text("ROUND ROBIN SCORE SHEET");
    s.plain();
    s.font_size(10);
    s.new_line();
    s.x(1.0);
    s.text("Tournament: ");
    s.x(2.0);
    s.underline(true);
    std::string name = text::pad_right(info.tournament_name, 35);
    std::replace(name.begin(), name.end(), '\0', ' ');  // a settings record never written holds NULs
    s.text(name);
    s.underline(false);
    s.x(4.2);
    s.text("Date: ");
    s.x(4.7);
    s.underline(true);
    s.text(info.date);
    s.underline(false);
    s.x(5.7);
    s.text("Event: ");
    s.x(6.2);
    s.underline(true);
    s.line_text(text::rtrim(info.event_name));
    s.underline(false);
}

// Draws the frame for one group. The row step of 0.375 and the top y0 must agree with group_block,
// which places its text in the same cells.
void window_grid(print::surface& s, double y0)
{
    for (int k = 0; k <= 5; ++k) {
        s.line(0.55, y0 + 0.375 * k, 3.30, y0 + 0.375 * k);
        s.line(3.55, y0 + 0.375 * k, 7.80, y0 + 0.375 * k);
    }
    for (double x : {0.55, 2.55, 3.30, 3.55, 4.35, 5.15, 5.95, 6.75, 7.55, 7.80}) s.line(x, y0, x, y0 + 1.875);
    // A rising stroke in each cell where an entry would meet itself. Together with the long
    // falling line from corner to corner below, it crosses these five cells out.
    for (int k = 1; k <= 5; ++k)
        s.line(3.55 + 0.8 * (k - 1), y0 + 0.375 * k, 4.35 + 0.8 * (k - 1), y0 + 0.375 * (k - 1));
    s.line(3.55, y0, 7.55, y0 + 1.875);
    s.plain();
    s.font(sheet_font, 10);
    print_at(s, 0.55, y0 - 0.18, "ID #  / NAME");
    print_at(s, 2.55, y0 - 0.18, "RATING");
    const char* letters[] = {"A", "B", "C", "D", "E"};
    for (int c = 0; c < posting_entries; ++c) print_at(s, 3.95 + 0.8 * c, y0 - 0.18, letters[c]);
    print_at(s, 7.60, y0 - 0.18, "P");
    for (int r = 0; r < posting_entries; ++r) print_at(s, 0.40, y0 + 0.1575 + 0.375 * r, letters[r]);
}

void group_block(print::surface& s, const posting_group& group, int g, double y0, const posting_records& records,
                 double needed)
{
    s.plain();
    s.font(sheet_font, 10);
    print_at(s, 1.8, y0 - 0.25, "Group " + std::to_string(g));
    for (int r = 1; r <= posting_entries; ++r) {
        const double y = y0 + 0.04 + 0.375 * (r - 1);
        // An empty place or an entry that cannot be looked up gives a person with `found` false:
        // the row then shows no name, rating or matches, but its place is still printed.
        const posting_person person =
            group.entries[r - 1] != 0 ? posting_entry_person(records, group.entries[r - 1]) : posting_person{};
        if (person.found) {
            s.italic(true);
            s.font_size(8);
            print_at(s, 0.85, y, person.membership);
            s.plain();
            s.font_size(10);
            print_at(s, 2.8, y, person.rating == 0 ? std::string("UR") : number_form(person.rating));
            // The name ends before the rating column.
            s.at(0.58, y + 0.1675);
            s.cell_text(text::rtrim(person.lname) + ", " + text::rtrim(person.fname), 2.5);
            for (int k = 1; k <= 4; ++k) {
                // The twenty values of an entry are four runs of five games; slot 3 starts at
                // index 10.
                const int* v = &group.games[r - 1][static_cast<std::size_t>(5 * (k - 1))];
                const posting_slot slot = posting_slot_result(v, needed);
                // Slots from the entry's own row onward move one column right. For entry 3, slots
                // 1 and 2 go under A and B, slots 3 and 4 under D and E.
                const double x = column_x[(k < r ? k : k + 1) - 1];
                s.bold(slot.label == "W");
                print_at(s, x + 0.35, y, slot.label);
                s.bold(false);
                // A lost match shows its count of games, a won match the value of every game
                // played.
                if (slot.label == "L") {
                    s.font_size(8);
                    print_at(s, x + 0.1, y + 0.167, std::to_string(slot.won) + " - " + std::to_string(slot.lost));
                } else if (slot.label == "W") {
                    s.font_size(6);
                    std::string games;
                    for (int t = 0; t < 5; ++t)
                        if (v[t] != posting_walkover && v[t] != posting_none) games += number_form(v[t]);
                    if (v[0] == posting_walkover || v[1] == posting_walkover) games += "Walkover";
                    print_at(s, x, y + 0.167, games);
                }
                s.font_size(10);
            }
        }
        const int place = group.places[r - 1];
        if (place == posting_none) continue;
        const bool high = place <= 2;
        s.bold(high);
        s.italic(high);
        s.font_size(high ? 12 : 10);
        print_at(s, 7.55, y, number_form(place));
        s.plain();
        s.font_size(10);
    }
}

}  // namespace

std::string posting_file_name(int eventnum) { return "EVENT" + event_code(eventnum) + ".DAT"; }

// The file holds the group count on its first line, then one line of entries per group, then
// twelve lines of results per group. With 3 groups the entries are at indexes 1 to 3, the blocks
// start at 4, 16 and 28, and at least 40 lines are needed. `directory` is joined to the name as it
// is, so it must end with its separator.
std::vector<posting_group> read_posting_file(const std::string& directory, int eventnum)
{
    const std::string path = directory + posting_file_name(eventnum);
    if (!files::exists(path)) throw posting_file_error(path + " does not exist.");
    const std::vector<std::string> lines = files::read_lines(path);
    item_reader head(path, lines, 0, 1);
    const long count = head.number();
    if (count < 0) throw posting_file_error(path + " gives a negative number of groups.");
    const std::size_t g_count = static_cast<std::size_t>(count);
    // Checked before the vector is sized from the count.
    if (lines.size() < 1 + g_count + block_lines * g_count)
        throw posting_file_error(path + " is shorter than its number of groups says.");
    std::vector<posting_group> groups(g_count);
    for (std::size_t g = 0; g < g_count; ++g) {
        item_reader entries(path, lines, 1 + g, 1);
        for (long& e : groups[g].entries) e = entries.number();
        item_reader block(path, lines, 1 + g_count + block_lines * g, block_lines);
        // Each block is read strictly in order: one skipped item, 100 game values, 25 unused
        // numbers and 5 places. The unused ones must still be consumed, or the places would be
        // read from the wrong position.
        block.skip();
        for (auto& entry_games : groups[g].games)
            for (int& v : entry_games) v = static_cast<int>(block.number());
        for (int v = 0; v < 5 * posting_entries; ++v) (void)block.number();  // rows 1 to 5: not used
        for (int& p : groups[g].places) p = static_cast<int>(block.number());
    }
    return groups;
}

posting_records read_posting_records(const std::string& directory)
{
    posting_records r;
    // Each file is tried on its own, and a failure gives an empty list instead of an exception, so
    // the sheet can still be printed.
    const auto read = [&](const legacy_layout& layout) {
        try {
            return read_legacy_file(layout, directory);
        } catch (const legacy_file_error&) {
        } catch (const files::error&) {
        }
        return std::vector<legacy_record>{};
    };
    r.entries = read(tourney_dat_layout());
    r.players = read(master_dat_layout());
    return r;
}

// Follows two record numbers, both counted from 1: entry 7 reads entries[6], and if that names
// player 120 the person is players[119]. Either number out of range returns a person not found.
posting_person posting_entry_person(const posting_records& records, long entry)
{
    posting_person p;
    if (entry <= 0 || entry > static_cast<long>(records.entries.size())) return p;
    const legacy_record& line = records.entries[static_cast<std::size_t>(entry - 1)];
    const long player = static_cast<long>(line.value(tourney_dat_fields::player));
    if (player <= 0 || player > static_cast<long>(records.players.size())) return p;
    const legacy_record& rec = records.players[static_cast<std::size_t>(player - 1)];
    p.found = true;
    p.lname = rec.text(player_fields::lname);
    p.fname = rec.text(player_fields::fname);
    p.membership = rec.text(player_fields::korbanum);
    p.rating = static_cast<int>(rec.value(player_fields::rating));
    return p;
}

posting_slot posting_slot_result(const int* v, double needed)
{
    posting_slot s;
    for (int t = 0; t < 5; ++t) {
        if (v[t] == posting_walkover || v[t] == posting_none) continue;
        (v[t] > 0 ? s.won : s.lost) += 1;
    }
    // With five games per match `needed` is 3.0. With four it is 2.5, which no count equals, so
    // the label stays blank unless there is a walkover.
    if (s.won == needed) s.label = "W";
    if (s.lost == needed) s.label = "L";
    // Comes last because a walkover in the first value makes the match a win whatever the counts
    // say.
    if (v[0] == posting_walkover) s.label = "W";
    return s;
}

void print_posting_sheet(print::surface& s, const posting_sheet_info& info, const std::vector<posting_group>& groups,
                         const posting_records& records, bool on_window, const std::function<void()>& next_page)
{
    const double needed = (info.games_per_match + 1) / 2.0;
    const int per_page = on_window ? 2 : 4;
    const double tops[] = {1.25, 3.5, 5.75, 8.0};
    s.inches();
    s.font(sheet_font, 10);
    const int count = static_cast<int>(groups.size());
    for (int g = 1; g <= count; ++g) {
        // Position on the page, from 0. On paper group 5 gets slot 0 again, so it prints a new
        // heading and starts at 1.25. The page must therefore be turned before that group is
        // drawn; a window with more than two groups needs `next_page` for this.
        const int slot = (g - 1) % per_page;
        if (slot == 0) heading_block(s, info);
        const double y0 = tops[slot];
        group_block(s, groups[static_cast<std::size_t>(g - 1)], g, y0, records, needed);
        if (on_window) {
            window_grid(s, y0);
            if (g % 2 == 0 && g < count && next_page) next_page();
        } else {
            double left = 0.55, top = y0;
            no_op(&left, &top);
            if (g % 4 == 0 && g < count) s.new_page();
        }
    }
}
