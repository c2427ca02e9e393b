#pragma once
// The membership types the desk sells: how a type is listed, which code a new type
// takes, and what is stored when a type is added or changed.
//
// A list row is the code, two blanks, the description in 30 characters, eleven blanks
// and the amount right-aligned in three characters: code in columns 1-2, description
// 5-34, amount 46-48. Amounts are whole dollars from 0 to 999.
#include "platform/store/store.h"

#include <string>
#include <string_view>
#include <vector>

// "Code    Description", 25 blanks, "Amount".
std::string membership_types_header();

// The list row of one type as stored (a longer amount shows its last three characters).
std::string membership_list_row(std::string_view code, std::string_view description,
                                std::string_view amount);

// The rows of every type, in code order. Opens and closes the membership types; a file
// that cannot be opened throws store::error naming it.
std::vector<std::string> membership_list_rows();

// The code Add proposes, from the last row of the sorted list ("" when it is empty):
// its code plus one, two digits with a leading zero ("09" gives "10", "" gives "01",
// "99" gives "00", which no type can take).
std::string next_membership_code(std::string_view last_row);

// The parts of a row an edit starts from: its code (columns 1-2), its padded
// description (5-34) and its amount column (46 on).
std::string row_code(std::string_view row);
std::string row_description(std::string_view row);
std::string row_amount(std::string_view row);

// What a pick from the picker hands back: the amount shown from column 46 and the
// code's numeric value.
store::currency row_fee(std::string_view row);
int row_type(std::string_view row);

// Why a type cannot be saved: no code left (Add proposes 00 after 99), an empty
// description, or an amount that is not whole dollars from 0 to 999 (the lists show
// three digits of it, and the picker charges what they show).
enum class type_problem { none, no_code, no_description, bad_amount };
type_problem membership_type_problem(std::string_view code, std::string_view description,
                                     std::string_view amount);
// The problem in the program's words; a bad amount is named with `amount`, the text typed.
std::string problem_text(type_problem p, std::string_view amount = {});

// Why the amount typed cannot be stored, naming its box, or "": the text is read as every
// amount box reads it (a decimal comma as the point; data/money.h) and must be whole
// dollars from 0 to 999 ("40", " 40 ", "40.00" and "40,00" are 40).
//   Amount: "abc" is not a number. Nothing was saved.
//   Amount: "12.50" is not a whole number of dollars from 0 to 999. Nothing was saved.
std::string membership_amount_problem(std::string_view amount);

// The stored forms: the description cut or blank-filled to 30 characters, the amount as
// the plain number of its dollars ("40" for " 40" and "40,00"), as the default types
// hold theirs. Amounts stored right-aligned by an earlier version read the same.
std::string stored_description(std::string_view description);
std::string stored_amount(std::string_view amount);

// Adds the type under `code`, or rewrites its description and amount when the code is
// taken, as one action. The texts are stored in their stored forms.
void save_membership_type(std::string_view code, std::string_view description,
                          std::string_view amount);
// Rewrites the type under `code` only while it is stored as the screen read it
// (`read_description`, `read_amount`, compared in their stored forms); false, with nothing
// written, when it is gone or holds another description or amount.
bool change_membership_type(std::string_view code, std::string_view read_description, std::string_view read_amount,
                            std::string_view description, std::string_view amount);
// Adds a new type under `code`; false, with nothing written, when a type is stored
// under that code already (the list the code was proposed from was not the table's).
bool add_membership_type(std::string_view code, std::string_view description,
                         std::string_view amount);
