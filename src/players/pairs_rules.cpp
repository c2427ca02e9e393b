#include "players/pairs_rules.h"

#include "data/keys.h"
#include "players/entry.h"
#include "platform/text/text.h"

#include <algorithm>
#include <cmath>

namespace {

std::string rating4(long rating) { return text::zero_pad(rating < 1 ? 0 : rating, 4); }

// The names padded to 40 characters; a longer name whole, a blank after it, so that
// what follows never runs into it.
std::string name40(std::string_view lname, std::string_view fname)
{
    const std::string name = text::trim(lname) + " " + text::trim(fname);
    return text::length(name) < 40 ? text::pad_right(name, 40) : name + " ";
}

long whole(double x)
{
    if (!std::isfinite(x)) return 0;
    return static_cast<long>(std::clamp(x, -2147483648.0, 2147483647.0));
}

}  // namespace

bool offers_pairs(long dbl, long tem) { return dbl == 1 || tem == 1; }

std::string member_row(long rating, std::string_view lname, std::string_view fname,
                       long playernum)
{
    return rating4(rating) + " " + name40(lname, fname) + key6(playernum);
}

std::string empty_place_row()
{
    return "0000 " + text::pad_right(missing_member_name, 40) + key6(0);
}

std::string returned_member_row(long stored_rating, std::string_view lname,
                                std::string_view fname, long playernum)
{
    // A negative stored rating is written as 0000 in both places: "-0003" would move the
    // name one character to the right and spoil the short name read back from the row.
    return rating4(stored_rating) + " " + name40(lname, fname) + " " + rating4(stored_rating) +
           " " + key6(playernum);
}

long row_playernum(std::string_view row) { return whole(text::val(text::right(row, 6))); }

long row_rating(std::string_view row)
{
    const std::size_t blank = row.find(' ');
    const long rating = whole(text::val(row.substr(0, blank)));
    return rating < 0 ? 0 : rating;
}

std::string row_short_name(std::string_view row)
{
    const std::string name = text::mid(row, 6, 15) + "  ";
    return name.substr(0, name.find("  "));
}

bool entry_holds_event(std::string_view events, int eventnum)
{
    const std::vector<int> numbers = stored_event_numbers(events, max_events);
    return std::find(numbers.begin(), numbers.end(), eventnum) != numbers.end();
}

std::string pair_name(const std::vector<std::string>& short_names)
{
    std::string out;
    for (std::size_t i = 0; i < short_names.size(); ++i) {
        if (i) out += "/";
        out += short_names[i];
    }
    return out;
}

std::string created_team_line(creation_mode mode, long rating, std::string_view pair,
                              std::string_view team_name)
{
    std::string line = text::zero_pad(rating, 5) + " ";
    if (mode == creation_mode::doubles) return line + std::string(pair);
    return line + std::string(team_name) + "\\ " + std::string(pair);
}

std::string row_member_name(std::string_view row)
{
    if (row_playernum(row) == 0) return std::string(missing_member_name);
    if (row.size() < 5 + 6) return {};
    // The name runs from the 6th character to the number; a returned row has its rating
    // again before the number.
    std::string name = text::trim(row.substr(5, row.size() - 5 - 6));
    const std::string again = " " + std::string(row.substr(0, 4));
    if (name.size() >= again.size() && name.compare(name.size() - again.size(), again.size(), again) == 0)
        name = text::trim(std::string_view(name).substr(0, name.size() - again.size()));
    return name;
}

std::string row_shown_part(std::string_view row)
{
    return std::string(row.substr(0, std::min<std::size_t>(row.size(), 5))) + row_member_name(row);
}

std::string stored_team_line(creation_mode mode, long rating, std::string_view teamname,
                             const std::array<std::string, team_places>& member_names)
{
    // A pair's line reads as the one Create Team added: the pair name is all it shows.
    const std::string line = text::zero_pad(rating, 5) + " " + std::string(teamname);
    if (mode == creation_mode::doubles) return line;
    return line + "\\ " + pair_name({member_names.begin(), member_names.end()});
}

std::string team_line_member(std::string_view lname, std::string_view fname)
{
    return text::trim(lname) + " " + text::trim(fname);
}

std::string team_line_name(std::string_view line)
{
    const std::string name = text::trim(text::mid(line, 6));
    return name.substr(0, name.find('\\'));
}

std::string team_key(int eventnum, const team_members& members)
{
    std::string key = key3(eventnum);
    for (long m : members) key += key6(m);
    return key;
}

std::string typed_team_name(std::string_view typed)
{
    return text::trim(text::left(text::trim(typed), 200));
}

long combined_rating(const std::vector<long>& member_ratings)
{
    long sum = 0;
    for (long r : member_ratings)
        if (r > 0) sum += r;
    return sum;
}

bool combined_rating_too_high(long ety, long rcr, long combined)
{
    return (ety == 1 || ety == 3) && combined >= rcr;
}
