// Create New Tournament: a new tournament in the directory shown as "Selected Path".
#include "shell_fixture.h"

#include "shell/screens/create_tourny.h"
#include "shell/screens/data_paths.h"

#include "platform/ui/controls.h"
#include "platform/ui/file_boxes.h"
#include "support/held_file.h"

#include <QTest>

#include <map>

namespace {

const std::string saved = "Path Saved and all tables created.";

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
    // Opening another directory after the click does not change what is saved.
    s.directory()->set_path("c:\\");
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

TEST_F(create_tourny, a_directory_holding_a_tournament_is_replaced_only_after_yes)
{
    make_tournament("c:\\cup\\", "Cup");
    add_event("c:\\cup\\", 1, "Open Singles");
    write_bytes("c:\\cup\\timesch.mdb", "schedule");
    use_data_paths("c:\\quorvex\\", "c:\\quorvex\\");
    auto& s = ui::show_screen<CreateTourny>();
    select(s, "c:\\cup");

    expect_message_containing("c:\\cup", ui::answer::no);
    s.save();
    EXPECT_EQ(rows_of("c:\\cup\\events.mdb", "Events"), 1);
    expect_config("c:\\quorvex");
    EXPECT_EQ(tournament_path, "c:\\quorvex\\");
    const auto& asked = dialogs().history().back();
    EXPECT_EQ(asked.buttons, ui::buttons::yes_no);

    expect_message_containing("c:\\cup", ui::answer::yes);
    expect_message(saved);
    s.save();
    EXPECT_EQ(rows_of("c:\\cup\\events.mdb", "Events"), 0);
    EXPECT_EQ(rows_of("c:\\cup\\membshp.mdb", "member"), 9);
    EXPECT_EQ(bytes_of("c:\\cup\\utils.dat"), std::string(418, ' '));
    EXPECT_EQ(bytes_of("c:\\cup\\timesch.mdb"), "schedule");
    expect_config("c:\\cup");
}

TEST_F(create_tourny, a_failure_on_the_way_leaves_the_configuration_and_paths_as_they_were)
{
    make_dir("c:\\cup\\events.mdb");  // a directory where a table file must go
    auto& s = ui::show_screen<CreateTourny>();
    select(s, "c:\\cup");
    expect_message_containing("c:\\cup", ui::answer::yes);
    expect_message_containing("c:\\cup\\events.mdb");
    s.save();
    expect_config("c:\\quorvex");
    EXPECT_EQ(tournament_path, "c:\\quorvex\\");
    EXPECT_EQ(player_path, "c:\\quorvex\\");
    EXPECT_EQ(text::rtrim(tournament_settings.tournament_name), "Old Open");
    EXPECT_FALSE(exists("c:\\cup\\utils.dat"));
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
            expect_message_containing("c:\\cup", ui::answer::yes);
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

}  // namespace
