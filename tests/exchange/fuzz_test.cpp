// Every list reader on mutated, cut and random files: never a crash; either the lines are
// written with every stored text fitting its field and free of control characters, or
// the list is refused naming a line of the file and the master list is left as it was.
#include "exchange/list_imports.h"
#include "exchange_fixture.h"

#include <functional>
#include <random>

using namespace exchange;

namespace {

class fuzz_test : public exchange_test {};

// One list reader in both its forms: read gives back the lines and any refusal together, to_sink
// hands the lines out one by one and returns only the refusal. The sample is the well-formed list
// that mutated() damages.
struct importer {
    const char* name;
    std::function<list_reading(std::string_view)> read;
    std::string sample;
    // The same reading handing its lines to a sink (an empty one: the check alone).
    std::function<std::optional<line_refusal>(std::string_view, const line_sink&, list_notes*)> to_sink;
};

// Each row wraps the overloads of one reader in lambdas, since an overloaded name cannot go into a
// std::function by itself. The samples hold short lines, quoted commas, NULL and a byte above 127,
// so that even light damage reaches the odd branches. A reader added here is put through every
// round of the test.
std::vector<importer> importers()
{
    return {
        {"ratings", [](std::string_view b) { return read_ratings_list(b); },
         "Member ID\tLast Name\tFirst Name\tAddress1\tCity\tState\tZip\tRating\tSex\tEDATE\tDOB\r\n"
         "123\tSmith\tJohn\t1 Main St\tSpringfield\tIL\t62701\t1500\tM\t12/31/2026\t1/2/1980\r\n"
         "124\tD\xE9ja\tVu\tNULL\t\t\t\t-5\tF\r\n",
         [](std::string_view b, const line_sink& s, list_notes* n) { return read_ratings_list(b, s, n); }},
        {"tarnwell", [](std::string_view b) { return read_tarnwell_type_list(b, {true, true}); },
         "123;Smith, John;1 Main;;Springfield;IL;62701;x;555;;;1500;12/31/2026;1/2/1980;;M;;;;;Club\n"
         "124;Prince;;;;;;;;;;1600\n",
         [](std::string_view b, const line_sink& s, list_notes* n) {
             // The flags must be those given to read above, or the two forms would be compared
             // under different settings.
             return read_tarnwell_type_list(b, {true, true}, s, n);
         }},
        {"ostrow", [](std::string_view b) { return read_ostrow_list(b); },
         "MemberID;LastName;FirstName;Country;Rating;ExpirationDate;LastPlayed;DOB\n"
         "1;Doe;Jane;CAN;1650;1/5/2025;3/7/1985;LIFE\n2;Roe;Ray\n",
         [](std::string_view b, const line_sink& s, list_notes* n) { return read_ostrow_list(b, s, n); }},
        {"qelm", [](std::string_view b) { return read_qelm_file(b); },
         "\"ID\",\"Name\"\r\n7,\"Smith, John\",\"1500\",\"IL\",\"60601\",\"1/2/1980\",\"M\",\"12/31/2025\"\r\n"
         "8,\"Prince\",1600,NY\r\n",
         [](std::string_view b, const line_sink& s, list_notes* n) { return read_qelm_file(b, s, n); }},
        {"fixed", [](std::string_view b) { return read_fixed_position_list(b); },
         "100\tX\tY\tZ\t1 A St\t\tAcity\tnull\t12345\tx\tNULL\t1/1/1990\t1750\t12/31/2026\n",
         [](std::string_view b, const line_sink& s, list_notes* n) { return read_fixed_position_list(b, s, n); }},
    };
}

// Makes 1 to 8 edits on its own copy, so the sample stays whole for the next round. The result may
// be empty.
std::string mutated(std::mt19937& rng, std::string s)
{
    static const std::string interesting = "\t;,\"\\\r\n\f\0 0123456789NUL-.\xEF\xBB\xBF\xFF\xE9";
    const int edits = 1 + static_cast<int>(rng() % 8);
    for (int i = 0; i < edits; ++i) {
        // The position may equal the size, so that an insertion can also land after the last byte.
        const std::size_t at = s.empty() ? 0 : rng() % (s.size() + 1);
        switch (rng() % 5) {
        case 0:  // insert a character that means something to a list
            s.insert(at, 1, interesting[rng() % interesting.size()]);
            break;
        case 1:  // any byte
            s.insert(at, 1, static_cast<char>(rng() % 256));
            break;
        // A position at the very end is moved back by one, so at least one byte goes; erase clips
        // a run that passes the end.
        case 2:  // delete a run
            if (!s.empty())
                s.erase(std::min(at, s.size() - 1), 1 + rng() % 6);
            break;
        // The position never passes the size, so this only shortens, down to an empty file when it
        // is 0.
        case 3:  // cut the file
            s.resize(at);
            break;
        // The copied piece is 1 to 40 bytes, clipped at the end. An empty string is passed over
        // because the modulo below would divide by zero.
        default:  // repeat a piece
            if (!s.empty()) {
                const std::size_t from = rng() % s.size();
                s.insert(at, s.substr(from, 1 + rng() % 40));
            }
            break;
        }
    }
    return s;
}

bool has_control_character(const std::string& s)
{
    // Read as unsigned: where char is signed, a byte such as 0xE9 would be negative and count as
    // below 32.
    for (unsigned char c : s)
        if (c < 32 || c == 127)
            return true;
    return false;
}

}  // namespace

TEST_F(fuzz_test, every_reader_imports_cleanly_or_refuses_a_line)
{
    // The fixed seed and plain modulo draws give the same bytes in each run, so the reader and
    // round in a failure message are enough to find the input again.
    std::mt19937 rng(20250305);
    // Membership 123 also begins the ratings and tarnwell samples, so their lines can meet a known
    // player and not only add new ones.
    add_player_row({{"playernum", "1"}, {"lname", "Known"}, {"fname", "Player"},
                    {"korbanum", "123"}, {"fullname", "Known Player"}});
    for (const importer& imp : importers()) {
        for (int round = 0; round < 60; ++round) {
            std::string bytes;
            // Six of the 60 rounds (9, 19 and so on to 59) use 0 to 299 wholly random bytes.
            if (round % 10 == 9) {
                bytes.resize(rng() % 300);
                for (char& c : bytes)
                    c = static_cast<char>(rng() % 256);
            } else {
                bytes = mutated(rng, imp.sample);
            }
            // Taken anew in each round, because the lines accepted in earlier rounds stay in the
            // master list.
            const player_table before = players();
            const list_reading r = imp.read(bytes);
            // The check alone (no sink) stops at the same line for the same reason and
            // notes the same of the list.
            list_notes checked_notes;
            const std::optional<line_refusal> checked = imp.to_sink(bytes, line_sink{}, &checked_notes);
            EXPECT_EQ(checked.has_value(), r.refused.has_value()) << imp.name << " round " << round;
            if (checked && r.refused) {
                EXPECT_EQ(checked->line, r.refused->line) << imp.name << " round " << round;
                EXPECT_EQ(checked->what, r.refused->what) << imp.name << " round " << round;
            }
            EXPECT_EQ(checked_notes, r.notes) << imp.name << " round " << round;
            if (r.refused) {
                EXPECT_GE(r.refused->line, 1) << imp.name;
                EXPECT_FALSE(r.refused->what.empty()) << imp.name;
                EXPECT_EQ(players(), before) << imp.name;
                continue;
            }
            // An assertion that ends the test: after a throw the table's state would make the
            // later rounds meaningless.
            ASSERT_NO_THROW(write_player_lines(r.lines)) << imp.name << " round " << round;
            for (const auto& [number, row] : players()) {
                for (const store::field_def& f : players_table_def().fields) {
                    const std::string& v = row.at(f.name);
                    EXPECT_FALSE(has_control_character(v)) << imp.name << " " << f.name;
                    // A text field with no value reads as "<null>"; one that has a value must hold
                    // at least a blank.
                    if (f.type == store::field_type::text && v != "<null>") {
                        EXPECT_FALSE(v.empty()) << imp.name << " " << f.name;
                    }
                }
            }
        }
    }
}
