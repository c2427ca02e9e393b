#pragma once
// A tournament with every table made (the desk reports' fixture), players written with
// the fields the exports read, results stored as the score screens store them, and the
// bytes of a file the exports wrote.
#include "data/open.h"
#include "data/score_row.h"
#include "platform/files/files.h"
#include "reports/rules/desk_fixture.h"

#include <initializer_list>
#include <map>
#include <string>

class export_test : public desk_test {
protected:
    // A person of the master list: not a pair or team, entered in the tournament.
    static void person(long number, const std::string& lname, const std::string& fname,
                       const std::string& korbanum, std::map<std::string, store::value> fields = {})
    {
        std::map<std::string, store::value> row{
            {"korbanum", korbanum}, {"dblstm", 0}, {"team", 0}, {"tourn", -1}};
        for (auto& [k, v] : fields) row[k] = v;
        add_player(number, lname, fname, row);
    }

    static void entry(long number, const std::string& events = "01",
                      std::map<std::string, store::value> fields = {})
    {
        add_entry(number, events, "0", "0", std::move(fields));
    }

    static void result(const std::string& key, int event, long p1, const std::string& s1, long p2,
                       const std::string& s2, std::initializer_list<int> games,
                       const std::string& type = "R", int round = 1, int group = 1,
                       int best_of = 5)
    {
        score_row r;
        r.recordid = key;
        r.eventnum = event;
        r.numgames = best_of;
        r.typegames = 11;
        r.groupnum = group;
        r.player1 = p1;
        r.player2 = p2;
        r.matchstatep1 = s1;
        r.matchstatep2 = s2;
        r.typematch = type;
        r.round = round;
        std::size_t k = 0;
        for (int g : games) r.games[k++] = g;
        auto scores = open_scores();
        store_result(scores_rs, r);
    }

    // The lines joined, each ended by CR LF.
    static std::string crlf(std::initializer_list<std::string> lines)
    {
        std::string out;
        for (const std::string& l : lines) out += l + "\r\n";
        return out;
    }

    static std::string file(const std::string& windows_path) { return files::read_bytes(windows_path); }

    // A field of a player as stored, as text ("<null>" for none).
    static std::string player_field(long number, const std::string& field)
    {
        auto players = open_players();
        players_rs.seek("=", number);
        if (players_rs.no_match())
            return "<no row>";
        const store::value v = players_rs.get(field);
        return v.is_null() ? "<null>" : v.as_text();
    }
};
