/*
 * Checks amounts typed as text and returns each refusal as a finished message, or an empty string
 * when there is none. typed_amount_problem runs the checks in order, comma, number, then limit, so
 * the limit is tested only on text that reads as a number.
 */
#include "data/money.h"

#include "platform/text/text.h"

std::string money_limit_problem(std::string_view box, std::string_view typed)
{
    const std::optional<std::int64_t> cents = text::val_units_if_fits(typed, 2);
    if (cents && *cents <= max_money_cents && *cents >= -max_money_cents)
        return {};
    // An amount too large to count in cents leaves cents empty, so its sign comes from text::val
    // instead.
    const bool below = cents ? *cents < 0 : text::val(typed) < 0;
    return std::string(box) + ": \"" + text::trim(typed) + "\" is " + beyond_money_limit(below);
}

std::string beyond_money_limit(bool below)
{
    return below ? "less than " + text::format_units(-max_money_cents, 2) + ", the largest credit the desk takes."
                 : "more than " + text::format_units(max_money_cents, 2) + ", the largest amount the desk takes.";
}

std::string typed_amount(std::string_view typed)
{
    if (auto read = text::decimal_comma_read(typed))
        return *read;
    return std::string(typed);
}

std::string decimal_comma_problem(std::string_view box, std::string_view typed)
{
    if (text::decimal_comma_read(typed))
        return {};
    return std::string(box) + ": \"" + text::trim(typed) +
           "\" has a comma that cannot be its decimal mark. Type the cents after one comma or point, "
           "as 20,50 or 20.50, and no thousands separator.";
}

std::string not_a_number_problem(std::string_view box, std::string_view typed)
{
    if (text::reads_as_number(typed))
        return {};
    return std::string(box) + ": \"" + text::trim(typed) + "\" is not a number.";
}

std::string typed_amount_problem(std::string_view box, std::string_view typed)
{
    if (std::string problem = decimal_comma_problem(box, typed); !problem.empty())
        return problem;
    const std::string amount = typed_amount(typed);
    if (!text::reads_as_number(amount))
        return not_a_number_problem(box, typed);
    // The message quotes the converted amount: "20000,50" is refused as "20000.50".
    return money_limit_problem(box, amount);
}
