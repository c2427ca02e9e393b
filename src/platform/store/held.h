#pragma once
// Files held by other programs, asked about before an action deletes or replaces them.
#include <string>

namespace store {

// Refuses (store::error file_in_use, naming `path`, a host path) a database file that
// another connection holds a lock on, reading or writing it; waits for it as an open
// does first. A file that is not there, or is no database at all, is held by no one and
// passes. An action that deletes or replaces files checks each of them with this before
// its first change: a file unlinked under its holder would take that program's next
// commit into a file no one reads again.
void check_not_held(const std::string& path);

}  // namespace store
