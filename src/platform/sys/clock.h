#pragma once
// The clock and the random generator as services that tests can pin down.
//
// Screens ask the clock for today's date (default dates of the setup screens, age
// cut-offs) and the time of day, and draw lots with new_lot(). The generator starts
// seeded from the clock. A test fixes the clock and the seed so that what a screen
// shows and what a draw by lot produces are the same on every run. Rules take dates and numbers as values and never ask.
#include "platform/text/dates.h"

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace sys {

// A local date and time of day.
struct moment {
    text::date day;
    int hour = 0;         // 0 to 23
    int minute = 0;       // 0 to 59
    int second = 0;       // 0 to 59
    int millisecond = 0;  // 0 to 999
    auto operator<=>(const moment&) const = default;
};

// The same moment `ms` milliseconds later (earlier for a negative count), across
// midnights and month ends.
moment add_milliseconds(const moment& m, long long ms);

namespace clock {
text::date today();  // the local date (or the fixed one)
moment now();        // the local date and time (or the fixed one)
double timer();      // seconds since local midnight, with fractions
// The moment a listing prints under its title: "mm-dd-yyyy  hh:mm:ss" (24-hour clock).
std::string printed_at();
// Milliseconds on a clock that only moves forward, from a start of its own: for how long
// something has taken (the pace of a progress display), never for the time of day.
long long steady_ms();
}  // namespace clock

// Pins the clock to `when` until clear_fixed_clock(); today() and now() return it.
void set_fixed_clock(const moment& when);
void clear_fixed_clock();
std::optional<moment> fixed_clock();

// Makes `source` the steady clock until clear_steady_clock(), so a test moves that time
// itself (or keeps it standing): steady_ms() returns what `source` returns.
void set_steady_clock(std::function<long long()> source);
void clear_steady_clock();

// A number from 0 up to but not including 1, evenly spread.
double random();
// Seeds the generator from the clock. Does nothing while a fixed seed is pinned.
void randomize();
// The numbers of one draw by lot, from 0 up to but not including 1: reseeds the
// generator from the clock first (unless a seed is pinned). Every draw by lot takes
// its numbers here, so each draws a new lot.
std::function<double()> new_lot();
// Seeds the generator with a number: the same seed gives the same sequence.
void set_random_seed(std::uint64_t seed);
// Seeds the generator with `seed` and keeps randomize() from reseeding it until
// clear_fixed_random_seed(), so a draw by lot gives the same result on every run.
void set_fixed_random_seed(std::uint64_t seed);
void clear_fixed_random_seed();

}  // namespace sys
