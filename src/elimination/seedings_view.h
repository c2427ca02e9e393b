#pragma once
// The group seedings of an elimination draw as the seedings screen shows them: each seed
// labelled with the group and finishing place of the advancer who takes it, read back
// from its label, and the seedings file read and rewritten by an exchange of two seeds.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The group and place (both from 1) of advancer v of G groups with A advancers each; a
// bye (v above G x A) and any v of the first place read as group v, place 1.
struct advancer_place {
    int group = 0;
    int place = 0;
    bool operator==(const advancer_place&) const = default;
};
advancer_place place_of_advancer(long v, int groups, int advancers);

// "(G2) (P1)": the label of a side on the seedings grid.
std::string seed_label(long v, int groups, int advancers);
// The advancer a label names: group + (place - 1) x G, from the number after the first
// "G" and the number after the first "P". The exact inverse of seed_label, byes included.
long seed_label_advancer(std::string_view label, int groups);
// The labels of the paper bracket: "(Group 2) (Player 1)" up to 32 places, "(G2) (P1)"
// above; of the screen's bracket: "(Group 2) (1)".
std::string paper_seed_label(long v, int groups, int advancers, int draw_size);
std::string screen_seed_label(long v, int groups, int advancers);

// The event's seedings file, RRevent<NN>.sdg: 2 to 1024 numbers, a power of two. Nothing
// when the file is missing; a damaged file throws draw_file_error naming it.
std::optional<std::vector<long>> read_seedings_file(int eventnum);
// The order with the seeds of advancers a and b exchanged (every line holding a gets b
// and every line holding b gets a).
std::vector<long> seedings_swapped(const std::vector<long>& order, long a, long b);
