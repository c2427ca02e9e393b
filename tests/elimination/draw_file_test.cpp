#include "elimination/draw_file.h"

#include "../data/data_fixture.h"
#include "platform/files/files.h"

#include <gtest/gtest.h>

namespace {

class draw_files : public data_test {};

std::vector<std::string> lines(long n, const std::string& each)
{
    return std::vector<std::string>(static_cast<std::size_t>(n), each);
}

}  // namespace

TEST_F(draw_files, written_at_fixed_widths_in_both_bye_forms)
{
    write_draw_file(5, {123, 45, -1, -2}, bye_form::five_digits);
    EXPECT_EQ(files::read_bytes("c:\\quorvex\\SEevent05.idx"), "000123\r\n000045\r\n-00001\r\n-00002\r\n");
    write_draw_file(5, {123, -1}, bye_form::six_digits);
    EXPECT_EQ(files::read_bytes("c:\\quorvex\\SEevent05.idx"), "000123\r\n-000001\r\n");
    write_draw_copy(5, {7, -1}, bye_form::five_digits);
    EXPECT_EQ(files::read_bytes("c:\\quorvex\\SEevent05.txt"), "000007\r\n-00001\r\n");
    EXPECT_TRUE(draw_file_exists(5));
    delete_draw_file(5);
    EXPECT_FALSE(draw_file_exists(5));
    EXPECT_TRUE(files::exists("c:\\quorvex\\SEevent05.txt"));
}

TEST_F(draw_files, both_bye_forms_and_a_final_empty_line_read_alike)
{
    files::write_bytes("c:\\quorvex\\SEevent07.idx", "000123\r\n-00001\r\n-000002\r\n 000004 \r\n\r\n");
    EXPECT_EQ(read_draw_file(7), (std::vector<long>{123, -1, -2, 4}));
}

TEST_F(draw_files, a_file_that_is_no_draw_is_refused)
{
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"000001"},
        lines(3, "000001"),
        lines(2048, "000001"),
        {"000001", "abc"},
        {"000001", ""},
        {"000001", "12x"},
        {"", ""},
    };
    for (const auto& b : bad) EXPECT_THROW(parse_draw_lines(b, "SEevent01.idx"), draw_file_error) << b.size();
    EXPECT_EQ(parse_draw_lines(lines(1024, "-1"), "x").size(), 1024u);
    try {
        parse_draw_lines({"000001", "abc"}, "SEevent01.idx");
    } catch (const draw_file_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "The draw file SEevent01.idx cannot be used: line 2 (\"abc\") is not a number.");
    }
}
