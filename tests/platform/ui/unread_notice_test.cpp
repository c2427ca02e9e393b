// The notice of results a screen could not read names the file the failure names, as the
// program names its files, and says so in plain words when the failure names none.
#include "platform/files/files.h"
#include "platform/store/store.h"
#include "platform/ui/unread_notice.h"
#include "support/qt/fixture.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace {

class unread_notice_test : public screen_test {};

template <class E>
std::exception_ptr thrown(const E& e)
{
    try {
        throw e;
    } catch (...) {
        return std::current_exception();
    }
}

TEST_F(unread_notice_test, names_the_file_the_failure_names)
{
    struct failure_case {
        const char* name;
        std::exception_ptr failure;
        std::string shown;
    };
    const std::string after = " The round is not shown. Read it again.";
    const failure_case cases[] = {
        {"held table file", thrown(store::error(store::error_kind::file_in_use, "c:\\quorvex\\scores.mdb")),
         "Results not read: c:\\quorvex\\scores.mdb could not be read." + after},
        {"missing table file", thrown(store::error(store::error_kind::file_missing, "c:\\quorvex\\events.mdb")),
         "Results not read: c:\\quorvex\\events.mdb could not be read." + after},
        {"file service", thrown(files::error("cannot read c:\\quorvex\\SEevent01.idx", "c:\\quorvex\\SEevent01.idx")),
         "Results not read: c:\\quorvex\\SEevent01.idx could not be read." + after},
        {"no file named", thrown(std::runtime_error("out of memory")),
         "Results not read: the stored results could not be read." + after},
        {"nothing thrown", std::exception_ptr(), "Results not read: the stored results could not be read." + after},
    };
    ui::unread_notice notice;
    EXPECT_TRUE(notice.isHidden());
    for (const failure_case& c : cases) {
        SCOPED_TRACE(c.name);
        notice.show_unread(c.failure, "The round is not shown.", "Read it again.");
        EXPECT_EQ(notice.caption(), c.shown);
        EXPECT_FALSE(notice.isHidden());
        notice.show_read();
        EXPECT_TRUE(notice.isHidden());
        EXPECT_EQ(notice.caption(), "");
    }
}

}  // namespace
