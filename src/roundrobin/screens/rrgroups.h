#pragma once
// Round Robin Groups: the groups screen of the events of players (and pairs), with the
// elimination seedings made from the groups, and the edits of single places by letters
// typed on the grid: D makes a place a bye, I puts an entrant into it.
#include "roundrobin/screens/drawn_groups_screen.h"

#include <string>

class rrgroups : public drawn_groups_screen {
public:
    rrgroups();

    void create_seedings_file();
    void open_se_seedings();
    void pick_entrant() override;

    ui::command_button *Command5, *Command6;

protected:
    void header_key(char letter, int group) override;
    void edit_key(char letter) override;
    void print_group(char letter, int group) override;
    bool prints(char letter) const override;

private:
    void remove_to_bye();
    void fill_entrant_list();
    // The pick of the entrant `playernum` into the place the last key was typed on: checked
    // against what is stored, asked, then made.
    void insert_entrant(long playernum);

    std::string insert_cell_text_;
};
