#pragma once
// The values an export wrote with "?" in place of characters the file cannot hold: the
// text files the program writes are in Windows-1252, which has no byte for many letters
// (the "Ł" of "Łódź", for one). The data stays whole in the tables; the export says
// which values lost characters and whose they were, so that nobody is surprised by the
// file.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace exchange {

class lost_characters {
public:
    // How many players the note names at most.
    static constexpr std::size_t names_shown = 5;

    // Counts each of the values the file cannot hold whole; the player they belong to is
    // named in the note when he is among the first.
    void check(const std::vector<std::string>& values, std::string_view player);
    void check(std::initializer_list<std::string_view> values, std::string_view player);

    long values() const { return values_; }
    const std::vector<std::string>& players() const { return players_; }

    // What the export's closing message adds: nothing when every value was written
    // whole, otherwise a blank line and the count with the first players named.
    std::string note() const;

private:
    void count(long lost, std::string_view player);

    long values_ = 0;
    long players_count_ = 0;
    std::vector<std::string> players_;
};

}  // namespace exchange
