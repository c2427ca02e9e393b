/*
 * Reads, checks and writes the draw of an elimination event, kept as a text file with one number
 * on each line. Reading passes the lines through parse_draw_lines, which either returns a complete
 * draw or throws draw_file_error. Writing turns each number into text with draw_line and puts the
 * result in place directly or together with a copy. Changes to the draw file are reported to
 * stored::draw_written after they are made, while writing the copy is not reported.
 */
#include "elimination/draw_file.h"

#include "data/stored_parts.h"
#include "data/stored_reads.h"

#include "data/create.h"
#include "data/elimination_draw_file.h"
#include "data/keys.h"
#include "data/paths.h"
#include "data/tournament_files.h"
#include "elimination/bracket.h"
#include "platform/files/files.h"
#include "platform/text/numbers.h"

#include <cctype>
#include <cstdlib>
#include <optional>

namespace {

// tournament_path is read at each call, so a path belongs to the directory current at that moment.
std::string path_of(const std::string& name) { return tournament_path + name; }

// A whole signed decimal number with optional blanks around it; nothing otherwise.
std::optional<long> whole_number(const std::string& s)
{
    std::size_t i = 0, n = s.size();
    while (i < n && s[i] == ' ') ++i;
    while (n > i && s[n - 1] == ' ') --n;
    // A line that is empty or all blanks is no number, not a zero.
    if (i == n) return std::nullopt;
    bool negative = false;
    if (s[i] == '-' || s[i] == '+') {
        negative = s[i] == '-';
        ++i;
    }
    // Refuses a sign standing alone. The limit of nine digits, leading zeros included, keeps the
    // value within a 32-bit long.
    if (i == n || n - i > 9) return std::nullopt;
    long v = 0;
    for (; i < n; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return std::nullopt;
        v = v * 10 + (s[i] - '0');
    }
    return negative ? -v : v;
}

std::vector<std::string> lines_of(const std::vector<long>& draw, bye_form form)
{
    std::vector<std::string> lines;
    lines.reserve(draw.size());
    for (long v : draw) lines.push_back(draw_line(v, form));
    return lines;
}

}  // namespace

std::string draw_file_name(int eventnum) { return elimination_draw_file_name(eventnum); }
std::string draw_copy_name(int eventnum) { return elimination_draw_copy_form.name(eventnum); }

std::string draw_line(long value, bye_form form)
{
    // The sign takes the place of one digit, so -3 becomes "-00003", six characters like a padded
    // positive number.
    if (value < 0 && form == bye_form::five_digits) return "-" + text::zero_pad(-value, 5);
    return text::zero_pad(value, 6);
}

std::vector<long> parse_draw_lines(const std::vector<std::string>& lines_in,
                                   const std::string& file_name, const std::string& kind)
{
    std::size_t count = lines_in.size();
    // One empty last line is forgiven. A second one still counts: 8 numbers followed by two empty
    // lines make 9 and are refused.
    if (count > 0 && lines_in.back().empty()) --count;
    const std::string damaged = "The " + kind + " " + file_name + " cannot be used: ";
    // The size is checked before any line is parsed, so a wrong count is reported ahead of a bad
    // number. An empty file counts 0 lines and fails here too.
    if (!is_draw_size(static_cast<long>(count)) || count > max_draw_size)
        throw draw_file_error(damaged + "it holds " + std::to_string(count) +
                              " lines, and a draw holds 2 to 1024 lines, a power of two.");
    std::vector<long> draw;
    draw.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        const auto v = whole_number(lines_in[k]);
        if (!v)
            throw draw_file_error(damaged + "line " + std::to_string(k + 1) + " (\"" +
                                  lines_in[k] + "\") is not a number.");
        draw.push_back(*v);
    }
    return draw;
}

bool draw_file_exists(int eventnum) { return elimination_draw_file_exists(eventnum); }

std::vector<long> read_draw_file(int eventnum)
{
    const std::string name = draw_file_name(eventnum);
    stored::draw_read(eventnum, path_of(name));
    return parse_draw_lines(files::read_lines(path_of(name)), name);
}

void write_draw_file(int eventnum, const std::vector<long>& draw, bye_form form)
{
    const std::string path = path_of(draw_file_name(eventnum));
    files::write_lines(path, lines_of(draw, form));
    // Reached only when the write did not throw, so a failed write is not reported as a new draw.
    stored::draw_written(eventnum, path);
}

void write_draw_copy(int eventnum, const std::vector<long>& draw, bye_form form)
{
    files::write_lines(path_of(draw_copy_name(eventnum)), lines_of(draw, form));
}

void write_new_draw(int eventnum, const std::vector<long>& draw, bye_form form, bool with_copy)
{
    const std::string file_path = path_of(draw_file_name(eventnum));
    if (!with_copy) {
        // Opening the writer checks the place before anything is written; it writes beside
        // the file until it is closed.
        files::text_writer file(file_path);
        for (const std::string& l : lines_of(draw, form)) file.line(l);
        file.close();
        stored::draw_written(eventnum, file_path);
        return;
    }
    // The file and its copy are replaced together: both are made whole beside the old ones
    // before either goes, so the copy never holds a draw the file does not, even when the
    // program is stopped between the two.
    const std::string bytes = files::text_file_bytes(lines_of(draw, form));
    // Both entries take the same bytes, which keeps file and copy identical. The callback hangs on
    // the draw file's entry alone and holds its own copies of the event number and path.
    replace_files_together({
        {tournament_path, draw_copy_name(eventnum), {}, bytes, {}},
        {tournament_path, draw_file_name(eventnum), {}, bytes,
         [eventnum, file_path] { stored::draw_written(eventnum, file_path); }},
    });
}

// Lets a caller learn of a failure before it starts work that ends in write_new_draw. The copy's
// writer is gone at the end of its if statement, before the draw file's writer opens.
void check_draw_files_writable(int eventnum, bool with_copy)
{
    // A writer opened and dropped unclosed leaves the file as it was.
    if (with_copy) files::text_writer copy(path_of(draw_copy_name(eventnum)));
    files::text_writer file(path_of(draw_file_name(eventnum)));
}

// A missing file is no error and reports nothing. After a removal draw_written is told, although
// the path no longer exists by then. The copy is left where it is.
void delete_draw_file(int eventnum)
{
    const std::string path = path_of(draw_file_name(eventnum));
    if (!files::exists(path)) return;
    files::remove_file(path);
    stored::draw_written(eventnum, path);
}
