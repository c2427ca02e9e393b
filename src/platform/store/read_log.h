#pragma once
// What the store hands out, noted while a read log is open on the thread: each row read (a
// field of it taken) by the part its table's rule gives it (set_part_rule), a walk that
// runs to an end or a count of the rows as the whole table, a seek that finds no row as the
// part it sought. A table without a rule, or with more parts read than are told apart, is
// read whole. Files read beside the store are noted by their readers (note_read), so a
// screen knows every part of what it shows from what it read.
#include "platform/store/store.h"

#include <cstdint>
#include <string>
#include <vector>

namespace store {

class read_log {
public:
    read_log();
    ~read_log();
    read_log(const read_log&) = delete;
    read_log& operator=(const read_log&) = delete;

    // What was read while the log was open, in the shape of what is written.
    const written_tables& reads() const { return reads_; }

private:
    written_tables reads_;
    friend void note_read(const std::string& file, const std::string& table, const std::vector<long>* part);
};

namespace detail {
extern thread_local int open_read_logs;
// Counts the logs opened: a cursor notes a row again in a log opened since it last did.
extern thread_local std::uint64_t read_logs_opened;
}  // namespace detail

// Whether a read log is open on this thread (the cursors note nothing otherwise).
inline bool read_logs_open() { return detail::open_read_logs > 0; }

// Notes in every open log that the part `part` of the table `table` in `file` was read;
// nullptr: the whole table.
void note_read(const std::string& file, const std::string& table, const std::vector<long>* part);
// A file read beside the store, as the part of its kind it is (its key path, or whole).
void note_read(const written_table& t);

}  // namespace store
