/*
 * Checks reading and writing of text by lines and of raw bytes whole. Text is UTF-8 in the program
 * and one byte a character in the file, with CR LF written after each line. A text_writer gathers
 * its output in a temporary file beside the target, and only close() puts it in place, so leaving
 * the writer's scope without close() keeps the old file. The tests compare the bytes on disk and
 * look for temporary files left over.
 */
#include "files_fixture.h"

#ifndef _WIN32
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

using text_files = drive_fixture;
using lines = std::vector<std::string>;

TEST_F(text_files, lines_end_at_cr_lf_cr_or_lf)
{
    struct row {
        std::string bytes;
        lines want;
    };
    // CR LF is taken as one ending before a lone CR or LF is considered. So "a\r\r\nb" has two
    // endings, CR and CR LF, with an empty line between, and "a\n\rb" also has two, as LF CR is no
    // pair. A last line needs no ending, and an ending at the very end adds no further line.
    const row rows[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"", {}},
        {"\r\n", {""}},
        {"Jos\xE9\t\x80\r\n", {"José\t€"}},
    };
    for (const row& r : rows) {
        put("in.txt", r.bytes);
        EXPECT_EQ(files::read_lines("c:\\IN.TXT"), r.want) << r.bytes;
    }
    EXPECT_THROW(files::read_lines("c:\\missing.txt"), files::error);
}

TEST_F(text_files, written_with_cr_lf_in_the_code_page)
{
    files::write_lines("c:\\Out.txt", {"José", "", "€5", "日本"});
    // A character the code page lacks becomes one question mark, so two characters give two. The
    // literal is split after \x80 because the 5 would otherwise be read as a further hex digit.
    EXPECT_EQ(get("Out.txt"), "Jos\xE9\r\n\r\n\x80" "5\r\n??\r\n");
    files::write_lines("c:\\OUT.TXT", {"again"});  // replaces the file found without regard to case
    EXPECT_EQ(get("Out.txt"), "again\r\n");
    EXPECT_FALSE(std::filesystem::exists(root_ / "OUT.TXT"));

    {
        files::text_writer w("c:\\out.txt", files::text_writer::mode::append);
        // write() leaves the line open and line() ends it, so both calls make the single line "x =
        // 1".
        w.write("x = ");
        w.line("1");
        w.close();
    }
    EXPECT_EQ(get("Out.txt"), "again\r\nx = 1\r\n");
    {
        files::text_writer w("c:\\new.txt", files::text_writer::mode::append);  // append to nothing
        w.line("first");
        w.close();
    }
    EXPECT_EQ(get("new.txt"), "first\r\n");
}

TEST_F(text_files, nothing_reaches_the_file_until_close)
{
    put("master.txt", "old\r\n");
    try {
        files::text_writer w("c:\\master.txt");
        w.line("half");
        // The writer is destroyed while the exception passes through, without close().
        throw std::runtime_error("the export failed half way");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(get("master.txt"), "old\r\n");
    {
        files::text_writer w("c:\\master.txt");
        // Leaving the scope in the normal way must not complete the file either.
        w.line("never closed");
    }
    EXPECT_EQ(get("master.txt"), "old\r\n");
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root_), std::filesystem::directory_iterator()), 1);

    try {
        files::write_lines("c:\\nodir\\x.txt", {"a"});
        FAIL();
    } catch (const files::error& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot write c:\\nodir\\x.txt: path not found");
        EXPECT_EQ(e.path(), "c:\\nodir\\x.txt");
    }
    EXPECT_THROW(files::write_lines("c:\\", {"a"}), files::error);
}

#ifndef _WIN32
// A program killed while it writes leaves its temporary file; the next writing of that
// file removes it. Temporary files of a running program, of other files and of other
// name forms stay.
TEST_F(text_files, a_temporary_file_left_by_a_killed_writer_is_removed_by_the_next)
{
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The child keeps its writer open until SIGKILL, which runs no destructors, so the
        // temporary file stays behind.
        files::text_writer w("c:\\labels.txt");
        w.line("half way");
        for (;;) ::pause();
    }
    auto temps = [&] {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(root_))
            if (e.path().filename().string().rfind(".labels.txt.", 0) == 0) names.push_back(e.path().filename().string());
        return names;
    };
    // Waits at most 500 * 10 ms = 5 seconds for the child's file to appear.
    for (int i = 0; i < 500 && temps().empty(); ++i) ::usleep(10000);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // The child has been waited for by now. Before that a killed process still has its number, and
    // its file could pass for that of a running program.
    const std::vector<std::string> left = temps();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].rfind(".labels.txt." + std::to_string(child) + "-", 0), 0u) << left[0];

    // Of this process, no writer holding it (a run before a restart gave the same number).
    const std::string mine = ".labels.txt." + std::to_string(::getpid()) + "-99999.tmp";
    put(mine, "old");
    // Not of this name form or of another file, or of a program that runs (process 1).
    const std::string kept[] = {".labels.txt.1-0.tmp", ".labels.txt.x-1.tmp", ".labels.txt.12-.tmp",
                                ".other.txt." + std::to_string(child) + "-1.tmp",
                                "labels.txt." + std::to_string(child) + "-1.tmp", ".labels.txt.bak"};
    for (const std::string& k : kept) put(k, "keep");

    {
        // Opened before write_lines, so that its temporary file is there when the second writer
        // clears up.
        files::text_writer open_one("c:\\labels.txt");  // this process's own, held: stays
        files::write_lines("c:\\labels.txt", {"whole"});
        EXPECT_EQ(get("labels.txt"), "whole\r\n");
        EXPECT_EQ(temps().size(), 1u + 4u);  // the held one and the four kept of this name
    }
    for (const std::string& k : kept) EXPECT_EQ(get(k), "keep") << k;
    // Both leftovers are gone: the one of the dead child and the one that no writer of this
    // process held.
    EXPECT_FALSE(std::filesystem::exists(root_ / left[0]));
    EXPECT_FALSE(std::filesystem::exists(root_ / mine));
}

TEST_F(text_files, a_read_only_file_is_refused_and_kept)
{
    const std::filesystem::path p = put("ro.txt", "keep\r\n");
    std::filesystem::permissions(p, std::filesystem::perms::owner_read);
    // Some accounts may write in spite of the permissions, and then nothing would be refused.
    // Opening for append tests this without changing the content.
    if (FILE* probe = std::fopen(p.c_str(), "ab")) {
        std::fclose(probe);
        GTEST_SKIP() << "running with rights that ignore file permissions";
    }
    EXPECT_THROW(files::write_lines("c:\\ro.txt", {"new"}), files::error);
    EXPECT_EQ(get("ro.txt"), "keep\r\n");
}
#endif

TEST_F(text_files, raw_bytes_whole)
{
    // The length is given because the text would otherwise end at its zero byte.
    const std::string bytes("a\0b\r\n\xFF", 6);
    files::write_bytes("c:\\raw.bin", bytes);
    EXPECT_EQ(files::read_bytes("c:\\RAW.BIN"), bytes);
    const std::filesystem::path p = root_ / "raw.bin";
    // Permissions unlike the usual ones for a new file, so that a replacement which failed to take
    // them over would show.
    std::filesystem::permissions(p, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                        std::filesystem::perms::group_read);
    files::write_bytes("c:\\raw.bin", "x");
    EXPECT_EQ(std::filesystem::status(p).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);  // the file keeps its permissions
}

}  // namespace
