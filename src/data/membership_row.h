#pragma once
// One row of the membership types table (membshp.mdb): a membership the desk sells, read
// from and written to a cursor by one function each.
#include "platform/store/store.h"

#include <string>

// A membership type as stored, each member commented with its field name.
struct membership_row {
    std::string code;         // MemberType: two digits, "01"; the table's key
    std::string description;  // Description
    std::string amount;       // amount: the price as text, "40"
    bool operator==(const membership_row&) const = default;
};

// The field names of the table.
namespace membership_fields {
inline constexpr const char* membertype = "MemberType";
inline constexpr const char* description = "Description";
inline constexpr const char* amount = "amount";
}  // namespace membership_fields

// The current row of a membership cursor.
membership_row read_membership_row(const store::table& member);
// Sets every field of the row being added or edited, its code included.
void write_membership_row(store::table& member, const membership_row& row);
