#include "players/team_records.h"

#include "data/keys.h"
#include "data/open.h"
#include "data/player_marks.h"
#include "platform/store/store.h"
#include "platform/text/text.h"

#include <set>

namespace {

const char* const member_fields[team_places] = {"player1", "player2", "player3", "player4",
                                                "player5"};

// A combined player's first name is a single blank; a person always has a first name.
bool is_combined_row(const store::table& players)
{
    return text::trim(players.get("fname").as_text()).empty();
}

// Moves `players` (on the name index) to the event's combined player known by `name`;
// false when there is none.
bool seek_combined_player(int eventnum, const std::string& name)
{
    if (name.empty() || players_rs.record_count() == 0) return false;
    players_rs.seek("=", name);
    if (players_rs.no_match()) return false;
    for (; !players_rs.eof(); players_rs.move_next()) {
        if (text::collate(players_rs.get("fullname").as_text(), name) != 0) return false;
        if (is_combined_row(players_rs) &&
            text::val(players_rs.get("address1").as_text()) == eventnum)
            return true;
    }
    return false;
}

// Removes the event's combined player known by the pair or team name, and its entry.
bool remove_combined_player(int eventnum, const std::string& teamname)
{
    long playernum = 0;
    {
        auto players = open_players_by_name();
        if (!seek_combined_player(eventnum, combined_name(teamname))) return false;
        playernum = static_cast<long>(players_rs.get("playernum").as_int());
        players_rs.remove();
    }
    auto tourny = open_tourny();
    tourny_rs.seek("=", playernum);
    if (!tourny_rs.no_match()) tourny_rs.remove();
    return true;
}

// Moves the pair and team table (on its event index) to the event's first row; false
// when the event has none.
bool seek_event_rows(int eventnum)
{
    teams_rs.set_index("eventnum");
    if (teams_rs.record_count() == 0) return false;
    teams_rs.seek("=", eventnum);
    return !teams_rs.no_match();
}

bool on_event(int eventnum)
{
    return !teams_rs.eof() && teams_rs.get("eventnum").as_int() == eventnum;
}

team_members members_of_row()
{
    team_members m{};
    for (int i = 0; i < team_places; ++i)
        m[static_cast<std::size_t>(i)] = static_cast<long>(teams_rs.get(member_fields[i]).as_int());
    return m;
}

}  // namespace

std::optional<pair_event> read_pair_event(int eventnum)
{
    auto events = open_events();
    if (events_rs.record_count() == 0) return std::nullopt;
    events_rs.seek("=", eventnum);
    if (events_rs.no_match()) return std::nullopt;
    const long dbl = events_rs.get("dbl").as_int();
    const long tem = events_rs.get("tem").as_int();
    if (!offers_pairs(dbl, tem)) return std::nullopt;
    pair_event ev;
    ev.eventnum = eventnum;
    ev.name = text::trim(events_rs.get("EventName").as_text());
    ev.mode = tem == 1 ? creation_mode::team : creation_mode::doubles;
    ev.ety = events_rs.get("ety").as_int();
    ev.rcr = events_rs.get("rcr").as_int();
    return ev;
}

pair_lists read_pair_lists(const pair_event& ev)
{
    pair_lists out;
    std::set<long> taken;
    auto players = open_players();
    {
        auto teams = open_teams();
        if (seek_event_rows(ev.eventnum)) {
            for (; on_event(ev.eventnum); teams_rs.move_next()) {
                stored_pair p;
                p.recordnum = static_cast<long>(teams_rs.get("recordnum").as_int());
                p.rating = static_cast<long>(teams_rs.get("teamrating").as_int());
                p.teamname = teams_rs.get("teamname").as_text();
                p.members = members_of_row();
                std::array<std::string, team_places> names;
                for (int i = 0; i < team_places; ++i) {
                    const long m = p.members[static_cast<std::size_t>(i)];
                    auto& name = names[static_cast<std::size_t>(i)];
                    if (m <= 0) {
                        name = std::string(missing_player_name);
                        continue;
                    }
                    taken.insert(m);
                    players_rs.seek("=", m);
                    name = players_rs.no_match()
                               ? "Player " + std::to_string(m)
                               : team_line_member(players_rs.get("lname").as_text(),
                                                  players_rs.get("fname").as_text());
                }
                p.line = stored_team_line(ev.mode, p.rating, p.teamname, names);
                out.pairs.push_back(std::move(p));
            }
        }
    }

    auto tourny = open_tourny();
    for (; !tourny_rs.eof(); tourny_rs.move_next()) {
        if (!entry_holds_event(tourny_rs.get("Events").as_text(), ev.eventnum)) continue;
        const long playernum = static_cast<long>(tourny_rs.get("Playernum").as_int());
        players_rs.seek("=", playernum);
        if (players_rs.no_match()) continue;
        const std::string lname = players_rs.get("lname").as_text();
        const std::string fname = players_rs.get("fname").as_text();
        if (is_hidden_player(lname) || lname.find('/') != std::string::npos) continue;
        ++out.entered_count;
        if (fname.starts_with(" ") || taken.count(playernum)) continue;
        out.member_rows.push_back(
            member_row(players_rs.get("rating").as_int(), lname, fname, playernum));
    }
    return out;
}

long new_combined_player_number(store::table& players)
{
    long n = players.record_count() + 1;
    for (;; ++n) {
        players.seek("=", n);
        if (players.no_match()) return n;
    }
}

store_result store_pair_or_team(const new_pair_or_team& p)
{
    store_result result;
    const std::string key = team_key(p.eventnum, p.members);
    const std::string name = combined_name(p.name);
    const std::string code = event_code(p.eventnum);
    const bool team = p.mode == creation_mode::team;

    store::action act;
    // The checks come first, so that a refusal writes nothing.
    {
        auto teams = open_teams();
        if (teams_rs.record_count() > 0) {
            teams_rs.set_index("recid");
            teams_rs.seek("=", key);
            if (!teams_rs.no_match()) return {store_outcome::same_members};
            if (seek_event_rows(p.eventnum))
                for (; on_event(p.eventnum); teams_rs.move_next())
                    if (text::collate(combined_name(teams_rs.get("teamname").as_text()), name) == 0)
                        return {store_outcome::name_taken};
        }
    }
    {
        auto players = open_players_by_name();
        if (seek_combined_player(p.eventnum, name)) return {store_outcome::name_taken};
    }

    {
        auto teams = open_teams();
        teams_rs.add_new();
        teams_rs.set("recordid", key);
        teams_rs.set("eventnum", p.eventnum);
        for (int i = 0; i < team_places; ++i)
            teams_rs.set(member_fields[i], p.members[static_cast<std::size_t>(i)]);
        teams_rs.set("teamname", text::left(p.name, 200));
        teams_rs.set("teamrating", p.rating);
        teams_rs.update();
        result.recordnum = static_cast<long>(teams_rs.get("recordnum").as_int());
    }
    {
        auto players = open_players();
        result.playernum = new_combined_player_number(players_rs);
        players_rs.add_new();
        players_rs.set("playernum", result.playernum);
        players_rs.set("lname", name);
        players_rs.set("fname", " ");
        players_rs.set("address1", std::to_string(p.eventnum));
        for (const char* f : {"address2", "city", "state", "zip", "telnum", "korbanum", "club",
                              "sex", "country"})
            players_rs.set(f, " ");
        players_rs.set("ittf", 0);
        players_rs.set("bday", "1/1/1900");
        players_rs.set("edate", "1/1/1900");
        players_rs.set("tourn", -1);
        players_rs.set("rating", p.rating);
        players_rs.set("dblstm", team ? 0 : 1);
        players_rs.set("team", team ? 1 : 0);
        players_rs.set("fullname", name);
        players_rs.update();
    }
    {
        auto tourny = open_tourny();
        tourny_rs.add_new();
        tourny_rs.set("Playernum", result.playernum);
        tourny_rs.set("Events", code);
        tourny_rs.set("notes", (team ? "team " : "doubles ") + code);
        tourny_rs.set("partner", " ");
        for (const char* f : {"signature", "membership", "chin", "playnum", "late"})
            tourny_rs.set(f, 0);
        for (const char* f : {"totaldue", "totalpaid", "adj"}) tourny_rs.set(f, "0");
        std::string fields;
        for (int i = 0; i < 10; ++i) fields += "   0";
        tourny_rs.set("misc_but", fields);
        tourny_rs.set("misc_qty", fields);
        tourny_rs.update();
    }
    return result;
}

std::optional<removed_pair> remove_pair_or_team(int eventnum, long recordnum)
{
    store::action act;
    removed_pair out;
    {
        auto teams = open_teams();
        if (teams_rs.record_count() == 0) return std::nullopt;
        teams_rs.seek("=", recordnum);
        if (teams_rs.no_match() || teams_rs.get("eventnum").as_int() != eventnum)
            return std::nullopt;
        out.teamname = teams_rs.get("teamname").as_text();
        out.members = members_of_row();
        teams_rs.remove();
    }
    out.combined_removed = remove_combined_player(eventnum, out.teamname);
    return out;
}

int clear_event_pairs(int eventnum)
{
    store::action act;
    std::vector<std::string> names;
    {
        auto teams = open_teams();
        if (seek_event_rows(eventnum)) {
            while (on_event(eventnum)) {
                names.push_back(teams_rs.get("teamname").as_text());
                teams_rs.remove();
                teams_rs.move_next();
            }
        }
    }
    for (const auto& name : names) remove_combined_player(eventnum, name);
    return static_cast<int>(names.size());
}

std::vector<std::string> returned_member_rows(const team_members& members)
{
    std::vector<std::string> rows;
    auto players = open_players();
    for (long m : members) {
        if (m <= 0) continue;
        players_rs.seek("=", m);
        if (players_rs.no_match()) continue;
        rows.push_back(returned_member_row(players_rs.get("rating").as_int(),
                                           players_rs.get("lname").as_text(),
                                           players_rs.get("fname").as_text(), m));
    }
    return rows;
}
