#pragma once
// Tournament Setup: the two data directories and the tournament settings record.
#include "shell/setup_rules.h"

#include "platform/ui/controls.h"
#include "platform/ui/screen.h"

#include <array>
#include <string>

namespace ui {
class directory_box;
class drive_box;
}  // namespace ui

class masterpath : public ui::screen {
public:
    masterpath();

    // Fills every settings control from utils.dat of the tournament data directory
    // (a missing file is created empty).
    void load_setup_screen();
    // The screen's texts and choices, and putting them on the screen.
    setup_fields fields() const;
    void show_fields(const setup_fields& f);

    // The actions of the buttons and menu items.
    void save_player_path();
    void save_tournament_path();
    void update_tournament_data();
    void pick(ui::text_box* box);

private:
    // Reads the configuration's halves into the screen's state; false (message shown)
    // when the file cannot be read.
    bool read_halves();
    // The directory a box names, refused (message shown, "" returned) when the
    // configuration could not carry it.
    std::string checked_directory(const ui::directory_box* box);

    std::string tournament_half_;
    std::string player_half_;
    int separation_kind_ = 0;
    int use_separation_ = 0;

    ui::label* label1_;
    ui::label* label4_;
    ui::drive_box* drive1_;
    ui::drive_box* drive2_;
    ui::directory_box* dir1_;
    ui::directory_box* dir2_;
    ui::text_box* tname_;
    ui::text_box* startdate_;
    ui::text_box* enddate_;
    ui::text_box* cutoff_;
    std::array<ui::combo_box*, 3> fees_{};
    ui::option_group ev_fee_;
    std::array<ui::text_box*, fee_buttons> ad_tb_{};
    std::array<ui::text_box*, fee_buttons> jr_tb_{};
    std::array<ui::text_box*, fee_buttons> desc_{};
    std::array<ui::text_box*, fee_buttons> code_{};
    std::array<ui::text_box*, fee_buttons> price_{};
};
