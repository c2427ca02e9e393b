/*
 * Checks the string helpers that cut, pad, trim and change the case of UTF-8 text, and the one
 * that joins items into a phrase. Lengths and positions count characters, not bytes, and broken
 * UTF-8 is kept byte by byte instead of being dropped or repaired.
 */
#include <gtest/gtest.h>

#include "platform/text/text.h"

namespace {

TEST(text_widths, count_characters_not_bytes)
{
    struct row {
        std::string got;
        std::string want;
    };
    // Both pads cut an overlong text from its right end, so pad_left keeps "1234" of "12345". mid
    // counts positions from 1 and, without a length, runs to the end; negative counts give an
    // empty text.
    const row rows[] = {
        {text::pad_right("José", 6), "José  "},
        {text::pad_right("Müllerstraße", 6), "Müller"},
        {text::pad_right("", 3), "   "},
        {text::pad_left("Zoë", 5), "  Zoë"},
        {text::pad_left("12345", 4), "1234"},  // a fixed-width field never grows
        {text::left("Élan", 2), "Él"},
        {text::left("abc", -1), ""},
        {text::right("Ångström", 3), "röm"},
        {text::right("abc", 10), "abc"},
        {text::right("abc", -2), ""},
        {text::mid("Ångström", 2, 3), "ngs"},
        {text::mid("Ångström", 6), "röm"},
        {text::mid("abc", 0, 2), "ab"},  // a position below 1 counts as 1
        {text::mid("abc", 5, 2), ""},
        {text::mid("abc", 2, 99), "bc"},
        {text::space(3), "   "},
        {text::space(-3), ""},
    };
    for (const row& r : rows) EXPECT_EQ(r.got, r.want);

    EXPECT_EQ(text::length("José"), 4);
    EXPECT_EQ(text::length("€1"), 2);
    // A stray byte counts as one character and never swallows its neighbours.
    EXPECT_EQ(text::length("a\xC3"), 2);
    // E2 82 begins a three-byte character that "b" does not complete, so each byte counts alone.
    // The literal is split because "b" is a hex digit and would be read into the escape.
    EXPECT_EQ(text::length("\xE2\x82" "b"), 3);
    EXPECT_EQ(text::left("\xC3" "bc", 2), "\xC3" "b");
}

TEST(text_widths, trim_removes_blanks_only)
{
    EXPECT_EQ(text::trim("  a b  "), "a b");
    EXPECT_EQ(text::ltrim("  a "), "a ");
    EXPECT_EQ(text::rtrim("  a "), "  a");
    EXPECT_EQ(text::trim("   "), "");
    // NUL characters and tabs are not blanks (an empty settings field is all NUL).
    EXPECT_EQ(text::rtrim(std::string("a\0 ", 3)), std::string("a\0", 2));
    // The number readers do skip a tab ("\t42" is 42), so trimming and number reading differ here.
    EXPECT_EQ(text::trim("\tx\t"), "\tx\t");
}

TEST(text_case, letters_of_the_code_page)
{
    // ß and µ have no capital in this set and stay. × and ÷ sit among the accented letters at the
    // same distance as a case pair, yet must not turn into each other; ÿ and Ÿ are a pair that
    // lies at another distance.
    EXPECT_EQ(text::upper("straße émile ÿ œ š ž µ àþ ÷"), "STRAßE ÉMILE Ÿ Œ Š Ž µ ÀÞ ÷");
    EXPECT_EQ(text::lower("ÉMILE Ÿ Œ Š Ž ÀÞ × ABC"), "émile ÿ œ š ž àþ × abc");
    EXPECT_EQ(text::upper("\xFF" "abc"), "\xFF" "ABC");  // stray byte kept as it is
    EXPECT_TRUE(text::equal_ignoring_case("Café", "CAFÉ"));
    EXPECT_FALSE(text::equal_ignoring_case("Cafe", "CAFÉ"));
}

TEST(text_case, plain_ascii_changes_only_a_to_z)
{
    std::string all, upper, lower;
    // Starts at 1, leaving NUL out. The expected texts are built with upper_char and lower_char,
    // so the string functions must agree with the single-character ones for all other ASCII codes.
    for (char32_t c = 1; c < 128; ++c) {
        all += static_cast<char>(c);
        upper += static_cast<char>(text::upper_char(c));
        lower += static_cast<char>(text::lower_char(c));
    }
    EXPECT_EQ(text::upper(all), upper);
    EXPECT_EQ(text::lower(all), lower);
    EXPECT_TRUE(text::equal_ignoring_case(all, upper));
    EXPECT_TRUE(text::equal_ignoring_case("Member ID", "MEMBER id"));
    // Neighbours of the letters that differ from them by the case bit alone.
    for (const auto& [a, b] : {std::pair{"@", "`"}, {"[", "{"}, {"^", "~"}, {"ab", "abc"}, {"", "a"}})
        EXPECT_FALSE(text::equal_ignoring_case(a, b)) << a << " " << b;
}

}  // namespace

TEST(text_lists, items_are_joined_by_commas_and_a_last_and)
{
    const struct {
        std::vector<std::string> items;
        const char* listed;
    } cases[] = {
        {{}, ""},
        {{"a"}, "a"},
        {{"a", "b"}, "a and b"},
        {{"a", "b", "c"}, "a, b and c"},
        {{"a", "b", "c", "d"}, "a, b, c and d"},
    };
    // An empty list gives an empty text, and no comma stands before the "and".
    for (const auto& c : cases) EXPECT_EQ(text::listed(c.items), c.listed);
}
