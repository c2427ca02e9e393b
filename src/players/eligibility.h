#pragma once
// Who may enter an event: the rating, age and sex rules an event sets, tested against
// the player shown on the Player Entry Screen. A player an event refuses is entered all
// the same; the entry only carries a mark.
#include "players/figures.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

// What the Player Entry Screen reads of an event row.
struct event_terms {
    int ety = 0;        // eligibility: 0 none, 1 rating, 2 age, 3 rating and age
    int rcr = 0;        // rating limit: the player must be rated below it
    int mnr = 0;        // minimum rating
    int aty = 0;        // 0: at least acr years old; any other value: at most acr years
    int acr = 0;        // age limit in years
    int sex = 0;        // 0 anyone, 1 men, 2 women; any other value refuses everyone
    cents price = 0;    // the event's fee
    bool rated = false; // a rated event brings the rating fee
};

// What the screen reads of one event row.
struct event_row;
event_terms event_terms_of(const event_row& ev);

// Every event row by event number. Opens and closes the events table; a table that
// cannot be opened throws store::error naming the file.
std::map<int, event_terms> read_event_terms();

// The player as the screen shows him.
struct entrant_facts {
    double rating = 0;               // the number the rating box begins with
    std::optional<int> birth_year;   // none when the birth date box is empty
    std::string sex;                 // the sex box, "M" or "F"
};

// The year counted for a player whose birth date is not known.
inline constexpr int assumed_birth_year = 1980;

// The year of a birth date box ("mm-dd-yyyy"); none when the box is empty or holds no
// year.
std::optional<int> birth_year_of(std::string_view birthdate_box);

// True when the event refuses the player in `this_year`:
//   rating (ety 1 or 3): refused when rated at or above rcr, or below mnr;
//   age (ety 2 or 3): the age is this year minus the birth year (the assumed year when
//     none is known), calendar years only; a player of age 0 or less passes, otherwise
//     aty 0 refuses an age below acr and any other aty an age above acr;
//   sex (sex not 0): sex 1 takes only "M", sex 2 only "F" (either case), any other
//     value no one.
bool refused_by_event(const event_terms& event, const entrant_facts& player, int this_year);
