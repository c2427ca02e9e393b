#pragma once
// The letters: the Letters screen's list (the entrant money list in its Letters layout)
// and the data its letters are merged from, one row of seventeen named values per
// listed entrant.
#include "platform/files/field_notes.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace exchange {

inline constexpr std::string_view data_document_name = "DataDoc1.doc";
inline constexpr std::string_view merged_letters_name = "MergedLetters";
inline constexpr std::string_view no_file_selected = "No File Selected.";

inline constexpr std::size_t merge_column_count = 17;
extern const std::array<std::string_view, merge_column_count> merge_column_names;

using merge_values = std::array<std::string, merge_column_count>;

// A row of the Letters list as the screen holds it: its text and its player's number.
struct letter_row {
    std::string text;
    long playernum = 0;
};

// The name a report row shows, read back from its text: columns 1 to 20 up to their
// first pair of blanks, then columns 21 to 35 up to theirs; split at the first comma
// into last name and (from two characters after it) first name.
struct row_name {
    std::string last, first;
};
row_name read_row_name(std::string_view row);

// The player number in a Letters row's last eight characters.
long letters_row_number(std::string_view row);

// The entry's event codes joined by ", ".
std::string merge_event_codes(std::string_view stored_events);

// The seventeen values of each row, in list order. The names come from the player's
// row (trailing blanks removed); only a number without a row falls back to the row's
// text. Opens and closes the master list and the entries; a table that cannot be
// opened throws a failure naming it. `each_row`, when given, is called after each row.
std::vector<merge_values> letter_data(const std::vector<letter_row>& rows,
                                      const std::function<void()>& each_row = {});

// Everything the merge writes, worked out before anything is written: the data
// document and the merged letters, each as the bytes of its file.
struct merge_documents {
    std::string data_document;       // the table of the values
    std::string merged_letters;      // the letter, once per row
    std::string merged_extension;    // the letter's own (".docx", ".odt")
};

// A value as a cell of the data document and a field of the merged letters holds it: a
// tab or line ending as a blank; every character is written (RTF writes the ones
// Windows-1252 lacks by their Unicode number).
inline constexpr files::field_format merge_format{"", ' ', true};

// The data document and the merged letters from the letter file and the list rows;
// `notes`, when given, keeps the values that were changed; `each_row`, when given, is
// called after each row's values are read. A letter that cannot be read, is of another
// format or names a field that is not one of the seventeen throws a failure that says
// so; nothing is written.
merge_documents prepare_merge(std::string_view letter_path, const std::vector<letter_row>& rows,
                              files::field_notes* notes = nullptr,
                              const std::function<void()>& each_row = {});

}  // namespace exchange
