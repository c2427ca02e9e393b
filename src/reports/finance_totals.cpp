/*
 * Turns the tallies of a finished money list into the text printed under it, without walking the
 * entries again. finance_totals_lines fixes the order and leaves out events, memberships and
 * buttons that have no count. Sums stay in whole cents; amounts become doubles just for number
 * formatting. The settings are used as passed in, so fresh values from disk show up when the
 * reload runs first and tournament_settings is what the caller hands over.
 */
#include "reports/finance_totals.h"

#include "data/keys.h"
#include "data/open.h"
#include "data/paths.h"
#include "data/tables.h"
#include "platform/files/files.h"
#include "platform/store/store.h"
#include "platform/text/text.h"
#include "players/entry.h"

#include <cmath>

namespace {

// s right-aligned in n characters; a longer s is kept whole.
std::string aligned(const std::string& s, long n)
{
    return text::length(s) >= n ? s : text::space(n - text::length(s)) + s;
}

double dollars(cents c) { return static_cast<double>(c) / 100.0; }

std::string signed_total(cents amount)
{
    // The blank stands where a minus would, so 150000 cents gives " 1500" and -500 gives "-5".
    return (amount < 0 ? "" : " ") + total_text(amount);
}

std::optional<membership_row> find_membership_type(int type)
{
    // Needs member_rs open, which finance_totals_lines sees to. The match test has to precede the
    // read, since the row is taken from the current record.
    member_rs.seek("=", event_code(type));
    if (member_rs.no_match())
        return std::nullopt;
    return read_membership_row(member_rs);
}

}  // namespace

// Exact to the cent however large: a total rounded to a few digits would not be the sum
// of the list above it.
std::string total_text(cents amount) { return cents_number_text(amount); }

std::string money_totals_line(const money_tallies& t)
{
    return " Total Paid = " + signed_total(t.paid) + "   Total Due = " + signed_total(t.due) +
           "   Total Owed = " + signed_total(t.owed);
}

std::string event_count_line(const std::optional<event_facts>& event, int eventnum, long count)
{
    return (event ? event->name : std::string(" ")) +
           text::right("  " + std::to_string(eventnum), 2) + " = " + std::to_string(count);
}

std::string membership_count_line(const std::optional<membership_row>& type, long count)
{
    const std::string code = type ? type->code : "  ";
    const std::string description = type ? type->description : "";
    const std::string amount = type ? text::right("   " + type->amount, 3) : "";
    // Priced from the three characters printed, not from the stored text, so the line agrees with
    // itself: "25" prints as " 25", and 4 sold come to 100.
    const cents each = figure_cents(amount);
    return code + " " + text::pad_right(description, 30) + "  $" + amount + " = " +
           text::right("    " + std::to_string(count), 4) + "   $" + total_text(each * count);
}

std::string rating_fee_line(long count, float rating_fee)
{
    // The float fee becomes whole cents before multiplying: 2.50 for 12 players is 250 * 12 = 3000
    // cents, shown as 30.
    return "# of players for rating fee purposes " + std::to_string(count) + "   $" +
           total_text(dollars_cents(rating_fee) * count);
}

std::string fee_button_line(std::string_view description, std::string_view code, float price,
                            double quantity)
{
    const cents each = dollars_cents(price);
    const cents total = times_quantity(each, quantity);
    return text::pad_right(settings_text(description), 15) + "  " +
           text::pad_right(settings_text(code), 2) + "  " +
           aligned(text::format_number(dollars(each), "##,###.00"), 7) + "    " +
           aligned(text::format_number(quantity, "##,###.00"), 7) + "   " +
           aligned(text::format_number(dollars(total), "#,###,###.00"), 9);
}

std::vector<std::string> finance_totals_lines(const money_list& list, const event_flags& selected,
                                              const settings_record& settings)
{
    const money_tallies& t = list.tallies;
    std::vector<std::string> lines{players_count_line(t.listed), money_totals_line(t)};
    for (int n = 1; n <= max_events; ++n) {
        const auto i = static_cast<std::size_t>(n);
        // Event numbers index both arrays directly, so slot 0 goes unread.
        if (selected[i] && t.per_event[i] > 0)
            lines.push_back(event_count_line(list.events[i], n, t.per_event[i]));
    }
    {
        // Holds the table open for the lookups in the loop; the inner block ends its life before
        // the remaining lines are built.
        auto member = open_membership_types();
        for (int type = 1; type <= 99; ++type) {
            const long sold = t.memberships[static_cast<std::size_t>(type)];
            if (sold > 0)
                lines.push_back(membership_count_line(find_membership_type(type), sold));
        }
    }
    // Added even when the count is 0, unlike the lines around it.
    lines.push_back(rating_fee_line(t.rating_fee_count, settings.rating_fee));
    for (int i = 1; i <= fee_button_count; ++i) {
        const auto b = static_cast<std::size_t>(i);
        if (t.button_qty[b] > 0)
            lines.push_back(fee_button_line(settings.button_desc[b], settings.button_code[b],
                                            settings.button_price[b], t.button_qty[b]));
    }
    return lines;
}

void reload_settings_if_present()
{
    if (files::exists(settings_file_path(tournament_path)))
        load_settings_record(tournament_settings);
}
