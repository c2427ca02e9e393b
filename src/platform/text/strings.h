#pragma once
// Fixed-width text. Widths and positions count characters, not bytes: "José" is four
// characters wide although it takes five bytes of UTF-8. Positions are 1-based, as
// the program's texts speak of "characters 6 to 35". A negative count or width is
// taken as 0, and a position below 1 as 1, so computed widths never fail.
#include <string>
#include <string_view>
#include <vector>

namespace text {

// Number of characters.
long length(std::string_view s);

// The first n characters (all of s when it is shorter).
std::string left(std::string_view s, long n);
// The last n characters.
std::string right(std::string_view s, long n);
// n characters from position start (1-based); fewer when s ends first.
std::string mid(std::string_view s, long start, long n);
// Everything from position start (1-based) to the end.
std::string mid(std::string_view s, long start);

// Exactly n characters: s followed by blanks, or s cut to its first n characters.
std::string pad_right(std::string_view s, long n);
// Exactly n characters, right-aligned: blanks followed by s, or s cut to its first n
// characters (a fixed-width field never grows).
std::string pad_left(std::string_view s, long n);

// n blanks.
std::string space(long n);

// Blanks (the character 32 only; tabs and NUL characters are not blanks) removed at
// both ends, at the start, at the end.
std::string trim(std::string_view s);
std::string ltrim(std::string_view s);
std::string rtrim(std::string_view s);
// The part of s that trim, ltrim and rtrim keep, without copying it.
std::string_view trim_view(std::string_view s);
std::string_view ltrim_view(std::string_view s);
std::string_view rtrim_view(std::string_view s);

// Upper and lower case of the letters of Windows-1252: a-z, the accented Latin-1
// letters (é <-> É, ÿ <-> Ÿ) and š/Š, œ/Œ, ž/Ž. Every other character, "ß" and "µ"
// among them, stays as it is.
std::string upper(std::string_view s);
std::string lower(std::string_view s);
char32_t upper_char(char32_t c);
char32_t lower_char(char32_t c);

// True when a and b are the same text without regard to case (by upper()).
bool equal_ignoring_case(std::string_view a, std::string_view b);

// The items as a message lists them: "a", "a and b", "a, b and c"; "" for none.
std::string listed(const std::vector<std::string>& items);

// A count as a message gives it: "1 entry", "3 entries", "0 entries".
std::string counted(long n, std::string_view one, std::string_view many);

}  // namespace text
