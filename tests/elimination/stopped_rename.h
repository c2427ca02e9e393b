#pragma once
// A rename of this test program stopped at a chosen file, as the program is when it is
// killed there (the process ends) or when the system refuses the rename (it fails with
// EIO). Every rename goes through the test program's own rename (the file system
// library's included); with no file chosen, each runs as the system's.
#include <string>

enum class rename_stop { kill, fail };

struct stopped_rename {
    std::string onto;  // the host path; empty: no rename is stopped
    rename_stop how = rename_stop::kill;
};

extern stopped_rename stop_rename;

// The status a process killed at the stopped rename ends with.
inline constexpr int killed_at_rename = 9;
