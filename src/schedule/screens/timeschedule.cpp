#include "schedule/screens/timeschedule.h"

#include "data/create.h"
#include "data/event_row.h"
#include "data/keys.h"
#include "data/open.h"
#include "data/paths.h"
#include "data/settings.h"
#include "data/stored_parts.h"
#include "platform/files/files.h"
#include "platform/store/store.h"
#include "platform/sys/clock.h"
#include "platform/text/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/failures.h"
#include "platform/ui/kept_view.h"
#include "platform/ui/keys.h"
#include "platform/ui/unsaved_work.h"
#include "schedule/estimate.h"
#include "schedule/generation.h"
#include "schedule/grid_view.h"
#include "schedule/player_search.h"
#include "schedule/screens/tsgrid.h"

#include <cmath>

namespace {

const char* help_text =
    "The dates of the tournament have to be entered in the tournament setup screen\n"
    "All events have to be associated with a day and time that fits into the scheduled days.\n"
    "All rr and se event draws must be created.  For rr the groups have to be setup for se the first round "
    "has to be set.\n"
    "On this screen make sure you enter the total number of tables and all the other time schedules for the "
    "tournament.\n"
    "Make sure that the start times of the tournament match the earliest event start times."
    "Then click on create schedule. ";

void fill(ui::combo_box* box, const std::vector<std::string>& items)
{
    box->clear_items();
    for (const auto& i : items) box->add_item(i);
}

// The numbers from `from` to `to`, right-aligned in `width` characters (0: as they are),
// each after `before`.
std::vector<std::string> numbers(int from, int to, int width, const std::string& before = {})
{
    std::vector<std::string> out;
    for (int n = from; n <= to; ++n)
        out.push_back(before + (width ? text::pad_left(std::to_string(n), width) : std::to_string(n)));
    return out;
}

std::string text_of(const QWidget* w)
{
    if (const auto* box = qobject_cast<const ui::combo_box*>(w)) return box->text();
    return static_cast<const ui::text_box*>(w)->text();
}

}  // namespace

timeschedule::timeschedule() : ui::screen("timeschedule")
{
    set_caption("Time Scheduling");
    build_controls();
    typed_.leave_out({text3, List2});
    // The block-out lines are the director's; a line picked there holds nothing.
    typed_.compare_list(List1, {}, ui::controls_as_read::list_work::lines);
    // Load.
    grid_day = 1;
    try {
        if (!clear_settings()) return;
        read_settings();
        fill_player_schedule_list();
    } catch (...) {
        ui::report_failure();
    }
    typed_.read();
    loaded_ = true;
}

std::vector<QWidget*> timeschedule::block_out_boxes() const
{
    return {Combo1, Combo21, Combo22, Combo2, Combo3, Combo4, Text5, Text6};
}

std::vector<QWidget*> timeschedule::setting_controls() const
{
    std::vector<QWidget*> c = {Text1[0], Text1[1], Text1[2], Combo5,  Combo6,  Combo7,  Combo8,
                               Combo9,   Combo10,  Combo11,  Combo12, Combo13, Combo14, Combo15,
                               Combo16,  Combo17,  Combo18,  Combo19, Combo20};
    c.insert(c.end(), Combo23.begin(), Combo23.end());
    c.insert(c.end(), Combo24.begin(), Combo24.end());
    return c;
}

schedule_settings timeschedule::settings() const
{
    schedule_settings s;
    const auto controls = setting_controls();
    for (std::size_t i = 0; i < controls.size(); ++i) s.values[i] = text_of(controls[i]);
    s.block_outs = List1->items();
    return s;
}

void timeschedule::set_setting(int index, const std::string& value)
{
    QWidget* w = setting_controls().at(static_cast<std::size_t>(index));
    if (auto* box = qobject_cast<ui::combo_box*>(w))
        box->set_text(value);
    else
        static_cast<ui::text_box*>(w)->set_text(value);
}

void timeschedule::set_date_row(ui::combo_box* month, ui::combo_box* day, ui::combo_box* year,
                                const text::date& d, bool day_two_digits)
{
    month->set_text(month_name(d.month));
    day->set_text(day_two_digits ? text::zero_pad(d.day, 2) : std::to_string(d.day));
    year->set_text(std::to_string(d.year));
}

bool timeschedule::clear_settings()
{
    List1->clear_items();
    List2->clear_items();
    Text5->set_text("");
    Text6->set_text("");
    std::vector<std::string> months;
    for (int m = 1; m <= 12; ++m) months.push_back(month_name(m));
    for (auto* b : {Combo1, Combo15, Combo18}) fill(b, months);
    for (auto* b : {Combo21, Combo16, Combo19}) fill(b, numbers(1, 31, 0, " "));
    for (auto* b : {Combo22, Combo17, Combo20}) fill(b, numbers(2002, 2011, 0, " "));
    for (auto* b : {Combo2, Combo7, Combo10}) fill(b, numbers(1, 12, 2));
    for (auto* b : {Combo3, Combo8, Combo11}) fill(b, {"00", "15", "30", "45"});
    for (auto* b : {Combo4, Combo9, Combo12}) fill(b, {"Am", "Pm"});
    fill(Combo13, {"11", "21"});
    fill(Combo14, {"3", "5", "7", "9"});

    const text::date today = sys::clock::today();
    set_date_row(Combo1, Combo21, Combo22, today, true);

    const auto events = read_all_events();
    if (events.empty()) {
        ui::msgbox(no_events_message);
        // Nothing typed is left on the screen to ask about.
        typed_.read();
        close_screen();
        return false;
    }
    std::vector<std::string> times;
    for (const auto& e : events) times.push_back(e.time);
    const clock_texts start = earliest_start(times);
    Combo2->set_text(start.hour);
    Combo3->set_text(start.minute);
    Combo4->set_text(start.half);

    for (std::size_t i = 0; i < Combo23.size(); ++i)
        fill(Combo23[i], i % 2 ? std::vector<std::string>{"00", "15", "30", "45"} : numbers(0, 99, 0));
    const schedule_settings defaults = default_schedule_settings(start);
    for (int i = setting::carpet_tables; i <= setting::max_games; ++i)
        if (i != setting::lowest_rr_event && i != setting::lowest_event) set_setting(i, defaults[i]);
    for (int i = setting::durations; i < setting::count; ++i) {
        if (i >= setting::group_tables)
            fill(Combo24[static_cast<std::size_t>(i - setting::group_tables)],
                 numbers(1, group_table_defaults[static_cast<std::size_t>(i - setting::group_tables)], 0));
        set_setting(i, defaults[i]);
    }

    show_stored_days();
    fill_carpet_event_lists();
    return true;
}

void timeschedule::show_stored_days()
{
    const text::date today = sys::clock::today();
    if (!file_exists(settings_file_path(tournament_path))) {
        // Today's, as Clear sets the date rows.
        set_date_row(Combo15, Combo16, Combo17, today, true);
        set_date_row(Combo18, Combo19, Combo20, today, true);
        return;
    }
    const tournament_dates stored = stored_tournament_dates(today);
    set_date_row(Combo15, Combo16, Combo17, stored.start, false);
    set_date_row(Combo18, Combo19, Combo20, stored.end, false);
}

void timeschedule::fill_carpet_event_lists()
{
    for (auto* b : {Combo5, Combo6}) {
        b->clear_items();
        b->add_item("   ");
    }
    for (const auto& e : read_all_events()) {
        const std::string line = event_list_item(e.eventnum, e.name, event_item_style::dot);
        Combo6->add_item(line);
        if (e.typ.value_or(0) != 1) Combo5->add_item(line);
    }
}

void timeschedule::read_settings()
{
    const bool held_file = file_read_;
    file_read_ = false;
    std::vector<timsch_value_problem> out_of_range;
    const auto file = read_timsch_file(&out_of_range);
    file_read_ = true;
    file_found_ = file.has_value();
    if (!out_of_range.empty())
        ui::msgbox(out_of_range_message(out_of_range), ui::buttons::ok, ui::icon::exclamation);
    if (file) {
        for (int i = 0; i < setting::count; ++i)
            if (i < setting::start_month || i > setting::end_year) set_setting(i, (*file)[i]);
        for (const auto& line : file->block_outs) List1->add_item(line);
    }
    // What a Read shows is the file as read (its leading blanks lost), so it is what the
    // screen holds saved; so is it after a load that could not read the file.
    if (loaded_ && (file || !held_file))
        typed_.read();
    // The settings shown stand on what is stored now: nothing changed under them since.
    ground_.read(typed_ground(),
                 "What Time Scheduling read of the events, their draws and " + tournament_path + timsch_file_name);
    set_caption("Time Scheduling");
}

ui::stored_parts timeschedule::typed_ground()
{
    return {stored::events(), stored::groups(), stored::elimination_draw(), stored::schedule(),
            stored::schedule_settings()};
}

bool timeschedule::show_as_stored(const ui::stored_change&, bool)
{
    // Typed settings were settled before the change: the screen shows what is stored now,
    // read again as an opening reads it.
    if (read_all_events().empty()) {
        ui::say_shown_gone(*this, "no events are set up any more.");
        return false;
    }
    {
        const ui::kept_list_view kept_block_outs(List1), kept_players(List2);
        if (!clear_settings()) return false;
        read_settings();
        show_stored_lists();
    }
    typed_.read();
    grids_follow_settings();
    return true;
}

void timeschedule::changed_under_typing(const ui::stored_change& c)
{
    // The typing stays. What takes none shows as stored beside it: the days (also in what the
    // typing is measured against, as they are not typed), the event lists and the players.
    show_stored_days();
    typed_.read({Combo15, Combo16, Combo17, Combo18, Combo19, Combo20});
    const std::string lowest_rr = Combo5->text(), lowest = Combo6->text();
    fill_carpet_event_lists();
    Combo5->set_text(lowest_rr);
    Combo6->set_text(lowest);
    {
        const ui::kept_list_view kept(List2);
        show_stored_lists();
    }
    // A write to what the typed settings stand on: said in the caption, and their save refused.
    if (ui::parts_meet(c.parts, typed_ground()))
        ui::stored_view::changed_under_typing(c);
    grids_follow_settings();
}

void timeschedule::show_stored_lists()
{
    // A player list that cannot be read is said and left empty; the settings stay.
    const bool searched = player_search_shown_;
    List2->clear_items();
    ui::attempt([&] { searched ? search_players() : fill_player_schedule_list(); }, {},
                "\nThe list of player schedules shows no players.");
}

std::optional<std::string> timeschedule::settings_save_refusal() const
{
    if (!file_read_)
        return "The settings in " + tournament_path + timsch_file_name +
               " could not be read, so they are not saved over. Read them with Settings > Read first.";
    if (!file_found_ && timsch_file_present())
        return "The settings file " + tournament_path + timsch_file_name +
               " was not there when the settings were read and holds settings now, so they are not "
               "saved over. Read them with Settings > Read first.";
    return std::nullopt;
}

void timeschedule::store_settings(const schedule_settings& s)
{
    write_timsch_file(s);
    typed_.read();
    file_found_ = true;
}

bool timeschedule::save_settings()
{
    if (const auto refusal = settings_save_refusal()) {
        ui::msgbox(*refusal, ui::buttons::ok, ui::icon::exclamation);
        return false;
    }
    if (!ground_.may_write()) return false;
    try {
        store_settings(settings());
    } catch (...) {
        ui::report_failure("The settings were not saved.\n", {}, ui::icon::exclamation);
        return false;
    }
    ui::msgbox("Settings Saved");
    return true;
}

void timeschedule::clear_command()
{
    if (query_close()) {
        clear_settings();
        // The block-out boxes are in no file: after Clear they are as read, while the settings
        // are measured against the file.
        typed_.read(block_out_boxes());
    }
}

void timeschedule::read_command()
{
    if (query_close())
        read_settings();
}

bool timeschedule::has_unsaved_settings() const
{
    return loaded_ && typed_.changed();
}

bool timeschedule::query_close()
{
    if (!has_unsaved_settings())
        return true;
    return ui::settle_unsaved_work(
        "The time schedule settings have changes that are not saved.\n\nSave them first?",
        [this] { return save_settings(); },
        // Nothing to let go: the settings file keeps what it holds, and what is shown
        // next (the defaults of Clear) is measured against it.
        [] {});
}

void timeschedule::recalculate_group_lengths()
{
    schedule_settings s = settings();
    apply_group_lengths(s);
    for (int n = 3; n <= 10; ++n) {
        const int i = setting::durations + 2 * duration::group_of(n);
        set_setting(i, s[i]);
        set_setting(i + 1, s[i + 1]);
    }
}

void timeschedule::add_block_out()
{
    if (text::val(Text5->text()) <= 0 || text::val(Text6->text()) <= 0) return;
    List1->add_item(block_out_line(month_of_name(Combo1->text()).value_or(1), Combo21->text(), Combo22->text(),
                                   Combo2->text(), Combo3->text(), Combo4->text(), Text5->text(), Text6->text()));
}

void timeschedule::show_help() { ui::msgbox(help_text); }

void timeschedule::fill_player_schedule_list()
{
    player_search_shown_ = false;
    List2->clear_items();
    for (const auto& row : schedule_player_rows()) List2->add_item(row);
}

void timeschedule::search_players()
{
    const auto rows = schedule_search_rows(text3->text());
    player_search_shown_ = true;
    List2->clear_items();
    for (const auto& row : rows) List2->add_item(row);
}

void timeschedule::create_schedule()
{
    const schedule_settings s = settings();
    if (auto problem = schedule_geometry_problem(s)) {
        ui::msgbox(*problem);
        return;
    }
    const schedule_input input = read_schedule_input();
    const schedule_run run = create_schedule_rows(s, input);
    const std::string schedule_path = tournament_path + timesch_file;
    if (run.no_events) {
        if (!ui::attempt([&] { replace_timesch_file(timesch_file, run.outcome.rows); }, {},
                         "\nThe schedule was not saved; " + schedule_path + " is as it was."))
            return;
        ui::msgbox(no_events_message);
        close_screen();
        return;
    }
    // The settings the schedule is made with are saved with it, and what the run read is kept
    // beside it: the three files all or none. Every check before the first write: a save of
    // the settings that would be refused stops the run with nothing written, and so does a
    // name of the three that cannot be written.
    const std::string settings_file = tournament_path + timsch_file_name;
    const std::string record_path = tournament_path + schedule_record_file;
    if (const auto refusal = settings_save_refusal()) {
        ui::msgbox("The time schedule was not made: nothing is written.\n" + *refusal, ui::buttons::ok,
                   ui::icon::exclamation);
        return;
    }
    if (!ground_.may_write()) return;
    const schedule_record record{inputs_read(s, *days_of(s), input), schedule_rows_print(run.outcome.rows)};
    try {
        replace_schedule_files(run.outcome.rows, record, s);
    } catch (const files_partly_replaced&) {
        // Its words name what is in place and what is not; the next start puts the rest.
        ui::report_failure("The time schedule is only partly saved.\n", {});
        return;
    } catch (...) {
        ui::report_failure({}, "\nThe schedule and its settings were not saved; " + schedule_path + ", " +
                                   record_path + " and " + settings_file + " are as they were.");
        return;
    }
    typed_.read();
    file_found_ = true;
    // The schedule grid shows the new schedule before the messages: in its view when it
    // shows one, otherwise with the first-round matches where they were placed.
    ui::load_screen<tsgrid>().show_run(s, run.outcome.rows);
    for (const auto& m : run.outcome.messages) ui::msgbox(m);
    ui::msgbox(std::string(finished_message) + "\nThe settings it was made with were saved in " + settings_file + ".");
}

void timeschedule::create_temp_schedule()
{
    const schedule_settings s = settings();
    const auto g = grid_settings_of(s, grid_view_kind::initial);
    if (!g.settings) {
        ui::msgbox(g.problem);
        return;
    }
    const auto events = read_all_events();
    const estimate_run run = create_temp_schedule_rows(s, events, events.empty() ? std::map<int, int>{} : event_entry_counts());
    if (!ui::attempt([&] { replace_timesch_file(temp_timesch_file, run.rows); }, {},
                     "\nThe estimate was not saved; " + tournament_path + temp_timesch_file + " is as it was."))
        return;
    ui::load_screen<temptsgrid>().show_run(s, run.rows);
    if (run.no_events) {
        ui::msgbox(no_events_message);
        close_screen();
        return;
    }
    for (const auto& m : run.messages) ui::msgbox(m);
    ui::msgbox(estimate_done_message);
}

void timeschedule::view_grid(int mode) { ui::load_screen<tsgrid>().draw(mode, settings()); }

void timeschedule::view_initial_grid(int mode) { ui::load_screen<temptsgrid>().draw(mode, settings()); }

void timeschedule::grids_follow_settings()
{
    if (auto* g = ui::find_screen<tsgrid>()) g->follow_settings();
    if (auto* g = ui::find_screen<temptsgrid>()) g->follow_settings();
}
