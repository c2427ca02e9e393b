#pragma once
// A fresh tournament on the test's drive c:: the tables made by the creation chain in
// c:\quorvex\ (the master player list there too, or in c:\players\ when the test keeps
// the two directories apart) and empty settings in memory; the base fixture has reset
// every shared value.
#include "data/create.h"
#include "data/paths.h"
#include "data/settings.h"
#include "data/shared_state.h"
#include "platform/files/files.h"
#include "platform/text/dates.h"
#include "support/qt/fixture.h"

class tournament_test : public screen_test {
protected:
    explicit tournament_test(bool separate_player_directory = false)
        : separate_player_directory_(separate_player_directory)
    {
    }

    void SetUp() override
    {
        screen_test::SetUp();
        files::make_directory("c:\\quorvex");
        tournament_path = "c:\\quorvex\\";
        player_path = tournament_path;
        if (separate_player_directory_) {
            files::make_directory("c:\\players");
            player_path = "c:\\players\\";
        }
        tournament_settings = empty_settings_record();
        make_players_table();
    }

    // The tournament's tables beside the master list: events, entries, results, groups,
    // pairs and teams, and the membership types.
    static void make_tournament_tables()
    {
        make_events_table();
        make_tourny_table();
        make_scores_table();
        make_rrgroups_table();
        make_teams_table();
        make_membership_table();
    }

    // Writes utils.dat with the tournament's name and days, and puts the same record into
    // memory (the event screen offers those days).
    static void store_tournament_days(text::date start, text::date end, const std::string& name = {})
    {
        settings_record s = empty_settings_record();
        s.tournament_name = name;
        s.start_date = text::serial_of(start);
        s.end_date = text::serial_of(end);
        store_settings_record(s);
        tournament_settings = s;
    }

private:
    bool separate_player_directory_;
};
