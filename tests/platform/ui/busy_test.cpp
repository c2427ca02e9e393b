// The busy pointer while the table store waits for a file another program holds: the
// program's application fills the store's wait hook, so a wait shows the pointer until
// the program is back in its event loop, and no wait shows nothing.
#include "platform/store/store.h"
#include "platform/ui/busy.h"

#include <QApplication>
#include <QCursor>
#include <QTest>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

namespace {

class busy_wait : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string tmpl = (std::filesystem::temp_directory_path() / "busytest-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        file_ = (dir_ / "tourny.mdb").string();
        auto db = store::create_database(file_);
        db.create_table({"tourny", {{"Playernum", store::field_type::int32}}, {{"PrimaryKey", "Playernum", true, true}}});
        db.close();
        store::release_connections();
    }
    void TearDown() override
    {
        QCoreApplication::processEvents();
        store::release_connections();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    static std::optional<Qt::CursorShape> override_shape()
    {
        const QCursor* c = QApplication::overrideCursor();
        return c ? std::optional(c->shape()) : std::nullopt;
    }

    std::filesystem::path dir_;
    std::string file_;
};

TEST_F(busy_wait, the_busy_pointer_shows_from_a_wait_for_a_held_file_until_the_event_loop_runs)
{
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held" : "free");
        QCoreApplication::processEvents();
        ASSERT_EQ(override_shape(), std::nullopt);
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open_v2(file_.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        if (held) ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        bool refused = false;
        try {
            auto db = store::database::open(file_);
            db.close();
        } catch (const store::error& e) {
            refused = e.kind() == store::error_kind::file_in_use;
        }
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        EXPECT_EQ(refused, held);
        // Still shown while the action goes on (its message about the file comes next).
        EXPECT_EQ(override_shape(), held ? std::optional(Qt::WaitCursor) : std::nullopt);
        QCoreApplication::processEvents();
        EXPECT_EQ(override_shape(), std::nullopt);
        EXPECT_FALSE(ui::input_blocked());
    }
}

// Each wait shows the pointer, not only the first of a session: two actions, each waiting
// for the file another program holds (the first refused, the second opening the file once
// the other program lets go), with the program's event loop idle between them.
TEST_F(busy_wait, every_wait_for_a_held_file_shows_the_busy_pointer_until_the_event_loop_runs)
{
    struct action {
        const char* name;
        int given_back_ms;  // when the other program lets go during the wait; -1: not before the end
    };
    for (const action& a : {action{"refused", -1}, action{"opened after the wait", 100}}) {
        SCOPED_TRACE(a.name);
        QTest::qWait(20);
        ASSERT_EQ(override_shape(), std::nullopt);
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open_v2(file_.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        std::thread giver;
        if (a.given_back_ms >= 0)
            giver = std::thread([other, ms = a.given_back_ms] {
                std::this_thread::sleep_for(std::chrono::milliseconds(ms));
                sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
            });
        bool opened = false;
        try {
            auto db = store::database::open(file_);
            db.close();
            opened = true;
        } catch (const store::error& e) {
            EXPECT_EQ(e.kind(), store::error_kind::file_in_use);
        }
        if (giver.joinable())
            giver.join();
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        EXPECT_EQ(opened, a.given_back_ms >= 0);
        // The action that waited is still under way: the pointer shows.
        EXPECT_EQ(override_shape(), std::optional(Qt::WaitCursor));
        QTest::qWait(20);
        EXPECT_EQ(override_shape(), std::nullopt);
    }
}

}  // namespace
