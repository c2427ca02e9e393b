#include "events/screens/eventscr2.h"

#include "data/keys.h"
#include "data/money.h"
#include "data/open.h"
#include "data/paths.h"
#include "data/settings.h"
#include "data/shared_state.h"
#include "events/event_rules.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/failures.h"
#include "platform/ui/keys.h"

#include <QColor>

#include <cmath>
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

}  // namespace

eventscr2::eventscr2() : ui::screen("eventscr2", kind::child)
{
    set_caption("Access Event Information");
    build();
    load_screen_data();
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
    try {
        for (const auto& e : read_all_events())
            list->add_item(event_list_item(e.eventnum, e.name, event_item_style::dash));
    } catch (...) {
        ui::report_failure("The events could not be listed: ");
    }

    const std::string utils = settings_file_path(tournament_path);
    if (!file_exists(utils))
        return;  // no days to choose: Add and Change refuse until a settings file exists
    settings_record settings;
    try {
        load_settings_record(settings);
    } catch (...) {
        ui::report_failure("The tournament settings could not be read: ");
        return;
    }

    list->set_list_index(-1);
    for (const auto& day : tournament_day_names(settings.start_date, settings.end_date))
        day2->add_item(day);
    if (day2->count() > 0) day2->set_list_index(0);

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

void eventscr2::step(ui::label* target, int which, bool up)
{
    const limit_step s = step_limit(static_cast<event_limit>(which), shown_number(target->caption()), up);
    if (!s.value) return;
    target->set_caption(number_text(*s.value));
    if (!s.propose) return;
    const auto proposal = propose_max_entrants(shown_number(seedout->caption()),
                                               shown_number(advancers->caption()),
                                               tournament_settings.entrant_cap_base);
    if (proposal) max_entry->set_caption(number_text(*proposal));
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
    const auto number = event_item_number(line);
    number2->set_text(number ? event_code(*number) : text::left(line, 2));
    if (!number) return;

    std::optional<event_row> found;
    try {
        auto events = open_events();
        events_rs.seek("=", *number);
        if (!events_rs.no_match()) found = read_event_row(events_rs);
    } catch (...) {
        ui::report_failure("The event could not be read: ");
        return;
    }
    if (!found) return;
    const event_row& e = *found;
    kept_ = {};

    number2->set_text(std::to_string(e.eventnum));
    name2->set_text(e.name);
    if (e.day && *e.day >= 0 && *e.day < day2->count()) {
        day2->set_list_index(*e.day);
    } else {
        day2->set_list_index(-1);
        kept_.day = true;
        kept_.day_value = e.day;
    }
    const time_boxes t = decode_event_time(e.time);
    Combo1->set_text(t.hour);
    Combo2->set_text(t.minutes);
    Combo3->set_text(t.half);
    Combo4->set_text(text::format_number(static_cast<double>(e.price.units) / 10000.0, "##0"));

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

    const auto format = e.typ && e.pty ? event_format_text(*e.typ, *e.pty) : std::nullopt;
    if (format) {
        Combo5->set_text(*format);
    } else {
        Combo5->set_text("");
        kept_.format = true;
        kept_.typ = e.typ;
        kept_.pty = e.pty;
    }

    max_entry->set_caption(std::to_string(e.mxe));
    Check1->set_value(e.irt == 1 ? 1 : 0);
    advancers->set_caption(std::to_string(e.adv));
    seedout->set_caption(std::to_string(e.sdo));
    dbls->set_value(e.dbl == 1 ? 1 : 0);
    max_games[0]->set_caption(e.emg == 0 ? "5" : std::to_string(e.emg));
    max_games[1]->set_caption(e.pmg == 0 ? "5" : std::to_string(e.pmg));
    team->set_value(e.tem == 1 ? 1 : 0);
    if (e.sex && *e.sex >= 0 && *e.sex <= 2 && *e.sex < sex->count()) {
        sex->set_list_index(*e.sex);
    } else {
        sex->set_list_index(-1);
        kept_.sex = true;
        kept_.sex_value = e.sex;
    }
    chk_disabled->set_value(e.dis == 1 ? 1 : 0);
    max_games[2]->set_caption(e.tyg == 0 ? "11" : std::to_string(e.tyg));
}

bool eventscr2::read_controls(event_row& row)
{
    if (name2->text().empty()) {
        ui::msgbox("Event Name cannot be blank");
        name2->setFocus();
        return false;
    }
    if (day2->list_index() >= 0) {
        row.day = day2->list_index();
    } else if (kept_.day) {
        row.day = kept_.day_value;
    } else {
        ui::msgbox("Event Day cannot be blank");
        day2->setFocus();
        return false;
    }

    row.name = name2->text();
    row.time = encode_event_time({Combo1->text(), Combo2->text(), Combo3->text()});
    if (text::length(row.time) > event_time_len) {
        ui::msgbox("Event Time cannot be stored: the hour and the minutes take at most two digits each");
        return false;
    }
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
    if (const std::string problem = money_limit_problem("Price", Combo4->text()); !problem.empty()) {
        ui::msgbox(problem);
        return false;
    }
    row.price.units = text::val_units(Combo4->text(), 4);

    row.ety = encode_criteria(rate0->value() == 1, age0->value() == 1);
    row.rcr = *rating_limit;
    row.mnr = *minimum;
    row.aty = age1[1]->value() ? 1 : 0;
    row.acr = *age_limit;
    if (const auto f = encode_event_format(Combo5->text())) {
        row.typ = f->typ;
        row.pty = f->pty;
    } else if (kept_.format) {
        row.typ = kept_.typ;
        row.pty = kept_.pty;
    } else {
        row.typ.reset();
        row.pty.reset();
    }
    row.mxe = static_cast<int>(shown_number(max_entry->caption()));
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

void eventscr2::add_event()
{
    event_row row;
    if (!read_controls(row)) return;
    // The table is closed again before any message shows.
    std::string refusal;
    try {
        store::action act;
        auto events = open_events();
        row.eventnum = static_cast<int>(events_rs.record_count()) + 1;
        // Event numbers are two-digit codes in entries and file names.
        if (row.eventnum > max_events) {
            refusal = "A tournament can hold at most " + std::to_string(max_events) +
                      " events; the event was not added";
        } else {
            events_rs.seek("=", row.eventnum);
            if (!events_rs.no_match()) {
                refusal = "Event number " + std::to_string(row.eventnum) +
                          " is already in use; the event was not added";
            } else {
                events_rs.add_new();
                write_event_row(events_rs, row);
                events_rs.update();
            }
        }
    } catch (...) {
        ui::report_failure("The event was not added: ");
        return;
    }
    if (!refusal.empty()) {
        ui::msgbox(refusal);
        return;
    }
    list->add_item(event_list_item(row.eventnum, row.name, event_item_style::dash));
    ++events_added;
    reset_controls();
}

void eventscr2::change_event()
{
    const long long number = shown_number(number2->text());
    if (number == 0) {
        ui::msgbox("Event Number can not be zero!");
        return;
    }
    if (list->list_index() < 0) return;
    event_row row;
    if (!read_controls(row)) return;
    // The table is closed again before any message shows.
    bool found = false;
    try {
        store::action act;
        auto events = open_events();
        events_rs.seek("=", static_cast<long long>(number));
        found = !events_rs.no_match();
        if (found) {
            events_rs.edit();
            row.eventnum = static_cast<int>(number);
            write_event_row(events_rs, row);
            events_rs.update();
        }
    } catch (...) {
        ui::report_failure("The event was not changed: ");
        return;
    }
    if (!found) {
        ui::msgbox("event not found.");
        return;
    }
    const int line = list_line_of(static_cast<int>(number));
    if (line >= 0) list->set_item_text(line, event_list_item(static_cast<int>(number), row.name, event_item_style::dash));
    reset_controls();
}

void eventscr2::reset_controls()
{
    kept_ = {};
    number2->set_text("");
    name2->set_text("");
    if (day2->count() > 0) day2->set_list_index(0);
    time2->set_text("");
    price2->set_text("");
    if (evformat->count() > 0) evformat->set_list_index(0);
    if (poformat->count() > 0) poformat->set_list_index(0);
    advancers->set_caption("1");
    seedout->set_caption("0");
    max_entry->set_caption("64");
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
}

void open_event_screen(int eventnum)
{
    auto& screen = ui::show_screen<eventscr2>();
    ui::do_events();
    screen.show_event(eventnum);
    ui::do_events();
}
