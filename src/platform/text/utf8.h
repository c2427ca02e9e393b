#pragma once
// Text inside the program is UTF-8. These helpers walk it one character at a time.
// A byte that does not start a well-formed UTF-8 sequence counts as one character of
// its own (so a stray byte never swallows its neighbours).
#include <cstddef>
#include <string>
#include <string_view>

namespace text {

struct utf8_char {
    char32_t code = 0;     // the code point (for an invalid byte: the byte's value)
    std::size_t size = 0;  // bytes taken, 1 to 4
    bool valid = false;    // false when the byte at the position is not well-formed UTF-8
};

// The character starting at byte `pos` (pos < s.size()).
utf8_char decode_utf8(std::string_view s, std::size_t pos);

// Appends the UTF-8 form of one code point (a surrogate or a value past U+10FFFF
// becomes U+FFFD).
void append_utf8(std::string& out, char32_t code);

// Byte offset of character `n` (0-based); s.size() when the text has n characters or fewer.
std::size_t byte_offset(std::string_view s, std::size_t n);

}  // namespace text
