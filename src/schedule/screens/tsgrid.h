#pragma once
// The grid screens of the time schedule: tsgrid shows a day of the schedule, temptsgrid
// a day of the initial estimate. Each keeps the settings of its last drawing, so its
// toggle and day buttons work when the Time Scheduling screen is closed.
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/screen.h"
#include "platform/ui/stored_change.h"
#include "schedule/grid_view.h"
#include "schedule/schedule_settings.h"

#include <optional>

#include <cstdint>
#include <vector>

class schedule_grid_screen : public ui::screen, public ui::stored_view {
public:
    // A drawn day shows the schedule file's rows and the events (the schedule grid also the
    // groups and players its cells name, and every input of a run it says has changed since
    // the schedule was made: the tournament's days, the events, their draws and the players
    // the draws hold) with the settings of the Time Scheduling screen: after a write to them
    // the day is drawn again, its view, cell and scroll kept, with the settings that screen
    // holds then (those of the last drawing once it is closed). The grid a run of the
    // schedule left follows the same writes, laid out again as the run leaves it from the
    // rows stored, its cell and scroll kept. Once the schedule file it showed is gone, the
    // screen says so and closes. A write it has drawn already leaves it as it is.
    ui::stored_parts shown_parts() const override;
    bool show_as_stored(const ui::stored_change& c, bool made) override;

    // The captions of a view: the screen names it, the toggle names the other one.
    void set_view_captions(int mode);
    // Draws grid_day in `mode` (0 detailed, 1 summary) with the settings `s` handed by the
    // Time Scheduling screen and shows the screen; when they give no grid, says why and
    // draws nothing (the captions name the view).
    void draw(int mode, const schedule_settings& s);
    // After a run of the schedule (or the estimate) made with `s` that stored `rows`: a grid
    // showing a view shows the new schedule in it, drawn again from what is stored as a
    // fresh opening draws it; any other is laid out as the run leaves it (run_schedule_grid).
    void show_run(const schedule_settings& s, const std::vector<timesch_row>& rows);
    // The Time Scheduling screen shows other settings than it read before (it was drawn
    // again from what is stored): a day drawn with others is drawn again with them.
    void follow_settings();

    // The buttons draw with the settings the Time Scheduling screen holds now.
    void toggle_view();
    void previous_day();
    void next_day();
    virtual void print() = 0;

    ui::grid* MSHFlexGrid1 = nullptr;
    ui::command_button *Command1 = nullptr, *Command2 = nullptr;
    ui::up_down* UpDown1 = nullptr;
    ui::label* Label1 = nullptr;
    // Over the schedule's grid, while the schedule no longer follows what it was made from:
    // which of its inputs changed since it was made.
    ui::label* events_note = nullptr;

protected:
    schedule_grid_screen(std::string name, grid_view_kind kind, std::string caption_start);

private:
    int shown_mode() const;
    // The settings to draw with now: the Time Scheduling screen's while it is open; else,
    // after `written` wrote the settings file, the file's (what that screen would show); else
    // those of the last drawing.
    std::optional<schedule_settings> settings_now(const ui::stored_parts& written = {}) const;
    // Whether `s` draws what the last drawing drew with (its grid and the settings its note
    // compares).
    bool drawn_alike(const std::optional<schedule_settings>& s) const;
    // Draws grid_day in `mode` with `s`; false (the message shown) when they give no grid.
    bool draw_with(int mode, const schedule_settings& s);
    // Draws grid_day in `mode` with the settings of the last drawing.
    void draw_day(int mode);
    // Lays the grid out as a run leaves it, with the settings of the last drawing.
    void draw_run(const grid_data& d);
    // What it shows drawn again from what is stored, after a write to `written`; false when
    // it closed, what it showed being gone.
    bool show_stored(const ui::stored_parts& written);
    std::string schedule_file_name() const;
    grid_view_kind kind_;
    std::string caption_start_;
    std::optional<schedule_settings> drawn_with_;  // the settings of the last drawing
    std::optional<grid_settings> settings_;        // what they give the grid
    int outside_ = 0;            // rows of the day drawn that have no cell
    bool file_drawn_ = false;    // the schedule file was there at the last drawing
    bool run_shown_ = false;     // the grid is laid out as a run of the schedule leaves it
    std::vector<long> players_shown_;  // the players the grid drawn names, or its run read
    std::uint64_t drawn_at_ = 0;       // the count of stored changes at the last drawing
};

class tsgrid : public schedule_grid_screen {
public:
    tsgrid();
    // The grid as tab-separated text in penhaletest.xls.
    void print() override;
};

class temptsgrid : public schedule_grid_screen {
public:
    temptsgrid();
    // The screen's picture on the default printer.
    void print() override;
};
