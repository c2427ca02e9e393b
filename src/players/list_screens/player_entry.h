#pragma once
// What other screens ask of the Player Entry Screen, which they reach through the screens
// registered by name ("master") without depending on it.
#include <string>

class player_entry {
public:
    // Types the names into the last and first name boxes; the look-up list then holds
    // this name's matches, also when the boxes held the same names already. False when
    // the screen keeps what it shows (unsaved work the user chose to keep): nothing was
    // typed, and nothing is to be loaded.
    virtual bool look_up_name(const std::string& last, const std::string& first) = 0;
    // Loads the first player of the look-up list, as Enter on the list does.
    virtual void load_first_match() = 0;
    // Loads that player and his entry, as a line of the look-up list would.
    virtual void load_player(long number) = 0;

protected:
    ~player_entry() = default;
};
