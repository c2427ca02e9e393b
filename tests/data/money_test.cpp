#include "data/money.h"

#include <gtest/gtest.h>

namespace {

TEST(money_limit, an_amount_beyond_what_the_money_columns_show_is_refused_naming_the_box)
{
    EXPECT_EQ(max_money_cents, 999'999);  // "9999.99", seven characters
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

}  // namespace
