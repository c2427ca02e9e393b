#pragma once
// The one text order of the program: case-insensitive, with Windows-1252 letters
// (ASCII and accented) folded, so "smith" = "SMITH" and "Élan" sorts with "Elan".
// Blanks come before digits, digits before letters. Index keys of the table store
// and the sorted lists of the screens both order by this rule.
#include <string>
#include <string_view>

namespace text {

// <0, 0, >0 as a orders before, equal to, after b. Inputs are UTF-8.
int collate(std::string_view a, std::string_view b);

// Orders names (of files, directories) by collate; names the same in it (differing only
// in letter case) by their bytes, so a listing always comes out in one order.
bool name_order(std::string_view a, std::string_view b);

// A byte string whose plain byte order (memcmp) is the collation order of the input.
std::string collation_key(std::string_view s);
// The same key written into `key` (its room used again).
void collation_key_into(std::string_view s, std::string& key);

}  // namespace text
