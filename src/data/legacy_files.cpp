/*
 * Turns files of fixed-length records into lists of decoded fields. Each layout function returns
 * one static table of field names, positions, widths and kinds, and read_legacy_file walks that
 * table over each record, building a text and a number for every field. A legacy_record keeps the
 * two lists in the layout's field order and finds a value by the name's place in the layout. It
 * holds only a pointer to the layout, so the layout must outlive its records, as these static ones
 * do.
 */
#include "data/legacy_files.h"

#include "data/entry_row.h"
#include "data/player_row.h"

#include "platform/files/files.h"
#include "platform/text/text.h"

#include <cmath>

namespace {

using k = legacy_kind;

// Takes one optional sign, then digits with at most one point among them. "-.5" and "5." pass; "+"
// and "." fail because no digit was seen, and "1 2" fails at the blank. Empty text fails too, so
// the caller tests for it first.
bool is_number_text(std::string_view t)
{
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    bool digits = false, point = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9')
            digits = true;
        else if (t[i] == '.' && !point)
            point = true;
        else
            return false;
    }
    return digits;
}

}  // namespace

const legacy_layout& event_dat_layout()
{
    // Bytes 71 to 76 and 83 to 84 belong to no field, so the reader passes over whatever they
    // hold.
    static const legacy_layout layout{
        "event.dat", 86,
        {{"EventNum", 1, 2, k::number}, {"EventName", 3, 30, k::text}, {"Day", 33, 2, k::number},
         {"Time", 35, 6, k::text}, {"price", 41, 4, k::number}, {"ety", 45, 2, k::number},
         {"rcr", 47, 2, k::number}, {"aty", 49, 2, k::number}, {"acr", 51, 2, k::number},
         {"typ", 53, 2, k::number}, {"pty", 55, 2, k::number}, {"mxe", 57, 2, k::number},
         {"irt", 59, 2, k::number}, {"adv", 61, 2, k::number}, {"sdo", 63, 2, k::number},
         {"dbl", 65, 2, k::number}, {"emg", 67, 2, k::number}, {"pmg", 69, 2, k::number},
         {"tem", 77, 2, k::number}, {"sex", 79, 2, k::number}, {"dis", 81, 2, k::number},
         {"mnr", 85, 2, k::number}}};
    return layout;
}

const legacy_layout& master_dat_layout()
{
    // The fields follow one another without a gap, and the last one ends at 176 + 4 - 1 = 179, the
    // record length.
    static const legacy_layout layout{
        "master.dat", 179,
        {{player_fields::lname, 1, 20, k::text},
         {player_fields::fname, 21, 20, k::text},
         {player_fields::address1, 41, 20, k::text},
         {player_fields::address2, 61, 20, k::text},
         {player_fields::city, 81, 20, k::text},
         {player_fields::state, 101, 2, k::text},
         {player_fields::zip, 103, 5, k::text},
         {player_fields::telnum, 108, 15, k::text},
         {player_fields::korbanum, 123, 8, k::text},
         {player_fields::club, 131, 13, k::text},
         {player_fields::ittf, 144, 4, k::int32},
         {player_fields::bday, 148, 10, k::text},
         {player_fields::tourn, 158, 4, k::int32},
         {player_fields::rating, 162, 4, k::int32},
         {player_fields::edate, 166, 10, k::text},
         {player_fields::dblstm, 176, 4, k::int32}}};
    return layout;
}

const legacy_layout& tourney_dat_layout()
{
    static const legacy_layout layout = [] {
        legacy_layout l{
            "tourney.dat", 190,
            {{tourney_dat_fields::player, 1, 2, k::number},
             {entry_fields::events, 3, 40, k::text},
             {entry_fields::signature, 43, 2, k::number},
             {entry_fields::membership, 45, 2, k::number},
             {entry_fields::partner, 47, 20, k::text},
             {entry_fields::notes, 67, 40, k::text},
             {entry_fields::totaldue, 107, 4, k::number},
             {entry_fields::totalpaid, 111, 4, k::number},
             {entry_fields::chin, 115, 2, k::number},
             {entry_fields::adj, 117, 4, k::number},
             {entry_fields::playnum, 121, 2, k::number},
             {entry_fields::late, 123, 2, k::number}}};
        // Button n takes two bytes from 125, so the tenth starts at 143 and ends at 144, just
        // before the quantities.
        for (int n = 1; n <= 10; ++n)
            l.fields.push_back({tourney_dat_fields::bought(n), 125 + 2 * (n - 1), 2, k::number});
        // Quantities are four bytes wide: the tenth starts at 145 + 36 = 181 and ends at 184.
        // Bytes 185 to 190 belong to no field.
        for (int n = 1; n <= 10; ++n)
            l.fields.push_back({tourney_dat_fields::quantity(n), 145 + 4 * (n - 1), 4, k::number});
        return l;
    }();
    return layout;
}

legacy_record::legacy_record(const legacy_layout& layout, long number,
                             std::vector<std::string> texts, std::vector<double> numbers)
    : layout_(&layout), number_(number), texts_(std::move(texts)), numbers_(std::move(numbers))
{
}

std::size_t legacy_record::index_of(std::string_view field) const
{
    // The match is exact, case included. The index also fits texts_ and numbers_, because the
    // reader pushes one entry to each for every layout field.
    for (std::size_t i = 0; i < layout_->fields.size(); ++i)
        if (layout_->fields[i].name == field)
            return i;
    throw std::out_of_range(layout_->file_name + " has no field " + std::string(field));
}

const std::string& legacy_record::text(std::string_view field) const
{
    return texts_[index_of(field)];
}

// A text field gives 0 here, since the reader stores its untouched starting value.
double legacy_record::value(std::string_view field) const
{
    return numbers_[index_of(field)];
}

// The base class is built before the members, so the message has read the file name before it is
// moved into file_.
legacy_file_error::legacy_file_error(std::string file, long record, const std::string& what)
    : failure::error(record > 0 ? file + ", record " + std::to_string(record) + ": " + what
                                    : file + ": " + what),
      file_(std::move(file)),
      record_(record)
{
}

std::vector<legacy_record> read_legacy_file(const legacy_layout& layout, std::string_view directory)
{
    // The directory is joined as it stands, so it must already end in its separator.
    const std::string path = std::string(directory) + layout.file_name;
    if (!files::exists(path))
        throw legacy_file_error(path, 0, "the file does not exist");
    const std::string bytes = files::read_bytes(path);
    // Whole records only. With 86-byte records, 180 bytes give a count of 2 and a remainder of 8,
    // so the error names record 3. An empty file passes and gives an empty list.
    const long count = static_cast<long>(bytes.size()) / layout.record_len;
    if (static_cast<long>(bytes.size()) % layout.record_len != 0)
        throw legacy_file_error(path, count + 1, "the file ends inside this record");

    std::vector<legacy_record> records;
    records.reserve(static_cast<std::size_t>(count));
    for (long r = 0; r < count; ++r) {
        const std::string_view record =
            std::string_view(bytes).substr(static_cast<std::size_t>(r * layout.record_len),
                                           static_cast<std::size_t>(layout.record_len));
        std::vector<std::string> texts;
        std::vector<double> numbers;
        for (const legacy_field& f : layout.fields) {
            // Positions count from 1 and widths count bytes, so the field is cut out before any
            // conversion to UTF-8 can change its length.
            std::string raw(record.substr(static_cast<std::size_t>(f.position - 1),
                                          static_cast<std::size_t>(f.width)));
            double value = 0;
            if (f.kind == k::int32) {
                std::uint32_t u = 0;
                // Works down from the last byte, the most significant: 2C 01 00 00 gives 0x12C, or
                // 300. The cast to unsigned char keeps a byte above 127 from spreading its sign
                // over the higher bits. An int32 field must be at least four bytes wide.
                for (int i = 3; i >= 0; --i)
                    u = (u << 8) | static_cast<unsigned char>(raw[static_cast<std::size_t>(i)]);
                value = static_cast<double>(static_cast<std::int32_t>(u));
                raw = text::general_number(value);
            } else {
                // The cast matters for accented letters: where char is signed, a byte above 127 is
                // negative and would be taken for a control character.
                for (char& c : raw) {
                    if (c == '\0')
                        c = ' ';
                    else if (static_cast<unsigned char>(c) < 32 || c == 127)
                        throw legacy_file_error(path, r + 1,
                                                "the field " + f.name + " holds a control character");
                }
                raw = files::from_cp1252(raw);
                if (f.kind == k::number) {
                    raw = text::trim(raw);
                    // text::val accepts a text that merely begins with a number, so "12x" has to
                    // be refused here or it would be stored as 12. A blank field is let through
                    // and reads as 0.
                    if (!raw.empty() && !is_number_text(raw))
                        throw legacy_file_error(path, r + 1,
                                                "the field " + f.name + " is not a number: " + raw);
                    value = text::val(raw);
                }
            }
            texts.push_back(std::move(raw));
            numbers.push_back(value);
        }
        records.emplace_back(layout, r + 1, std::move(texts), std::move(numbers));
    }
    return records;
}
