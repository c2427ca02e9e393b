/*
 * Builds a table as one RTF document held in a string. rtf_table lays out the page, describes the
 * row once, then writes the header and each data row through the same lambda. Every cell passes
 * through rtf_escape, which keeps its text from being read as RTF control words or braces.
 */
#include "platform/documents/documents.h"

#include "platform/files/files.h"
#include "platform/text/utf8.h"

#include <cstdint>

namespace documents {

namespace {

// The page is 15840 wide less two margins of 720, which leaves 14400; 17 * 840 = 14280 fits.
constexpr int cell_width = 840;  // twips: seventeen columns across a landscape page

}  // namespace

std::string rtf_escape(std::string_view utf8)
{
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const text::utf8_char u = text::decode_utf8(utf8, pos);
        const std::string_view one = utf8.substr(pos, u.size);
        pos += u.size;
        if (u.valid && u.code > 127 && !files::cp1252_holds(one)) {
            // A character the code page lacks goes by its Unicode number (UTF-16 units,
            // as signed 16-bit numbers), with "?" for a reader that knows no \u.
            auto unit = [&](char32_t c) { out += "\\u" + std::to_string(static_cast<int>(static_cast<std::int16_t>(c))) + "?"; };
            if (u.code > 0xFFFF) {
                unit(0xD800 + ((u.code - 0x10000) >> 10));
                unit(0xDC00 + ((u.code - 0x10000) & 0x3FF));
            } else {
                unit(u.code);
            }
            continue;
        }
        // An invalid sequence also arrives here and comes out as "?", because to_cp1252 has no
        // byte for it.
        for (const char ch : files::to_cp1252(one)) {
            const auto c = static_cast<unsigned char>(ch);
            if (c == '\\' || c == '{' || c == '}') {
                out += '\\';
                out += ch;
            } else if (c == '\t') {
                // The blank ends the control word; without it, letters that follow would be read
                // as part of its name.
                out += "\\tab ";
            } else if (c == '\n') {
                out += "\\line ";
            } else if (c < 32) {
                // other control characters have no place in a cell
            } else if (c > 127) {
                out += "\\'";
                out += hex[c >> 4];
                out += hex[c & 15];
            } else {
                out += ch;
            }
        }
    }
    return out;
}

std::string rtf_table(const std::vector<std::string>& header,
                      const std::vector<std::vector<std::string>>& rows)
{
    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}}"
                      "\\paperw15840\\paperh12240\\margl720\\margr720\\landscape\\f0\\fs16\r\n";
    std::string row_start = "\\trowd\\trgaph60\\trleft-60";
    for (std::size_t k = 1; k <= header.size(); ++k)
        row_start += "\\clbrdrt\\brdrs\\clbrdrl\\brdrs\\clbrdrb\\brdrs\\clbrdrr\\brdrs\\cellx" +
                     std::to_string(static_cast<int>(k) * cell_width);
    auto write_row = [&](const std::vector<std::string>& cells) {
        out += row_start + "\r\n";
        // The header sets the number of cells, matching the \cellx marks in row_start: a short row
        // is filled with empty cells, and extra cells are dropped.
        for (std::size_t k = 0; k < header.size(); ++k)
            out += "\\pard\\intbl " + (k < cells.size() ? rtf_escape(cells[k]) : std::string()) +
                   "\\cell\r\n";
        out += "\\row\r\n";
    };
    write_row(header);
    for (const auto& r : rows) write_row(r);
    out += "\\pard\\par\r\n}\r\n";
    return out;
}

}  // namespace documents
