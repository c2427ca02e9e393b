#pragma once
// The grid screens of the time schedule: tsgrid shows a day of the schedule, temptsgrid
// a day of the initial estimate. Each keeps the settings of its last drawing, so its
// toggle and day buttons work when the Time Scheduling screen is closed.
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/screen.h"
#include "schedule/grid_view.h"

class schedule_grid_screen : public ui::screen {
public:
    // The captions of a view: the screen names it, the toggle names the other one.
    void set_view_captions(int mode);
    // Draws grid_day in `mode` (0 detailed, 1 summary) and shows the screen.
    void draw(int mode, const grid_settings& g);
    // The grid laid out empty with its labels, as a run of the schedule leaves it.
    void prepare(const grid_settings& g);

    void toggle_view();
    void previous_day();
    void next_day();
    virtual void print() = 0;

    ui::grid* MSHFlexGrid1 = nullptr;
    ui::command_button *Command1 = nullptr, *Command2 = nullptr;
    ui::up_down* UpDown1 = nullptr;
    ui::label* Label1 = nullptr;

protected:
    schedule_grid_screen(std::string name, grid_view_kind kind, std::string caption_start);

private:
    int shown_mode() const;
    grid_view_kind kind_;
    std::string caption_start_;
    std::optional<grid_settings> settings_;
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
