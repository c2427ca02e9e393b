/*
 * Turns membership types into fixed-width list rows and back, proposes the next code, judges what
 * was typed and writes it to the store. The functions that read a row cut it by column, so they
 * depend on the widths membership_list_row lays down. Judging and writing are separate: the save,
 * change and add functions do not call membership_type_problem, so a caller has to ask it first.
 */
#include "reports/membership_rules.h"

#include "data/membership_row.h"
#include "data/money.h"
#include "data/open.h"
#include "data/tables.h"
#include "platform/store/store.h"
#include "platform/text/text.h"

#include <optional>

std::string membership_types_header()
{
    return "Code    Description" + text::space(25) + "Amount";
}

std::string membership_list_row(std::string_view code, std::string_view description,
                                std::string_view amount)
{
    // The code is not padded, so it must be two characters or the later columns shift. Blanks go
    // in front of the amount so that the cut has three characters to take: "40" becomes "   40"
    // and then " 40".
    return std::string(code) + "  " + text::pad_right(description, 30) + text::space(11) +
           text::right(text::space(3) + std::string(amount), 3);
}

std::vector<std::string> membership_list_rows()
{
    std::vector<std::string> rows;
    auto member = open_membership_types();
    for (; !member_rs.eof(); member_rs.move_next()) {
        const membership_row row = read_membership_row(member_rs);
        rows.push_back(membership_list_row(row.code, row.description, row.amount));
    }
    return rows;
}

std::string next_membership_code(std::string_view last_row)
{
    // After 99 the sum is 100, and the cut to two characters makes it "00", which
    // membership_type_problem refuses because its value is below 1.
    const long next = static_cast<long>(text::val(text::left(last_row, 2))) + 1;
    return text::right(text::zero_pad(next, 2), 2);
}

std::string row_code(std::string_view row) { return text::left(row, 2); }
std::string row_description(std::string_view row) { return text::mid(row, 5, 30); }
std::string row_amount(std::string_view row) { return text::mid(row, 46); }

store::currency row_fee(std::string_view row)
{
    return store::currency::from_text(text::mid(row, 46));
}
int row_type(std::string_view row) { return static_cast<int>(text::val(text::left(row, 2))); }

type_problem membership_type_problem(std::string_view code, std::string_view description,
                                     std::string_view amount)
{
    // Both tests are needed: "00" has the right length but no value, and "7" has a value but only
    // one character, which would not line up in a row.
    if (text::val(code) < 1 || text::length(code) != 2)
        return type_problem::no_code;
    if (text::trim(description).empty())
        return type_problem::no_description;
    if (!membership_amount_problem(amount).empty())
        return type_problem::bad_amount;
    return type_problem::none;
}

namespace {

// The whole dollars of an amount the types keep: 0 to 999, read as every amount box reads
// its text; none for any other text.
std::optional<long> whole_dollars(std::string_view amount)
{
    if (text::trim(amount).empty() || !typed_amount_problem("Amount", amount).empty())
        return std::nullopt;
    const std::int64_t cents = text::val_units(typed_amount(amount), 2);
    // Worked in cents: "40,00" gives 4000 and passes as 40, "12.50" gives 1250 and fails on the
    // remainder 50, and "1000" gives 100000 and fails the upper limit.
    if (cents < 0 || cents % 100 != 0 || cents / 100 > 999)
        return std::nullopt;
    return static_cast<long>(cents / 100);
}

}  // namespace

std::string membership_amount_problem(std::string_view amount)
{
    // Tests that a value is present, not that it is non-zero, so an amount of 0 is accepted.
    if (whole_dollars(amount))
        return {};
    if (std::string problem = typed_amount_problem("Amount", amount); !problem.empty())
        return problem + " Nothing was saved.";
    return "Amount: \"" + text::trim(amount) +
           "\" is not a whole number of dollars from 0 to 999. Nothing was saved.";
}

std::string problem_text(type_problem p, std::string_view amount)
{
    switch (p) {
    case type_problem::none: break;
    case type_problem::no_code:
        return "No further membership type can be added: the codes run from 01 to 99.";
    case type_problem::no_description:
        return "Enter a description for the membership type.";
    case type_problem::bad_amount:
        return membership_amount_problem(amount);
    }
    return {};
}

std::string stored_description(std::string_view description)
{
    return text::pad_right(description, 30);
}

std::string stored_amount(std::string_view amount)
{
    if (const auto dollars = whole_dollars(amount))
        return std::to_string(*dollars);
    // Text that is not whole dollars is kept trimmed rather than dropped, so
    // change_membership_type can still compare a stored "12.50" with what the screen read.
    return text::trim(amount);
}

namespace {

// Writes the type under `code`; a type stored under it is rewritten unless `only_new`,
// when nothing is written and false returned.
bool write_membership_type(std::string_view code, std::string_view description,
                           std::string_view amount, bool only_new)
{
    // Declared before the table handle, so it outlives the handle, and the seek and the write both
    // fall within it.
    store::action act;
    auto member = open_membership_types();
    member_rs.seek("=", std::string(code));
    if (member_rs.no_match())
        member_rs.add_new();
    else if (only_new)
        return false;
    else
        member_rs.edit();
    write_membership_row(member_rs, {std::string(code), stored_description(description), stored_amount(amount)});
    member_rs.update();
    return true;
}

}  // namespace

void save_membership_type(std::string_view code, std::string_view description,
                          std::string_view amount)
{
    write_membership_type(code, description, amount, false);
}

bool change_membership_type(std::string_view code, std::string_view read_description, std::string_view read_amount,
                            std::string_view description, std::string_view amount)
{
    store::action act;
    auto member = open_membership_types();
    member_rs.seek("=", std::string(code));
    if (member_rs.no_match()) return false;
    const membership_row stored = read_membership_row(member_rs);
    // Both sides are brought to stored form first, so " 40" matches "40" and a padded description
    // matches the same text unpadded. The check shares one action with the write that relies on
    // it.
    if (stored_description(stored.description) != stored_description(read_description) ||
        stored_amount(stored.amount) != stored_amount(read_amount))
        return false;
    member_rs.edit();
    write_membership_row(member_rs, {std::string(code), stored_description(description), stored_amount(amount)});
    member_rs.update();
    return true;
}

bool add_membership_type(std::string_view code, std::string_view description,
                         std::string_view amount)
{
    return write_membership_type(code, description, amount, true);
}
