#pragma once
// One day of a schedule file as the grid screens show it: the shape and labels, the
// cell texts of the detailed and summary views, their colours, and the grid written out
// as tab-separated text.
#include "data/rrgroups_row.h"
#include "data/shared_state.h"
#include "platform/files/field_notes.h"
#include "platform/sheet/sheet.h"
#include "schedule/schedule_settings.h"
#include "data/timesch_table.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// The tournament day the grids show, counted from 1, is the shared grid_day.

enum class grid_view_kind { schedule, initial };

// What a drawing takes from the Time Scheduling screen's settings (as its controls hold
// them). The grid screens keep the settings of their last drawing, so their buttons work
// after that screen closes.
struct grid_settings {
    int table_count = 0;
    int start = 0;  // clock minutes of slot 1
    int slot_count = schedule_slots;
    long first_day = 0;  // day number of the Start Day
    int day_count = 1;
    bool operator==(const grid_settings&) const = default;
};
// The settings of a view, or the message that stops the drawing.
struct grid_settings_or_problem {
    std::optional<grid_settings> settings;
    std::string problem;
};
grid_settings_or_problem grid_settings_of(const schedule_settings& s, grid_view_kind kind);

inline constexpr const char* change_times_message =
    "Please change start and end times to match the start and end time of the tournament schedule for each day.";

// The rows of the shown day and what their cells name.
struct grid_event {
    std::string name;
    int typ = 0, pty = 0;
};
struct grid_player {
    std::string fname, lname;
    int rating = 0;
};
struct grid_data {
    std::vector<timesch_row> rows;  // the day's rows, in key order
    std::map<int, grid_event> events;
    std::map<long, grid_player> players;
    std::map<int, std::vector<rrgroups_row>> groups;  // each event's places after its header
};
// Reads the rows of `day` (0-based) from the schedule file and what they name; no file
// gives no rows. The initial view reads the events only.
grid_data read_grid_data(grid_view_kind kind, int day);
// Reads what the rows of `d` name into it.
void read_grid_names(grid_view_kind kind, grid_data& d);
// The players the cells of `d` name (the matches' sides and the groups' members).
std::vector<long> players_named(const grid_data& d);

// The empty grid: its shape, sizes, headers and row labels.
ui::sheet empty_schedule_grid(const grid_settings& g, int mode, grid_view_kind kind);

// The grid a run of the schedule leaves: laid out as the run lays it out, each first-round
// match in its slot and table (the days on one another, the last row in key order on top),
// its text as the run writes it while it places the match. The estimate leaves it empty.
// `rows` are the run's (or the schedule file's); the first-round matches and what they name
// are kept.
grid_data run_grid_data(grid_view_kind kind, const std::vector<timesch_row>& rows);
ui::sheet run_schedule_grid(const grid_settings& g, grid_view_kind kind, const grid_data& d);

struct grid_drawing {
    ui::sheet sheet;
    int outside = 0;  // rows of the day that have no cell in the grid
};
// mode 0 the detailed view, 1 the summary view.
grid_drawing draw_schedule_grid(const grid_settings& g, int mode, grid_view_kind kind, const grid_data& data);

// The message for rows that have no cell.
std::string outside_rows_message(int count);

// "Schedule for Sunday " and the date as the caller writes it.
std::string day_label(long day_number, const std::string& date_text);

// The grid as tab-separated text: every cell followed by a TAB, CR LF after each row,
// line feeds inside cells kept, a tab inside a cell written as a blank. `notes`, when
// given, keeps what was changed.
std::string grid_text_dump(const ui::sheet& s, files::field_notes* notes = nullptr);
// Writes it to penhaletest.xls in the player data directory; returns what the closing
// message adds for the values changed (empty for none).
std::string write_grid_dump(const ui::sheet& s);

