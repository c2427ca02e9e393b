#include "data/create.h"
#include "data/held_files.h"
#include "data/open.h"
#include "data_fixture.h"
#include "support/held_file.h"
#include "support/plain_sql.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <map>
#include <optional>
#include <sstream>

namespace {

using store::field_type;

struct expected_table {
    const char* file;
    bool in_player_dir;
    const char* table;
    const char* fields;   // name:type[:size], type i16 i32 cur txt ctr
    const char* indexes;  // name:field:flags, flags p (primary) u (unique) - (plain)
};

// The tables as the tournament files must hold them, written out independently of the
// definitions in the code.
const expected_table expected[] = {
    {"players.mdb", true, "Players",
     "playernum:i32 lname:txt:30 fname:txt:30 address1:txt:30 address2:txt:30 city:txt:30 "
     "state:txt:2 zip:txt:10 telnum:txt:30 korbanum:txt:8 club:txt:13 ittf:i16 bday:txt:10 "
     "tourn:i16 rating:i16 edate:txt:10 dblstm:i16 sex:txt:1 team:i16 country:txt:50 "
     "fullname:txt:50 lplayed:txt:10 email:txt:255",
     "PrimaryKey:playerNum:pu Name:fullname:- korbanm:korbanum:-"},
    {"events.mdb", false, "Events",
     "EventNum:i16 EventName:txt:30 Day:i16 Time:txt:6 price:cur ety:i16 rcr:i16 aty:i16 "
     "acr:i16 typ:i16 pty:i16 mxe:i16 irt:i16 adv:i16 sdo:i16 dbl:i16 emg:i16 pmg:i16 tem:i16 "
     "sex:i16 dis:i16 mnr:i16 tyg:i16",
     "PrimaryKey:EventNum:pu EventName:EventName:-"},
    {"tourny.mdb", false, "tourny",
     "Playernum:i32 Events:txt:40 signature:i16 membership:i16 partner:txt:40 notes:txt:40 "
     "totaldue:txt:10 totalpaid:txt:10 chin:i16 adj:txt:10 playnum:i32 late:i16 "
     "misc_but:txt:40 misc_qty:txt:40",
     "PrimaryKey:Playernum:pu"},
    {"scores.mdb", false, "Scores",
     "recordid:txt:22 eventnum:i16 numgames:i16 typegames:i16 groupnum:i16 player1:i32 "
     "player2:i32 matchstatep1:txt:1 matchstatep2:txt:1 typematch:txt:1 round:i16 game1:i16 "
     "game2:i16 game3:i16 game4:i16 game5:i16 game6:i16 game7:i16 game8:i16 game9:i16 "
     "Advance:i16",
     "PrimaryKey:recordid:pu player1:player1:- player2:player2:-"},
    {"rrgroups.mdb", false, "RRGroups",
     "recordid:txt:21 eventnum:i16 position:i16 groupnum:i16 rating:i16 player:i32 "
     "advanceposition:i16",
     "PrimaryKey:recordid:pu eventnum:eventnum:-"},
    {"membshp.mdb", false, "member", "MemberType:txt:2 Description:txt:30 amount:txt:7",
     "PrimaryKey:Membertype:pu"},
    {"dblsteam.mdb", false, "teams",
     "recordnum:ctr recordid:txt:33 eventnum:i16 player1:i32 player2:i32 player3:i32 "
     "player4:i32 player5:i32 teamname:txt:200 teamrating:i16",
     "PrimaryKey:recordnum:pu recid:recordid:u eventnum:eventnum:-"},
};

std::vector<std::string> words(const std::string& s)
{
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

std::string describe_fields(const store::table_def& d)
{
    static const std::map<field_type, std::string> names{{field_type::int16, "i16"},
        {field_type::int32, "i32"}, {field_type::currency, "cur"}, {field_type::text, "txt"},
        {field_type::counter, "ctr"}};
    std::string s;
    for (const auto& f : d.fields) {
        s += (s.empty() ? "" : " ") + f.name + ":" + names.at(f.type);
        if (f.type == field_type::text) s += ":" + std::to_string(f.size);
    }
    return s;
}

std::string describe_indexes(const store::table_def& d)
{
    std::string s;
    for (const auto& i : d.indexes) {
        std::string flags = std::string(i.primary ? "p" : "") + (i.unique ? "u" : "");
        s += (s.empty() ? "" : " ") + i.name + ":" + i.field + ":" + (flags.empty() ? "-" : flags);
    }
    return s;
}

long row_count(const std::string& path, const char* table)
{
    store::database db = open_database(path);
    long n = db.open_table(table).record_count();
    db.close();
    return n;
}

std::vector<std::string> member_rows(const std::string& dir)
{
    std::vector<std::string> rows;
    std::string saved = tournament_path;
    tournament_path = dir;
    {
        auto member = open_membership_types();
        for (; !member_rs.eof(); member_rs.move_next())
            rows.push_back(member_rs["MemberType"].as_text() + "|" +
                           member_rs["Description"].as_text() + "|" +
                           member_rs["amount"].as_text());
    }
    tournament_path = saved;
    return rows;
}

using creation_chain = data_test;

TEST_F(creation_chain, makes_every_table_as_defined_each_in_its_own_directory)
{
    make_players_table();
    for (const auto& e : expected) {
        SCOPED_TRACE(e.file);
        const std::string dir = e.in_player_dir ? player_path : tournament_path;
        const std::string other = e.in_player_dir ? tournament_path : player_path;
        EXPECT_TRUE(file_exists(dir + e.file));
        EXPECT_FALSE(file_exists(other + e.file));
        store::database db = open_database(dir + e.file);
        // The master list also holds its mark of the numbers given: one row, 0 when new.
        if (std::string(e.file) == "players.mdb") {
            ASSERT_EQ(db.table_names(), (std::vector<std::string>{e.table, "NumbersGiven"}));
            const store::table_def mark = db.describe("NumbersGiven");
            EXPECT_EQ(words(describe_fields(mark)), words("highest:i32"));
            EXPECT_EQ(describe_indexes(mark), "");
            store::table t = db.open_table("NumbersGiven");
            ASSERT_EQ(t.record_count(), 1);
            EXPECT_EQ(t.get("highest"), store::value(0));
            t.close();
        } else {
            ASSERT_EQ(db.table_names(), std::vector<std::string>{e.table});
        }
        const store::table_def d = db.describe(e.table);
        db.close();
        EXPECT_EQ(d.name, e.table);
        EXPECT_EQ(words(describe_fields(d)), words(e.fields));
        EXPECT_EQ(words(describe_indexes(d)), words(e.indexes));
    }
}

TEST_F(creation_chain, new_membership_table_holds_the_nine_default_types)
{
    make_membership_table();  // runs on to the teams table, nothing before it
    EXPECT_FALSE(file_exists(tournament_path + "events.mdb"));
    EXPECT_TRUE(file_exists(tournament_path + "dblsteam.mdb"));
    const auto rows = member_rows(tournament_path);
    ASSERT_EQ(rows.size(), 9u);
    const char* codes_amounts[][2] = {{"01", "40"}, {"02", "100"}, {"03", "20"}, {"04", "50"},
        {"05", "60"}, {"06", "150"}, {"07", "20"}, {"08", "650"}, {"09", "10"}};
    for (int i = 0; i < 9; ++i) {
        const std::string& row = rows[i];
        const auto bar1 = row.find('|'), bar2 = row.rfind('|');
        EXPECT_EQ(row.substr(0, bar1), codes_amounts[i][0]);
        EXPECT_EQ(bar2 - bar1 - 1, 30u) << row;  // description padded to exactly 30
        EXPECT_EQ(row.substr(bar2 + 1), codes_amounts[i][1]);
    }
}

TEST_F(creation_chain, keeps_an_existing_membership_file_and_empties_the_others)
{
    make_players_table();
    {
        auto member = open_membership_types();
        member_rs.seek("=", "05");
        ASSERT_FALSE(member_rs.no_match());
        member_rs.edit();
        member_rs.set("amount", "75");
        member_rs.update();
        auto events = open_events();
        events_rs.add_new();
        events_rs.set("EventNum", 1);
        events_rs.set("EventName", "Open Singles");
        events_rs.update();
    }
    const auto before = member_rows(tournament_path);
    make_players_table();
    EXPECT_EQ(member_rows(tournament_path), before);
    EXPECT_EQ(row_count(tournament_path + "events.mdb", "Events"), 0);
}

TEST_F(creation_chain, twice_gives_the_same_files_as_once)
{
    make_players_table();
    make_players_table();
    EXPECT_EQ(member_rows(tournament_path).size(), 9u);
    for (const auto& f : table_files()) {
        if (f.def.name == "member") continue;
        const std::string dir = f.directory == data_directory::player ? player_path : tournament_path;
        EXPECT_EQ(row_count(dir + f.file_name, f.def.name.c_str()), 0) << f.file_name;
    }
}

TEST_F(creation_chain, first_pair_or_team_gets_record_number_one)
{
    make_players_table();
    auto teams = open_teams();
    for (int i = 1; i <= 2; ++i) {
        teams_rs.add_new();
        teams_rs.set("recordid", "00" + std::to_string(i));
        teams_rs.update();
        EXPECT_EQ(teams_rs["recordnum"].as_int(), i);
    }
}

TEST_F(creation_chain, stops_at_a_file_it_cannot_delete_or_make_and_names_it)
{
    // Found before the first file goes, with every name a file is made under: the chain
    // names the first one in its way and makes nothing.
    struct case_t {
        const char* what;
        void (*arrange)();
        const char* refusal;
    };
    const case_t cases[] = {
        {"directory missing", [] { tournament_path = "c:\\missing\\"; },
         "Cannot write c:\\missing\\events.mdb: path not found"},
        {"old file cannot be deleted",
         [] { std::filesystem::create_directory(files::host_path("c:\\quorvex\\tourny.mdb")); },
         "Cannot write c:\\quorvex\\tourny.mdb: it is a directory"},
        {"a directory where the old file's journal goes before the new file takes its name",
         [] { std::filesystem::create_directories(files::host_path("c:\\quorvex\\") / "scores.mdb-journal" / "kept"); },
         "Cannot delete c:\\quorvex\\scores.mdb-journal: it is a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(host("c:\\quorvex"));
        std::filesystem::create_directory(host("c:\\quorvex"));
        tournament_path = "c:\\quorvex\\";
        c.arrange();
        try {
            make_players_table();
            ADD_FAILURE() << "the chain went on";
        } catch (const files::error& e) {
            EXPECT_EQ(std::string(e.what()), c.refusal);
        }
        EXPECT_FALSE(file_exists("c:\\players\\players.mdb"));
        EXPECT_FALSE(file_exists(tournament_path + "events.mdb"));
    }
    std::filesystem::remove_all(host("c:\\quorvex"));
    std::filesystem::create_directory(host("c:\\quorvex"));
    tournament_path = "c:\\quorvex\\";

    // What a run cut short left under the new file's name is the program's to remove: one
    // another program holds stops the chain before the first file goes, named.
    make_players_table();
    {
        store::database db = open_database("c:\\quorvex\\tourny.mdb");
        store::table t = db.open_table("tourny");
        t.add_new();
        t.set("Playernum", 7);
        t.update();
        t.close();
        db.close();
    }
    std::filesystem::copy_file(host("c:\\quorvex\\scores.mdb"), host("c:\\quorvex\\~tourny.mdb"));
    std::filesystem::create_hard_link(host("c:\\quorvex\\~tourny.mdb"), host("c:\\quorvex\\~tourny.mdb.making"));
    plain_sql("c:\\players\\players.mdb", "INSERT INTO Players(playernum) VALUES(101)");
    {
        held_file held("c:\\quorvex\\~tourny.mdb", file_hold::locked);
        try {
            make_players_table();
            ADD_FAILURE() << "the chain went on";
        } catch (const held_file_error& e) {
            EXPECT_EQ(e.file(), "c:\\quorvex\\~tourny.mdb");
        }
    }
    EXPECT_EQ(row_count("c:\\players\\players.mdb", "Players"), 1);
    EXPECT_EQ(row_count("c:\\quorvex\\tourny.mdb", "tourny"), 1);

    // A file another program takes only once the chain is under way (here, as the new
    // tourny.mdb is committed) stops the chain before any file is replaced, named: every
    // old file stands (the list keeps its player, tourny.mdb is still missing) and no new
    // file is left beside them.
    std::filesystem::remove(host("c:\\quorvex\\tourny.mdb"));
    // With no tourny.mdb in its place, what is left under its "~" name and its claim may be
    // the table set aside by the director: the program leaves it, so it goes here.
    std::filesystem::remove(host("c:\\quorvex\\~tourny.mdb"));
    std::filesystem::remove(host("c:\\quorvex\\~tourny.mdb.making"));
    std::optional<held_file> taken;
    store::set_written_hook([&](const store::written_tables& written) {
        for (const store::written_table& w : written)
            if (w.table == "tourny" && !taken) taken.emplace("c:\\quorvex\\scores.mdb", file_hold::locked);
    });
    try {
        make_players_table();
        ADD_FAILURE() << "the chain went on";
    } catch (const held_file_error& e) {
        EXPECT_EQ(e.file(), "c:\\quorvex\\scores.mdb");
    }
    store::set_written_hook({});
    ASSERT_TRUE(taken);
    taken.reset();
    EXPECT_EQ(row_count("c:\\players\\players.mdb", "Players"), 1);
    EXPECT_FALSE(file_exists("c:\\quorvex\\tourny.mdb"));
    EXPECT_NO_THROW({ auto scores = open_scores(); });
    EXPECT_FALSE(file_exists("c:\\quorvex\\scores.mdb-journal"));
    for (const char* dir : {"c:\\quorvex", "c:\\players"})
        for (const auto& e : std::filesystem::directory_iterator(host(dir)))
            EXPECT_NE(e.path().filename().string().front(), '~') << e.path();
}

// The new file is made beside the old one under a "~" name that is the program's own: free,
// or what a run cut short left there under its claim (a second name of that very file),
// which goes with its journal, as does a claim left with no file. Anything else under that
// name (a director's copy, a folder) stays as it is and the new file takes another "~";
// nothing of the program's is left beside the tables.
TEST_F(creation_chain, a_file_of_the_directors_beside_a_table_is_never_removed)
{
    struct row {
        const char* what;
        std::function<void()> arrange;
        std::map<std::string, std::string> kept;  // every "~" name left, with what it holds
    };
    const auto cut_short = [this](const std::string& name) {
        files::write_bytes("c:\\quorvex\\" + name, "left by a run cut short");
        files::write_bytes("c:\\quorvex\\" + name + "-journal", "its journal");
        std::filesystem::create_hard_link(host("c:\\quorvex\\" + name), host("c:\\quorvex\\" + name + ".making"));
    };
    const row rows[] = {
        {"a director's copy", [] { files::write_bytes("c:\\quorvex\\~tourny.mdb", "my own copy"); },
         {{"~tourny.mdb", "my own copy"}}},
        {"a folder with a claim beside it",
         [this] {
             std::filesystem::create_directory(host("c:\\quorvex\\~tourny.mdb"));
             files::write_bytes("c:\\quorvex\\~tourny.mdb\\kept.txt", "kept");
             files::write_bytes("c:\\quorvex\\~tourny.mdb.making", "tourny.mdb\r\n");
         },
         {{"~tourny.mdb", "folder"}, {"~tourny.mdb/kept.txt", "kept"}, {"~tourny.mdb.making", "tourny.mdb\r\n"}}},
        {"a run cut short", [&] { cut_short("~tourny.mdb"); }, {}},
        {"a run cut short beside a director's copy",
         [&] {
             files::write_bytes("c:\\quorvex\\~tourny.mdb", "my own copy");
             cut_short("~~tourny.mdb");
         },
         {{"~tourny.mdb", "my own copy"}}},
        {"a claim left with no file", [] { files::write_bytes("c:\\quorvex\\~tourny.mdb.making", "tourny.mdb\r\n"); },
         {}},
    };
    make_players_table();
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        r.arrange();
        make_tourny_table();
        std::map<std::string, std::string> beside;
        for (const auto& e : std::filesystem::recursive_directory_iterator(host("c:\\quorvex\\"))) {
            const std::string name = e.path().lexically_relative(host("c:\\quorvex\\")).string();
            if (name.front() != '~') continue;
            beside[name] = e.is_directory() ? "folder" : files::read_bytes("c:\\quorvex\\" + name);
        }
        EXPECT_EQ(beside, r.kept);
        EXPECT_EQ(row_count("c:\\quorvex\\tourny.mdb", "tourny"), 0);
        for (const auto& [name, held] : r.kept) std::filesystem::remove_all(host("c:\\quorvex\\") / name);
    }
}

// While the new file is written it is claimed by a second name of that very file, which is
// what tells a later run that a file a kill left there is the program's; the file is made
// under its claim (its journal beside the claim while it is written), so no moment leaves
// it unclaimed. Once the file is in place, neither name is left.
TEST_F(creation_chain, the_new_file_is_claimed_by_a_second_name_of_itself_while_it_is_written)
{
    make_players_table();
    bool claimed = false;
    bool written_under_claim = false;
    write_table_file_whole(tournament_path, "tourny.mdb", [&](store::database& db) {
        std::error_code ec;
        claimed = std::filesystem::equivalent(host("c:\\quorvex\\~tourny.mdb"), host("c:\\quorvex\\~tourny.mdb.making"), ec);
        db.create_table(tourny_table_def());
        written_under_claim = std::filesystem::exists(host("c:\\quorvex\\~tourny.mdb.making-journal")) &&
                              !std::filesystem::exists(host("c:\\quorvex\\~tourny.mdb-journal"));
    });
    EXPECT_TRUE(claimed);
    EXPECT_TRUE(written_under_claim);
    EXPECT_FALSE(std::filesystem::exists(host("c:\\quorvex\\~tourny.mdb")));
    EXPECT_FALSE(std::filesystem::exists(host("c:\\quorvex\\~tourny.mdb.making")));
    EXPECT_EQ(row_count("c:\\quorvex\\tourny.mdb", "tourny"), 0);
}

// A journal left beside a list that is gone (another file's, cut short in a write) is cleared
// before the new list takes the name: rolled into the new list, it would write the old
// file's pages over it.
TEST_F(creation_chain, a_journal_left_beside_a_missing_list_is_not_rolled_into_the_new_one)
{
    make_players_table();
    plain_sql("c:\\players\\players.mdb", "INSERT INTO Players(playernum) VALUES(101), (102), (103)");
    const std::filesystem::path list = host("c:\\players\\players.mdb");
    store::release_connections();
    {
        // A write under way on the old list: its journal holds the pages as they were.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(list.string().c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "PRAGMA cache_size = 1; BEGIN; CREATE TABLE filler(x); "
                                   "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                                   "INSERT INTO filler SELECT randomblob(200) FROM n; DROP TABLE Players;",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        std::filesystem::path journal = list;
        journal += "-journal";
        ASSERT_TRUE(std::filesystem::exists(journal));
        std::filesystem::copy_file(journal, host("c:\\players\\kept-journal"));
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    std::filesystem::remove(list);
    std::filesystem::path journal = list;
    journal += "-journal";
    std::filesystem::rename(host("c:\\players\\kept-journal"), journal);

    make_players_table();
    EXPECT_FALSE(std::filesystem::exists(journal));
    EXPECT_EQ(plain_sql("c:\\players\\players.mdb", "PRAGMA integrity_check"), std::vector<std::string>{"text:ok"});
    EXPECT_EQ(plain_sql("c:\\players\\players.mdb", "SELECT name FROM sqlite_master WHERE name = 'filler'"),
              std::vector<std::string>{});
    EXPECT_EQ(plain_sql("c:\\players\\players.mdb", "SELECT count(*) FROM Players"),
              std::vector<std::string>{"integer:0"});
}

TEST_F(creation_chain, a_membership_file_whose_rows_cannot_be_added_is_not_left_behind)
{
    // Left behind without its rows, the file would be kept as it is by every later run.
    const std::vector<membership_type_row> rows{{"01", "Adult", "40"}, {"001", "Code too long", "5"}};
    EXPECT_THROW(make_membership_file(tournament_path, rows), creation_error);
    EXPECT_FALSE(file_exists(tournament_path + "membshp.mdb"));
    make_membership_table();
    EXPECT_EQ(member_rows(tournament_path).size(), 9u);
}

}  // namespace

namespace {

// Every name in `dir` that begins with "~", with what it holds.
std::map<std::string, std::string> beside_tables(const std::filesystem::path& dir)
{
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name.front() != '~') continue;
        std::ifstream in(e.path(), std::ios::binary);
        out[name] = e.is_directory() ? "folder" : std::string(std::istreambuf_iterator<char>(in), {});
    }
    return out;
}

// A run cut short while it put its new files in place (here: a folder put in the way of
// scores.mdb while the new files were made) leaves the rest in place, names what is not,
// and keeps the list of it; the next start puts the rest in place and removes the list,
// and a start after that has nothing to finish.
TEST_F(creation_chain, a_set_cut_short_while_put_in_place_is_finished_by_the_next_start)
{
    make_players_table();
    plain_sql("c:\\players\\players.mdb", "INSERT INTO Players(playernum) VALUES(101)");
    plain_sql("c:\\quorvex\\scores.mdb", "INSERT INTO Scores(recordid) VALUES('kept')");
    store::release_connections();
    store::set_written_hook([&](const store::written_tables& written) {
        for (const store::written_table& w : written)
            if (w.table == "teams") {
                std::filesystem::rename(host("c:\\quorvex\\scores.mdb"), host("c:\\quorvex\\scores.old"));
                std::filesystem::create_directories(host("c:\\quorvex\\scores.mdb") / "kept");
            }
    });
    std::string words;
    try {
        make_players_table();
        ADD_FAILURE() << "a set was reported whole";
    } catch (const files_partly_replaced& e) {
        words = e.what();
    }
    store::set_written_hook({});
    EXPECT_EQ(words.rfind("In place: c:\\players\\players.mdb, c:\\quorvex\\events.mdb, c:\\quorvex\\tourny.mdb, "
                          "c:\\quorvex\\rrgroups.mdb and c:\\quorvex\\dblsteam.mdb.\nNot in place: "
                          "c:\\quorvex\\scores.mdb (", 0), 0u) << words;
    EXPECT_TRUE(words.ends_with(").\nThe list of what is left is kept in c:\\quorvex\\~replacing.lst; the next start "
                                "of the program puts them in place.")) << words;
    EXPECT_EQ(row_count("c:\\players\\players.mdb", "Players"), 0);
    EXPECT_TRUE(file_exists("c:\\quorvex\\~replacing.lst"));

    // The folder goes; the program starts again.
    std::filesystem::remove_all(host("c:\\quorvex\\scores.mdb"));
    EXPECT_EQ(finish_cut_short_replacements(),
              "The program was stopped while it put new files in place; they are now in place: "
              "c:\\quorvex\\scores.mdb.");
    EXPECT_EQ(row_count("c:\\quorvex\\scores.mdb", "Scores"), 0);
    EXPECT_EQ(beside_tables(host("c:\\quorvex")), (std::map<std::string, std::string>{}));
    EXPECT_EQ(finish_cut_short_replacements(), std::nullopt);
}

// A start clears what runs cut short left beside the tables and is the program's alone: a
// claim that is a second name of the table in its place (the run was stopped after the
// table went in place), a new file made under its claim with its journal (stopped before
// it took its "~" name), and a new file with both its names (stopped before the set was
// listed), a new configuration among them. A director's own file under a "~" name stays, and so do the tables.
TEST_F(creation_chain, a_start_clears_what_only_the_program_can_have_left_beside_the_tables)
{
    make_players_table();
    plain_sql("c:\\quorvex\\tourny.mdb", "INSERT INTO tourny(Playernum) VALUES(1), (2), (3)");
    store::release_connections();
    const auto link = [this](const std::string& from, const std::string& to) {
        std::filesystem::create_hard_link(host(from), host(to));
    };
    link("c:\\quorvex\\tourny.mdb", "c:\\quorvex\\~tourny.mdb.making");
    files::write_bytes("c:\\quorvex\\~events.mdb.making", "");
    files::write_bytes("c:\\quorvex\\~events.mdb.making-journal", "its journal");
    files::write_bytes("c:\\quorvex\\~scores.mdb", "a new file never listed");
    link("c:\\quorvex\\~scores.mdb", "c:\\quorvex\\~scores.mdb.making");
    files::write_bytes("c:\\quorvex\\quorvex.dat", "the configuration");
    files::write_bytes("c:\\quorvex\\~quorvex.dat", "a new configuration never listed");
    link("c:\\quorvex\\~quorvex.dat", "c:\\quorvex\\~quorvex.dat.making");
    files::write_bytes("c:\\quorvex\\~rrgroups.mdb", "my own copy");
    const std::string tourny = files::read_bytes("c:\\quorvex\\tourny.mdb");

    EXPECT_EQ(finish_cut_short_replacements(), std::nullopt);
    EXPECT_EQ(beside_tables(host("c:\\quorvex")),
              (std::map<std::string, std::string>{{"~rrgroups.mdb", "my own copy"}}));
    EXPECT_EQ(files::read_bytes("c:\\quorvex\\tourny.mdb"), tourny);

    // The director sets the table aside under the "~" name; the table made again keeps it.
    std::filesystem::rename(host("c:\\quorvex\\tourny.mdb"), host("c:\\quorvex\\~tourny.mdb"));
    make_table_file(table_file_of(tourny_table_def()), tournament_path);
    EXPECT_EQ(files::read_bytes("c:\\quorvex\\~tourny.mdb"), tourny);
    EXPECT_EQ(row_count("c:\\quorvex\\tourny.mdb", "tourny"), 0);
}

// A claim an earlier run left as a second name of the table in its place, and the director
// sets the table aside under the "~" name before the program runs again: the table made
// again, with a start before it or not, keeps the director's file with its rows.
TEST_F(creation_chain, a_table_set_aside_beside_a_claim_left_on_it_is_kept_by_every_next_run)
{
    make_players_table();
    plain_sql("c:\\quorvex\\tourny.mdb", "INSERT INTO tourny(Playernum) VALUES(1), (2), (3)");
    store::release_connections();
    const std::string tourny = files::read_bytes("c:\\quorvex\\tourny.mdb");
    for (const bool start_first : {false, true}) {
        SCOPED_TRACE(start_first ? "a start, then the table made again" : "the table made again");
        std::filesystem::create_hard_link(host("c:\\quorvex\\tourny.mdb"), host("c:\\quorvex\\~tourny.mdb.making"));
        std::filesystem::rename(host("c:\\quorvex\\tourny.mdb"), host("c:\\quorvex\\~tourny.mdb"));
        if (start_first) {
            EXPECT_EQ(finish_cut_short_replacements(), std::nullopt);
            EXPECT_EQ(beside_tables(host("c:\\quorvex")), (std::map<std::string, std::string>{{"~tourny.mdb", tourny}}));
        }
        make_table_file(table_file_of(tourny_table_def()), tournament_path);
        store::release_connections();
        EXPECT_EQ(files::read_bytes("c:\\quorvex\\~tourny.mdb"), tourny);
        EXPECT_EQ(row_count("c:\\quorvex\\~tourny.mdb", "tourny"), 3);
        EXPECT_EQ(row_count("c:\\quorvex\\tourny.mdb", "tourny"), 0);
        store::release_connections();
        // The director puts the table back for the next road.
        for (const auto& e : std::filesystem::directory_iterator(host("c:\\quorvex")))
            if (e.path().filename().string().starts_with("~~")) std::filesystem::remove(e.path());
        std::filesystem::remove(host("c:\\quorvex\\~tourny.mdb.making"));
        std::filesystem::rename(host("c:\\quorvex\\~tourny.mdb"), host("c:\\quorvex\\tourny.mdb"));
    }
}


// A set that replaces the configuration together with the tables of another directory (a
// new tournament there) is listed beside the configuration. Cut short before the
// configuration went in place (here: a folder in its way), the next start, still on the
// old directory, finds the list and puts the configuration in place; a list beside the new
// tables alone would be found only once the program worked there, and put the set in place
// over the tables in use.
TEST_F(creation_chain, a_set_with_the_configuration_is_listed_beside_it_for_the_next_start)
{
    make_players_table();
    files::write_bytes("c:\\quorvex\\quorvex.dat", "the old directory");
    std::filesystem::create_directories(host("c:\\t2"));
    store::release_connections();
    store::set_written_hook([&](const store::written_tables& written) {
        for (const store::written_table& w : written)
            if (w.table == "tourny") {
                std::filesystem::rename(host("c:\\quorvex\\quorvex.dat"), host("c:\\quorvex\\quorvex.old"));
                std::filesystem::create_directories(host("c:\\quorvex\\quorvex.dat") / "kept");
            }
    });
    try {
        replace_files_together({{"c:\\quorvex\\", "quorvex.dat", {}, std::string("the new directory"), {}},
                                table_new_file(table_file_of(tourny_table_def()), "c:\\t2\\")});
        ADD_FAILURE() << "a set was reported whole";
    } catch (const files_partly_replaced&) {
    }
    store::set_written_hook({});
    EXPECT_TRUE(file_exists("c:\\quorvex\\~replacing.lst"));
    EXPECT_FALSE(file_exists("c:\\t2\\~replacing.lst"));

    // The folder goes; the program starts again on the old directory.
    std::filesystem::remove_all(host("c:\\quorvex\\quorvex.dat"));
    EXPECT_EQ(finish_cut_short_replacements(),
              "The program was stopped while it put new files in place; they are now in place: "
              "c:\\quorvex\\quorvex.dat.");
    EXPECT_EQ(files::read_bytes("c:\\quorvex\\quorvex.dat"), "the new directory");
    EXPECT_EQ(row_count("c:\\t2\\tourny.mdb", "tourny"), 0);
    EXPECT_FALSE(file_exists("c:\\quorvex\\~replacing.lst"));
    EXPECT_EQ(beside_tables(host("c:\\t2")), (std::map<std::string, std::string>{}));
}

}  // namespace
