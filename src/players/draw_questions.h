#pragma once
// The questions asked before a removal that would leave a draw or matches played without
// their pair, team or player: a pair or team removed (Delete key), an event's pairs or
// teams cleared, events taken off a drawn player's entry. Each names the events, the
// groups and the elimination draw, and counts the matches played left behind.
#include "data/draw_presence.h"
#include "players/pairs_rules.h"

#include <string>
#include <string_view>
#include <vector>

// An entrant (a pair, a team, a player) and where he stands in one event.
struct standing {
    std::string name;
    draw_presence where;
};

// "Event 07 MIXED DOUBLES" (the name trimmed; the code alone when it is empty).
std::string event_label(int eventnum, std::string_view event_name);

// "Smith John/Lee Ann stands in group 2 and the elimination draw, and has 1 match played."
// A team's matches are those of its ties ("... matches played in its ties").
std::string standing_sentence(const standing& s, creation_mode mode);

// The question before the Delete key removes one pair or team that stands in the event's
// draw or has played a match.
std::string pair_removal_question(creation_mode mode, std::string_view event_label, const standing& s);

// The question before Clear Event removes the event's `count` pairs or teams: naming
// those of them (`drawn`, in stored order) that stand in the draw or have played a match;
// with none of them there (`drawn` empty), naming how many go with their rows in the
// master list and their entries.
std::string clear_event_question(creation_mode mode, std::string_view event_label, int count,
                                 const std::vector<standing>& drawn);

// The question before events are taken off the entry of a player who stands in their
// draws or has played matches in them: one line per such event, by event number.
struct event_standing {
    std::string event_label;
    draw_presence where;
};
std::string event_removal_question(std::string_view player, const std::vector<event_standing>& drawn,
                                   int events_removed);
