#include "events/screens/eventscr2.h"

#include "data/event_play.h"
#include "data/held_numbers.h"
#include "data/keys.h"
#include "data/money.h"
#include "data/open.h"
#include "data/paths.h"
#include "data/settings.h"
#include "data/shared_state.h"
#include "data/stored_parts.h"
#include "events/event_rules.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/failures.h"
#include "platform/ui/keys.h"
#include "platform/ui/kept_view.h"
#include "platform/ui/unsaved_work.h"

#include <QColor>

#include <cmath>
#include <set>
#include <stdexcept>

namespace {

// The number a label or box shows (its numeric value), as a whole number.
long long shown_number(const std::string& caption)
{
    const double v = text::val(caption);
    if (!std::isfinite(v)) return 0;
    if (v > 1e15) return 1000000000000000LL;
    if (v < -1e15) return -1000000000000000LL;
    return static_cast<long long>(std::trunc(v));
}

std::string number_text(long long n) { return std::to_string(n); }

// The screen's caption, shown again whenever it shows what is stored.
constexpr const char* screen_caption = "Access Event Information";

// A stored price as the price box shows it: whole dollars as they are ("10"), a price
// with cents with its cents ("20.50"), so that a Change stores it again as it was.
std::string price_text(const store::currency& price)
{
    const double dollars = static_cast<double>(price.units) / 10000.0;
    return text::format_number(dollars, price.units % 10000 == 0 ? "##0" : "##0.00");
}

}  // namespace

eventscr2::eventscr2() : ui::screen("eventscr2", kind::child)
{
    set_caption(screen_caption);
    build();
    // The typed work is every control but the list to pick an event from (a line highlighted
    // there is no change to an event), the number the screen gives, and the hidden boxes it
    // keeps for itself; the limits the arrows step show in labels, compared as boxes are.
    typed_.leave_out({list, number2, evformat, poformat, time2, price2});
    for (ui::label* l : {max_games[0], max_games[1], max_games[2], advancers, seedout})
        typed_.also(l->objectName().toStdString(), [l] { return l->caption(); });
    load_screen_data();
    remember_shown();
}

void eventscr2::showEvent(QShowEvent* e)
{
    ui::screen::showEvent(e);
    // Inside the main window the frame of the work area is added around the screen;
    // the controls keep their room.
    if (!framed_ && sub_window()) {
        framed_ = true;
        set_client_size_twips(layout_width, layout_height);
    }
}

void eventscr2::show_criteria()
{
    const bool rating = rate0->value() == 1;
    for (QWidget* w : {static_cast<QWidget*>(rate1), static_cast<QWidget*>(rate2),
                       static_cast<QWidget*>(rate3), static_cast<QWidget*>(rate4)})
        w->setVisible(rating);
    const bool age = age0->value() == 1;
    for (QWidget* w : {static_cast<QWidget*>(age1[0]), static_cast<QWidget*>(age1[1]),
                       static_cast<QWidget*>(age2)})
        w->setVisible(age);
}

void eventscr2::load_screen_data()
{
    number2->setEnabled(false);
    fill_event_list();
    if (!fill_days(false)) return;  // no days to choose: Add and Change refuse until a settings file exists
    list->set_list_index(-1);

    evformat->add_item("Round Robin");
    evformat->add_item("Single Elim.");
    evformat->set_list_index(0);
    poformat->add_item("Single Elim.");
    poformat->add_item("<None>");
    poformat->set_list_index(0);
    sex->add_item("Any");
    sex->add_item("Male");
    sex->add_item("Female");
    sex->set_list_index(0);

    Combo1->clear_items();
    Combo2->clear_items();
    Combo3->clear_items();
    Combo1->set_text(" 9");
    Combo2->set_text("00");
    Combo3->set_text("Am");
    Combo4->set_text(" 10");
    for (int h = 1; h <= 12; ++h) Combo1->add_item(std::to_string(h));
    for (const char* m : {"00", "15", "30", "45"}) Combo2->add_item(m);
    Combo3->add_item("Am");
    Combo3->add_item("Pm");
    for (int p = 1; p <= 999; ++p) Combo4->add_item(std::to_string(p));
    Combo5->set_text(format_rr_to_se);
    for (auto f : {format_rr_only, format_rr_to_se, format_se_only}) Combo5->add_item(f);
    Combo5->set_text(format_rr_to_se);
}

void eventscr2::fill_event_list()
{
    // A line is found again by its event's number: a renamed event keeps its place.
    const ui::kept_list_view kept(list, ui::kept_list_view::leading(2));
    list->clear_items();
    try {
        for (const auto& e : read_all_events())
            list->add_item(event_list_item(e.eventnum, e.name, event_item_style::dash));
    } catch (...) {
        ui::report_failure("The events could not be listed: ");
    }
}

bool eventscr2::fill_days(bool keep_name)
{
    const std::string shown = day2->list_index() >= 0 ? day2->text() : std::string();
    day2->clear_items();
    if (!file_exists(settings_file_path(tournament_path))) return false;
    settings_record settings;
    try {
        load_settings_record(settings);
    } catch (...) {
        ui::report_failure("The tournament settings could not be read: ");
        return false;
    }
    for (const auto& day : tournament_day_names(settings.start_date, settings.end_date))
        day2->add_item(day);
    int at = day2->count() > 0 ? 0 : -1;
    if (keep_name) {
        at = -1;
        for (int i = 0; i < day2->count(); ++i)
            if (!shown.empty() && day2->item_text(i) == shown) at = i;
    }
    day2->set_list_index(at);
    return true;
}

std::string eventscr2::limit_text(event_limit which) const
{
    switch (which) {
    case event_limit::rr_games: return max_games[0]->caption();
    case event_limit::se_games: return max_games[1]->caption();
    case event_limit::points: return max_games[2]->caption();
    case event_limit::advancers: return advancers->caption();
    case event_limit::seedouts: return seedout->caption();
    case event_limit::max_entry: return max_entry->text();
    }
    return {};
}

void eventscr2::set_limit_text(event_limit which, const std::string& text)
{
    switch (which) {
    case event_limit::rr_games: max_games[0]->set_caption(text); break;
    case event_limit::se_games: max_games[1]->set_caption(text); break;
    case event_limit::points: max_games[2]->set_caption(text); break;
    case event_limit::advancers: advancers->set_caption(text); break;
    case event_limit::seedouts: seedout->set_caption(text); break;
    case event_limit::max_entry:
        max_entry->set_text(text);
        // Stepped while it has the focus, the box's number stays selected for typing over.
        if (max_entry->hasFocus()) max_entry->selectAll();
        break;
    }
}

void eventscr2::step(event_limit which, bool up)
{
    const limit_step s = step_limit(which, shown_number(limit_text(which)), up);
    if (!s.value) return;
    set_limit_text(which, number_text(*s.value));
    if (!s.propose) return;
    const auto proposal = propose_max_entrants(shown_number(seedout->caption()),
                                               shown_number(advancers->caption()),
                                               settings_in_use().entrant_cap_base);
    if (proposal) set_limit_text(event_limit::max_entry, number_text(*proposal));
}

int eventscr2::list_line_of(int eventnum) const
{
    for (int i = 0; i < list->count(); ++i)
        if (event_item_number(list->item_text(i)) == eventnum) return i;
    return -1;
}

bool eventscr2::show_event(int eventnum)
{
    const int line = list_line_of(eventnum);
    if (line < 0) return false;
    list->setFocus();
    list->set_list_index(line);
    list->scrollToItem(list->item(line));
    select_event();
    return true;
}

void eventscr2::select_event()
{
    if (list->list_index() < 0) return;
    const std::string line = list->text();
    // What the boxes hold is settled before another event replaces it.
    if (!settle_unsaved_event()) return;
    const auto number = event_item_number(line);
    if (!number) {
        number2->set_text(text::left(line, 2));
        event_.none();
        return;
    }

    // The row is read before anything on the screen changes.
    std::optional<event_row> found;
    try {
        found = read_event(*number);
    } catch (...) {
        // The screen holds nothing of that event, and no event at all, so no later
        // Change can write what it shows over the stored row.
        reset_controls();
        list->set_list_index(-1);
        ui::report_failure("Event " + std::to_string(*number) + " cannot be loaded; the screen shows no event.\n",
                           {}, ui::icon::exclamation);
        return;
    }
    // What the screen shows now is the event as stored.
    set_caption(screen_caption);
    number2->set_text(event_code(*number));
    event_.read(found, {stored::events(*number)},
                "Event " + (found ? event_list_item(*number, found->name, event_item_style::dash) : event_code(*number)));
    if (!found) return;
    show_loaded_event(*found);
}

void eventscr2::show_loaded_event(const event_row& e)
{
    kept_ = {};

    number2->set_text(std::to_string(e.eventnum));
    name2->set_text(e.name);
    // A day the tournament no longer has shows none: Add and Change refuse it until a day
    // of the tournament is chosen.
    day2->set_list_index(e.day && *e.day >= 0 && *e.day < day2->count() ? *e.day : -1);
    const time_boxes t = decode_event_time(e.time);
    Combo1->set_text(t.hour);
    Combo2->set_text(t.minutes);
    Combo3->set_text(t.half);
    kept_.time = loaded_event_time{e.time, shown_time()};
    show_time_note();
    Combo4->set_text(price_text(e.price));

    const criteria_checks checks = decode_criteria(e.ety);
    rate0->set_value(checks.rating ? 1 : 0);
    age0->set_value(checks.age ? 1 : 0);
    show_criteria();
    rate2->set_text(std::to_string(e.rcr));
    rate4->set_text(std::to_string(e.mnr));
    if (e.aty == 1)
        age1[1]->set_value(true);
    else
        age1[0]->set_value(true);
    age2->set_text(std::to_string(e.acr));

    max_entry->set_text(std::to_string(e.mxe));
    Check1->set_value(e.irt == 1 ? 1 : 0);
    seedout->set_caption(std::to_string(e.sdo));
    show_play_settings(e);
    if (e.sex && *e.sex >= 0 && *e.sex <= 2 && *e.sex < sex->count()) {
        sex->set_list_index(*e.sex);
    } else {
        sex->set_list_index(-1);
        kept_.sex = true;
        kept_.sex_value = e.sex;
    }
    chk_disabled->set_value(e.dis == 1 ? 1 : 0);
    remember_shown();
}

void eventscr2::show_play_settings(const event_row& e)
{
    // A pair that names no format shows an empty box, which Add and Change refuse.
    const auto format = event_format_text(e.typ, e.pty);
    if (format)
        Combo5->set_text(*format);
    else
        Combo5->set_list_index(-1);
    advancers->set_caption(std::to_string(e.adv));
    dbls->set_value(e.dbl == 1 ? 1 : 0);
    max_games[0]->set_caption(e.emg == 0 ? "5" : std::to_string(e.emg));
    max_games[1]->set_caption(e.pmg == 0 ? "5" : std::to_string(e.pmg));
    team->set_value(e.tem == 1 ? 1 : 0);
    max_games[2]->set_caption(e.tyg == 0 ? "11" : std::to_string(e.tyg));
}

void eventscr2::show_stored_play_settings()
{
    if (!loaded()) return;
    const auto proposed = propose_max_entrants(shown_number(seedout->caption()), shown_number(advancers->caption()),
                                               settings_in_use().entrant_cap_base);
    const bool max_entry_proposed = advancers->caption() != std::to_string(loaded()->adv) && proposed &&
                                    max_entry->text() == number_text(*proposed);
    show_play_settings(*loaded());
    if (max_entry_proposed) max_entry->set_text(std::to_string(loaded()->mxe));
}

void eventscr2::show_time_note()
{
    const std::string note = kept_.time && shown_time() == kept_.time->shown ? stored_time_notice(kept_.time->stored)
                                                                             : std::string();
    time_note->set_caption(note);
    time_note->setVisible(!note.empty());
}

time_boxes eventscr2::shown_time() const
{
    return {Combo1->text(), Combo2->text(), Combo3->text()};
}

bool eventscr2::read_controls(event_row& row, bool changing)
{
    if (name2->text().empty()) {
        ui::msgbox("Event Name cannot be blank");
        name2->setFocus();
        return false;
    }
    if (day2->list_index() < 0) {
        ui::msgbox("Event Day cannot be blank");
        day2->setFocus();
        return false;
    }
    row.day = day2->list_index();

    row.name = name2->text();
    // Only a time of day is stored: the hour 1 to 12, two-digit minutes, Am or Pm.
    const checked_event_time time = changing && kept_.time ? check_changed_event_time(shown_time(), *kept_.time)
                                                           : check_event_time(shown_time());
    if (!time.problem.empty()) {
        ui::msgbox(time.problem);
        switch (time.box) {
        case time_box_kind::hour: Combo1->setFocus(); break;
        case time_box_kind::minutes: Combo2->setFocus(); break;
        case time_box_kind::half: Combo3->setFocus(); break;
        case time_box_kind::none: break;
        }
        return false;
    }
    row.time = time.stored;
    const auto rating_limit = parse_whole_number16(rate2->text());
    if (!rating_limit) {
        ui::msgbox("The rating limit must be a whole number from -32768 to 32767");
        return false;
    }
    const auto minimum = parse_whole_number16(rate4->text());
    if (!minimum) {
        ui::msgbox("The minimum rating must be a whole number from -32768 to 32767");
        return false;
    }
    const auto age_limit = parse_whole_number16(age2->text());
    if (!age_limit) {
        ui::msgbox("The age limit must be a whole number from -32768 to 32767");
        return false;
    }
    if (const std::string problem = typed_amount_problem("Price", Combo4->text()); !problem.empty()) {
        ui::msgbox(problem);
        Combo4->setFocus();
        return false;
    }
    // Money is kept to the cent.
    row.price.units = text::val_units(typed_amount(Combo4->text()), 2) * 100;

    row.ety = encode_criteria(rate0->value() == 1, age0->value() == 1);
    row.rcr = *rating_limit;
    row.mnr = *minimum;
    row.aty = age1[1]->value() ? 1 : 0;
    row.acr = *age_limit;
    // The draws list an event by its format: an event is never stored without one of the
    // three, a loaded event whose stored pair is none of them included.
    const auto f = encode_event_format(Combo5->text());
    if (!f) {
        ui::msgbox(std::string(event_format_refusal));
        Combo5->setFocus();
        return false;
    }
    row.typ = f->typ;
    row.pty = f->pty;
    const auto max_entrants = parse_whole_number16(max_entry->text());
    if (!max_entrants) {
        ui::msgbox("Max. Entrants must be a whole number from -32768 to 32767");
        max_entry->setFocus();
        return false;
    }
    row.mxe = *max_entrants;
    row.irt = Check1->value() == 1 ? 1 : 0;
    row.adv = static_cast<int>(shown_number(advancers->caption()));
    row.sdo = static_cast<int>(shown_number(seedout->caption()));
    row.dbl = dbls->value() == 1 ? 1 : 0;
    row.emg = static_cast<int>(shown_number(max_games[0]->caption()));
    row.pmg = static_cast<int>(shown_number(max_games[1]->caption()));
    row.tem = team->value() == 1 ? 1 : 0;
    if (sex->list_index() >= 0)
        row.sex = sex->list_index();
    else if (kept_.sex)
        row.sex = kept_.sex_value;
    else
        row.sex = 0;
    row.dis = chk_disabled->value() == 1 ? 1 : 0;
    row.tyg = static_cast<int>(shown_number(max_games[2]->caption()));
    return true;
}

bool eventscr2::add_event()
{
    event_row row;
    if (!read_controls(row)) return false;
    // The table is closed again before any message shows.
    std::string refusal;
    try {
        store::action act;
        // A number the entries, pairs, groups, results, schedule or files of an event
        // erased still hold stays theirs: the new event would take all of it over.
        const std::set<long> held = held_event_numbers(read_number_holders());
        auto events = open_events();
        const long rows = events_rs.record_count();
        // The next free number: from one above the row count, stepping over the numbers
        // rows have and the erased events hold; where that runs past the last number, a
        // lower one left free.
        long number = free_event_number(events_rs, rows + 1, held);
        if (number > max_events) number = free_event_number(events_rs, 1, held);
        // Event numbers are two-digit codes in entries and file names.
        if (rows >= max_events) {
            refusal = "A tournament can hold at most " + std::to_string(max_events) +
                      " events; the event was not added";
        } else if (number > max_events) {
            refusal = "Every event number up to " + std::to_string(max_events) +
                      " is taken by an event or still held by the entries, pairs or teams, groups, results or "
                      "files of an event no longer in the Events table; the event was not added";
        } else {
            row.eventnum = static_cast<int>(number);
            events_rs.add_new();
            write_event_row(events_rs, row);
            events_rs.update();
        }
    } catch (...) {
        ui::report_failure("The event was not added: ");
        return false;
    }
    if (!refusal.empty()) {
        ui::msgbox(refusal);
        return false;
    }
    list->add_item(event_list_item(row.eventnum, row.name, event_item_style::dash));
    ++events_added;
    reset_controls();
    return true;
}

bool eventscr2::change_event()
{
    const long long number = shown_number(number2->text());
    if (number == 0) {
        ui::msgbox("Event Number can not be zero!");
        return false;
    }
    if (list->list_index() < 0) return false;
    return store_changed_event();
}

bool eventscr2::store_changed_event()
{
    const int number = static_cast<int>(shown_number(number2->text()));
    // Written elsewhere since it was loaded: what the boxes hold is not written over it.
    if (!event_.may_write()) return false;
    event_row row;
    if (!read_controls(row, true)) return false;
    if (!confirm_play_change(number, row)) return false;
    // Every other open screen that shows the event (a group's or a round's scores, whose
    // game columns follow its best-of count) settles its typed work first and shows the
    // event as stored after.
    const std::string title = loaded() && loaded()->eventnum == number
                                  ? event_list_item(number, loaded()->name, event_item_style::dash)
                                  : std::to_string(number);
    const ui::stored_change c{{stored::events(number)}, [title](const ui::stored_part&) {
                                  return "Event " + title + " is changed on the event screen.";
                              }};
    return ui::change_stored(c, [this, number, &row] { return write_changed_event(number, row); }, this);
}

bool eventscr2::write_changed_event(int number, event_row& row)
{
    // The stored row is written over only while it is the row this screen read: a load
    // that failed read nothing, and another program may have changed it meanwhile.
    enum class outcome { changed, not_found, not_read, changed_since } result = outcome::changed;
    std::optional<event_row> stored;
    // The table is closed again before any message shows.
    try {
        store::action act;
        auto events = open_events();
        events_rs.seek("=", static_cast<long long>(number));
        if (events_rs.no_match()) {
            result = outcome::not_found;
        } else {
            stored = read_event_row(events_rs);
            if (!loaded() || loaded()->eventnum != number) {
                result = outcome::not_read;
            } else if (!(*stored == *loaded())) {
                result = outcome::changed_since;
            } else {
                events_rs.edit();
                row.eventnum = number;
                write_event_row(events_rs, row);
                events_rs.update();
            }
        }
    } catch (...) {
        ui::report_failure("Event " + std::to_string(number) + " was not changed: ");
        return false;
    }
    const std::string named = stored ? event_list_item(number, stored->name, event_item_style::dash) : std::string();
    switch (result) {
    case outcome::not_found:
        ui::msgbox("event not found.");
        return false;
    case outcome::not_read:
        ui::msgbox("Event " + named + " was not read when it was loaded, so it was not changed.\n\n"
                   "Load it again from the list, then make the change.",
                   ui::buttons::ok, ui::icon::exclamation);
        return false;
    case outcome::changed_since:
        ui::msgbox("Event " + named + " was changed by another program after it was loaded, so it was not "
                   "changed.\n\nLoad it again from the list, then make the change.",
                   ui::buttons::ok, ui::icon::exclamation);
        return false;
    case outcome::changed:
        break;
    }
    const int line = list_line_of(number);
    if (line >= 0) list->set_item_text(line, event_list_item(number, row.name, event_item_style::dash));
    reset_controls();
    return true;
}

bool eventscr2::confirm_play_change(int number, const event_row& row)
{
    // Only the row this screen read is compared; the write refuses any other.
    if (!loaded() || loaded()->eventnum != number) return true;
    const std::vector<play_setting_change> changes = changes_reaching_play(*loaded(), row);
    if (changes.empty()) return true;
    event_play play;
    try {
        play = read_event_play(number);
    } catch (...) {
        ui::report_failure("Event " + event_list_item(number, loaded()->name, event_item_style::dash) +
                           " was not changed: its draw and results could not be read.\n");
        return false;
    }
    if (!play.any()) return true;
    if (ui::msgbox(play_change_question(number, loaded()->name, play, changes), ui::buttons::yes_no,
                   ui::icon::question, {}, 2) == ui::answer::yes)
        return true;
    // Refused: the screen shows those settings as they are stored, so that it holds no
    // change the director has just declined (leaving it asks nothing about them).
    show_stored_play_settings();
    return false;
}

// ---- writes made elsewhere ---------------------------------------------------------------

bool eventscr2::show_as_stored(const ui::stored_change&, bool)
{
    // The typed work was settled before: what the boxes still hold was answered No, and
    // goes with the change. The screen shows what is stored now, read again.
    const bool typed = has_unsaved_work();
    fill_event_list();
    fill_days(false);
    const std::optional<int> shown = loaded() ? std::optional<int>(loaded()->eventnum) : std::nullopt;
    if (!shown) {
        if (typed) reset_controls();
        remember_shown();
        return true;
    }
    const std::optional<event_row> found = read_event(*shown);
    if (!found) {
        // Its event is gone: the screen shows none, and the list no longer offers it.
        reset_controls();
        list->set_list_index(-1);
        return true;
    }
    event_.read(found, {stored::events(*shown)}, "Event " + event_list_item(*shown, found->name, event_item_style::dash));
    show_loaded_event(*found);
    return true;
}

void eventscr2::changed_under_typing(const ui::stored_change& c)
{
    // The typing stays. The list and the days are choices, not typing: they follow what
    // is stored, the day shown kept while the tournament still has it (a day it has no
    // more shows none, which Add and Change refuse).
    bool events = false, settings = false, loaded_event = false;
    for (const ui::stored_part& p : c.parts) {
        if (p.meets(stored::events())) {
            events = true;
            if (loaded() && p.meets(stored::events(loaded()->eventnum))) loaded_event = true;
        }
        if (p.meets(stored::settings())) settings = true;
    }
    if (events) fill_event_list();
    if (settings) {
        // A day the director chose stays chosen by its name; a day he did not touch shows
        // the day the screen read (the event's, or the first of a new one) as the
        // tournament now names it.
        const bool day_typed = typed_.changed_among({day2});
        fill_days(true);
        if (!day_typed) {
            const int day = loaded() ? loaded()->day.value_or(-1) : 0;
            day2->set_list_index(day >= 0 && day < day2->count() ? day : -1);
            typed_.read({day2});
        }
    }
    // What the boxes were loaded from has changed: the caption says so, and Change
    // refuses to write over it (event_).
    if (loaded_event) ui::stored_view::changed_under_typing(c);
}

// ---- unsaved work ------------------------------------------------------------------------

void eventscr2::remember_shown()
{
    typed_.read();
}

bool eventscr2::settle_unsaved_event()
{
    if (!has_unsaved_work()) return true;
    const int number = static_cast<int>(shown_number(number2->text()));
    std::string question;
    if (number == 0) {
        const std::string typed = text::trim(text::upper(name2->text()));
        question = "The new event " + (typed.empty() ? std::string("typed") : typed) +
                   " is not added.\n\nAdd the event first?";
    } else {
        const std::string name = loaded() ? loaded()->name : text::trim(text::upper(name2->text()));
        question = "Event " + event_list_item(number, name, event_item_style::dash) +
                   " has changes that are not saved.\n\nSave them first?";
    }
    return ui::settle_unsaved_work(
        question,
        [this, number] {
            // The question took the focus from the name box, which upper-cases its text.
            name2->set_text(text::upper(name2->text()));
            return number == 0 ? add_event() : store_changed_event();
        },
        // What is shown next replaces the typed work; it is not asked about again.
        [this] { remember_shown(); }, ui::icon::question, {stored::events(number)});
}

bool eventscr2::query_close()
{
    return settle_unsaved_event();
}

void eventscr2::reset_controls()
{
    kept_ = {};
    event_.none();
    set_caption(screen_caption);
    number2->set_text("");
    name2->set_text("");
    if (day2->count() > 0) day2->set_list_index(0);
    time2->set_text("");
    price2->set_text("");
    if (evformat->count() > 0) evformat->set_list_index(0);
    if (poformat->count() > 0) poformat->set_list_index(0);
    advancers->set_caption("1");
    seedout->set_caption("0");
    max_entry->set_text("64");
    Check1->set_value(0);
    rate0->set_value(0);
    age0->set_value(0);
    show_criteria();
    Label8->set_caption("0");
    dbls->set_value(0);
    max_games[0]->set_caption("5");
    max_games[1]->set_caption("5");
    team->set_value(0);
    if (sex->count() > 0) sex->set_list_index(0);
    chk_disabled->set_value(0);
    show_time_note();
    remember_shown();
}

void open_event_screen(int eventnum)
{
    auto& screen = ui::show_screen<eventscr2>();
    ui::do_events();
    screen.show_event(eventnum);
    ui::do_events();
}
