// The packed form of a list's checked lines. A line is stored as:
//   line number, membership number (numbers as 7-bit groups, low first; signed ones with
//   their sign in the lowest bit),
//   full name, shown name, shown rating, a mark and the shown name for an added player,
//   the new player's values, the known player's values, the unread fields.
// A set of values starts with a mask of the values present; each present text follows as
// its length and bytes, the rating as a number. The known player's set has a second mask
// of the values that equal the new player's ones, which are not stored again.
#include "exchange/player_import.h"

#include <iterator>

namespace exchange {

namespace {

using text_member = std::optional<std::string> player_values::*;

constexpr text_member text_members[] = {
    &player_values::lname,   &player_values::fname, &player_values::address1, &player_values::address2,
    &player_values::city,    &player_values::state, &player_values::zip,      &player_values::telnum,
    &player_values::club,    &player_values::sex,   &player_values::bday,     &player_values::edate,
    &player_values::country, &player_values::lplayed};
constexpr int text_count = static_cast<int>(std::size(text_members));
constexpr std::uint32_t rating_bit = std::uint32_t{1} << text_count;

void put_number(std::string& out, std::uint64_t n)
{
    while (n >= 0x80) {
        out.push_back(static_cast<char>((n & 0x7F) | 0x80));
        n >>= 7;
    }
    out.push_back(static_cast<char>(n));
}

void put_signed(std::string& out, std::int64_t n)
{
    put_number(out, (static_cast<std::uint64_t>(n) << 1) ^ static_cast<std::uint64_t>(n >> 63));
}

void put_text(std::string& out, std::string_view s)
{
    put_number(out, s.size());
    out.append(s);
}

// Reads back what the put_ functions wrote, from a position that moves on.
struct reader {
    const std::string& bytes;
    std::size_t at = 0;

    std::uint64_t number()
    {
        std::uint64_t n = 0;
        for (int shift = 0;; shift += 7) {
            const auto b = static_cast<unsigned char>(bytes[at++]);
            n |= static_cast<std::uint64_t>(b & 0x7F) << shift;
            if (b < 0x80)
                return n;
        }
    }
    std::int64_t signed_number()
    {
        const std::uint64_t n = number();
        return static_cast<std::int64_t>(n >> 1) ^ -static_cast<std::int64_t>(n & 1);
    }
    std::string_view text()
    {
        const auto size = static_cast<std::size_t>(number());
        const std::string_view s(bytes.data() + at, size);
        at += size;
        return s;
    }
};

std::uint32_t present_mask(const player_values& v)
{
    std::uint32_t mask = v.rating ? rating_bit : 0;
    for (int i = 0; i < text_count; ++i)
        if (v.*text_members[i])
            mask |= std::uint32_t{1} << i;
    return mask;
}

void put_values(std::string& out, const player_values& v, const player_values* same_as)
{
    const std::uint32_t present = present_mask(v);
    std::uint32_t same = 0;
    if (same_as) {
        for (int i = 0; i < text_count; ++i)
            if (v.*text_members[i] && v.*text_members[i] == (*same_as).*text_members[i])
                same |= std::uint32_t{1} << i;
        if (v.rating && v.rating == same_as->rating)
            same |= rating_bit;
    }
    put_number(out, present);
    if (same_as)
        put_number(out, same);
    for (int i = 0; i < text_count; ++i)
        if ((present & ~same) & (std::uint32_t{1} << i))
            put_text(out, *(v.*text_members[i]));
    if ((present & ~same) & rating_bit)
        put_signed(out, *v.rating);
}

void get_values(reader& in, player_values& v, const player_values* same_as)
{
    const auto present = static_cast<std::uint32_t>(in.number());
    const auto same = same_as ? static_cast<std::uint32_t>(in.number()) : 0;
    for (int i = 0; i < text_count; ++i) {
        const std::uint32_t bit = std::uint32_t{1} << i;
        std::optional<std::string>& value = v.*text_members[i];
        if (!(present & bit))
            value.reset();
        else if (same & bit)
            value = (*same_as).*text_members[i];
        else
            value = in.text();
    }
    if (!(present & rating_bit))
        v.rating.reset();
    else if (same & rating_bit)
        v.rating = same_as->rating;
    else
        v.rating = static_cast<int>(in.signed_number());
}

}  // namespace

void checked_lines::add(const player_line& line)
{
    put_signed(bytes_, line.line);
    put_signed(bytes_, line.membership);
    put_text(bytes_, line.fullname);
    put_text(bytes_, line.shown_name);
    put_text(bytes_, line.shown_rating);
    put_number(bytes_, line.shown_name_added ? 1 : 0);
    if (line.shown_name_added)
        put_text(bytes_, *line.shown_name_added);
    put_values(bytes_, line.on_add, nullptr);
    put_values(bytes_, line.on_update, &line.on_add);
    put_number(bytes_, line.unread.size());
    for (const unread_field& f : line.unread) {
        put_signed(bytes_, f.line);
        put_text(bytes_, f.field);
        put_text(bytes_, f.text);
    }
    ++count_;
}

void checked_lines::each(const line_sink& sink) const
{
    reader in{bytes_};
    player_line line;
    for (std::size_t n = 0; n < count_; ++n) {
        line.line = static_cast<long>(in.signed_number());
        line.membership = in.signed_number();
        line.fullname = in.text();
        line.shown_name = in.text();
        line.shown_rating = in.text();
        if (in.number())
            line.shown_name_added = in.text();
        else
            line.shown_name_added.reset();
        get_values(in, line.on_add, nullptr);
        get_values(in, line.on_update, &line.on_add);
        line.unread.resize(static_cast<std::size_t>(in.number()));
        for (unread_field& f : line.unread) {
            f.line = static_cast<long>(in.signed_number());
            f.field = in.text();
            f.text = in.text();
        }
        sink(line);
    }
}

}  // namespace exchange
