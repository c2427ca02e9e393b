// Lines, cells and numbers of player lists, and the QELM file's reader and split.
#include "exchange/list_text.h"
#include "platform/text/text.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace exchange {
void PrintTo(const qelm_line& l, std::ostream* os) { *os << "line " << l.line << ": " << testing::PrintToString(l.text); }
}  // namespace exchange

using namespace exchange;
using lines = std::vector<std::string>;

TEST(list_lines, end_at_crlf_cr_or_lf_and_keep_an_unended_last_line)
{
    const struct {
        std::string bytes;
        lines expected;
    } cases[] = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\n\r\nb\r", {"a", "", "b"}},
        {"\xE9t\xE9\n", {"\xC3\xA9t\xC3\xA9"}},                  // Windows-1252
        {"\xEF\xBB\xBF\xC3\xA9t\xC3\xA9\n", {"\xC3\xA9t\xC3\xA9"}},  // UTF-8 after its mark
        {"\xC3\xA9t\xC3\xA9\n", {"\xC3\xA9t\xC3\xA9"}},              // UTF-8 without a mark
        {"M\xC3\xBCller\nK\xC3\xB6ln\n", {"M\xC3\xBCller", "K\xC3\xB6ln"}},
        // One byte that is not UTF-8 makes the whole file Windows-1252.
        {"M\xC3\xBCller\nK\xF6ln\n", {"M\xC3\x83\xC2\xBCller", "K\xC3\xB6ln"}},
        {"\xEF\xBB\xBFK\xF6ln", {"K\xC3\xB6ln"}},  // after the mark a stray byte is its 1252 character
    };
    for (const auto& c : cases)
        EXPECT_EQ(list_lines(c.bytes), c.expected) << c.bytes;
}

TEST(list_line_reader, gives_ascii_lines_as_views_into_the_file_and_decodes_the_others)
{
    // Line endings of every kind mixed, so that CR and LF alternate as the nearer one.
    const std::string bytes = "a\rbb\ncc\r\nK\xF6ln\rd\re\n\nf";
    list_line_reader reader(bytes);
    lines got;
    std::vector<bool> in_file;
    while (const auto line = reader.next()) {
        got.emplace_back(*line);
        in_file.push_back(line->data() >= bytes.data() && line->data() < bytes.data() + bytes.size());
    }
    EXPECT_EQ(got, (lines{"a", "bb", "cc", "K\xC3\xB6ln", "d", "e", "", "f"}));
    EXPECT_EQ(in_file, (std::vector<bool>{true, true, true, false, true, true, true, true}));
    EXPECT_EQ(reader.next(), std::nullopt);
}

TEST(list_is_utf8, a_mark_or_well_formed_text_beyond_ascii)
{
    EXPECT_FALSE(list_is_utf8(""));
    EXPECT_FALSE(list_is_utf8("plain ascii\r\n"));
    EXPECT_TRUE(list_is_utf8("\xEF\xBB\xBF"));
    EXPECT_TRUE(list_is_utf8("Zo\xC3\xAB"));
    EXPECT_TRUE(list_is_utf8("\xE2\x82\xAC 5"));   // a three-byte character
    EXPECT_FALSE(list_is_utf8("Zo\xEB"));           // Windows-1252
    EXPECT_FALSE(list_is_utf8("Zo\xC3"));           // cut short at the end
    EXPECT_FALSE(list_is_utf8("\xC0\xAF"));         // an overlong form
}

TEST(cell_reads_as_date, dates_life_and_blanks)
{
    for (const char* good : {"", "  ", "LIFE", "life", "1/1/1901", "12/31/2027", "1-5-24", " 2/29/2024 "})
        EXPECT_TRUE(cell_reads_as_date(good)) << good;
    for (const char* bad : {"31/12/2027", "13/45/1990", "2/30/2023", "N/A", "\"LIFE\"", "2027-12-31"})
        EXPECT_FALSE(cell_reads_as_date(bad)) << bad;
}

TEST(cell_reads_as_date, in_the_order_of_the_list)
{
    const struct {
        const char* cell;
        bool month_first, day_first;
    } cases[] = {
        {"31/12/2027", false, true}, {"12/31/2027", true, false}, {"01/07/2027", true, true},
        {"13/1/27", false, true},    {"12/13/27", true, false},   {"30/02/2027", false, false},
        {"LIFE", true, true},        {" ", true, true},           {"N/A", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cell_reads_as_date(c.cell, date_order::month_first), c.month_first) << c.cell;
        EXPECT_EQ(cell_reads_as_date(c.cell, date_order::day_first), c.day_first) << c.cell;
    }
}

TEST(date_order_finder, day_first_only_when_no_cell_shows_the_month_first)
{
    const struct {
        std::vector<const char*> cells;
        date_order order;
        long line;  // of the first cell that showed the day first
    } cases[] = {
        {{"01/07/2027", "31/12/2027", "12/12/1990"}, date_order::day_first, 2},
        {{"13/01/2027"}, date_order::day_first, 1},           // a first part of 13
        {{"12/01/2027", "01/07/2027"}, date_order::month_first, 0},  // 12 shows nothing
        {{"31/12/2027", "12/13/2027"}, date_order::month_first, 1},  // a second part of 13
        {{"12/13/2027", "31/12/2027"}, date_order::month_first, 0},  // settled at once
        {{"LIFE", "", "30/02/2027", "13/13/2027"}, date_order::month_first, 0},
        {{}, date_order::month_first, 0},
    };
    for (const auto& c : cases) {
        date_order_finder f;
        long line = 0;
        for (const char* cell : c.cells)
            f.see(cell, ++line);
        EXPECT_EQ(f.order(), c.order) << (c.cells.empty() ? "" : c.cells[0]);
        EXPECT_EQ(f.day_first_line(), c.line) << (c.cells.empty() ? "" : c.cells[0]);
    }
}

TEST(quoted_cell_splitter, cuts_cells_as_a_spreadsheet_wrote_them)
{
    const struct {
        const char* line;
        char separator;
        std::optional<lines> cells;  // nothing: a quoted cell is not closed
    } cases[] = {
        {"1\t Smith \t\tx", '\t', lines{"1", " Smith ", "", "x"}},
        {"\"7 Cedar Ln, Unit 2\"\tKent", '\t', lines{"7 Cedar Ln, Unit 2", "Kent"}},
        {"\"a;b\";c", ';', lines{"a;b", "c"}},
        {"\"a\tb\"\t\"\"", '\t', lines{"a b", ""}},  // a tab inside a cell: a blank, noted below
        {"\"Bob \"\"Ace\"\"\";\"\"\"\"", ';', lines{"Bob \"Ace\"", "\""}},
        {"5'10\";x\"y;\"", ';', std::nullopt},
        {"5'10\";x\"y", ';', lines{"5'10\"", "x\"y"}},  // a quote inside a cell is a character
        // A quote that is not followed by the separator or the line end closes no cell:
        // the cell is plain, kept as typed and cut at its separators.
        {"\"Kent\"x;\"\"y", ';', lines{"\"Kent\"x", "\"\"y"}},
        {"1\t\"The Oaks\" 5 Elm St\t6\" Pine St", '\t', lines{"1", "\"The Oaks\" 5 Elm St", "6\" Pine St"}},
        {"\"a\tb\" c\td", '\t', lines{"\"a", "b\" c", "d"}},
        {"\"x\"\"y\"\tz", '\t', lines{"x\"y", "z"}},
        {"a;\"b\";", ';', lines{"a", "b", ""}},
        {"\"\"", ';', lines{""}},
        {"\"open;end", ';', std::nullopt},
        {"a;\"b\"\"", ';', std::nullopt},
    };
    quoted_cell_splitter splitter;
    std::vector<std::string_view> cells;
    for (const auto& c : cases) {
        const bool closed = splitter.split(c.line, c.separator, cells);
        ASSERT_EQ(closed, c.cells.has_value()) << c.line;
        if (closed) {
            EXPECT_EQ(lines(cells.begin(), cells.end()), *c.cells) << c.line;
        }
    }
    // Read alone, a line whose quoted cell would stay open keeps that quote as a
    // character of a plain cell, and the cells after it are cut as usual.
    const struct {
        const char* line;
        lines cells;
    } alone[] = {
        {"\"open;end", {"\"open", "end"}},
        {"a;\"b\"\"", {"a", "\"b\"\""}},
        {"2\t\"Penthouse\tx\t\"\"y\"\"", {"2", "\"Penthouse", "x", "\"\"y\"\""}},
        {"\"a\";\"b", {"a", "\"b"}},
    };
    for (const auto& c : alone) {
        ASSERT_TRUE(splitter.split(c.line, c.line[1] == '\t' ? '\t' : ';', cells, false)) << c.line;
        EXPECT_EQ(lines(cells.begin(), cells.end()), c.cells) << c.line;
    }
}

// A quoted cell holding a tab holds a blank in its place; the splitter keeps which cell it
// was and its text as it stood, for the closing note, until the next split.
TEST(quoted_cell_splitter, keeps_the_cells_whose_tab_became_a_blank)
{
    quoted_cell_splitter splitter;
    std::vector<std::string_view> cells;
    ASSERT_TRUE(splitter.split("1\t\"Tab\tIn\"\tAnn\t\"x\t\ty\"\t\"plain\"", '\t', cells));
    EXPECT_EQ(lines(cells.begin(), cells.end()), (lines{"1", "Tab In", "Ann", "x  y", "plain"}));
    ASSERT_EQ(splitter.blanked().size(), 2u);
    EXPECT_EQ(splitter.blanked()[0].position, 2);
    EXPECT_EQ(splitter.blanked()[0].text, "Tab\tIn");
    EXPECT_EQ(splitter.blanked()[1].position, 4);
    EXPECT_EQ(splitter.blanked()[1].text, "x\t\ty");
    ASSERT_TRUE(splitter.split("2\t\"No Tab\"", '\t', cells));
    EXPECT_TRUE(splitter.blanked().empty());
}

// A quoted cell open at the end of a line goes on with the next line, a line break (one
// blank in the cell) between them, until it closes; a later cell may open and run on too.
TEST(quoted_cell_splitter, goes_on_with_the_next_line_while_a_quoted_cell_is_open)
{
    quoted_cell_splitter splitter;
    std::vector<std::string_view> cells;
    ASSERT_FALSE(splitter.split("1\tLee\t\"12 Main St", '\t', cells));
    EXPECT_EQ(splitter.open_cell(), 3);
    ASSERT_FALSE(splitter.go_on("", cells));  // an empty line inside the cell
    ASSERT_FALSE(splitter.go_on("Apt \"\"4\"\"\"\tKent\t\"Rear", cells));
    EXPECT_FALSE(splitter.broken());
    EXPECT_EQ(splitter.open_cell(), 5);
    ASSERT_TRUE(splitter.go_on("Door\"", cells));
    EXPECT_EQ(lines(cells.begin(), cells.end()), (lines{"1", "Lee", "12 Main St  Apt \"4\"", "Kent", "Rear Door"}));
    ASSERT_EQ(splitter.blanked().size(), 2u);
    EXPECT_EQ(splitter.blanked()[0].position, 3);
    EXPECT_EQ(splitter.blanked()[0].text, "12 Main St\n\nApt \"4\"");
    EXPECT_EQ(splitter.blanked()[1].position, 5);
    EXPECT_EQ(splitter.blanked()[1].text, "Rear\nDoor");

    // A closing quote at the very end of a line closes the cell: the record ends there.
    ASSERT_FALSE(splitter.split("2;\"a", ';', cells));
    ASSERT_TRUE(splitter.go_on("\"", cells));
    EXPECT_EQ(lines(cells.begin(), cells.end()), (lines{"2", "a "}));
    ASSERT_TRUE(splitter.split("3;\"b\"", ';', cells));
    EXPECT_EQ(lines(cells.begin(), cells.end()), (lines{"3", "b"}));
    EXPECT_TRUE(splitter.blanked().empty());
    // A quote in the next line that neither closes the cell nor stands doubled: the
    // lines are no cell together.
    ASSERT_FALSE(splitter.split("4;\"a", ';', cells));
    EXPECT_FALSE(splitter.go_on("b\" c;d", cells));
    EXPECT_TRUE(splitter.broken());
}

// Records of a list: the first line of each as the file numbers it, the lines it joined,
// its cells, and where and why a reading stops. Lines are joined only into a record of the
// list's own number of cells, and a line that holds that many cells by itself is never
// joined into another: an open quote elsewhere is a character of its cell.
TEST(list_record_reader, reads_a_cell_over_its_line_ends_and_counts_the_files_lines)
{
    struct record {
        long line = 0;
        long joined = 0;
        lines cells;
        bool operator==(const record&) const = default;
    };
    const struct {
        const char* what;
        std::string bytes;
        record_cells count;
        std::vector<record> records;
        std::optional<list_stop> stop;
    } cases[] = {
        {"LF", "1\t\"a\nb\"\tx\n2\ty\n", {3, 3}, {{1, 1, {"1", "a b", "x"}}, {3, 0, {"2", "y"}}}, std::nullopt},
        {"CR LF: one blank", "1\t\"a\r\nb\"\tx\r\n2\ty\r\n", {3, 3},
         {{1, 1, {"1", "a b", "x"}}, {3, 0, {"2", "y"}}}, std::nullopt},
        {"CR", "1\t\"a\rb\"\r2\r", {2, 2}, {{1, 1, {"1", "a b"}}, {3, 0, {"2"}}}, std::nullopt},
        {"an empty line inside", "1\t\"a\r\n\r\nb\"\r\n2", {2, 2}, {{1, 2, {"1", "a  b"}}, {4, 0, {"2"}}},
         std::nullopt},
        {"two cells over four lines", "\"a\n\"\t\"b\nc\nd\"\t5\n6\t7\t8", {3, 3},
         {{1, 3, {"a ", "b c d", "5"}}, {5, 0, {"6", "7", "8"}}}, std::nullopt},
        {"a count within a range", "1\t\"a\nb\"\tx\n", {3, 4}, {{1, 1, {"1", "a b", "x"}}}, std::nullopt},
        {"no end after the last quote", "1\t\"a\nb\"", {2, 2}, {{1, 1, {"1", "a b"}}}, std::nullopt},
        // Each line holds the list's count itself: none is swallowed, and the quotes stay.
        {"lines that are records themselves", "1\t\"Penthouse\n2\t1 Main St\n3\tSuite 5\"\n", {2, 2},
         {{1, 0, {"1", "\"Penthouse"}}, {2, 0, {"2", "1 Main St"}}, {3, 0, {"3", "Suite 5\""}}}, std::nullopt},
        // One cell more or fewer than the list's count: the lines stay apart.
        {"a record of too many cells", "1\t\"a\nb\"\tx\ty\n", {2, 2},
         {{1, 0, {"1", "\"a"}}, {2, 0, {"b\"", "x", "y"}}},
         std::nullopt},
        {"a record of too few cells", "1\t\"a\nb\"\n", {3, 3}, {{1, 0, {"1", "\"a"}}, {2, 0, {"b\""}}},
         std::nullopt},
        {"a quote that closes nothing", "1\t\"a\nb\" c\tx\n", {3, 3}, {{1, 0, {"1", "\"a"}}, {2, 0, {"b\" c", "x"}}},
         std::nullopt},
        {"open at the end of the file", "1\t\"a\nb\"\n2\tc\t\"d\ne\n", {2, 2},
         {{1, 1, {"1", "a b"}}, {3, 0, {"2", "c", "\"d"}}, {4, 0, {"e"}}}, std::nullopt},
        {"opened again on the next line", "1\t\"a\nb\"\t\"c\nd\n", {3, 3},
         {{1, 0, {"1", "\"a"}}, {2, 0, {"b\"", "\"c"}}, {3, 0, {"d"}}}, std::nullopt},
        // A line that stops the reading is met where it stands.
        {"a control character inside", "1\t\"a\n\x01" "b\"\n", {2, 2}, {{1, 0, {"1", "\"a"}}},
         list_stop{2, "the control character of code 1 at position 1"}},
        // Without a count (a heading line), every line is read alone.
        {"no count yet", "1\t\"a\nb\"\tx\n", {0, 0}, {{1, 0, {"1", "\"a"}}, {2, 0, {"b\"", "x"}}}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        list_record_reader reader(c.bytes, '\t', "\t");
        reader.set_record_cells(c.count);
        std::vector<std::string_view> cells;
        std::vector<record> got;
        while (reader.next(cells))
            got.push_back({reader.line(), reader.joined(), lines(cells.begin(), cells.end())});
        EXPECT_EQ(got.size(), c.records.size());
        for (std::size_t i = 0; i < std::min(got.size(), c.records.size()); ++i) {
            EXPECT_EQ(got[i].line, c.records[i].line) << i;
            EXPECT_EQ(got[i].joined, c.records[i].joined) << i;
            EXPECT_EQ(got[i].cells, c.records[i].cells) << i;
        }
        ASSERT_EQ(reader.stopped().has_value(), c.stop.has_value());
        if (c.stop) {
            EXPECT_EQ(reader.stopped()->line, c.stop->line);
            EXPECT_EQ(reader.stopped()->control_character, c.stop->control_character);
        }
        EXPECT_FALSE(reader.next(cells));  // and stays at its end
    }
}

TEST(split_cells, keeps_every_cell_untrimmed)
{
    EXPECT_EQ(split_cells("1\t Smith \t\t\"x\"", '\t'), (lines{"1", " Smith ", "", "\"x\""}));
    EXPECT_EQ(split_cells("", ';'), (lines{""}));
    EXPECT_EQ(split_cells("a;", ';'), (lines{"a", ""}));
}

TEST(control_character_in, names_the_character_and_its_position)
{
    EXPECT_EQ(control_character_in("ab\tc", "\t"), std::nullopt);
    EXPECT_EQ(control_character_in("ab\tc", ""), "a TAB character at position 3");
    EXPECT_EQ(control_character_in(std::string("\xC3\xA9x\0", 4), ""),
              "a NUL character at position 3");
    EXPECT_EQ(control_character_in("a\x1b", ""), "the control character of code 27 at position 2");
}

TEST(control_character_in, counts_stray_bytes_before_it_as_characters)
{
    const struct {
        std::string line;
        const char* expected;
    } cases[] = {
        {"\xE2\x82\x01", "the control character of code 1 at position 3"},  // a character cut short
        {"\xC3\x7F", "the control character of code 127 at position 2"},
        {"\xE2\x82\xAC\xF0\x9F\x98\x80\xFF\x1F", "the control character of code 31 at position 4"},
        {"\xE2\x82\xAC \x80", nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(control_character_in(c.line, ""), c.expected ? std::optional<std::string>(c.expected) : std::nullopt)
            << c.line;
}

// Lines longer than a block of eight bytes: each byte value at each place of a 20-byte
// line of plain letters, UTF-8 and allowed tabs is found (or passed over) where it stands.
TEST(control_character_in, finds_every_byte_at_every_place_of_a_long_line)
{
    const std::string bases[] = {"abcdefghijklmnopqrst", "a\tb\tc\td\te\tf\tg\th\ti\tj\t",
                                 "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"};
    for (const std::string& base : bases) {
        for (std::size_t place = 0; place < base.size(); ++place) {
            for (int byte = 0; byte < 256; ++byte) {
                std::string line = base;
                line[place] = static_cast<char>(byte);
                // The first byte below 32 or 127, a tab aside, by a plain walk.
                std::optional<std::size_t> first;
                for (std::size_t i = 0; i < line.size() && !first; ++i) {
                    const auto c = static_cast<unsigned char>(line[i]);
                    if ((c < 32 || c == 127) && c != '\t') first = i;
                }
                const auto found = control_character_in(line, "\t");
                ASSERT_EQ(found.has_value(), first.has_value()) << place << " " << byte;
                if (first)
                    EXPECT_NE(found->find(" at position " + std::to_string(text::length(line.substr(0, *first)) + 1)),
                              std::string::npos)
                        << place << " " << byte << " " << *found;
            }
        }
    }
}

TEST(membership_number, reads_whole_numbers_exactly_up_to_eight_digits)
{
    const struct {
        const char* cell;
        std::optional<std::int64_t> expected;
    } cases[] = {
        {"007", 7},           {" 12345", 12345},   {"-5", 5},          {"12.9", 12},
        {"abc", 0},           {"", 0},             {"\"7\"", 0},        {"99999999", 99999999},
        {"16777217", 16777217}, {"123456789", std::nullopt}, {"00012345678", 12345678},
        {"1 2", 12},
    };
    for (const auto& c : cases)
        EXPECT_EQ(membership_number(c.cell), c.expected) << c.cell;
}

TEST(rating_number, holds_what_a_16_bit_field_holds)
{
    const struct {
        const char* cell;
        std::optional<int> expected;
    } cases[] = {
        {"1500", 1500}, {"32767", 32767}, {"32768", std::nullopt}, {"-32768", -32768},
        {"-32769", std::nullopt}, {"abc", 0}, {"1499.6", 1500}, {"", 0},
        {"1e999", 1}, {"99999999999999999999999", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rating_number(c.cell), c.expected) << c.cell;
}

TEST(qelm_line_reader, skips_the_heading_drops_form_feeds_and_ends_lines_anywhere)
{
    using qelm_lines = std::vector<qelm_line>;
    EXPECT_EQ(qelm_line_reader("heading only"), qelm_lines{});
    EXPECT_EQ(qelm_line_reader("head\n"), qelm_lines{});
    EXPECT_EQ(qelm_line_reader("he\fad\na\fb\r\n\nlast"), (qelm_lines{{"ab", 2}, {"", 3}, {"last", 4}}));
    EXPECT_EQ(qelm_line_reader("head\r\n1\r\n2\r\n"), (qelm_lines{{"1", 2}, {"2", 3}}));
}

// A value typed on two lines leaves its quote open at the end of the line; the next line
// that holds a quote closes it, and the lines between (none or more) are part of it. A
// stray quote is not closed by the next player's line (an even count of quotes), nor by
// the end of the file: such a line stays on its own.
TEST(qelm_line_reader, joins_the_lines_of_a_value_left_open_at_a_line_end)
{
    using qelm_lines = std::vector<qelm_line>;
    const struct {
        const char* what;
        std::string file;
        qelm_lines expected;
    } cases[] = {
        {"LF", "h\n1,\"Lee,\nAnn\",\"1500\"\n2,\"Roe, Ray\"\n",
         {{"1,\"Lee,\nAnn\",\"1500\"", 2}, {"2,\"Roe, Ray\"", 4}}},
        {"CR LF", "h\r\n1,\"A\",\"12 Main\r\nApt 4\",\"IL\"\r\n2,\"B\"\r\n",
         {{"1,\"A\",\"12 Main\nApt 4\",\"IL\"", 2}, {"2,\"B\"", 4}}},
        {"three lines", "h\n1,\"A\",\"x\ny\nz\"\n2,\"B\"\n", {{"1,\"A\",\"x\ny\nz\"", 2}, {"2,\"B\"", 5}}},
        {"a stray quote before a player's line", "h\n1,\"O\"Neil, Pat\"\n2,\"B\"\n",
         {{"1,\"O\"Neil, Pat\"", 2}, {"2,\"B\"", 3}}},
        {"a quote left open at the end of the file", "h\n1,\"A\"\n2,\"B\nno quote\n",
         {{"1,\"A\"", 2}, {"2,\"B", 3}, {"no quote", 4}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qelm_line_reader(c.file), c.expected) << c.what;
}

TEST(qelm_cell_split, rewrites_quoted_values_into_ten_cells)
{
    const std::string tail = "\"1500\",\"IL\",\"60601\",\"1/2/1980\",\"M\",\"12/31/2025\"";
    const lines eight{"7", "Smith, John", "1500", "IL", "60601", "1/2/1980", "M", "12/31/2025", " ", " "};
    const struct {
        std::string line;
        lines expected;
        int present;
    } cases[] = {
        // Every value but the number quoted (stage A).
        {"7,\"Smith, John\"," + tail, eight, 8},
        // Only the name quoted (stage B).
        {"7,\"Smith, John\",1500,IL,60601,1/2/1980,M,12/31/2025", eight, 8},
        // Empty values between state and zip: two, one and five of them.
        {"7,\"Smith, John\",\"1500\",\"IL\",,,\"60601\",\"1/2/1980\",\"M\",\"12/31/2025\"",
         {"7", "Smith, John", "1500", "IL", ",", "60601", "1/2/1980", "M", "12/31/2025", " "}, 9},
        {"7,\"Smith, John\",\"1500\",\"IL\",,\"60601\",\"1/2/1980\",\"M\",\"12/31/2025\"",
         {"7", "Smith, John", "1500", "IL", " ", "60601", "1/2/1980", "M", "12/31/2025", " "}, 9},
        {"7,\"Smith, John\",\"1500\",\"IL\",,,,,,\"60601\",\"1/2/1980\"",
         {"7", "Smith, John", "1500", "IL", " ", " ", " ", " ", " ", "60601"}, 10},
        // A backslash inside a value splits it.
        {"7,\"Smith, John\",\"15\\00\",\"IL\"", {"7", "Smith, John", "15", "00", "IL", " ", " ", " ", " ", " "}, 5},
        // No quoted value: the whole line is cell 1.
        {"7,Smith,1500", {"7,Smith,1500", " ", " ", " ", " ", " ", " ", " ", " ", " "}, 1},
        // A quoted first value keeps its quote.
        {"\"7\",\"Smith, John\"", {"\"7", "Smith, John", " ", " ", " ", " ", " ", " ", " ", " "}, 2},
        {"", lines(10, " "), 1},
    };
    for (const auto& c : cases) {
        int present = 0;
        EXPECT_EQ(qelm_cell_split(c.line, &present), c.expected) << c.line;
        EXPECT_EQ(present, c.present) << c.line;
    }
}
