/*
 * Gives stored rows and files the part keys by which screens learn that what they show has
 * changed. For tables, set_part_rules hands the store one rule each, which computes a key from a
 * row's fields. For files beside the tables, the written and read functions pass the store a path
 * and a part directly. Writer and reader must arrive at the same key for the same data, so both
 * sides build on the part functions of the header.
 */
#include "data/stored_parts.h"

#include "data/entry_row.h"
#include "data/event_row.h"
#include "data/player_row.h"
#include "data/rrgroups_row.h"
#include "data/score_row.h"
#include "data/team_row.h"
#include "data/tables.h"
#include "data/stored_reads.h"
#include "platform/store/read_log.h"
#include "platform/store/store.h"

#include <string>

namespace stored {

namespace {

long whole(const store::value& v) { return static_cast<long>(v.as_int()); }

// The key path of one part, by a table's own fields, as the parts above name them.
store::part_rule by_fields(std::vector<std::string> fields)
{
    return {std::move(fields), [](const std::vector<store::value>& v) {
                std::vector<long> key;
                for (const store::value& x : v) {
                    // Stops at the first null or zero, as detail::part does, so a later number
                    // never stands without those before it. A row with eventnum 12 gives the key
                    // {12}; one with a null gives the empty key, the whole table.
                    if (x.is_null() || whole(x) == 0) break;
                    key.push_back(whole(x));
                }
                return key;
            }};
}

}  // namespace

void set_part_rules()
{
    // The initializer of a local static runs once, so later calls return without setting the rules
    // again.
    static const bool set = [] {
        store::set_part_rule(players().table, by_fields({player_fields::playernum}));
        store::set_part_rule(entries().table, by_fields({entry_fields::playernum}));
        store::set_part_rule(events().table, by_fields({event_fields::eventnum}));
        // The draw's header row (its group count and size) is the event's whole draw.
        store::set_part_rule(groups().table, {{rrgroups_fields::eventnum, rrgroups_fields::groupnum,
                                               rrgroups_fields::recordid},
                                              [](const std::vector<store::value>& v) {
                                                  // The values arrive in the order of the field list
                                                  // above: eventnum, groupnum, recordid.
                                                  const int event = static_cast<int>(whole(v[0]));
                                                  // The header row is told by its key, not its group
                                                  // number. For event 12 it gives {12}, while a row of
                                                  // group 3 gives {12, 3}.
                                                  if (v[2].as_text() == rrgroups_header_key(event))
                                                      return groups(event).key;
                                                  return groups(event, static_cast<int>(whole(v[1]))).key;
                                              }});
        store::set_part_rule(pairs().table, by_fields({team_fields::eventnum}));
        // A result belongs to its group, or to its event's elimination.
        store::set_part_rule(results().table, {{score_fields::eventnum, score_fields::groupnum,
                                                score_fields::typematch},
                                               [](const std::vector<store::value>& v) {
                                                   const int event = static_cast<int>(whole(v[0]));
                                                   // An elimination result of event 12 gives {12, -1}
                                                   // and a result of group 3 gives {12, 3}; the -1
                                                   // keeps the elimination apart from groups, which
                                                   // count upward.
                                                   if (v[2].as_text() == "S") return elimination_results(event).key;
                                                   return results(event, static_cast<int>(whole(v[1]))).key;
                                               }});
        return true;
    }();
    (void)set;
}

namespace {

// A file written beside the tables, as the part `p` of its kind.
void file_written(const std::string& path, const ui::stored_part& p)
{
    // The flag is true when the part has no key, as with the settings, or with a draw whose event
    // is 0: the report then covers everything under that name.
    store::report_written({{path, p.table, p.key.empty(), {p.key}}});
}

}  // namespace

void draw_written(int eventnum, const std::string& path) { file_written(path, elimination_draw(eventnum)); }

void seedings_written(int eventnum, const std::string& path) { file_written(path, seedings(eventnum)); }

void schedule_settings_written(const std::string& path) { file_written(path, schedule_settings()); }

void settings_written(const std::string& path) { file_written(path, settings()); }

namespace {

void file_read(const std::string& path, const ui::stored_part& p)
{
    // Without an open log there is nobody to note the read for, so it is dropped. Writes are
    // reported regardless.
    if (store::read_logs_open()) store::note_read({path, p.table, p.key.empty(), {p.key}});
}

}  // namespace

void draw_read(int eventnum, const std::string& path) { file_read(path, elimination_draw(eventnum)); }

void seedings_read(int eventnum, const std::string& path) { file_read(path, seedings(eventnum)); }

void schedule_settings_read(const std::string& path) { file_read(path, schedule_settings()); }

void settings_read(const std::string& path) { file_read(path, settings()); }

}  // namespace stored
