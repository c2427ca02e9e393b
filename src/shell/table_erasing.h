#pragma once
// What Create Tables says before it makes a table again that holds rows: how many rows
// go, and what the tournament's other tables and draw files still hold under the numbers
// those rows carry. What they hold stays; held_numbers.h keeps every new player, pair and
// team off those numbers.
#include "data/held_numbers.h"

#include <set>
#include <string>
#include <string_view>

// The tables whose rows carry the numbers others hold.
enum class numbered_table {
    players,   // player numbers
    tourny,    // the entered players' numbers
    rrgroups,  // the places' player numbers, and the team numbers of team events' places
    teams,     // team numbers
};

// Under the numbers the table's rows carry, what the other tables and the draw files
// hold (the table's own rows not counted). `player_numbers` are the numbers of the
// master list, read only for the players table.
held_under held_beyond(numbered_table t, const number_holders& h, const std::set<long>& player_numbers = {});

// Every player number of the master list (opens and closes it).
std::set<long> read_player_numbers();

// The question: "The <table> table holds <rows> rows.", what is held beyond it when
// anything is, and "Creating the table again erases every row. Go on?".
std::string erase_question(std::string_view table, long rows, const held_under& beyond = {});
