#pragma once
// Teams of an event, and their members, put into a tournament for the team draw tests;
// singles results of a team group.
#include "data/open.h"
#include "data/team_row.h"
#include "roundrobin/rr_fixture.h"

#include <string>

struct team_table_helpers : rr_table_helpers {
    // Adds a team and returns its record number.
    static long add_team(int event, const std::string& name, long rating, team_members members = {})
    {
        auto teams = open_teams();
        team_row t;
        t.recordid = std::to_string(event) + "/" + name;
        t.eventnum = event;
        t.members = members;
        t.teamname = name;
        t.teamrating = rating;
        teams_rs.add_new();
        write_team_row(teams_rs, t);
        teams_rs.update();
        teams_rs.move_last();
        return read_team_row(teams_rs).recordnum;
    }

    // Ten teams T1..T10 of the event rated 1000, 900, ... 100 (T1 the best), numbered in
    // that order.
    static std::vector<long> add_ten_teams(int event)
    {
        std::vector<long> numbers;
        for (int i = 1; i <= 10; ++i) numbers.push_back(add_team(event, "T" + std::to_string(i), 1100 - 100 * i));
        return numbers;
    }

    // A singles of the group stored with its two states.
    static void add_singles(int event, int group, long p1, long p2, const std::string& s1, const std::string& s2)
    {
        auto scores = open_scores();
        scores_rs.add_new();
        scores_rs.set("recordid", rr_key(event, group, p1, p2));
        scores_rs.set("eventnum", event);
        scores_rs.set("groupnum", group);
        scores_rs.set("player1", p1);
        scores_rs.set("player2", p2);
        if (!s1.empty()) scores_rs.set("matchstatep1", s1);
        if (!s2.empty()) scores_rs.set("matchstatep2", s2);
        scores_rs.update();
    }

    static std::string rr_key(int event, int group, long p1, long p2)
    {
        const auto pad = [](long n, int w) {
            std::string s = std::to_string(n);
            return std::string(static_cast<std::size_t>(std::max<int>(0, w - static_cast<int>(s.size()))), '0') + s;
        };
        return pad(event, 3) + "R1" + pad(group, 3) + pad(p1, 6) + pad(p2, 6);
    }
};
