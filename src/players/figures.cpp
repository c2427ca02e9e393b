#include "players/figures.h"

#include "platform/text/text.h"

#include <cmath>

double figure_value(std::string_view text) { return text::val(text); }

bool is_number_text(std::string_view s)
{
    const std::string t = text::trim(s);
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

std::string format_amount(double value, std::string_view pattern)
{
    return text::format_number(value, pattern);
}

std::string format_figure(std::string_view s, std::string_view pattern)
{
    if (!is_number_text(s))
        return std::string(s);
    return text::format_number(text::val(s), pattern);
}

std::string number_text(std::string_view s)
{
    const double v = text::val(s);
    if (!std::isfinite(v))
        return text::general_number(v);
    return text::general_number(v == 0 ? 0.0 : v);
}
