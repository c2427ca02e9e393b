// The plain rules of an entry's money and eligibility: who an event refuses, which fee
// table a player pays, what the fee tables and buttons charge, the settings put back
// into range, and amounts exact to the cent.
#include "players/eligibility.h"
#include "players/fees.h"
#include "players/figures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(refused_by_event, each_rule_on_its_boundaries)
{
    struct test_case {
        const char* what;
        event_terms event;
        entrant_facts player;
        bool refused;
    };
    auto rating_rule = [](int ety) {
        event_terms e;
        e.ety = ety;
        e.rcr = 1800;
        e.mnr = 1000;
        return e;
    };
    auto age_rule = [](int aty, int acr) {
        event_terms e;
        e.ety = 2;
        e.aty = aty;
        e.acr = acr;
        return e;
    };
    auto sex_rule = [](int sex) {
        event_terms e;
        e.sex = sex;
        return e;
    };
    event_terms both = rating_rule(3);
    both.aty = 0;
    both.acr = 40;
    const int year = 2025;
    const test_case cases[] = {
        {"rated at the limit", rating_rule(1), {1800, {}, "M"}, true},
        {"rated just under the limit", rating_rule(1), {1799, {}, "M"}, false},
        {"rated below the minimum", rating_rule(1), {999, {}, "M"}, true},
        {"rated at the minimum", rating_rule(1), {1000, {}, "M"}, false},
        {"unrated against a minimum", rating_rule(1), {0, {}, "M"}, true},
        {"rating rule off (age only)", [&] { event_terms e = rating_rule(2); return e; }(),
         {2500, 1990, "M"}, false},
        {"unknown eligibility code", rating_rule(4), {2500, {}, "M"}, false},
        {"39 years under at-least-40", age_rule(0, 40), {1500, 1986, "M"}, true},
        {"40 years under at-least-40", age_rule(0, 40), {1500, 1985, "M"}, false},
        {"19 years under at-most-18", age_rule(1, 18), {1500, 2006, "M"}, true},
        {"18 years under at-most-18", age_rule(1, 18), {1500, 2007, "M"}, false},
        {"age 0 passes every age rule", age_rule(0, 40), {1500, 2025, "M"}, false},
        {"born later passes", age_rule(0, 40), {1500, 2030, "M"}, false},
        {"unknown birth: counted from 1980", age_rule(0, 50), {1500, {}, "M"}, true},
        {"unknown birth: 45 is at most 45", age_rule(2, 45), {1500, {}, "M"}, false},
        {"rating and age: both pass", both, {1500, 1980, "F"}, false},
        {"rating and age: too young", both, {1500, 1990, "F"}, true},
        {"rating and age: rated too high", both, {1900, 1980, "F"}, true},
        {"men only takes m", sex_rule(1), {1500, {}, "m"}, false},
        {"women only refuses M", sex_rule(2), {1500, {}, "M"}, true},
        {"women only takes F", sex_rule(2), {1500, {}, "F"}, false},
        {"an unknown sex rule refuses all", sex_rule(3), {1500, {}, "F"}, true},
        {"no rule at all", event_terms{}, {0, {}, ""}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(refused_by_event(c.event, c.player, year), c.refused) << c.what;
}

TEST(fee_table_rule, birth_date_key_and_cutoff)
{
    EXPECT_EQ(birth_year_of("03-15-1995"), 1995);
    EXPECT_EQ(birth_year_of(""), std::nullopt);
    EXPECT_EQ(birth_year_of("1980"), std::nullopt);

    const std::pair<const char*, const char*> keys[] = {
        {"03-15-1995", "03151995"}, {"", "01011901"},        {"  ", "01011901"},
        {"1980", "01011901"},       {"2-30-2000", "02302000"}, {"13-01-2000", "01011901"},
    };
    for (const auto& [box, key] : keys)
        EXPECT_EQ(birth_date_key(box), key) << box;

    const struct {
        const char* key;
        const char* cutoff;
        fee_table table;
    } cases[] = {
        {"01011901", "00000000", fee_table::adult},  // the marker pays adult whatever the cutoff
        {"03151995", "09011987", fee_table::junior},
        {"03151980", "09011987", fee_table::adult},
        {"09011987", "09011987", fee_table::junior},  // born on the cutoff day
        {"08311987", "09011987", fee_table::adult},
        {"", "09011987", fee_table::adult},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fee_table_for(c.key, c.cutoff), c.table) << c.key << " " << c.cutoff;
}

TEST(fee_tables, by_event_by_table_and_beyond_ten_events)
{
    settings_record s{};
    for (int k = 1; k <= 10; ++k) {
        s.adult_fee_table[k] = 15.0f + 10.0f * static_cast<float>(k - 1);  // 15, 25, ... 105
        s.junior_fee_table[k] = 5.5f * static_cast<float>(k);
    }
    const std::pair<int, cents> adult[] = {{0, 0},      {1, 1500},  {3, 3500},  {10, 10500},
                                           {11, 11500}, {12, 12500}, {20, 20500}};
    for (const auto& [events, fee] : adult)
        EXPECT_EQ(table_fee(s.adult_fee_table, events), fee) << events;
    EXPECT_EQ(table_fee(s.junior_fee_table, 11), 6050);

    const std::vector<cents> prices{1000, 1550, 0};
    s.fee_by_table = 0;
    EXPECT_EQ(event_fees(s, fee_table::adult, prices), 2550);
    EXPECT_EQ(event_fees(s, fee_table::junior, {}), 0);
    s.fee_by_table = 1;
    EXPECT_EQ(event_fees(s, fee_table::adult, prices), 3500);
    EXPECT_EQ(event_fees(s, fee_table::junior, prices), 1650);
    EXPECT_EQ(event_fees(s, fee_table::adult, {}), 0);
}

TEST(normalise_settings, values_out_of_range_become_zero)
{
    settings_record s{};
    s.rating_fee = 0.5f;
    s.registration_fee = 150;
    s.spare_fee_1 = 99;
    s.spare_fee_2 = std::numeric_limits<float>::quiet_NaN();
    s.separation_kind = 4;
    s.spare_long = -2;
    s.late_fee = 0.99f;
    s.junior_cutoff = "13321987";
    s.fee_by_table = 2;
    s.use_separation = 3;
    normalise_settings(s);
    EXPECT_EQ(s.rating_fee, 0);
    EXPECT_EQ(s.registration_fee, 0);
    EXPECT_EQ(s.spare_fee_1, 99);
    EXPECT_EQ(s.spare_fee_2, 0);
    EXPECT_EQ(s.separation_kind, 0);
    EXPECT_EQ(s.spare_long, 0);
    EXPECT_EQ(s.late_fee, 0);
    EXPECT_EQ(s.junior_cutoff, "00001987");
    EXPECT_EQ(s.fee_by_table, 0);
    EXPECT_EQ(s.use_separation, 3);

    settings_record kept{};
    kept.rating_fee = 1;
    kept.registration_fee = 1;
    kept.late_fee = 25;
    kept.separation_kind = 3;
    kept.spare_long = 1;
    kept.junior_cutoff = "09011987";
    kept.fee_by_table = 1;
    settings_record copy = kept;
    normalise_settings(copy);
    EXPECT_EQ(encode_settings(copy), encode_settings(kept));

    for (const char* cutoff : {"", "ab cd xy", "0901", "09013001"}) {
        settings_record c{};
        c.junior_cutoff = cutoff;
        normalise_settings(c);
        EXPECT_EQ(c.junior_cutoff.size(), 8u) << cutoff;
        EXPECT_EQ(c.junior_cutoff.substr(4), "0000") << cutoff;
    }
}

TEST(money, figures_read_and_written_to_the_cent)
{
    const std::pair<const char*, cents> read[] = {
        {"", 0},          {"abc", 0},        {"-", 0},          {"12.345", 1235},
        {"-12.345", -1235}, {"1.2.3", 120},  {" 40", 4000},     {"2x", 200},
        {"0.1", 10},      {"99999999999999999999999", max_figure_cents},
        {"-99999999999999999999999", -max_figure_cents}};
    for (const auto& [t, c] : read)
        EXPECT_EQ(figure_cents(t), c) << t;

    EXPECT_EQ(dollars_cents(0.1f), 10);
    EXPECT_EQ(dollars_cents(12.35f), 1235);
    EXPECT_EQ(dollars_cents(0.285f), 29);
    EXPECT_EQ(dollars_cents(-3.25f), -325);
    EXPECT_EQ(dollars_cents(std::nan("")), 0);
    EXPECT_EQ(dollars_cents(1e30), max_figure_cents);

    const struct {
        cents c;
        const char* pattern;
        const char* shown;
    } shown[] = {{0, "##0.00", "0.00"},      {0, "###.00", ".00"},        {50, "###.00", ".50"},
                 {-5, "###.00", "-.05"},     {4000, "###.00", "40.00"},   {123450, "###0.00", "1234.50"},
                 {-300, "##0.00", "-3.00"}, {-800, "##0.00", "-8.00"}};
    for (const auto& s : shown)
        EXPECT_EQ(format_cents(s.c, s.pattern), s.shown) << s.c << " " << s.pattern;

    const std::pair<const char*, const char*> stored[] = {
        {"45.50", "45.5"}, {"40.00", "40"}, {"-3.25", "-3.25"}, {"0.5", "0.5"},
        {"-0.001", "0"},   {"12.345", "12.35"}, {"-0.05", "-0.05"}};
    for (const auto& [t, n] : stored)
        EXPECT_EQ(number_text(t), n) << t;
}

TEST(money, many_small_charges_add_up_exactly)
{
    // A thousand ten-cent items and a thousand of 0.07 are exactly 170.00; the same sum
    // in binary floating point drifts off the cent.
    cents sum = 0;
    float drifting = 0;
    for (int i = 0; i < 1000; ++i) {
        sum += figure_cents("0.10") + dollars_cents(0.07f);
        drifting += 0.10f + 0.07f;
    }
    EXPECT_EQ(format_cents(sum, "##0.00"), "170.00");
    EXPECT_NE(drifting, 170.0f);

    // Fee buttons: each button's price times its quantity, rounded to the cent.
    settings_record s{};
    s.button_price[1] = 0.1f;
    s.button_price[2] = 3;
    s.button_price[3] = 0.25f;
    s.button_price[4] = 9;
    const std::array<bool, 10> checked{true, true, true, false};
    const std::array<std::string, 10> quantities{"3", "2x", "0.5", "4"};
    EXPECT_EQ(misc_fees(s, checked, quantities), 30 + 600 + 13);  // 0.125 rounds up
}

TEST(money, fee_buttons_round_each_item_to_the_cent)
{
    // Five checked buttons, each price times quantity ending in half a cent: each item
    // rounds up on its own (13 + 38 + 13 + 1 + 68 = 133 cents). Rounding the sum once
    // would give 131, dropping the half cents 128. Button 4 is not checked.
    settings_record s{};
    const float prices[11] = {0, 0.25f, 0.75f, 0.05f, 0.25f, 0.01f, 0, 0, 0, 0, 0.45f};
    for (int n = 0; n <= 10; ++n)
        s.button_price[n] = prices[n];
    const std::array<bool, 10> checked{true, true, true, false, true, false, false, false, false, true};
    const std::array<std::string, 10> quantities{"0.5", "0.5", "2.5", "0.5", "0.5", "", "", "", "", "1.5"};
    EXPECT_EQ(misc_fees(s, checked, quantities), 133);

    // Each button checked alone, so a wrong button or price shows by itself.
    const cents alone[10] = {13, 38, 13, 13, 1, 0, 0, 0, 0, 68};
    for (std::size_t i = 0; i < 10; ++i) {
        std::array<bool, 10> one{};
        one[i] = true;
        EXPECT_EQ(misc_fees(s, one, quantities), alone[i]) << "button " << i + 1;
    }
}

TEST(money, totals_late_and_rating_fees)
{
    // Registration 10, events 25, late 5, one fee button 3 x 2, adjustment -4.
    owed_terms t;
    t.registration = 1000;
    t.event_fees = 2500;
    t.late_fee = 500;
    t.misc_fees = 600;
    t.adjustment = -400;
    EXPECT_EQ(total_owed(t), 4200);
    EXPECT_EQ(amount_due_heading(4200 - 5000), "Refund");
    EXPECT_EQ(amount_due_heading(0), "Amt Due");

    settings_record s{};
    s.late_fee = 5;
    s.rating_fee = 4.5f;
    EXPECT_EQ(late_fee_figure(true, s), "5.00");
    EXPECT_EQ(late_fee_figure(false, s), "0.00");
    EXPECT_EQ(rate_fee_figure(true, s), "4.50");
    EXPECT_EQ(rate_fee_figure(false, s), "0.00");
    s.rating_fee = 0;
    EXPECT_EQ(rate_fee_figure(true, s), ".00");
}
