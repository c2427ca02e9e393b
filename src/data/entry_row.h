#pragma once
// One row of the entry table (tourny.mdb): a player's entry in the tournament, read from
// and written to a cursor by one function each.
#include "platform/store/store.h"

#include <optional>
#include <string>

// The entry as stored, each member commented with its field name. The defaults are what
// an entry holds before anything is entered.
struct entry_row {
    long playernum = 0;             // Playernum: the player (the table's key)
    std::string events = " ";       // Events: the run of two-digit event codes, " " for none
    int signature = 0;              // signature: 1 while a signature is needed
    std::optional<int> membership = 0;  // membership: membership type needed, 0 for none
                                    // (none when never set)
    std::string partner = " ";      // partner
    std::string notes = " ";        // notes
    std::string totaldue = "0";     // totaldue: a number text
    std::string totalpaid = "0";    // totalpaid: a number text
    std::optional<int> chin = 0;    // chin: 2 once checked in (none when never set)
    std::string adj = "0";          // adj: the adjustment, a number text
    std::optional<long> playnum = 0;  // playnum: the number the player plays under
                                      // (none when never given)
    int late = 0;                   // late: 1 when the late fee applies
    std::string misc_but;           // misc_but: ten 4-character fields, fee button bought (0/1)
    std::string misc_qty;           // misc_qty: ten 4-character fields, quantity
    bool operator==(const entry_row&) const = default;
};

// The field names of the table, for the few places that read or write single fields of a
// row (the old tournament import, the listings that look up many entries).
namespace entry_fields {
inline constexpr const char* playernum = "Playernum";
inline constexpr const char* events = "Events";
inline constexpr const char* signature = "signature";
inline constexpr const char* membership = "membership";
inline constexpr const char* partner = "partner";
inline constexpr const char* notes = "notes";
inline constexpr const char* totaldue = "totaldue";
inline constexpr const char* totalpaid = "totalpaid";
inline constexpr const char* chin = "chin";
inline constexpr const char* adj = "adj";
inline constexpr const char* playnum = "playnum";
inline constexpr const char* late = "late";
inline constexpr const char* misc_but = "misc_but";
inline constexpr const char* misc_qty = "misc_qty";
}  // namespace entry_fields

// The current row of an entry cursor.
entry_row read_entry_row(const store::table& tourny);
// Sets every field of the row being added or edited, its player number included.
void write_entry_row(store::table& tourny, const entry_row& row);

// The entry of `playernum`; nothing when there is none. Opens and closes the entry
// table; throws store::error naming the file when it cannot be opened.
std::optional<entry_row> read_entry_of(long playernum);
