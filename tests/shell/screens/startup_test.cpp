// Start-up: each situation of the configuration and settings files, the first-start
// setup of the default directory, the import question and the title.
#include "shell_fixture.h"

#include "data/shared_state.h"

#include "shell/screens/data_paths.h"
#include "shell/screens/startup.h"

#include "data/held_numbers.h"
#include "data/tables.h"
#include "support/plain_sql.h"

#include "platform/print/jobs.h"
#include "platform/ui/openers.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

namespace {

class imports_stub : public ui::screen {
public:
    imports_stub() : ui::screen("imports") {}
};

const std::string quorvex = "c:\\quorvex\\";

class startup : public shell_test {
protected:
    void SetUp() override
    {
        shell_test::SetUp();
        ui::register_screen_type<imports_stub>("imports");
    }
    void expect_import_question(std::string answer = "N")
    {
        expect_input(std::move(answer), std::string(import_question));
    }
    bool import_opened() const { return ui::find_screen<imports_stub>() != nullptr; }
};

TEST_F(startup, configuration_and_settings_present_start_quietly)
{
    make_tournament("c:\\cup\\", "Spring Open");
    write_config("c:\\cup", "c:\\players");
    tournament_path.clear();
    player_path.clear();

    ASSERT_TRUE(start_up());
    EXPECT_TRUE(dialog_texts().empty());
    EXPECT_EQ(tournament_path, "c:\\cup\\");
    EXPECT_EQ(player_path, "c:\\players\\");
    EXPECT_EQ(print::output_directory(), host("c:\\cup\\"));  // printouts go with the tournament
    EXPECT_EQ(text::rtrim(tournament_settings.tournament_name), "Spring Open");
    EXPECT_FALSE(exists(quorvex + "players.mdb"));
    EXPECT_EQ(main_window_title(), "KORBA Tournament Software   -   Spring Open");
}

TEST_F(startup, first_start_on_a_new_machine_sets_up_the_default_directory)
{
    expect_message(std::string(configuration_missing_message));
    expect_message("Directory c:\\quorvex created.");
    expect_message(std::string(settings_missing_message));
    expect_import_question();

    ASSERT_TRUE(start_up());
    EXPECT_EQ(tournament_path, quorvex);
    EXPECT_EQ(player_path, quorvex);
    EXPECT_EQ(config_tournament_half(), "c:\\quorvex");
    EXPECT_EQ(config_player_half(), "c:\\quorvex");
    EXPECT_EQ(bytes_of(quorvex + "quorvex.dat").size(), 200u);
    EXPECT_EQ(bytes_of(quorvex + "utils.dat"), std::string(418, '\0'));
    EXPECT_TRUE(has_all_tables(quorvex));
    EXPECT_EQ(rows_of(quorvex + "membshp.mdb", "member"), 9);
    EXPECT_EQ(main_window_title(), "KORBA Tournament Software   -   ");
    EXPECT_FALSE(import_opened());
}

TEST_F(startup, a_lost_configuration_keeps_the_tournament_of_the_default_directory)
{
    // The default directory kept a tournament with an event; the configuration is gone.
    make_tournament(quorvex, "Kept Open");
    add_event(quorvex, 1, "Open Singles");
    std::filesystem::remove(host(quorvex + "tourny.mdb"));
    tournament_path.clear();

    expect_message(std::string(configuration_missing_message));
    expect_import_question();
    ASSERT_TRUE(start_up());
    EXPECT_EQ(text::rtrim(tournament_settings.tournament_name), "Kept Open");
    EXPECT_EQ(rows_of(quorvex + "events.mdb", "Events"), 1);
    EXPECT_TRUE(has_all_tables(quorvex));  // only the missing table was made
    EXPECT_EQ(config_tournament_half(), "c:\\quorvex");
}

TEST_F(startup, a_blank_tournament_half_counts_as_missing_whatever_the_player_half)
{
    make_dir("c:\\quorvex");
    make_dir("c:\\players");
    write_config("", "c:\\players");

    expect_message(std::string(configuration_missing_message));
    expect_message(std::string(settings_missing_message));
    expect_import_question();
    ASSERT_TRUE(start_up());
    EXPECT_EQ(tournament_path, quorvex);
    EXPECT_EQ(player_path, quorvex);
    EXPECT_EQ(config_player_half(), "c:\\quorvex");
}

TEST_F(startup, settings_lost_in_another_directory_fall_back_to_the_default_directory)
{
    make_dir("c:\\quorvex");
    make_tournament("c:\\cup\\", "Spring Open");
    std::filesystem::remove(host("c:\\cup\\utils.dat"));
    write_config("c:\\cup", "c:\\cup");

    expect_message(std::string(settings_missing_message));
    expect_import_question();
    ASSERT_TRUE(start_up());
    EXPECT_EQ(tournament_path, quorvex);
    EXPECT_EQ(player_path, quorvex);
    EXPECT_EQ(config_tournament_half(), "c:\\quorvex");
    EXPECT_EQ(config_player_half(), "c:\\quorvex");
    EXPECT_EQ(bytes_of(quorvex + "utils.dat"), std::string(418, '\0'));
    EXPECT_TRUE(has_all_tables(quorvex));
    EXPECT_EQ(main_window_title(), "KORBA Tournament Software   -   ");
    // The other directory is left as it was.
    EXPECT_TRUE(has_all_tables("c:\\cup\\"));
}

TEST_F(startup, a_tournament_directory_that_has_gone_is_named_before_the_fall_back)
{
    make_tournament(quorvex, "Default Open");
    write_config("c:\\gone away", "c:\\quorvex");

    expect_message("The tournament data directory c:\\gone away\\ does not exist.");
    expect_message(std::string(settings_missing_message));
    expect_import_question();
    ASSERT_TRUE(start_up());
    EXPECT_EQ(tournament_path, quorvex);
    // The default directory's own settings are loaded, not overwritten.
    EXPECT_EQ(text::rtrim(tournament_settings.tournament_name), "Default Open");
    EXPECT_EQ(main_window_title(), "KORBA Tournament Software   -   Default Open");
}

TEST_F(startup, configuration_halves_read_back_by_the_reading_rule)
{
    struct row {
        std::string tournament_half, player_half;
        std::string tournament_path, player_path;
    };
    const row cases[] = {
        {"c:\\Club  Events", "c:\\quorvex", "c:\\Club\\", "c:\\quorvex\\"},
        {"c:\\Club Events", "", "c:\\Club Events\\", "\\"},
        {std::string(100, '\0'), "c:\\quorvex", "\\", "c:\\quorvex\\"},
    };
    for (const row& c : cases) {
        SCOPED_TRACE(c.tournament_path);
        make_dir(c.tournament_path);
        write_bytes(c.tournament_path + "utils.dat", std::string(418, ' '));
        write_bytes("c:\\quorvex\\quorvex.dat",
                    c.tournament_half + std::string(100 - c.tournament_half.size(), ' ') +
                        text::pad_right(c.player_half, 100));
        ASSERT_TRUE(start_up());
        EXPECT_EQ(tournament_path, c.tournament_path);
        EXPECT_EQ(player_path, c.player_path);
        std::filesystem::remove(host(c.tournament_path + "utils.dat"));
    }
    EXPECT_TRUE(dialog_texts().empty());
}

TEST_F(startup, only_an_answer_beginning_with_y_opens_the_import)
{
    struct row {
        const char* answer;  // nullptr: Cancel
        bool opens;
    };
    const row cases[] = {{"y", true}, {"Yes", true}, {"", false}, {nullptr, false},
                         {"n", false}, {" y", false}};
    for (const row& c : cases) {
        SCOPED_TRACE(c.answer ? c.answer : "Cancel");
        std::filesystem::remove_all(host("c:\\quorvex"));
        expect_message(std::string(configuration_missing_message));
        expect_message("Directory c:\\quorvex created.");
        expect_message(std::string(settings_missing_message));
        if (c.answer)
            expect_import_question(c.answer);
        else
            expect_input_cancelled(std::string(import_question));
        ASSERT_TRUE(start_up());
        EXPECT_EQ(import_opened(), c.opens);
        ui::close_all_screens();
    }
}

TEST_F(startup, files_that_cannot_be_read_or_written_end_the_program_with_a_message)
{
    // A configuration file that cannot be read.
    make_dir("c:\\quorvex\\quorvex.dat");
    expect_message_containing("quorvex.dat");
    EXPECT_FALSE(start_up());

    // A default directory that cannot be made (a file is in its place).
    std::filesystem::remove_all(host("c:\\quorvex"));
    write_bytes("c:\\quorvex", "not a directory");
    expect_message(std::string(configuration_missing_message));
    expect_message_containing("c:\\quorvex");
    EXPECT_FALSE(start_up());
    EXPECT_TRUE(dialog_texts().back().find("cannot start") != std::string::npos);
}

TEST_F(startup, the_title_shows_the_stored_name_without_its_trailing_blanks)
{
    make_dir("c:\\quorvex");
    tournament_path = quorvex;
    EXPECT_EQ(main_window_title(), "KORBA Tournament Software   -   ");
    write_bytes(quorvex + "utils.dat", std::string(418, ' '));
    EXPECT_EQ(main_window_title(), "KORBA Tournament Software   -   ");
    write_bytes(quorvex + "utils.dat", text::pad_right("City Championships", 418));
    EXPECT_EQ(main_window_title(), "KORBA Tournament Software   -   City Championships");
}

// The program itself is the first copy: while it runs, a start on the same data is
// refused; once it has crashed (killed, so it lets nothing go itself), a start goes on.
TEST_F(startup, a_second_copy_on_the_same_tournament_is_refused_until_the_first_ends)
{
    make_tournament("c:\\cup\\", "Spring Open");
    make_dir("c:\\players\\");
    write_config("c:\\cup", "c:\\players");

    QProcess first;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", QString::fromStdString(home().string()));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    first.setProcessEnvironment(env);
    first.start(QUORVEX_PROGRAM, {});
    ASSERT_TRUE(first.waitForStarted());
    for (int i = 0; i < 600 && !(held_by_another_copy("c:\\cup\\") &&
                                 held_by_another_copy("c:\\players\\"));
         ++i)
        QTest::qWait(50);
    ASSERT_TRUE(held_by_another_copy("c:\\cup\\"));
    EXPECT_TRUE(held_by_another_copy("c:\\players\\"));

    tournament_path.clear();
    player_path.clear();
    // The refusal comes before the main window would show.
    int shown = 0;
    expect_message("The tournament is open in another copy of the program.\n\nQuorvex cannot start.");
    EXPECT_FALSE(start_up([&] { ++shown; }));
    EXPECT_EQ(shown, 0);

    first.kill();
    ASSERT_TRUE(first.waitForFinished());
    EXPECT_TRUE(start_up([&] { ++shown; }));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(dialog_texts().size(), 1u);
    EXPECT_EQ(text::rtrim(tournament_settings.tournament_name), "Spring Open");
}

// A master list an earlier version made keeps no mark of the numbers it has given (that
// version kept it in playnum.txt): the first start gives the list its mark, the highest
// number the list, the tournament and playnum.txt know, and says so; later starts say
// nothing.
TEST_F(startup, a_master_list_an_earlier_version_made_is_given_its_mark_once)
{
    make_tournament("c:\\cup\\", "Spring Open");
    write_config("c:\\cup", "c:\\cup");
    {
        const std::string list = files::host_path("c:\\cup\\players.mdb").string();
        store::release_file(list);
        files::remove_file("c:\\cup\\players.mdb");
        store::database db = store::create_database(list);
        db.create_table(players_table_def());
        add_listed(db, {3, 9});
        db.close();
    }
    {
        auto tourny = open_tourny();  // an entry whose player has gone holds 12
        tourny_rs.add_new();
        tourny_rs.set("Playernum", 12);
        tourny_rs.update();
    }
    files::write_lines("c:\\cup\\playnum.txt", {"11"});
    // The program starts afresh: it has taken up no list yet.
    reset_shared_state();
    expect_message("The master list c:\\cup\\players.mdb was made by an earlier version of the program, which "
                   "kept the mark of the player numbers it has given apart from it. The list now keeps its mark "
                   "itself: 12, the highest player number this tournament holds. "
                   "New players are numbered above it.");
    ASSERT_TRUE(start_up());
    EXPECT_EQ(player_numbers_given(), 12);
    EXPECT_EQ(rows_of("c:\\cup\\players.mdb", "Players"), 2);

    // Once: the next start says nothing.
    tournament_path.clear();
    player_path.clear();
    ASSERT_TRUE(start_up());
    EXPECT_EQ(dialog_texts().size(), 1u);
    EXPECT_EQ(player_numbers_given(), 12);
}

// A start takes up a master list an earlier version made and writes into the list that
// it has: a list given its mark at that start, and one that kept a mark but no such note,
// are the program's own at every later start. Their mark's table dropped while the program
// was closed, the next start sets no mark without a word: the loss is named where a number
// is next given.
TEST_F(startup, a_master_list_taken_up_at_a_start_is_asked_about_when_its_mark_is_lost_later)
{
    const std::string drop_mark = "DROP TABLE NumbersGiven; DELETE FROM store_fields WHERE table_seq = "
                                  "(SELECT seq FROM store_tables WHERE name = 'NumbersGiven'); "
                                  "DELETE FROM store_tables WHERE name = 'NumbersGiven'";
    const std::string list = "c:\\cup\\players.mdb";
    struct tc {
        const char* list_made;  // as an earlier version left it
        const char* told;       // what the first start says, if anything
    } cases[] = {
        {"with no mark", "The master list c:\\cup\\players.mdb was made by an earlier version of the program"},
        {"with a mark of 4 and no note", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list_made);
        if (files::exists(list)) {  // the last case's, its mark gone
            store::release_file(files::host_path(list).string());
            files::remove_file(list);
        }
        make_tournament("c:\\cup\\", "Spring Open");
        write_config("c:\\cup", "c:\\cup");
        {
            const std::string host = files::host_path(list).string();
            store::release_file(host);
            files::remove_file(list);
            store::database db = store::create_database(host);
            db.create_table(players_table_def());
            add_listed(db, {3});
            if (!c.told) {
                db.create_table(numbers_given_table_def());
                store::table mark = db.open_table(numbers_given_table_def().name);
                mark.add_new();
                mark.set(numbers_given_fields::highest, 4);
                mark.update();
                mark.close();
            }
            db.close();
        }
        reset_shared_state();
        tournament_path.clear();
        player_path.clear();
        if (c.told) expect_message_containing(c.told);
        ASSERT_TRUE(start_up());

        // Closed; another tool drops the mark's table; started again.
        reset_shared_state();
        tournament_path.clear();
        player_path.clear();
        plain_sql(list, drop_mark);
        const std::size_t said = dialog_texts().size();
        ASSERT_TRUE(start_up());
        EXPECT_EQ(dialog_texts().size(), said);  // no mark set without a word
        EXPECT_EQ(plain_sql(list, "SELECT name FROM sqlite_master WHERE name = 'NumbersGiven'"),
                  std::vector<std::string>{});
        try {
            player_numbers_given();
            ADD_FAILURE() << "a number was given from a list whose mark is gone";
        } catch (const player_numbers_mark_error& e) {
            EXPECT_EQ(std::string(e.what()).rfind(mark_states::gone(list), 0), 0u) << e.what();
        }
    }
}

}  // namespace
