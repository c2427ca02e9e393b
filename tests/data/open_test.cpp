/*
 * Tests the functions that open a table through a shared database and cursor and hand back a pair
 * that keeps them open. A pair closes when it leaves its scope, so the tests use nested blocks to
 * end one opening before the next. They cover the starting row and index, the refusal of a second
 * opening, the naming of the file in errors, and the loss of unsaved rows when an exception passes
 * through.
 */
#include "data/create.h"
#include "data/open.h"
#include "data_fixture.h"
#include "platform/text/text.h"

#include <fstream>
#include <functional>

namespace {

class open_operations : public data_test {
protected:
    void SetUp() override
    {
        data_test::SetUp();
        make_players_table();
    }
};

// Reads from the row the cursor stands on, without moving to the first, so the result shows both
// where opening left the cursor and the order of its index. The cursor is at the end afterwards.
std::vector<long> walk(store::table& rs, const char* field)
{
    std::vector<long> out;
    for (; !rs.eof(); rs.move_next()) out.push_back(rs[field].as_int());
    return out;
}

// Needs players_rs open already. The full name is the last name, a space and the first name, which
// is the form the seek by name looks for.
void add_player(long num, const char* lname, const char* fname)
{
    players_rs.add_new();
    players_rs.set("playernum", num);
    players_rs.set("lname", lname);
    players_rs.set("fname", fname);
    players_rs.set("fullname", std::string(lname) + " " + fname);
    players_rs.update();
}

TEST_F(open_operations, each_stands_on_the_first_row_of_its_index)
{
    {
        auto events = open_events();
        EXPECT_TRUE(events_rs.eof());  // empty table: at the end at once
        // Added out of order, so that reading back 1, 2, 3 can only come from the index. Leaving
        // the block normally keeps the rows for the next opening.
        for (int n : {3, 1, 2}) {
            events_rs.add_new();
            events_rs.set("EventNum", n);
            events_rs.update();
        }
    }
    {
        auto events = open_events();
        EXPECT_EQ(walk(events_rs, "EventNum"), (std::vector<long>{1, 2, 3}));
    }
    {
        auto players = open_players();
        // Entered as 30, 10, 20, while the number index gives 10, 20, 30 and the name index 30,
        // 20, 10. The three orders differ, so a wrong index cannot pass.
        add_player(30, "ADAMS", "Zed");
        add_player(10, "young", "amy");
        add_player(20, "Brown", "Al");
    }
    {
        auto players = open_players();
        EXPECT_EQ(walk(players_rs, "playernum"), (std::vector<long>{10, 20, 30}));
    }
    {
        auto players = open_players_by_name();
        EXPECT_EQ(walk(players_rs, "playernum"), (std::vector<long>{30, 20, 10}));
        // The stored name is "ADAMS Zed"; finding it in lower case shows that the name index
        // ignores case.
        players_rs.seek("=", "adams zed");
        ASSERT_FALSE(players_rs.no_match());
        EXPECT_EQ(players_rs["playernum"].as_int(), 30);
    }
}

TEST_F(open_operations, reach_every_table_by_the_names_they_pass)
{
    // The two schedule files belong to the time schedule; a stand-in of one row and of
    // two rows tells them apart.
    const store::table_def timesch{"timesch", {{"recordid", store::field_type::text, 10}},
                                   {{"PrimaryKey", "recordid", true, true}}};
    for (auto [file, rows] : {std::pair{"timesch.mdb", 1}, std::pair{"temp_timesch.mdb", 2}}) {
        store::database db = store::create_database(files::host_path(tournament_path + file).string());
        db.create_table(timesch);
        store::table t = db.open_table("timesch");
        // Counts down so that record 2 is added before record 1; meeting "1" first later proves
        // key order rather than order of entry.
        for (int i = rows; i >= 1; --i) {
            t.add_new();
            t.set("recordid", std::to_string(i));
            t.update();
        }
        db.close();
    }
    struct case_t {
        table_pair (*open)();
        store::table* rs;
        long rows;
        // Stays null for the tables expected to be empty, where there is no first row to compare.
        const char* key = nullptr;    // the key field and its first value in walk order
        const char* first = nullptr;
    };
    const case_t cases[] = {
        {open_membership_types, &member_rs, 9, "MemberType", "01"}, {open_tourny, &tourny_rs, 0},
        {open_scores, &scores_rs, 0}, {open_scores_second, &scores2_rs, 0},
        {open_rrgroups, &rrgroups_rs, 0}, {open_teams, &teams_rs, 0},
        {open_timesch, &timesch_rs, 1, "recordid", "1"},
        {open_temp_timesch, &timesch_rs, 2, "recordid", "1"},
    };
    for (const auto& c : cases) {
        // The pair ends with each pass of the loop. The two schedule cases depend on this, since
        // both open through timesch_rs and the second would otherwise be refused.
        auto pair = c.open();
        EXPECT_TRUE(c.rs->is_open());
        EXPECT_TRUE(text::equal_ignoring_case(c.rs->index(), "PrimaryKey")) << c.rs->index();
        EXPECT_EQ(c.rs->record_count(), c.rows);
        EXPECT_EQ(c.rs->eof(), c.rows == 0);
        if (c.first) {
            EXPECT_EQ(c.rs->get(c.key).as_text(), c.first);  // first in key order
        }
    }
    EXPECT_FALSE(member_rs.is_open());  // closed when each pair left its scope
}

TEST_F(open_operations, score_table_opens_twice_side_by_side)
{
    auto first = open_scores();
    auto second = open_scores_second();
    scores_rs.add_new();
    scores_rs.set("recordid", "001R001000001000002");
    scores_rs.update();
    // Closes and reopens the second cursor while the first stays open. The count of 1 shows that a
    // row updated through scores_rs can be seen through scores2_rs before the first pair is
    // closed.
    second.close();
    auto again = open_scores_second();
    EXPECT_EQ(scores2_rs.record_count(), 1);
}

TEST_F(open_operations, opening_a_pair_still_open_is_refused_and_leaves_its_cursor_alone)
{
    {
        auto players = open_players();
        add_player(10, "ADAMS", "Zed");
        add_player(20, "Brown", "Al");
    }
    // The players file opens under two indexes through one pair; so do the two schedule
    // files: each open while the pair is held is refused, naming the table and the file.
    auto players = open_players();
    // Moves off the first row on purpose: a refused opening that reset the cursor would leave it
    // on 10 instead of 20.
    players_rs.move_next();
    ASSERT_EQ(players_rs["playernum"].as_int(), 20);
    // Both functions use players_rs, so the one with the other index must be refused as well.
    for (auto open : {&open_players, &open_players_by_name}) {
        try {
            auto again = open();
            ADD_FAILURE() << "opened twice";
        } catch (const table_already_open& e) {
            EXPECT_EQ(e.table(), "players");
            EXPECT_EQ(e.path(), "c:\\players\\players.mdb");
            EXPECT_NE(std::string(e.what()).find("players.mdb"), std::string::npos) << e.what();
        }
        // The holder's cursor is still open on the row it stood on.
        ASSERT_TRUE(players_rs.is_open());
        EXPECT_EQ(players_rs["playernum"].as_int(), 20);
    }
    // Once the holder closes, the same table opens again, here under the other index.
    players.close();
    auto reopened = open_players_by_name();
    EXPECT_TRUE(players_rs.is_open());
}

TEST_F(open_operations, a_file_it_cannot_open_is_named_with_its_reason_and_nothing_is_left_open)
{
    struct case_t {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*arrange)();
        store::error_kind kind;
    };
    // The cases run in order on the same file, and each arrangement replaces what the one before
    // left. The last copies in a sound database that has no events table, so the file opens but
    // the table is not found.
    const case_t cases[] = {
        {"missing", [] { files::remove_file("c:\\quorvex\\events.mdb"); }, store::error_kind::file_missing},
        {"damaged", [] { files::write_bytes("c:\\quorvex\\events.mdb", std::string(4096, 'x')); },
         store::error_kind::file_damaged},
        {"another table", [] {
             files::write_bytes("c:\\quorvex\\events.mdb", files::read_bytes("c:\\quorvex\\tourny.mdb"));
         }, store::error_kind::no_such_table},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        try {
            auto events = open_events();
            ADD_FAILURE() << "opened";
        } catch (const store::error& e) {
            EXPECT_EQ(e.kind(), c.kind);
            EXPECT_EQ(e.file(), "c:\\quorvex\\events.mdb");
            EXPECT_NE(std::string(e.what()).find("c:\\quorvex\\events.mdb"), std::string::npos) << e.what();
            if (c.kind == store::error_kind::file_damaged) {
                EXPECT_FALSE(e.detail().empty()) << "the reason is kept";
            }
        }
        // Checked after each failure, because the shared objects must be closed before the next
        // case can open them.
        EXPECT_FALSE(events_db.is_open());
        EXPECT_FALSE(events_rs.is_open());
    }
}

TEST_F(open_operations, a_failure_after_the_open_names_the_file_by_the_programs_path)
{
    // Gives true only when the action throws a store::error, and false when it finishes. An
    // exception of another type is not caught here and fails the test.
    const auto refused = [&](const char* what, const std::function<void()>& action) {
        SCOPED_TRACE(what);
        try {
            action();
            return false;
        } catch (const store::error& e) {
            EXPECT_EQ(e.file(), "c:\\quorvex\\events.mdb");
            const std::string said = e.what();
            EXPECT_NE(said.find("c:\\quorvex\\events.mdb"), std::string::npos) << said;
            // The message must show the path as the program writes it, not the folder on the host
            // where the test keeps its files.
            EXPECT_EQ(said.find(root_.string()), std::string::npos) << said;
        }
        // The pair inside the action has been destroyed by the time the catch block runs, so the
        // database must be closed here.
        EXPECT_FALSE(events_db.is_open());
        return true;
    };
    EXPECT_TRUE(refused("a text too long", [] {
        auto events = open_events();
        events_rs.add_new();
        events_rs.set("EventNum", 1);
        events_rs.set("EventName", std::string(31, 'x'));
    }));
    // The action before threw ahead of its update, so the table is still empty and there is no row
    // to edit.
    EXPECT_TRUE(refused("no current row", [] {
        auto events = open_events();
        events_rs.edit();
    }));

    // A file the user made read-only is refused when the action writes.
    const std::filesystem::path p = host("c:\\quorvex\\events.mdb");
    // Permissions are checked when a file is opened, so a connection kept from before could go on
    // writing. Releasing it makes the next opening meet the read-only file.
    store::release_connections();
    std::filesystem::permissions(p, std::filesystem::perms::owner_read);
    // Opening for append tries write access without changing the contents.
    const bool writable = std::ofstream(p, std::ios::app).is_open();  // the superuser writes anyway
    if (!writable) {
        EXPECT_TRUE(refused("a read-only file", [] {
            auto events = open_events();
            events_rs.add_new();
            events_rs.set("EventNum", 1);
            events_rs.update();
            // Closing inside the action lets an error raised by the close itself reach the catch
            // as well.
            events.close();
        }));
    }
    // Gives the owner write access back whether or not the refusal was tested.
    std::filesystem::permissions(p, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(open_operations, a_failed_operation_writes_nothing)
{
    try {
        auto events = open_events();
        events_rs.add_new();
        events_rs.set("EventNum", 1);
        events_rs.update();
        // Thrown after update but with the pair still open, so unwinding ends the pair without a
        // close. The row must then be gone, unlike a block that is left normally, which keeps its
        // rows.
        throw std::runtime_error("the operation fails after writing");
    } catch (const std::runtime_error&) {
    }
    auto events = open_events();
    EXPECT_EQ(events_rs.record_count(), 0);
}

TEST_F(open_operations, file_exists_cases)
{
    // Writing the first record creates the file that is looked for below.
    files::record_file(tournament_path + "quorvex.dat", 200).write(1, "x");
    // A folder counts as existing too, not just a file.
    EXPECT_TRUE(file_exists("c:\\quorvex"));
    EXPECT_TRUE(file_exists("c:\\quorvex\\quorvex.dat"));
    EXPECT_FALSE(file_exists(""));
    EXPECT_FALSE(file_exists("c:\\nowhere\\quorvex.dat"));
}

}  // namespace
