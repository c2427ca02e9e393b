#pragma once
// Whether a typed path names an existing list file, as each import checks it.
#include <string_view>

namespace exchange {

// True when a directory look-up of the answer's directory lists an ordinary file whose
// name equals the part of the answer after its last "\" (or "/"): letter case ignored,
// or compared exactly with `exact_case`. A name with wildcards, a directory, and a path
// ending in a separator count as missing.
bool listed_in_directory(std::string_view answer, bool exact_case);

}  // namespace exchange
