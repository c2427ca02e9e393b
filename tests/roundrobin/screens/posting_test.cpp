// The final posting: its file read with every check, the match slots labelled, and the
// sheet on paper and on a window.
#include "data/data_fixture.h"
#include "platform/files/files.h"
#include "roundrobin/screens/posting.h"

#include "support/print_boxes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::string values(const std::vector<int>& v)
{
    std::string s;
    for (std::size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + std::to_string(v[i]);
    return s;
}

// A group's 12 result lines: an unused item, 20 games per entry, five unused rows and
// the places.
std::vector<std::string> block(const std::array<std::vector<int>, 5>& games, const std::vector<int>& places)
{
    std::vector<std::string> lines = {"\"any\""};
    for (const auto& g : games) lines.push_back(values(g));
    for (int r = 0; r < 5; ++r) lines.push_back("0,0,0,0,0");
    lines.push_back(values(places));
    return lines;
}

std::vector<int> none20() { return std::vector<int>(20, posting_none); }

class posting_test : public data_test {
protected:
    // Records: tourney.dat 1 -> master 2, 2 -> master 1, 3 -> player 0; master.dat two,
    // the first named as given.
    void write_records(const std::string& lname = "SMITH", const std::string& fname = "ANN")
    {
        std::string tourney;
        for (const char* p : {" 2", " 1", " 0"}) tourney += std::string(p) + std::string(188, ' ');
        files::write_bytes("c:\\quorvex\\tourney.dat", tourney);
        std::string master;
        const auto player = [](const std::string& l, const std::string& f, const std::string& id, int rating) {
            std::string r(179, ' ');
            r.replace(0, l.size(), l);
            r.replace(20, f.size(), f);
            r.replace(122, id.size(), id);
            for (int b = 0; b < 4; ++b) r[static_cast<std::size_t>(161 + b)] = static_cast<char>((rating >> (8 * b)) & 0xFF);
            return r;
        };
        master += player(lname, fname, "12345678", 1850);
        master += player("JONES", "BO", "  7", 0);
        files::write_bytes("c:\\quorvex\\master.dat", master);
    }

    // A posting file of `count` groups; group 1's entries are 1, 2, 0, 3, 9.
    void write_posting(int count, int event = 5)
    {
        std::vector<std::string> lines = {std::to_string(count)};
        for (int g = 1; g <= count; ++g) lines.push_back(g == 1 ? "1,2,0,3,9" : "1,2,0,0,0");
        for (int g = 1; g <= count; ++g) {
            std::array<std::vector<int>, 5> games{none20(), none20(), none20(), none20(), none20()};
            // Entry 1 beat entry 2 (slot 1); entry 2 lost to entry 1 (its slot 1).
            std::copy_n(std::vector<int>{11, -9, 11, 11, -99}.begin(), 5, games[0].begin());
            std::copy_n(std::vector<int>{-11, 9, -11, -11, -99}.begin(), 5, games[1].begin());
            // Entry 1 against entry 3 (slot 2): a walkover.
            std::copy_n(std::vector<int>{-98, -99, -99, -99, -99}.begin(), 5, games[0].begin() + 5);
            for (auto& l : block(games, {1, 2, -99, 3, -99})) lines.push_back(l);
        }
        files::write_lines("c:\\quorvex\\EVENT" + std::string(event < 10 ? "0" : "") + std::to_string(event) + ".DAT", lines);
    }

    static posting_sheet_info info() { return {"Spring Open" + std::string(24, ' '), "Open Singles  ", "03-05-25", 5}; }

    static const print::text_item* text_at(const print::recording& r, std::string_view t, int page)
    {
        for (const auto& i : r.texts())
            if (i.text == t && i.page == page) return &i;
        return nullptr;
    }
};

TEST_F(posting_test, the_file_is_read_and_checked)
{
    write_posting(2);
    const auto groups = read_posting_file("c:\\quorvex\\", 5);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].entries, (std::array<long, 5>{1, 2, 0, 3, 9}));
    EXPECT_EQ(groups[1].games[0][0], 11);
    EXPECT_EQ(groups[1].games[0][5], -98);
    EXPECT_EQ(groups[1].places, (std::array<int, 5>{1, 2, -99, 3, -99}));

    const auto fails = [](const std::string& why) {
        try {
            read_posting_file("c:\\quorvex\\", 5);
        } catch (const posting_file_error& e) {
            EXPECT_NE(std::string(e.what()).find("EVENT05.DAT"), std::string::npos) << why << ": " << e.what();
            return;
        }
        ADD_FAILURE() << why << " was read";
    };
    files::write_lines("c:\\quorvex\\EVENT05.DAT", {"2", "1,2,3,4,5"});
    fails("a file short of its groups");
    write_posting(1);
    auto lines = files::read_lines("c:\\quorvex\\EVENT05.DAT");
    lines[4] = "5,x,7";
    files::write_lines("c:\\quorvex\\EVENT05.DAT", lines);
    fails("an item that is no number");
    files::remove_file("c:\\quorvex\\EVENT05.DAT");
    fails("a missing file");
}

TEST_F(posting_test, match_slots_are_labelled_by_games_and_walkovers)
{
    struct slot_case {
        std::array<int, 5> v;
        double needed;
        const char* label;
        int won, lost;
    };
    const slot_case cases[] = {
        {{11, -9, 11, 11, -99}, 3, "W", 3, 1},
        {{-11, 9, -11, -11, -99}, 3, "L", 1, 3},
        {{-98, -99, -99, -99, -99}, 3, "W", 0, 0},
        {{-99, -99, -99, -99, -99}, 3, " ", 0, 0},
        {{5, 5, 5, -5, -5}, 3, "W", 3, 2},
        {{5, 5, 0, 0, -99}, 2, "L", 2, 2},     // both reach needed: L
        {{5, 5, 5, -99, -99}, 2.5, " ", 3, 0},  // an even games-per-match matches no count
        {{-98, 5, -5, -99, -99}, 2.5, "W", 1, 1},
    };
    for (const auto& c : cases) {
        const posting_slot s = posting_slot_result(c.v.data(), c.needed);
        EXPECT_EQ(s.label, c.label) << c.v[0] << "," << c.v[1] << " needing " << c.needed;
        EXPECT_EQ(s.won, c.won);
        EXPECT_EQ(s.lost, c.lost);
    }
}

TEST_F(posting_test, printed_four_groups_a_page)
{
    write_records();
    const auto records = read_posting_records("c:\\quorvex\\");
    for (int count : {5, 8}) {
        write_posting(count);
        print::recording_surface s;
        print_posting_sheet(s, info(), read_posting_file("c:\\quorvex\\", 5), records, false);
        s.end_doc();
        const auto& r = s.drawing();
        EXPECT_EQ(r.page_count(), 2) << count;
        EXPECT_TRUE(text_at(r, "ROUND ROBIN SCORE SHEET", 2));
        EXPECT_TRUE(text_at(r, "Group 4", 1));
        EXPECT_TRUE(text_at(r, "Group 5", 2));
        EXPECT_TRUE(r.lines().empty());  // no grid on paper
        if (count != 5) continue;
        // The heading keeps the tournament name's 35 characters.
        EXPECT_TRUE(text_at(r, "Spring Open" + std::string(24, ' '), 1));
        EXPECT_TRUE(text_at(r, "Open Singles", 1));
        // Group 1 (y0 1.25): entries record 1 names player record 2, JONES (unrated).
        const auto* name = text_at(r, "JONES, BO", 1);
        ASSERT_TRUE(name);
        EXPECT_DOUBLE_EQ(name->left_in, 0.58);
        EXPECT_DOUBLE_EQ(name->top_in, 1.25 + 0.04 + 0.1675);
        const auto* unrated = text_at(r, "UR", 1);
        ASSERT_TRUE(unrated);
        EXPECT_DOUBLE_EQ(unrated->left_in, 2.8);
        const auto* rating = text_at(r, " 1850 ", 1);
        ASSERT_TRUE(rating);
        EXPECT_DOUBLE_EQ(rating->top_in, 1.25 + 0.04 + 0.375);
        const auto* id = text_at(r, "12345678", 1);
        ASSERT_TRUE(id);
        EXPECT_TRUE(id->italic);
        EXPECT_EQ(id->font_size, 8);
        // Row 1's won slot 1 stands in column 2 (x 4.38); its games below in 6 point.
        const auto* won = text_at(r, "W", 1);
        ASSERT_TRUE(won);
        EXPECT_DOUBLE_EQ(won->left_in, 4.38 + 0.35);
        EXPECT_TRUE(won->bold);
        const auto* games = text_at(r, " 11 -9  11  11 ", 1);
        ASSERT_TRUE(games) << r.dump();
        EXPECT_EQ(games->font_size, 6);
        EXPECT_TRUE(r.find("Walkover"));
        const auto* lost = text_at(r, "1 - 3", 1);
        ASSERT_TRUE(lost);
        EXPECT_DOUBLE_EQ(lost->left_in, 3.55 + 0.1);
        EXPECT_EQ(lost->font_size, 8);
        // Places: 1 and 2 bold italic 12 point, 3 plain 10; -99 nothing.
        const auto* first = text_at(r, " 1 ", 1);
        ASSERT_TRUE(first);
        EXPECT_DOUBLE_EQ(first->left_in, 7.55);
        EXPECT_TRUE(first->bold && first->italic);
        EXPECT_EQ(first->font_size, 12);
        const auto* third = text_at(r, " 3 ", 1);
        ASSERT_TRUE(third);
        EXPECT_FALSE(third->bold);
        EXPECT_EQ(third->font_size, 10);
        // Rows with entry 0, a record naming player 0, or a record past the file's end
        // show only their places: two names in group 1.
        int names = 0;
        for (const auto& t : r.texts_on_page(1))
            if (t.top_in > 1.0 && t.top_in < 3.2 && t.text.find(", ") != std::string::npos) ++names;
        EXPECT_EQ(names, 2);
    }
}

TEST_F(posting_test, on_a_window_two_groups_a_page_with_their_grid)
{
    write_records();
    write_posting(5);
    print::recording_surface s;
    int pages = 0;
    print_posting_sheet(s, info(), read_posting_file("c:\\quorvex\\", 5), read_posting_records("c:\\quorvex\\"), true,
                        [&] { ++pages; });
    EXPECT_EQ(pages, 2);  // after groups 2 and 4, not after the last
    const auto& r = s.drawing();
    // Each group: 12 rules across, 10 down, 6 strokes.
    EXPECT_EQ(r.lines().size(), 5u * (12 + 10 + 6));
    EXPECT_TRUE(r.find("ID #  / NAME"));
    int headings = 0;
    for (const auto& t : r.texts())
        if (t.text == "ROUND ROBIN SCORE SHEET") ++headings;
    EXPECT_EQ(headings, 3);  // before groups 1, 3 and 5
}

// The longest name the earlier system's players file holds, 20 characters of last and
// of first name, keeps to its cell of the posting sheet, on paper and on a window.
TEST_F(posting_test, the_longest_name_keeps_to_its_cell)
{
    write_records("Vanderbergh-Oostenbr", "Maximiliana-Josephin");
    write_posting(1);
    for (const bool window : {false, true}) {
        print::recording_surface s;
        print_posting_sheet(s, info(), read_posting_file("c:\\quorvex\\", 5), read_posting_records("c:\\quorvex\\"),
                            window);
        const auto& r = s.drawing();
        ASSERT_NE(r.find("Vanderbergh"), nullptr) << r.dump();
        EXPECT_EQ(print_boxes::faults_of(r, "Vanderbergh"), std::vector<std::string>{}) << window;
    }
}

}  // namespace
