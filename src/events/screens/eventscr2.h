#pragma once
// The event screen, "Access Event Information": adds and changes the events of the
// tournament. A child window of the main window.
#include "data/event_row.h"
#include "events/event_rules.h"
#include "platform/ui/controls.h"
#include "platform/ui/controls_as_read.h"
#include "data/stored_parts.h"
#include "platform/ui/screen.h"
#include "platform/ui/stored_change.h"
#include "platform/ui/unsaved_work.h"

#include <optional>
#include <string>
#include <vector>

class eventscr2 : public ui::screen, public ui::stored_view {
public:
    // The events (the list and the event loaded) and the tournament settings (the days of
    // the Day list). A write to them draws the screen again from what is stored; a write
    // made while it holds typing keeps the typing: the list and the days follow what is
    // stored, and a write to the loaded event marks the caption and its Change refuses.
    ui::stored_parts shown_parts() const override { return {stored::events(), stored::settings()}; }
    bool holds_typed_work() const override { return has_unsaved_work(); }
    bool show_as_stored(const ui::stored_change& c, bool made) override;
    void changed_under_typing(const ui::stored_change& c) override;
    eventscr2();

    // Loads event `eventnum` as a double click on its line of the event list does, with
    // the list holding the focus. False (and nothing loaded) when the list has no line of
    // that number.
    bool show_event(int eventnum);

    // Asked before the screen closes (OK, the close box, the main window's close, File >
    // Exit): an event typed and not added, or a change to the loaded event, is asked about.
    bool query_close() override;
    // True while any box, pick or limit shows something other than what was loaded, added or
    // changed last (or what the blank screen showed).
    bool has_unsaved_work() const { return typed_.changed(); }
    // What holds the typed work, by control name: for tests.
    std::vector<std::string> typed_controls() const { return typed_.changed_names(); }

    // The controls, by their names on the screen.
    ui::text_box* number2;
    ui::text_box* name2;
    ui::combo_box* day2;
    ui::combo_box* Combo1;  // hour
    ui::combo_box* Combo2;  // minutes
    ui::combo_box* Combo3;  // half of the day
    ui::combo_box* Combo4;  // price
    ui::combo_box* Combo5;  // format
    ui::label* max_games[3];  // round-robin games, elimination games, points per game
    ui::up_down* UpDown4;
    ui::up_down* UpDown5;
    ui::up_down* UpDown6;
    ui::label* Label11;
    ui::label* advancers;
    ui::up_down* UpDown2;
    ui::label* seedout;
    ui::up_down* UpDown1;
    ui::text_box* max_entry;  // takes typed digits as well as its arrows
    ui::up_down* UpDown3;
    ui::frame* criteria;
    ui::check_box* rate0;
    ui::label* rate1;
    ui::text_box* rate2;
    ui::label* rate3;
    ui::text_box* rate4;
    ui::check_box* age0;
    ui::option_button* age1[2];  // Over, Under
    ui::text_box* age2;
    ui::combo_box* sex;
    ui::check_box* Check1;
    ui::check_box* chk_disabled;
    ui::check_box* team;
    ui::check_box* dbls;
    ui::command_button* addbut;
    ui::command_button* chg;
    ui::command_button* exit;
    ui::list_box* list;
    // Never seen by the user.
    ui::combo_box* evformat;
    ui::combo_box* poformat;
    ui::text_box* time2;
    ui::text_box* price2;
    // Says that the loaded event's stored time is no time of day and is kept.
    ui::label* time_note;
    ui::label* Label7;
    ui::label* Label8;

protected:
    void showEvent(QShowEvent* e) override;

private:
    // The room the controls take inside the screen, in twips.
    static constexpr int layout_width = 10920;
    static constexpr int layout_height = 7260;
    bool framed_ = false;
    void build();
    void load_screen_data();
    // The event list as stored, the line chosen and the scroll kept.
    void fill_event_list();
    // The Day list: the days of the tournament as its settings file now gives them. The
    // day shown stays when the tournament still has it (by its name, `keep_name`);
    // otherwise the box shows none. False, having said why, when the settings could not
    // be read; without a settings file the list is empty.
    bool fill_days(bool keep_name);
    // Shows the stored row `e` in the boxes, as a double click on its line does.
    void show_loaded_event(const event_row& e);
    void select_event();
    // Add and Change, each true when it stored the event.
    bool add_event();
    bool change_event();
    // Change without the button's own condition of a selected list line.
    bool store_changed_event();
    // Writes `row` as event `number` when the stored row is still the one loaded; says why
    // otherwise. True when written.
    bool write_changed_event(int number, event_row& row);
    // Before a Change stores settings that reach the event's stored draw and results
    // (changes_reaching_play), names what it holds and asks, No by default. True when
    // the change may be stored.
    // On No the settings it asked about show as stored again (show_stored_play_settings).
    bool confirm_play_change(int number, const event_row& row);
    // The settings of `e` that reach its stored play (those changes_reaching_play looks
    // at), shown as a load shows them.
    void show_play_settings(const event_row& e);
    // Those of the loaded event shown as stored again, after No to the question about
    // them: with them the max entrants the advancer arrows proposed for the advancers
    // refused, while the box still shows that proposal.
    void show_stored_play_settings();
    void reset_controls();
    void show_criteria();
    // Shows time_note while the time boxes still show a stored time that is no time of day.
    void show_time_note();
    void step(event_limit which, bool up);
    std::string limit_text(event_limit which) const;
    void set_limit_text(event_limit which, const std::string& text);
    // Reads the controls into `row` (all but EventNum); shows the refusal and returns
    // false when something cannot be stored. On a Change (`changing`) the loaded event's
    // start time is kept as check_changed_event_time says.
    bool read_controls(event_row& row, bool changing = false);
    // The texts of the hour, minutes and Am/Pm boxes.
    time_boxes shown_time() const;
    int list_line_of(int eventnum) const;

    // What every control shows now is the event as read (loaded, added, changed, or the
    // blank screen).
    void remember_shown();
    // Asks about unsaved work: Yes adds or changes the event as the buttons do, No
    // drops it, Cancel stays. True when the screen may go on.
    bool settle_unsaved_event();
    // Every control as it was when the screen last read, added, changed or cleared an event.
    ui::controls_as_read typed_{this};
    // The loaded event as it was read; a Change writes over the stored row only while
    // it is still this one, and nothing has written it since.
    ui::read_record<event_row> event_{this};
    const std::optional<event_row>& loaded() const { return event_.row(); }

    // Values of the loaded event that no choice on the screen shows (a sex the list does
    // not have): kept as stored unless the user picks a choice. The start time as stored
    // and as its boxes showed it, which a Change keeps while the boxes still show it so
    // (check_changed_event_time).
    struct kept_values {
        bool sex = false;
        std::optional<int> sex_value;
        std::optional<loaded_event_time> time;
    } kept_;
};

// Shows the event screen (loading it when it is not open) with event `eventnum` loaded
// as show_event loads it; the registry's opener of "eventscr2".
void open_event_screen(int eventnum);
