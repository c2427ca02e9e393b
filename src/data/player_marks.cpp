#include "data/player_marks.h"

bool is_hidden_player(std::string_view lname)
{
    return lname.starts_with('-');
}
