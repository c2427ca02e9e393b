// The program's one text order.
//
// Every character becomes one or two "units" (a ligature such as "Æ" or "ß" becomes
// two letters). A unit has a primary weight, which decides the order, and a secondary
// mark, which only tells accented letters from their plain form when everything else
// is equal. Case plays no part at all: "smith" and "SMITH" are the same text, and
// "Élan" sorts beside "Elan" (just after it) without being equal to it.
//
// Primary order: blank, then the other characters of Windows-1252 that are neither
// digits nor letters (in their code page order), then the digits, then the letters
// A to Z with their accented forms folded onto them, then any other character by its
// code point. Text that is not valid UTF-8 is read byte by byte as Windows-1252.
#include "platform/text/collation.h"

#include <array>
#include <cstdint>

namespace text {
namespace {

constexpr std::uint8_t end_of_primary = 0x01;  // ends the primary part of a key
constexpr std::uint8_t other_marker = 0xFE;     // a character outside the code page follows

// A unit: the primary weight as a 32-bit number whose top byte is the first key byte
// (single-byte weights) or `other_marker` followed by the code point.
struct unit {
    std::uint32_t primary;
    std::uint8_t secondary;
};

// Windows-1252 bytes 0x80..0x9F as Unicode (0 where the code page leaves a hole).
constexpr std::array<char16_t, 32> cp1252_high = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Base letters of Latin Extended-A (U+0100..U+017F); '2' marks a ligature handled apart.
constexpr char latin_ext_a[] =
    "AAAAAA" "CCCCCCCC" "DDDD" "EEEEEEEEEE" "GGGGGGGG" "HHHH" "IIIIIIIIII" "22" "JJ" "KKK"
    "LLLLLLLLLL" "NNNNNNNNN" "OOOOOO" "22" "RRRRRR" "SSSSSSSS" "TTTTTT" "UUUUUUUUUUUU" "WW"
    "YYY" "ZZZZZZ" "S";
static_assert(sizeof(latin_ext_a) == 129);

// Base letters of Latin-1 capitals U+00C0..U+00DF; '2' marks a ligature, '-' no letter.
constexpr char latin1_upper[] = "AAAAAA2CEEEEIIIIDNOOOOO-OUUUUY22";
static_assert(sizeof(latin1_upper) == 33);

struct weights {
    // Single-byte primary weight for each Windows-1252 byte that is not a letter.
    std::array<std::uint8_t, 256> symbol{};
    std::uint8_t letter_a = 0;  // weight of 'A'; 'B' is one more, and so on
};

const weights& table()
{
    static const weights w = [] {
        weights t;
        std::uint8_t next = 0x02;
        t.symbol[' '] = next++;  // blanks first
        for (int b = 0; b < 256; ++b) {
            bool letter = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
            bool digit = b >= '0' && b <= '9';
            if (b == ' ' || letter || digit) continue;
            t.symbol[b] = next++;
        }
        for (int b = '0'; b <= '9'; ++b) t.symbol[b] = next++;
        t.letter_a = next;
        return t;
    }();
    return w;
}

// Decodes one code point from UTF-8 at s[i], advancing i. A malformed sequence yields
// the first byte read as Windows-1252.
char32_t decode(std::string_view s, std::size_t& i)
{
    auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int len = b0 >= 0xF0 && b0 < 0xF5 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC2 && b0 < 0xE0 ? 2 : 0;
    if (len != 0 && i + len <= s.size()) {
        char32_t cp = b0 & (0x7F >> len);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            auto b = static_cast<unsigned char>(s[i + k]);
            if ((b & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (b & 0x3F);
        }
        if (ok && !(len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) &&
            !(len == 4 && (cp < 0x10000 || cp > 0x10FFFF))) {
            i += len;
            return cp;
        }
    }
    ++i;
    if (b0 < 0xA0) {
        char16_t u = cp1252_high[b0 - 0x80];
        return u != 0 ? u : b0;
    }
    return b0;
}

// Windows-1252 byte of a code point outside ASCII and Latin-1, or 0.
unsigned char to_cp1252(char32_t cp)
{
    for (int k = 0; k < 32; ++k)
        if (cp1252_high[k] == cp) return static_cast<unsigned char>(0x80 + k);
    return 0;
}

std::uint32_t byte_weight(std::uint8_t w) { return std::uint32_t{w} << 24; }

// The units of one code point into out[]; returns how many (1 or 2).
int units_of(char32_t cp, unit* out)
{
    const weights& t = table();
    auto letter = [&](char base, std::uint8_t secondary) {
        return unit{byte_weight(static_cast<std::uint8_t>(t.letter_a + (base - 'A'))), secondary};
    };
    if (cp < 0x80) {
        if (cp >= 'a' && cp <= 'z') cp -= 0x20;
        if (cp >= 'A' && cp <= 'Z') {
            out[0] = letter(static_cast<char>(cp), 0);
            return 1;
        }
        out[0] = unit{byte_weight(t.symbol[cp]), 0};
        return 1;
    }
    if (cp >= 0xC0 && cp <= 0xFF && cp != 0xD7 && cp != 0xF7) {
        char32_t upper = cp;
        if (cp >= 0xE0 && cp != 0xFF) upper = cp - 0x20;
        if (cp == 0xFF) upper = 0x178;  // ÿ is the small form of Ÿ
        if (upper >= 0x100) return units_of(upper, out);
        auto secondary = static_cast<std::uint8_t>(upper - 0xBF);  // 1..32, one per letter
        char base = latin1_upper[upper - 0xC0];
        if (base != '2') {
            out[0] = letter(base, secondary);
            return 1;
        }
        const char* pair = upper == 0xC6 ? "AE" : upper == 0xDE ? "TH" : "SS";  // Æ, Þ, ß
        out[0] = letter(pair[0], secondary);
        out[1] = letter(pair[1], 0);
        return 2;
    }
    if (cp >= 0x100 && cp <= 0x17F) {
        char32_t upper = cp;
        bool odd_capitals = (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E);
        bool single = cp == 0x138 || cp == 0x149 || cp == 0x178 || cp == 0x17F;
        if (!single) {
            if (odd_capitals && cp % 2 == 0) upper = cp - 1;
            if (!odd_capitals && cp % 2 == 1) upper = cp - 1;
        }
        auto secondary = static_cast<std::uint8_t>(0x40 + (upper - 0x100));
        char base = latin_ext_a[cp - 0x100];
        if (base != '2') {
            out[0] = letter(base, secondary);
            return 1;
        }
        bool ij = upper == 0x132;
        out[0] = letter(ij ? 'I' : 'O', secondary);
        out[1] = letter(ij ? 'J' : 'E', 0);
        return 2;
    }
    if (cp == 0x192) {  // ƒ
        out[0] = letter('F', 0xC0);
        return 1;
    }
    if (cp >= 0xA0 && cp <= 0xFF) {
        out[0] = unit{byte_weight(t.symbol[cp]), 0};
        return 1;
    }
    if (unsigned char b = to_cp1252(cp); b != 0) {
        out[0] = unit{byte_weight(t.symbol[b]), 0};
        return 1;
    }
    out[0] = unit{(std::uint32_t{other_marker} << 24) | static_cast<std::uint32_t>(cp), 0};
    return 1;
}

// Walks the units of a text one at a time.
class unit_reader {
public:
    explicit unit_reader(std::string_view s) : s_(s) {}
    bool next(unit& u)
    {
        if (pending_ < count_) {
            u = buf_[pending_++];
            return true;
        }
        if (i_ >= s_.size()) return false;
        auto b = static_cast<unsigned char>(s_[i_]);
        if (b < 0x80) {  // the common case: plain ASCII
            ++i_;
            const weights& t = table();
            if (b >= 'a' && b <= 'z') b -= 0x20;
            u = b >= 'A' && b <= 'Z'
                    ? unit{byte_weight(static_cast<std::uint8_t>(t.letter_a + (b - 'A'))), 0}
                    : unit{byte_weight(t.symbol[b]), 0};
            return true;
        }
        count_ = units_of(decode(s_, i_), buf_);
        pending_ = 1;
        u = buf_[0];
        return true;
    }

private:
    std::string_view s_;
    std::size_t i_ = 0;
    unit buf_[2]{};
    int count_ = 0;
    int pending_ = 0;
};

// Primary weights of the ASCII characters, for the common case.
const std::array<std::uint8_t, 128>& ascii_weights()
{
    static const std::array<std::uint8_t, 128> w = [] {
        const weights& t = table();
        std::array<std::uint8_t, 128> a{};
        for (int c = 0; c < 128; ++c) {
            int u = c >= 'a' && c <= 'z' ? c - 32 : c;
            a[c] = u >= 'A' && u <= 'Z' ? static_cast<std::uint8_t>(t.letter_a + (u - 'A')) : t.symbol[c];
        }
        return a;
    }();
    return w;
}

// The general comparison, unit by unit.
int collate_units(std::string_view a, std::string_view b)
{
    unit_reader ra(a), rb(b);
    int secondary = 0;
    for (;;) {
        unit ua{}, ub{};
        bool ha = ra.next(ua);
        bool hb = rb.next(ub);
        if (!ha || !hb) {
            if (ha != hb) return ha ? 1 : -1;
            return secondary;
        }
        if (ua.primary != ub.primary) return ua.primary < ub.primary ? -1 : 1;
        if (secondary == 0 && ua.secondary != ub.secondary)
            secondary = ua.secondary < ub.secondary ? -1 : 1;
    }
}

}  // namespace

int collate(std::string_view a, std::string_view b)
{
    // While both texts are plain ASCII every character is one unit without an accent
    // mark, so the first differing weight decides; a character outside ASCII hands the
    // rest over to the general comparison (the equal start cannot change its answer).
    const auto& w = ascii_weights();
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto ca = static_cast<unsigned char>(a[i]);
        auto cb = static_cast<unsigned char>(b[i]);
        if ((ca | cb) & 0x80) return collate_units(a.substr(i), b.substr(i));
        if (ca == cb) continue;
        if (w[ca] != w[cb]) return w[ca] < w[cb] ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool name_order(std::string_view a, std::string_view b)
{
    const int c = collate(a, b);
    return c != 0 ? c < 0 : a < b;
}

std::string collation_key(std::string_view s)
{
    std::string key;
    collation_key_into(s, key);
    return key;
}

void collation_key_into(std::string_view s, std::string& key)
{
    // Plain ASCII (the common case): one weight a character and no accent marks, so the
    // key is the weights alone.
    const auto& w = ascii_weights();
    key.assign(s.size(), '\0');
    std::size_t i = 0;
    for (; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c & 0x80) break;
        key[i] = static_cast<char>(w[c]);
    }
    if (i == s.size()) return;
    key.clear();
    key.reserve(s.size() + 2);
    std::string secondaries;
    unit_reader r(s);
    unit u{};
    while (r.next(u)) {
        auto top = static_cast<char>(u.primary >> 24);
        key.push_back(top);
        if (static_cast<std::uint8_t>(top) == other_marker) {
            key.push_back(static_cast<char>((u.primary >> 16) & 0xFF));
            key.push_back(static_cast<char>((u.primary >> 8) & 0xFF));
            key.push_back(static_cast<char>(u.primary & 0xFF));
        }
        secondaries.push_back(static_cast<char>(u.secondary));
    }
    // Trailing plain marks are left out: 0 is the smallest mark, so the byte order of
    // the shortened marks is that of the full ones.
    while (!secondaries.empty() && secondaries.back() == 0) secondaries.pop_back();
    if (!secondaries.empty()) {
        key.push_back(static_cast<char>(end_of_primary));
        key += secondaries;
    }
}

}  // namespace text
