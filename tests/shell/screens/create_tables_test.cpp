// Create Tables: each button recreates its own table and no other.
#include "shell_fixture.h"

#include "shell/screens/create_tables.h"
#include "shell/screens/main_window.h"

#include "data/create.h"
#include "data/held_numbers.h"
#include "platform/ui/controls.h"
#include "support/held_file.h"
#include "support/plain_sql.h"
#include "support/read_only.h"

#include <QTest>

#include <functional>
#include <iostream>
#include <map>
#include <optional>

#include <csignal>
#include <sys/resource.h>

namespace {

const std::string dir = "c:\\quorvex\\";
const char* const files_of_tournament[] = {"players.mdb", "events.mdb", "tourny.mdb",
                                           "scores.mdb", "rrgroups.mdb", "membshp.mdb",
                                           "dblsteam.mdb"};

std::string erase_question(const std::string& table, long rows)
{
    return "The " + table + " table holds " + std::to_string(rows) + (rows == 1 ? " row" : " rows") +
           ". Creating the table again erases every row. Go on?";
}

class create_tables : public shell_test {
protected:
    void SetUp() override
    {
        shell_test::SetUp();
        make_tournament(dir, "Spring Open");
        add_event(dir, 1, "Open Singles");
    }
    std::map<std::string, std::string> snapshot(const std::string& d) const
    {
        std::map<std::string, std::string> m;
        for (const char* f : files_of_tournament)
            m[f] = exists(d + f) ? bytes_of(d + f) : "";
        return m;
    }
    void click(Create_tables& s, const char* button)
    {
        s.control<ui::command_button>(button)->click();
    }
};

TEST_F(create_tables, each_button_recreates_its_own_table_only)
{
    MDIForm1& w = open_main_window<MDIForm1>();
    struct row {
        const char* button;
        const char* caption;
        const char* file;
        const char* table;
        const char* title;  // nullptr: unchanged
        bool asks = false;  // asked first: the table holds rows
    };
    const char* recreating = "KORBA Tournament Software   -   recreating index for master file";
    const row cases[] = {
        {"Command1", "Events Table", "events.mdb", "Events", recreating, true},
        {"Command3", "Players", "players.mdb", "Players", recreating},
        {"Command5", "Tourny", "tourny.mdb", "tourny", nullptr},
        {"Command7", "scores table", "scores.mdb", "Scores", nullptr},
        {"Command8", "RRGroupings Table", "rrgroups.mdb", "RRGroups", nullptr},
        {"Command2", "Doubles/Team index", "dblsteam.mdb", "teams", nullptr},
    };
    auto& s = ui::show_screen<Create_tables>();
    EXPECT_EQ(s.caption(), "Create Tables");
    for (const row& c : cases) {
        SCOPED_TRACE(c.button);
        EXPECT_EQ(s.control<ui::command_button>(c.button)->caption(), c.caption);
        make_tournament(dir, "Spring Open");
        add_event(dir, 1, "Open Singles");
        const auto before = snapshot(dir);
        w.set_caption("before");
        if (c.asks)
            expect_message(erase_question(c.table, rows_of(dir + c.file, c.table)), ui::answer::yes);
        expect_message("Table created");
        click(s, c.button);
        EXPECT_EQ(w.caption(), c.title ? c.title : "before");
        EXPECT_EQ(rows_of(dir + c.file, c.table), 0);
        const auto after = snapshot(dir);
        for (const char* f : files_of_tournament)
            if (std::string(f) != c.file) {
                EXPECT_EQ(after.at(f), before.at(f)) << f;
            }
    }
    // Pressing a button twice leaves one empty table.
    add_event(dir, 3, "Juniors");
    expect_message(erase_question("Events", rows_of(dir + "events.mdb", "Events")), ui::answer::yes);
    expect_message("Table created");
    click(s, "Command1");
    expect_message("Table created");
    click(s, "Command1");
    EXPECT_EQ(rows_of(dir + "events.mdb", "Events"), 0);
}

TEST_F(create_tables, no_to_the_question_leaves_the_table_and_the_title_as_they_were)
{
    MDIForm1& w = open_main_window<MDIForm1>();
    add_event(dir, 2, "Juniors");
    auto& s = ui::show_screen<Create_tables>();
    w.set_caption("before");
    const auto before = snapshot(dir);
    expect_message(erase_question("Events", 2), ui::answer::no);
    click(s, "Command1");
    EXPECT_EQ(dialogs().history().back().default_button, 2);  // No
    EXPECT_EQ(snapshot(dir), before);
    EXPECT_EQ(rows_of(dir + "events.mdb", "Events"), 2);
    EXPECT_EQ(w.caption(), "before");
}

TEST_F(create_tables, players_are_recreated_in_the_player_data_directory)
{
    make_dir("c:\\players");
    player_path = "c:\\players\\";
    auto& s = ui::show_screen<Create_tables>();
    const std::string old_list = bytes_of(dir + "players.mdb");
    expect_message("Table created");
    click(s, "Command3");
    EXPECT_TRUE(exists("c:\\players\\players.mdb"));
    EXPECT_EQ(rows_of("c:\\players\\players.mdb", "Players"), 0);
    EXPECT_EQ(bytes_of(dir + "players.mdb"), old_list);
}

TEST_F(create_tables, membership_types_are_made_only_when_missing)
{
    MDIForm1& w = open_main_window<MDIForm1>();
    auto& s = ui::show_screen<Create_tables>();
    const std::string kept = bytes_of(dir + "membshp.mdb");
    expect_message("Table created");
    click(s, "Command9");
    EXPECT_EQ(bytes_of(dir + "membshp.mdb"), kept);
    EXPECT_EQ(w.caption(), "Tarnwell Table Tennis Program   -   recreating index for master file");

    std::filesystem::remove(host(dir + "membshp.mdb"));
    expect_message("Table created");
    click(s, "Command9");
    store::database db = open_database(dir + "membshp.mdb");
    store::table rs = db.open_table("member");
    rs.set_index("PrimaryKey");
    const char* amounts[] = {"25", "60", "8", "12", "45", "0", "6", "0", "0"};
    int n = 0;
    for (; !rs.eof(); rs.move_next(), ++n) {
        ASSERT_LT(n, 9);
        EXPECT_EQ(rs["MemberType"].as_text(), "0" + std::to_string(n + 1));
        EXPECT_EQ(text::length(rs["Description"].as_text()), 30);
        EXPECT_EQ(rs["amount"].as_text(), amounts[n]);
    }
    EXPECT_EQ(n, 9);
    rs.close();
    db.close();
}

TEST_F(create_tables, a_file_that_cannot_be_made_is_named_and_nothing_is_reported_made)
{
    tournament_path = "c:\\missing\\";
    auto& s = ui::show_screen<Create_tables>();
    expect_message_containing("c:\\missing\\scores.mdb");
    click(s, "Command7");
    EXPECT_FALSE(s.is_closing());
    // The screen stays usable.
    tournament_path = dir;
    expect_message("Table created");
    click(s, "Command7");
}


// A table file another program holds (a second connection inside BEGIN EXCLUSIVE) is not
// deleted from under it: the button stops, naming the file, and every file of the
// tournament stays byte for byte as it was. Let go, the same click makes the table.
TEST_F(create_tables, a_table_file_another_program_holds_is_named_and_left_as_it_was)
{
    struct held_case {
        const char* button;
        const char* file;
    };
    const held_case cases[] = {
        {"Command7", "scores.mdb"}, {"Command8", "rrgroups.mdb"}, {"Command3", "players.mdb"},
        {"Command1", "events.mdb"}, {"Command5", "tourny.mdb"},   {"Command2", "dblsteam.mdb"},
    };
    auto& s = ui::show_screen<Create_tables>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto before = snapshot(dir);
        {
            held_file held(dir + c.file, file_hold::locked);
            expect_message("The file " + dir + c.file +
                           " is in use by another program.\nThe table was not created; the file is as it was.");
            auto* b = s.control<ui::command_button>(c.button);
            QTest::mouseClick(b, Qt::LeftButton);
        }
        EXPECT_EQ(snapshot(dir), before);
        EXPECT_FALSE(s.is_closing());
    }
    // Given back, the file is made again.
    expect_message("Table created");
    QTest::mouseClick(s.control<ui::command_button>("Command7"), Qt::LeftButton);
    EXPECT_EQ(rows_of(dir + "scores.mdb", "Scores"), 0);
    EXPECT_NE(snapshot(dir)["scores.mdb"], "");
}

// A name in the way of the file made again, found before anything is asked or touched:
// the folder takes no new file, a folder stands where the old file's journal goes before
// the new file takes its name, or what a run cut short left under the new file's name
// (its to remove) is held by another program. The message names it and says the file
// stands; every file of the tournament is byte for byte as it was.
TEST_F(create_tables, a_name_in_the_way_stops_the_button_before_it_asks)
{
    {
        store::database db = open_database(dir + "tourny.mdb");
        store::table rs = db.open_table("tourny");
        rs.add_new();
        rs.set("Playernum", 7);
        rs.update();
        rs.close();
        db.close();
    }
    const std::string not_created = "\nThe table was not created; every file is as it was.";
    struct row {
        const char* what;
        std::function<void()> arrange;
        std::string told;
    };
    const row rows[] = {
        {"a read-only folder", {}, "Cannot write " + dir + "tourny.mdb: access denied" + not_created},
        {"a folder where the old file's journal goes",
         [this] { make_dir(dir + "tourny.mdb-journal\\kept"); },
         "Cannot delete " + dir + "tourny.mdb-journal: it is a directory" + not_created},
        {"what a run cut short left, held by another program",
         [this] {
             std::filesystem::copy_file(host(dir + "scores.mdb"), host(dir + "~tourny.mdb"));
             std::filesystem::create_hard_link(host(dir + "~tourny.mdb"), host(dir + "~tourny.mdb.making"));
         },
         "The file " + dir + "~tourny.mdb is in use by another program.\nThe table was not created; the file is as it was."},
    };
    auto& s = ui::show_screen<Create_tables>();
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        if (r.arrange) r.arrange();
        const auto before = snapshot(dir);
        std::optional<read_only_scope> read_only;
        std::optional<held_file> held;
        if (!r.arrange) {
            read_only.emplace(host(dir));
            if (!read_only->holds()) {
                std::cout << "[ skipped  ] " << r.what << ": this process writes in read-only folders\n";
                continue;
            }
        } else if (exists(dir + "~tourny.mdb")) {
            held.emplace(dir + "~tourny.mdb", file_hold::locked);
        }
        expect_message(r.told);
        QTest::mouseClick(s.control<ui::command_button>("Command5"), Qt::LeftButton);
        read_only.reset();
        held.reset();
        EXPECT_EQ(snapshot(dir), before);
        std::filesystem::remove_all(host(dir + "tourny.mdb-journal"));
        EXPECT_EQ(rows_of(dir + "tourny.mdb", "tourny"), 1);
    }
}

// A file under the new file's "~" name that the program did not make stays as it is,
// whatever claim stands beside it: a director's copy saved after a run cut short left its
// claim (of this version: a second name of a file since gone; of an earlier one: the
// table's name), and one beside a claim that is a folder. The button makes the table and
// leaves both as they were.
TEST_F(create_tables, a_directors_own_file_beside_a_stale_claim_stays_whole)
{
    struct row {
        const char* button;
        const char* file;
        const char* table;
        long rows;
        std::function<void(const std::string& claim)> stale_claim;
    };
    const row rows[] = {
        {"Command5", "tourny.mdb", "tourny", 6, [this](const std::string& claim) { write_bytes(claim, "tourny.mdb\r\n"); }},
        {"Command3", "players.mdb", "Players", 10,
         [this](const std::string& claim) {
             write_bytes(dir + "~players.mdb", "left by a run cut short");
             std::filesystem::create_hard_link(host(dir + "~players.mdb"), host(claim));
             std::filesystem::remove(host(dir + "~players.mdb"));
         }},
        {"Command1", "events.mdb", "Events", 3, [this](const std::string& claim) { make_dir(claim + "\\kept"); }},
    };
    {
        store::database db = open_database(dir + "players.mdb");
        add_listed(db, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        db.close();
        store::database t = open_database(dir + "tourny.mdb");
        store::table rs = t.open_table("tourny");
        for (long n = 1; n <= 6; ++n) {
            rs.add_new();
            rs.set("Playernum", n);
            rs.update();
        }
        rs.close();
        t.close();
        add_event(dir, 2, "Juniors");
        add_event(dir, 3, "Seniors");
    }
    auto& s = ui::show_screen<Create_tables>();
    for (const row& r : rows) {
        SCOPED_TRACE(r.file);
        const std::string copy = dir + "~" + r.file;
        const std::string claim = copy + ".making";
        r.stale_claim(claim);
        std::filesystem::copy_file(host(dir + r.file), host(copy));
        ASSERT_EQ(rows_of(copy, r.table), r.rows);
        const std::string copy_bytes = bytes_of(copy);
        const auto claim_held = [&] {
            return std::filesystem::is_directory(host(claim)) ? std::string("folder") : bytes_of(claim);
        };
        const std::string claim_bytes = claim_held();
        expect_message_containing("The " + std::string(r.table) + " table holds " + std::to_string(r.rows) + " rows",
                                  ui::answer::yes);
        expect_message("Table created");
        QTest::mouseClick(s.control<ui::command_button>(r.button), Qt::LeftButton);
        EXPECT_EQ(rows_of(dir + r.file, r.table), 0);
        EXPECT_EQ(bytes_of(copy), copy_bytes);
        EXPECT_EQ(rows_of(copy, r.table), r.rows);
        EXPECT_EQ(claim_held(), claim_bytes);
    }
}

// A run stopped after a table went in place and before its claim went leaves the claim as
// a second name of the live table. The next start clears it, so a director who then sets the
// table aside under the "~" name (9 entries) keeps it through Create Tables > Tourny.
TEST_F(create_tables, a_claim_left_on_a_live_table_never_takes_the_directors_file_set_aside)
{
    {
        store::database t = open_database(dir + "tourny.mdb");
        store::table rs = t.open_table("tourny");
        for (long n = 1; n <= 9; ++n) {
            rs.add_new();
            rs.set("Playernum", n);
            rs.update();
        }
        rs.close();
        t.close();
    }
    store::release_connections();
    std::filesystem::create_hard_link(host(dir + "tourny.mdb"), host(dir + "~tourny.mdb.making"));
    // The program starts again.
    EXPECT_EQ(finish_cut_short_replacements(), std::nullopt);
    std::filesystem::rename(host(dir + "tourny.mdb"), host(dir + "~tourny.mdb"));
    const std::string set_aside = bytes_of(dir + "~tourny.mdb");
    auto& s = ui::show_screen<Create_tables>();
    expect_message("Table created");
    QTest::mouseClick(s.control<ui::command_button>("Command5"), Qt::LeftButton);
    EXPECT_EQ(rows_of(dir + "tourny.mdb", "tourny"), 0);
    EXPECT_EQ(bytes_of(dir + "~tourny.mdb"), set_aside);
    EXPECT_EQ(rows_of(dir + "~tourny.mdb", "tourny"), 9);
}

// Writes past the first `bytes` of any file fail while it lasts, as on a full disk (the
// signal a longer write would raise is ignored meanwhile).
class file_size_limit {
public:
    explicit file_size_limit(rlim_t bytes) : was_signal_(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &was_);
        rlimit limit = was_;
        limit.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    ~file_size_limit()
    {
        setrlimit(RLIMIT_FSIZE, &was_);
        std::signal(SIGXFSZ, was_signal_);
    }
    file_size_limit(const file_size_limit&) = delete;
    file_size_limit& operator=(const file_size_limit&) = delete;

private:
    rlimit was_{};
    void (*was_signal_)(int);
};

// The master list made again is written whole beside the old one and put in its place in
// one step: a creation that fails part way (the disk refuses the new file's pages) leaves
// the old list byte for byte, with its rows and its mark, and nothing beside it; what a
// kill left beside it (a half-written file and its journal) is cleared by the next run;
// made, the list keeps its mark.
TEST_F(create_tables, the_master_list_made_again_stands_whole_or_not_at_all)
{
    const std::string list = dir + "players.mdb";
    {
        store::database db = open_database(list);
        add_listed(db, {3, 9});
        db.close();
    }
    set_player_numbers_given(40);
    auto& s = ui::show_screen<Create_tables>();
    const std::string before = bytes_of(list);
    const std::string asked = "The Players table holds 2 rows.";
    {
        const file_size_limit full(2048);
        expect_message_containing(asked, ui::answer::yes);
        expect_message_containing("The file " + list + " could not be made: ");
        click(s, "Command3");
    }
    EXPECT_EQ(bytes_of(list), before);
    EXPECT_EQ(rows_of(list, "Players"), 2);
    EXPECT_EQ(player_numbers_given(), 40);
    for (const char* side : {"", "-journal", ".making"}) EXPECT_FALSE(exists(dir + "~players.mdb" + side)) << side;

    // What a kill left is claimed as the program's own by a second name of that very file
    // (a file of that name without the claim is the director's, and stays).
    write_bytes(dir + "~players.mdb", std::string(8192, 'x'));
    write_bytes(dir + "~players.mdb-journal", std::string(4096, 'y'));
    std::filesystem::create_hard_link(host(dir + "~players.mdb"), host(dir + "~players.mdb.making"));
    expect_message_containing(asked, ui::answer::yes);
    expect_message("Table created");
    click(s, "Command3");
    EXPECT_EQ(rows_of(list, "Players"), 0);
    EXPECT_EQ(player_numbers_given(), 40);
    for (const char* side : {"", "-journal", ".making"}) EXPECT_FALSE(exists(dir + "~players.mdb" + side)) << side;
}

// A table file that cannot be read (bytes that are no table file) is not taken as empty:
// the button asks first, saying so, with No as the default. No leaves the file as it was;
// Yes makes the table again.
TEST_F(create_tables, a_table_file_that_cannot_be_read_is_asked_about_first)
{
    auto& s = ui::show_screen<Create_tables>();
    write_bytes(dir + "events.mdb", "events kept by hand");
    const std::string question = "The Events table could not be read. The file " + dir +
                                 "events.mdb is damaged or is not a table file of this program. (file is not a "
                                 "database) Creating the table again erases whatever the file holds. Go on?";
    const auto before = snapshot(dir);
    expect_message(question, ui::answer::no);
    QTest::mouseClick(s.control<ui::command_button>("Command1"), Qt::LeftButton);
    EXPECT_EQ(dialogs().history().back().default_button, 2);  // No
    EXPECT_EQ(snapshot(dir), before);

    expect_message(question, ui::answer::yes);
    expect_message("Table created");
    QTest::mouseClick(s.control<ui::command_button>("Command1"), Qt::LeftButton);
    EXPECT_EQ(rows_of(dir + "events.mdb", "Events"), 0);
}

// The master list that cannot be read is made again with its mark: a Players table another
// tool dropped keeps the mark the file still holds, and the question says so; a file that
// is no list at all, its mark lost with it, is asked about first, and a Yes to its mark
// goes on to the button's question and makes the list with that mark.
TEST_F(create_tables, a_master_list_that_cannot_be_read_is_made_again_with_its_mark)
{
    const std::string list = dir + "players.mdb";
    auto& s = ui::show_screen<Create_tables>();
    const std::string kept = " Creating the table again erases whatever the file holds but the mark of the player "
                             "numbers the master list has given: it has given the player numbers up to ";

    set_player_numbers_given(40);
    plain_sql(list, "DROP TABLE Players");
    expect_message_containing(kept + "40, and none of them is given again. Go on?", ui::answer::yes);
    expect_message("Table created");
    click(s, "Command3");
    EXPECT_EQ(dialog_texts().at(dialog_texts().size() - 2).rfind("The Players table could not be read. ", 0), 0u);
    EXPECT_EQ(rows_of(list, "Players"), 0);
    EXPECT_EQ(player_numbers_given(), 40);

    // No list at all: an entry of the tournament holds 14.
    {
        auto tourny = open_tourny();
        tourny_rs.add_new();
        tourny_rs.set("Playernum", 14);
        tourny_rs.update();
    }
    store::release_file(files::host_path(list).string());
    write_bytes(list, std::string(4096, 'x'));
    const std::string mark_question = "\nThe table was not created; every file is as it was.\n\nSet the mark to 14?";
    expect_message_containing(mark_question, ui::answer::no);
    click(s, "Command3");
    EXPECT_EQ(bytes_of(list), std::string(4096, 'x'));

    expect_message_containing(mark_question, ui::answer::yes);
    expect_message_containing(kept + "14, and none of them is given again. Go on?", ui::answer::yes);
    expect_message("Table created");
    click(s, "Command3");
    EXPECT_EQ(rows_of(list, "Players"), 0);
    EXPECT_EQ(player_numbers_given(), 14);
}

}  // namespace
