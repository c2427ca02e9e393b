#include "data/keys.h"
#include "data/settings.h"
#include "data_fixture.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

using settings = data_test;

std::string file_bytes(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

settings_record sample()
{
    settings_record r = empty_settings_record();
    r.tournament_name = "Spring Open";
    r.entrant_cap_base = 7;
    r.rating_fee = 8.5f;
    r.spare_fee_1 = 1.25f;
    r.spare_fee_2 = 2.5f;
    r.registration_fee = 5;
    r.separation_kind = 2;
    r.spare_long = -3;
    r.late_fee = 10;
    r.junior_cutoff = "01012008";
    r.fee_by_table = 1;
    for (int i = 0; i <= 10; ++i) {
        r.adult_fee_table[i] = 20.0f + i;
        r.junior_fee_table[i] = 10.0f + i;
        r.button_desc[i] = "Item " + std::to_string(i);
        r.button_code[i] = "C" + std::to_string(i % 10);
        r.button_price[i] = 0.5f * i;
    }
    r.use_separation = 1;
    r.start_date = 46000;
    r.end_date = 46002;
    return r;
}

TEST_F(settings, store_then_load_keeps_every_byte)
{
    const settings_record r = sample();
    store_settings_record(r);
    const std::string bytes = file_bytes(host("c:\\quorvex\\utils.dat"));
    ASSERT_EQ(bytes.size(), 418u);
    EXPECT_EQ(bytes, encode_settings(r));
    settings_record back;
    load_settings_record(back);
    EXPECT_EQ(encode_settings(back), bytes);
    EXPECT_EQ(back.adult_fee_table[0], 20.0f);  // element 0 kept too
    EXPECT_EQ(back.button_desc[3], "Item 3" + std::string(9, ' '));
    double start;
    std::memcpy(&start, bytes.data() + 402, 8);
    EXPECT_EQ(start, 46000.0);
    EXPECT_EQ(bytes.substr(332, 2), "C0");
    EXPECT_EQ(bytes.substr(67, 8), "01012008");
}

TEST_F(settings, every_byte_value_survives_a_load_and_a_store)
{
    // Texts hold any byte of the code page and numbers any bit pattern (NaNs included);
    // a record loaded and stored again is the same on file.
    std::string bytes(settings_record_len, '\0');
    for (int i = 0; i < settings_record_len; ++i) bytes[i] = static_cast<char>((i * 7 + 3) % 256);
    store_settings_bytes_to(tournament_path, bytes);
    settings_record r;
    load_settings_record(r);
    store_settings_record(r);
    EXPECT_EQ(file_bytes(host("c:\\quorvex\\utils.dat")), bytes);
}

TEST_F(settings, widths_cut_and_pad)
{
    settings_record r = empty_settings_record();
    r.tournament_name = std::string(40, 'N');
    r.button_code[1] = "X";
    const std::string bytes = encode_settings(r);
    EXPECT_EQ(bytes.substr(0, 35), std::string(35, 'N'));
    EXPECT_EQ(bytes.substr(334, 2), "X ");
}

TEST_F(settings, empty_file_loads_the_empty_record)
{
    settings_record r = sample();
    load_settings_record(r);  // creates utils.dat empty
    EXPECT_TRUE(std::filesystem::exists(host("c:\\quorvex\\utils.dat")));
    EXPECT_EQ(encode_settings(r), std::string(418, '\0'));
    EXPECT_EQ(settings_text(r.tournament_name), "");
    EXPECT_EQ(r.rating_fee, 0.0f);
    EXPECT_EQ(r.fee_by_table, 0);
    EXPECT_EQ(r.start_date, 0.0);
    EXPECT_EQ(record_len, 418);
}

TEST_F(settings, blank_record_reads_as_blanks_and_big_integers)
{
    const settings_record r = blank_settings_record();
    EXPECT_EQ(encode_settings(r), std::string(418, ' '));
    EXPECT_EQ(r.tournament_name, std::string(35, ' '));
    for (std::int32_t v : {r.entrant_cap_base, r.separation_kind, r.spare_long, r.fee_by_table,
                           r.use_separation})
        EXPECT_EQ(v, 538976288);
    EXPECT_GT(r.start_date, 0.0);
    EXPECT_LT(r.start_date, 1.0);  // still 30 December 1899
}

TEST_F(settings, title_name_is_read_from_the_file)
{
    EXPECT_EQ(stored_tournament_name(), "");
    settings_record r = empty_settings_record();
    store_settings_record(r);
    EXPECT_EQ(stored_tournament_name(), "");  // NUL characters show as nothing
    r.tournament_name = "City Championships";
    store_settings_record(r);
    EXPECT_EQ(stored_tournament_name(), "City Championships");
}

TEST(configuration_record, reading_rule)
{
    const std::string p90(90, ' ');
    struct case_t { std::string half; std::string read; } cases[] = {
        {"c:\\quorvex" + p90, "c:\\quorvex\\"},
        {"c:\\Club  Events" + std::string(86, ' '), "c:\\Club\\"},
        {"c:\\Club Events" + std::string(86, ' '), "c:\\Club Events\\"},
        {std::string(100, ' '), "\\"},
        {std::string(100, '\0'), "\\"},
        {"c:\\a\tb" + std::string(94, ' '), "c:\\a b\\"},
        {std::string(100, 'x'), std::string(100, 'x') + "\\"},
    };
    for (const auto& c : cases) EXPECT_EQ(read_path_half(c.half), c.read) << c.half;
}

TEST(configuration_record, writing_pads_and_cuts_each_half)
{
    const std::string longp = "c:\\" + std::string(120, 'd');
    const std::string rec = data_paths_record("c:\\quorvex", longp);
    ASSERT_EQ(rec.size(), 200u);
    EXPECT_EQ(rec.substr(0, 100), "c:\\quorvex" + std::string(90, ' '));
    EXPECT_EQ(rec.substr(100), longp.substr(0, 100));
    EXPECT_TRUE(path_survives_configuration("c:\\Club Events"));
    EXPECT_TRUE(path_survives_configuration("c:\\Caf\u00e9 Open"));  // é is in the code page
    for (std::string bad : {std::string("c:\\Club  Events"), longp, std::string("c:\\a\tb"), std::string("c:\\a "),
                            std::string("c:\\\u0141\u00f3d\u017a")})  // Ł is not
        EXPECT_FALSE(path_survives_configuration(bad)) << bad;
}

TEST_F(settings, configuration_missing_rules)
{
    EXPECT_TRUE(read_configuration().missing());
    write_configuration("", "c:\\players");
    EXPECT_TRUE(read_configuration().missing());  // blank tournament half
    {
        files::record_file f(std::string(configuration_file), 200);
        f.write(1, std::string(100, '\0') + std::string(100, ' '));
    }
    configuration c = read_configuration();
    EXPECT_FALSE(c.missing());
    EXPECT_EQ(read_path_half(c.tournament_half), "\\");
    write_configuration("c:\\quorvex", "c:\\players");
    c = read_configuration();
    EXPECT_EQ(read_path_half(c.tournament_half), "c:\\quorvex\\");
    EXPECT_EQ(read_path_half(c.player_half), "c:\\players\\");
}

TEST(keys, event_codes_and_table_keys)
{
    EXPECT_EQ(event_code(5), "05");
    EXPECT_EQ(event_code(99), "99");
    EXPECT_EQ(key3(7), "007");
    EXPECT_EQ(key6(1234), "001234");
    EXPECT_EQ(parse_event_code("07"), 7);
    for (const char* bad : {"7", "007", "a1", " 7", ""}) EXPECT_FALSE(parse_event_code(bad)) << bad;
}

}  // namespace
