/*
 * Builds the numbered list of entrants for the chosen events and the captions around it. Each
 * entry is joined to its player by number, filtered by name and events, and reduced to one key
 * string that both sorts the list and supplies the text shown. The widths of the name and rating
 * fields must therefore stay fixed: the rating order cuts its key apart again by column.
 */
#include "reports/player_list.h"

#include "data/entry_row.h"
#include "data/open.h"
#include "data/player_row.h"
#include "platform/store/store.h"
#include "platform/text/text.h"
#include "reports/entrant_money.h"

#include <algorithm>

std::string player_list_name(std::string_view lname, std::string_view fname)
{
    return text::pad_right(text::rtrim(lname) + ", " + text::rtrim(fname), 23);
}

std::string player_list_rating(long rating)
{
    // Padding to four characters keeps ratings of different lengths comparable as text: 950
    // becomes " 950" and 1850 stays "1850".
    return rating == 0 ? "  UR" : text::right("    " + std::to_string(rating), 4);
}

std::string player_list_key(std::string_view name, std::string_view rating,
                            player_list_order order)
{
    return order == player_list_order::by_name
               ? std::string(name) + "  " + std::string(rating)
               : std::string(rating) + text::space(6) + std::string(name);
}

std::string player_list_header(player_list_order order)
{
    return order == player_list_order::by_name
               ? "        Name" + text::space(16) + "Rating   " + text::space(15) + "Event Names"
               : "      Rating" + text::space(8) + "Name   " + text::space(25) + "Event Names";
}

std::string player_count_caption(long count)
{
    return "Total number of players is " + text::str(static_cast<double>(count));
}

std::string event_name_line(std::string_view filter_item)
{
    return text::space(40) + std::string(filter_item);
}

std::vector<player_list_line> player_list_lines(const event_flags& selected,
                                                player_list_order order)
{
    struct keyed {
        std::string key;
        long playernum;
    };
    std::vector<keyed> work;
    {
        auto entries = open_tourny();
        auto players = open_players();
        for (; !tourny_rs.eof(); tourny_rs.move_next()) {
            players_rs.seek("=", tourny_rs.get(entry_fields::playernum));
            if (players_rs.no_match())
                continue;
            const std::string lname = players_rs.get(player_fields::lname).as_text();
            const std::string fname = players_rs.get(player_fields::fname).as_text();
            if (!listed_entrant_name(lname, fname))
                continue;
            const auto events = entrant_events(tourny_rs.get(entry_fields::events).as_text());
            // One match is enough, so an entry in several chosen events gives a single line; an
            // entry with no events gives none.
            if (std::none_of(events.begin(), events.end(),
                             [&](int n) { return selected[static_cast<std::size_t>(n)]; }))
                continue;
            const long rating = players_rs.get(player_fields::rating).as_int();
            work.push_back({player_list_key(player_list_name(lname, fname),
                                            player_list_rating(rating), order),
                            static_cast<long>(players_rs.get(player_fields::playernum).as_int())});
        }
    }
    std::stable_sort(work.begin(), work.end(), [](const keyed& a, const keyed& b) {
        return text::collate(a.key, b.key) < 0;
    });
    // Reversing the ascending sort puts the highest rating first and also turns round the names
    // among equal ratings: Adams and Baker at 1850 come out as Baker, Adams.
    if (order == player_list_order::by_rating)
        std::reverse(work.begin(), work.end());

    std::vector<player_list_line> lines;
    long number = 0;
    for (const keyed& k : work) {
        // A rating key holds the rating in columns 1-4 and the name in 23 characters from column
        // 11, so it is put back together as name, two blanks, rating; a name key already has that
        // form.
        const std::string shown = order == player_list_order::by_name
                                      ? k.key
                                      : text::mid(k.key, 11, 23) + "  " + text::left(k.key, 4);
        lines.push_back({text::right("    " + std::to_string(++number), 4) + " " + shown,
                         k.playernum});
    }
    return lines;
}
