#pragma once
// A fresh tournament on the test's drive c: for the event tests: the tables made by the
// creation chain in c:\quorvex (players in c:\players), a settings file with the
// tournament's name and dates, and helpers that write and read Events rows.
#include "data/create.h"
#include "data/open.h"
#include "data/paths.h"
#include "data/settings.h"
#include "data/event_row.h"
#include "events/register.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "support/qt/tournament_fixture.h"

#include <string>
#include <vector>

class events_test : public tournament_test {
protected:
    events_test() : tournament_test(true) {}

    void SetUp() override
    {
        tournament_test::SetUp();
        register_events_screens();  // one screen opens another through the registry
        // 7 March 2025 is a Friday; the tournament runs to Sunday the 9th.
        write_settings("SPRING OPEN", {2025, 3, 7}, {2025, 3, 9});
    }

    // Writes utils.dat and puts the same record into memory.
    void write_settings(const std::string& name, text::date start, text::date end,
                        std::int32_t cap_base = 0)
    {
        settings_record s = empty_settings_record();
        s.tournament_name = name;
        s.start_date = text::serial_of(start);
        s.end_date = text::serial_of(end);
        s.entrant_cap_base = cap_base;
        store_settings_record(s);
        tournament_settings = s;
    }

    // An event as a fresh event screen would add it, with the given number and name.
    static event_row sample_event(int eventnum, const std::string& name)
    {
        event_row e;
        e.eventnum = eventnum;
        e.name = name;
        e.day = 0;
        e.time = " 9:00A";
        e.price.units = 10 * 10000;
        e.typ = 0;
        e.pty = 0;
        e.mxe = 64;
        e.adv = 1;
        e.emg = 5;
        e.pmg = 5;
        e.sex = 0;
        e.tyg = 11;
        return e;
    }

    static void store_events(const std::vector<event_row>& rows)
    {
        auto events = open_events();
        for (const auto& r : rows) {
            events_rs.add_new();
            write_event_row(events_rs, r);
            events_rs.update();
        }
    }
    // Adds `count` events named EVENT 1, EVENT 2, ...
    static void store_numbered_events(int count)
    {
        std::vector<event_row> rows;
        for (int n = 1; n <= count; ++n) rows.push_back(sample_event(n, "EVENT " + std::to_string(n)));
        store_events(rows);
    }
    static std::vector<event_row> stored_events() { return read_all_events(); }
};
