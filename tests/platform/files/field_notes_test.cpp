/*
 * Checks how values are fitted to a field of an exported file and how the changes are reported.
 * field() returns the value to write and remembers what had to change, left_out() remembers
 * records that were skipped, and closing_note() turns both into a message and writes the full list
 * beside the export. The second test builds on one field_notes object from start to end, so its
 * steps depend on their order.
 */
#include "files_fixture.h"
#include "platform/files/field_notes.h"

namespace {

TEST(field_notes, a_value_is_made_safe_for_its_field)
{
    // First the characters that may not stand in a field, then the one written in their place. Any
    // single character of ";," counts as a separator. The default format has no separators, so
    // only control characters are replaced.
    const files::field_format tilde{"~", '-'};
    const files::field_format semicolon{";,", ' '};
    const files::field_format quoted{};
    const struct {
        std::string value;
        files::field_format format;
        std::string safe;
    } cases[] = {
        {"plain", tilde, "plain"},
        {"a~b~", tilde, "a-b-"},
        {"O'Brien; \"Rocky\"", semicolon, "O'Brien  \"Rocky\""},
        {"Smith, Jr.", semicolon, "Smith  Jr."},
        {"a;b~c", quoted, "a;b~c"},
        {"tab\there\r\nnext\x7F", quoted, "tab here  next "},
        {"Łódź", tilde, "Łódź"},  // the code page's "?" is the writer's
        {"", tilde, ""},
    };
    // Replacement is one for one, so lengths in characters stay the same: "; " becomes two blanks,
    // and so do a carriage return and line feed.
    for (const auto& c : cases) EXPECT_EQ(files::safe_field(c.value, c.format), c.safe) << c.value;

    // Only a dot in the last part of the path starts an extension. In "c:\t.d\labels" the dot
    // belongs to the directory, so the suffix is simply added.
    EXPECT_EQ(files::beside_path("c:\\t\\labels.txt", "-notes.txt"), "c:\\t\\labels-notes.txt");
    EXPECT_EQ(files::beside_path("c:\\club.lst", "-notes.txt"), "c:\\club-notes.txt");
    EXPECT_EQ(files::beside_path("c:\\t.d\\labels", "-notes.txt"), "c:\\t.d\\labels-notes.txt");
}

using field_notes_file = drive_fixture;

TEST_F(field_notes_file, the_note_counts_and_names_the_first_few_and_the_list_names_them_all)
{
    files::field_notes notes;
    const files::field_format tilde{"~", '-'};
    EXPECT_EQ(notes.field("Zoë € 5", "Zoë Öst", tilde), "Zoë € 5");  // Windows-1252 holds it
    EXPECT_EQ(notes.closing_note("c:\\out.txt"), "");
    EXPECT_FALSE(files::exists("c:\\out-notes.txt"));

    // Three characters are at fault here, but changed() counts values, so this adds one. The "Ł"
    // comes back as it is and is still reported, since it becomes "?" only when the file is
    // written.
    EXPECT_EQ(notes.field("a~b\tŁ", "Al\tBee", tilde), "a-b Ł");
    EXPECT_EQ(notes.field("\xFF", "Raw", tilde), "\xFF");  // no UTF-8 at all: written "?"
    // Even numbers lack the expiration date and odd ones the address: 0, 2, 4 against 1, 3, hence
    // the 3 and 2 in the note.
    for (int i = 0; i < 5; ++i) notes.left_out("P" + std::to_string(i), i % 2 ? "no address" : "no expiration date");
    EXPECT_EQ(notes.changed(), 2);
    EXPECT_EQ(notes.left_out_count(), 5);
    EXPECT_EQ(notes.closing_note("c:\\out.txt", "team"),
              "\n\n2 values could not stand in the file as they are and were changed (a separator of the file's fields, a tab or line ending, or a character Windows-1252 has no place for); they stay whole in the program's data:\n"
              "Al Bee: a~b Ł (\"~\" written as \"-\", a tab written as \" \", \"Ł\" written as \"?\")\n"
              "Raw: \xFF (\"\xFF\" written as \"?\")\n\n"
              "5 teams were left out: 3 for no expiration date, 2 for no address:\n"
              "P0 (no expiration date)\nP1 (no address)\nP2 (no expiration date)\nP3 (no address)\n"
              "P4 (no expiration date)\n"
              "The whole list is in c:\\out-notes.txt.");
    // The list begins with a UTF-8 byte order mark and ends each line with a carriage return and
    // line feed.
    std::string listed = "\xEF\xBB\xBF";
    for (const std::string& l : notes.lines()) listed += l + "\r\n";
    EXPECT_EQ(get("out-notes.txt"), listed);

    // One more: the note shows "..." and the list still names everyone.
    notes.left_out("P5", "no address");
    // The earlier closing_note did not reset anything: this call reports the five old names plus
    // the new one, and writes the list anew.
    const std::string note = notes.closing_note("c:\\out.txt");
    EXPECT_NE(note.find("P4 (no expiration date)\n...\nThe whole list is in c:\\out-notes.txt."), std::string::npos);
    EXPECT_NE(get("out-notes.txt").find("P5 (no address)\r\n"), std::string::npos);

    // A list that cannot be written is told in the note; the export itself stands.
    EXPECT_NE(notes.closing_note("c:\\nodir\\out.txt").find("\nThe list could not be written: Cannot write "
                                                            "c:\\nodir\\out-notes.txt: path not found"),
              std::string::npos);
}

}  // namespace
