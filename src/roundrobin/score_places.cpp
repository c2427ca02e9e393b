#include "roundrobin/score_places.h"

#include "data/keys.h"
#include "data/open.h"
#include "data/player_row.h"
#include "data/rrgroups_row.h"
#include "platform/text/text.h"
#include "roundrobin/advancers.h"

namespace {

// A last name that keeps a player off the score screen and the sheets.
bool skipped_name(const std::string& lname)
{
    if (text::rtrim(lname).empty()) return true;
    const char c = lname[0];
    return c == '\0' || c == ' ' || c == '-';
}

}  // namespace

std::vector<score_place> read_score_places(int eventnum, int groupnum, int group_size)
{
    std::vector<score_place> places(static_cast<std::size_t>(std::max(group_size, 0)));
    const auto groups = read_event_groups(eventnum);
    if (!groups) return places;
    auto players = open_players();
    for (const rrgroups_row& row : groups->places) {
        if (row.groupnum != groupnum || row.position < 0 || row.position >= group_size) continue;
        score_place& p = places[static_cast<std::size_t>(row.position)];
        p = score_place{};
        p.advanceposition = row.advanceposition;
        if (row.player <= 0) {
            p.kind = place_kind::bye;
            continue;
        }
        const auto player = find_player(players_rs, row.player);
        if (!player || skipped_name(player->lname)) {
            p.kind = place_kind::skipped;
            continue;
        }
        p.kind = place_kind::player;
        p.player = player->playernum;
        p.fname = player->fname;
        p.lname = player->lname;
        p.rating = player->rating;
    }
    return places;
}

std::vector<long> place_players(const std::vector<score_place>& places)
{
    std::vector<long> numbers;
    for (const auto& p : places) numbers.push_back(p.player);
    return numbers;
}

std::string place_letter_name(const score_place& p)
{
    if (p.kind != place_kind::player) return {};
    return text::trim(p.fname) + " " + text::trim(p.lname);
}

std::string place_cross_name(const score_place& p)
{
    if (p.kind == place_kind::bye) return "0000  Bye";
    if (p.kind != place_kind::player) return {};
    return text::format_number(p.rating, "0000") + "  " + text::trim(p.fname) + " " + text::trim(p.lname);
}

std::optional<std::string> store_advancers(int eventnum, int groupnum, const std::vector<std::string>& adv)
{
    const advancer_positions to_store = advancers_to_store(adv);
    if (to_store.repeated)
        return "Advance position " + std::to_string(*to_store.repeated) +
               " is given to more than one player.  Nothing was stored.";
    store::action act;
    auto groups = open_rrgroups();
    rrgroups_rs.seek(">=", key3(eventnum) + key3(groupnum));
    if (rrgroups_rs.no_match()) return std::nullopt;
    for (; !rrgroups_rs.eof(); rrgroups_rs.move_next()) {
        rrgroups_row row = read_rrgroups_row(rrgroups_rs);
        if (row.eventnum != eventnum || row.groupnum != groupnum) break;
        const std::size_t cell = static_cast<std::size_t>(row.position);
        row.advanceposition = cell < to_store.positions.size() ? to_store.positions[cell] : std::nullopt;
        rrgroups_rs.edit();
        write_rrgroups_fields(rrgroups_rs, row);
        rrgroups_rs.update();
    }
    return std::nullopt;
}
