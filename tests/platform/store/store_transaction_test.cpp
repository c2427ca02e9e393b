// Transactions: a handle keeps its writes from open to close, an action makes the
// writes of every file it opened land together or not at all, an error abandons them,
// a killed process leaves its files as they were, and another process cannot open a
// file this one holds.
#include "store_fixture.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <thread>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace store_test;
using store::error_kind;

long count_rows(const std::string& file, const std::string& table)
{
    auto db = store::database::open(file);
    auto rs = db.open_table(table);
    long n = rs.record_count();
    db.close();
    return n;
}

// Runs this test program again as a child doing `job` (see child_job below).
pid_t spawn_child(const std::string& job)
{
    pid_t pid = fork();
    if (pid == 0) {
        setenv("STORE_TEST_CHILD", job.c_str(), 1);
        execl("/proc/self/exe", "store_child", static_cast<char*>(nullptr));
        _exit(99);
    }
    return pid;
}

int wait_child(pid_t pid)
{
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

bool wait_for_file(const std::string& file, pid_t pid)
{
    for (int i = 0; i < 6000; ++i) {
        if (std::filesystem::exists(file)) return true;
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

std::vector<std::string> split(const std::string& s)
{
    std::vector<std::string> parts;
    std::size_t start = 0, bar;
    while ((bar = s.find('|', start)) != std::string::npos) {
        parts.push_back(s.substr(start, bar - start));
        start = bar + 1;
    }
    parts.push_back(s.substr(start));
    return parts;
}

// The child's side. Jobs: "open|file|free" tries to open a file and exits 0 when it is
// refused as in use (naming the file), 1 when it opens; "hold|file|ready" opens a file
// and waits to be killed; "crash|a|b|ready" writes into two files inside one action
// and says when it is well under way, then goes on writing until it is killed.
// It runs before the tests start, and ends the process.
bool child_job()
{
    const char* job = std::getenv("STORE_TEST_CHILD");
    if (!job) return false;
    auto p = split(job);
    if (p[0] == "open") {
        // Once as a file of its own, once joining an action that holds another file.
        int refused = 0, other = 0;
        auto attempt = [&](auto&& open) {
            try {
                open();
            } catch (const store::error& e) {
                (e.kind() == error_kind::file_in_use && e.file() == p[1] ? refused : other)++;
            }
        };
        attempt([&] { store::database::open(p[1]).close(); });
        attempt([&] {
            store::action act;
            auto free = store::database::open(p[2]);
            store::database::open(p[1]).close();
        });
        std::_Exit(other ? 2 : refused == 2 ? 0 : refused == 0 ? 1 : 3);
    }
    if (p[0] == "read") {
        // "read|file|sql|rows": reads with plain SQLite, read-only, and exits 0 when the
        // query's first column is `rows` (joined by ','), 1 when it is something else.
        sqlite3* db = nullptr;
        std::string got;
        int rc = sqlite3_open_v2(p[1].c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* st = nullptr;
        if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db, p[2].c_str(), -1, &st, nullptr);
        while (rc == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            got += (got.empty() ? "" : ",") + std::string(t ? t : "<null>");
        }
        if (rc == SQLITE_OK) rc = sqlite3_finalize(st);
        sqlite3_close(db);
        std::_Exit(rc != SQLITE_OK ? 2 : got == p[3] ? 0 : 1);
    }
    if (p[0] == "hold") {
        auto db = store::database::open(p[1]);
        std::ofstream(p[2]) << "ready";
        std::this_thread::sleep_for(std::chrono::seconds(60));
        std::_Exit(3);
    }
    if (p[0] == "crash") {
        // Little memory for the page cache, so the action's pages soon go to the files
        // themselves (with their old contents in the journals) as in a large import.
        sqlite3_soft_heap_limit64(1 << 20);
        store::action act;
        auto a = store::database::open(p[1]);
        auto b = store::database::open(p[2]);
        auto ra = a.open_table("Players");
        auto rb = b.open_table("teams");
        for (int i = 1;; ++i) {
            add(ra, {{"playernum", 1000 + i}, {"lname", std::string(30, 'x')}, {"fullname", std::string(50, 'y')}});
            add(rb, {{"recordid", "r" + std::to_string(i)}, {"teamname", std::string(200, 'z')}});
            if (i == 20000) std::ofstream(p[3]) << "ready";
        }
    }
    std::_Exit(4);
}

[[maybe_unused]] const bool is_child = child_job();

class store_transactions : public store_dir {};

TEST_F(store_transactions, close_commits_and_an_error_abandons_the_handles_writes)
{
    const auto file = make("players.mdb", players_def());
    {
        auto db = store::database::open(file);
        auto rs = db.open_table("Players");
        add(rs, {{"playernum", 1}});
        db.close();
    }
    EXPECT_EQ(count_rows(file, "Players"), 1);
    try {
        auto db = store::database::open(file);
        auto rs = db.open_table("Players");
        add(rs, {{"playernum", 2}});
        add(rs, {{"playernum", 3}});
        throw std::runtime_error("the operation fails");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(count_rows(file, "Players"), 1);
    // Nothing lingers beside the file.
    EXPECT_EQ(files(), std::vector<std::string>{"players.mdb"});
}

TEST_F(store_transactions, an_action_lands_all_its_files_together_or_none)
{
    const auto players = make("players.mdb", players_def());
    const auto teams = make("dblsteam.mdb", teams_def());
    auto write_both = [&](int n) {
        auto pdb = store::database::open(players);
        auto p = pdb.open_table("players");
        add(p, {{"playernum", n}});
        pdb.close();  // inside an action this only lets go of the handle
        auto tdb = store::database::open(teams);
        auto t = tdb.open_table("teams");
        add(t, {{"recordid", "r" + std::to_string(n)}});
        // The first file again, inside the same action: its write is there to read.
        auto again = store::database::open(players);
        auto p2 = again.open_table("players");
        p2.set_index("primarykey");
        p2.seek("=", n);
        EXPECT_FALSE(p2.no_match());
        again.close();
        tdb.close();
    };
    {
        store::action act;
        write_both(1);
        {
            store::action inner;  // nested actions join the outer one
            write_both(2);
        }
        EXPECT_EQ(std::filesystem::exists(players + "-journal"), true);  // still one open transaction
    }
    EXPECT_EQ(count_rows(players, "Players"), 2);
    EXPECT_EQ(count_rows(teams, "teams"), 2);

    try {
        store::action act;
        write_both(3);
        throw std::runtime_error("the action fails after writing");
    } catch (const std::runtime_error&) {
    }
    {
        store::action act;
        write_both(4);
        act.rollback();
    }
    {
        // A failure caught inside the action still abandons the whole action.
        store::action act;
        write_both(5);
        try {
            auto db = store::database::open(players);
            auto rs = db.open_table("players");
            add(rs, {{"playernum", 6}});
            throw std::runtime_error("half way");
        } catch (const std::runtime_error&) {
        }
    }
    EXPECT_EQ(count_rows(players, "Players"), 2);
    EXPECT_EQ(count_rows(teams, "teams"), 2);

    // A file made inside an action lands with it, or is gone with it. (Made first, it
    // starts the action's transaction; made after another file, it joins it.)
    for (bool first : {true, false}) {
        for (bool keep : {true, false}) {
            SCOPED_TRACE(std::string(first ? "made first" : "made second") + (keep ? ", kept" : ", abandoned"));
            std::filesystem::remove(path("new.mdb"));
            try {
                store::action act;
                store::database other;
                if (!first) other = store::database::open(teams);
                auto db = store::create_database(path("new.mdb"));
                db.create_table(players_def());
                auto rs = db.open_table("Players");
                add(rs, {{"playernum", 1}});
                db.close();
                if (!keep) throw std::runtime_error("abandon");
            } catch (const std::runtime_error&) {
            }
            EXPECT_EQ(std::filesystem::exists(path("new.mdb")), keep);
            if (keep) {
                EXPECT_EQ(count_rows(path("new.mdb"), "players"), 1);
            }
        }
    }
    std::filesystem::remove(path("new.mdb"));
    EXPECT_EQ(files(), (std::vector<std::string>{"dblsteam.mdb", "players.mdb"}));
}

TEST_F(store_transactions, another_process_cannot_open_a_file_while_this_one_has_it_open)
{
    const auto players = make("players.mdb", players_def());
    const auto teams = make("dblsteam.mdb", teams_def());
    const auto events = make("events.mdb", players_def());
    const auto free = make("free.mdb", players_def());
    store::release_connections();  // the other process is to open free.mdb
    {
        // Held by a handle of its own, and held as a file joined to an action.
        auto db = store::database::open(players);
        EXPECT_EQ(wait_child(spawn_child("open|" + players + "|" + free)), 0);
        store::action act;
        auto first = store::database::open(events);
        auto joined = store::database::open(teams);
        EXPECT_EQ(wait_child(spawn_child("open|" + teams + "|" + free)), 0);
    }
    // Closed, the file's connection is kept for the next open here but holds no lock:
    // the other process opens it, and so it does once the connection is released.
    EXPECT_EQ(wait_child(spawn_child("open|" + players + "|" + free)), 1);
    store::release_file(players);
    EXPECT_EQ(wait_child(spawn_child("open|" + players + "|" + free)), 1);
    store::release_connections();

    // The other way round: a file the child holds is refused here, by name, both as a
    // file of its own and as one that would join an action; what this process holds
    // meanwhile goes on working.
    const auto ready = path("ready");
    pid_t child = spawn_child("hold|" + players + "|" + ready);
    ASSERT_TRUE(wait_for_file(ready, child));
    auto e = error_of([&] { store::database::open(players); });
    EXPECT_EQ(e.kind(), error_kind::file_in_use);
    EXPECT_EQ(e.file(), players);
    {
        store::action act;
        auto tdb = store::database::open(teams);
        auto t = tdb.open_table("teams");
        e = error_of([&] { store::database::open(players); });
        EXPECT_EQ(e.kind(), error_kind::file_in_use);
        add(t, {{"recordid", "still works"}});
    }
    kill(child, SIGKILL);
    wait_child(child);
    EXPECT_EQ(count_rows(teams, "teams"), 1);
    EXPECT_EQ(count_rows(players, "Players"), 0);
}

TEST_F(store_transactions, a_process_killed_in_the_middle_of_an_action_leaves_its_files_as_they_were)
{
    const auto players = make("players.mdb", players_def());
    const auto teams = make("dblsteam.mdb", teams_def());
    {
        auto db = store::database::open(players);
        auto rs = db.open_table("Players");
        add(rs, {{"playernum", 1}, {"fullname", "KEPT ROW"}});
        db.close();
    }
    store::release_connections();  // the child is to have the files
    const auto size_before = std::filesystem::file_size(players);
    const auto ready = path("ready");
    pid_t child = spawn_child("crash|" + players + "|" + teams + "|" + ready);
    ASSERT_TRUE(wait_for_file(ready, child));
    kill(child, SIGKILL);
    EXPECT_EQ(wait_child(child), -SIGKILL);
    // The action had already written pages into the file itself (its journal holds what
    // they were), so opening it must undo them.
    EXPECT_GT(std::filesystem::file_size(players), size_before);
    EXPECT_TRUE(std::filesystem::exists(players + "-journal"));

    auto db = store::database::open(players);
    auto rs = db.open_table("Players");
    rs.set_index("Name");
    EXPECT_EQ(walk(rs, "fullname"), std::vector<std::string>{"KEPT ROW"});
    EXPECT_EQ(rs.record_count(), 1);
    add(rs, {{"playernum", 2}});
    db.close();
    auto tdb = store::database::open(teams);
    auto t = tdb.open_table("teams");
    EXPECT_EQ(t.record_count(), 0);
    EXPECT_TRUE(t.eof());
    add(t, {{"recordid", "after"}});
    EXPECT_EQ(t.get("recordnum").as_int(), 1);  // the lost action's numbers are not taken either
    tdb.close();
    EXPECT_EQ(count_rows(players, "Players"), 2);
    store::release_connections();  // a kept connection keeps its own journal beside the file
    EXPECT_EQ(files(), (std::vector<std::string>{"dblsteam.mdb", "players.mdb", "ready"}));
}

TEST_F(store_transactions, other_processes_read_the_last_commit_while_this_one_holds_the_files)
{
    const auto players = make("players.mdb", players_def());
    const auto teams = make("dblsteam.mdb", teams_def());
    auto reads = [&](const std::string& file, const std::string& sql, const std::string& rows) {
        return wait_child(spawn_child("read|" + file + "|" + sql + "|" + rows)) == 0;
    };
    const std::string names = "SELECT fullname FROM Players ORDER BY fullname";
    const std::string ids = "SELECT recordid FROM teams ORDER BY recordid";
    {
        store::action act;
        auto a = store::database::open(players);
        auto b = store::database::open(teams);
        auto ra = a.open_table("Players");
        auto rb = b.open_table("teams");
        add(ra, {{"playernum", 1}, {"fullname", "Committed"}});
        add(rb, {{"recordid", "committed"}});
        // Written but not yet committed: a reader sees the files as they were.
        EXPECT_TRUE(reads(players, names, ""));
        EXPECT_TRUE(reads(teams, ids, ""));
    }
    // Held open, by an action of two files and by a handle of its own, with writes pending.
    for (bool in_action : {true, false}) {
        SCOPED_TRACE(in_action ? "action" : "own handle");
        std::optional<store::action> act;
        if (in_action) act.emplace();
        auto a = store::database::open(players);
        auto ra = a.open_table("Players");
        add(ra, {{"playernum", in_action ? 2 : 3}, {"fullname", "Pending"}});
        std::optional<store::database> b;
        if (in_action) {
            b = store::database::open(teams);
            auto rb = b->open_table("teams");
            add(rb, {{"recordid", "pending"}});
        }
        EXPECT_TRUE(reads(players, names, in_action ? "Committed" : "Committed,Pending"));
        EXPECT_TRUE(reads(teams, ids, in_action ? "committed" : "committed,pending"));
        a.close();
        if (b) b->close();
        act.reset();  // commits: readers do not stand in the way of the program's writes
        EXPECT_TRUE(reads(players, names, in_action ? "Committed,Pending" : "Committed,Pending,Pending"));
    }
    EXPECT_EQ(count_rows(players, "Players"), 3);
    EXPECT_EQ(count_rows(teams, "teams"), 2);
}

// A file another connection holds is waited for, and the wait hook is called as each wait
// begins (the program shows the busy pointer from it): an open waits for a writer's
// hold, a commit for a reader in the middle of a read. Given back in time, the file is
// opened and written; held on, the open is refused as in use after its one wait.
TEST_F(store_transactions, a_wait_for_a_held_file_calls_the_wait_hook_as_it_begins)
{
    struct hold_case {
        const char* name;
        const char* hold;  // the other connection's statements; "" for no hold
        int given_back_ms; // when the other connection lets go; -1 after the write
        bool written;
        bool waited;
    };
    const hold_case cases[] = {
        {"not held", "", -1, true, false},
        {"held by a writer throughout", "BEGIN EXCLUSIVE", -1, false, true},
        {"held by a writer for a moment", "BEGIN EXCLUSIVE", 100, true, true},
        {"read by another program while the write commits", "BEGIN; SELECT count(*) FROM Players", 300, true, true},
    };
    const auto file = make("players.mdb", players_def());
    int waits = 0;
    bool waited_while_held = true;
    sqlite3* other = nullptr;
    std::atomic<bool> held{false};
    store::set_wait_hook([&] {
        ++waits;
        waited_while_held = waited_while_held && held;
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store::release_connections();
        waits = 0;
        ASSERT_EQ(sqlite3_open_v2(file.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        if (*c.hold) {
            ASSERT_EQ(sqlite3_exec(other, c.hold, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
            held = true;
        }
        std::thread giver;
        if (c.given_back_ms >= 0)
            giver = std::thread([&, ms = c.given_back_ms] {
                std::this_thread::sleep_for(std::chrono::milliseconds(ms));
                held = false;
                sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
            });
        bool written = false;
        try {
            auto db = store::database::open(file);
            auto rs = db.open_table("Players");
            add(rs, {{"playernum", 1}, {"fullname", c.name}});
            db.close();
            written = true;
        } catch (const store::error& e) {
            EXPECT_EQ(e.kind(), error_kind::file_in_use);
            EXPECT_EQ(e.file(), file);
        }
        if (giver.joinable()) giver.join();
        held = false;
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        EXPECT_EQ(written, c.written);
        EXPECT_EQ(waits > 0, c.waited) << waits << " waits";
        EXPECT_TRUE(waited_while_held);
        if (written) {
            auto db = store::database::open(file);
            auto rs = db.open_table("Players");
            EXPECT_EQ(rs.record_count(), 1);
            rs.move_first();
            rs.remove();
            db.close();
        }
    }
    store::set_wait_hook({});
}

}  // namespace
