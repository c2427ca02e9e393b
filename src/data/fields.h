#pragma once
// How the row readers and writers of src/data turn stored values into row members and
// back. Used only by the row files.
#include "platform/store/store.h"

#include <optional>
#include <string>

// A whole number that may hold no value: none for a Null field.
inline std::optional<int> optional_int(const store::value& v)
{
    if (v.is_null()) return std::nullopt;
    return static_cast<int>(v.as_int());
}

inline std::optional<long> optional_long(const store::value& v)
{
    if (v.is_null()) return std::nullopt;
    return static_cast<long>(v.as_int());
}

// A whole number field; Null reads as 0.
inline int plain_int(const store::value& v) { return static_cast<int>(v.as_int()); }
inline long plain_long(const store::value& v) { return static_cast<long>(v.as_int()); }

// The value written for a number that may hold none: Null when it holds none.
inline store::value value_of(const std::optional<int>& v)
{
    if (!v) return store::value{};
    return store::value(*v);
}

inline store::value value_of(const std::optional<long>& v)
{
    if (!v) return store::value{};
    return store::value(*v);
}

// The value written for a text: Null for an empty text. The tables refuse an empty text,
// and a Null field reads as one, so a row read and written back keeps its Null fields.
inline store::value text_or_null(const std::string& s)
{
    if (s.empty()) return store::value{};
    return store::value(s);
}
