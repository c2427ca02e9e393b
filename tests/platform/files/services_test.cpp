#include <functional>

#include "files_fixture.h"
#include "support/read_only.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

using services = drive_fixture;

// Turns a call into text that a table row can be compared with: the message of a files::error, or
// "no error" when the call returns. An exception of another type is not caught and fails the test.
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
    // Directories, the drive's root and a file of length zero exist; a path that goes on below a
    // plain file does not.
    const row rows[] = {
        {"c:\\quorvex", true},          {"c:\\QUORVEX\\Quorvex.dat", true}, {"c:\\quorvex\\empty.dat", true},
        {"c:\\quorvex\\none.dat", false}, {"c:\\nodir\\quorvex.dat", false}, {"", false},
        {"c:\\", true},                 {"c:\\quorvex\\quorvex.dat\\x", false},
    };
    for (const row& r : rows) EXPECT_EQ(files::exists(r.path), r.want) << r.path;
    EXPECT_EQ(files::file_length("c:\\quorvex\\quorvex.dat"), 3u);
    // For the same missing file exists() answers false, but file_length() has no length to give
    // and throws.
    EXPECT_THROW(files::file_length("c:\\quorvex\\none.dat"), files::error);
}

TEST_F(services, delete_and_create_directory)
{
    put("t/events.mdb", "x");
    files::remove_file("c:\\T\\EVENTS.MDB");
    EXPECT_FALSE(std::filesystem::exists(root_ / "t" / "events.mdb"));

    // The second deletion finds nothing. The message repeats the path as the caller spelled it,
    // not as it was found on disk.
    EXPECT_EQ(message_of([] { files::remove_file("c:\\t\\events.mdb"); }),
              "Cannot delete c:\\t\\events.mdb: file not found");
    EXPECT_THROW(files::remove_file("c:\\t"), files::error);  // a directory is not deleted
    EXPECT_TRUE(std::filesystem::is_directory(root_ / "t"));

    files::make_directory("c:\\quorvex");
    EXPECT_TRUE(std::filesystem::is_directory(root_ / "quorvex"));
    files::make_directory("c:\\QUORVEX");  // already there: left as it is
    // Only the last part of a path is made, so a missing parent is an error and not a reason to
    // make both.
    EXPECT_EQ(message_of([] { files::make_directory("c:\\no\\such"); }),
              "Cannot create directory c:\\no\\such: path not found");
    // A directory already there is accepted, but a plain file of that name is not.
    put("plain");
    EXPECT_THROW(files::make_directory("c:\\plain"), files::error);
}

// A file moves whole under its name into a folder that is there, never over another file
// and never as a directory; what cannot move stays where it was.
TEST_F(services, a_file_moves_whole_or_not_at_all)
{
    put("cup/SEevent01.idx", "000001\r\n");
    put("cup/old/taken.sdg", "kept");
    put("cup/taken.sdg", "mine");
    // The source is found without regard to case, while the moved file takes its name from the
    // spelling of the target.
    files::move_file("c:\\CUP\\seevent01.IDX", "c:\\cup\\old\\SEevent01.idx");
    EXPECT_FALSE(std::filesystem::exists(root_ / "cup" / "SEevent01.idx"));
    EXPECT_EQ(get("cup/old/SEevent01.idx"), "000001\r\n");
    struct row {
        const char* from;
        const char* to;
        const char* message;
    };
    // One row for each refusal: no source, a directory as source, a target already there, and a
    // target folder that is missing.
    const row rows[] = {
        {"c:\\cup\\none.idx", "c:\\cup\\old\\none.idx", "Cannot move c:\\cup\\none.idx: file not found"},
        {"c:\\cup\\old", "c:\\cup\\new", "Cannot move c:\\cup\\old: it is a directory"},
        {"c:\\cup\\taken.sdg", "c:\\cup\\old\\taken.sdg",
         "Cannot move c:\\cup\\taken.sdg: c:\\cup\\old\\taken.sdg is already there"},
        {"c:\\cup\\taken.sdg", "c:\\cup\\gone\\taken.sdg", "Cannot move c:\\cup\\taken.sdg: path not found"},
    };
    for (const row& r : rows) EXPECT_EQ(message_of([&] { files::move_file(r.from, r.to); }), r.message) << r.from;
    EXPECT_EQ(get("cup/taken.sdg"), "mine");
    EXPECT_EQ(get("cup/old/taken.sdg"), "kept");
}

// Asking whether another holder holds a directory makes no lock file where there is none,
// and finds a hold where there is one.
TEST_F(services, asking_about_a_hold_leaves_the_directory_as_it_was)
{
    put("cup/events.mdb", "x");
    EXPECT_FALSE(files::directory_lock::held_elsewhere("c:\\cup"));
    EXPECT_FALSE(std::filesystem::exists(root_ / "cup" / ".quorvex.lck"));
    files::directory_lock lock;
    ASSERT_TRUE(lock.hold("c:\\cup"));
#ifndef _WIN32
    // The lock object above belongs to this same process, and its hold is still reported.
    EXPECT_TRUE(files::directory_lock::held_elsewhere("c:\\cup"));
#endif
    lock.release();
    EXPECT_FALSE(files::directory_lock::held_elsewhere("c:\\cup"));
    // A directory that does not exist is simply not held; asking about it is no error.
    EXPECT_FALSE(files::directory_lock::held_elsewhere("c:\\no such"));
}

// Whether a file can be written where it stands (or deleted and made anew) is known
// before anything is changed: a plain file or none, in a directory that takes it.
TEST_F(services, a_file_is_found_writable_or_refused_before_anything_changes)
{
    put("cup/events.mdb", "old");
    put("cup/notes.txt", "keep");
    // A directory with a file's name, to be refused whether the file would be written in place or
    // made anew.
    std::filesystem::create_directories(root_ / "cup" / "utils.dat");
#ifndef _WIN32
    ::mkfifo((root_ / "cup" / "pipe.dat").c_str(), 0644);
#endif
    struct row {
        const char* path;
        bool made_anew;
        const char* refusal;  // "" when the file can be changed
    };
    const row rows[] = {
        {"c:\\cup\\events.mdb", false, ""},
        {"c:\\cup\\events.mdb", true, ""},
        {"c:\\CUP\\Events.MDB", true, ""},
        {"c:\\cup\\new.mdb", true, ""},
        {"c:\\cup\\new.dat", false, ""},
        {"c:\\cup\\utils.dat", false, "Cannot write c:\\cup\\utils.dat: it is a directory"},
        {"c:\\cup\\utils.dat", true, "Cannot write c:\\cup\\utils.dat: it is a directory"},
        {"c:\\cup\\pipe.dat", false, "Cannot write c:\\cup\\pipe.dat: it is not a file"},
        {"c:\\none\\utils.dat", false, "Cannot write c:\\none\\utils.dat: path not found"},
        {"c:\\cup\\notes.txt\\x.dat", false, "Cannot write c:\\cup\\notes.txt\\x.dat: path not found"},
    };
    // A row with no refusal expects "no error", which message_of gives when check_writable
    // returns.
    for (const row& r : rows)
        EXPECT_EQ(message_of([&] { files::check_writable(r.path, r.made_anew); }),
                  *r.refusal ? r.refusal : "no error")
            << r.path << (r.made_anew ? " made anew" : "");
    // The rows that passed must have left no trace either: the old content stays and the two new
    // names are still not on disk.
    EXPECT_EQ(get("cup/events.mdb"), "old");
    EXPECT_FALSE(std::filesystem::exists(root_ / "cup" / "new.mdb"));
    EXPECT_FALSE(std::filesystem::exists(root_ / "cup" / "new.dat"));

    // A read-only file is refused either way; in a read-only directory a file is written
    // where it stands but is neither made nor deleted and made anew.
    {
        read_only_scope ro(root_ / "cup" / "events.mdb");
        // The checks are made only while the read-only state really holds.
        if (ro.holds()) {
            for (bool anew : {false, true})
                EXPECT_EQ(message_of([&] { files::check_writable("c:\\cup\\events.mdb", anew); }),
                          "Cannot write c:\\cup\\events.mdb: access denied");
        }
    }
    {
        // The scope on the file has ended by now, so here the file can be written and only its
        // directory is closed. Making or deleting a file changes the directory, while writing in
        // place does not; hence the same file passes without made_anew and is refused with it.
        read_only_scope ro(root_ / "cup");
        if (ro.holds()) {
            EXPECT_EQ(message_of([] { files::check_writable("c:\\cup\\events.mdb"); }), "no error");
            EXPECT_EQ(message_of([] { files::check_writable("c:\\cup\\events.mdb", true); }),
                      "Cannot write c:\\cup\\events.mdb: access denied");
            EXPECT_EQ(message_of([] { files::check_writable("c:\\cup\\new.dat"); }),
                      "Cannot write c:\\cup\\new.dat: access denied");
        }
    }
    EXPECT_EQ(get("cup/events.mdb"), "old");
}

TEST_F(services, listings_match_patterns_without_regard_to_case)
{
    for (const char* name : {"events.MDB", "players.mdb", "notes.txt", ".hidden.mdb", "SEevent01.idx",
                             "seEVENT12.IDX", "SEevent1.idx", "SEevent123.idx", "README", "Zeta.mdb"})
        put(std::string("d/") + name);
    // Its name matches *.mdb, so it would show up below if list_files took directories for files.
    std::filesystem::create_directories(root_ / "d" / "x.mdb");
    std::filesystem::create_directories(root_ / "d" / "beta");
    std::filesystem::create_directories(root_ / "d" / "Alpha");
    std::filesystem::create_directories(root_ / "d" / ".cache");

    using list = std::vector<std::string>;
    // The order disregards case too: by byte values "Zeta.mdb" would come before "events.MDB".
    EXPECT_EQ(files::list_files("c:\\d", "*.mdb"), (list{"events.MDB", "players.mdb", "Zeta.mdb"}));
    // Each question mark stands for exactly one character, so SEevent1.idx and SEevent123.idx are
    // left out. The backslash at the end of the directory makes no difference.
    EXPECT_EQ(files::list_files("c:\\D\\", "SEevent??.idx"), (list{"SEevent01.idx", "seEVENT12.IDX"}));
    EXPECT_EQ(files::list_files("c:\\d", "readme.*"), (list{"README"}));
    // Ten files were put there; the one whose name starts with a dot is not listed, which leaves
    // nine. README counts although it has no dot.
    EXPECT_EQ(files::list_files("c:\\d", "*.*").size(), 9u);
    EXPECT_EQ(files::list_files("c:\\d", "n?tes.TXT"), (list{"notes.txt"}));
    EXPECT_EQ(files::list_files("c:\\d", "*.xls"), list{});
    EXPECT_EQ(files::list_directories("c:\\d"), (list{"Alpha", "beta", "x.mdb"}));
    // A missing directory throws, unlike a pattern that matches nothing, which gives an empty
    // list.
    EXPECT_EQ(message_of([] { files::list_files("c:\\nowhere", "*.*"); }),
              "Cannot read directory c:\\nowhere: not found");
}

}  // namespace
