/*
 * Converts between UTF-8 bytes and code points, and turns character counts into byte offsets.
 * decode_utf8 takes the length and the first bits from the lead byte, then adds six bits from each
 * continuation byte. Any failed check gives one invalid character of size 1, so byte_offset, which
 * steps by the decoded size, moves forward even through malformed text.
 */
#include "platform/text/utf8.h"

namespace text {

utf8_char decode_utf8(std::string_view s, std::size_t pos)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b0 = byte(pos);
    if (b0 < 0x80) return {b0, 1, true};

    std::size_t need = 0;
    char32_t code = 0;
    char32_t min = 0;
    // C0 and C1 could only begin overlong forms, so they fall to the last branch with stray
    // continuation bytes. Example: C3 A9 starts with code 3, then (3 << 6) | 0x29 gives 0xE9.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1, code = b0 & 0x1F, min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2, code = b0 & 0x0F, min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3, code = b0 & 0x07, min = 0x10000;
    } else {
        return {b0, 1, false};
    }
    if (pos + need >= s.size()) return {b0, 1, false};  // the sequence is cut short
    for (std::size_t i = 1; i <= need; ++i) {
        const unsigned char b = byte(pos + i);
        if ((b & 0xC0) != 0x80) return {b0, 1, false};
        code = (code << 6) | (b & 0x3F);
    }
    // E0 80 80 has proper continuation bytes but yields 0, below its min of 0x800, so it is
    // refused as overlong.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {b0, 1, false};
    return {code, need + 1, true};
}

void append_utf8(std::string& out, char32_t code)
{
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::size_t byte_offset(std::string_view s, std::size_t n)
{
    if (n >= s.size())
        return s.size();  // no character is shorter than a byte
    std::size_t pos = 0;
    while (n > 0 && pos < s.size()) {
        pos += static_cast<unsigned char>(s[pos]) < 0x80 ? 1 : decode_utf8(s, pos).size;
        --n;
    }
    return pos;
}

}  // namespace text
