/*
 * Turns the settings and an entry's choices into charges. Dollar amounts from the settings pass
 * through dollars_cents before any arithmetic, so the sums are exact whole cents.
 * normalise_settings belongs before the fee functions, which use the settings as they find them.
 * The key from birth_date_key goes to fee_table_for, and the table chosen there goes on to
 * event_fees. No state is kept between calls.
 */
#include "players/fees.h"

#include "players/player_record.h"
#include "platform/text/text.h"

#include <cmath>

namespace {

// A setting kept only from lo to hi (not-a-number is out of every range).
template <class T>
void keep_within(T& v, double lo, double hi)
{
    // Written as a negated "inside" test because not-a-number fails both comparisons: it lands
    // here and becomes 0, where v < lo || v > hi would let it through.
    if (!(v >= lo && v <= hi))
        v = 0;
}

// The part of the cutoff at `start` (1-based) of `width` characters, kept when its
// value is from 1 to hi, else zeros.
std::string cutoff_part(std::string_view cutoff, int start, int width, int hi)
{
    const std::string part = text::mid(cutoff, start, width);
    const double v = text::val(part);
    // The length test keeps the parts at their fixed places: for "061520" the year part is "20",
    // within range but short, so it becomes "0000".
    if (v >= 1 && v <= hi && text::length(part) == width)
        return part;
    return std::string(static_cast<std::size_t>(width), '0');
}

long yyyymmdd(std::string_view mmddyyyy)
{
    // With the year in front, numeric order is date order: "06152010" becomes "20100615".
    const std::string t = text::right(mmddyyyy, 4) + text::left(mmddyyyy, 4);
    const double v = text::val(t);
    // The range is tested before the cast, since converting a double that does not fit a long is
    // undefined.
    return std::isfinite(v) && std::fabs(v) < 1e9 ? static_cast<long>(v) : 0;
}

}  // namespace

void normalise_settings(settings_record& s)
{
    // Stands for no upper limit, yet still turns an infinite amount into 0.
    constexpr double any = 1e30;
    keep_within(s.rating_fee, 1, any);
    keep_within(s.spare_fee_1, 1, 99);
    keep_within(s.spare_fee_2, 1, 99);
    keep_within(s.registration_fee, 1, 99);
    keep_within(s.separation_kind, 1, 3);
    keep_within(s.spare_long, 1, any);
    keep_within(s.late_fee, 1, any);
    // Each part is judged alone, so "06402010" loses only its day and becomes "06002010".
    s.junior_cutoff = cutoff_part(s.junior_cutoff, 1, 2, 12) + cutoff_part(s.junior_cutoff, 3, 2, 31) +
                      cutoff_part(s.junior_cutoff, 5, 4, 3000);
    keep_within(s.fee_by_table, 0, 1);
    keep_within(s.use_separation, 0, 3);
}

std::string birth_date_key(std::string_view box)
{
    const auto parts = date_box_parts(box);
    if (!parts)
        return missing_birth_date_key;
    const double month = text::val(parts->month);
    const double day = text::val(parts->day);
    const double year = text::val(parts->year);
    if (month < 1 || month > 12 || day < 1 || day > 31 || year < 1 || year > 9999)
        return missing_birth_date_key;
    // Padding gives the eight characters that yyyymmdd splits by position: 6, 15 and 2010 make
    // "06152010".
    return text::zero_pad(static_cast<long long>(month), 2) +
           text::zero_pad(static_cast<long long>(day), 2) +
           text::zero_pad(static_cast<long long>(year), 4);
}

fee_table fee_table_for(std::string_view key, std::string_view cutoff)
{
    // The marker reads as a date itself, so it must be caught before the comparison: against a
    // cutoff of "00000000", 19010101 would count as junior.
    if (key == missing_birth_date_key)
        return fee_table::adult;
    return yyyymmdd(key) >= yyyymmdd(cutoff) ? fee_table::junior : fee_table::adult;
}

cents table_fee(const std::array<float, 11>& table, int events)
{
    if (events <= 0)
        return 0;
    if (events <= 10)
        return dollars_cents(table[static_cast<std::size_t>(events)]);
    // The tables price ten events at most: each event beyond the tenth costs what the
    // tenth added to the ninth.
    const cents tenth = dollars_cents(table[10]);
    // With entry 9 at 40.00 and entry 10 at 42.50 the step is 250 cents, so 12 events cost 4250 +
    // 2 * 250 = 4750.
    const cents step = tenth - dollars_cents(table[9]);
    return tenth + step * (events - 10);
}

cents event_fees(const settings_record& s, fee_table table, const std::vector<cents>& prices)
{
    // By table only the number of prices counts, not their amounts, so `prices` needs one element
    // for each entered event, free ones included.
    if (s.fee_by_table == 1)
        return table_fee(table == fee_table::junior ? s.junior_fee_table : s.adult_fee_table,
                         static_cast<int>(prices.size()));
    cents sum = 0;
    for (cents p : prices)
        sum += p;
    return sum;
}

bool charges_rating_fee(const std::vector<int>& eventnums, const std::map<int, event_terms>& events)
{
    for (int n : eventnums) {
        const auto ev = events.find(n);
        if (ev != events.end() && ev->second.rated)
            return true;
    }
    return false;
}

std::string rate_fee_figure(bool any_rated_event, const settings_record& s)
{
    // A rated event with a rating fee of 0 shows ".00", as this pattern has no digit before the
    // point; without a rated event the text is "0.00".
    return any_rated_event ? format_cents(dollars_cents(s.rating_fee), "###.00") : "0.00";
}

std::string late_fee_figure(bool late_entry, const settings_record& s)
{
    return format_cents(late_entry ? dollars_cents(s.late_fee) : 0, "###0.00");
}

cents misc_fees(const settings_record& s, const std::array<bool, 10>& checked,
                const std::array<std::string, 10>& quantities)
{
    cents sum = 0;
    // Prices start at index 1, the other two arrays at 0. Each product is rounded before it is
    // added: 0.75 times "1.5" is 112.5, so 113 cents.
    for (std::size_t i = 0; i < checked.size(); ++i)
        if (checked[i])
            sum += times_quantity(dollars_cents(s.button_price[i + 1]), quantities[i]);
    return sum;
}

cents total_owed(const owed_terms& t)
{
    return t.event_fees + t.late_fee + t.misc_fees + t.rate_fee + t.membership + t.registration +
           t.adjustment;
}

std::string amount_due_heading(cents amount_due)
{
    return amount_due >= 0 ? "Amt Due" : "Refund";
}
