#pragma once
// Values written into the fields of a file, and what the writing had to change. A file
// read by another program keeps its fields apart by separators ("~", ";", a line
// ending); a value that holds one would shift every field after it for the reader, and
// the file's code page (Windows-1252) has no place for many letters. So a value is made
// safe for its field, and what was changed, or which record was left out and why, is
// kept: the closing message names the first few and a list beside the file names them
// all. The data itself stays whole in the tables.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace files {

// How a file keeps its fields apart: the characters that separate them and what such a
// character inside a value is written as. A line ending or another control character
// (a tab too) inside a value is written as a blank in every file. `every_character`
// is set for a format that writes every character itself (RTF's \u); otherwise a
// character the code page has no place for is written as "?".
struct field_format {
    std::string_view separators;
    char replacement = ' ';
    bool every_character = false;
};

// The value as a field of the format holds it.
std::string safe_field(std::string_view value, const field_format& format);

// A one-line field: every control character, a tab or line break too, a blank, and the
// text never quoted. A list cell and text pasted into a box are both held so.
inline constexpr field_format one_line_format{"", ' ', true};

// Text from outside (a paste, a drop) as a one-line field holds it: each line break (CR LF,
// CR or LF) becomes one blank, and every other control character, a tab too, a blank as
// safe_field writes it. The other characters stay as they are.
std::string one_line(std::string_view text);

// A file beside another: its name without the extension, followed by `ending`
// ("c:\t\labels.txt" and "-notes.txt" give "c:\t\labels-notes.txt").
std::string beside_path(std::string_view path, std::string_view ending);

// Writes a list that names values (one a line) for the director to read: UTF-8 with its
// byte order mark, so that every value shows whole, each line ended by CR LF. Throws
// files::error naming the file when it cannot be written.
void write_list(std::string_view path, const std::vector<std::string>& lines);
// The same for a list a closing message points to: "" when it was written, otherwise why
// not, in words naming the file, for the message to tell (listed_note's file_failure).
std::string write_list_told(std::string_view path, const std::vector<std::string>& lines);

// A note of a closing message that names the first `shown` of a list: the heading, the
// first lines (one a line), "..." when there are more, then where the whole list is, or
// why it could not be written.
std::string listed_note(std::string_view heading, const std::vector<std::string>& lines,
                        std::string_view file, std::string_view file_failure = {},
                        std::size_t shown = 5);

class field_notes {
public:
    static constexpr std::size_t shown = 5;
    // The list beside the written file.
    static constexpr std::string_view list_ending = "-notes.txt";

    // The value made safe for a field of the format; a change is noted against `who` (the
    // player or team the value belongs to).
    std::string field(std::string_view value, std::string_view who, const field_format& format);
    // Notes a record that was not written, and why ("no address").
    void left_out(std::string_view who, std::string_view why);

    long changed() const { return changed_; }
    long left_out_count() const { return static_cast<long>(left_out_.size()); }
    // The lines of the list: the values changed, then the records left out.
    std::vector<std::string> lines() const;

    // What the closing message adds, with `record` naming what was left out ("player"):
    // nothing when every value was written whole and nothing was left out; otherwise a
    // blank line, the counts with the first few named, and the list written beside
    // `written_file` (a failure to write it is told in the note).
    std::string closing_note(std::string_view written_file, std::string_view record = "player") const;

    bool operator==(const field_notes&) const = default;

private:
    long changed_ = 0;
    std::vector<std::string> changes_;
    struct left_record {
        std::string who, why;
        bool operator==(const left_record&) const = default;
    };
    std::vector<left_record> left_out_;
};

}  // namespace files
