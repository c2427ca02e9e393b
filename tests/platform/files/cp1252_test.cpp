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

}  // namespace
