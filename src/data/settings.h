#pragma once
// The tournament settings: record 1 of utils.dat in the tournament data directory,
// 418 bytes, little-endian, texts in Windows-1252 padded with blanks.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int settings_record_len = 418;

struct settings_record {
    std::string tournament_name;            // 35 characters
    std::int32_t entrant_cap_base = 0;
    float rating_fee = 0;
    float spare_fee_1 = 0;
    float spare_fee_2 = 0;
    float registration_fee = 0;
    std::int32_t separation_kind = 0;       // 0 Club, 1 State, 2 Zip, 3 County / State
    std::int32_t spare_long = 0;
    float late_fee = 0;
    std::string junior_cutoff;              // 8 characters, MMDDYYYY
    std::int32_t fee_by_table = 0;          // 0 By Event, 1 By Table
    std::array<float, 11> adult_fee_table{};   // element n: fee for n events; 0 unused
    std::array<float, 11> junior_fee_table{};
    std::array<std::string, 11> button_desc;   // 15 characters each
    std::array<std::string, 11> button_code;   // 2 characters each
    std::array<float, 11> button_price{};
    std::int32_t use_separation = 0;
    double start_date = 0;                  // days since 30 Dec 1899
    double end_date = 0;
};

// The tournament settings as last loaded or stored. Actions that load, store or set them
// write here; a screen reads them through settings_in_use.
extern settings_record tournament_settings;

// The tournament settings, read: the settings file of the tournament is noted as read
// (store::read_log), so a screen that draws itself from them shows the settings by what it
// read, and is drawn again when they are stored.
const settings_record& settings_in_use();

// Byte image of a record and back. Texts are padded with blanks or cut to their widths.
std::string encode_settings(const settings_record& r);
settings_record decode_settings(std::string_view bytes);  // shorter input reads as zeros

settings_record empty_settings_record();  // 418 zero bytes
settings_record blank_settings_record();  // 418 blanks

// A settings text as shown: NUL characters dropped, trailing blanks removed.
std::string settings_text(std::string_view field);

// The settings file of a directory ending in "\": directory + "utils.dat".
std::string settings_file_path(std::string_view directory);

// Both set record_len to 418 and open tournament_path + "utils.dat" as a random-access
// file (created empty when missing). An empty file loads as the empty record.
// Failures throw files::error naming the file; the record given is then unchanged.
void load_settings_record(settings_record& r);
void store_settings_record(const settings_record& r);

// Whether the settings file of `directory` (ending in "\") holds a record: false when it
// is missing or empty (a new tournament's, or one load_settings_record has just created).
bool settings_record_stored(std::string_view directory);

// Loads / stores the record of utils.dat in another directory (ending in "\").
void load_settings_record_from(std::string_view directory, settings_record& r);
void store_settings_record_to(std::string_view directory, const settings_record& r);
void store_settings_bytes_to(std::string_view directory, std::string_view bytes);

// The tournament name as the main window's title shows it: the first 35 characters of
// record 1 of utils.dat without trailing blanks; empty when there is no file.
std::string stored_tournament_name();
