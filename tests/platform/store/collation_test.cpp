#include "platform/text/collation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

int sign(int v) { return (v > 0) - (v < 0); }

int key_order(const std::string& a, const std::string& b)
{
    return sign(text::collation_key(a).compare(text::collation_key(b)));
}

struct pair_case {
    const char* a;
    const char* b;
    int expected;  // sign of collate(a, b)
};

// Each case also checks that the byte order of the keys agrees, and that the
// comparison is antisymmetric.
TEST(collation, orders_pairs_and_keys_agree)
{
    const pair_case cases[] = {
        {"smith", "SMITH", 0},
        {"Smith, John", "SMITH, JOHN", 0},
        {"abc", "abd", -1},
        {"ab", "abc", -1},
        {"", "a", -1},
        {"", "", 0},
        {" ", "0", -1},   // blanks before digits
        {"9", "A", -1},   // digits before letters
        {"z", "0", 1},
        {"a b", "ab", -1},  // a blank before any letter
        {"-", "0", -1},   // other signs before digits
        {" ", "-", -1},   // and after blanks
        {"Élan", "elan", 1},  // beside the plain form, just after it
        {"élan", "ÉLAN", 0},  // case ignored on accented letters too
        {"Élan", "Elbe", -1},  // an accent never outweighs a later letter
        {"Müller", "Muller", 1},
        {"Müller", "Mullet", -1},
        {"Ñandu", "Nz", -1},
        {"æble", "AEBLE", 1},   // a ligature sorts as its two letters
        {"Æble", "æble", 0},
        {"Æble", "AEC", -1},
        {"Straße", "STRASSE", 1},
        {"Straße", "Strasse", 1},
        {"Straße", "Strast", -1},
        {"Šimek", "šimek", 0},   // Windows-1252 letters outside Latin-1
        {"Šimek", "Simek", 1},
        {"Šimek", "Sz", -1},
        {"Ÿ", "ÿ", 0},
        {"Łukasz", "łukasz", 0},
        {"Łukasz", "Lz", -1},
        {"Ørsted", "Orsted", 1},
        {"Ørsted", "Ot", -1},
        {"Zoë", "ZOE", 1},
        {"Zürich", "Zz", -1},
        {"Ωmega", "Zz", 1},  // characters outside the code page after the letters
        {"Ωmega", "ωmega", -1},
        {"a\xE9", "a\xC3\xA9", 0},  // a stray Windows-1252 byte reads as its letter
        {"\xFF\xFE", "\xFF\xFE", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " | " + c.b);
        EXPECT_EQ(sign(text::collate(c.a, c.b)), c.expected);
        EXPECT_EQ(sign(text::collate(c.b, c.a)), -c.expected);
        EXPECT_EQ(key_order(c.a, c.b), c.expected);
    }
}

// Two names the same but for accents in two places order by the first place they differ,
// however the later one differs, and their index keys order alike: "JOSE, María" (plain
// where they first differ) before "JOSÉ, Maria", as "JOSE, Maria" before both.
TEST(collation, names_differing_in_accents_in_two_places_order_by_the_first)
{
    const std::vector<std::string> ordered = {
        "JOSE, Maria", "JOSE, María", "JOSÉ, Maria", "JOSÉ, María", "Jose, Marib", "Müller, Zoe",
        "Müller, Zoë", "Müllér, Zoe",
    };
    for (std::size_t i = 0; i < ordered.size(); ++i)
        for (std::size_t j = 0; j < ordered.size(); ++j) {
            SCOPED_TRACE(ordered[i] + " | " + ordered[j]);
            const int expected = (i > j) - (i < j);
            EXPECT_EQ(sign(text::collate(ordered[i], ordered[j])), expected);
            EXPECT_EQ(key_order(ordered[i], ordered[j]), expected);
        }
    // The same names in small letters: letter case plays no part.
    EXPECT_EQ(text::collate("jose, maría", "JOSÉ, MARIA"), -1);
    EXPECT_EQ(text::collation_key("josé, maria"), text::collation_key("JOSÉ, MARIA"));
}

// Every pair of ASCII characters, alone and before an accented letter (whose key is made
// the long way), orders by key as collate orders it: a key of plain ASCII text stays
// comparable with every other key.
TEST(collation, keys_of_ascii_text_agree_with_collate_beside_accented_text)
{
    for (int a = 1; a < 128; ++a)
        for (int b = 1; b < 128; ++b) {
            const std::string x(1, static_cast<char>(a)), y(1, static_cast<char>(b));
            for (const auto& [p, q] : {std::pair{x, y}, std::pair{x + "\xC3\xA9", y}, std::pair{x, y + "\xC3\xA9"}}) {
                ASSERT_EQ(key_order(p, q), sign(text::collate(p, q))) << a << " / " << b;
            }
        }
    EXPECT_EQ(text::collation_key("Smith"), text::collation_key("SMITH"));
    EXPECT_EQ(text::collation_key("Smith").size(), 5u);
}

// A sort by collate and a sort by key give the same order over a mixed list, and
// collate is a consistent total order on it (transitive).
TEST(collation, sort_by_collate_matches_sort_by_key)
{
    std::vector<std::string> words = {
        "Smith", "smith", "SMITH JR", "Smith Jr", "Smyth", "Élan", "Elan", "elan", "Elbe",
        "Æble", "Aeble", "Straße", "Strasse", "STRAST", "Šimek", "Simek", "Sz", "Ωmega",
        "0", "09", "10", " ", "  a", "-Hidden", "O'Brien", "OBrien", "Zoë", "ZOE", "Ÿves",
        "Yves", "", "a", "A", "ab", "Ab", "abc", "ß", "ss", "ST", "ƒoo", "Foo", "Łódź", "Lodz",
    };
    std::mt19937 rng(7);
    std::shuffle(words.begin(), words.end(), rng);
    auto by_collate = words;
    std::stable_sort(by_collate.begin(), by_collate.end(),
                     [](const std::string& a, const std::string& b) { return text::collate(a, b) < 0; });
    auto by_key = words;
    std::stable_sort(by_key.begin(), by_key.end(), [](const std::string& a, const std::string& b) {
        return text::collation_key(a) < text::collation_key(b);
    });
    EXPECT_EQ(by_collate, by_key);
    for (std::size_t i = 0; i + 1 < by_collate.size(); ++i)
        for (std::size_t j = i + 1; j < by_collate.size(); ++j)
            EXPECT_LE(text::collate(by_collate[i], by_collate[j]), 0)
                << by_collate[i] << " / " << by_collate[j];
}

// Every capital and small letter of Latin Extended-A that form a pair are the same text
// and give the same key, so a Polish or Czech name typed in capitals finds its player.
// The pairs as Unicode has them (Ÿ pairs with ÿ of Latin-1; İ, ı, ĸ, ŉ and ſ have no
// partner in the block).
TEST(collation, every_capital_and_small_pair_of_latin_extended_a_is_equal)
{
    const std::string capitals =
        "ĀĂĄĆĈĊČĎĐĒĔĖĘĚĜĞĠĢĤĦĨĪĬĮĲĴĶĹĻĽĿŁŃŅŇŊŌŎŐŒŔŖŘŚŜŞŠŢŤŦŨŪŬŮŰŲŴŶŸŹŻŽ";
    const std::string smalls =
        "āăąćĉċčďđēĕėęěĝğġģĥħĩīĭįĳĵķĺļľŀłńņňŋōŏőœŕŗřśŝşšţťŧũūŭůűųŵŷÿźżž";
    ASSERT_EQ(capitals.size(), 62u * 2);  // two bytes of UTF-8 each
    ASSERT_EQ(smalls.size(), capitals.size());
    for (std::size_t i = 0; i < capitals.size(); i += 2) {
        const std::string cap = capitals.substr(i, 2), small = smalls.substr(i, 2);
        SCOPED_TRACE(cap + " / " + small);
        EXPECT_EQ(text::collate(cap, small), 0);
        EXPECT_EQ(text::collation_key(cap), text::collation_key(small));
        // In a name, and against the letters of the pairs beside it.
        EXPECT_EQ(text::collate("NOWA" + cap + "KOWA", "nowa" + small + "kowa"), 0);
        if (i + 2 < capitals.size()) {
            EXPECT_LT(text::collate(cap, smalls.substr(i + 2, 2)), 0);
        }
    }
}

}  // namespace
