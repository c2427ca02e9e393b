#include "shell/setup_rules.h"

#include "data/money.h"

#include "shell/calendar_rules.h"

#include "platform/files/files.h"
#include "platform/text/text.h"
#include "platform/text/utf8.h"

#include <cmath>
#include <optional>
#include <utility>

namespace {

constexpr int name_len = 35;
constexpr int desc_len = 15;
constexpr int code_len = 2;

// A fee as the screen shows it: a plain decimal number.
std::string fee_text(float x)
{
    return text::general_number(x, 7);
}

text::date shown_date(double serial, const text::date& today)
{
    const auto d = text::date_of_serial(serial);
    if (!d || d->month == 0 || d->day == 0 || d->year < 1900)
        return today;
    return *d;
}

std::string date_text(const text::date& d)
{
    return text::format_date(d, "m-d-yyyy");
}

// The cutoff a record holds as a date, or none: "01011900" (what Update stores for an
// empty box) and anything that is not an MMDDYYYY date hold none.
std::optional<text::date> stored_cutoff(const std::string& mmddyyyy)
{
    if (mmddyyyy.size() != 8 || mmddyyyy == "01011900")
        return std::nullopt;
    for (char c : mmddyyyy)
        if (c < '0' || c > '9')
            return std::nullopt;
    return read_month_day_year(mmddyyyy.substr(0, 2) + "-" + mmddyyyy.substr(2, 2) + "-" +
                               mmddyyyy.substr(4, 4));
}

// An amount box's figure, its decimal comma read as the point.
float fee_value(const std::string& s)
{
    return static_cast<float>(text::val(typed_amount(s)));
}

}  // namespace

namespace {

// Why an amount box's text cannot be stored, or "".
std::string amount_problem(const std::string& box, const std::string& typed)
{
    const std::string amount = typed_amount(typed);
    const double v = text::val(amount);
    const std::string shown = box + ": \"" + text::trim(typed) + "\"";
    if (v < 0 && text::reads_as_number(amount))
        return shown + " is less than 0. Nothing was stored.";
    if (const std::string problem = typed_amount_problem(box, typed); !problem.empty())
        return problem + " Nothing was stored.";
    // The record keeps amounts as single-precision numbers: an amount is kept when it
    // reads back as the same number of cents.
    const double cents = std::round(v * 100);
    if (!std::isfinite(v) || std::round(static_cast<double>(static_cast<float>(v)) * 100) != cents)
        return shown + " is more than the settings can keep to the cent. Nothing was stored.";
    return {};
}

// Why a text box's text cannot be stored: the settings file keeps its texts in
// Windows-1252, and a character it has no place for would be kept as "?".
std::string code_page_problem(const std::string& box, const std::string& typed)
{
    for (std::size_t pos = 0; pos < typed.size();) {
        const std::size_t size = text::decode_utf8(typed, pos).size;
        const std::string ch = typed.substr(pos, size);
        pos += size;
        if (!files::cp1252_holds(ch))
            return box + ": \"" + typed + "\" holds \"" + ch +
                   "\", a character the settings file has no place for (Windows-1252). Nothing was stored.";
    }
    return {};
}

}  // namespace

std::string setup_problem(const setup_fields& f)
{
    if (auto p = code_page_problem("Tournament Name", f.name); !p.empty())
        return p;
    for (int i = 0; i < fee_buttons; ++i) {
        const std::string button = " of tournament button " + std::to_string(i + 1);
        if (auto p = code_page_problem("Description" + button, f.button_desc[i]); !p.empty())
            return p;
        if (auto p = code_page_problem("Code" + button, f.button_code[i]); !p.empty())
            return p;
    }
    const auto start = read_month_day_year(f.start_date);
    const auto end = read_month_day_year(f.end_date);
    if (start && end && text::day_number(*end) < text::day_number(*start))
        return "Tournament Dates: the end date " + f.end_date + " is before the start date " +
               f.start_date + ". Nothing was stored.";
    const std::pair<const char*, const std::string*> fees[] = {
        {"Rating Fee", &f.rating_fee}, {"Registration Fee", &f.registration_fee}, {"Late Fee", &f.late_fee}};
    for (const auto& [box, typed] : fees)
        if (auto p = amount_problem(box, *typed); !p.empty())
            return p;
    for (int i = 0; i < fee_buttons; ++i) {
        const std::string events = std::to_string(i + 1) + (i == 0 ? " event" : " events");
        if (auto p = amount_problem("Adult fee for " + events, f.adult_fees[i]); !p.empty())
            return p;
        if (auto p = amount_problem("Jrs. fee for " + events, f.junior_fees[i]); !p.empty())
            return p;
    }
    for (int i = 0; i < fee_buttons; ++i) {
        const std::string box = "Price of tournament button " + std::to_string(i + 1);
        if (auto p = amount_problem(box, f.button_price[i]); !p.empty())
            return p;
    }
    return {};
}

std::string fee_list_item(int n)
{
    return " " + std::to_string(n);
}

settings_record normalised_settings(settings_record r)
{
    if (!(r.rating_fee >= 1))
        r.rating_fee = 0;
    if (!(r.registration_fee >= 1 && r.registration_fee <= 99))
        r.registration_fee = 0;
    if (r.separation_kind < 1 || r.separation_kind > 3)
        r.separation_kind = 0;
    if (!(r.late_fee >= 1))
        r.late_fee = 0;
    if (r.fee_by_table != 0 && r.fee_by_table != 1) {
        r.fee_by_table = 0;
        for (int n = 1; n <= fee_buttons; ++n) {
            r.adult_fee_table[n] = 0;
            r.junior_fee_table[n] = 0;
        }
    }
    if (r.use_separation < 0 || r.use_separation > 3)
        r.use_separation = 0;
    return r;
}

setup_fields setup_fields_of(const settings_record& stored, const text::date& today)
{
    const settings_record r = normalised_settings(stored);
    setup_fields f;
    // NUL characters (the empty record's) show as nothing.
    for (char c : r.tournament_name)
        if (c != '\0')
            f.name += c;
    // The box shows the name without the record's padding, so typing into it adds to the
    // name (the record's width is the box's limit).
    f.name = text::rtrim(f.name);
    f.rating_fee = fee_text(r.rating_fee);
    f.registration_fee = fee_text(r.registration_fee);
    f.late_fee = fee_text(r.late_fee);
    f.separation_kind = r.separation_kind;
    const text::date start = shown_date(r.start_date, today);
    f.start_date = date_text(start);
    // The oldest junior's birthday as picked and stored; with none stored, the start
    // date 17 years back (29 February falls on 28 February in a common year).
    if (const auto picked = stored_cutoff(r.junior_cutoff))
        f.cutoff = date_text(*picked);
    else
        f.cutoff = date_text(text::add_years(start, -17));
    f.end_date = date_text(shown_date(r.end_date, today));
    f.fee_by_table = r.fee_by_table;
    for (int n = 1; n <= fee_buttons; ++n) {
        f.adult_fees[n - 1] = fee_text(r.adult_fee_table[n]);
        f.junior_fees[n - 1] = fee_text(r.junior_fee_table[n]);
        f.button_desc[n - 1] = text::rtrim(settings_text(r.button_desc[n]));
        f.button_code[n - 1] = text::rtrim(settings_text(r.button_code[n]));
        f.button_price[n - 1] = text::format_number(r.button_price[n], "###0.00");
    }
    f.use_separation = r.use_separation;
    return f;
}

settings_outcome settings_of(const setup_fields& f, const settings_record& base)
{
    const auto start = read_month_day_year(f.start_date);
    if (!start)
        return {{}, setup_refusal::start_date, f.start_date};
    const auto end = read_month_day_year(f.end_date);
    if (!end)
        return {{}, setup_refusal::end_date, f.end_date};
    std::string cutoff = "01011900";
    if (!text::trim(f.cutoff).empty()) {
        const auto d = read_month_day_year(f.cutoff);
        if (!d)
            return {{}, setup_refusal::cutoff, f.cutoff};
        cutoff = text::format_date(*d, "MMDDYYYY");
    }

    settings_record r = base;
    r.tournament_name = text::pad_right(f.name, name_len);
    r.entrant_cap_base = 0;
    r.spare_fee_1 = 0;
    r.spare_fee_2 = 0;
    r.spare_long = 0;
    r.rating_fee = fee_value(f.rating_fee);
    r.registration_fee = fee_value(f.registration_fee);
    r.late_fee = fee_value(f.late_fee);
    r.separation_kind = f.separation_kind;
    r.junior_cutoff = cutoff;
    r.fee_by_table = f.fee_by_table == 1 ? 1 : 0;
    for (int n = 1; n <= fee_buttons; ++n) {
        r.adult_fee_table[n] = fee_value(f.adult_fees[n - 1]);
        r.junior_fee_table[n] = fee_value(f.junior_fees[n - 1]);
        r.button_desc[n] = text::pad_right(text::rtrim(f.button_desc[n - 1]), desc_len);
        r.button_code[n] = text::pad_right(text::rtrim(f.button_code[n - 1]), code_len);
        r.button_price[n] = fee_value(f.button_price[n - 1]);
    }
    r.use_separation = f.use_separation;
    r.start_date = text::serial_of(*start);
    r.end_date = text::serial_of(*end);
    return {r, setup_refusal::none, {}};
}
