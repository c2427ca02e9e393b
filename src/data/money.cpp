#include "data/money.h"

#include "platform/text/text.h"

std::string money_limit_problem(std::string_view box, std::string_view typed)
{
    const std::optional<std::int64_t> cents = text::val_units_if_fits(typed, 2);
    if (cents && *cents <= max_money_cents && *cents >= -max_money_cents)
        return {};
    const bool below = cents ? *cents < 0 : text::val(typed) < 0;
    return std::string(box) + ": \"" + text::trim(typed) + "\" is " +
           (below ? "less than " + text::format_units(-max_money_cents, 2)
                  : "more than " + text::format_units(max_money_cents, 2)) +
           std::string(below ? ", the largest credit the desk takes." : ", the largest amount the desk takes.");
}
