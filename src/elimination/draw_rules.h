#pragma once
// Building an elimination draw as plain rules: from an event's entrants by rating, or
// from the advancers of its round-robin groups, padded with byes, and reordered by a
// seed order (the seedings file or a draw by lot within tiers).
#include "data/entrants.h"

#include <optional>
#include <string>
#include <vector>

// Whether an entrant of an event is drawn: every entrant of a singles event; in a doubles
// event only pairs (a "/" in the last name); in a team event only teams (combined players
// marked team 1).
bool se_drawn_entrant(const entrant& e, bool doubles, bool team);

// The size of a draw from n entrants: the first power of two not below n (3 gives 4).
long direct_draw_size(long n);

// A built draw, or the message that refused it.
struct draw_outcome {
    std::vector<long> draw;  // line k - 1 holds seed k: a player number or a bye (-1, -2, ...)
    std::string refusal;     // empty when the draw was built
};

// The message for a field larger than any draw.
std::string too_many_players_message();

// The draw from the entrants of an event, in rating order (a rating below 1 counts 0;
// equal ratings by ascending player number), each drawn entrant once for every time his
// entry names the event, then the byes -1, -2, ... up to the draw size. Fewer than two
// entrants: "There is only  1 players"; more than 1024: too_many_players_message().
draw_outcome direct_draw(const std::vector<entrant>& entrants, bool doubles, bool team);

// Draw line k takes what line order[k - 1] held (order holds line numbers from 1).
std::vector<long> reorder_draw(const std::vector<long>& draw, const std::vector<long>& order);

// ---- the import of round-robin advancers ----------------------------------------------

// One group place of the event as its groups hold it.
struct group_place_result {
    int groupnum = 0;
    long player = 0;
    std::optional<int> advanceposition;  // 1 = the group's winner; none when not advancing
};

struct import_input {
    std::string label;          // "05 - MENS SINGLES" (the name cut or padded to 30)
    int adv = 0;                // Events.adv: advancers per group
    bool has_groups = false;    // the event has a header row of its own
    int groups = 0;             // the header's number of groups
    std::vector<group_place_result> places;
    // The lines of RRevent<NN>.sdg when the file exists.
    std::optional<std::vector<std::string>> seedings;
    std::string seedings_name;  // "RRevent05.sdg", for the message
};

// The label of an event in the import's question: its code, " - ", the name cut or padded
// to 30 characters.
std::string import_label(int eventnum, const std::string& event_name);
// "Are you sure you want to import round robins for Event #05 - MENS SINGLES." ...
std::string import_question(const std::string& label);

// The advancers in draw order: every group's winner in group order, then every second
// place, and so on; then the byes -1, -2, ... up to the smallest power of two above the
// count; then reordered by the seedings file when there is one. Refused, with a message
// and no draw, for an event without groups of its own, advancers per group outside 1 to
// 4, more than 1000 groups, a group whose advancers are not all decided, a field too big
// for a draw, or a seedings file that is not one line per seed each naming 1 to the draw
// size.
draw_outcome import_advancers(const import_input& in);
