#pragma once
// Tournament Setup: the two data directories and the tournament settings record.
#include "shell/setup_rules.h"

#include "data/stored_parts.h"

#include "platform/ui/controls.h"
#include "platform/ui/controls_as_read.h"
#include "platform/ui/screen.h"
#include "platform/ui/stored_change.h"

#include <array>
#include <string>
#include <vector>

namespace ui {
class directory_box;
class drive_box;
}  // namespace ui

class masterpath : public ui::screen, public ui::stored_view {
public:
    // The data directories, and the tournament settings read from utils.dat.
    ui::stored_parts shown_parts() const override { return {stored::settings()}; }
    bool holds_typed_work() const override { return unsaved().settings; }
    // What holds the typed settings, by control name: for tests.
    std::vector<std::string> typed_controls() const { return typed_.changed_names(); }
    // The settings read again, once what was typed over them was settled.
    bool show_as_stored(const ui::stored_change&, bool made) override;
    masterpath();

    // Fills every settings control from utils.dat of the tournament data directory
    // (a missing file is created empty). A file that cannot be read is reported and
    // leaves the settings boxes empty and disabled: the screen then holds nothing of the
    // stored settings and never writes over them (false).
    bool load_setup_screen();
    // Whether the stored settings are on the screen (their last load went through).
    bool settings_read() const { return settings_read_; }
    // The screen's texts and choices, and putting them on the screen.
    setup_fields fields() const;
    void show_fields(const setup_fields& f);

    // The actions of the buttons and menu items.
    void save_player_path();
    void save_tournament_path();
    // Stores the settings shown; true when they were stored. Without the stored
    // settings on the screen it reads them again instead and stores nothing.
    bool update_tournament_data();
    void pick(ui::text_box* box);

    // Asked before closing: changed settings and directories not saved are settled.
    bool query_close() override;

private:
    // What holds changes not saved: the settings (since their load or last Update) and
    // the directory boxes (since the opening or their last save).
    struct unsaved_parts {
        bool settings = false;
        bool player_path = false;
        bool tournament_path = false;
        bool any() const { return settings || player_path || tournament_path; }
    };
    unsaved_parts unsaved() const;
    // Asks about `parts` (Yes stores each with its own save, No drops them, Cancel
    // stays); true when the screen may go on.
    bool settle(unsaved_parts parts);
    // The path saves without their follow-up question; true when saved.
    bool store_player_path();
    bool store_tournament_path();
    // Reads the configuration's halves into the screen's state; false (message shown)
    // when the file cannot be read.
    bool read_halves();
    // The directory a box names, refused (message shown, "" returned) when the
    // configuration could not carry it.
    std::string checked_directory(const ui::directory_box* box);

    // Every settings control as it was when the settings were loaded or last stored.
    ui::controls_as_read typed_{this};
    bool settings_read_ = false;
    bool settings_were_stored_ = false;  // utils.dat held a record when the settings loaded
    std::string player_dir_shown_, tournament_dir_shown_;
    std::vector<QWidget*> settings_controls_;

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
