#include "players/player_numbers.h"

#include "pairs_fixture.h"
#include "platform/text/text.h"
#include "players/screens/playnum.h"
#include "players/team_records.h"
#include "support/qt/event_runs.h"

#include <QTest>

#include <map>

namespace {

TEST(player_numbers, keys_join_country_names_and_number)
{
    const std::string five = text::space(5);
    struct tc {
        bool by_country;
        std::string country, key;
    } cases[] = {
        {true, "CAN", "CANSMITHJOHN000012"},
        {true, "United States", "United StatesSMITHJOHN000012"},
        {true, "", five + "SMITHJOHN000012"},
        {true, " ", five + "SMITHJOHN000012"},
        {true, std::string("\0CAN", 4), five + "SMITHJOHN000012"},
        {false, "CAN", five + "SMITHJOHN000012"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numbering_key(c.by_country, c.country, "SMITH", "JOHN", 12), c.key) << c.country;
}

using numbering = pairs_test;

std::map<long, long> numbers_given()
{
    std::map<long, long> out;
    auto tourny = open_tourny();
    for (; !tourny_rs.eof(); tourny_rs.move_next())
        out[static_cast<long>(tourny_rs.get("Playernum").as_int())] =
            static_cast<long>(tourny_rs.get("playnum").as_int());
    return out;
}

TEST_F(numbering, entrants_are_numbered_from_101_by_country_then_name)
{
    add_player(1, "SMITH", "JOHN", 1500, "CAN");
    add_player(2, "SMITHERS", "ADAM", 1500);
    add_player(3, "ADAMS", "ZED", 1500, "SWE");
    add_player(4, "BROWN", "AL", 1500, " ");
    add_player(9, "LEE", "ANN", 1500);
    add_player(8, "LEE", "ANN", 1500);
    add_player(5, "-HIDDEN", "HAL", 1500);
    add_player(6, "ZED", "NOT ENTERED", 1500);
    for (long n : {1, 2, 3, 4, 5, 8, 9}) add_entry(n, "05");
    add_entry(77, "05");  // no master row
    {
        auto tourny = open_tourny();
        for (long n : {5L, 77L}) {
            tourny_rs.seek("=", n);
            tourny_rs.edit();
            tourny_rs.set("playnum", n * 10);
            tourny_rs.update();
        }
    }
    new_pair_or_team pair;
    pair.eventnum = 5;
    pair.members = {1, 2, 0, 0, 0};
    pair.name = "Smith John/Smithers Adam";
    pair.rating = 3000;
    const long pair_number = store_pair_or_team(pair).playernum;

    EXPECT_EQ(assign_player_numbers(true), 7);
    // Without a country: BROWN AL, LEE ANN (8, then 9), the pair (a blank follows
    // "Smith"), SMITHERS ADAM; then CAN, then SWE.
    EXPECT_EQ(numbers_given(), (std::map<long, long>{{4, 101}, {8, 102}, {9, 103},
                                                     {pair_number, 104}, {2, 105}, {1, 106},
                                                     {3, 107}, {5, 50}, {77, 770}}));

    int yields = 0;
    EXPECT_EQ(assign_player_numbers(false, [&] { ++yields; }), 7);
    EXPECT_EQ(yields, 7);
    // By name alone: SMITHERSADAM comes before SMITHJOHN.
    EXPECT_EQ(numbers_given(), (std::map<long, long>{{3, 101}, {4, 102}, {8, 103}, {9, 104},
                                                     {pair_number, 105}, {2, 106}, {1, 107},
                                                     {5, 50}, {77, 770}}));
}

TEST_F(numbering, the_screen_numbers_tells_and_closes)
{
    // The order of their countries is the opposite of the order of their names.
    add_player(1, "SMITH", "JOHN", 1500, "CAN");
    add_player(2, "ADAMS", "ZED", 1500, "SWE");
    add_entry(1, "01");
    add_entry(2, "01");

    // As it opens, Number by Country is ticked: CAN before SWE.
    auto& by_country = ui::show_screen<playnum>();
    EXPECT_EQ(by_country.caption(), "Calculate Player Number");
    EXPECT_EQ(by_country.checked->value(), 1);
    expect_message("All tournament players have been assigned player numbers.");
    QTest::mouseClick(by_country.Command1, Qt::LeftButton);
    EXPECT_EQ(numbers_given(), (std::map<long, long>{{1, 101}, {2, 102}}));
    EXPECT_EQ(ui::find_screen("playnum"), nullptr);

    // The box unticked by a click: by name alone, ADAMS before SMITH.
    auto& s = ui::show_screen<playnum>();
    QTest::mouseClick(s.checked, Qt::LeftButton);
    EXPECT_EQ(s.checked->value(), 0);
    expect_message("All tournament players have been assigned player numbers.");
    // With the steady clock standing still, pending events run once, at the end.
    const int one = event_runs_of_one_do_events();
    EXPECT_EQ(event_runs_during([&] { QTest::mouseClick(s.Command1, Qt::LeftButton); }), one);
    EXPECT_EQ(numbers_given(), (std::map<long, long>{{2, 101}, {1, 102}}));
    EXPECT_EQ(ui::find_screen("playnum"), nullptr);

    // No entries: the message all the same.
    make_table_file(table_file_of(tourny_table_def()), tournament_path);
    auto& again = ui::load_screen<playnum>();
    expect_message("All tournament players have been assigned player numbers.");
    again.Command1->click();
    EXPECT_TRUE(numbers_given().empty());

    // A missing table: told, nothing changed, the screen stays.
    files::remove_file(player_path + "players.mdb");
    auto& failing = ui::load_screen<playnum>();
    expect_message_containing("players.mdb");
    failing.Command1->click();
    EXPECT_EQ(ui::find_screen("playnum"), &failing);
}

}  // namespace
