#include "elimination/draw_file.h"

#include "../data/data_fixture.h"
#include "data/create.h"
#include "platform/files/files.h"
#include "stopped_rename.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <optional>
#include <string_view>

stopped_rename stop_rename;

extern "C" int rename(const char* from, const char* to) noexcept
{
    if (!stop_rename.onto.empty() && stop_rename.onto == to) {
        if (stop_rename.how == rename_stop::kill) _exit(killed_at_rename);
        errno = EIO;
        return -1;
    }
    using rename_fn = int (*)(const char*, const char*);
    static const auto system_rename = reinterpret_cast<rename_fn>(dlsym(RTLD_NEXT, "rename"));
    return system_rename(from, to);
}

namespace {

class draw_files : public data_test {
protected:
    // What stands in the tournament directory: each file's bytes, "folder" for a folder.
    std::map<std::string, std::string> directory_now() const
    {
        std::map<std::string, std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(host("c:\\quorvex\\")))
            out[e.path().filename().string()] =
                e.is_directory() ? "folder" : files::read_bytes("c:\\quorvex\\" + e.path().filename().string());
        return out;
    }
};

std::vector<std::string> lines(long n, const std::string& each)
{
    return std::vector<std::string>(static_cast<std::size_t>(n), each);
}

}  // namespace

TEST_F(draw_files, written_at_fixed_widths_in_both_bye_forms)
{
    write_draw_file(5, {123, 45, -1, -2}, bye_form::five_digits);
    EXPECT_EQ(files::read_bytes("c:\\quorvex\\SEevent05.idx"), "000123\r\n000045\r\n-00001\r\n-00002\r\n");
    write_draw_file(5, {123, -1}, bye_form::six_digits);
    EXPECT_EQ(files::read_bytes("c:\\quorvex\\SEevent05.idx"), "000123\r\n-000001\r\n");
    write_draw_copy(5, {7, -1}, bye_form::five_digits);
    EXPECT_EQ(files::read_bytes("c:\\quorvex\\SEevent05.txt"), "000007\r\n-00001\r\n");
    EXPECT_TRUE(draw_file_exists(5));
    delete_draw_file(5);
    EXPECT_FALSE(draw_file_exists(5));
    EXPECT_TRUE(files::exists("c:\\quorvex\\SEevent05.txt"));
}

TEST_F(draw_files, both_bye_forms_and_a_final_empty_line_read_alike)
{
    files::write_bytes("c:\\quorvex\\SEevent07.idx", "000123\r\n-00001\r\n-000002\r\n 000004 \r\n\r\n");
    EXPECT_EQ(read_draw_file(7), (std::vector<long>{123, -1, -2, 4}));
}

TEST_F(draw_files, a_file_that_is_no_draw_is_refused)
{
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"000001"},
        lines(3, "000001"),
        lines(2048, "000001"),
        {"000001", "abc"},
        {"000001", ""},
        {"000001", "12x"},
        {"", ""},
    };
    for (const auto& b : bad) EXPECT_THROW(parse_draw_lines(b, "SEevent01.idx"), draw_file_error) << b.size();
    EXPECT_EQ(parse_draw_lines(lines(1024, "-1"), "x").size(), 1024u);
    try {
        parse_draw_lines({"000001", "abc"}, "SEevent01.idx");
    } catch (const draw_file_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "The draw file SEevent01.idx cannot be used: line 2 (\"abc\") is not a number.");
    }
}

// A new draw with its copy is written only when both names can be written: a folder in the
// place of either leaves the other file as it was, byte for byte, and nothing beside them.
TEST_F(draw_files, a_new_draw_and_its_copy_are_written_together_or_not_at_all)
{
    const std::string old_draw = "000101\r\n000102\r\n-00001\r\n-00002\r\n";
    for (const char* in_the_way : {"SEevent05.txt", "SEevent05.idx"}) {
        SCOPED_TRACE(in_the_way);
        files::write_bytes("c:\\quorvex\\SEevent05.idx", old_draw);
        files::write_bytes("c:\\quorvex\\SEevent05.txt", old_draw);
        const std::string path = std::string("c:\\quorvex\\") + in_the_way;
        files::remove_file(path);
        std::filesystem::create_directories(host(path) / "kept");
        const auto before = directory_now();
        try {
            write_new_draw(5, {102, 101, -1, -2}, bye_form::five_digits, true);
            ADD_FAILURE() << "a draw was written over a folder";
        } catch (const files::error& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot write " + path + ": it is a directory");
        }
        EXPECT_EQ(directory_now(), before);
        EXPECT_TRUE(std::filesystem::is_directory(host(path) / "kept"));
        std::filesystem::remove_all(host(path));
    }

    // The draw file's new file cannot be made once the copy's is (the system refuses it its
    // name): the copy's new file goes too, and both old files stand.
    files::write_bytes("c:\\quorvex\\SEevent05.idx", old_draw);
    files::write_bytes("c:\\quorvex\\SEevent05.txt", old_draw);
    const auto before = directory_now();
    stop_rename = {host("c:\\quorvex\\~SEevent05.idx.making").string(), rename_stop::fail};
    try {
        write_new_draw(5, {102, 101, -1, -2}, bye_form::five_digits, true);
        ADD_FAILURE() << "a draw was written without its file";
    } catch (const creation_error& e) {
        EXPECT_EQ(e.file(), "c:\\quorvex\\SEevent05.idx");
        EXPECT_TRUE(std::string(e.what()).ends_with(" Nothing was replaced: the old files stand as they were."))
            << e.what();
    }
    stop_rename = {};
    EXPECT_EQ(directory_now(), before);
}

// The program stopped while it put a new draw and its copy in place (here: as the draw
// file was about to take its name, the copy already in its place) leaves the list of the
// set; the next start puts the draw file in place, so the two hold the same new draw, and
// leaves nothing beside them.
TEST_F(draw_files, a_draw_and_copy_cut_short_are_finished_by_the_next_start)
{
    const std::string old_draw = "000101\r\n000102\r\n-00001\r\n-00002\r\n";
    const std::string new_draw = "000102\r\n-000001\r\n000101\r\n-000002\r\n";
    files::write_bytes("c:\\quorvex\\SEevent05.idx", old_draw);
    files::write_bytes("c:\\quorvex\\SEevent05.txt", old_draw);

    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        stop_rename = {host("c:\\quorvex\\SEevent05.idx").string(), rename_stop::kill};
        try {
            write_new_draw(5, {102, -1, 101, -2}, bye_form::six_digits, true);
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == killed_at_rename) << status;
    EXPECT_EQ(files::read_bytes("c:\\quorvex\\SEevent05.txt"), new_draw);
    EXPECT_EQ(files::read_bytes("c:\\quorvex\\SEevent05.idx"), old_draw);
    EXPECT_TRUE(files::exists("c:\\quorvex\\~replacing.lst"));

    EXPECT_EQ(finish_cut_short_replacements(),
              "The program was stopped while it put new files in place; they are now in place: "
              "c:\\quorvex\\SEevent05.idx.");
    EXPECT_EQ(directory_now(),
              (std::map<std::string, std::string>{{"SEevent05.idx", new_draw}, {"SEevent05.txt", new_draw}}));
    EXPECT_EQ(read_draw_file(5), (std::vector<long>{102, -1, 101, -2}));
    EXPECT_EQ(finish_cut_short_replacements(), std::nullopt);
}
