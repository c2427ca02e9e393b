/*
 * Date and time reads go through now(), which returns the pinned moment if one is set and
 * otherwise splits the system clock into local fields; the day, the seconds of the day and the
 * printed form are all built on it. The elapsed-time clock is separate and has its own replaceable
 * source. Random numbers come from one shared engine. A draw by lot reseeds it from now(), so a
 * pinned clock also fixes that seed, unless a pinned seed blocks the reseeding.
 */
#include "platform/sys/clock.h"

#include <chrono>
#include <ctime>
#include <random>
#include <utility>

namespace sys {

namespace {

constexpr long long ms_per_day = 86'400'000;

// Built at the first call, so static initialisers elsewhere can already use it. Empty means that
// the real clock runs.
std::optional<moment>& pinned()
{
    static std::optional<moment> when;
    return when;
}

bool seed_pinned = false;

std::function<long long()>& steady_source()
{
    static std::function<long long()> source;
    return source;
}

std::mt19937_64& generator()
{
    // Seeded from the clock at its first use, so that no two starts of the program
    // draw the same lots, even where a draw forgot to reseed; a test pins its seed.
    static std::mt19937_64 engine{static_cast<std::uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count())};
    return engine;
}

long long ms_of_day(const moment& m)
{
    return ((m.hour * 60LL + m.minute) * 60 + m.second) * 1000 + m.millisecond;
}

moment local_now()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    // tm stops at whole seconds, so the milliseconds come from the epoch count. Before 1970 the
    // remainder is negative: -1 becomes 999.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    return moment{{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday}, tm.tm_hour, tm.tm_min, tm.tm_sec,
                  static_cast<int>(ms < 0 ? ms + 1000 : ms)};
}

}  // namespace

moment add_milliseconds(const moment& m, long long ms)
{
    long long total = text::day_number(m.day) * ms_per_day + ms_of_day(m) + ms;
    long long days = total / ms_per_day;
    long long rest = total % ms_per_day;
    // Division truncates toward zero, but days must round down: one millisecond before midnight of
    // day 0 gives days 0 and rest -1, corrected to day -1 at 23:59:59.999.
    if (rest < 0) {
        rest += ms_per_day;
        --days;
    }
    moment out;
    out.day = text::from_day_number(static_cast<long>(days));
    out.millisecond = static_cast<int>(rest % 1000);
    rest /= 1000;
    out.second = static_cast<int>(rest % 60);
    rest /= 60;
    out.minute = static_cast<int>(rest % 60);
    out.hour = static_cast<int>(rest / 60);
    return out;
}

namespace clock {

text::date today()
{
    return now().day;
}

moment now()
{
    if (pinned())
        return *pinned();
    return local_now();
}

double timer()
{
    return ms_of_day(now()) / 1000.0;
}

std::string printed_at()
{
    // One reading serves both parts; two could straddle midnight and pair the old date with the
    // new time.
    const moment t = now();
    return text::format_date(t.day, "MM-DD-YYYY") + "  " + text::format_time(t.hour, t.minute, t.second, "hh:mm:ss");
}

long long steady_ms()
{
    if (const auto& source = steady_source())
        return source();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace clock

void set_steady_clock(std::function<long long()> source)
{
    steady_source() = std::move(source);
}

void clear_steady_clock()
{
    // An empty function sends steady_ms() back to the system's steady clock.
    steady_source() = nullptr;
}

void set_fixed_clock(const moment& when)
{
    pinned() = when;
}

void clear_fixed_clock()
{
    pinned().reset();
}

std::optional<moment> fixed_clock()
{
    return pinned();
}

double random()
{
    // 53 random bits over 2^53: every value is exact and below 1.
    return static_cast<double>(generator()() >> 11) * 0x1.0p-53;
}

void randomize()
{
    if (seed_pinned)
        return;
    const moment m = clock::now();
    set_random_seed(static_cast<std::uint64_t>(text::day_number(m.day) * ms_per_day + ms_of_day(m)));
}

// The returned function holds no state of its own: it draws from the shared engine, so a later
// reseed also changes what it gives next.
std::function<double()> new_lot()
{
    randomize();
    return [] { return random(); };
}

void set_random_seed(std::uint64_t seed)
{
    generator().seed(seed);
}

void set_fixed_random_seed(std::uint64_t seed)
{
    set_random_seed(seed);
    seed_pinned = true;
}

void clear_fixed_random_seed()
{
    // Lifts the block but leaves the engine where it is: its sequence goes on until the next
    // reseed.
    seed_pinned = false;
}

}  // namespace sys
