#include <functional>

#include "files_fixture.h"

namespace {

using services = drive_fixture;

std::string message_of(const std::function<void()>& f)
{
    try {
        f();
    } catch (const files::error& e) {
        return e.what();
    }
    return "no error";
}

TEST_F(services, existence_is_a_readable_length)
{
    put("quorvex/quorvex.dat", "abc");
    put("quorvex/empty.dat");
    struct row {
        const char* path;
        bool want;
    };
    const row rows[] = {
        {"c:\\quorvex", true},          {"c:\\QUORVEX\\Quorvex.dat", true}, {"c:\\quorvex\\empty.dat", true},
        {"c:\\quorvex\\none.dat", false}, {"c:\\nodir\\quorvex.dat", false}, {"", false},
        {"c:\\", true},                 {"c:\\quorvex\\quorvex.dat\\x", false},
    };
    for (const row& r : rows) EXPECT_EQ(files::exists(r.path), r.want) << r.path;
    EXPECT_EQ(files::file_length("c:\\quorvex\\quorvex.dat"), 3u);
    EXPECT_THROW(files::file_length("c:\\quorvex\\none.dat"), files::error);
}

TEST_F(services, delete_and_create_directory)
{
    put("t/events.mdb", "x");
    files::remove_file("c:\\T\\EVENTS.MDB");
    EXPECT_FALSE(std::filesystem::exists(root_ / "t" / "events.mdb"));

    EXPECT_EQ(message_of([] { files::remove_file("c:\\t\\events.mdb"); }),
              "Cannot delete c:\\t\\events.mdb: file not found");
    EXPECT_THROW(files::remove_file("c:\\t"), files::error);  // a directory is not deleted
    EXPECT_TRUE(std::filesystem::is_directory(root_ / "t"));

    files::make_directory("c:\\quorvex");
    EXPECT_TRUE(std::filesystem::is_directory(root_ / "quorvex"));
    files::make_directory("c:\\QUORVEX");  // already there: left as it is
    EXPECT_EQ(message_of([] { files::make_directory("c:\\no\\such"); }),
              "Cannot create directory c:\\no\\such: path not found");
    put("plain");
    EXPECT_THROW(files::make_directory("c:\\plain"), files::error);
}

TEST_F(services, listings_match_patterns_without_regard_to_case)
{
    for (const char* name : {"events.MDB", "players.mdb", "notes.txt", ".hidden.mdb", "SEevent01.idx",
                             "seEVENT12.IDX", "SEevent1.idx", "SEevent123.idx", "README", "Zeta.mdb"})
        put(std::string("d/") + name);
    std::filesystem::create_directories(root_ / "d" / "x.mdb");
    std::filesystem::create_directories(root_ / "d" / "beta");
    std::filesystem::create_directories(root_ / "d" / "Alpha");
    std::filesystem::create_directories(root_ / "d" / ".cache");

    using list = std::vector<std::string>;
    EXPECT_EQ(files::list_files("c:\\d", "*.mdb"), (list{"events.MDB", "players.mdb", "Zeta.mdb"}));
    EXPECT_EQ(files::list_files("c:\\D\\", "SEevent??.idx"), (list{"SEevent01.idx", "seEVENT12.IDX"}));
    EXPECT_EQ(files::list_files("c:\\d", "readme.*"), (list{"README"}));
    EXPECT_EQ(files::list_files("c:\\d", "*.*").size(), 9u);
    EXPECT_EQ(files::list_files("c:\\d", "n?tes.TXT"), (list{"notes.txt"}));
    EXPECT_EQ(files::list_files("c:\\d", "*.xls"), list{});
    EXPECT_EQ(files::list_directories("c:\\d"), (list{"Alpha", "beta", "x.mdb"}));
    EXPECT_EQ(message_of([] { files::list_files("c:\\nowhere", "*.*"); }),
              "Cannot read directory c:\\nowhere: not found");
}

}  // namespace
