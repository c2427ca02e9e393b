// The keyed cursor: index order (Null keys first, equal keys in the order added), the
// text order without regard to case, seeks, moves and ends, and where the cursor stands
// after adding, editing and removing rows.
#include "store_fixture.h"
#include "platform/store/read_log.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {

using namespace store_test;
using store::error_kind;
using store::value;

class store_cursor : public store_dir {
protected:
    void SetUp() override
    {
        store_dir::SetUp();
        make("players.mdb", players_def());
        db = store::database::open(path("players.mdb"));
        rs = db.open_table("players");
    }
    void fill(const std::vector<std::pair<int, const char*>>& rows)
    {
        for (const auto& [num, name] : rows) {
            if (name)
                add(rs, {{"playernum", num}, {"fullname", name}});
            else
                add(rs, {{"playernum", num}});
        }
    }
    store::database db;
    store::table rs;
};

TEST_F(store_cursor, empty_table_stands_at_both_ends)
{
    rs.set_index("PrimaryKey");
    EXPECT_TRUE(rs.bof());
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(rs.record_count(), 0);
    EXPECT_EQ(error_of([&] { rs.get("lname"); }).kind(), error_kind::no_current_row);
    EXPECT_EQ(error_of([&] { rs.move_next(); }).kind(), error_kind::no_current_row);
    EXPECT_EQ(error_of([&] { rs.edit(); }).kind(), error_kind::no_current_row);
    EXPECT_EQ(error_of([&] { rs.remove(); }).kind(), error_kind::no_current_row);
    rs.move_last();
    EXPECT_TRUE(rs.eof() && rs.bof());
}

TEST_F(store_cursor, walks_in_index_order_with_null_keys_first_and_ties_in_added_order)
{
    fill({{5, "smith john"}, {3, nullptr}, {9, "Adams Ann"}, {1, "SMITH JOHN"}, {4, nullptr},
          {2, "Smith John"}, {8, "Élan Eve"}, {7, "Elan Zed"}, {6, "0 Zero"}, {10, " Blank"}});
    EXPECT_EQ(rs.record_count(), 10);

    rs.set_index("Name");
    // "Élan Eve" and "Elan Zed" differ first at E/Z, so the accent does not decide.
    std::vector<std::string> expected = {"3", "4", "10", "6", "9", "8", "7", "5", "1", "2"};
    EXPECT_EQ(walk(rs, "playernum"), expected);

    // The same order backwards, and move_previous from the end.
    std::vector<std::string> back;
    for (rs.move_last(); !rs.bof(); rs.move_previous()) back.push_back(rs.get("playernum").as_text());
    EXPECT_EQ(back, std::vector<std::string>(expected.rbegin(), expected.rend()));

    // Turning round in the middle of the Null keys and of the equal keys.
    rs.move_first();
    rs.move_next();  // 4
    rs.move_previous();
    EXPECT_EQ(rs.get("playernum").as_int(), 3);
    rs.seek("=", "smith JOHN");
    EXPECT_EQ(rs.get("playernum").as_int(), 5);
    rs.move_next();
    rs.move_next();
    EXPECT_EQ(rs.get("playernum").as_int(), 2);
    rs.move_previous();
    EXPECT_EQ(rs.get("playernum").as_int(), 1);
    rs.move_next();
    rs.move_next();
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(error_of([&] { rs.move_next(); }).kind(), error_kind::no_current_row);
    rs.move_previous();
    EXPECT_EQ(rs.get("playernum").as_int(), 2);

    rs.set_index("primarykey");
    EXPECT_EQ(walk(rs, "playernum"), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
}

// A walk reads the fields its cursor asks for; a field first asked for part way must
// still read right on that row and every row after, forwards and backwards.
TEST_F(store_cursor, fields_first_read_part_way_through_a_walk)
{
    for (int i = 1; i <= 40; ++i)
        add(rs, {{"playernum", i}, {"fullname", "P" + std::to_string(100 + (i * 7) % 40)}, {"rating", 1000 + i}});
    rs.set_index("Name");
    int row = 0;
    for (rs.move_first(); !rs.eof(); rs.move_next(), ++row) {
        long long num = rs.get("playernum").as_int();
        if (row >= 10) {
            EXPECT_EQ(rs.get("rating").as_int(), 1000 + num) << row;
        }
        if (row >= 20) {
            EXPECT_EQ(rs.get("fullname").as_text(), "P" + std::to_string(100 + (num * 7) % 40)) << row;
        }
    }
    EXPECT_EQ(row, 40);
    for (rs.move_last(); !rs.bof(); rs.move_previous()) {
        long long num = rs.get("playernum").as_int();
        EXPECT_EQ(rs.get("lname").is_null(), true);
        EXPECT_EQ(rs.get("rating").as_int(), 1000 + num);
        --row;
    }
    EXPECT_EQ(row, 0);
}

TEST_F(store_cursor, seeks_find_rows_without_regard_to_case)
{
    fill({{1, "ADAMS ANN"}, {2, "BAKER BOB"}, {3, "BAKER BOB"}, {4, "DAVIS DAN"}, {5, nullptr}});
    rs.set_index("Name");
    struct seek_case {
        const char* op;
        value key;
        long long found;  // 0: no match
    };
    const seek_case cases[] = {
        {"=", "baker bob", 2},    // the first of equal keys
        {"=", "Baker Bo", 0},
        {"=", "adams ann", 1},
        {">=", "b", 2},           // a prefix finds the first name that starts with it
        {">=", "BAKER BOB", 2},
        {">=", "c", 4},
        {">=", "z", 0},
        {">", "baker bob", 4},
        {"<=", "c", 3},           // the last row at or before the key
        {"<=", "baker bob", 3},
        {"<=", "a", 5},           // only the Null key lies before "a"
        {"<", "adams ann", 5},
        {"=", value(), 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.op) + " " + c.key.as_text());
        rs.seek(c.op, c.key);
        EXPECT_EQ(rs.no_match(), c.found == 0);
        if (c.found) {
            EXPECT_EQ(rs.get("playernum").as_int(), c.found);
            EXPECT_FALSE(rs.eof());
        } else {
            EXPECT_TRUE(rs.eof());
            EXPECT_EQ(error_of([&] { rs.get("playernum"); }).kind(), error_kind::no_current_row);
        }
    }
    // A walk goes on from the row a seek found.
    rs.seek(">=", "b");
    std::vector<long long> after;
    for (; !rs.eof(); rs.move_next()) after.push_back(rs.get("playernum").as_int());
    EXPECT_EQ(after, (std::vector<long long>{2, 3, 4}));

    // Integer keys, also given as text.
    rs.set_index("PrimaryKey");
    rs.seek("=", "4");
    EXPECT_EQ(rs.get("fullname").as_text(), "DAVIS DAN");
    rs.seek(">=", 40000);
    EXPECT_TRUE(rs.no_match());
    EXPECT_EQ(error_of([&] { rs.seek("=", "four"); }).kind(), error_kind::wrong_type);

    // A seek needs a selected index.
    auto plain = db.open_table("Players");
    EXPECT_EQ(error_of([&] { plain.seek("=", 1); }).kind(), error_kind::no_such_index);
    EXPECT_EQ(walk(plain, "playernum"), (std::vector<std::string>{"1", "2", "3", "4", "5"}));  // order added
}

TEST_F(store_cursor, edited_key_moves_the_row_and_it_stays_current)
{
    fill({{1, "ADAMS"}, {2, "BAKER"}, {3, "CLARK"}, {4, "DAVIS"}});
    rs.set_index("Name");
    rs.seek("=", "baker");
    rs.edit();
    rs.set("fullname", "EVANS");
    EXPECT_EQ(rs.get("fullname").as_text(), "EVANS");  // the edit buffer while editing
    rs.update();
    EXPECT_EQ(rs.get("playernum").as_int(), 2);
    EXPECT_EQ(rs.get("fullname").as_text(), "EVANS");
    rs.move_previous();
    EXPECT_EQ(rs.get("fullname").as_text(), "DAVIS");
    rs.move_next();
    rs.move_next();
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(walk(rs, "fullname"), (std::vector<std::string>{"ADAMS", "CLARK", "DAVIS", "EVANS"}));

    // Editing during a walk: every row is visited once.
    std::vector<std::string> seen;
    for (rs.move_first(); !rs.eof(); rs.move_next()) {
        seen.push_back(rs.get("fullname").as_text());
        rs.edit();
        rs.set("rating", 1500);
        rs.update();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"ADAMS", "CLARK", "DAVIS", "EVANS"}));
    rs.set_index("primarykey");
    for (rs.move_first(); !rs.eof(); rs.move_next()) EXPECT_EQ(rs.get("rating").as_int(), 1500);

    // A new row is current after its update; cancel_update leaves the table alone.
    rs.set_index("name");
    add(rs, {{"playernum", 9}, {"fullname", "BROWN"}});
    EXPECT_EQ(rs.get("playernum").as_int(), 9);
    rs.move_next();
    EXPECT_EQ(rs.get("fullname").as_text(), "CLARK");
    rs.add_new();
    rs.set("playernum", 10);
    EXPECT_EQ(error_of([&] { rs.move_next(); }).kind(), error_kind::pending_edit);
    rs.cancel_update();
    EXPECT_EQ(rs.record_count(), 5);
    EXPECT_EQ(rs.get("fullname").as_text(), "CLARK");
}

// An edit right after an "=" seek on a unique index: the row found is the one written,
// and the cursor stands on it after; a key no row holds is refused when the edit is
// written, and nothing is written.
TEST_F(store_cursor, an_edit_after_an_equal_seek_on_a_unique_key_writes_the_row_found)
{
    fill({{1, "ADAMS"}, {2, "BAKER"}, {3, "CLARK"}, {4, "DAVIS"}});
    rs.set_index("PrimaryKey");
    rs.seek("=", 3);
    rs.edit();
    rs.set("rating", 1800);
    rs.update();
    EXPECT_EQ(rs.get("fullname").as_text(), "CLARK");
    rs.edit();  // again, on the same row
    rs.set("lname", "Clark");
    rs.update();
    rs.move_next();
    EXPECT_EQ(rs.get("playernum").as_int(), 4);
    rs.move_previous();
    rs.move_previous();
    EXPECT_EQ(rs.get("playernum").as_int(), 2);

    for (bool set_a_field : {true, false}) {
        SCOPED_TRACE(set_a_field ? "a field set" : "nothing set");
        rs.seek("=", 7);
        rs.edit();
        if (set_a_field) rs.set("rating", 1);
        EXPECT_EQ(error_of([&] { rs.update(); }).kind(), error_kind::no_current_row);
        EXPECT_TRUE(rs.no_match());
        EXPECT_TRUE(rs.eof());
    }
    rs.seek("=", "2");  // no edit is left pending
    EXPECT_FALSE(rs.no_match());
    EXPECT_EQ(walk(rs, "rating"), (std::vector<std::string>{"<null>", "<null>", "1800", "<null>"}));
    EXPECT_EQ(walk(rs, "lname"), (std::vector<std::string>{"<null>", "<null>", "Clark", "<null>"}));

    // A text key is found without regard to case; the counter is given back.
    make("teams.mdb", teams_def());
    auto tdb = store::database::open(path("teams.mdb"));
    auto teams = tdb.open_table("teams");
    add(teams, {{"recordid", "Łukasz-1"}, {"eventnum", 1}, {"teamname", "First"}});
    add(teams, {{"recordid", "Łukasz-2"}, {"eventnum", 1}, {"teamname", "Second"}});
    teams.set_index("recid");
    teams.seek("=", "ŁUKASZ-1");
    teams.edit();
    teams.set("teamname", "Renamed");
    teams.update();
    EXPECT_EQ(teams.get("recordid").as_text(), "Łukasz-1");
    EXPECT_EQ(teams.get("recordnum").as_int(), 1);
    teams.move_next();
    EXPECT_EQ(teams.get("teamname").as_text(), "Second");
    EXPECT_EQ(walk(teams, "teamname"), (std::vector<std::string>{"Renamed", "Second"}));
}

// The same field changed in a row found by its unique key and in a row stood on by a move:
// each edit writes its own row (the numbers differ from the rows' places).
TEST_F(store_cursor, edits_of_the_same_field_by_key_and_by_position_write_their_own_rows)
{
    fill({{10, "ADAMS"}, {20, "BAKER"}, {30, "CLARK"}});
    rs.set_index("PrimaryKey");
    struct edit_case {
        bool by_key;
        int where;  // the key sought, or the row moved to (1 first, 3 last)
        int rating;
    };
    const edit_case cases[] = {{true, 20, 1}, {false, 1, 2}, {false, 3, 3}, {true, 10, 4}, {true, 30, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.where));
        if (c.by_key) {
            rs.seek("=", c.where);
        } else if (c.where == 1) {
            rs.move_first();
        } else {
            rs.move_last();
        }
        rs.edit();
        rs.set("rating", c.rating);
        EXPECT_NO_THROW(rs.update());
    }
    EXPECT_EQ(walk(rs, "rating"), (std::vector<std::string>{"4", "1", "5"}));
    EXPECT_EQ(walk(rs, "fullname"), (std::vector<std::string>{"ADAMS", "BAKER", "CLARK"}));
}

// What a seek finds is what the table held when it was made, whatever another cursor
// writes before the row is read.
TEST_F(store_cursor, a_seek_finds_what_the_table_held_before_another_cursors_write)
{
    fill({{1, "ADAMS"}, {2, "BAKER"}, {3, "CLARK"}});
    auto other = db.open_table("Players");
    rs.set_index("PrimaryKey");
    rs.seek("=", 9);
    add(other, {{"playernum", 9}, {"fullname", "YOUNG"}});
    EXPECT_TRUE(rs.no_match());
    rs.seek("=", 9);
    EXPECT_EQ(rs.get("fullname").as_text(), "YOUNG");

    rs.seek("=", 2);
    other.set_index("PrimaryKey");
    other.seek("=", 2);
    other.remove();
    EXPECT_FALSE(rs.no_match());
    EXPECT_EQ(error_of([&] { rs.get("fullname"); }).kind(), error_kind::no_current_row);
    rs.move_next();
    EXPECT_EQ(rs.get("playernum").as_int(), 3);
}

// Rows of equal text keys in another case, edited one after the other along a walk that
// reads no field of its index: the walk keeps its order through the writes.
TEST_F(store_cursor, a_walk_of_equal_text_keys_keeps_its_order_through_edits)
{
    fill({{1, "BAKER BOB"}, {2, "baker bob"}, {3, "Baker Bob"}, {4, "CLARK"}, {5, "ADAMS"}});
    auto names = db.open_table("Players");
    names.set_index("Name");
    names.seek("=", "BAKER bob");
    std::vector<long long> seen;
    for (; !names.eof(); names.move_next()) {
        names.edit();
        names.set("rating", 1000);
        names.update();
        seen.push_back(names.get("playernum").as_int());
    }
    EXPECT_EQ(seen, (std::vector<long long>{1, 2, 3, 4}));
    names.move_last();
    names.move_previous();
    names.edit();
    names.set("lname", "Baker");
    names.update();
    names.move_previous();
    EXPECT_EQ(names.get("playernum").as_int(), 2);
    rs.set_index("PrimaryKey");
    EXPECT_EQ(walk(rs, "rating"), (std::vector<std::string>{"1000", "1000", "1000", "1000", "<null>"}));
}

TEST_F(store_cursor, removing_the_current_row_lets_the_walk_go_on)
{
    fill({{1, "A"}, {2, "B"}, {3, "B"}, {4, "C"}, {5, nullptr}, {6, nullptr}});
    rs.set_index("Name");
    // Remove every second row along the walk: the rows after a removed one still come.
    std::vector<long long> seen;
    bool drop = false;
    for (rs.move_first(); !rs.eof(); rs.move_next()) {
        seen.push_back(rs.get("playernum").as_int());
        if (drop) {
            rs.remove();
            EXPECT_EQ(error_of([&] { rs.get("playernum"); }).kind(), error_kind::no_current_row);
        }
        drop = !drop;
    }
    EXPECT_EQ(seen, (std::vector<long long>{5, 6, 1, 2, 3, 4}));
    EXPECT_EQ(rs.record_count(), 3);
    EXPECT_EQ(walk(rs, "playernum"), (std::vector<std::string>{"5", "1", "3"}));
    // Removing before the first row moves back to the row before the removed one.
    rs.seek("=", "b");
    rs.remove();
    rs.move_previous();
    EXPECT_EQ(rs.get("playernum").as_int(), 1);
}

// An edit that gives each field it sets the value the row holds writes nothing (the file
// stays byte for byte as it was) and leaves the cursor where it was; one that changes a
// field writes. Either way a row removed meanwhile through another cursor is refused.
TEST_F(store_cursor, an_edit_that_changes_nothing_writes_nothing)
{
    fill({{1, "A"}, {2, "B"}, {3, "C"}});
    rs.set_index("Name");
    rs.seek("=", "b");
    rs.edit();
    rs.set("rating", 1500);
    rs.update();
    db.close();
    auto bytes = [&] {
        store::release_connections();
        std::ifstream in(path("players.mdb"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = bytes();

    struct edit_case {
        const char* name;
        int rating;
        bool writes;
    };
    for (const edit_case c : {edit_case{"B", 1500, false}, edit_case{"B", 1501, true}, edit_case{"b", 1500, true}}) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.rating));
        db = store::database::open(path("players.mdb"));
        rs = db.open_table("players");
        rs.set_index("PrimaryKey");
        rs.move_first();
        rs.move_next();
        rs.edit();
        rs.set("fullname", c.name);
        rs.set("rating", c.rating);
        rs.set("lname", value());  // Null as it was
        rs.update();
        EXPECT_EQ(rs.get("playernum").as_int(), 2);
        rs.move_next();
        EXPECT_EQ(rs.get("playernum").as_int(), 3);
        db.close();
        EXPECT_EQ(bytes() != before, c.writes);
        if (c.writes) {  // back as it was
            db = store::database::open(path("players.mdb"));
            rs = db.open_table("players");
            rs.set_index("PrimaryKey");
            rs.seek("=", 2);
            rs.edit();
            rs.set("fullname", "B");
            rs.set("rating", 1500);
            rs.update();
            db.close();
        }
    }

    for (const int rating : {1500, 1600}) {
        SCOPED_TRACE(rating);
        db = store::database::open(path("players.mdb"));
        rs = db.open_table("players");
        rs.set_index("PrimaryKey");
        auto other = db.open_table("players");
        other.set_index("PrimaryKey");
        rs.seek("=", 2);
        EXPECT_FALSE(rs.no_match());
        other.seek("=", 2);
        other.remove();
        rs.edit();
        rs.set("playernum", 2);  // (the primary value set: the row itself is not read before the write)
        rs.set("rating", rating);
        EXPECT_EQ(error_of([&] { rs.update(); }).kind(), error_kind::no_current_row);
        EXPECT_EQ(error_of([&] { rs.update(); }).kind(), error_kind::not_editing);  // the edit is dropped
        EXPECT_EQ(error_of([&] { rs.get("fullname"); }).kind(), error_kind::no_current_row);
        EXPECT_EQ(walk(rs, "fullname"), (std::vector<std::string>{"A", "C"}));
        db.close();
        // The removal is not kept: the database closed without an action commits it, so
        // the row comes back for the next round.
        db = store::database::open(path("players.mdb"));
        rs = db.open_table("players");
        add(rs, {{"playernum", 2}, {"fullname", "B"}, {"rating", 1500}});
        db.close();
    }
}

TEST_F(store_cursor, two_handles_on_one_file_see_each_others_writes)
{
    fill({{1, "A"}, {2, "B"}, {3, "C"}});
    auto db2 = store::database::open(path("players.mdb"));
    auto rs2 = db2.open_table("Players");
    rs.set_index("Name");
    rs2.set_index("PrimaryKey");

    rs.move_first();  // on A, walking
    rs2.seek("=", 1);
    rs2.edit();
    rs2.set("rating", 2100);
    rs2.update();
    EXPECT_EQ(rs.get("rating").as_int(), 2100);  // the other cursor's current row reads the new value
    rs2.seek("=", 2);
    rs2.remove();
    rs.move_next();  // B is gone: the walk goes from A to C
    EXPECT_EQ(rs.get("fullname").as_text(), "C");
    add(rs2, {{"playernum", 4}, {"fullname", "D"}});
    rs.move_next();
    EXPECT_EQ(rs.get("fullname").as_text(), "D");
    EXPECT_EQ(rs.record_count(), 3);
    EXPECT_EQ(rs2.record_count(), 3);

    // The row under one cursor removed through the other: reading it is refused.
    rs2.seek("=", 4);
    rs2.remove();
    EXPECT_EQ(error_of([&] { rs.get("fullname"); }).kind(), error_kind::no_current_row);
    rs2.close();
    db2.close();
    // Closing the database closes its tables.
    db.close();
    EXPECT_FALSE(rs.is_open());
    EXPECT_EQ(error_of([&] { rs.move_first(); }).kind(), error_kind::closed);
}

}  // namespace

namespace {

// A caller names fields row after row in its own order and spelling. Fields named in a
// repeated order, in changing case, with names that differ by one character (game1 and
// game10 and game1x), and with a name off the order in between, still land in the field
// named and read back from it.
TEST_F(store_cursor, fields_named_in_changing_order_and_spelling_land_in_their_own_field)
{
    make("scores.mdb", scores_def());
    auto sdb = store::database::open(path("scores.mdb"));
    auto s = sdb.open_table("Scores");
    const std::vector<std::string> names = {"recordid", "eventnum", "player1", "game1", "game2", "game9"};
    auto spelled = [](std::string n, int row) {
        if (row % 3 == 1) std::transform(n.begin(), n.end(), n.begin(), ::toupper);
        if (row % 3 == 2) n[0] = static_cast<char>(::toupper(n[0]));
        return n;
    };
    auto expected = [](int row, std::size_t field) {
        return field == 0 ? value("R" + std::to_string(row)) : value(row * 10 + static_cast<int>(field));
    };
    for (int row = 0; row < 9; ++row) {
        s.add_new();
        for (std::size_t f = 0; f < names.size(); ++f) {
            s.set(spelled(names[f], row), expected(row, f));
            if (row == 4 && f == 3) {  // off the order: a name no field has, then a real one
                EXPECT_EQ(error_of([&] { s.set("game10", 1); }).kind(), error_kind::no_such_field);
                EXPECT_EQ(error_of([&] { s.set("game1x", 1); }).kind(), error_kind::no_such_field);
                EXPECT_TRUE(s.get("game3").is_null());
            }
        }
        if (row == 5) s.set("GAME3", 3);  // one row names one field more
        s.update();
    }
    s.set_index("PrimaryKey");
    int row = 0;
    for (s.move_first(); !s.eof(); s.move_next(), ++row) {
        // Read in another order than written, and in another spelling per row.
        for (std::size_t k = names.size(); k-- > 0;)
            EXPECT_EQ(s.get(spelled(names[k], row + 1)), expected(row, k)) << row << " " << names[k];
        EXPECT_EQ(s.get("game3"), row == 5 ? value(3) : value()) << row;
        EXPECT_TRUE(s.get("price").is_null());
    }
    EXPECT_EQ(row, 9);
    s.close();
    sdb.close();
}

// What each committed write tells the written hook, by the table's part rule: the part of
// a row added, of a row edited (before and after, where they differ) and of a row removed
// are each among the parts told.
class store_written : public store_dir {
protected:
    void TearDown() override
    {
        store::set_written_hook({});
        store::set_part_rule("players", {});
        store_dir::TearDown();
    }
};

TEST_F(store_written, each_write_tells_the_parts_of_the_rows_it_wrote)
{
    const std::string file = make("players.mdb", players_def());
    {
        auto db = store::database::open(file);
        auto t = db.open_table("players");
        for (int n : {1, 2, 3}) add(t, {{"playernum", n}, {"rating", 1000 + n}});
        db.close();
    }
    store::set_part_rule("players", {{"playernum"}, [](const std::vector<value>& f) {
                                         return std::vector<long>{static_cast<long>(f[0].as_int())};
                                     }});
    std::vector<store::written_tables> told;
    store::set_written_hook([&told](const store::written_tables& w) { told.push_back(w); });
    const auto on = [](store::table& t, int playernum) {
        t.set_index("PrimaryKey");
        t.seek("=", playernum);
        ASSERT_FALSE(t.no_match());
    };
    const struct {
        const char* what;
        std::function<void(store::table&)> write;
        std::vector<std::vector<long>> parts;
    } cases[] = {
        {"added", [](store::table& t) { add(t, {{"playernum", 7}}); }, {{7}}},
        {"edited", [&](store::table& t) {
             on(t, 1);
             t.edit();
             t.set("rating", 1500);
             t.update();
         }, {{1}}},
        {"edited into another part", [&](store::table& t) {
             on(t, 2);
             t.edit();
             t.set("playernum", 8);
             t.update();
         }, {{8}, {2}}},
        {"removed", [&](store::table& t) {
             on(t, 3);
             t.remove();
         }, {{3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        told.clear();
        auto db = store::database::open(file);
        auto t = db.open_table("players");
        c.write(t);
        db.close();
        ASSERT_EQ(told.size(), 1u);
        ASSERT_EQ(told[0].size(), 1u);
        EXPECT_EQ(told[0][0].table, "Players");
        EXPECT_FALSE(told[0][0].whole);
        // The parts of the rows written, and no other (an empty part would be the whole table).
        auto parts = told[0][0].parts;
        auto expected = c.parts;
        std::sort(parts.begin(), parts.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(parts, expected);
    }
}

// What a read log notes of the rows a cursor hands out, by the table's part rule: a row
// whose field is taken, once per row; a seek that finds nothing, as the part it sought (its
// key on the rule's first field) or else the whole table; a walk that runs to its end, a
// count or an empty table, as the whole table. Every open log notes every read; a log
// opened later notes a row read again.
TEST_F(store_written, a_read_log_notes_the_parts_of_what_was_read)
{
    const std::string file = make("players.mdb", players_def());
    {
        auto db = store::database::open(file);
        auto t = db.open_table("players");
        for (int n : {1, 2, 3}) add(t, {{"playernum", n}, {"rating", 1000 + n}});
        db.close();
    }
    store::set_part_rule("players", {{"playernum"}, [](const std::vector<value>& f) {
                                         return std::vector<long>{static_cast<long>(f[0].as_int())};
                                     }});
    using parts = std::vector<std::vector<long>>;
    // What one read notes: the whole table, or its parts (sorted).
    const auto noted = [&](const std::function<void(store::table&)>& read) {
        auto db = store::database::open(file);
        auto t = db.open_table("players");
        const store::read_log log;
        read(t);
        db.close();
        if (log.reads().empty()) return std::string("nothing");
        EXPECT_EQ(log.reads().size(), 1u);
        EXPECT_EQ(log.reads()[0].table, "Players");
        if (log.reads()[0].whole) return std::string("whole");
        parts p = log.reads()[0].parts;
        std::sort(p.begin(), p.end());
        std::string out;
        for (const auto& k : p) out += (out.empty() ? "" : " ") + std::to_string(k.at(0));
        return out;
    };
    const auto seek = [](store::table& t, const char* index, const char* op, const value& key) {
        t.set_index(index);
        t.seek(op, key);
    };
    const struct {
        const char* what;
        std::function<void(store::table&)> read;
        std::string noted;
    } cases[] = {
        {"a row found and read, field by field",
         [&](store::table& t) {
             seek(t, "PrimaryKey", "=", 2);
             t.get("rating");
             t.get("playernum");
         },
         "2"},
        {"a row found and not read", [&](store::table& t) { seek(t, "PrimaryKey", "=", 2); }, "nothing"},
        {"a key no row holds", [&](store::table& t) {
             seek(t, "PrimaryKey", "=", 9);
             EXPECT_TRUE(t.no_match());
         }, "9"},
        {"a key of another index", [&](store::table& t) {
             seek(t, "Name", "=", "Nobody");
             EXPECT_TRUE(t.no_match());
         }, "whole"},
        {"two rows of a walk cut short",
         [&](store::table& t) {
             t.set_index("PrimaryKey");
             t.get("rating");
             t.move_next();
             t.get("rating");
         },
         "1 2"},
        {"a walk to the end",
         [&](store::table& t) {
             for (t.set_index("PrimaryKey"); !t.eof(); t.move_next()) t.get("rating");
         },
         "whole"},
        {"a count", [&](store::table& t) { t.record_count(); }, "whole"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(noted(c.read), c.noted);
    }

    // Nested logs: the outer one notes what the inner one did; a row read before a log
    // opened is noted in it when read again.
    {
    auto db = store::database::open(file);
    auto t = db.open_table("players");
    const store::read_log outer;
    seek(t, "PrimaryKey", "=", 1);
    t.get("rating");
    {
        const store::read_log inner;
        t.get("rating");
        seek(t, "PrimaryKey", "=", 3);
        t.get("rating");
        ASSERT_EQ(inner.reads().size(), 1u);
        EXPECT_EQ(inner.reads()[0].parts, (parts{{1}, {3}}));
    }
    ASSERT_EQ(outer.reads().size(), 1u);
    EXPECT_EQ(outer.reads()[0].parts, (parts{{1}, {3}}));
    db.close();
    }
    EXPECT_FALSE(store::read_logs_open());
}

}  // namespace
