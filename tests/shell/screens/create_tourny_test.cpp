// Create New Tournament: a new tournament in the directory shown as "Selected Path".
#include "shell_fixture.h"

#include "shell/screens/create_tourny.h"
#include "shell/screens/data_paths.h"
#include "shell/screens/startup.h"
#include "shell/table_erasing.h"

#include "data/entry_row.h"
#include "data/held_files.h"
#include "data/held_numbers.h"
#include "data/keys.h"
#include "data/player_row.h"
#include "data/rrgroups_row.h"
#include "data/score_row.h"
#include "data/team_row.h"

#include "platform/ui/controls.h"
#include "platform/ui/failures.h"
#include "platform/ui/file_boxes.h"
#include "platform/ui/stored_change.h"
#include "support/held_file.h"
#include "support/qt/mouse.h"
#include "support/read_only.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

const std::string saved = "Path Saved and all tables created.";
const std::string nothing_replaced = "No file was replaced and the data path was not saved.";

class create_tourny : public shell_test {
protected:
    void SetUp() override
    {
        shell_test::SetUp();
        make_tournament("c:\\quorvex\\", "Old Open");
        add_event("c:\\quorvex\\", 1, "Open Singles");
        write_config("c:\\quorvex", "c:\\quorvex");
        load_settings_record(tournament_settings);
    }
    // Opens `dir` in the directory list and clicks it, as the director picks a path.
    void select(CreateTourny& s, const std::string& dir)
    {
        ASSERT_TRUE(s.directory()->set_path(dir)) << dir;
        ui::directory_box* box = s.directory();
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(box->currentItem()).center());
    }
    void expect_config(const std::string& dir)
    {
        EXPECT_EQ(config_tournament_half(), dir);
        EXPECT_EQ(config_player_half(), dir);
    }
    // A tournament "Cup" with one event in c:\cup, made afresh, while the program stays
    // on c:\quorvex.
    void make_cup()
    {
        std::filesystem::remove_all(host("c:\\cup"));
        make_tournament("c:\\cup\\", "Cup");
        add_event("c:\\cup\\", 1, "Open Singles");
        use_data_paths("c:\\quorvex\\", "c:\\quorvex\\");
    }
    // Rows added to the tables of the directory in use, one of each kind a call.
    // A pair's or team's combined player has a single blank as first name.
    static void add_player(long number, const std::string& fname = "First")
    {
        player_row p;
        p.playernum = number;
        p.lname = "Player " + std::to_string(number);
        p.fname = fname;
        auto players = open_players();
        players_rs.add_new();
        write_player_row(players_rs, p);
        players_rs.update();
    }
    static void add_entry(long number)
    {
        entry_row e;
        e.playernum = number;
        e.misc_but = e.misc_qty = std::string(40, '0');
        auto tourny = open_tourny();
        tourny_rs.add_new();
        write_entry_row(tourny_rs, e);
        tourny_rs.update();
    }
    static void add_pair(int eventnum, long first, long second)
    {
        team_row t;
        t.recordid = key3(eventnum) + key6(first) + key6(second);
        t.eventnum = eventnum;
        t.members = {first, second, 0, 0, 0};
        t.teamname = "Pair " + t.recordid;
        auto teams = open_teams();
        teams_rs.add_new();
        write_team_row(teams_rs, t);
        teams_rs.update();
    }
    // Group 0 is the event's header row.
    static void add_place(int eventnum, int group, int position, long player)
    {
        rrgroups_row r;
        r.recordid = group == 0 ? rrgroups_header_key(eventnum)
                                : rrgroups_row_key(eventnum, group, position, 1000, player);
        r.eventnum = eventnum;
        r.groupnum = group;
        r.position = position;
        r.player = player;
        auto rrgroups = open_rrgroups();
        rrgroups_rs.add_new();
        write_rrgroups_fields(rrgroups_rs, r);
        rrgroups_rs.update();
    }
    // A match of group 1; `played` gives it its winner, else it is stored with nothing in
    // it, as a group's score sheet stores the matches not yet played.
    static void add_result(int eventnum, long first, long second, bool played = true)
    {
        score_row r;
        r.recordid = key3(eventnum) + "R1001" + key6(first) + key6(second);
        r.eventnum = eventnum;
        r.numgames = 5;
        r.typegames = 11;
        r.groupnum = 1;
        r.player1 = first;
        r.player2 = second;
        r.typematch = "R";
        if (played) {
            r.matchstatep1 = "W";
            r.matchstatep2 = "L";
        }
        auto scores = open_scores();
        store_result(scores_rs, r);
    }

    // A walkover as the score screens store it against an empty place: player 0 in a
    // group, a draw bye (a number below 0) in an elimination round.
    static void add_walkover(int eventnum, const std::string& typematch, long first, long second)
    {
        score_row r;
        r.recordid = key3(eventnum) + typematch + "1002" + std::to_string(first) + "/" + std::to_string(second);
        r.eventnum = eventnum;
        r.numgames = 5;
        r.typegames = 11;
        r.groupnum = 2;
        r.player1 = first;
        r.player2 = second;
        r.typematch = typematch;
        r.matchstatep1 = first > 0 ? "W" : "D";
        r.matchstatep2 = first > 0 ? "D" : "W";
        auto scores = open_scores();
        store_result(scores_rs, r);
    }

    // Every file and directory on drive c: with its bytes, hidden ones included (the lock
    // by which a copy of the program holds its directory): what a save that replaces
    // nothing leaves exactly as it was.
    std::map<std::string, std::string> drive_c() const
    {
        std::map<std::string, std::string> all;
        for (const auto& e : std::filesystem::recursive_directory_iterator(home())) {
            const std::string rel = e.path().lexically_relative(home()).string();
            if (e.is_symlink())
                all[rel] = "link to " + std::filesystem::read_symlink(e.path()).string();
            else if (e.is_directory())
                all[rel] = "directory";
            else {
                std::ifstream in(e.path(), std::ios::binary);
                const std::string bytes(std::istreambuf_iterator<char>(in), {});
                all[rel] = std::to_string(bytes.size()) + " bytes, hash " +
                           std::to_string(std::hash<std::string>{}(bytes));
            }
        }
        return all;
    }
    // The files of drive c: changed, made or gone since `before`, one line each.
    std::string changed_since(const std::map<std::string, std::string>& before) const
    {
        const auto now = drive_c();
        std::string out;
        for (const auto& [name, was] : before)
            if (!now.contains(name))
                out += name + " gone\n";
            else if (now.at(name) != was)
                out += name + " changed\n";
        for (const auto& [name, is] : now)
            if (!before.contains(name))
                out += name + " made\n";
        return out;
    }
    void click_save(CreateTourny& s) { QTest::mouseClick(s.control<ui::command_button>("Save"), Qt::LeftButton); }
    // The directory list's row that shows `name`.
    static int row_of(ui::directory_box* box, const std::string& name)
    {
        for (int r = 0; r < box->count(); ++r)
            if (box->item(r)->text().toStdString() == name)
                return r;
        ADD_FAILURE() << "no row " << name;
        return -1;
    }
    // Everything as it was before a save that stopped: the configuration, the directories
    // in use and the settings in memory.
    void expect_old_tournament_in_use()
    {
        EXPECT_EQ(tournament_path, "c:\\quorvex\\");
        EXPECT_EQ(player_path, "c:\\quorvex\\");
        EXPECT_EQ(text::rtrim(tournament_settings.tournament_name), "Old Open");
    }
};

// Answers the message boxes the program really shows (the Qt ones, not scripted), one
// step for each box, in the order they come.
class real_message_boxes {
public:
    explicit real_message_boxes(std::vector<std::function<void(QMessageBox*)>> steps)
        : steps_(std::move(steps)), scripted_(ui::set_dialogs(nullptr))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box == last_)
                return;
            last_ = box;
            texts_.push_back(box->text().toStdString());
            if (next_ < steps_.size()) {
                steps_[next_++](box);
                return;
            }
            ADD_FAILURE() << "unexpected message box: " << texts_.back();
            box->done(0);
        });
        timer_.start(10);
    }
    ~real_message_boxes()
    {
        timer_.stop();
        ui::set_dialogs(std::move(scripted_));
        EXPECT_EQ(next_, steps_.size()) << "message boxes that never came";
    }
    const std::vector<std::string>& texts() const { return texts_; }

private:
    std::vector<std::function<void(QMessageBox*)>> steps_;
    std::unique_ptr<ui::dialogs> scripted_;
    QTimer timer_;
    QPointer<QMessageBox> last_;
    std::size_t next_ = 0;
    std::vector<std::string> texts_;
};

TEST_F(create_tourny, save_without_a_selected_path_writes_nothing)
{
    auto& s = ui::show_screen<CreateTourny>();
    EXPECT_EQ(s.caption(), "Create Tournament");
    EXPECT_EQ(s.selected_path()->caption(), "");
    s.drive()->set_drive("c");
    s.directory()->set_path("c:\\");
    expect_message("No Path Selected.  Please select data path by clicking on drive and or "
                   "directory list boxes.");
    s.control<ui::command_button>("Save")->click();
    expect_config("c:\\quorvex");
    EXPECT_EQ(tournament_path, "c:\\quorvex\\");
}

TEST_F(create_tourny, a_fresh_directory_gets_a_whole_new_tournament)
{
    make_dir("c:\\Spring Cup");
    auto& s = ui::show_screen<CreateTourny>();
    select(s, "c:\\Spring Cup");
    EXPECT_EQ(s.selected_path()->caption(), "c:\\Spring Cup");
    // After the click the path shown goes with the directory the list has open.
    s.directory()->set_path("c:\\");
    EXPECT_EQ(s.selected_path()->caption(), "c:\\");
    s.directory()->set_path("c:\\Spring Cup");
    EXPECT_EQ(s.selected_path()->caption(), "c:\\Spring Cup");
    expect_message(saved);
    s.save();

    const std::string dir = "c:\\Spring Cup\\";
    expect_config("c:\\Spring Cup");
    EXPECT_EQ(tournament_path, dir);
    EXPECT_EQ(player_path, dir);
    EXPECT_TRUE(has_all_tables(dir));
    for (auto [file, table] : {std::pair{"players.mdb", "Players"}, {"events.mdb", "Events"},
                               {"tourny.mdb", "tourny"}, {"scores.mdb", "Scores"},
                               {"rrgroups.mdb", "RRGroups"}, {"dblsteam.mdb", "teams"}})
        EXPECT_EQ(rows_of(dir + file, table), 0) << file;
    EXPECT_EQ(rows_of(dir + "membshp.mdb", "member"), 9);
    EXPECT_EQ(bytes_of(dir + "utils.dat"), std::string(418, ' '));
    // The settings in memory are the new tournament's, not the old one's.
    EXPECT_EQ(tournament_settings.tournament_name, std::string(35, ' '));
    // The old tournament is left as it was.
    EXPECT_EQ(rows_of("c:\\quorvex\\events.mdb", "Events"), 1);
}

// The files a tournament keeps beside its tables go with it, kept in a dated folder of
// the directory: the new tournament's events never find them there. No leaves every file
// (the lock by which a copy holds a directory included) as it was.
TEST_F(create_tourny, a_directory_holding_a_tournament_is_replaced_only_after_yes)
{
    make_tournament("c:\\cup\\", "Cup");
    add_event("c:\\cup\\", 1, "Open Singles");
    const std::map<std::string, std::string> own = {
        {"SEevent01.idx", "000003\r\n000001\r\n"}, {"SEevent01.txt", "000001\r\n000003\r\n"},
        {"RRevent02.sdg", "000002\r\n000001\r\n"}, {"TMRRevent03.sdg", "000001\r\n"},
        {"timesch.mdb", "schedule"},                  {"temp_timesch.mdb", "estimate"},
        {"timsch.txt", "settings"},                   {"timesch.inputs", "record"}};
    for (const auto& [name, bytes] : own) write_bytes("c:\\cup\\" + name, bytes);
    // Files of no draw, seedings or schedule stay.
    const std::map<std::string, std::string> others = {
        {"exptourn.txt", "export"}, {"EVENT01.DAT", "posting"}, {"SEevent1.idx", "not an event's"}};
    for (const auto& [name, bytes] : others) write_bytes("c:\\cup\\" + name, bytes);
    use_data_paths("c:\\quorvex\\", "c:\\quorvex\\");
    auto& s = ui::show_screen<CreateTourny>();
    select(s, "c:\\cup");

    const std::string kept = "c:\\cup\\replaced 2025-03-05";
    const std::string question = "The directory c:\\cup already holds a tournament: 1 event. All of this and its "
                                 "settings will be replaced. Its 2 elimination draw files, 2 seedings files and 4 "
                                 "time schedule files go with it, moved to " + kept + ". Go on?";
    const auto before = drive_c();
    expect_message(question, ui::answer::no);
    click_save(s);
    EXPECT_EQ(changed_since(before), "");
    EXPECT_FALSE(exists("c:\\cup\\.quorvex.lck"));
    expect_config("c:\\quorvex");
    EXPECT_EQ(tournament_path, "c:\\quorvex\\");
    EXPECT_EQ(dialogs().history().back().buttons, ui::buttons::yes_no);

    expect_message(question, ui::answer::yes);
    expect_message("Path Saved and all tables created.\nThe old tournament's 2 elimination draw files, 2 seedings "
                   "files and 4 time schedule files were moved to " + kept + ".");
    click_save(s);
    EXPECT_EQ(rows_of("c:\\cup\\events.mdb", "Events"), 0);
    EXPECT_EQ(rows_of("c:\\cup\\membshp.mdb", "member"), 9);
    EXPECT_EQ(bytes_of("c:\\cup\\utils.dat"), std::string(418, ' '));
    for (const auto& [name, bytes] : own) {
        EXPECT_FALSE(exists("c:\\cup\\" + name)) << name;
        EXPECT_EQ(bytes_of(kept + "\\" + name), bytes) << name;
    }
    for (const auto& [name, bytes] : others) EXPECT_EQ(bytes_of("c:\\cup\\" + name), bytes) << name;
    expect_config("c:\\cup");

    // The new tournament's own draw goes the same way on the same day, into a folder of its
    // own.
    write_bytes("c:\\cup\\SEevent05.idx", "000001\r\n000002\r\n");
    expect_message("The directory c:\\cup already holds a tournament, its tables empty. Its settings will be "
                   "replaced. Its 1 elimination draw file goes with it, moved to " + kept + " (2). Go on?",
                   ui::answer::yes);
    expect_message("Path Saved and all tables created.\nThe old tournament's 1 elimination draw file was moved to " +
                   kept + " (2).");
    click_save(s);
    EXPECT_EQ(bytes_of(kept + " (2)\\SEevent05.idx"), "000001\r\n000002\r\n");
    EXPECT_EQ(bytes_of(kept + "\\SEevent01.idx"), own.at("SEevent01.idx"));
}

// The master list made again with the new tournament gives none of the numbers the list
// it replaces gave, even where that list never kept a mark of them: the highest is kept.
TEST_F(create_tourny, the_new_master_list_goes_on_above_the_numbers_the_old_one_gave)
{
    make_cup();
    use_data_paths("c:\\cup\\", "c:\\cup\\");
    add_player(3);
    add_player(7);
    ASSERT_EQ(player_numbers_given(), 0);
    use_data_paths("c:\\quorvex\\", "c:\\quorvex\\");
    auto& s = ui::show_screen<CreateTourny>();
    select(s, "c:\\cup");
    expect_message_containing("already holds a tournament: 2 players and 1 event.", ui::answer::yes);
    expect_message(saved);
    click_save(s);
    ASSERT_EQ(player_path, "c:\\cup\\");
    EXPECT_EQ(rows_of("c:\\cup\\players.mdb", "Players"), 0);
    EXPECT_EQ(player_numbers_given(), 7);
}

// A directory without tables that holds draw files of another tournament: the question
// names them, and they leave before the new tournament is made.
TEST_F(create_tourny, draw_files_without_tables_are_moved_out_of_the_new_tournaments_way)
{
    write_bytes("c:\\lake\\SEevent01.idx", "000001\r\n000002\r\n");
    auto& s = ui::show_screen<CreateTourny>();
    select(s, "c:\\lake");
    expect_message("The directory c:\\lake holds 1 elimination draw file of another tournament. It is moved to "
                   "c:\\lake\\replaced 2025-03-05, where the new tournament never opens it. Go on?",
                   ui::answer::yes);
    expect_message("Path Saved and all tables created.\nThe old tournament's 1 elimination draw file was moved to "
                   "c:\\lake\\replaced 2025-03-05.");
    click_save(s);
    EXPECT_FALSE(exists("c:\\lake\\SEevent01.idx"));
    EXPECT_TRUE(has_all_tables("c:\\lake\\"));
    expect_config("c:\\lake");
}

// The old tournament's schedule held by another program (a second connection inside
// BEGIN EXCLUSIVE) stops the save before anything is asked or moved: the message names
// it, and every file stays as it was.
TEST_F(create_tourny, a_schedule_another_program_holds_stops_the_save_before_any_file_goes)
{
    make_cup();
    write_bytes("c:\\cup\\timesch.mdb", "");
    write_bytes("c:\\cup\\SEevent01.idx", "000001\r\n000002\r\n");
    auto& s = ui::show_screen<CreateTourny>();
    select(s, "c:\\cup");
    {
        held_file held("c:\\cup\\timesch.mdb", file_hold::locked);
        const auto before = drive_c();
        expect_message("The file c:\\cup\\timesch.mdb is in use by another program.\n" + nothing_replaced);
        click_save(s);
        EXPECT_EQ(changed_since(before), "");
        expect_old_tournament_in_use();
    }
    expect_message_containing("moved to c:\\cup\\replaced 2025-03-05", ui::answer::yes);
    expect_message_containing("were moved");
    click_save(s);
    EXPECT_TRUE(exists("c:\\cup\\replaced 2025-03-05\\timesch.mdb"));
}

TEST_F(create_tourny, a_failure_on_the_way_leaves_the_configuration_and_paths_as_they_were)
{
    make_dir("c:\\cup\\events.mdb");  // a directory where a table file must go
    auto& s = ui::show_screen<CreateTourny>();
    select(s, "c:\\cup");
    // Found before anything is asked or made.
    expect_message("Cannot write c:\\cup\\events.mdb: it is a directory\n" + nothing_replaced);
    s.save();
    expect_config("c:\\quorvex");
    EXPECT_EQ(tournament_path, "c:\\quorvex\\");
    EXPECT_EQ(player_path, "c:\\quorvex\\");
    EXPECT_EQ(text::rtrim(tournament_settings.tournament_name), "Old Open");
    EXPECT_FALSE(exists("c:\\cup\\utils.dat"));
    EXPECT_FALSE(exists("c:\\cup\\players.mdb"));
}

TEST_F(create_tourny, directories_the_configuration_cannot_carry_are_refused)
{
    // Two blanks in a row, a path longer than 100 characters, and a name the
    // configuration's code page has no bytes for.
    const std::string blanks = "c:\\Club  Events";
    std::string long_dir = "c:\\" + std::string(60, 'a') + "\\" + std::string(40, 'b');
    const std::string cyrillic = "c:\\Турнир";
    make_dir(blanks);
    make_dir(long_dir);
    make_dir(cyrillic);
    auto& s = ui::show_screen<CreateTourny>();
    for (const std::string& dir : {blanks, long_dir, cyrillic}) {
        SCOPED_TRACE(dir);
        select(s, dir);
        expect_message_containing("cannot be saved as a data path");
        s.save();
        expect_config("c:\\quorvex");
        EXPECT_FALSE(exists(dir + "\\events.mdb"));
    }
    // Exactly 100 characters is stored and used whole.
    const std::string hundred = "c:\\" + std::string(60, 'a') + "\\" + std::string(36, 'c');
    ASSERT_EQ(hundred.size(), 100u);
    make_dir(hundred);
    select(s, hundred);
    expect_message(saved);
    s.save();
    expect_config(hundred);
    EXPECT_EQ(tournament_path, hundred + "\\");
    EXPECT_TRUE(has_all_tables(hundred + "\\"));
}

TEST(data_paths, the_problem_of_a_directory_names_it)
{
    EXPECT_EQ(data_path_problem("c:\\quorvex"), "");
    EXPECT_EQ(data_path_problem("c:\\"), "");
    EXPECT_EQ(data_path_problem(std::string("c:\\a") + char(9) + "b"),
              std::string("The path c:\\a") + char(9) +
                  "b holds a control character and cannot be saved as a data path.");
    EXPECT_NE(data_path_problem("c:\\a  b").find("two blanks"), std::string::npos);
    // The configuration keeps a Windows code page byte per character: "é" and "€" have
    // one, a Cyrillic name has none and would come back as "?".
    EXPECT_EQ(data_path_problem("c:\\Café €"), "");
    EXPECT_NE(data_path_problem("c:\\Турнир").find("cannot keep"), std::string::npos);
    EXPECT_NE(data_path_problem("c:\\" + std::string(98, 'x')).find("longer than 100"),
              std::string::npos);
}


// A table file of the picked directory that another program holds (a second connection
// inside BEGIN EXCLUSIVE) stops the save before any file is replaced, whichever file of
// the chain it is: the message names it, every file of both directories stays byte for
// byte as it was, and the configuration and the directories in use are unchanged.
TEST_F(create_tourny, a_table_file_another_program_holds_stops_the_save_before_any_file_goes)
{
    make_tournament("c:\\cup\\", "Cup");
    add_event("c:\\cup\\", 1, "Open Singles");
    use_data_paths("c:\\quorvex\\", "c:\\quorvex\\");
    const char* const names[] = {"players.mdb", "events.mdb", "tourny.mdb", "scores.mdb",
                                 "rrgroups.mdb", "membshp.mdb", "dblsteam.mdb", "utils.dat"};
    const auto snapshot = [&] {
        std::map<std::string, std::string> m;
        for (const char* d : {"c:\\cup\\", "c:\\quorvex\\"})
            for (const char* f : names) m[std::string(d) + f] = exists(std::string(d) + f) ? bytes_of(std::string(d) + f) : "";
        return m;
    };
    const std::string name_in_memory = tournament_settings.tournament_name;
    auto& s = ui::show_screen<CreateTourny>();
    select(s, "c:\\cup");
    for (const char* held_name : {"players.mdb", "scores.mdb", "dblsteam.mdb"}) {
        SCOPED_TRACE(held_name);
        const auto before = snapshot();
        {
            held_file held(std::string("c:\\cup\\") + held_name, file_hold::locked);
            expect_message(std::string("The file c:\\cup\\") + held_name +
                           " is in use by another program.\nNo file was replaced and the data path was not saved.");
            QTest::mouseClick(s.control<ui::command_button>("Save"), Qt::LeftButton);
        }
        EXPECT_EQ(snapshot(), before);
        expect_config("c:\\quorvex");
        EXPECT_EQ(tournament_path, "c:\\quorvex\\");
        EXPECT_EQ(player_path, "c:\\quorvex\\");
        EXPECT_EQ(tournament_settings.tournament_name, name_in_memory);
    }
    // Given back, the save goes through.
    expect_message_containing("c:\\cup", ui::answer::yes);
    expect_message(saved);
    QTest::mouseClick(s.control<ui::command_button>("Save"), Qt::LeftButton);
    EXPECT_EQ(rows_of("c:\\cup\\events.mdb", "Events"), 0);
    expect_config("c:\\cup");
}

// A file of the new tournament that could not be replaced stops the save before anything
// is asked or changed, whichever file it is: a table file, membshp.mdb, utils.dat or the
// configuration file with a directory in its place, or read-only, or a directory that
// lets no file go. The message names it and says nothing was replaced; every file on the
// drive is as it was, and the program stays on its tournament.
TEST_F(create_tourny, a_file_that_cannot_be_replaced_stops_the_save_before_any_file_goes)
{
    const std::string config(configuration_file);
    struct row {
        const char* what;
        std::string file;       // the file named
        bool read_only;         // else a directory stands in the file's place
        const char* reason;
        std::string made_read_only = {};  // when it is not the file itself
    };
    const row rows[] = {
        {"a table file", "c:\\cup\\events.mdb", false, "it is a directory"},
        {"the last table file", "c:\\cup\\dblsteam.mdb", false, "it is a directory"},
        {"the membership types", "c:\\cup\\membshp.mdb", false, "it is a directory"},
        {"the settings", "c:\\cup\\utils.dat", false, "it is a directory"},
        {"the configuration", config, false, "it is a directory"},
        {"a read-only table file", "c:\\cup\\scores.mdb", true, "access denied"},
        {"read-only settings", "c:\\cup\\utils.dat", true, "access denied"},
        {"a read-only configuration", config, true, "access denied"},
        {"a directory that lets no file go", "c:\\cup\\players.mdb", true, "access denied", "c:\\cup"},
    };
    auto& s = ui::show_screen<CreateTourny>();
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        make_cup();
        write_config("c:\\quorvex", "c:\\quorvex");
        std::optional<read_only_scope> ro;
        if (r.read_only) {
            ro.emplace(host(r.made_read_only.empty() ? r.file : r.made_read_only));
            if (!ro->holds()) {
                std::cout << "[ skipped  ] " << r.what << ": this process writes read-only files\n";
                continue;
            }
        } else {
            std::filesystem::remove(host(r.file));
            make_dir(r.file);
        }
        select(s, "c:\\cup");
        const auto before = drive_c();
        expect_message("Cannot write " + r.file + ": " + r.reason + "\n" + nothing_replaced);
        click_save(s);
        EXPECT_EQ(changed_since(before), "");
        expect_old_tournament_in_use();
        EXPECT_EQ(s.selected_path()->caption(), "c:\\cup");
        ro.reset();
        if (!r.read_only)
            std::filesystem::remove_all(host(r.file));
    }
    // Once the files can go, the save replaces them.
    make_cup();
    write_config("c:\\quorvex", "c:\\quorvex");
    expect_message_containing("c:\\cup", ui::answer::yes);
    expect_message(saved);
    click_save(s);
    EXPECT_EQ(rows_of("c:\\cup\\events.mdb", "Events"), 0);
    expect_config("c:\\cup");
}

// The store's commits followed as the program follows them, but the commit of `table`
// fails as on a full disk, while it lasts.
class full_disk_at {
public:
    explicit full_disk_at(std::string table)
    {
        store::set_written_hook([table = std::move(table)](const store::written_tables& written) {
            for (const store::written_table& w : written)
                if (w.table == table) throw store::error(store::error_kind::io, w.file, {}, {}, {}, "the disk is full");
            follow(written);
        });
    }
    ~full_disk_at() { store::set_written_hook(follow); }
    full_disk_at(const full_disk_at&) = delete;
    full_disk_at& operator=(const full_disk_at&) = delete;

private:
    static void follow(const store::written_tables& written)
    {
        ui::stored_parts parts;
        for (const store::written_table& t : written) {
            if (t.whole) {
                parts.push_back({t.table, {}});
                continue;
            }
            for (const std::vector<long>& key : t.parts) parts.push_back({t.table, key});
        }
        try {
            ui::stored_written(parts);
        } catch (...) {
            ui::report_failure();
        }
    }
};

// A new tournament is all or nothing: its files are all made beside the old ones before the
// first is put in place. A write failing at a new file, the last table file among them,
// leaves every file on the drive byte for byte (the old tournament's tables, its settings,
// its draw's seedings where they were, the configuration), nothing beside them, and the
// program on its tournament; the message names the file and says that the old files stand.
TEST_F(create_tourny, a_write_failing_at_a_new_file_leaves_the_old_tournament_byte_for_byte)
{
    struct row {
        const char* table;
        const char* file;
    };
    const row rows[] = {{"teams", "dblsteam.mdb"}, {"Players", "players.mdb"}};
    auto& s = ui::show_screen<CreateTourny>();
    for (const row& r : rows) {
        SCOPED_TRACE(r.file);
        make_cup();
        write_bytes("c:\\cup\\RRevent01.sdg", "000001\r\n");
        write_config("c:\\quorvex", "c:\\quorvex");
        store::release_connections();
        const auto before = drive_c();
        select(s, "c:\\cup");
        expect_message_containing("already holds a tournament", ui::answer::yes);
        expect_message("The file c:\\cup\\" + std::string(r.file) +
                       " could not be made: the disk is full. Nothing was replaced: the old files stand as they "
                       "were.\nThe data path was not saved.");
        {
            const full_disk_at full(r.table);
            click_save(s);
        }
        store::release_connections();
        // The lock by which the program held the new directory a moment is all that is new.
        std::filesystem::remove(host("c:\\cup\\.quorvex.lck"));
        EXPECT_EQ(changed_since(before), "");
        expect_old_tournament_in_use();
        expect_config("c:\\quorvex");
    }
}

// A new tournament whose files could not all be put in place (here a folder put in the way
// of scores.mdb while the new files were made, as a kill between two of them would leave
// it) names what is in place and what is not; the configuration, put in place first, names
// the new directory, and the next start puts the rest in place, says so, and opens the new
// tournament whole: every table empty, the settings blank, the old draw's seedings moved.
TEST_F(create_tourny, a_start_finishes_a_new_tournament_cut_short_while_put_in_place)
{
    make_cup();
    write_bytes("c:\\cup\\RRevent01.sdg", "000001\r\n");
    write_config("c:\\quorvex", "c:\\quorvex");
    auto& s = ui::show_screen<CreateTourny>();
    select(s, "c:\\cup");
    expect_message_containing("already holds a tournament", ui::answer::yes);
    expect_message_containing("In place: c:\\quorvex\\quorvex.dat, c:\\cup\\players.mdb, c:\\cup\\events.mdb, "
                              "c:\\cup\\tourny.mdb, c:\\cup\\rrgroups.mdb, c:\\cup\\dblsteam.mdb, c:\\cup\\utils.dat "
                              "and c:\\cup\\replaced 2025-03-05\\RRevent01.sdg.\nNot in place: c:\\cup\\scores.mdb (");
    store::set_written_hook([this](const store::written_tables& written) {
        for (const store::written_table& w : written)
            if (w.table == "teams") {
                std::filesystem::rename(host("c:\\cup\\scores.mdb"), host("c:\\scores.old"));
                make_dir("c:\\cup\\scores.mdb\\kept");
            }
    });
    click_save(s);
    store::set_written_hook({});
    ui::close_all_screens();
    std::filesystem::remove_all(host("c:\\cup\\scores.mdb"));

    tournament_path.clear();
    player_path.clear();
    expect_message("The program was stopped while it put new files in place; they are now in place: "
                   "c:\\cup\\scores.mdb.");
    ASSERT_TRUE(start_up());
    EXPECT_EQ(tournament_path, "c:\\cup\\");
    for (const auto& [file, table] : std::map<std::string, std::string>{{"players.mdb", "Players"},
                                                                      {"events.mdb", "Events"},
                                                                      {"tourny.mdb", "tourny"},
                                                                      {"scores.mdb", "Scores"},
                                                                      {"rrgroups.mdb", "RRGroups"},
                                                                      {"dblsteam.mdb", "teams"}})
        EXPECT_EQ(rows_of("c:\\cup\\" + file, table.c_str()), 0) << file;
    EXPECT_EQ(bytes_of("c:\\cup\\utils.dat"), std::string(settings_record_len, ' '));
    EXPECT_EQ(bytes_of("c:\\cup\\replaced 2025-03-05\\RRevent01.sdg"), "000001\r\n");
    EXPECT_FALSE(exists("c:\\cup\\~replacing.lst"));
}

// Every name a table file is made under is checked with the file before the first one
// goes: a folder where the old file's journal goes before the new file takes its name, or
// what a run cut short left under the new file's name (the program's to remove) held by
// another program, stops the save before anything is asked. The message names it; every
// table file, the settings and every other file on the drive are byte for byte as they
// were, and the program stays on its tournament.
TEST_F(create_tourny, a_name_the_save_cannot_pass_stops_it_before_any_file_goes)
{
    struct row {
        const char* what;
        std::function<void()> arrange;
        std::string told;
    };
    const row rows[] = {
        {"a folder where the old tourny.mdb's journal goes",
         [this] { make_dir("c:\\cup\\tourny.mdb-journal\\kept"); },
         "Cannot delete c:\\cup\\tourny.mdb-journal: it is a directory\n" + nothing_replaced},
        {"what a run cut short left beside tourny.mdb, held by another program",
         [this] {
             std::filesystem::copy_file(host("c:\\cup\\scores.mdb"), host("c:\\cup\\~tourny.mdb"));
             std::filesystem::create_hard_link(host("c:\\cup\\~tourny.mdb"), host("c:\\cup\\~tourny.mdb.making"));
         },
         "The file c:\\cup\\~tourny.mdb is in use by another program.\n" + nothing_replaced},
    };
    auto& s = ui::show_screen<CreateTourny>();
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        make_cup();
        use_data_paths("c:\\cup\\", "c:\\cup\\");
        add_player(3);
        add_entry(3);
        use_data_paths("c:\\quorvex\\", "c:\\quorvex\\");
        r.arrange();
        std::optional<held_file> held;
        if (exists("c:\\cup\\~tourny.mdb")) held.emplace("c:\\cup\\~tourny.mdb", file_hold::locked);
        select(s, "c:\\cup");
        const auto before = drive_c();
        expect_message(r.told);
        click_save(s);
        EXPECT_EQ(changed_since(before), "");
        expect_config("c:\\quorvex");
        expect_old_tournament_in_use();
    }
}

// A folder under the "~" name a table file is made under, with a claim beside it, is no
// file the program made: the save leaves it and its claim as they are, and the new file
// takes another "~".
TEST_F(create_tourny, a_folder_under_the_name_of_a_new_file_is_left_as_it_is)
{
    make_cup();
    write_bytes("c:\\cup\\~tourny.mdb\\notes.txt", "my notes");
    write_bytes("c:\\cup\\~tourny.mdb.making", "tourny.mdb\r\n");
    auto& s = ui::show_screen<CreateTourny>();
    select(s, "c:\\cup");
    expect_message_containing("already holds a tournament", ui::answer::yes);
    expect_message(saved);
    click_save(s);
    for (const auto& [file, table] : std::map<std::string, std::string>{
             {"players.mdb", "Players"}, {"events.mdb", "Events"}, {"tourny.mdb", "tourny"}})
        EXPECT_EQ(rows_of("c:\\cup\\" + file, table), 0) << file;
    EXPECT_EQ(bytes_of("c:\\cup\\~tourny.mdb\\notes.txt"), "my notes");
    EXPECT_EQ(bytes_of("c:\\cup\\~tourny.mdb.making"), "tourny.mdb\r\n");
    for (const auto& e : std::filesystem::recursive_directory_iterator(host("c:\\cup")))
        if (const std::string name = e.path().filename().string(); name.starts_with("~~"))
            ADD_FAILURE() << name << " left";
    expect_config("c:\\cup");
}

// The question before a tournament is replaced has No as its default: Enter on the real
// message box keeps the tournament. A file that could no longer be replaced when Yes is
// given (here, made a directory while the question was open) still stops the save before
// any file goes.
TEST_F(create_tourny, enter_on_the_question_answers_no)
{
    make_cup();
    auto& s = ui::show_screen<CreateTourny>();
    select(s, "c:\\cup");
    const auto before = drive_c();
    {
        real_message_boxes boxes({[](QMessageBox* box) {
            EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
            QTest::keyClick(box, Qt::Key_Return);
        }});
        click_save(s);
        ASSERT_EQ(boxes.texts().size(), 1u);
        EXPECT_EQ(boxes.texts()[0], "The directory c:\\cup already holds a tournament: 1 event. All of this and "
                                    "its settings will be replaced. Go on?");
    }
    EXPECT_EQ(changed_since(before), "");
    expect_config("c:\\quorvex");
    expect_old_tournament_in_use();

    std::map<std::string, std::string> when_asked;
    {
        real_message_boxes boxes({[&](QMessageBox* box) {
                                      std::filesystem::remove(host("c:\\cup\\utils.dat"));
                                      make_dir("c:\\cup\\utils.dat");
                                      when_asked = drive_c();
                                      box->button(QMessageBox::Yes)->click();
                                  },
                                  [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); }});
        click_save(s);
        ASSERT_EQ(boxes.texts().size(), 2u);
        EXPECT_EQ(boxes.texts()[1], "Cannot write c:\\cup\\utils.dat: it is a directory\n" + nothing_replaced);
    }
    EXPECT_EQ(changed_since(when_asked), "");
    expect_config("c:\\quorvex");
    expect_old_tournament_in_use();
}

// The directory list opens on the tournament in use. Double clicks on the drive root and
// then on a folder in it open that folder, and the path shown and the save go with it:
// the tournament is made there, not in the directory the first click of a double click
// found open.
TEST_F(create_tourny, double_clicks_into_a_folder_make_the_tournament_there)
{
    make_dir("c:\\lake");
    use_data_paths("c:\\quorvex\\", "c:\\quorvex\\");
    auto& s = ui::show_screen<CreateTourny>();
    ui::directory_box* box = s.directory();
    ASSERT_EQ(box->path(), "c:\\quorvex");
    double_click_row(box, row_of(box, "c:\\"));
    EXPECT_EQ(box->path(), "c:\\");
    EXPECT_EQ(s.selected_path()->caption(), "c:\\");
    double_click_row(box, row_of(box, "lake"));
    EXPECT_EQ(box->path(), "c:\\lake");
    EXPECT_EQ(s.selected_path()->caption(), "c:\\lake");

    expect_message(saved);
    click_save(s);
    EXPECT_TRUE(has_all_tables("c:\\lake\\"));
    EXPECT_EQ(bytes_of("c:\\lake\\utils.dat"), std::string(418, ' '));
    for (const char* f : {"players.mdb", "events.mdb", "membshp.mdb", "utils.dat"})
        EXPECT_FALSE(exists(std::string("c:\\") + f)) << f;
    expect_config("c:\\lake");
    EXPECT_EQ(tournament_path, "c:\\lake\\");
    EXPECT_EQ(s.selected_path()->caption(), "c:\\lake");
    EXPECT_EQ(rows_of("c:\\quorvex\\events.mdb", "Events"), 1);
}

// The question before a tournament is replaced says what it holds as its director knows
// it, counted in the picked directory: the people of the master list without the combined
// players of its pairs and teams, the people entered without those players' entries, the
// groups however many rows each takes, and the matches played without the matches stored
// empty or won against a bye. Kinds it holds none of are left out; without its settings file it says nothing
// of settings. No leaves every file as it was.
TEST_F(create_tourny, the_question_says_what_the_tournament_holds)
{
    std::filesystem::remove_all(host("c:\\cup"));
    make_tournament("c:\\cup\\", "Cup");
    for (long n = 1; n <= 12; ++n) add_player(n);
    for (int e : {1, 2, 3}) add_event("c:\\cup\\", e, "Event " + std::to_string(e));
    // Two pairs and a team, each with its combined player (21 to 23) entered.
    add_pair(2, 1, 2);
    add_pair(2, 3, 4);
    add_pair(3, 5, 6);
    for (long n = 21; n <= 23; ++n) {
        add_player(n, " ");
        add_entry(n);
    }
    for (long n : {1, 2, 3}) add_entry(n);
    // Event 1 drawn in two groups of three: a header row and six places.
    add_place(1, 0, 0, 0);
    for (int p = 0; p < 6; ++p) add_place(1, 1 + p / 3, p % 3, p + 1);
    // Group 1's score sheet stores its three matches; one of them is played.
    add_result(1, 1, 2);
    add_result(1, 1, 3, false);
    add_result(1, 2, 3, false);
    // Walkovers against the byes of a group and of an elimination round were never played.
    add_walkover(1, "R", 4, 0);
    add_walkover(1, "S", 1, -2);
    add_walkover(1, "S", -1, 4);
    use_data_paths("c:\\quorvex\\", "c:\\quorvex\\");

    auto& s = ui::show_screen<CreateTourny>();
    select(s, "c:\\cup");
    const auto before = drive_c();
    expect_message("The directory c:\\cup already holds a tournament: 12 players, 3 events, 3 entries, 3 pairs and "
                   "teams, 2 round-robin groups and 1 match played. All of this and its settings will be "
                   "replaced. Go on?",
                   ui::answer::no);
    click_save(s);
    EXPECT_EQ(dialogs().history().back().buttons, ui::buttons::yes_no);
    EXPECT_EQ(dialogs().history().back().default_button, 2);  // No
    EXPECT_EQ(changed_since(before), "");
    expect_old_tournament_in_use();

    // A second match played, and players 1 to 3 no longer entered: only the entries of the
    // pairs and the team are left, which count as none.
    use_data_paths("c:\\cup\\", "c:\\cup\\");
    add_result(1, 4, 5);
    {
        auto tourny = open_tourny();
        for (long n : {1, 2, 3}) {
            tourny_rs.seek("=", n);
            tourny_rs.remove();
        }
    }
    use_data_paths("c:\\quorvex\\", "c:\\quorvex\\");
    std::filesystem::remove(host("c:\\cup\\utils.dat"));
    expect_message("The directory c:\\cup already holds a tournament: 12 players, 3 events, 3 pairs and teams, 2 "
                   "round-robin groups and 2 matches played. All of this will be replaced. Go on?",
                   ui::answer::yes);
    expect_message(saved);
    click_save(s);
    for (auto [file, table] : {std::pair{"players.mdb", "Players"}, {"events.mdb", "Events"},
                               {"tourny.mdb", "tourny"}, {"scores.mdb", "Scores"},
                               {"rrgroups.mdb", "RRGroups"}, {"dblsteam.mdb", "teams"}})
        EXPECT_EQ(rows_of(std::string("c:\\cup\\") + file, table), 0) << file;
    expect_config("c:\\cup");
}

// A table file of the picked directory that cannot be read (here, bytes that are no
// table file) is not taken as empty: the question names it with the failure's words. No
// leaves it as it was; Yes makes it again with the rest.
TEST_F(create_tourny, a_table_that_cannot_be_read_is_named_in_the_question)
{
    make_cup();
    write_bytes("c:\\cup\\scores.mdb", "results kept by hand, not a table");
    auto& s = ui::show_screen<CreateTourny>();
    select(s, "c:\\cup");
    const auto before = drive_c();
    const std::string question =
        "The directory c:\\cup already holds a tournament: 1 event. Its results could not be counted. The file "
        "c:\\cup\\scores.mdb is damaged or is not a table file of this program. (file is not a database) All "
        "of this and its settings will be replaced. Go on?";
    expect_message(question, ui::answer::no);
    click_save(s);
    EXPECT_EQ(changed_since(before), "");
    EXPECT_EQ(bytes_of("c:\\cup\\scores.mdb"), "results kept by hand, not a table");
    expect_old_tournament_in_use();

    expect_message(question, ui::answer::yes);
    expect_message(saved);
    click_save(s);
    EXPECT_EQ(rows_of("c:\\cup\\scores.mdb", "Scores"), 0);
    EXPECT_EQ(rows_of("c:\\cup\\events.mdb", "Events"), 0);
    expect_config("c:\\cup");
}

// A table file another program holds is never counted as empty: the count stops, naming
// it, as the check before it does (the save refuses such a file before it asks).
TEST_F(create_tourny, a_held_table_is_never_counted_as_empty)
{
    make_cup();
    held_file held("c:\\cup\\rrgroups.mdb", file_hold::locked);
    try {
        count_tournament("c:\\cup\\");
        ADD_FAILURE() << "counted a held file";
    } catch (const held_file_error& e) {
        EXPECT_EQ(std::string(e.what()), "The file c:\\cup\\rrgroups.mdb is in use by another program.");
    }
    held.release();
    const auto counted = count_tournament("c:\\cup\\");
    ASSERT_EQ(counted.size(), 6u);
    EXPECT_EQ(counted[1], (held_count{held_kind::events, 1, true, ""}));
}

}  // namespace
