// The controls and menus of the Time Scheduling screen, as first laid out (twips).
#include "schedule/screens/timeschedule.h"

#include "platform/ui/failures.h"

#include <QFont>

#include <tuple>

namespace {

// The order is tied to the loop in build_controls: entry k labels the pair Combo23[2k] and
// Combo23[2k + 1], and the first seven entries go in the left column. "Sched Time Interval" is
// entry 4, so it stands beside boxes 8 and 9. Reordering the captions renames the boxes without
// moving what they hold.
const char* duration_captions[15] = {
    "Avg. Len. 2 of 3",         "Avg. Len. 3 of 5",         "Avg. Len. 4 of 7",         "Avg. Len. 5 of 9",
    "Sched Time Interval",      "Time Between Rounds",      "Avg. Len. of Teams",       "Avg. Len. of 3 Player RR",
    "Avg. Len. of 4 Player RR", "Avg. Len. of 5 Player RR", "Avg. Len. of 6 Player RR", "Avg. Len. of 7 Player RR",
    "Avg. Len. of 8 Player RR", "Avg. Len. of 9 Player RR", "Avg. Len. of 10 Player RR",
};

}  // namespace

// Creates the controls frame by frame, storing those used later in members, then connects the
// handlers and builds the menus. Code that uses these members must run after it. Positions inside
// a frame count from that frame's corner, not the screen's.
void timeschedule::build_controls()
{
    // The four frames fill this area with a margin of 120: the right ones end at 9840 + 4440 =
    // 14280, the lower ones at 8880.
    set_client_size_twips(14400, 9000);
    // A label drops 40 below its row's top, so its 255 height sits inside the 315 of the box
    // beside it.
    const auto caption = [this](QWidget* in, const char* text, int left, int top, int width) {
        auto* l = add_in<ui::label>(in, "", left, top + 40, width, 255);
        l->set_caption(text);
        return l;
    };
    // An editable box accepts typing until a key filter is set, which happens near the end of this
    // method for boxes filled only from their lists.
    const auto combo = [this](QWidget* in, const std::string& name, int left, int top, int width) {
        auto* c = add_in<ui::combo_box>(in, name, left, top, width, 315);
        c->set_style(ui::combo_box::style::editable);
        return c;
    };

    // Time Data: the clock, the days, the lengths.
    auto* time_frame = ui::screen::add<ui::frame>("Frame1", 120, 120, 9600, 5660);
    time_frame->set_caption("Time Data");
    // The box pointers come by reference, so the call sets the screen's own members. The day rows
    // use it too, and their boxes are resized afterwards.
    const auto clock_row = [&](const char* text, int top, ui::combo_box*& h, ui::combo_box*& m,
                               ui::combo_box*& half, const char* hn, const char* mn, const char* halfn) {
        caption(time_frame, text, 120, top, 1900);
        h = combo(time_frame, hn, 2040, top, 615);
        m = combo(time_frame, mn, 2700, top, 615);
        half = combo(time_frame, halfn, 3360, top, 660);
    };
    clock_row("Start Time", 300, Combo7, Combo8, Combo9, "Combo7", "Combo8", "Combo9");
    clock_row("End Time", 680, Combo10, Combo11, Combo12, "Combo10", "Combo11", "Combo12");
    clock_row("Start Day", 1060, Combo15, Combo16, Combo17, "Combo15", "Combo16", "Combo17");
    clock_row("End Day", 1440, Combo18, Combo19, Combo20, "Combo18", "Combo19", "Combo20");
    // The days' boxes: the month wide enough for its name ("May", "Dec"), the year wider.
    for (auto [month, day, year] : {std::tuple{Combo15, Combo16, Combo17}, std::tuple{Combo18, Combo19, Combo20}}) {
        // Reads the row's top back from the month box, so a day row is moved by changing its
        // clock_row call alone.
        const int top = ui::to_twips(month->y());
        // The boxes keep a gap of 45: the month ends at 2040 + 800 = 2840 and the day starts at
        // 2885, the day ends at 3500 and the year starts at 3545.
        ui::screen::place(month, 2040, top, 800, 315);
        ui::screen::place(day, 2885, top, 615, 315);
        ui::screen::place(year, 3545, top, 840, 315);
    }
    caption(time_frame, "Points to win a Game", 120, 1820, 1900);
    Combo13 = combo(time_frame, "Combo13", 2040, 1820, 615);
    caption(time_frame, "Max Games in RR/Tm", 120, 2200, 1900);
    Combo14 = combo(time_frame, "Combo14", 2040, 2200, 615);
    // Entries 0 to 6 run down the left from 2580 to 4860, under the rows above. Entries 7 to 14
    // restart at the top of the right column, from 640 to 3300.
    for (int k = 0; k < 15; ++k) {
        const bool left = k < 7;
        const int x = left ? 120 : 4920;
        const int top = left ? 2580 + 380 * k : 640 + 380 * (k - 7);
        caption(time_frame, duration_captions[k], x, top, 2250);
        // The even index holds hours and the odd one minutes. For k = 7 these are boxes 14 and 15,
        // at 4920 + 2280 = 7200 and 7860, right under the "Hours" and "Min" captions.
        Combo23[static_cast<std::size_t>(2 * k)] = combo(time_frame, ui::indexed("Combo23", 2 * k), x + 2280, top, 615);
        Combo23[static_cast<std::size_t>(2 * k + 1)] =
            combo(time_frame, ui::indexed("Combo23", 2 * k + 1), x + 2940, top, 615);
    }
    caption(time_frame, "Hours", 7200, 300, 615);
    caption(time_frame, "Min", 7860, 300, 615);
    caption(time_frame, "Tables", 8580, 300, 800);
    // Starts at 1020, one row below the right column's first entry, so box 0 lines up with the 4
    // player round robin and box 6, at 3300, with the 10 player one. The 3 player row has no
    // tables box.
    for (int j = 0; j < 7; ++j)
        Combo24[static_cast<std::size_t>(j)] = combo(time_frame, ui::indexed("Combo24", j), 8580, 1020 + 380 * j, 800);

    // Table Data.
    auto* table_frame = ui::screen::add<ui::frame>("Frame2", 9840, 120, 4440, 3000);
    table_frame->set_caption("Table Data");
    const char* table_captions[3] = {"#  of Carpet Tables", "#  of Disable Tables", "#  of Other Tables"};
    for (int i = 0; i < 3; ++i) {
        caption(table_frame, table_captions[i], 120, 300 + 380 * i, 2400);
        Text1[static_cast<std::size_t>(i)] =
            add_in<ui::text_box>(table_frame, ui::indexed("Text1", i), 2640, 300 + 380 * i, 735, 315);
        Text1[static_cast<std::size_t>(i)]->set_key_filter(ui::key_filter::digits());
    }
    caption(table_frame, "Lowest RR Event on Carpet", 120, 1460, 4000);
    Combo5 = combo(table_frame, "Combo5", 120, 1760, 4200);
    caption(table_frame, "Lowest Event for every match on Carpet", 120, 2140, 4000);
    Combo6 = combo(table_frame, "Combo6", 120, 2440, 4200);
    // Both start disabled, as do the day boxes below; nothing in this method enables them again.
    Combo5->setEnabled(false);
    Combo6->setEnabled(false);
    for (auto* b : {Combo15, Combo16, Combo17, Combo18, Combo19, Combo20}) b->setEnabled(false);

    // Block Out Data: shown, but takes no input.
    block_out_frame = ui::screen::add<ui::frame>("Frame3", 120, 5880, 9600, 3000);
    block_out_frame->set_caption("Block Out Data");
    caption(block_out_frame, "Date", 120, 300, 700);
    // Same widths and gaps as the day rows above: month, day, year.
    Combo1 = combo(block_out_frame, "Combo1", 840, 300, 800);
    Combo21 = combo(block_out_frame, "Combo21", 1685, 300, 615);
    Combo22 = combo(block_out_frame, "Combo22", 2345, 300, 840);
    caption(block_out_frame, "Time", 3300, 300, 600);
    Combo2 = combo(block_out_frame, "Combo2", 3900, 300, 615);
    Combo3 = combo(block_out_frame, "Combo3", 4560, 300, 615);
    Combo4 = combo(block_out_frame, "Combo4", 5220, 300, 660);
    caption(block_out_frame, "First Table", 120, 720, 1000);
    Text5 = add_in<ui::text_box>(block_out_frame, "Text5", 1200, 720, 615, 315);
    caption(block_out_frame, "Last Table", 2040, 720, 1000);
    Text6 = add_in<ui::text_box>(block_out_frame, "Text6", 3120, 720, 615, 315);
    add = add_in<ui::command_button>(block_out_frame, "add", 3960, 690, 855, 375);
    add->set_caption("Add");
    List1 = add_in<ui::list_box>(block_out_frame, "List1", 120, 1160, 9360, 1700);
    List1->setFont(QFont("Courier New", 9));
    // Qt disables a widget's children with it, so this one call covers every box, the list and the
    // add button. Enabling a single child has no effect while the frame stays disabled.
    block_out_frame->setEnabled(false);

    // Individual Player Schedules.
    auto* players_frame = ui::screen::add<ui::frame>("Frame4", 9840, 3240, 4440, 5640);
    players_frame->set_caption("Individual Player Schedules");
    text3 = add_in<ui::text_box>(players_frame, "text3", 120, 300, 4200, 315);
    List2 = add_in<ui::list_box>(players_frame, "List2", 120, 700, 4200, 4300);
    // Sorting decides where an entry lands, so a row number does not tell the order in which
    // players were added.
    List2->set_sorted(true);
    List2->setFont(QFont("Courier New", 8.25));
    Command2 = add_in<ui::command_button>(players_frame, "Command2", 120, 5120, 4200, 375);
    Command2->set_caption("Print All Players in List");

    // Key filters: the picked values change only by their lists.
    for (auto* b : {Combo1, Combo2, Combo3, Combo4, Combo5, Combo6, Combo7, Combo8, Combo9, Combo10, Combo11,
                    Combo12, Combo13, Combo14})
        b->set_key_filter(ui::key_filter::nothing());
    for (auto* b : Combo23) b->set_key_filter(ui::key_filter::nothing());

    // Connected only now that all controls exist, so no event during the layout can reach a member
    // not yet set.
    text3->on_change([this] { search_players(); });
    add->on_click([this] { add_block_out(); });

    // Turns a member function into a menu action run through ui::attempt. The command is captured
    // by value because the action outlives this call.
    const auto run = [this](void (timeschedule::*command)()) { return [this, command] { ui::attempt([&] { (this->*command)(); }); }; };
    // Same as run, for commands that take a view mode: 0 is detailed, 1 is summary, as in the grid
    // screens.
    const auto view = [this](void (timeschedule::*command)(int), int mode) {
        return [this, command, mode] { ui::attempt([&] { (this->*command)(mode); }); };
    };
    // Entries are filled by position: name, caption, sub-entries, action, shortcut, flag. One that
    // sets the flag must write {} for whatever it skips before it.
    ui::build_menus(
        menu_bar(),
        {{"file_menu", "&File", {{"exit_menu", "E&xit", {}, [] {}, "F7"}}},
         {"settings_menu",
          "&Settings",
          {{"clearsettings_menu", "&Clear", {}, [this] { ui::attempt([this] { clear_command(); }); }, "F3"},
           {"readsettings_menu", "&Read", {}, run(&timeschedule::read_command), "F4"},
           {"savesettings_menu", "Sa&ve", {}, [this] { save_settings(); }, "F8"},
           {"printsettings_menu", "&Print", {}, [] {}},
           {"recalculate_time", "&Recalculate RR's Groups Times", {}, run(&timeschedule::recalculate_group_lengths)}}},
         {"player_schedules_menu", "&Player Schedules", {{"printall_menu", "Print &All Individual", {}, [] {}}}},
         {"viewall",
          "&View Schedules",
          {{"view_menu", "&View Detailed Grid", {}, view(&timeschedule::view_grid, 0)},
           {"view_summary_grid", "View &Summary Grid", {}, view(&timeschedule::view_grid, 1)}}},
         {"create_schedule", "&Create Time Schedule", {}, run(&timeschedule::create_schedule)},
         {"create_temp_schedule", "Create &Initial Schedule", {}, run(&timeschedule::create_temp_schedule), {}, false},
         {"view_initial_schedule_menu",
          "View &Initial Schedules",
          {{"view_temp_menu", "View Intial Schedule &Detailed Grid", {}, view(&timeschedule::view_initial_grid, 0)},
           {"view_temp_summary_grid", "View Initial Schedule Summary &Grid", {}, view(&timeschedule::view_initial_grid, 1)}},
          {},
          {},
          false},
         {"help_menu", "&Help", {}, run(&timeschedule::show_help)}});
}
