/*
 * Merges a DOCX or ODT letter with rows of named values, giving the bytes of one new document.
 * merge_letter tells the format from the content, unpacks the archive, rewrites the part that
 * holds the text and packs everything again. That part is parsed into a tree of xnode values, its
 * content is copied once per row with the merge fields replaced, and the tree is written back as
 * XML. Nodes own their kids by value, so copying a node list is a deep copy, and pointers into a
 * list go stale when that list grows or shrinks. Problems with the letter are thrown as
 * documents::error before any output exists.
 */
#include "platform/documents/documents.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace documents {

namespace {

// ---- a small XML tree, kept as written ------------------------------------------------

struct xnode {
    enum class kind { element, text, comment, instruction };
    kind k = kind::element;
    QString name;                       // qualified name as written, or the target
    std::vector<std::pair<QString, QString>> attrs;  // as written, namespace declarations too
    QString text;                       // text, comment, or instruction data
    bool cdata = false;
    std::vector<xnode> kids;

    // Compares the name as written, prefix included; prefixes are not resolved to their
    // namespaces.
    bool is(const char* n) const { return k == kind::element && name == QLatin1String(n); }
    // The pointer leads into attrs, so it must not be kept across a set_attr that may append. Null
    // means the attribute is absent, which differs from an empty value.
    const QString* attr(const char* n) const
    {
        for (const auto& [an, av] : attrs)
            if (an == QLatin1String(n))
                return &av;
        return nullptr;
    }
    void set_attr(const char* n, const QString& v)
    {
        for (auto& [an, av] : attrs)
            if (an == QLatin1String(n)) {
                av = v;
                return;
            }
        attrs.emplace_back(QString::fromLatin1(n), v);
    }
    // Looks at direct kids only and returns the first match, or null. The pointer goes stale when
    // kids is changed.
    xnode* child(const char* n)
    {
        for (xnode& c : kids)
            if (c.is(n))
                return &c;
        return nullptr;
    }
};

xnode element(const char* name) { return xnode{xnode::kind::element, QString::fromLatin1(name), {}, {}, false, {}}; }
xnode text_node(const QString& t) { return xnode{xnode::kind::text, {}, {}, t, false, {}}; }

// The root is a nameless container and is never written itself; write_xml starts with its kids.
// That keeps comments and instructions outside the document element in their places.
struct xdoc {
    xnode root;  // its kids are the top-level nodes
    bool standalone = false;
};

// Builds the tree with a stack of the elements still open; the name in `part` serves only the
// error message.
xdoc parse_xml(const std::string& bytes, const std::string& part)
{
    xdoc d;
    // fromRawData does not copy, so `bytes` has to stay alive and unchanged while the reader runs,
    // which holds within this call.
    QXmlStreamReader r(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
    r.setNamespaceProcessing(false);
    std::vector<xnode*> stack{&d.root};
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartDocument:
            d.standalone = r.isStandaloneDocument();
            break;
        case QXmlStreamReader::StartElement: {
            xnode n = element("");
            n.name = r.qualifiedName().toString();
            for (const QXmlStreamNamespaceDeclaration& ns : r.namespaceDeclarations())
                n.attrs.emplace_back(ns.prefix().isEmpty() ? QStringLiteral("xmlns")
                                                            : "xmlns:" + ns.prefix().toString(),
                                     ns.namespaceUri().toString());
            for (const QXmlStreamAttribute& a : r.attributes())
                n.attrs.emplace_back(a.qualifiedName().toString(), a.value().toString());
            stack.back()->kids.push_back(std::move(n));
            // Pointers into vectors are sound here because a new node only goes into the kids of
            // the innermost open element. The elements on the stack lie in the lists of its
            // ancestors, and those lists do not grow until it is closed and popped.
            stack.push_back(&stack.back()->kids.back());
            break;
        }
        case QXmlStreamReader::EndElement:
            stack.pop_back();
            break;
        case QXmlStreamReader::Characters: {
            xnode t = text_node(r.text().toString());
            // Remembered so that write_node puts the text out as a CDATA section again instead of
            // escaping it.
            t.cdata = r.isCDATA();
            stack.back()->kids.push_back(std::move(t));
            break;
        }
        case QXmlStreamReader::Comment:
            stack.back()->kids.push_back(xnode{xnode::kind::comment, {}, {}, r.text().toString(), false, {}});
            break;
        case QXmlStreamReader::ProcessingInstruction:
            stack.back()->kids.push_back(xnode{xnode::kind::instruction,
                                               r.processingInstructionTarget().toString(), {},
                                               r.processingInstructionData().toString(), false, {}});
            break;
        default:
            break;
        }
    }
    // atEnd() also becomes true on a parse error, so the loop ends the same way for good and
    // broken input, and only this test tells them apart.
    if (r.hasError())
        throw error("The letter cannot be read: " + part + " is not well-formed XML (" +
                    r.errorString().toStdString() + ").");
    return d;
}

void write_node(QXmlStreamWriter& w, const xnode& n)
{
    switch (n.k) {
    case xnode::kind::element:
        w.writeStartElement(n.name);
        // Attributes have to go out before any kid, because the writer accepts them only while the
        // start tag is still open.
        for (const auto& [an, av] : n.attrs) w.writeAttribute(an, av);
        for (const xnode& c : n.kids) write_node(w, c);
        w.writeEndElement();
        break;
    case xnode::kind::text:
        if (n.cdata)
            w.writeCDATA(n.text);
        else
            w.writeCharacters(n.text);
        break;
    case xnode::kind::comment:
        w.writeComment(n.text);
        break;
    case xnode::kind::instruction:
        w.writeProcessingInstruction(n.name, n.text);
        break;
    }
}

std::string write_xml(const xdoc& d)
{
    QByteArray out;
    // The writer's automatic formatting is off by default and stays off: added indentation would
    // put whitespace between nodes that the letter did not have.
    QXmlStreamWriter w(&out);
    w.writeStartDocument(QStringLiteral("1.0"), d.standalone);
    for (const xnode& n : d.root.kids) write_node(w, n);
    w.writeEndDocument();
    return out.toStdString();
}

// ---- namespaces ------------------------------------------------------------------------

// The namespaces of the prefixes the merge itself writes (the break style of an ODT and
// the runs of a DOCX). A letter may declare only the prefixes it uses itself.
const std::map<QString, QString>& merge_namespaces()
{
    static const std::map<QString, QString> ns{
        {QStringLiteral("office"), QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0")},
        {QStringLiteral("style"), QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0")},
        {QStringLiteral("text"), QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0")},
        {QStringLiteral("fo"), QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0")},
        {QStringLiteral("w"), QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main")},
    };
    return ns;
}

QString prefix_of(const QString& qualified)
{
    // "w:p" gives "w"; a name without a colon gives an empty prefix, which undeclared_prefixes
    // ignores.
    const qsizetype colon = qualified.indexOf(':');
    return colon < 0 ? QString() : qualified.left(colon);
}

// The prefixes used in `n` and below that no element around their use declares.
void undeclared_prefixes(const xnode& n, std::vector<QString> scope, std::set<QString>& missing)
{
    if (n.k != xnode::kind::element)
        return;
    // Declarations are gathered before any name is checked, since they also cover the element that
    // carries them. `scope` is this call's own copy, so they reach the kids but not the siblings.
    // mid(6) cuts off "xmlns:", leaving "fo" of "xmlns:fo".
    for (const auto& [an, av] : n.attrs)
        if (an.startsWith(QLatin1String("xmlns:")))
            scope.push_back(an.mid(6));
    auto check = [&](const QString& qualified) {
        const QString p = prefix_of(qualified);
        // XML itself reserves the prefixes xml and xmlns, so they need no declaration.
        if (!p.isEmpty() && p != QLatin1String("xml") && p != QLatin1String("xmlns") &&
            std::find(scope.begin(), scope.end(), p) == scope.end())
            missing.insert(p);
    };
    check(n.name);
    for (const auto& [an, av] : n.attrs) check(an);
    for (const xnode& c : n.kids) undeclared_prefixes(c, scope, missing);
}

// Declares on the root element each prefix of the merge's own namespaces that the
// document uses where nothing declares it, so the merged part is namespace-well-formed
// whatever the letter declared.
void declare_merge_namespaces(xdoc& d)
{
    for (xnode& root : d.root.kids) {
        // Comments and instructions may stand before the document element; the first element found
        // is that one, and the function returns after it.
        if (root.k != xnode::kind::element)
            continue;
        std::set<QString> missing;
        undeclared_prefixes(root, {}, missing);
        for (const QString& p : missing) {
            const auto ns = merge_namespaces().find(p);
            // A missing prefix that is not in merge_namespaces() is left undeclared, since its
            // namespace is not known here.
            if (ns != merge_namespaces().end())
                root.attrs.emplace_back("xmlns:" + p, ns->second);
        }
        return;
    }
}

// Every text of a node and its descendants, in order.
QString text_of(const xnode& n, const char* only = nullptr)
{
    if (n.k == xnode::kind::text)
        return n.text;
    QString t;
    for (const xnode& c : n.kids) {
        if (only && c.k == xnode::kind::element && !c.is(only)) {
            t += text_of(c, only);
            continue;
        }
        t += text_of(c, nullptr);
    }
    return t;
}

// ---- values by field name -------------------------------------------------------------

class field_values {
public:
    // Keeps a reference to the data, which must outlive this object. `row` has to be a valid index
    // into data.rows; both merge loops guarantee it by their bounds.
    field_values(const merge_rows& data, std::size_t row) : data_(data), row_(row) {}

    QString value(const QString& field) const
    {
        const std::string f = field.toStdString();
        for (std::size_t k = 0; k < data_.names.size(); ++k) {
            // The first name that matches wins. With the names {"fname", "lname"}, the field
            // "LNAME" matches at k = 1 and takes the row's second value; a row too short to have
            // one gives an empty text.
            if (QString::fromStdString(data_.names[k]).compare(field, Qt::CaseInsensitive) == 0) {
                const auto& r = data_.rows[row_];
                return k < r.size() ? QString::fromStdString(r[k]) : QString();
            }
        }
        // The throw leaves merge_letter before the archive is written, so one unknown field stops
        // the whole merge and not just one copy.
        throw error("The letter has the merge field \"" + f +
                    "\", which names none of the merge columns. Nothing has been merged.");
    }

private:
    const merge_rows& data_;
    std::size_t row_;
};

// The field name of a MERGEFIELD instruction; nothing for another field.
std::optional<QString> mergefield_name(const QString& instruction)
{
    const QString t = instruction.trimmed();
    const qsizetype space = t.indexOf(QRegularExpression(QStringLiteral("\\s")));
    // A lone word without whitespace after it names no field and is treated like any other
    // instruction.
    if (space < 0 || t.left(space).compare(QLatin1String("MERGEFIELD"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    QString rest = t.mid(space).trimmed();
    // Quotes allow blanks in a name: MERGEFIELD "First Name" \* MERGEFORMAT gives First Name.
    // Without quotes the name ends at the first whitespace, and a missing closing quote takes all
    // the rest.
    if (rest.startsWith('"')) {
        const qsizetype close = rest.indexOf('"', 1);
        return close < 0 ? rest.mid(1) : rest.mid(1, close - 1);
    }
    const qsizetype end = rest.indexOf(QRegularExpression(QStringLiteral("\\s")));
    return end < 0 ? rest : rest.left(end);
}

// ---- DOCX -----------------------------------------------------------------------------

// The fldChar type of a run ("begin", "separate", "end"), or empty.
QString fld_char(const xnode& run)
{
    // Anything but a run gives an empty text, so callers can pass any sibling without testing it
    // first.
    if (!run.is("w:r"))
        return {};
    for (const xnode& c : run.kids)
        if (c.is("w:fldChar"))
            if (const QString* t = c.attr("w:fldCharType"))
                return *t;
    return {};
}

// A run holding the value in the formatting of `model` (a run), or plain.
xnode value_run(const xnode* model, const QString& value)
{
    xnode run = element("w:r");
    if (model)
        if (const xnode* rpr = const_cast<xnode*>(model)->child("w:rPr"))
            run.kids.push_back(*rpr);
    xnode t = element("w:t");
    // Without this a word processor may drop blanks at the start or end of the value.
    t.set_attr("xml:space", QStringLiteral("preserve"));
    t.kids.push_back(text_node(value));
    run.kids.push_back(std::move(t));
    return run;
}

// The first run below a node that shows text.
const xnode* first_text_run(const xnode& n)
{
    // Only a run with a w:t counts, so runs that hold just field marks or instruction text are
    // passed over. The search is depth first, and the result points into the given tree.
    if (n.is("w:r") && n.kids.end() != std::find_if(n.kids.begin(), n.kids.end(),
                                                     [](const xnode& c) { return c.is("w:t"); }))
        return &n;
    for (const xnode& c : n.kids)
        if (const xnode* r = first_text_run(c))
            return r;
    return nullptr;
}

// Replaces the merge fields in one list of siblings and descends into the rest. It walks by index
// because a field built of several runs shrinks the list. The begin, separate and end runs of such
// a field are looked for among the same siblings; a field whose end is not found there stays as it
// is.
void merge_docx_children(std::vector<xnode>& kids, const field_values& values)
{
    for (std::size_t i = 0; i < kids.size(); ++i) {
        xnode& n = kids[i];
        if (n.k != xnode::kind::element)
            continue;
        if (n.is("w:fldSimple")) {
            const QString* instr = n.attr("w:instr");
            if (const auto name = instr ? mergefield_name(*instr) : std::nullopt) {
                // The new run is complete before it is assigned, which matters because `n`, the
                // model run and `name`'s source all lie in the node being replaced.
                kids[i] = value_run(first_text_run(n), values.value(*name));
                continue;
            }
            // Another kind of simple field stays, but merge fields inside its content are still
            // replaced.
            merge_docx_children(n.kids, values);
            continue;
        }
        if (fld_char(n) == QLatin1String("begin")) {
            // Find the field's separate and end at its own depth.
            int depth = 0;
            // Zero stands for "not found". It cannot be a real position, since both marks come
            // after the begin run at index i.
            std::size_t separate = 0, end = 0;
            QString instruction;
            // For the runs begin, instruction, separate, result, end at i to i+4, this finds
            // separate = i+2 and end = i+4. A nested begin raises depth to 2, so its own separate
            // and end are not mistaken for those of the outer field.
            for (std::size_t j = i; j < kids.size(); ++j) {
                const QString f = fld_char(kids[j]);
                if (f == QLatin1String("begin"))
                    ++depth;
                else if (f == QLatin1String("end") && --depth == 0) {
                    end = j;
                    break;
                } else if (f == QLatin1String("separate") && depth == 1 && separate == 0)
                    separate = j;
                // The instruction may be spread over several runs, so the pieces are joined. Text
                // of nested fields, at depth 2 or more, and text after the separator are left out.
                if (depth == 1 && separate == 0 && kids[j].is("w:r"))
                    for (const xnode& c : kids[j].kids)
                        if (c.is("w:instrText"))
                            instruction += text_of(c);
            }
            const auto name = end > i ? mergefield_name(instruction) : std::nullopt;
            if (name) {
                const xnode* model = nullptr;
                // The formatting comes from the first run with text in the field's result. A field
                // without such a run falls back to the formatting of its begin run.
                if (separate > 0)
                    for (std::size_t j = separate + 1; j < end && !model; ++j)
                        model = first_text_run(kids[j]);
                if (!model)
                    model = &kids[i];
                // Built before the erase because `model` points into kids. Then the runs from i+1
                // to end are removed and the begin run is overwritten, leaving one run in place of
                // the field.
                const xnode run = value_run(model, values.value(*name));
                kids.erase(kids.begin() + static_cast<std::ptrdiff_t>(i + 1),
                           kids.begin() + static_cast<std::ptrdiff_t>(end + 1));
                kids[i] = run;
                continue;
            }
        }
        // Reached by ordinary elements and by fields that are not merged; nothing has been erased
        // on this path, so `n` still refers to kids[i].
        merge_docx_children(n.kids, values);
    }
}

// The body of word/document.xml.
xnode& docx_body(xdoc& d)
{
    // The reference leads into `d`, so the document must live as long as the body is used.
    for (xnode& top : d.root.kids)
        if (top.is("w:document"))
            if (xnode* body = top.child("w:body"))
                return *body;
    throw error("The letter cannot be read: its document part has no body.");
}

std::string merge_docx_part(const std::string& xml, const merge_rows& data)
{
    xdoc d = parse_xml(xml, "word/document.xml");
    xnode& body = docx_body(d);
    std::vector<xnode> content = body.kids;
    std::optional<xnode> section;
    // Looks from the back for the last element, skipping whitespace text, and stops there whatever
    // it is. Only a w:sectPr in that place is the body's closing section; it is lifted out so that
    // it is not repeated with every copy.
    for (auto it = content.rbegin(); it != content.rend(); ++it) {
        if (it->k != xnode::kind::element)
            continue;
        if (it->is("w:sectPr")) {
            section = *it;
            // base() of the following reverse position is the forward iterator to the element at
            // `it`. The erase makes `it` invalid, so the loop must be left right after.
            content.erase(std::next(it).base());
        }
        break;
    }
    std::vector<xnode> merged;
    for (std::size_t r = 0; r < data.rows.size(); ++r) {
        // Each row starts from an untouched copy, because merging replaces the fields it finds.
        std::vector<xnode> copy = content;
        merge_docx_children(copy, field_values(data, r));
        // The break goes after every copy but the last: three rows get breaks after rows 0 and 1,
        // and no blank page follows the final letter.
        if (r + 1 < data.rows.size()) {
            xnode brk = element("w:r");
            xnode br = element("w:br");
            br.set_attr("w:type", QStringLiteral("page"));
            brk.kids.push_back(br);
            auto last = std::find_if(copy.rbegin(), copy.rend(),
                                     [](const xnode& n) { return n.k == xnode::kind::element; });
            // The break joins the closing paragraph when there is one. After a table or another
            // element it needs a paragraph of its own, since a run cannot stand directly in the
            // body.
            if (last != copy.rend() && last->is("w:p")) {
                last->kids.push_back(brk);
            } else {
                xnode p = element("w:p");
                p.kids.push_back(brk);
                copy.push_back(p);
            }
        }
        for (xnode& n : copy) merged.push_back(std::move(n));
    }
    // The section properties have to be the body's last child, so they follow all copies. With no
    // rows they are all that remains of the body.
    if (section)
        merged.push_back(*section);
    body.kids = std::move(merged);
    declare_merge_namespaces(d);
    return write_xml(d);
}

// settings.xml without the letter's mail-merge settings: the merged document stands on
// its own.
std::string drop_mail_merge_settings(const std::string& xml)
{
    xdoc d = parse_xml(xml, "word/settings.xml");
    for (xnode& top : d.root.kids)
        if (top.is("w:settings"))
            top.kids.erase(std::remove_if(top.kids.begin(), top.kids.end(),
                                          [](const xnode& n) { return n.is("w:mailMerge"); }),
                           top.kids.end());
    return write_xml(d);
}

// ---- ODT ------------------------------------------------------------------------------

void merge_odt_children(std::vector<xnode>& kids, const field_values& values)
{
    for (xnode& n : kids) {
        // Only the display element gives way to plain text; the elements around it stay, so the
        // value keeps their formatting. The list keeps its length, so a plain loop is enough here.
        // A missing column name is looked up as an empty one, which value() refuses unless a
        // column is named so.
        if (n.is("text:database-display")) {
            const QString* column = n.attr("text:column-name");
            n = text_node(values.value(column ? *column : QString()));
            continue;
        }
        merge_odt_children(n.kids, values);
    }
}

// Elements of the text body that stand once, before the content.
bool odt_once(const xnode& n)
{
    // The suffix covers declarations such as text:variable-decls and text:sequence-decls, which
    // would declare the same names again if repeated with each letter.
    return n.k == xnode::kind::element &&
           (n.name.endsWith(QLatin1String("-decls")) || n.is("office:forms") ||
            n.is("text:tracked-changes") || n.is("table:calculation-settings") ||
            n.is("table:content-validations") || n.is("table:label-ranges"));
}

// The style definition and the paragraphs that use it must agree on this name.
constexpr const char* odt_break_style = "MergedLetterBreak";

std::string merge_odt_part(const std::string& xml, const merge_rows& data)
{
    xdoc d = parse_xml(xml, "content.xml");
    xnode* content_root = nullptr;
    for (xnode& top : d.root.kids)
        if (top.is("office:document-content"))
            content_root = &top;
    xnode* body = content_root ? content_root->child("office:body") : nullptr;
    xnode* text = body ? body->child("office:text") : nullptr;
    if (!text)
        throw error("The letter cannot be read: its content part has no text.");

    // A paragraph style that starts a new page, for the paragraph between two letters.
    xnode* styles = content_root->child("office:automatic-styles");
    if (!styles) {
        // Inserting at the front moves the other kids of content_root, so `body` and `text` are
        // looked up again below. content_root itself lies in another list and stays valid.
        content_root->kids.insert(content_root->kids.begin(), element("office:automatic-styles"));
        styles = content_root->child("office:automatic-styles");
        body = content_root->child("office:body");
        text = body->child("office:text");
    }
    xnode style = element("style:style");
    style.set_attr("style:name", QString::fromLatin1(odt_break_style));
    style.set_attr("style:family", QStringLiteral("paragraph"));
    xnode props = element("style:paragraph-properties");
    props.set_attr("fo:break-before", QStringLiteral("page"));
    style.kids.push_back(props);
    styles->kids.push_back(style);

    std::vector<xnode> once, content;
    // Splits the kids into two lists, each in its original order. The first goes out a single time
    // ahead of all letters, the second is copied per row.
    for (xnode& n : text->kids) (odt_once(n) ? once : content).push_back(n);
    std::vector<xnode> merged = once;
    for (std::size_t r = 0; r < data.rows.size(); ++r) {
        std::vector<xnode> copy = content;
        merge_odt_children(copy, field_values(data, r));
        // Here the break belongs to the start of a letter, so the first one gets none: three rows
        // bring breaks before rows 1 and 2.
        if (r > 0) {
            // The next letter's first paragraph starts the page; a letter that begins
            // with something else gets an empty paragraph that does.
            auto first = std::find_if(copy.begin(), copy.end(),
                                      [](const xnode& n) { return n.k == xnode::kind::element; });
            // A paragraph that already names a style also counts as something else: it can name
            // only one, and the break style would displace its own formatting. The empty paragraph
            // goes into `merged` now, ahead of the copy appended below.
            if (first != copy.end() && (first->is("text:p") || first->is("text:h")) &&
                !first->attr("text:style-name")) {
                first->set_attr("text:style-name", QString::fromLatin1(odt_break_style));
            } else {
                xnode p = element("text:p");
                p.set_attr("text:style-name", QString::fromLatin1(odt_break_style));
                merged.push_back(p);
            }
        }
        for (xnode& n : copy) merged.push_back(std::move(n));
    }
    text->kids = std::move(merged);
    declare_merge_namespaces(d);
    return write_xml(d);
}

// Names must match exactly, including case. The pointer is valid only while the vector stays
// unchanged.
const zip_entry* entry_named(const std::vector<zip_entry>& entries, std::string_view name)
{
    for (const zip_entry& e : entries)
        if (e.name == name)
            return &e;
    return nullptr;
}

// Never returns, so past its call in merge_letter the format can only be DOCX or ODT.
[[noreturn]] void refuse_format(letter_format f)
{
    if (f == letter_format::binary_word)
        throw error("The letter is in the old binary word-processor format, which this program "
                    "cannot merge. Open it in the word processor, save it as .docx or .odt, and "
                    "choose that file.");
    throw error("The letter is neither a .docx nor an .odt document. Save it in one of those "
                "formats and choose that file.");
}

}  // namespace

letter_format format_of(std::string_view bytes)
{
    static constexpr std::string_view ole = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
    // substr clips at the end of the data, so an empty or very short file simply fails to match.
    // Only the signature is examined here, not what the container holds.
    if (bytes.substr(0, ole.size()) == ole)
        return letter_format::binary_word;
    if (bytes.substr(0, 4) != std::string_view("PK\x03\x04", 4))
        return letter_format::unknown;
    std::vector<zip_entry> entries;
    try {
        entries = read_zip(bytes);
    } catch (const error&) {
        // A file that begins like a ZIP archive but cannot be read as one counts as unknown, so
        // the caller reports the format and not an archive error.
        return letter_format::unknown;
    }
    if (entry_named(entries, "word/document.xml"))
        return letter_format::docx;
    if (const zip_entry* m = entry_named(entries, "mimetype"))
        if (m->data.rfind("application/vnd.oasis.opendocument.text", 0) == 0 &&
            entry_named(entries, "content.xml"))
            return letter_format::odt;
    return letter_format::unknown;
}

std::string extension_of(letter_format f)
{
    switch (f) {
    case letter_format::docx:
        return ".docx";
    case letter_format::odt:
        return ".odt";
    case letter_format::binary_word:
        return ".doc";
    case letter_format::unknown:
        break;
    }
    return {};
}

std::string merge_letter(std::string_view letter_bytes, const merge_rows& data)
{
    const letter_format f = format_of(letter_bytes);
    if (f != letter_format::docx && f != letter_format::odt)
        refuse_format(f);
    // format_of unpacks the archive only for its own check, so it is read again here for the
    // entries to change.
    std::vector<zip_entry> entries = read_zip(letter_bytes);
    // Entries not named here are passed on with their data unchanged. That includes the separate
    // header and footer parts, whose merge fields stay as they are.
    for (zip_entry& e : entries) {
        if (f == letter_format::docx && e.name == "word/document.xml")
            e.data = merge_docx_part(e.data, data);
        else if (f == letter_format::docx && e.name == "word/settings.xml")
            e.data = drop_mail_merge_settings(e.data);
        else if (f == letter_format::odt && e.name == "content.xml")
            e.data = merge_odt_part(e.data, data);
    }
    if (f == letter_format::odt) {
        // The package's type stands first and uncompressed.
        std::stable_partition(entries.begin(), entries.end(),
                              [](const zip_entry& e) { return e.name == "mimetype"; });
        // The front entry is certain to be the mimetype, because format_of reports ODT only when
        // that entry exists. The stable partition keeps the other entries in their order.
        entries.front().stored = true;
    }
    return write_zip(entries);
}

}  // namespace documents
