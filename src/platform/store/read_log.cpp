/*
 * Gathers what a thread reads into every log open on it, so nested logs each hold what was read
 * during their own life. Construction lists a log for its thread and destruction takes it out, so
 * a log must end on the thread that opened it. Each read goes to all listed logs, where it is
 * merged into one entry per file and table that can widen from parts to whole but never narrows.
 */
#include "platform/store/read_log.h"

#include "platform/store/internal.h"

#include <algorithm>

namespace store {

namespace detail {
thread_local int open_read_logs = 0;
thread_local std::uint64_t read_logs_opened = 0;
}  // namespace detail

namespace {

thread_local std::vector<read_log*> logs;

// More parts than this read of one table: the table is read whole.
constexpr std::size_t parts_read_apart = 64;

void note_in(written_tables& reads, const std::string& file, const std::string& table,
             const std::vector<long>* part)
{
    auto t = std::find_if(reads.begin(), reads.end(), [&](const written_table& r) {
        return r.file == file && detail::same_name(r.table, table);
    });
    if (t == reads.end()) t = reads.insert(reads.end(), written_table{file, table, false, {}});
    if (t->whole) return;
    // Tested before the search for a duplicate: once 64 parts are held, the next note makes the
    // table whole, even one that repeats a held part.
    if (!part || part->empty() || t->parts.size() == parts_read_apart) {
        t->whole = true;
        t->parts.clear();
        return;
    }
    if (std::find(t->parts.begin(), t->parts.end(), *part) == t->parts.end()) t->parts.push_back(*part);
}

}  // namespace

read_log::read_log()
{
    logs.push_back(this);
    ++detail::open_read_logs;
    ++detail::read_logs_opened;
}

read_log::~read_log()
{
    logs.erase(std::remove(logs.begin(), logs.end(), this), logs.end());
    --detail::open_read_logs;
}

void note_read(const std::string& file, const std::string& table, const std::vector<long>* part)
{
    for (read_log* log : logs) note_in(log->reads_, file, table, part);
}

void note_read(const written_table& t)
{
    // An entry that lists no parts counts as whole, so a caller's unset flag cannot make the read
    // go unnoted.
    if (t.whole || t.parts.empty()) {
        note_read(t.file, t.table, nullptr);
        return;
    }
    for (const std::vector<long>& p : t.parts) note_read(t.file, t.table, &p);
}

}  // namespace store
