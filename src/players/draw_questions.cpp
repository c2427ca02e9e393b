/*
 * Builds the sentences a user reads before a removal that touches draws or played matches.
 * standing_sentence words the places and matches of one entrant, and left_behind sums up the draws
 * and matches over a list of them. The three question functions join these two around the name of
 * what is removed, and take their facts as arguments.
 */
#include "players/draw_questions.h"

#include "data/keys.h"
#include "data/score_row.h"
#include "platform/text/text.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {

// "group 2", "groups 1 and 3", each with "the elimination draw" after them.
std::string places_words(const draw_presence& p)
{
    std::vector<std::string> parts;
    if (!p.groups.empty()) {
        std::vector<std::string> numbers;
        for (int g : p.groups) numbers.push_back(std::to_string(g));
        parts.push_back((p.groups.size() == 1 ? "group " : "groups ") + text::listed(numbers));
    }
    if (p.elimination_draw) parts.push_back("the elimination draw");
    return text::listed(parts);
}

// What the removal leaves behind: "the draw and 3 matches played", "the draws", "1 match
// played".
std::string left_behind(const std::vector<draw_presence>& all)
{
    int drawn_events = 0;
    long played = 0;
    std::vector<int> events;
    // A match between two of the entrants removed is one match left behind, not two.
    std::set<std::pair<int, std::string>> keys;
    for (const auto& p : all) {
        // A presence without keys adds its plain count, while keyed matches go into a set by event
        // and key. Two pairs of event 7 holding the keys {A, B} and {A} therefore leave 2 matches
        // behind, not 3.
        if (p.played_keys.empty())
            played += p.matches_played;
        else
            for (const auto& k : p.played_keys) keys.insert({p.eventnum, k});
        // An event counts once however many of its entrants are drawn: two pairs of event 7 give
        // "the draw", pairs of events 7 and 9 give "the draws".
        if (p.drawn() && std::find(events.begin(), events.end(), p.eventnum) == events.end()) {
            events.push_back(p.eventnum);
            ++drawn_events;
        }
    }
    played += static_cast<long>(keys.size());
    std::vector<std::string> parts;
    if (drawn_events == 1) parts.push_back("the draw");
    if (drawn_events > 1) parts.push_back("the draws");
    if (played > 0) parts.push_back(matches_played_words(played));
    return text::listed(parts);
}

// Every mode other than team is worded as a pair.
const char* entrant_word(creation_mode mode) { return mode == creation_mode::team ? "team" : "pair"; }

}  // namespace

std::string event_label(int eventnum, std::string_view event_name)
{
    const std::string name = text::trim(event_name);
    return "Event " + event_code(eventnum) + (name.empty() ? "" : " " + name);
}

std::string standing_sentence(const standing& s, creation_mode mode)
{
    const std::string places = places_words(s.where);
    std::string played;
    if (s.where.matches_played > 0)
        played = "has " + matches_played_words(s.where.matches_played) + (mode == creation_mode::team ? " in its ties" : "");
    // Without a place the sentence rests on the matches alone, so a standing passed here needs a
    // place or at least one match played.
    if (places.empty()) return s.name + " " + played + ".";
    return s.name + " stands in " + places + (played.empty() ? "" : ", and " + played) + ".";
}

std::string pair_removal_question(creation_mode mode, std::string_view label, const standing& s)
{
    const std::string word = entrant_word(mode);
    return std::string(label) + ": " + standing_sentence(s, mode) + " Removing the " + word + " leaves " +
           left_behind({s.where}) + " without their " + word + ". Remove " + s.name + "?";
}

std::string clear_event_question(creation_mode mode, std::string_view label, int count,
                                 const std::vector<standing>& drawn)
{
    const std::string word = entrant_word(mode);
    const std::string removed = count == 1 ? "the " + word : "all " + std::to_string(count) + " " + word + "s";
    // A count of 1 turns both halves of the sentence to the singular; any other count takes the
    // plural wording.
    if (drawn.empty())
        return std::string(label) + ": Clear Event removes " + removed + " of the event, and with " +
               (count == 1 ? "it its row in the master list and its entry. The " + word +
                                 " stands in no draw and has played no match"
                           : "them their rows in the master list and their entries. No " + word +
                                 " stands in a draw or has played a match") +
               "; the players stay entered. Clear the event?";
    std::string q = std::string(label) + ":";
    std::vector<draw_presence> all;
    for (const auto& s : drawn) {
        q += " " + standing_sentence(s, mode);
        all.push_back(s.where);
    }
    // The plural follows count, the number removed, and not the size of drawn: 5 pairs removed
    // with 1 of them drawn still reads "without their pairs". The presences go to left_behind
    // together so that a keyed match between two of them is counted once.
    q += " Clear Event removes " + removed + " of the event and leaves " + left_behind(all) + " without their " + word + (count == 1 ? "" : "s") +
         ". Clear the event?";
    return q;
}

std::string event_removal_question(std::string_view player, const std::vector<event_standing>& drawn,
                                   int events_removed)
{
    std::string q;
    std::vector<draw_presence> all;
    for (const auto& e : drawn) {
        if (!q.empty()) q += " ";
        // The doubles mode keeps the matches worded plainly, since only the team mode adds "in its
        // ties".
        q += e.event_label + ": " + standing_sentence({std::string(player), e.where}, creation_mode::doubles);
        all.push_back(e.where);
    }
    // events_removed may be larger than the number of drawn events: 3 events taken off with 1 of
    // them drawn gives "the events" here beside "the draw" from left_behind.
    const bool one = events_removed == 1;
    q += std::string(" Removing ") + (one ? "the event" : "the events") + " from the entry leaves " +
         left_behind(all) + " with a player who is not entered in " + (one ? "it" : "them") + ". Remove " +
         (one ? "the event" : "the events") + "?";
    return q;
}
