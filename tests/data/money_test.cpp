/*
 * Checks the rules for amounts of money typed as text, without any database. Each table row pairs
 * a typed text with the exact message expected, where an empty message means the text is taken.
 * The first test covers the range check alone, which lets a text without a number pass as 0. The
 * second covers the fuller check, which also judges the comma and the number, and then the comma
 * and number checks by themselves.
 */
#include "data/money.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(money_limit, an_amount_beyond_what_the_money_columns_show_is_refused_naming_the_box)
{
    // The messages below spell this limit out as 9999.99, so changing the constant means changing
    // them too.
    EXPECT_EQ(max_money_cents, 999'999);  // "9999.99", seven characters
    // Rounding to the cent comes before the comparison: 9999.994 becomes 999999 cents and passes,
    // 9999.995 becomes 1000000 and is refused. The twenty-digit rows exceed a 64-bit integer, yet
    // must still be refused on the side of their sign.
    const struct {
        const char* typed;
        const char* problem;  // "" when taken
    } cases[] = {
        {"9999.99", ""},
        {"9999.994", ""},  // read to the cent: 9999.99
        {"-9999.99", ""},
        {"0", ""},
        {"", ""},
        {"abc", ""},       // no number reads as 0, as everywhere
        {"10000", "Total Paid: \"10000\" is more than 9999.99, the largest amount the desk takes."},
        {"9999.995", "Total Paid: \"9999.995\" is more than 9999.99, the largest amount the desk takes."},
        {"-10000", "Total Paid: \"-10000\" is less than -9999.99, the largest credit the desk takes."},
        {"99999999999999999999",
         "Total Paid: \"99999999999999999999\" is more than 9999.99, the largest amount the desk takes."},
        {"-99999999999999999999",
         "Total Paid: \"-99999999999999999999\" is less than -9999.99, the largest credit the desk takes."},
        {" 12345abc", "Total Paid: \"12345abc\" is more than 9999.99, the largest amount the desk takes."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(money_limit_problem("Total Paid", c.typed), c.problem) << c.typed;
}

TEST(money_limit, a_typed_amount_reads_its_decimal_comma_and_refuses_what_is_no_amount)
{
    // Starts with the closing quote, so a row only has to supply the label, the opening quote and
    // the typed text.
    const char* comma = "\" has a comma that cannot be its decimal mark. Type the cents after one comma or "
                        "point, as 20,50 or 20.50, and no thousands separator.";
    const struct {
        const char* typed;
        // A comma that cannot be the decimal mark stays in place, so "1,234" comes back unchanged.
        const char* amount;        // as read, "." the decimal mark
        std::string problem;       // "" when taken
    } cases[] = {
        {"20,50", "20.50", ""},
        {"12,5", "12.5", ""},
        {"9999,99", "9999.99", ""},
        {"20.50", "20.50", ""},
        {" 40 ", " 40 ", ""},
        {"", "", ""},  // an empty box is 0
        {"10000,00", "10000.00",
         "Late Fee: \"10000.00\" is more than 9999.99, the largest amount the desk takes."},
        {"1,234", "1,234", std::string("Late Fee: \"1,234") + comma},
        {"1,2,3", "1,2,3", std::string("Late Fee: \"1,2,3") + comma},
        {"20,", "20,", std::string("Late Fee: \"20,") + comma},
        {"1.234,50", "1.234,50", std::string("Late Fee: \"1.234,50") + comma},
        {"abc", "abc", "Late Fee: \"abc\" is not a number."},
        {"12abc", "12abc", "Late Fee: \"12abc\" is not a number."},
        {"ab,50", "ab.50", "Late Fee: \"ab,50\" is not a number."},
        {"-", "-", "Late Fee: \"-\" is not a number."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(typed_amount(c.typed), c.amount) << c.typed;
        EXPECT_EQ(typed_amount_problem("Late Fee", c.typed), c.problem) << c.typed;
    }
    // The comma check passes "abc" because it holds no comma; refusing it is left to the number
    // check.
    EXPECT_EQ(decimal_comma_problem("Price", "20,50"), "");
    EXPECT_EQ(decimal_comma_problem("Price", "abc"), "");
    EXPECT_EQ(decimal_comma_problem("Price", "1,234"), std::string("Price: \"1,234") + comma);
    EXPECT_EQ(not_a_number_problem("Time (hour)", " 9"), "");
    EXPECT_EQ(not_a_number_problem("Time (hour)", "x9"), "Time (hour): \"x9\" is not a number.");
}

}  // namespace
