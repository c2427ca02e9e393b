/*
 * Stores the time schedule as rows of one database table and reads them back, whole or a day at a
 * time. For writing, a callback creates the table and fills it row by row, and
 * replace_files_together runs it for a new file. Both readers share the recordset timesch_rs: they
 * open the file first, then walk the recordset to its end or to the end of the day. The key
 * carries its numbers at fixed offsets, so the code that builds it and the code that parses it
 * must change together.
 */
#include "data/timesch_table.h"

#include "data/create.h"
#include "data/held_files.h"
#include "data/open.h"
#include "data/paths.h"
#include "platform/files/files.h"
#include "platform/text/collation.h"
#include "platform/text/text.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

const store::table_def& timesch_table_def()
{
    using store::field_type;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const store::table_def def{
        "timesch",
        {{"Recordid", field_type::text, 30},
         {"Timeslot", field_type::int32, 0},
         {"time", field_type::text, 5},
         {"Table", field_type::int16, 0},
         {"Day", field_type::int16, 0},
         {"Event", field_type::int16, 0},
         {"match", field_type::int32, 0},
         {"player1", field_type::int32, 0},
         {"player2", field_type::int32, 0},
         {"won", field_type::int16, 0}},
        // The day index is the program's own: a day's rows are found without reading the
        // other days'. Files made without it are read by the key alone.
        {{"PrimaryKey", "RecordID", true, false}, {timesch_day_index, "Day", false, false}}};
    return def;
}

// The widths 2, 3, 2, 3 and 4 make up the first 14 characters. Slot 37, table 4, day 1, event 12,
// match 5 of a later round gives "37004010120005" and then "0   ", 18 characters. For a
// first-round match of players 7 and 21, "000007000021" stands between the two, 30 characters in
// all.
std::string timesch_key(timesch_kind kind, int slot, int table, int day, int event, long match,
                        long player1, long player2)
{
    std::string key;
    key.reserve(30);
    text::append_zero_pad(key, slot, 2);
    text::append_zero_pad(key, table, 3);
    text::append_zero_pad(key, day, 2);
    text::append_zero_pad(key, event, 3);
    text::append_zero_pad(key, match, 4);
    switch (kind) {
    case timesch_kind::first_round:
        text::append_zero_pad(key, player1, 6);
        text::append_zero_pad(key, player2, 6);
        break;
    // player1 and player2 are ignored here: a group and an estimate with the same five leading
    // numbers get the same key.
    case timesch_kind::group:
    case timesch_kind::estimate:
        key.append(12, '0');
        break;
    case timesch_kind::later_round:
        break;
    }
    key += "0   ";
    return key;
}

timesch_key_parts parse_timesch_key(std::string_view key)
{
    // substr throws when its start lies beyond the end, so a field that a short key does not reach
    // is read from an empty view instead.
    const auto field = [&](std::size_t at, std::size_t n) {
        return static_cast<long>(text::val(at < key.size() ? key.substr(at, n) : std::string_view()));
    };
    // The offsets are the running sums of the widths in timesch_key. The tail is not read, so keys
    // of every kind parse alike.
    return {static_cast<int>(field(0, 2)), static_cast<int>(field(2, 3)), static_cast<int>(field(5, 2)),
            static_cast<int>(field(7, 3)), field(10, 4)};
}

void create_timesch_table(const std::string& path)
{
    store::database db = store::create_database(files::host_path(path).string());
    db.create_table(timesch_table_def());
    db.close();
}

namespace {

void write_row(store::table& t, const timesch_row& r)
{
    // add_new begins the row and update stores it, so every set has to stand between the two.
    t.add_new();
    t.set("recordid", r.recordid);
    t.set("timeslot", r.timeslot);
    t.set("time", r.time);
    t.set("table", r.table);
    t.set("day", r.day);
    t.set("event", r.event);
    t.set("match", r.match);
    t.set("player1", r.player1);
    t.set("player2", r.player2);
    t.set("won", r.won);
    t.update();
}

}  // namespace

new_file timesch_new_file(const std::string& file_name, const std::vector<timesch_row>& rows)
{
    return {tournament_path, file_name,
            [&rows](store::database& db) {
                db.create_table(timesch_table_def());
                store::table t = db.open_table("timesch");
                for (const auto& r : rows) write_row(t, r);
                t.close();
            },
            std::nullopt, {}};
}

void replace_timesch_file(const std::string& file_name, const std::vector<timesch_row>& rows)
{
    // The schedule another program holds open stays its own: nothing is made or replaced.
    replace_files_together({timesch_new_file(file_name, rows)});
}

std::optional<std::vector<timesch_row>> read_timesch_day(const std::string& file_name, int day)
{
    const std::string path = tournament_path + file_name;
    if (!file_exists(path)) return std::nullopt;
    auto pair = file_name == temp_timesch_file ? open_temp_timesch() : open_timesch();
    bool by_day = true;
    try {
        // seek searches the current index, so the day index has to be chosen first. Only its
        // absence leads to the slower walk below; any other store error goes on to the caller.
        timesch_rs.set_index(timesch_day_index);
        timesch_rs.seek("=", day);
    } catch (const store::error& e) {
        if (e.kind() != store::error_kind::no_such_index) throw;
        by_day = false;  // a file made before the day index: every key is read
        timesch_rs.move_first();
    }
    std::vector<timesch_row> rows;
    for (; !timesch_rs.eof(); timesch_rs.move_next()) {
        // Equal days stand together in the day index, so the first other day ends the walk. In key
        // order the slot and table come before the day, which scatters a day's rows, and the walk
        // must then run to the end.
        if (by_day && timesch_rs.get("day").as_int() != day) break;
        const store::value key = timesch_rs.get("recordid");
        // The key decides in both ways of reading: a row found by its Day field is still passed
        // over when its key names another day.
        if (parse_timesch_key(key.text_view()).day != day) continue;
        // The fields not set below keep their defaults; even day stays 0, whatever day was asked
        // for.
        timesch_row r;
        r.recordid = key.text_view();
        r.player1 = static_cast<long>(timesch_rs.get("player1").as_int());
        r.player2 = static_cast<long>(timesch_rs.get("player2").as_int());
        rows.push_back(std::move(r));
    }
    // In key order, as the primary index walks them (keys are unique).
    if (by_day)
        std::sort(rows.begin(), rows.end(),
                  [](const timesch_row& a, const timesch_row& b) { return text::collate(a.recordid, b.recordid) < 0; });
    return rows;
}

std::optional<std::vector<timesch_row>> read_timesch_file(const std::string& file_name)
{
    const std::string path = tournament_path + file_name;
    if (!file_exists(path)) return std::nullopt;
    auto pair = file_name == temp_timesch_file ? open_temp_timesch() : open_timesch();
    std::vector<timesch_row> rows;
    // No index or position is set here: the walk starts where opening the file left the recordset
    // and keeps that order.
    for (; !timesch_rs.eof(); timesch_rs.move_next()) {
        timesch_row r;
        r.recordid = timesch_rs.get("recordid").as_text();
        r.timeslot = static_cast<int>(timesch_rs.get("timeslot").as_int());
        r.time = timesch_rs.get("time").as_text();
        r.table = static_cast<int>(timesch_rs.get("table").as_int());
        r.day = static_cast<int>(timesch_rs.get("day").as_int());
        r.event = static_cast<int>(timesch_rs.get("event").as_int());
        r.match = static_cast<long>(timesch_rs.get("match").as_int());
        r.player1 = static_cast<long>(timesch_rs.get("player1").as_int());
        r.player2 = static_cast<long>(timesch_rs.get("player2").as_int());
        r.won = static_cast<int>(timesch_rs.get("won").as_int());
        rows.push_back(std::move(r));
    }
    return rows;
}
