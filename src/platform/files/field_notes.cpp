/*
 * Makes values fit for the fields of a file and keeps an account of what that changed.
 * field_notes::field returns the safe value and records a line when something was altered, while
 * left_out records whole records that were skipped. At the end closing_note turns both accounts
 * into a message with the first few lines and writes the full list beside the file. The free
 * functions do the text work and also serve callers that gather their own lists.
 */
#include "platform/files/field_notes.h"

#include "platform/files/files.h"
#include "platform/text/utf8.h"

#include <algorithm>
#include <utility>

namespace files {

namespace {

bool control_byte(unsigned char c) { return c < 0x20 || c == 0x7F; }

// How the list names a character that was changed, and what it was written as.
std::string change_text(std::string_view ch, char written_as)
{
    std::string what;
    // Tab and line endings are control characters too, so their own names have to be tried before
    // the general one.
    if (ch == "\t")
        what = "a tab";
    else if (ch == "\r" || ch == "\n")
        what = "a line ending";
    else if (ch.size() == 1 && control_byte(static_cast<unsigned char>(ch[0])))
        what = "a control character";
    else
        what = "\"" + std::string(ch) + "\"";
    return what + " written as \"" + std::string(1, written_as) + "\"";
}

std::string shown_lines(std::string_view heading, const std::vector<std::string>& lines, std::size_t shown)
{
    std::string note(heading);
    for (std::size_t i = 0; i < lines.size() && i < shown; ++i)
        note += "\n" + lines[i];
    // With five shown, a list of five ends without dots and a list of six gets them.
    if (lines.size() > shown)
        note += "\n...";
    return note;
}

std::string file_line(std::string_view file, std::string_view file_failure)
{
    if (file_failure.empty())
        return "\nThe whole list is in " + std::string(file) + ".";
    return "\nThe list could not be written: " + std::string(file_failure);
}

// A text as the list shows it: a tab or a line ending would break the list's line.
std::string listed(std::string_view s)
{
    std::string out(s);
    for (char& ch : out)
        if (control_byte(static_cast<unsigned char>(ch)))
            ch = ' ';
    return out;
}

}  // namespace

// Works byte by byte and keeps the length. Separators must be ASCII: such a byte never occurs
// inside a longer UTF-8 character, so those pass through whole. A control character that is also a
// separator becomes a blank, not the replacement, because it is tested first. Characters
// Windows-1252 lacks are left as they are.
std::string safe_field(std::string_view value, const field_format& format)
{
    std::string out(value);
    for (char& c : out) {
        if (control_byte(static_cast<unsigned char>(c)))
            c = ' ';
        else if (format.separators.find(c) != std::string_view::npos)
            c = format.replacement;
    }
    return out;
}

std::string one_line(std::string_view text)
{
    // A CR LF is one line break: its CR goes, and the LF becomes the blank.
    std::string breaks_as_lf;
    breaks_as_lf.reserve(text.size());
    // "a\r\nb" gives "a b" with one blank. A CR at the very end or before anything but LF is kept
    // here and becomes a blank of its own in safe_field.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] != '\r' || i + 1 == text.size() || text[i + 1] != '\n')
            breaks_as_lf += text[i];
    return safe_field(breaks_as_lf, one_line_format);
}

std::string beside_path(std::string_view path, std::string_view ending)
{
    std::string p(path);
    const std::size_t slash = p.find_last_of("\\/");
    const std::size_t dot = p.rfind('.');
    // A dot before the last slash belongs to a folder: "c:\a.b\labels" has no extension to remove,
    // so the ending is simply added.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
        p.erase(dot);
    return p + std::string(ending);
}

void write_list(std::string_view path, const std::vector<std::string>& lines)
{
    std::string bytes = "\xEF\xBB\xBF";
    for (const std::string& l : lines)
        bytes += l + "\r\n";
    write_bytes(path, bytes);
}

// Turns the failure into text so that a closing message can still be shown after the main file was
// written. Exceptions of other types pass through.
std::string write_list_told(std::string_view path, const std::vector<std::string>& lines)
{
    try {
        write_list(path, lines);
    } catch (const error& e) {
        return e.what();
    }
    return {};
}

std::string listed_note(std::string_view heading, const std::vector<std::string>& lines,
                        std::string_view file, std::string_view file_failure, std::size_t shown)
{
    return shown_lines(heading, lines, shown) + file_line(file, file_failure);
}

std::string field_notes::field(std::string_view value, std::string_view who, const field_format& format)
{
    // Most values are plain: nothing to change, nothing to note.
    const bool plain = std::none_of(value.begin(), value.end(), [&](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return control_byte(c) || c >= 0x80 || format.separators.find(ch) != std::string_view::npos;
    });
    if (plain)
        return std::string(value);

    const std::string safe = safe_field(value, format);
    std::vector<std::string> changes;
    auto note_change = [&](std::string text) {
        // A change is named once per value however often it occurs: "A;B;C" with ";" as separator
        // and a blank as replacement lists one change, not two.
        if (std::find(changes.begin(), changes.end(), text) == changes.end())
            changes.push_back(std::move(text));
    };
    // Walks the original value, since safe no longer shows what was replaced. The tests must keep
    // the order used in safe_field, or the note would name a different replacement from the one
    // written.
    for (std::size_t pos = 0; pos < value.size();) {
        const text::utf8_char c = text::decode_utf8(value, pos);
        const std::string_view ch = value.substr(pos, c.size);
        pos += c.size;
        if (c.size == 1 && control_byte(static_cast<unsigned char>(ch[0])))
            note_change(change_text(ch, ' '));
        else if (c.size == 1 && format.separators.find(ch[0]) != std::string_view::npos)
            note_change(change_text(ch, format.replacement));
        else if (!format.every_character && !cp1252_holds(ch))
            note_change(change_text(ch, '?'));
    }
    // A value such as "é" is not plain, yet the code page holds it, so it is returned without
    // being counted.
    if (changes.empty())
        return safe;
    // Counts values, not characters, and so stays equal to the number of lines in changes_.
    ++changed_;
    std::string line = listed(who) + ": " + listed(value) + " (";
    for (std::size_t i = 0; i < changes.size(); ++i)
        line += (i ? ", " : "") + changes[i];
    changes_.push_back(line + ")");
    return safe;
}

void field_notes::left_out(std::string_view who, std::string_view why)
{
    // The reason is kept exactly as given, because closing_note groups records by equal reason
    // text.
    left_out_.push_back({listed(who), std::string(why)});
}

std::vector<std::string> field_notes::lines() const
{
    std::vector<std::string> all = changes_;
    for (const left_record& r : left_out_)
        all.push_back(r.who + " (" + r.why + ")");
    return all;
}

// Although const, this writes the list file whenever there is something to tell. With nothing
// noted it returns an empty text and touches no file.
std::string field_notes::closing_note(std::string_view written_file, std::string_view record) const
{
    if (changes_.empty() && left_out_.empty())
        return {};
    std::string note;
    if (!changes_.empty())
        note += "\n\n" + shown_lines(std::to_string(changed_) +
                                         (changed_ == 1 ? " value could not stand in the file as it is and was changed"
                                                        : " values could not stand in the file as they are and were changed") +
                                         " (a separator of the file's fields, a tab or line ending, or a character "
                                         "Windows-1252 has no place for); " +
                                         (changed_ == 1 ? "it stays" : "they stay") + " whole in the program's data:",
                                     changes_, shown);
    if (!left_out_.empty()) {
        // The reasons in the order they first came, each with its count.
        std::vector<std::pair<std::string, long>> reasons;
        std::vector<std::string> named;
        for (const left_record& r : left_out_) {
            auto it = std::find_if(reasons.begin(), reasons.end(), [&](const auto& p) { return p.first == r.why; });
            if (it == reasons.end())
                reasons.emplace_back(r.why, 1);
            else
                ++it->second;
            // Only as many records are named as the note can show, while the loop still runs on to
            // count every reason.
            if (named.size() < shown)
                named.push_back(r.who + " (" + r.why + ")");
        }
        // Seven players with two reasons give "7 players were left out: 5 for no address, 2 for no
        // name". The plural is made by adding "s", so record must be a word that allows it.
        std::string heading = std::to_string(left_out_.size()) + " " + std::string(record) +
                              (left_out_.size() == 1 ? " was" : "s were") + " left out: ";
        for (std::size_t i = 0; i < reasons.size(); ++i)
            heading += (i ? ", " : "") + std::to_string(reasons[i].second) + " for " + reasons[i].first;
        std::vector<std::string> all = named;
        // named stops at five, so shown_lines could not tell that more exist; the sixth, empty
        // line takes the size past the limit and is never printed itself.
        if (left_out_.size() > shown)
            all.emplace_back();  // only to have the note show "..."
        note += "\n\n" + shown_lines(heading + ":", all, shown);
    }
    const std::string list_path = beside_path(written_file, list_ending);
    // The list is written while the arguments are evaluated, so file_line already knows whether to
    // name the file or give the reason it failed.
    return note + file_line(list_path, write_list_told(list_path, lines()));
}

}  // namespace files
