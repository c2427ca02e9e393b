/*
 * Builds small letters in memory, merges rows into them and compares the resulting XML, and also
 * checks the text of an RTF table. A merge test takes one route: docx(), odt() or write_zip()
 * packs a letter, merge_letter fills it, entry() pulls one part out of the result, and shown_text,
 * count or unresolved_prefixes turns that part into something easy to compare. The merges all read
 * the constant three_rows, so many expected numbers follow from it: three copies and two page
 * breaks between them. Adding a row there changes those numbers across the tests.
 */
#include "letter_builders.h"
#include "platform/documents/documents.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QXmlStreamReader>

#include <regex>

namespace {

using namespace letter_builders;

// The text a reader sees: every tag removed, the five entities read.
std::string shown_text(const std::string& xml)
{
    // The pattern runs from "<" to the nearest ">", so a raw ">" inside an attribute value would
    // end a tag too early. White space outside the tags stays, which is why the expected texts
    // below end in "\n".
    std::string t = std::regex_replace(xml, std::regex("<[^>]*>"), "");
    // "&amp;" has to come last. Read first, it would turn "&amp;lt;" into "&lt;" and the next step
    // would make that "<", reading the text twice.
    for (const auto& [from, to] : std::initializer_list<std::pair<std::string, std::string>>{
             {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}}) {
        // Stepping past the replacement keeps its "&" from being read again: "&amp;amp;" becomes
        // "&amp;" and stays so.
        for (std::size_t p = 0; (p = t.find(from, p)) != std::string::npos; p += to.size())
            t.replace(p, from.size(), to);
    }
    return t;
}

// Counts occurrences that do not overlap, since the search resumes after each whole hit. The part
// must not be empty: it would be found at every position without moving on, and the loop would not
// end.
long count(const std::string& s, const std::string& part)
{
    long n = 0;
    for (std::size_t p = 0; (p = s.find(part, p)) != std::string::npos; p += part.size()) ++n;
    return n;
}

// Column names first, then the rows in the order the letters must come out. The values bring "&"
// and "<" that XML must escape, letters outside ASCII, and an amount in parentheses that must pass
// through unchanged.
const documents::merge_rows three_rows{
    {"FirstName", "LastName", "owes"},
    {{"Ann", "Lee", "$5.00"}, {"Bo & Co", "<Smith>", "$1.00"}, {"Zo\u00eb", "\u00d6stberg", "($5.00)"}}};

TEST(rtf_table, header_and_rows_with_escapes_in_code_page_1252)
{
    EXPECT_EQ(documents::rtf_escape("a\\b{c}"), "a\\\\b\\{c\\}");
    // A character the code page lacks goes by its Unicode number, "?" for older readers.
    EXPECT_EQ(documents::rtf_escape("Zo\u00eb \u20ac \u4e00 \u0141 \U0001F600"),
              "Zo\\'eb \\'80 \\u19968? \\u321? \\u-10179?\\u-8704?");
    // The header counts as a row of its own, so two data rows give three \trowd groups. The empty
    // last value must still write its \cell, or the row would have fewer cells than its
    // definition.
    const std::string rtf = documents::rtf_table({"A", "B"}, {{"x", "Zo\u00eb"}, {"{y}", ""}});
    const std::string cells = "\\clbrdrt\\brdrs\\clbrdrl\\brdrs\\clbrdrb\\brdrs\\clbrdrr\\brdrs\\cellx";
    // \cellx gives the right edge of a cell and not its width: two columns of 840 end at 840 and
    // 1680. The definition is repeated before each row.
    const std::string row = "\\trowd\\trgaph60\\trleft-60" + cells + "840" + cells + "1680\r\n";
    EXPECT_EQ(rtf, "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}}"
                   "\\paperw15840\\paperh12240\\margl720\\margr720\\landscape\\f0\\fs16\r\n" +
                       row + "\\pard\\intbl A\\cell\r\n\\pard\\intbl B\\cell\r\n\\row\r\n" + row +
                       "\\pard\\intbl x\\cell\r\n\\pard\\intbl Zo\\'eb\\cell\r\n\\row\r\n" + row +
                       "\\pard\\intbl \\{y\\}\\cell\r\n\\pard\\intbl \\cell\r\n\\row\r\n"
                       "\\pard\\par\r\n}\r\n");
}

TEST(merge_letter, docx_one_copy_per_row_in_order_with_page_breaks_and_formatting)
{
    // Three spellings of a merge field in one letter. The split pieces join to " MERGEFIELD
    // lastname \* Upper ", with two spaces and another case than the column LastName, and OWES
    // stands in quotes. The expected "Lee" shows that the Upper switch does not change the value.
    const std::string letter = docx(
        paragraph(run("Dear ") + simple_field(" MERGEFIELD FirstName \\* MERGEFORMAT ", "\u00abFirstName\u00bb") +
                  run(" ") + complex_field({" MERGE", "FIELD  last", "name \\* Upper "}, "\u00abLastName\u00bb")) +
        paragraph(run("You owe ") + simple_field(" MERGEFIELD &quot;OWES&quot; ", "\u00abowes\u00bb") + run(" on ") +
                  simple_field(" DATE ", "1/1/2025")));
    EXPECT_EQ(documents::format_of(letter), documents::letter_format::docx);
    const std::string merged = documents::merge_letter(letter, three_rows);
    const std::string body = entry(merged, "word/document.xml");
    // Nothing stands for a paragraph's end in this text, so "Lee" runs straight into "You".
    EXPECT_EQ(shown_text(body),
              "Dear Ann LeeYou owe $5.00 on 1/1/2025"
              "Dear Bo & Co <Smith>You owe $1.00 on 1/1/2025"
              "Dear Zo\u00eb \u00d6stbergYou owe ($5.00) on 1/1/2025\n");
    // Breaks go between letters, so three letters have two and the last page is not followed by a
    // blank one. The section properties may stand only once, as the last child of the body.
    EXPECT_EQ(count(body, "<w:br w:type=\"page\"/>"), 2);
    EXPECT_EQ(count(body, "<w:sectPr>"), 1);
    EXPECT_NE(body.find("</w:sectPr></w:body>"), std::string::npos);
    EXPECT_EQ(count(body, "MERGEFIELD"), 0);
    EXPECT_EQ(count(body, "w:instr=\" DATE \""), 3);  // other fields stay
    // A value takes over the run formatting of the field result it replaces: bold from
    // simple_field, italics from complex_field. One hit each, as a single row holds these values.
    EXPECT_EQ(count(body, "<w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">Bo &amp; Co</w:t></w:r>"), 1);
    EXPECT_EQ(count(body, "<w:r><w:rPr><w:i/></w:rPr><w:t xml:space=\"preserve\">&lt;Smith&gt;</w:t></w:r>"), 1);
    // The letter's settings mark it as a form letter. The merged document must lose that mark,
    // while the tab stop beside it shows that the rest of the settings survive.
    EXPECT_EQ(count(entry(merged, "word/settings.xml"), "mailMerge"), 0);
    EXPECT_NE(entry(merged, "word/settings.xml").find("w:defaultTabStop"), std::string::npos);
    EXPECT_EQ(entry(merged, "[Content_Types].xml"), entry(letter, "[Content_Types].xml"));
}

TEST(merge_letter, odt_one_copy_per_row_with_the_declarations_once)
{
    const std::string letter =
        odt("<text:p>Dear <text:span text:style-name=\"T1\">" + odt_field("firstname") + "</text:span> " +
            odt_field("LastName") + "</text:p><text:p>Owes " + odt_field("owes") +
            " <text:date>today</text:date></text:p>");
    EXPECT_EQ(documents::format_of(letter), documents::letter_format::odt);
    const std::string merged = documents::merge_letter(letter, three_rows);
    const auto entries = documents::read_zip(merged);
    ASSERT_FALSE(entries.empty());
    // OpenDocument wants "mimetype" as the first entry and uncompressed, so that a program can
    // tell the file's type from its first bytes.
    EXPECT_EQ(entries.front().name, "mimetype");
    EXPECT_TRUE(entries.front().stored);
    const std::string content = entry(merged, "content.xml");
    EXPECT_EQ(shown_text(content), "Dear Ann LeeOwes $5.00 today"
                                   "Dear Bo & Co <Smith>Owes $1.00 today"
                                   "Dear Zo\u00eb \u00d6stbergOwes ($5.00) today\n");
    EXPECT_EQ(count(content, "database-display"), 0);
    // The declarations belong to the text as a whole, so they must not be repeated with each copy
    // of the paragraphs.
    EXPECT_EQ(count(content, "<text:sequence-decls>"), 1);
    // This counts uses of the style, one for each letter after the first. The next line counts its
    // single definition.
    EXPECT_EQ(count(content, "text:style-name=\"MergedLetterBreak\""), 2);
    EXPECT_EQ(count(content, "fo:break-before=\"page\""), 1);
    EXPECT_EQ(count(content, "<text:span text:style-name=\"T1\">Bo &amp; Co</text:span>"), 1);
}

// The prefixes of a part that a namespace-aware reader cannot resolve, or its error.
std::vector<std::string> unresolved_prefixes(const std::string& xml)
{
    std::vector<std::string> out;
    QXmlStreamReader r(QByteArray::fromStdString(xml));
    r.setNamespaceProcessing(true);
    // An error also makes atEnd() true, so broken XML ends the loop and does not hang it.
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (!r.prefix().isEmpty() && r.namespaceUri().isEmpty())
            out.push_back(r.qualifiedName().toString().toStdString());
        for (const QXmlStreamAttribute& a : r.attributes())
            if (!a.prefix().isEmpty() && a.namespaceUri().isEmpty())
                out.push_back(a.qualifiedName().toString().toStdString());
    }
    // Without this a part that stopped parsing halfway would look clean. An empty result therefore
    // means that the part was read to its end and every prefix was resolved.
    if (r.hasError())
        out.push_back("error: " + r.errorString().toStdString());
    return out;
}

// A letter saved with only the namespaces its own text uses: the merge's page-break
// style brings style: and fo:, and an office:automatic-styles of its own.
TEST(merge_letter, merged_parts_declare_every_namespace_they_use)
{
    const std::string content =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.2\">"
        "<office:body><office:text><text:p>Dear " + odt_field("FirstName") + "</text:p>"
        "<text:p>You owe " + odt_field("owes") + "</text:p></office:text></office:body>"
        "</office:document-content>";
    const std::string minimal = documents::write_zip({{"mimetype", "application/vnd.oasis.opendocument.text", true},
                                                      {"content.xml", content}});
    // The letter itself must pass first, so that a prefix reported after the merge can only come
    // from the merge.
    ASSERT_TRUE(unresolved_prefixes(content).empty());
    const std::string merged = documents::merge_letter(minimal, three_rows);
    const std::string part = entry(merged, "content.xml");
    EXPECT_EQ(unresolved_prefixes(part), std::vector<std::string>{}) << part;
    // Every letter after the first starts a page: the style is there and is used.
    EXPECT_EQ(count(part, "<style:paragraph-properties fo:break-before=\"page\"/>"), 1);
    EXPECT_EQ(count(part, "text:style-name=\"MergedLetterBreak\""), 2);
    EXPECT_EQ(count(part, "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\""), 1);

    // Letters that declare their namespaces fully stay clean, and gain no second
    // declaration.
    const std::string full = entry(documents::merge_letter(odt("<text:p>" + odt_field("owes") + "</text:p>"),
                                                           three_rows),
                                   "content.xml");
    EXPECT_EQ(unresolved_prefixes(full), std::vector<std::string>{});
    EXPECT_EQ(count(full, "xmlns:style="), 1);
    EXPECT_EQ(count(full, "xmlns:fo="), 1);
    const std::string body =
        entry(documents::merge_letter(docx(paragraph(simple_field(" MERGEFIELD owes ", "x"))), three_rows),
              "word/document.xml");
    EXPECT_EQ(unresolved_prefixes(body), std::vector<std::string>{});
    EXPECT_EQ(count(body, "xmlns:w="), 1);
}

TEST(merge_letter, refuses_unknown_fields_and_other_formats)
{
    try {
        documents::merge_letter(docx(paragraph(simple_field(" MERGEFIELD Nickname ", "x"))), three_rows);
        // Reached only if the merge did not throw. The message has to quote the unknown field by
        // name, so that the user can find it in the letter.
        FAIL();
    } catch (const documents::error& e) {
        EXPECT_NE(std::string(e.what()).find("\"Nickname\""), std::string::npos) << e.what();
    }
    EXPECT_THROW(documents::merge_letter(odt("<text:p>" + odt_field("Age") + "</text:p>"), three_rows),
                 documents::error);

    // After the eight leading bytes there are only zeros, so format_of has to know the format from
    // that start alone.
    const std::string binary = std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(500, '\0');
    EXPECT_EQ(documents::format_of(binary), documents::letter_format::binary_word);
    try {
        documents::merge_letter(binary, three_rows);
        FAIL();
    } catch (const documents::error& e) {
        EXPECT_NE(std::string(e.what()).find("save it as .docx or .odt"), std::string::npos) << e.what();
    }
    // Looking like a ZIP is not enough: one of these has the leading bytes but no archive behind
    // them, another is a sound archive without a letter in it. format_of answers unknown for them
    // and does not throw.
    for (const std::string& other : {std::string("{\\rtf1 hello}"), std::string("PK\x03\x04garbage", 11),
                                     documents::write_zip({{"readme.txt", "hi"}})})
        EXPECT_EQ(documents::format_of(other), documents::letter_format::unknown);
    EXPECT_THROW(documents::merge_letter("plain text", three_rows), documents::error);
    // The archive is sound here but its paragraph and run are never closed, so the refusal has to
    // come from reading the XML.
    EXPECT_THROW(documents::merge_letter(docx("<w:p><w:r>"), three_rows), documents::error);
}

}  // namespace
