#pragma once
// The fixed-record files of the older Tarnwell programs: event.dat, master.dat and
// tourney.dat, each read through one table of its fields.
#include "platform/failure/failure.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// How a field's bytes are read.
enum class legacy_kind {
    text,     // single-byte text, kept as it stands (a NUL byte reads as a blank)
    number,   // the text of a number (digits, optional sign and point); blank reads 0
    int32,    // a 32-bit signed integer, least significant byte first
};

struct legacy_field {
    std::string name;
    int position;  // from 1
    int width;
    legacy_kind kind;
};

struct legacy_layout {
    std::string file_name;   // "event.dat"
    long record_len;
    std::vector<legacy_field> fields;
};

const legacy_layout& event_dat_layout();
const legacy_layout& master_dat_layout();
const legacy_layout& tourney_dat_layout();

// The field names of master.dat and tourney.dat, for the code that reads their records.
// master.dat names its fields as the player table does (player_fields), and tourney.dat
// as the entry table does (entry_fields) but for these.
namespace tourney_dat_fields {
inline constexpr const char* player = "player";  // the player's record number in master.dat
// The fee buttons: bought ("but1" .. "but10") and quantity ("qty1" .. "qty10").
inline std::string bought(int n) { return "but" + std::to_string(n); }
inline std::string quantity(int n) { return "qty" + std::to_string(n); }
}  // namespace tourney_dat_fields

// One record read through its layout.
class legacy_record {
public:
    legacy_record(const legacy_layout& layout, long number, std::vector<std::string> texts,
                  std::vector<double> numbers);
    long number() const { return number_; }
    // A text field as UTF-8 (number fields: their text, trimmed).
    const std::string& text(std::string_view field) const;
    // A number or int32 field's value.
    double value(std::string_view field) const;

private:
    std::size_t index_of(std::string_view field) const;
    const legacy_layout* layout_;
    long number_;
    std::vector<std::string> texts_;
    std::vector<double> numbers_;
};

// A legacy file that cannot be taken in: the file, the record (0 for the whole file) and
// what is wrong.
class legacy_file_error : public failure::error {
public:
    legacy_file_error(std::string file, long record, const std::string& what);
    const std::string& file() const { return file_; }
    long record() const { return record_; }

private:
    std::string file_;
    long record_;
};

// Every record of `directory` + the layout's file, in record order (the file's length
// divided by the record length). Throws legacy_file_error when the file is missing or
// cut inside a record, when a number field does not read as a number, or when a text
// holds a control character other than NUL; files::error when it cannot be read.
std::vector<legacy_record> read_legacy_file(const legacy_layout& layout, std::string_view directory);
