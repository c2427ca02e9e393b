#pragma once
// The program's database files asked about before an action deletes, replaces or writes
// several of them: all are checked before the first one is touched.
#include "platform/store/store.h"

#include <string>
#include <vector>

// A file another program holds open, found before anything was changed: the action that
// checked stops with the file as it was.
class held_file_error : public store::error {
public:
    explicit held_file_error(const store::error& e);
};

// Throws held_file_error naming the first of `paths` (the program's paths,
// "c:\quorvex\events.mdb") that another program holds open; returns when none is held.
// Missing files pass: nothing is there to take from anyone.
void check_files_not_held(const std::vector<std::string>& paths);

// Checks every file an action is about to change before the first is touched, in order:
// each must be a plain file or none, one the action can write (files::error naming it:
// a directory in its place, a read-only file, a directory that takes no new file), and
// no database file another program holds (held_file_error). `replaced` are deleted and
// made anew, `written` are written where they stand (made when missing).
void check_files_replaceable(const std::vector<std::string>& replaced,
                             const std::vector<std::string>& written = {});
