#pragma once
// Time Scheduling: the schedule's settings (tables, times, lengths, block-outs) kept in
// the controls and in timsch.txt, Create Time Schedule, the grid views, the player search
// list and the initial estimate (its menus hidden).
#include "platform/ui/controls.h"
#include "platform/ui/controls_as_read.h"
#include "data/stored_parts.h"
#include "platform/ui/screen.h"
#include "platform/ui/stored_change.h"
#include "platform/ui/unsaved_work.h"
#include "schedule/schedule_settings.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class timeschedule : public ui::screen, public ui::stored_view {
public:
    // What the screen reads: the events and their draws the schedule is made from, the
    // tournament settings' days, the settings file timsch.txt, the schedule table Create Time
    // Schedule writes and the entrants its player list names. After a write to them it is
    // drawn again from what is stored (the player search and the lists' choices kept). While
    // it holds typed settings the typing stays, the days, the event lists and the player list
    // show as stored beside it, and a write to what the typed settings stand on (the events,
    // their draws, the schedule, timsch.txt) marks the caption and refuses their save until
    // Settings > Read.
    ui::stored_parts shown_parts() const override
    {
        return {stored::events(),   stored::groups(),   stored::elimination_draw(), stored::settings(),
                stored::schedule_settings(), stored::schedule(), stored::entries(), stored::players()};
    }
    bool holds_typed_work() const override { return has_unsaved_settings(); }
    bool show_as_stored(const ui::stored_change& c, bool made) override;
    void changed_under_typing(const ui::stored_change& c) override;
    timeschedule();

    // Settings.
    bool clear_settings();  // false when it closed the screen (no events)
    // Settings > Clear: the defaults, once settings not saved are settled.
    void clear_command();
    void read_settings();
    // Settings > Read: the settings file's, once settings not saved are settled.
    void read_command();
    // Writes the settings file; true when written. Refused (message shown) while the
    // settings file could not be read, so that nothing is written over settings the
    // screen does not hold.
    bool save_settings();
    void recalculate_group_lengths();
    void add_block_out();
    void show_help();
    void fill_carpet_event_lists();
    // The frame "Individual Player Schedules".
    void fill_player_schedule_list();
    void search_players();
    // The schedule and its grids. Create Time Schedule saves the settings it was made
    // with as Save does, so leaving afterwards asks about nothing typed since; beside the
    // schedule it keeps what the run read (schedule_record). Every check comes before the
    // first write, a Save that would be refused included (nothing is written then), and the
    // three files are written all or none: a write that fails puts back what the others
    // replaced, and the message says what stands.
    void create_schedule();
    void create_temp_schedule();
    // The grids are drawn with the settings as the controls hold them, typed or saved.
    void view_grid(int mode);
    void view_initial_grid(int mode);

    // Every setting as the controls hold it.
    schedule_settings settings() const;
    // Load has run through: the controls hold the screen's settings.
    bool settings_shown() const { return loaded_; }
    // A box, pick or block-out line differs from what the screen last read from the
    // settings file or wrote to it (the block-out boxes not yet added included): it would be
    // gone at the next opening. Clear's defaults are measured against the file too.
    bool has_unsaved_settings() const;
    // The object names of what has_unsaved_settings counts.
    std::vector<std::string> typed_controls() const { return typed_.changed_names(); }
    // Asked before closing: settings not saved are settled (Yes is Settings > Save).
    bool query_close() override;

    std::array<ui::text_box*, 3> Text1{};
    ui::combo_box *Combo1 = nullptr, *Combo2 = nullptr, *Combo3 = nullptr, *Combo4 = nullptr, *Combo5 = nullptr,
                  *Combo6 = nullptr, *Combo7 = nullptr, *Combo8 = nullptr, *Combo9 = nullptr, *Combo10 = nullptr,
                  *Combo11 = nullptr, *Combo12 = nullptr, *Combo13 = nullptr, *Combo14 = nullptr,
                  *Combo15 = nullptr, *Combo16 = nullptr, *Combo17 = nullptr, *Combo18 = nullptr,
                  *Combo19 = nullptr, *Combo20 = nullptr, *Combo21 = nullptr, *Combo22 = nullptr;
    std::array<ui::combo_box*, 30> Combo23{};
    std::array<ui::combo_box*, 7> Combo24{};
    ui::text_box *Text5 = nullptr, *Text6 = nullptr, *text3 = nullptr;
    ui::list_box *List1 = nullptr, *List2 = nullptr;
    ui::command_button *add = nullptr, *Command2 = nullptr;
    ui::frame* block_out_frame = nullptr;

private:
    void build_controls();
    // The open grids draw again when what the controls show was drawn again from what is
    // stored.
    void grids_follow_settings();
    // Why Save may not write the settings file now, or nothing.
    std::optional<std::string> settings_save_refusal() const;
    // Writes `s`, the settings as the controls hold them, to the settings file; what the
    // controls hold is what the screen read from then on.
    void store_settings(const schedule_settings& s);
    // The Start Day and End Day as the tournament settings (utils.dat) hold them; today's
    // date where they hold none.
    void show_stored_days();
    // The lists beside the settings as stored: the events to choose from (the choices kept)
    // and the players, searched as the search box asks when it was typed in.
    void show_stored_lists();
    bool player_search_shown_ = false;  // the player list shows a search
    // What the typed settings stand on: the events, their draws, the schedule and the
    // settings file (typed_ground), as last read.
    static ui::stored_parts typed_ground();
    ui::loaded_record ground_{this};
    // What every control held when the settings were loaded, read or last saved; the player
    // look-up and its list are no one's work.
    ui::controls_as_read typed_{this};
    // The boxes a block-out is typed in before Add: no setting of the file.
    std::vector<QWidget*> block_out_boxes() const;
    bool loaded_ = false;       // Load has run through (the settings stand on the screen)
    bool file_read_ = false;    // the settings file was read (or is not there) when last read
    bool file_found_ = false;   // the settings file was there when last read or written
    // The control of each of the 56 settings, in the order of the settings file.
    std::vector<QWidget*> setting_controls() const;
    void set_setting(int index, const std::string& value);
    void set_date_row(ui::combo_box* month, ui::combo_box* day, ui::combo_box* year, const text::date& d,
                      bool day_two_digits);
};
