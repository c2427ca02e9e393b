#include "platform/documents/documents.h"

#include "platform/files/files.h"

namespace documents {

namespace {

constexpr int cell_width = 840;  // twips: seventeen columns across a landscape page

}  // namespace

std::string rtf_escape(std::string_view utf8)
{
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (const char ch : files::to_cp1252(utf8)) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += ch;
        } else if (c == '\t') {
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
