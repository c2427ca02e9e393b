#pragma once
// Documents for the desktop's office program: a table written as RTF, and a letter
// merged with rows of named values into a new document of the letter's own format.
// Knows nothing of what the values mean.
//
// A letter is told by its content, not its name: an Office Open XML word-processing
// file (DOCX) or an OpenDocument text (ODT). Its merge fields name the values:
//   - DOCX: "MERGEFIELD name" fields in word/document.xml, simple (w:fldSimple) or
//     built of w:fldChar and w:instrText across runs; switches after the name are
//     ignored; the value takes the field's place in the formatting of the field's first
//     result run.
//   - ODT: text:database-display elements in content.xml, by text:column-name.
// Names match without regard to case. Other fields stay as they are. The body is
// copied once per row, in order, with a page break between copies; the section and
// page settings stand once. The letter's file is only read.
#include "platform/failure/failure.h"

#include <string>
#include <string_view>
#include <vector>

namespace documents {

class error : public failure::error {
public:
    using failure::error::error;
};

// ---- RTF -------------------------------------------------------------------------------

// A document holding one table: the header row, then one row per entry of `rows`, each
// with as many cells as the header. Texts are UTF-8; the file is in code page 1252
// ("\", "{" and "}" escaped, characters above 127 as \'hh, a character the code page
// lacks by its Unicode number, \uN followed by "?" for readers that know no \u).
std::string rtf_table(const std::vector<std::string>& header,
                      const std::vector<std::vector<std::string>>& rows);

// The text of an RTF string: escaped as rtf_table escapes a cell.
std::string rtf_escape(std::string_view utf8);

// ---- letters ---------------------------------------------------------------------------

enum class letter_format { docx, odt, binary_word, unknown };

// What the bytes of a file are.
letter_format format_of(std::string_view bytes);

// The usual extension of a format, with its dot (".docx", ".odt").
std::string extension_of(letter_format f);

// The values to merge: the names, and each row's values in the order of the names.
struct merge_rows {
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> rows;
};

// The merged document's bytes. Throws documents::error for a letter of another format
// ("save it as .docx or .odt" for an old binary one), a letter that cannot be read, and
// a field that names no value (naming the field).
std::string merge_letter(std::string_view letter_bytes, const merge_rows& data);

// ---- ZIP -------------------------------------------------------------------------------

struct zip_entry {
    std::string name;
    std::string data;
    bool stored = false;  // written without compression
};

// The entries of a ZIP archive held in memory, in archive order.
std::vector<zip_entry> read_zip(std::string_view bytes);
// A ZIP archive of the entries, in order.
std::string write_zip(const std::vector<zip_entry>& entries);

}  // namespace documents
