// The desktop's opener is judged by how it ends, not only by its start.
#include "platform/ui/document_opener.h"
#include "support/qt/fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(document_opener, an_opener_is_judged_by_its_exit_status)
{
    struct opener_case {
        std::string program;
        std::vector<std::string> arguments;
        bool opened;
    };
    const std::vector<opener_case> cases{
        {"sh", {"-c", "exit 0"}, true},
        {"sh", {"-c", "exit 3"}, false},               // no program takes the file
        {"sh", {"-c", "kill -9 $$"}, false},           // the opener crashes
        {"no-such-opener-program", {}, false},         // it cannot be started
        {"sh", {"-c", "sleep 2"}, true},               // it waits on the program it started
    };
    for (const opener_case& c : cases)
        EXPECT_EQ(ui::run_opener(c.program, c.arguments, 300), c.opened) << c.program << " " << c.arguments.size();
}
