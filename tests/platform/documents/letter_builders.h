/*
 * Puts together the smallest DOCX and ODT packages the merge tests need, as ZIP bytes in a string.
 * The small functions return XML fragments; a test joins them, hands the result to docx() or
 * odt(), and later reads a part back with entry(). Fragments are inserted exactly as given,
 * without escaping, so callers write "&quot;" or "&amp;" themselves and can also pass broken XML
 * on purpose. Nothing is kept between calls and no file is touched.
 */
#pragma once
// Letters as a word processor saves them, built from their parts: a DOCX whose body
// paragraphs are given as WordprocessingML, and an ODT whose text is given as
// OpenDocument XML. Each with the names of the fields it holds.
#include "platform/documents/documents.h"

#include <string>
#include <vector>

namespace letter_builders {

// The document and the settings both bind the prefix w to this one string, so the two parts cannot
// come to differ.
inline const char* const w_ns = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

// A DOCX whose body holds `paragraphs` and then a section of A4 pages.
inline std::string docx(const std::string& paragraphs)
{
    // The section properties follow the caller's paragraphs because w:body allows them only as its
    // last child. Page sizes are in twentieths of a point: 11906 / 1440 is about 8.27 inches.
    const std::string document =
        std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                    "<w:document xmlns:w=\"") +
        w_ns +
        "\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<w:body>" +
        paragraphs +
        "<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"1440\" w:right=\"1440\" "
        "w:bottom=\"1440\" w:left=\"1440\" w:header=\"708\" w:footer=\"708\" w:gutter=\"0\"/></w:sectPr>"
        "</w:body></w:document>";
    // Holds one element the merge must remove, w:mailMerge, and one it must keep,
    // w:defaultTabStop.
    const std::string settings =
        std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<w:settings xmlns:w=\"") +
        w_ns +
        "\"><w:mailMerge><w:mainDocumentType w:val=\"formLetters\"/><w:dataType w:val=\"textFile\"/>"
        "</w:mailMerge><w:defaultTabStop w:val=\"708\"/></w:settings>";
    // A reader finds the parts by following relationships: _rels/.rels leads to word/document.xml,
    // and that part's own .rels leads to the settings. Its target is "settings.xml" without a
    // folder because it is relative to word/. A part added here needs its content type and a
    // relationship as well.
    std::vector<documents::zip_entry> entries{
        {"[Content_Types].xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
         "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
         "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
         "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
         "<Override PartName=\"/word/settings.xml\" ContentType=\"application/"
         "vnd.openxmlformats-officedocument.wordprocessingml.settings+xml\"/></Types>"},
        {"_rels/.rels",
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
         "relationships/officeDocument\" Target=\"word/document.xml\"/></Relationships>"},
        {"word/_rels/document.xml.rels",
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
         "relationships/settings\" Target=\"settings.xml\"/></Relationships>"},
        {"word/document.xml", document},
        {"word/settings.xml", settings},
    };
    return documents::write_zip(entries);
}

// A simple merge field showing «name» in bold.
inline std::string simple_field(const std::string& instr, const std::string& shown)
{
    // The instruction lands inside an attribute, so quotes in it must come as "&quot;". A raw
    // quote would end the attribute.
    return "<w:fldSimple w:instr=\"" + instr + "\"><w:r><w:rPr><w:b/></w:rPr><w:t>" + shown +
           "</w:t></w:r></w:fldSimple>";
}

// A complex field whose instruction is split over runs, its result in italics.
inline std::string complex_field(const std::vector<std::string>& instr_pieces, const std::string& shown)
{
    // The order is fixed: begin, instruction, separate, shown result, end. What stands between
    // separate and end is the text a merge replaces.
    std::string s = "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r>";
    // The pieces count as one instruction when joined, so {" MERGE", "FIELD  last"} reads "
    // MERGEFIELD  last". xml:space="preserve" keeps the blanks at their edges, which may be all
    // that parts two words.
    for (const std::string& p : instr_pieces)
        s += "<w:r><w:instrText xml:space=\"preserve\">" + p + "</w:instrText></w:r>";
    s += "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>"
         "<w:r><w:rPr><w:i/></w:rPr><w:t>" + shown + "</w:t></w:r>"
         "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>";
    return s;
}

inline std::string run(const std::string& text)
{
    // Without xml:space="preserve" a word processor may drop the outer blanks of a text such as "
    // on ".
    return "<w:r><w:t xml:space=\"preserve\">" + text + "</w:t></w:r>";
}

inline std::string paragraph(const std::string& content) { return "<w:p>" + content + "</w:p>"; }

// An ODT whose office:text holds `text` after its declarations.
inline std::string odt(const std::string& text)
{
    // T1 is the bold style that a test's span refers to. The sequence declarations stand ahead of
    // the text, as OpenDocument requires, and give the merge something it must not copy along with
    // the paragraphs.
    const std::string content =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
        "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" office:version=\"1.2\">"
        "<office:automatic-styles><style:style style:name=\"T1\" style:family=\"text\">"
        "<style:text-properties fo:font-weight=\"bold\"/></style:style></office:automatic-styles>"
        "<office:body><office:text><text:sequence-decls><text:sequence-decl text:display-outline-level=\"0\" "
        "text:name=\"Text\"/></text:sequence-decls>" +
        text + "</office:text></office:body></office:document-content>";
    // The order matters: "mimetype" has to be the first entry, and its true asks for it to be
    // stored without compression. The other entries leave that member at its default.
    std::vector<documents::zip_entry> entries{
        {"mimetype", "application/vnd.oasis.opendocument.text", true},
        {"content.xml", content},
        {"styles.xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-styles "
         "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" office:version=\"1.2\"/>"},
        {"META-INF/manifest.xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<manifest:manifest "
         "xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" manifest:version=\"1.2\">"
         "<manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\" "
         "manifest:media-type=\"application/vnd.oasis.opendocument.text\"/>"
         "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>"
         "<manifest:file-entry manifest:full-path=\"styles.xml\" manifest:media-type=\"text/xml\"/>"
         "</manifest:manifest>"},
    };
    return documents::write_zip(entries);
}

inline std::string odt_field(const std::string& column)
{
    // The column name is used twice, as the attribute that identifies the field and as the shown
    // text, where it stands between escaped angle brackets: "owes" shows as <owes>.
    return "<text:database-display text:table-name=\"\" text:table-type=\"table\" text:column-name=\"" +
           column + "\" text:database-name=\"DataDoc1\">&lt;" + column + "&gt;</text:database-display>";
}

// The entry of a ZIP archive held in memory.
inline std::string entry(const std::string& zip, const std::string& name)
{
    // The first entry of that name wins. Its data is returned as a copy, so it outlives the list
    // read here.
    for (const documents::zip_entry& e : documents::read_zip(zip))
        if (e.name == name)
            return e.data;
    // A missing part shows up as this text in a failed comparison. A check that expects zero hits
    // would still pass on it, so it needs a second check beside it that expects something to be
    // found.
    return "<missing>";
}

}  // namespace letter_builders
