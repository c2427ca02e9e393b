#pragma once
// The elimination seedings of a round-robin event: in which order the advancers of the
// groups take the seeds of the elimination draw, drawn by lot within tiers, and the file
// RRevent<NN>.sdg that keeps it.
#include <functional>
#include <string>
#include <vector>

// The number of the advancer who finishes in place p (from 1) of group g (from 1) of G
// groups: the winners are 1 to G, the runners-up G + 1 to 2G, and so on.
long advancer_index(int group, int place, int groups);

// The elimination draw size for n advancers: the smallest power of two above n (1 for
// none).
long seedings_draw_size(long advancers);

// The largest elimination draw.
inline constexpr long max_elimination_draw = 1024;

// Draws the seed order of a draw of `draw_size` seeds (a power of two): seeds 1 and 2
// keep advancers 1 and 2, and every further tier (3-4, 5-8, 9-16, ...) is a random
// permutation of itself. Element k - 1 is the advancer number of seed k. `uniform` gives
// numbers from 0 up to but not including 1.
std::vector<long> tier_shuffle(long draw_size, const std::function<double()>& uniform);

// "RRevent05.sdg".
std::string seedings_file_name(int eventnum);

// The file's lines: each number as six digits.
std::vector<std::string> seedings_file_lines(const std::vector<long>& order);

// The message when the advancers are too many for an elimination draw.
std::string too_many_advancers_message(long advancers);
