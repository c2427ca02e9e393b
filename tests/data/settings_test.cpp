/*
 * Checks the fixed-length records that hold the program's settings and data paths, and the
 * zero-padded number keys. A settings record goes through encode_settings to a 418-byte image, is
 * stored in utils.dat, and comes back through load_settings_record or decode_settings. Most
 * comparisons are made on the encoded bytes, since these also show padding and bit patterns that a
 * comparison of fields would miss. The configuration record is two path halves of 100 characters
 * each, with its own rules for where a path ends.
 */
#include "data/keys.h"
#include "data/settings.h"
#include "data_fixture.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

using settings = data_test;

// Binary mode keeps every byte as it is on file. A file that can't be opened gives an empty
// string, so the size or content checks fail instead.
std::string file_bytes(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Starts from the empty record and gives the fields recognisable values; the arrays run from 0 to
// 10, eleven elements each.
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
        // The remainder keeps the code within its two bytes: element 10 gets "C0", not "C10".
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
    // A text comes back at its full width: 6 characters and 9 blanks make the 15 of a description.
    EXPECT_EQ(back.button_desc[3], "Item 3" + std::string(9, ' '));
    double start;
    // The date starts at byte 402, which need not be aligned for a double, so its bytes are copied
    // out.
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
    // As 7 is odd, any 256 successive positions give 256 different values, and the record's 418
    // bytes therefore include every byte value.
    for (int i = 0; i < settings_record_len; ++i) bytes[i] = static_cast<char>((i * 7 + 3) % 256);
    // The raw bytes go to the file without passing the encoder, so the load meets patterns that no
    // ordinary record would hold.
    store_settings_bytes_to(tournament_path, bytes);
    settings_record r;
    load_settings_record(r);
    store_settings_record(r);
    // Bytes are compared because a NaN doesn't equal itself as a number.
    EXPECT_EQ(file_bytes(host("c:\\quorvex\\utils.dat")), bytes);
}

TEST_F(settings, widths_cut_and_pad)
{
    settings_record r = empty_settings_record();
    r.tournament_name = std::string(40, 'N');
    r.button_code[1] = "X";
    const std::string bytes = encode_settings(r);
    // The name field is 35 bytes wide, so the last 5 of the 40 letters are dropped.
    EXPECT_EQ(bytes.substr(0, 35), std::string(35, 'N'));
    // Code 1 lies at 332 + 2 * 1 = 334, and its single letter is filled up with a blank.
    EXPECT_EQ(bytes.substr(334, 2), "X ");
}

TEST_F(settings, empty_file_loads_the_empty_record)
{
    // Starting from a filled record shows any field that the load fails to overwrite.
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
    // Four blanks are the bytes 20 20 20 20 in hexadecimal, which read as an integer give
    // 538976288.
    for (std::int32_t v : {r.entrant_cap_base, r.separation_kind, r.spare_long, r.fee_by_table,
                           r.use_separation})
        EXPECT_EQ(v, 538976288);
    // Eight blank bytes read as a double give a tiny positive number, about 6e-154, so the date is
    // above zero but within day 0.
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
    // The blanks that pad the name to 35 bytes on file are not part of the title.
    EXPECT_EQ(stored_tournament_name(), "City Championships");
}

// Every field at its own offset: a record with a different value in each field, and its
// byte image put together here field by field, little-endian. The encoder must write that
// image byte for byte and the decoder must read every field back from it, so two fields
// swapped the same way in both directions show.
TEST(settings_layout, every_field_at_its_own_offset)
{
    // Every byte starts as a marker, so a gap between fields can be found once all are placed. A
    // value chosen for this test must not itself encode to a 7F byte.
    std::string image(settings_record_len, '\x7F');
    // Writes the lowest n bytes of v, lowest first: -13 as a 4-byte integer becomes F3 FF FF FF. A
    // failed bound check leaves only this helper, not the test.
    auto put_bytes = [&](int offset, std::uint64_t v, int n) {
        ASSERT_LE(offset + n, settings_record_len);
        for (int i = 0; i < n; ++i)
            image[offset + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto put_i32 = [&](int offset, std::int32_t v) { put_bytes(offset, static_cast<std::uint32_t>(v), 4); };
    auto put_f32 = [&](int offset, float v) { put_bytes(offset, std::bit_cast<std::uint32_t>(v), 4); };
    auto put_f64 = [&](int offset, double v) { put_bytes(offset, std::bit_cast<std::uint64_t>(v), 8); };
    // Replaces just as many bytes as the text has, so the caller must pad it to the field's full
    // width.
    auto put_text = [&](int offset, const std::string& s) { image.replace(offset, s.size(), s); };

    settings_record r;
    r.tournament_name = "Harbour Cup";
    put_text(0, "Harbour Cup" + std::string(24, ' '));
    r.entrant_cap_base = 11;
    put_i32(35, 11);
    r.rating_fee = 1.5f;
    put_f32(39, 1.5f);
    r.spare_fee_1 = 2.25f;
    put_f32(43, 2.25f);
    r.spare_fee_2 = 3.75f;
    put_f32(47, 3.75f);
    r.registration_fee = 4.5f;
    put_f32(51, 4.5f);
    r.separation_kind = 2;
    put_i32(55, 2);
    r.spare_long = -13;
    put_i32(59, -13);
    r.late_fee = 6.25f;
    put_f32(63, 6.25f);
    r.junior_cutoff = "07152009";
    put_text(67, "07152009");
    r.fee_by_table = 1;
    put_i32(75, 1);
    // Each array follows the one before without a gap: the adult fees take 79 to 122, the junior
    // fees 123 to 166, the descriptions 167 to 331, the codes 332 to 353 and the prices 354 to
    // 397.
    for (int n = 0; n <= 10; ++n) {
        r.adult_fee_table[n] = 100.5f + n;
        put_f32(79 + 4 * n, 100.5f + n);
        r.junior_fee_table[n] = 200.25f + n;
        put_f32(123 + 4 * n, 200.25f + n);
        // A single letter, A to K, keeps each description at 8 characters, so 7 blanks fill its 15
        // bytes.
        r.button_desc[n] = "Button " + std::string(1, static_cast<char>('A' + n));
        put_text(167 + 15 * n, r.button_desc[n] + std::string(7, ' '));
        r.button_code[n] = std::string(1, static_cast<char>('a' + n)) + std::to_string(n % 10);
        put_text(332 + 2 * n, r.button_code[n]);
        r.button_price[n] = 300.75f + n;
        put_f32(354 + 4 * n, 300.75f + n);
    }
    r.use_separation = 3;
    put_i32(398, 3);
    r.start_date = 45123.25;
    put_f64(402, 45123.25);
    r.end_date = 45125.75;
    put_f64(410, 45125.75);
    ASSERT_EQ(image.find('\x7F'), std::string::npos) << "a byte of the record left unset";

    const std::string encoded = encode_settings(r);
    ASSERT_EQ(encoded.size(), 418u);
    for (int i = 0; i < settings_record_len; ++i)
        EXPECT_EQ(encoded[i], image[i]) << "byte " << i;

    // Decodes the image built by hand, not the encoder's output, so the decoder is checked on its
    // own.
    const settings_record d = decode_settings(image);
    EXPECT_EQ(d.tournament_name, "Harbour Cup" + std::string(24, ' '));
    EXPECT_EQ(d.entrant_cap_base, 11);
    EXPECT_EQ(d.rating_fee, 1.5f);
    EXPECT_EQ(d.spare_fee_1, 2.25f);
    EXPECT_EQ(d.spare_fee_2, 3.75f);
    EXPECT_EQ(d.registration_fee, 4.5f);
    EXPECT_EQ(d.separation_kind, 2);
    EXPECT_EQ(d.spare_long, -13);
    EXPECT_EQ(d.late_fee, 6.25f);
    EXPECT_EQ(d.junior_cutoff, "07152009");
    EXPECT_EQ(d.fee_by_table, 1);
    for (int n = 0; n <= 10; ++n) {
        SCOPED_TRACE("element " + std::to_string(n));
        EXPECT_EQ(d.adult_fee_table[n], 100.5f + n);
        EXPECT_EQ(d.junior_fee_table[n], 200.25f + n);
        EXPECT_EQ(d.button_desc[n], r.button_desc[n] + std::string(7, ' '));
        EXPECT_EQ(d.button_code[n], r.button_code[n]);
        EXPECT_EQ(d.button_price[n], 300.75f + n);
    }
    EXPECT_EQ(d.use_separation, 3);
    EXPECT_EQ(d.start_date, 45123.25);
    EXPECT_EQ(d.end_date, 45125.75);
}

TEST(configuration_record, reading_rule)
{
    const std::string p90(90, ' ');
    // Two blanks in a row end the path, while a single blank belongs to it. A tab reads as a
    // blank, a half of blanks or NULs reads as a bare backslash, and a half with no end mark is
    // taken whole. The result ends in a backslash in each case.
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
    // At 123 characters this path is longer than its half, so the last 23 are cut.
    const std::string longp = "c:\\" + std::string(120, 'd');
    const std::string rec = data_paths_record("c:\\quorvex", longp);
    ASSERT_EQ(rec.size(), 200u);
    EXPECT_EQ(rec.substr(0, 100), "c:\\quorvex" + std::string(90, ' '));
    EXPECT_EQ(rec.substr(100), longp.substr(0, 100));
    EXPECT_TRUE(path_survives_configuration("c:\\Club Events"));
    EXPECT_TRUE(path_survives_configuration("c:\\Caf\u00e9 Open"));  // é is in the code page
    // Each of these would read back changed: a double blank ends the path early, the long one is
    // cut, the tab turns into a blank, and the trailing blank merges with the padding.
    for (std::string bad : {std::string("c:\\Club  Events"), longp, std::string("c:\\a\tb"), std::string("c:\\a "),
                            std::string("c:\\\u0141\u00f3d\u017a")})  // Ł is not
        EXPECT_FALSE(path_survives_configuration(bad)) << bad;
}

TEST_F(settings, configuration_missing_rules)
{
    EXPECT_TRUE(read_configuration().missing());
    // A player path alone is not enough: without a tournament path the configuration counts as
    // missing.
    write_configuration("", "c:\\players");
    EXPECT_TRUE(read_configuration().missing());  // blank tournament half
    {
        // Written as a raw 200-byte record to get NULs into the tournament half; the block closes
        // the file before it is read again.
        files::record_file f(std::string(configuration_file), 200);
        f.write(1, std::string(100, '\0') + std::string(100, ' '));
    }
    configuration c = read_configuration();
    // NULs are not blanks here: the configuration counts as present, though its path reads as a
    // bare backslash.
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
    // A code must be exactly two digits, so a missing zero, an extra one, a letter or a leading
    // blank is refused.
    for (const char* bad : {"7", "007", "a1", " 7", ""}) EXPECT_FALSE(parse_event_code(bad)) << bad;
}

}  // namespace
