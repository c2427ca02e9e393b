#pragma once
// The rules of Tournament Setup: how the settings record is brought into range and
// shown, and how the shown texts are read back into a record.
#include "data/settings.h"
#include "platform/text/dates.h"

#include <array>
#include <string>

inline constexpr int fee_buttons = 10;

// The texts and choices the screen shows for a settings record.
struct setup_fields {
    std::string name;              // as stored, without trailing blanks
    std::string rating_fee;        // "0", "25", "12.5"
    std::string registration_fee;
    std::string late_fee;
    int separation_kind = 0;       // list position: Club, State, Zip, County / State
    std::string start_date;        // "3-5-2025"
    std::string end_date;
    std::string cutoff;            // as stored, else the start date 17 years earlier
    int fee_by_table = 0;          // 0 By Event, 1 By Table
    std::array<std::string, fee_buttons> adult_fees;   // events 1 to 10
    std::array<std::string, fee_buttons> junior_fees;
    std::array<std::string, fee_buttons> button_desc;  // buttons 1 to 10
    std::array<std::string, fee_buttons> button_code;
    std::array<std::string, fee_buttons> button_price; // "12.50"
    int use_separation = 0;
    bool operator==(const setup_fields&) const = default;
};

// A record brought into the ranges the screen accepts: a rating or late fee below 1, a
// registration fee outside 1 to 99, a separation kind outside 0 to 3, a fee rule other
// than 0 or 1 (which also clears both fee tables) and a use-separation value outside 0
// to 3 each become 0.
settings_record normalised_settings(settings_record r);

// What the screen shows for a record (normalised first). A stored start or end date
// before 1900 (as an empty or blank record holds) shows as `today`.
setup_fields setup_fields_of(const settings_record& r, const text::date& today);

// A text typed or picked into the screen that cannot be stored: a start, end or cutoff
// date that is not a month-day-year date.
enum class setup_refusal { none, start_date, end_date, cutoff };

struct settings_outcome {
    settings_record record;                        // when nothing was refused
    setup_refusal refusal = setup_refusal::none;
    std::string refused_text;                      // the text refused, as given
};

// The record Update stores: `base` (the settings in memory, whose elements 0 of the
// arrays stay) with every field of the screen read back. Fees and prices are the numeric
// value of their texts, a decimal comma read as the point ("20,50" is 20.5); texts are
// padded or cut to their widths; the cutoff becomes MMDDYYYY ("01011900" when empty).
// The first date refused (start, end, cutoff) is named in the outcome instead.
settings_outcome settings_of(const setup_fields& f, const settings_record& base);

// What Update refuses before anything is stored, as the message naming the box; ""
// when nothing is refused: a name, button description or code holding a character the
// settings file has no place for, an end date before the start date, and an amount (fee,
// fee table element, button price) that is not a number, holds a comma that cannot be its
// decimal mark, is below 0 or is larger than the settings record keeps to the cent (an
// empty box is 0). Texts that are no dates are left to settings_of.
std::string setup_problem(const setup_fields& f);

// The fee lists' items: " 1" to " 99".
std::string fee_list_item(int n);
