/*
 * Checks how typed keys edit a column of advancing positions and how a finished column is turned
 * into numbers to store. The first test drives advancer_key, which changes the column in place;
 * the second feeds whole columns to advancers_to_store.
 */
#include "roundrobin/advancers.h"

#include <gtest/gtest.h>

namespace {

using col = std::vector<std::string>;

TEST(advancers, typed_keys_move_and_swap_positions)
{
    struct row {
        col before;
        int current;
        char key;
        bool taken;
        col after;
    } rows[] = {
        {{"", "", "2"}, 0, '2', true, {"2", "", ""}},          // C's 2 moves to A
        {{"2", "1", ""}, 0, '1', true, {"1", "2", ""}},        // swapped with B
        {{"3", "", ""}, 0, 27, true, {"", "", ""}},            // Esc empties
        {{"", "", ""}, 1, '/', true, {"", "/", ""}},
        {{"3", "", ""}, 0, '0', true, {"0", "3", "3"}},        // 0 hands 3 to every empty cell
        {{" 1", " 2", " 3"}, 2, 'x', false, {" 1", " 2", " 3"}},
        {{" 1", " 2", " 3"}, 2, ':', false, {" 1", " 2", " 3"}},
        {{" 1", " 2", " 3"}, 1, '1', true, {" 2", "1", " 3"}}, // values shown with a blank
    };
    // A refused key, such as 'x' or ':', must also leave the column as it was.
    for (auto r : rows) {
        EXPECT_EQ(advancer_key(r.before, r.current, r.key), r.taken);
        EXPECT_EQ(r.before, r.after);
    }
}

TEST(advancers, what_update_stores)
{
    const auto a = advancers_to_store({" 2", "", "/", "0", "4", " 1"});
    EXPECT_EQ(a.positions, (std::vector<std::optional<int>>{2, std::nullopt, std::nullopt, std::nullopt, 4, 1}));
    EXPECT_EQ(a.repeated, std::nullopt);
    // Repeats are found by value: "1" and " 1" are both 1.
    EXPECT_EQ(advancers_to_store({"1", "2", " 1"}).repeated, 1);
}

}  // namespace
