#include <gtest/gtest.h>

#include "platform/files/files.h"

namespace {

TEST(cp1252, every_byte_survives_a_round_trip)
{
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = files::from_cp1252(all);
    EXPECT_EQ(files::to_cp1252(utf8), all);

    struct row {
        unsigned char byte;
        const char* utf8;
    };
    const row rows[] = {
        {0x00, "\0"},  {0x41, "A"},        {0x80, "€"},  {0x81, "\u0081"}, {0x82, "‚"},  {0x83, "ƒ"},
        {0x85, "…"},   {0x8A, "Š"},        {0x8C, "Œ"},  {0x8D, "\u008D"}, {0x8E, "Ž"},  {0x8F, "\u008F"},
        {0x90, "\u0090"}, {0x91, "‘"},     {0x93, "“"},  {0x96, "–"},      {0x97, "—"},  {0x99, "™"},
        {0x9C, "œ"},   {0x9D, "\u009D"},   {0x9F, "Ÿ"},  {0xA0, "\u00A0"}, {0xB9, "¹"},  {0xE9, "é"},
        {0xFF, "ÿ"},
    };
    for (const row& r : rows) {
        const std::string one(1, static_cast<char>(r.byte));
        const std::string want = r.byte == 0 ? std::string(1, '\0') : std::string(r.utf8);
        EXPECT_EQ(files::from_cp1252(one), want) << int(r.byte);
        EXPECT_EQ(files::to_cp1252(want), one) << int(r.byte);
    }
}

TEST(cp1252, characters_it_cannot_hold_become_question_marks)
{
    EXPECT_EQ(files::to_cp1252("日本"), "??");
    EXPECT_EQ(files::to_cp1252("\u0080"), "?");     // a C1 control the code page has no byte for
    EXPECT_EQ(files::to_cp1252("a\xFF" "b"), "a?b");  // not UTF-8
    EXPECT_EQ(files::to_cp1252("\xC3"), "?");        // cut short
    EXPECT_EQ(files::to_cp1252("😀x"), "?x");
}

// cp1252_holds says true exactly when to_cp1252 writes no "?" of its own.
TEST(cp1252, holds_tells_whether_a_text_converts_whole)
{
    for (const char* t : {"", "Smith ~ Co?", "Zoë Öst", "€ Š ž Ÿ ¹", "", "é ÿ"})
        EXPECT_TRUE(files::cp1252_holds(t)) << t;
    for (const char* t : {"Łódź", "abc ł", "日本", "", "a\xFF" "b", "\xC3", "😀", "Ő"})
        EXPECT_FALSE(files::cp1252_holds(t)) << t;
}

// Bytes 0x80 to 0x9F against the code page's published table, both ways. The five
// bytes it leaves unassigned read as the control characters of the same number.
TEST(cp1252, every_byte_from_0x80_to_0x9f_is_its_published_character)
{
    const char32_t published[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // € . ‚ ƒ „ … † ‡
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // ˆ ‰ Š ‹ Œ . Ž .
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // . ‘ ’ “ ” • – —
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // ˜ ™ š › œ . ž Ÿ
    };
    // UTF-8 of a character below 0x10000, written out here rather than by the program.
    auto utf8 = [](char32_t c) {
        std::string s;
        if (c < 0x800) {
            s += static_cast<char>(0xC0 | (c >> 6));
        } else {
            s += static_cast<char>(0xE0 | (c >> 12));
            s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        }
        s += static_cast<char>(0x80 | (c & 0x3F));
        return s;
    };
    std::string all_bytes, all_text;
    for (int b = 0x80; b <= 0x9F; ++b) {
        const std::string one(1, static_cast<char>(b));
        const std::string want = utf8(published[b - 0x80]);
        EXPECT_EQ(files::from_cp1252(one), want) << std::hex << b;
        EXPECT_EQ(files::to_cp1252(want), one) << std::hex << b;
        all_bytes += one;
        all_text += want;
    }
    EXPECT_EQ(files::from_cp1252(all_bytes), all_text);
    EXPECT_EQ(files::to_cp1252(all_text), all_bytes);
    EXPECT_EQ(utf8(0x20AC), "\u20AC");  // the helper itself, on one known character
}

}  // namespace
