// The rules of Tournament Setup: range rules and texts of the load, reading back on Update.
#include "shell/setup_rules.h"

#include "platform/text/strings.h"

#include <gtest/gtest.h>

namespace {

// Fixed so that the fallback dates can be written out: a record with no dates shows this day as
// start and end, and its cutoff 17 years earlier, 3-5-2008.
const text::date today{2025, 3, 5};

// Takes the record by value and returns the changed copy, so the caller's record keeps its own
// dates. The dates go in as serial numbers, the form in which the record stores them.
settings_record with_dates(settings_record r, text::date start, text::date end)
{
    r.start_date = text::serial_of(start);
    r.end_date = text::serial_of(end);
    return r;
}

// Each row stores raw figures and names what the screen shows for them. A value outside its range
// shows as 0, not as the nearest limit.
TEST(setup_rules, the_load_brings_stored_values_into_range)
{
    struct row {
        float rating, registration, late;
        // The two kinds have different limits: a stored 3 is kept for both, while 5 and -1 fall to
        // 0 for separation, and 4 and -1 fall to 0 for use_separation.
        std::int32_t separation, fee_rule, use_separation;
        const char* rating_shown;
        const char* registration_shown;
        const char* late_shown;
        int separation_shown, fee_rule_shown, use_separation_shown;
        // What the first adult fee box shows, though every row stores 30 there.
        const char* adult_1;
    };
    // The fees do not share one range. A rating fee of 150 is kept where a registration fee of 150
    // becomes 0, and a late fee of 100 still passes. Anything below 1 shows as 0, as with 0.5,
    // 0.99 and 0.9. In the two rows where separation and fee rule are both out of range, the
    // stored adult fee of 30 shows as 0 too.
    const row cases[] = {
        {0.5f, 150, 0.9f, 5, 7, 4, "0", "0", "0", 0, 0, 0, "0"},
        {150, 99, 1, 3, 1, 1, "150", "99", "1", 3, 1, 1, "30"},
        {12.5f, 1, 25, -1, -1, 3, "12.5", "1", "25", 0, 0, 3, "0"},
        {1, 0.99f, 100, 1, 0, -1, "1", "0", "100", 1, 0, 0, "30"},
    };
    for (const row& c : cases) {
        // The shown rating fee differs in every row, so it is enough to tell which row failed.
        SCOPED_TRACE(c.rating_shown);
        settings_record r = empty_settings_record();
        r.rating_fee = c.rating;
        r.registration_fee = c.registration;
        r.late_fee = c.late;
        r.separation_kind = c.separation;
        r.fee_by_table = c.fee_rule;
        r.use_separation = c.use_separation;
        // The record's fee tables count from 1 and the screen's boxes from 0, so element 1 is the
        // box adult_fees[0].
        r.adult_fee_table[1] = 30;
        const setup_fields f = setup_fields_of(r, today);
        EXPECT_EQ(f.rating_fee, c.rating_shown);
        EXPECT_EQ(f.registration_fee, c.registration_shown);
        EXPECT_EQ(f.late_fee, c.late_shown);
        EXPECT_EQ(f.separation_kind, c.separation_shown);
        EXPECT_EQ(f.fee_by_table, c.fee_rule_shown);
        EXPECT_EQ(f.use_separation, c.use_separation_shown);
        EXPECT_EQ(f.adult_fees[0], c.adult_1);
    }
}

// Both ways of making a record without a tournament must look the same on the screen, so one set
// of expectations serves the two.
TEST(setup_rules, blank_and_empty_records_show_as_a_new_tournament)
{
    for (const settings_record& r : {blank_settings_record(), empty_settings_record()}) {
        const setup_fields f = setup_fields_of(r, today);
        EXPECT_EQ(text::trim(f.name), "");
        EXPECT_EQ(f.rating_fee, "0");
        EXPECT_EQ(f.separation_kind, 0);
        EXPECT_EQ(f.fee_by_table, 0);
        // With no dates stored, both boxes fall back to the day passed in, and the cutoff below is
        // counted from that same day.
        EXPECT_EQ(f.start_date, "3-5-2025");
        EXPECT_EQ(f.end_date, "3-5-2025");
        EXPECT_EQ(f.cutoff, "3-5-2008");
        EXPECT_EQ(f.adult_fees[9], "0");
        EXPECT_EQ(f.button_desc[0], "");
        // Prices show two decimals even at zero, unlike the fees, which show a plain 0.
        EXPECT_EQ(f.button_price[0], "0.00");
        EXPECT_EQ(f.use_separation, 0);
    }
    // The name box shows the name without the record's padding: nothing for both.
    EXPECT_EQ(setup_fields_of(blank_settings_record(), today).name, "");
    EXPECT_EQ(setup_fields_of(empty_settings_record(), today).name, "");
    settings_record named = blank_settings_record();
    // Only the padding on the right may go. The two leading blanks belong to the name and must
    // still be there when it is shown.
    named.tournament_name = text::pad_right("  Spring Open", 35);
    EXPECT_EQ(setup_fields_of(named, today).name, "  Spring Open");
}

TEST(setup_rules, dates_and_prices_are_shown_in_the_screens_forms)
{
    // A leap day as the start date tests the cutoff: 17 years before 2024 is 2007, which has no
    // February 29, so the day moves back to the 28th.
    settings_record r = with_dates(empty_settings_record(), {2024, 2, 29}, {2024, 3, 2});
    r.button_price[1] = 12.5f;
    r.button_price[2] = 1250;
    // Stored texts fill their fixed width, 15 characters for a description and 2 for a code. The
    // screen gets them without the trailing blanks.
    r.button_desc[1] = "T-Shirt        ";
    r.button_code[1] = "T ";
    const setup_fields f = setup_fields_of(r, today);
    EXPECT_EQ(f.start_date, "2-29-2024");
    EXPECT_EQ(f.end_date, "3-2-2024");
    EXPECT_EQ(f.cutoff, "2-28-2007");  // 17 years back, in a common year
    EXPECT_EQ(f.button_price[0], "12.50");
    EXPECT_EQ(f.button_price[1], "1250.00");
    EXPECT_EQ(f.button_desc[0], "T-Shirt");
    EXPECT_EQ(f.button_code[0], "T");
}

TEST(setup_rules, a_stored_cutoff_is_shown_and_only_none_is_worked_out_from_the_start_date)
{
    // The start date 3-7-2025 gives a worked-out cutoff of 3-7-2008, which none of the stored
    // dates below equals, so the two sources cannot be confused.
    const settings_record dated = with_dates(empty_settings_record(), {2025, 3, 7}, {2025, 3, 9});
    struct row {
        const char* stored;
        const char* shown;
    };
    // A stored cutoff is eight digits: month, day, year. 02292008 counts because 2008 is a leap
    // year, while 02302007 and month 13 are no dates and are treated as if none were stored.
    const row rows[] = {
        {"12252007", "12-25-2007"},
        {"02292008", "2-29-2008"},
        {"01011990", "1-1-1990"},
        // None stored: what Update writes for an empty box, blanks, nothing, no date.
        {"01011900", "3-7-2008"},
        {"        ", "3-7-2008"},
        {"", "3-7-2008"},
        {"13012007", "3-7-2008"},
        {"02302007", "3-7-2008"},
        {"1225200x", "3-7-2008"},
    };
    for (const row& c : rows) {
        settings_record r = dated;
        r.junior_cutoff = c.stored;
        const setup_fields f = setup_fields_of(r, today);
        EXPECT_EQ(f.cutoff, c.shown) << c.stored;
        // Update without a pick stores what was shown: a picked cutoff is never replaced.
        if (std::string(c.stored) != "01011900" && std::string(c.shown) != "3-7-2008") {
            // The shown form drops leading zeros and the stored form needs them, so 1-1-1990 must
            // go back as 01011990. Rows with a worked-out cutoff are left out, because they would
            // store 03072008 instead of their old text.
            EXPECT_EQ(settings_of(f, r).record.junior_cutoff, c.stored);
        }
    }
}

TEST(setup_rules, update_refuses_what_the_record_cannot_keep_naming_the_box)
{
    // A valid set of fields that every row starts from. Its start date, 3-7-2025, is what the rows
    // changing the end date are measured against.
    const setup_fields shown = setup_fields_of(with_dates(empty_settings_record(), {2025, 3, 7}, {2025, 3, 9}), today);
    EXPECT_EQ(setup_problem(shown), "");
    struct row {
        // Changes a single box, so any problem reported must come from that one.
        void (*change)(setup_fields&);
        const char* problem;  // "" when kept
    };
    // Messages number the boxes from 1, so adult_fees[9] is named as 10 events and button_price[4]
    // as button 5. One comma followed by two digits is a decimal mark, as in 20,50, but 1,234 is
    // refused since it could mean thousands. The limit is inclusive: 9999,99 passes and 10000,00
    // does not, and that message quotes the amount with a point.
    const row rows[] = {
        {[](setup_fields& f) { f.end_date = "3-7-2025"; }, ""},  // one day
        // The record's texts are Windows-1252: what it has no place for is refused.
        {[](setup_fields& f) { f.name = "Zoë's € Open"; }, ""},
        {[](setup_fields& f) { f.name = "Łódź Open"; },
         "Tournament Name: \"Łódź Open\" holds \"Ł\", a character the settings file has no place for "
         "(Windows-1252). Nothing was stored."},
        {[](setup_fields& f) { f.button_desc[9] = "T-shirt ✓"; },
         "Description of tournament button 10: \"T-shirt ✓\" holds \"✓\", a character the settings file has "
         "no place for (Windows-1252). Nothing was stored."},
        {[](setup_fields& f) { f.button_code[0] = "Tś"; },
         "Code of tournament button 1: \"Tś\" holds \"ś\", a character the settings file has no place for "
         "(Windows-1252). Nothing was stored."},
        {[](setup_fields& f) { f.end_date = "3-6-2025"; },
         "Tournament Dates: the end date 3-6-2025 is before the start date 3-7-2025. Nothing was stored."},
        {[](setup_fields& f) { f.end_date = "LIFE"; }, ""},  // no date: settings_of names it
        {[](setup_fields& f) { f.rating_fee = "0"; }, ""},
        // A figure box holds a number, its cents after a point or a decimal comma.
        {[](setup_fields& f) { f.rating_fee = "abc"; }, "Rating Fee: \"abc\" is not a number. Nothing was stored."},
        {[](setup_fields& f) { f.registration_fee = "12abc"; },
         "Registration Fee: \"12abc\" is not a number. Nothing was stored."},
        {[](setup_fields& f) { f.late_fee = "abc"; }, "Late Fee: \"abc\" is not a number. Nothing was stored."},
        {[](setup_fields& f) { f.adult_fees[9] = "ten"; },
         "Adult fee for 10 events: \"ten\" is not a number. Nothing was stored."},
        {[](setup_fields& f) { f.junior_fees[0] = "-"; }, "Jrs. fee for 1 event: \"-\" is not a number. Nothing was stored."},
        {[](setup_fields& f) { f.late_fee = "20,50"; }, ""},
        {[](setup_fields& f) { f.late_fee = "9999,99"; }, ""},
        {[](setup_fields& f) { f.late_fee = "10000,00"; },
         "Late Fee: \"10000.00\" is more than 9999.99, the largest amount the desk takes. Nothing was stored."},
        {[](setup_fields& f) { f.late_fee = "-1,50"; }, "Late Fee: \"-1,50\" is less than 0. Nothing was stored."},
        {[](setup_fields& f) { f.late_fee = "1,234"; },
         "Late Fee: \"1,234\" has a comma that cannot be its decimal mark. Type the cents after one comma or point, "
         "as 20,50 or 20.50, and no thousands separator. Nothing was stored."},
        {[](setup_fields& f) { f.button_price[0] = "1,2,3"; },
         "Price of tournament button 1: \"1,2,3\" has a comma that cannot be its decimal mark. Type the cents after "
         "one comma or point, as 20,50 or 20.50, and no thousands separator. Nothing was stored."},
        {[](setup_fields& f) { f.rating_fee = ""; }, ""},  // an empty box is 0
        {[](setup_fields& f) { f.rating_fee = "-0.01"; }, "Rating Fee: \"-0.01\" is less than 0. Nothing was stored."},
        {[](setup_fields& f) { f.late_fee = " 9999.99"; }, ""},  // the most the desk takes
        {[](setup_fields& f) { f.late_fee = "10000"; },
         "Late Fee: \"10000\" is more than 9999.99, the largest amount the desk takes. Nothing was stored."},
        {[](setup_fields& f) { f.late_fee = "262144.01"; },
         "Late Fee: \"262144.01\" is more than 9999.99, the largest amount the desk takes. Nothing was stored."},
        {[](setup_fields& f) { f.registration_fee = "-5"; }, "Registration Fee: \"-5\" is less than 0. Nothing was stored."},
        {[](setup_fields& f) { f.adult_fees[2] = "-1"; }, "Adult fee for 3 events: \"-1\" is less than 0. Nothing was stored."},
        {[](setup_fields& f) { f.junior_fees[0] = "999999999"; },
         "Jrs. fee for 1 event: \"999999999\" is more than 9999.99, the largest amount the desk takes. "
         "Nothing was stored."},
        {[](setup_fields& f) { f.button_price[4] = "10000.00"; },
         "Price of tournament button 5: \"10000.00\" is more than 9999.99, the largest amount the desk takes. "
         "Nothing was stored."},
        {[](setup_fields& f) { f.button_price[9] = "-3"; },
         "Price of tournament button 10: \"-3\" is less than 0. Nothing was stored."},
        {[](setup_fields& f) { f.button_price[2] = "abc"; },
         "Price of tournament button 3: \"abc\" is not a number. Nothing was stored."},
        {[](setup_fields& f) { f.button_price[2] = "7.5O"; },
         "Price of tournament button 3: \"7.5O\" is not a number. Nothing was stored."},
        {[](setup_fields& f) { f.button_price[2] = " 7.50 "; }, ""},
        {[](setup_fields& f) { f.button_price[2] = ""; }, ""},
    };
    for (const row& r : rows) {
        // A fresh copy for each row, so that no earlier change carries over.
        setup_fields f = shown;
        r.change(f);
        EXPECT_EQ(setup_problem(f), r.problem);
    }
    // What is taken is read with its comma as the point.
    setup_fields f = shown;
    f.late_fee = "20,50";
    f.adult_fees[0] = "7,5";
    f.button_price[0] = " 3,25 ";
    const settings_record r = settings_of(f, empty_settings_record()).record;
    // These amounts are exact in binary, so the floats can be compared for equality.
    EXPECT_EQ(r.late_fee, 20.5f);
    EXPECT_EQ(r.adult_fee_table[1], 7.5f);
    EXPECT_EQ(r.button_price[1], 3.25f);
}

TEST(setup_rules, update_reads_every_field_back)
{
    settings_record base = blank_settings_record();
    // The elements 0 have no box on the screen. They get values here so that the checks below can
    // tell keeping them from clearing them.
    base.adult_fee_table[0] = 7;
    base.button_desc[0] = "element zero   ";
    // Set to something other than 0 to show that Update clears it, instead of carrying it over
    // from the base record.
    base.entrant_cap_base = 40;
    setup_fields f = setup_fields_of(base, today);
    f.name = "A tournament name longer than thirty-five characters";
    f.rating_fee = " 25";
    // settings_of does not refuse such text: it takes the leading number, 12 here, and 0 from abc.
    // setup_problem is what refuses it, so it has to be asked before anything is stored.
    f.registration_fee = "12abc";
    f.late_fee = "abc";
    f.start_date = "03-05-2025";
    f.end_date = "3-6-2025";
    f.cutoff = "12-25-2007";
    f.fee_by_table = 1;
    f.adult_fees[0] = "30";
    f.junior_fees[9] = "12.50";
    f.button_desc[0] = "Fifteen chars..";
    f.button_code[0] = "A";
    f.button_price[0] = "5.5";

    const settings_record r = settings_of(f, base).record;
    // Cut to the 35 characters the record has room for, which end inside the word thirty.
    EXPECT_EQ(r.tournament_name, "A tournament name longer than thirt");
    EXPECT_EQ(r.rating_fee, 25);
    EXPECT_EQ(r.registration_fee, 12);
    EXPECT_EQ(r.late_fee, 0);
    EXPECT_EQ(r.entrant_cap_base, 0);
    EXPECT_EQ(r.spare_long, 0);
    EXPECT_EQ(r.junior_cutoff, "12252007");
    EXPECT_EQ(r.fee_by_table, 1);
    EXPECT_EQ(r.adult_fee_table[1], 30);
    EXPECT_EQ(r.junior_fee_table[10], 12.5f);
    EXPECT_EQ(r.adult_fee_table[0], 7);  // elements 0 are kept
    EXPECT_EQ(r.button_desc[0], "element zero   ");
    EXPECT_EQ(r.button_desc[1], "Fifteen chars..");
    // A one-letter code is padded to its stored width of two.
    EXPECT_EQ(r.button_code[1], "A ");
    EXPECT_EQ(r.button_price[1], 5.5f);
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(text::date_of_serial(r.start_date), (text::date{2025, 3, 5}));
    EXPECT_EQ(text::date_of_serial(r.end_date), (text::date{2025, 3, 6}));

    // An empty cutoff box is not an error. It is stored as 01011900, which the load takes as none
    // stored, so the cutoff is then worked out from the start date again.
    f.cutoff = "   ";
    EXPECT_EQ(settings_of(f, base).record.junior_cutoff, "01011900");
    f.cutoff = "3-5-2008";
    EXPECT_EQ(settings_of(f, base).record.junior_cutoff, "03052008");
}

TEST(setup_rules, update_refuses_a_date_that_is_not_a_date)
{
    const setup_fields good = setup_fields_of(blank_settings_record(), today);
    // One of each kind: a word, a day its month does not have, a year of two digits and a month
    // past 12.
    for (const char* bad : {"LIFE", "2-30-2025", "3-5-25", "13-1-2025"}) {
        SCOPED_TRACE(bad);
        // Only one date is wrong at a time, so the refusal must name exactly that box and give
        // back its text as typed.
        setup_fields f = good;
        f.start_date = bad;
        auto outcome = settings_of(f, blank_settings_record());
        EXPECT_EQ(outcome.refusal, setup_refusal::start_date);
        EXPECT_EQ(outcome.refused_text, bad);
        f = good;
        f.end_date = bad;
        outcome = settings_of(f, blank_settings_record());
        EXPECT_EQ(outcome.refusal, setup_refusal::end_date);
        EXPECT_EQ(outcome.refused_text, bad);
        f = good;
        // Text that is no date is refused here, whereas a cutoff box of blanks is accepted.
        f.cutoff = bad;
        outcome = settings_of(f, blank_settings_record());
        EXPECT_EQ(outcome.refusal, setup_refusal::cutoff);
        EXPECT_EQ(outcome.refused_text, bad);
    }
}

}  // namespace
