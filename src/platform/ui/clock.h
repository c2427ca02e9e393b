#pragma once
// The clock and the random generator as services that tests can pin down.
//
// Screens ask the clock for today's date (default dates of the setup screens, age
// cut-offs) and the time of day, and draw lots with random(). A test fixes the clock
// and the seed so that what a screen shows and what a draw by lot produces are the
// same on every run.
#include <QDate>
#include <QDateTime>
#include <cstdint>
#include <optional>
#include <string>

namespace ui {

namespace clock {
QDate today();      // the local date (or the fixed one)
QDateTime now();    // the local date and time (or the fixed one)
double timer();     // seconds since local midnight, with fractions
// The moment a listing prints under its title: "mm-dd-yyyy  hh:mm:ss" (24-hour clock).
std::string printed_at();
}  // namespace clock

// Pins the clock to `when` until clear_fixed_clock(); today() and now() return it.
void set_fixed_clock(const QDateTime& when);
void clear_fixed_clock();
std::optional<QDateTime> fixed_clock();

// A number from 0 up to but not including 1, evenly spread.
double random();
// Seeds the generator from the clock. Does nothing while a fixed seed is pinned.
void randomize();
// Seeds the generator with a number: the same seed gives the same sequence.
void set_random_seed(std::uint64_t seed);
// Seeds the generator with `seed` and keeps randomize() from reseeding it until
// clear_fixed_random_seed(), so a draw by lot gives the same result on every run.
void set_fixed_random_seed(std::uint64_t seed);
void clear_fixed_random_seed();

}  // namespace ui
