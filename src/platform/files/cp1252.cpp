// The Windows-1252 code page: bytes on disk, UTF-8 inside the program.
#include <array>

#include "platform/files/files.h"
#include "platform/text/utf8.h"

namespace files {
namespace {

// Bytes 0x80..0x9F. The five bytes the code page leaves unassigned stand for the
// control characters of the same number, so that they survive a round trip.
constexpr std::array<char32_t, 32> high = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

char32_t code_of(unsigned char b) { return b >= 0x80 && b < 0xA0 ? high[b - 0x80] : b; }

// The byte of a character, or -1 when the code page has none.
int byte_of(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (std::size_t i = 0; i < high.size(); ++i)
        if (high[i] == c) return static_cast<int>(0x80 + i);
    return -1;
}

}  // namespace

std::string to_cp1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const text::utf8_char c = text::decode_utf8(utf8, pos);
        const int b = c.valid ? byte_of(c.code) : -1;
        out += b < 0 ? '?' : static_cast<char>(b);
        pos += c.size;
    }
    return out;
}

bool cp1252_holds(std::string_view utf8)
{
    std::size_t pos = 0;
    while (pos < utf8.size() && static_cast<unsigned char>(utf8[pos]) < 0x80) ++pos;
    while (pos < utf8.size()) {
        const text::utf8_char c = text::decode_utf8(utf8, pos);
        if (!c.valid || byte_of(c.code) < 0) return false;
        pos += c.size;
    }
    return true;
}

std::string from_cp1252(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    // Runs of plain ASCII are the same bytes in UTF-8: copied at once.
    std::size_t i = 0;
    while (i < bytes.size()) {
        std::size_t run = i;
        while (run < bytes.size() && static_cast<unsigned char>(bytes[run]) < 0x80) ++run;
        out.append(bytes.data() + i, run - i);
        if (run == bytes.size()) break;
        text::append_utf8(out, code_of(static_cast<unsigned char>(bytes[run])));
        i = run + 1;
    }
    return out;
}

}  // namespace files
