#include "players/figures.h"

#include "data/money.h"
#include "platform/text/text.h"

#include <cmath>
#include <stdexcept>

namespace {

cents clamp_figure(cents c)
{
    if (c > max_figure_cents)
        return max_figure_cents;
    if (c < -max_figure_cents)
        return -max_figure_cents;
    return c;
}

}  // namespace

cents figure_cents(std::string_view typed)
{
    const std::string s = typed_amount(typed);
    if (const auto units = text::val_units_if_fits(s, 2)) return clamp_figure(*units);
    return text::val(s) < 0 ? -max_figure_cents : max_figure_cents;
}

cents dollars_cents(double d)
{
    if (std::isnan(d))
        return 0;
    if (std::fabs(d) >= 1e13)
        return d < 0 ? -max_figure_cents : max_figure_cents;
    // A single-precision amount holds about seven significant digits; the digits beyond
    // them are noise of the binary form (0.1 is held as 0.100000001).
    return figure_cents(text::general_number(d, 7));
}

cents currency_cents(const store::currency& c)
{
    // Ten-thousandths to cents, half a cent away from zero.
    const std::int64_t u = c.units;
    return u >= 0 ? (u + 50) / 100 : -((-u + 50) / 100);
}

cents times_quantity(cents price, std::string_view quantity) { return times_quantity(price, text::val(quantity)); }

cents times_quantity(cents price, double quantity)
{
    const double product = static_cast<double>(price) * quantity;
    if (!std::isfinite(product) || std::fabs(product) >= static_cast<double>(max_figure_cents))
        return product < 0 ? -max_figure_cents : max_figure_cents;
    return std::llround(product);
}

bool is_number_text(std::string_view s)
{
    const std::string t = text::trim(typed_amount(s));
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    bool digits = false, point = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9')
            digits = true;
        else if (t[i] == '.' && !point)
            point = true;
        else
            return false;
    }
    return digits;
}

std::string format_cents(cents amount, std::string_view pattern)
{
    std::string out = text::format_units(amount, 2);
    // A pattern without a "0" before its point writes no digit there for an amount
    // below one dollar.
    const std::size_t point = pattern.find('.');
    if (pattern.substr(0, point).find('0') == std::string_view::npos) {
        if (out.starts_with("0."))
            out.erase(0, 1);
        else if (out.starts_with("-0."))
            out.erase(1, 1);
    }
    return out;
}

std::string format_figure(std::string_view s, std::string_view pattern)
{
    if (!is_number_text(s))
        return std::string(s);
    return format_cents(figure_cents(s), pattern);
}

std::string cents_number_text(cents amount)
{
    std::string out = text::format_units(amount, 2);
    while (out.back() == '0')
        out.pop_back();
    if (out.back() == '.')
        out.pop_back();
    return out == "-0" ? "0" : out;
}

std::string number_text(std::string_view typed)
{
    const std::string s = typed_amount(typed);
    // A number past what a figure holds keeps its digits: the check that refuses it then
    // names the amount typed, never the largest figure in its place.
    const auto units = text::val_units_if_fits(s, 2);
    if ((!units || clamp_figure(*units) != *units) && is_number_text(s))
        return text::trim(s);
    return cents_number_text(figure_cents(s));
}

std::string typed_figure_problem(std::string_view box, std::string_view typed)
{
    if (std::string problem = decimal_comma_problem(box, typed); !problem.empty())
        return problem;
    if (!text::reads_as_number(typed_amount(typed)))
        return not_a_number_problem(box, typed);
    return {};
}

std::optional<cents> stored_figure_cents(std::string_view typed)
{
    if (!typed_figure_problem("", typed).empty())
        return std::nullopt;
    const std::string stored = number_text(typed);
    if (!money_limit_problem("", stored).empty())
        return std::nullopt;
    return figure_cents(stored);
}
