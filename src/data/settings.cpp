/*
 * Converts the tournament settings between a settings_record and a fixed 418-byte image, and moves
 * that image in and out of record 1 of utils.dat. A load notes the file as read, reads the bytes
 * and decodes them; a store encodes, writes and then reports the write. The order of the calls in
 * encode_settings and decode_settings is the file layout, so the two must change together.
 * Functions that take no directory work on tournament_path.
 */
#include "data/settings.h"

#include "data/paths.h"
#include "data/stored_parts.h"
#include "data/stored_reads.h"
#include "platform/files/files.h"

#include <algorithm>
#include <bit>
#include <cstring>

settings_record tournament_settings;

std::string settings_file_path(std::string_view directory) { return std::string(directory) + "utils.dat"; }

namespace {

constexpr int name_len = 35;
constexpr int cutoff_len = 8;
constexpr int desc_len = 15;
constexpr int code_len = 2;

// Sequential little-endian writer/reader over the record's bytes.
struct writer {
    std::string out;
    template <class T> void num(T v)
    {
        char b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T));
        if constexpr (std::endian::native == std::endian::big) std::reverse(b, b + sizeof(T));
        out.append(b, sizeof(T));
    }
    void txt(std::string_view s, int width)
    {
        std::string bytes = files::to_cp1252(s);
        // Text is converted first, so the width counts stored bytes. The resize both pads and
        // cuts: at width 2, "A" becomes "A" and a blank, and "ABC" becomes "AB".
        bytes.resize(width, ' ');
        out += bytes;
    }
};

struct reader {
    std::string_view in;
    std::size_t pos = 0;
    template <class T> T num()
    {
        char b[sizeof(T)];
        // Nothing here checks the remaining length; decode_settings guarantees it by handing over
        // exactly 418 bytes, which its reads use up to the last one.
        std::memcpy(b, in.data() + pos, sizeof(T));
        if constexpr (std::endian::native == std::endian::big) std::reverse(b, b + sizeof(T));
        pos += sizeof(T);
        T v;
        std::memcpy(&v, b, sizeof(T));
        return v;
    }
    std::string txt(int width)
    {
        // Padding and NULs stay in the text, so a decoded field needs settings_text before it is
        // shown or compared with trimmed text.
        std::string s = files::from_cp1252(in.substr(pos, width));
        pos += width;
        return s;
    }
};


}  // namespace

// The widths add up to settings_record_len: 230 bytes of text (35 + 8 + 11 * 15 + 11 * 2), 43
// four-byte numbers (172) and two doubles (16) make 418. A field added or widened here changes
// that constant and the layout of existing files.
std::string encode_settings(const settings_record& r)
{
    writer w;
    w.txt(r.tournament_name, name_len);
    w.num(r.entrant_cap_base);
    w.num(r.rating_fee);
    w.num(r.spare_fee_1);
    w.num(r.spare_fee_2);
    w.num(r.registration_fee);
    w.num(r.separation_kind);
    w.num(r.spare_long);
    w.num(r.late_fee);
    w.txt(r.junior_cutoff, cutoff_len);
    w.num(r.fee_by_table);
    for (float f : r.adult_fee_table) w.num(f);
    for (float f : r.junior_fee_table) w.num(f);
    for (const auto& s : r.button_desc) w.txt(s, desc_len);
    for (const auto& s : r.button_code) w.txt(s, code_len);
    for (float f : r.button_price) w.num(f);
    w.num(r.use_separation);
    w.num(r.start_date);
    w.num(r.end_date);
    return w.out;
}

settings_record decode_settings(std::string_view bytes)
{
    // Longer input is cut and shorter input filled with zeros. The reader only views this string,
    // so it must outlive the reads below.
    std::string full(bytes.substr(0, settings_record_len));
    full.resize(settings_record_len, '\0');
    reader rd{full};
    settings_record r;
    r.tournament_name = rd.txt(name_len);
    r.entrant_cap_base = rd.num<std::int32_t>();
    r.rating_fee = rd.num<float>();
    r.spare_fee_1 = rd.num<float>();
    r.spare_fee_2 = rd.num<float>();
    r.registration_fee = rd.num<float>();
    r.separation_kind = rd.num<std::int32_t>();
    r.spare_long = rd.num<std::int32_t>();
    r.late_fee = rd.num<float>();
    r.junior_cutoff = rd.txt(cutoff_len);
    r.fee_by_table = rd.num<std::int32_t>();
    for (float& f : r.adult_fee_table) f = rd.num<float>();
    for (float& f : r.junior_fee_table) f = rd.num<float>();
    for (auto& s : r.button_desc) s = rd.txt(desc_len);
    for (auto& s : r.button_code) s = rd.txt(code_len);
    for (float& f : r.button_price) f = rd.num<float>();
    r.use_separation = rd.num<std::int32_t>();
    r.start_date = rd.num<double>();
    r.end_date = rd.num<double>();
    return r;
}

settings_record empty_settings_record()
{
    // The texts come out as runs of NULs, not as the empty strings of a default settings_record.
    return decode_settings(std::string(settings_record_len, '\0'));
}

settings_record blank_settings_record()
{
    // Only the texts are blank in the usual sense: four blank bytes read as the integer 538976288,
    // and as a tiny positive float rather than 0.
    return decode_settings(std::string(settings_record_len, ' '));
}

std::string settings_text(std::string_view field)
{
    std::string s;
    // NULs go first so that blanks standing before them become trailing ones: "AB", two blanks and
    // two NULs give "AB".
    for (char c : field)
        if (c != '\0') s += c;
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

void load_settings_record_from(std::string_view directory, settings_record& r)
{
    record_len = settings_record_len;
    std::string bytes;
    // Noted before the file is opened, so a load that then fails still counts as a read of the
    // settings.
    stored::settings_read(settings_file_path(directory));
    {
        files::record_file f(settings_file_path(directory), record_len);
        bytes = f.read(1);
    }
    // Assigned last, after the read and the decoding, which is what leaves the caller's record
    // untouched when either throws.
    r = decode_settings(bytes);
}

void store_settings_bytes_to(std::string_view directory, std::string_view bytes)
{
    record_len = settings_record_len;
    const std::string path = settings_file_path(directory);
    {
        // The block closes the file before the write is reported, so a screen that loads the
        // settings again in answer does not meet this handle still open.
        files::record_file f(path, record_len);
        f.write(1, bytes);
    }
    // Only a write that went through is followed by the screens that show the settings.
    stored::settings_written(path);
}

void store_settings_record_to(std::string_view directory, const settings_record& r)
{
    store_settings_bytes_to(directory, encode_settings(r));
}

bool settings_record_stored(std::string_view directory)
{
    const std::string path = settings_file_path(directory);
    return files::exists(path) && files::file_length(path) > 0;
}

const settings_record& settings_in_use()
{
    // Only the note is made here; the file itself is not read. The caller gets a reference to the
    // shared record and sees later changes to it.
    stored::settings_read(settings_file_path(tournament_path));
    return tournament_settings;
}

// Fills just the record it is given; tournament_settings changes only when it is the one passed
// in.
void load_settings_record(settings_record& r) { load_settings_record_from(tournament_path, r); }

void store_settings_record(const settings_record& r) { store_settings_record_to(tournament_path, r); }

std::string stored_tournament_name()
{
    const std::string path = settings_file_path(tournament_path);
    // Checked first because opening a missing file would create it, and asking for a title must
    // not do that.
    if (!files::exists(path)) return {};
    record_len = settings_record_len;
    std::string bytes;
    {
        files::record_file f(path, record_len);
        bytes = f.read(1);
    }
    // Cut while each character is still one byte, so that 35 counts characters. An empty record
    // gives an empty name.
    return settings_text(files::from_cp1252(bytes.substr(0, name_len)));
}
