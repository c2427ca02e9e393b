#include <functional>

#include "files_fixture.h"

namespace {

using record_files = drive_fixture;

TEST_F(record_files, records_counted_from_one_and_zero_past_the_end)
{
    std::filesystem::create_directories(root_ / "quorvex");
    {
        files::record_file f("c:\\quorvex\\utils.dat", 10);
        EXPECT_TRUE(std::filesystem::exists(root_ / "quorvex" / "utils.dat"));  // created empty
        EXPECT_EQ(f.size(), 0);
        EXPECT_EQ(f.record_count(), 0);
        EXPECT_EQ(f.read(1), std::string(10, '\0'));

        f.write(3, "abc");  // records 1 and 2 are filled with zero bytes
        // Record 3 starts at byte (3 - 1) * 10 = 20 and is stored at its full length, so the file
        // ends at 30.
        EXPECT_EQ(f.size(), 30);
        EXPECT_EQ(f.record_count(), 3);
        EXPECT_EQ(f.read(1), std::string(10, '\0'));
        EXPECT_EQ(f.read(3), std::string("abc") + std::string(7, '\0'));
        // Text longer than the record is cut to ten bytes; the rest must not run into record 2,
        // which the comparison of the whole file below finds still zero.
        f.write(1, "0123456789TOO LONG");
        EXPECT_EQ(f.read(1), "0123456789");
        EXPECT_EQ(f.read(7), std::string(10, '\0'));
        EXPECT_EQ(f.size(), 30);  // reading never grows the file
    }
    EXPECT_EQ(get("quorvex/utils.dat"), std::string("0123456789") + std::string(10, '\0') + "abc" +
                                            std::string(7, '\0'));

    // Reopened with another length: a partial last record counts and reads padded.
    files::record_file g("c:\\QUORVEX\\UTILS.DAT", 418);
    EXPECT_EQ(g.record_count(), 1);
    // The file holds 30 bytes, so a record of 418 is filled up with 418 - 30 = 388 zero bytes.
    EXPECT_EQ(g.read(1).size(), 418u);
    EXPECT_EQ(g.read(1).substr(0, 10), "0123456789");
    EXPECT_EQ(g.read(1).substr(30), std::string(388, '\0'));
}

TEST_F(record_files, bytes_one_at_a_time)
{
    std::string bytes;
    // Neighbouring bytes differ by 7, so a position off by one shows; position 2 holds 7.
    for (int i = 0; i < 200000; ++i) bytes += static_cast<char>((i * 7) & 0xFF);
    put("big.dat", bytes);
    files::record_file f("c:\\big.dat", 1, files::record_file::access::read_only);
    for (std::int64_t pos = 1; pos <= static_cast<std::int64_t>(bytes.size()); ++pos)
        ASSERT_EQ(f.read_byte(pos), static_cast<unsigned char>(bytes[static_cast<std::size_t>(pos - 1)])) << pos;
    EXPECT_EQ(f.read_byte(200001), -1);
    EXPECT_EQ(f.read_byte(1), 0);  // going back works
    EXPECT_THROW(f.read_byte(0), files::error);

    // A write through the same handle is seen by the next byte read.
    files::record_file w("c:\\big.dat", 1);
    // Position 2 is read before the write, so a byte kept from that read would show as 7 below.
    EXPECT_EQ(w.read_byte(2), 7);
    w.write(2, "\xAB");
    EXPECT_EQ(w.read_byte(2), 0xAB);
}

TEST_F(record_files, refusals_name_the_file)
{
    struct row {
        std::function<void()> act;
        std::string message;
    };
    put("ro.dat", "12345");
    const row rows[] = {
        {[] { files::record_file("c:\\nodir\\x.dat", 10); }, "Cannot open c:\\nodir\\x.dat: path not found"},
        {[] { files::record_file("c:\\x.dat", 0); }, "Cannot open c:\\x.dat: bad record length"},
        {[] { files::record_file("c:\\", 10); }, "Cannot open c:\\: it is a directory"},
        {[] { files::record_file("c:\\none.dat", 10, files::record_file::access::read_only); },
         "Cannot open c:\\none.dat: not found"},
        {[] { files::record_file("c:\\ro.dat", 5).read(0); }, "Cannot read c:\\ro.dat: bad record number 0"},
        {[] { files::record_file("c:\\ro.dat", 5).write(-1, "x"); }, "Cannot write c:\\ro.dat: bad record number -1"},
        {[] { files::record_file("c:\\ro.dat", 5, files::record_file::access::read_only).write(1, "x"); },
         "Cannot write c:\\ro.dat: the file is open for reading only"},
    };
    for (const row& r : rows) {
        try {
            r.act();
            // A non-fatal failure, so the rows after this one still run.
            ADD_FAILURE() << "no error for: " << r.message;
        } catch (const files::error& e) {
            EXPECT_EQ(std::string(e.what()), r.message);
        }
    }
    EXPECT_FALSE(std::filesystem::exists(root_ / "none.dat"));  // reading only never creates
    EXPECT_EQ(get("ro.dat"), "12345");
}

}  // namespace
