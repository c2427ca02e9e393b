/*
 * Checks the translation between the program's Windows paths and host paths, in both directions,
 * along with the names it refuses and the way the drive root is chosen. Each test works below the
 * fixture's temporary root_, which stands for c:, while other drives live in root_/.drives under
 * their letter. Two tests change state of the whole process, the current directory and HOME, and
 * put it back before they end.
 */
#include <cstdlib>
#include <optional>

#include "files_fixture.h"

namespace {

using paths = drive_fixture;

TEST_F(paths, windows_paths_map_below_the_drive_root)
{
    put("Quorvex/Utils.DAT", "x");
    std::filesystem::create_directories(root_ / "Quorvex" / "Data");
    const std::filesystem::path q = root_ / "Quorvex";
    struct row {
        const char* in;
        std::filesystem::path want;
    };
    // Each part of a path is looked up on disk by itself: "quorvex" takes the spelling found
    // there, while "nodir" does not exist and stays as typed, along with what follows it.
    const row rows[] = {
        {"c:\\quorvex\\utils.dat", q / "Utils.DAT"},       // found without regard to case
        {"C:\\QUORVEX\\", q},
        {"c:\\\\quorvex\\\\new.DAT", q / "new.DAT"},       // a new file keeps its spelling
        {"c:\\quorvex\\nodir\\X.dat", q / "nodir" / "X.dat"},
        {"c:/quorvex/data", q / "Data"},
        {"c:\\quorvex\\data\\..\\utils.dat", q / "Utils.DAT"},
        {"c:\\.\\quorvex\\.\\utils.dat", q / "Utils.DAT"},
        {"c:\\..\\..\\x", root_ / "x"},                    // never above the drive root
        {"c:\\quorvex \\utils.dat.", q / "Utils.DAT"},      // trailing blanks and dots dropped
        {"\\utils.dat", root_ / "utils.dat"},              // root of the current drive
        {"c:", root_},
        {"c:\\", root_},
        {"D:\\Exports\\a.txt", root_ / ".drives" / "d" / "Exports" / "a.txt"},
        {"/etc/passwd", "/etc/passwd"},                    // a host path as it is
    };
    for (const row& r : rows) EXPECT_EQ(files::host_path(r.in), r.want) << r.in;
    // An empty path stays empty and does not turn into the drive root or the current directory.
    EXPECT_EQ(files::host_path(""), std::filesystem::path());

    // The exact spelling wins over another one differing in case.
    put("Quorvex/UTILS.dat", "y");
    EXPECT_EQ(files::host_path("c:\\quorvex\\UTILS.dat"), q / "UTILS.dat");
    // Utils.DAT and UTILS.dat both match and neither is spelled exactly so. "T" (0x54) sorts
    // before "t" (0x74), so UTILS.dat is taken, whatever order the directory is listed in.
    EXPECT_EQ(files::host_path("c:\\quorvex\\utils.dat"), q / "UTILS.dat");  // first by byte order

    // Accented names compare without regard to case as well.
    std::filesystem::create_directories(root_ / "Équipe");
    EXPECT_EQ(files::host_path("c:\\équipe"), root_ / "Équipe");
}

TEST_F(paths, relative_paths_follow_the_current_directory)
{
    put("Work/List.txt");
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(root_);
    const std::filesystem::path got = files::host_path("work\\list.txt");
    // Put back before the check and before the fixture removes root_, so that the process is not
    // left in a deleted directory.
    std::filesystem::current_path(before);
    EXPECT_EQ(got, root_ / "Work" / "List.txt");
}

TEST_F(paths, names_no_file_may_have_are_refused)
{
    // The lengths are given because a string built from a plain literal ends at the first zero
    // byte: "c:\a\0b" would arrive as the valid name "c:\a".
    for (const std::string& bad : {std::string("c:\\a?b"), std::string("c:\\a*"), std::string("c:\\x:y"),
                                  std::string("c:\\a|b"), std::string("c:\\a\0b", 7), std::string("/tmp/a\0b", 8),
                                  std::string("c:\\tab\there")}) {
        EXPECT_THROW(files::host_path(bad), files::error) << bad;
        // exists() answers false for a name that host_path refuses, so callers can ask about any
        // text without catching errors.
        EXPECT_FALSE(files::exists(bad)) << bad;
    }
    try {
        files::host_path("c:\\what?");
        FAIL();
    } catch (const files::error& e) {
        // The error carries the path as the caller wrote it and not its host form.
        EXPECT_EQ(e.path(), "c:\\what?");
        EXPECT_NE(std::string(e.what()).find("c:\\what?"), std::string::npos);
    }
}

TEST_F(paths, host_paths_back_to_the_program_form)
{
    EXPECT_EQ(files::windows_path(root_ / "Quorvex" / "Utils.DAT"), "c:\\Quorvex\\Utils.DAT");
    EXPECT_EQ(files::windows_path(root_), "c:\\");
    EXPECT_EQ(files::windows_path(root_ / ".drives" / "d" / "x"), "d:\\x");
    EXPECT_EQ(files::windows_path(root_ / ".drives" / "d"), "d:\\");
    // A host path outside the root has no drive form and comes back unchanged.
    EXPECT_EQ(files::windows_path("/somewhere/else"), "/somewhere/else");

    std::filesystem::create_directories(root_ / ".drives" / "d");
    std::filesystem::create_directories(root_ / ".drives" / "Z");
    std::filesystem::create_directories(root_ / ".drives" / "notadrive");
    // "c" is listed although .drives has no directory for it, "Z" is given in lower case, and
    // "notadrive" is passed over because its name is longer than one letter.
    EXPECT_EQ(files::drive_letters(), (std::vector<std::string>{"c", "d", "z"}));
}

#ifndef _WIN32
TEST_F(paths, drive_root_defaults_to_home_read_at_each_call)
{
    const char* old = std::getenv("HOME");
    // The value is copied, since the pointer from getenv may no longer hold after setenv changes
    // the variable.
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    // The fixture has set a root of its own; without clearing it HOME would not be looked at.
    files::set_drive_root({});
    ::setenv("HOME", (root_ / "h1").c_str(), 1);
    EXPECT_EQ(files::drive_root(), root_ / "h1");
    ::setenv("HOME", (root_ / "h2").c_str(), 1);
    EXPECT_EQ(files::host_path("c:\\x"), root_ / "h2" / "x");
    ::unsetenv("HOME");
    EXPECT_THROW(files::drive_root(), files::error);
    EXPECT_FALSE(files::exists("c:\\"));
    // If HOME was not set at the start, it stays unset.
    if (saved) ::setenv("HOME", saved->c_str(), 1);
}
#endif

}  // namespace
