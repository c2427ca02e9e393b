// The clock and the random generator as services a test pins down.
#include "platform/sys/clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::uint64_t seed = 20250305;
const sys::moment ten_am{{2025, 3, 5}, 10, 0, 0, 0};

class clock_and_random : public testing::Test {
protected:
    void SetUp() override
    {
        sys::set_fixed_clock(ten_am);
        sys::set_fixed_random_seed(seed);
    }
    void TearDown() override
    {
        sys::clear_fixed_clock();
        sys::clear_fixed_random_seed();
    }
};

std::vector<double> draw(int n)
{
    std::vector<double> out;
    for (int i = 0; i < n; ++i)
        out.push_back(sys::random());
    return out;
}

TEST_F(clock_and_random, fixed_clock_is_what_today_and_now_say)
{
    EXPECT_EQ(sys::clock::today(), (text::date{2025, 3, 5}));
    EXPECT_EQ(sys::clock::now(), ten_am);
    EXPECT_DOUBLE_EQ(sys::clock::timer(), 36000.0);
    sys::set_fixed_clock({{2024, 2, 29}, 23, 59, 30, 250});
    EXPECT_EQ(sys::clock::today(), (text::date{2024, 2, 29}));
    EXPECT_DOUBLE_EQ(sys::clock::timer(), 86370.25);

    // Unpinned, the clock tells a real local date and time.
    sys::clear_fixed_clock();
    const sys::moment real = sys::clock::now();
    EXPECT_TRUE(text::valid_date(real.day));
    EXPECT_GE(real.day.year, 2025);
    EXPECT_LT(real.hour, 24);
    EXPECT_LT(real.millisecond, 1000);
}

TEST(moments, milliseconds_carry_over_midnight_and_month_ends_both_ways)
{
    struct step { sys::moment from; long long ms; sys::moment to; };
    const step steps[] = {
        {{{2025, 3, 5}, 10, 0, 0, 0}, 1, {{2025, 3, 5}, 10, 0, 0, 1}},
        {{{2024, 2, 29}, 23, 59, 59, 999}, 1, {{2024, 3, 1}, 0, 0, 0, 0}},
        {{{2025, 1, 1}, 0, 0, 0, 0}, -1, {{2024, 12, 31}, 23, 59, 59, 999}},
        {{{2025, 3, 5}, 10, 0, 0, 0}, 86'400'000LL * 365, {{2026, 3, 5}, 10, 0, 0, 0}},
    };
    for (const step& s : steps)
        EXPECT_EQ(sys::add_milliseconds(s.from, s.ms), s.to) << s.ms;
}

TEST_F(clock_and_random, the_steady_clock_moves_forward_or_where_a_test_sets_it)
{
    const long long first = sys::clock::steady_ms();
    EXPECT_GE(sys::clock::steady_ms(), first);
    long long at = 42;
    sys::set_steady_clock([&at] { return at; });
    EXPECT_EQ(sys::clock::steady_ms(), 42);
    at = 1042;
    EXPECT_EQ(sys::clock::steady_ms(), 1042);
    // The time of day is another clock: the pinned steady clock leaves it alone.
    EXPECT_EQ(sys::clock::now(), ten_am);
    sys::clear_steady_clock();
    EXPECT_GE(sys::clock::steady_ms(), first);
}

TEST_F(clock_and_random, random_numbers_repeat_for_a_seed_and_stay_below_one)
{
    // A pinned seed: a draw by lot that reseeds from the clock still repeats.
    sys::set_fixed_random_seed(seed);
    const auto first = draw(1000);
    sys::set_fixed_random_seed(seed);
    sys::randomize();
    EXPECT_EQ(draw(1000), first);

    EXPECT_TRUE(std::all_of(first.begin(), first.end(), [](double x) { return x >= 0 && x < 1; }));
    // Spread over the whole range, not stuck in a corner of it.
    EXPECT_LT(*std::min_element(first.begin(), first.end()), 0.01);
    EXPECT_GT(*std::max_element(first.begin(), first.end()), 0.99);

    // Another seed, another sequence; unpinned, randomize reseeds from the clock.
    sys::set_random_seed(7);
    EXPECT_NE(draw(10), std::vector<double>(first.begin(), first.begin() + 10));
    sys::clear_fixed_random_seed();
    sys::randomize();
    const auto a = draw(10);
    sys::randomize();  // the clock stands still, so the same seed
    EXPECT_EQ(draw(10), a);
    sys::set_fixed_clock(sys::add_milliseconds(ten_am, 1));
    sys::randomize();
    EXPECT_NE(draw(10), a);
}

TEST_F(clock_and_random, every_lot_is_drawn_anew_unless_the_seed_is_pinned)
{
    const auto lot = [] {
        const std::function<double()> uniform = sys::new_lot();
        std::vector<double> out;
        for (int i = 0; i < 10; ++i)
            out.push_back(uniform());
        return out;
    };
    // Pinned: the lot repeats at any moment, the clock is not asked.
    sys::set_fixed_random_seed(seed);
    const auto pinned = lot();
    sys::set_fixed_random_seed(seed);
    sys::set_fixed_clock(sys::add_milliseconds(ten_am, 3'600'000));
    EXPECT_EQ(lot(), pinned);
    sys::set_fixed_clock(ten_am);

    // Unpinned: a lot drawn from the same state of the generator at another moment is
    // another lot; the clock standing still repeats it.
    sys::clear_fixed_random_seed();
    sys::set_random_seed(seed);
    const auto first = lot();
    sys::set_random_seed(seed);
    EXPECT_EQ(lot(), first);
    sys::set_random_seed(seed);
    sys::set_fixed_clock(sys::add_milliseconds(ten_am, 1));
    EXPECT_NE(lot(), first);
    EXPECT_NE(first, pinned);
}

// Two starts of the program: the generator's first numbers differ, so a draw by lot made
// as the first action of a session is not known before it is made.
TEST(random_start, two_starts_of_the_program_draw_different_lots)
{
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("first_lot_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(dir);
    const auto start = [&](int n) {
        const std::filesystem::path out = dir / ("start" + std::to_string(n) + ".txt");
        const std::string command = "\"" + std::string(FIRST_LOT_PROBE) + "\" > \"" + out.string() + "\"";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        std::ifstream in(out);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    const std::string first = start(1);
    const std::string second = start(2);
    std::filesystem::remove_all(dir);
    EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 8) << first;
    EXPECT_NE(first, second);
}

}  // namespace
