#include "platform/ui/clock.h"

#include "platform/text/dates.h"

#include <random>

namespace ui {

namespace {

std::optional<QDateTime>& pinned()
{
    static std::optional<QDateTime> when;
    return when;
}

bool seed_pinned = false;

std::mt19937_64& generator()
{
    // Until randomize() or set_random_seed() runs, the sequence is the same on
    // every start, as the classic generator's was.
    static std::mt19937_64 engine{327680};
    return engine;
}

}  // namespace

namespace clock {

QDate today()
{
    return now().date();
}

QDateTime now()
{
    if (pinned())
        return *pinned();
    return QDateTime::currentDateTime();
}

double timer()
{
    const QTime t = now().time();
    return t.msecsSinceStartOfDay() / 1000.0;
}

std::string printed_at()
{
    const QDateTime t = now();
    const QDate d = t.date();
    const QTime time = t.time();
    return text::format_date({d.year(), d.month(), d.day()}, "MM-DD-YYYY") + "  " +
           text::format_time(time.hour(), time.minute(), time.second(), "hh:mm:ss");
}

}  // namespace clock

void set_fixed_clock(const QDateTime& when)
{
    pinned() = when;
}

void clear_fixed_clock()
{
    pinned().reset();
}

std::optional<QDateTime> fixed_clock()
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
    set_random_seed(static_cast<std::uint64_t>(clock::now().toMSecsSinceEpoch()));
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
    seed_pinned = false;
}

}  // namespace ui
