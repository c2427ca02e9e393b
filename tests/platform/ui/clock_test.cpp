// The clock and the random generator as services a test pins down.
#include "platform/ui/clock.h"
#include "support/qt/fixture.h"

#include <algorithm>
#include <vector>

namespace {

class clock_and_random : public screen_test {};

std::vector<double> draw(int n)
{
    std::vector<double> out;
    for (int i = 0; i < n; ++i)
        out.push_back(ui::random());
    return out;
}

TEST_F(clock_and_random, fixed_clock_is_what_today_and_now_say)
{
    EXPECT_EQ(ui::clock::today(), QDate(2025, 3, 5));
    EXPECT_EQ(ui::clock::now(), QDateTime(QDate(2025, 3, 5), QTime(10, 0)));
    EXPECT_DOUBLE_EQ(ui::clock::timer(), 36000.0);
    set_clock(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 30)));
    EXPECT_EQ(ui::clock::today(), QDate(2024, 2, 29));

    ui::clear_fixed_clock();
    const QDate real = QDate::currentDate();
    EXPECT_LE(std::abs(ui::clock::today().daysTo(real)), 1);
}

TEST_F(clock_and_random, random_numbers_repeat_for_a_seed_and_stay_below_one)
{
    // The fixture pins the seed: a draw by lot that reseeds from the clock still repeats.
    ui::set_fixed_random_seed(fixed_seed);
    const auto first = draw(1000);
    ui::set_fixed_random_seed(fixed_seed);
    ui::randomize();
    EXPECT_EQ(draw(1000), first);

    EXPECT_TRUE(std::all_of(first.begin(), first.end(), [](double x) { return x >= 0 && x < 1; }));
    // Spread over the whole range, not stuck in a corner of it.
    EXPECT_LT(*std::min_element(first.begin(), first.end()), 0.01);
    EXPECT_GT(*std::max_element(first.begin(), first.end()), 0.99);

    // Another seed, another sequence; unpinned, randomize reseeds from the clock.
    ui::set_random_seed(7);
    EXPECT_NE(draw(10), std::vector<double>(first.begin(), first.begin() + 10));
    ui::clear_fixed_random_seed();
    ui::randomize();
    const auto a = draw(10);
    ui::randomize();  // the clock stands still, so the same seed
    EXPECT_EQ(draw(10), a);
    set_clock(fixed_now().addMSecs(1));
    ui::randomize();
    EXPECT_NE(draw(10), a);
}

}  // namespace
