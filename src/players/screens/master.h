#pragma once
// The Player Entry Screen: finds a player by name as it is typed, adds and changes the
// player's master record, and loads and saves the player's entry in the tournament.
#include "players/eligibility.h"
#include "players/entry.h"
#include "players/fees.h"
#include "players/list_screens/player_entry.h"
#include "players/player_record.h"
#include "platform/ui/controls.h"
#include "platform/ui/controls_as_read.h"
#include "platform/ui/keys.h"
#include "platform/ui/screen.h"
#include "platform/ui/stored_change.h"
#include "platform/ui/unsaved_work.h"

#include <QTimer>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct event_row;

class master : public ui::screen, public player_entry, public ui::stored_view {
    Q_OBJECT
public:
    master();
    // The master list, the entries, the events, the membership types and the settings (the
    // fees). A change to them asks about the typed record and entry (as leaving the screen
    // does), but for a change of single events (below); then the player shown is loaded
    // again, or the blank screen cleared; a player gone from the master list closes the
    // screen.
    ui::stored_parts shown_parts() const override;
    bool show_as_stored(const ui::stored_change& c, bool made) override;
    // A write elsewhere while the director types: a price, fee or membership amount shows at
    // once with the typing kept (the Total Owed worked out again); a write that changed only
    // what the entry's save keeps (the number the player plays under) changes nothing shown;
    // any other change of the player or his entry marks the caption, and the save refuses.
    void changed_under_typing(const ui::stored_change& c) override;
    // A change of events by their numbers (the event screen's Change of a price) asks
    // nothing: the typing stays, and the screen shows the events' prices once it is made.
    // Nor does any change ask about a new player typed on the blank screen, which stands on
    // nothing stored: it stays, the rest shown as stored.
    bool settle_before_change(const ui::stored_change& c, const std::string& note) override;
    // Every box, pick and mark the director changed since the screen read what it shows
    // (names typed on a blank screen and a look-up's names included): such a screen is
    // never cleared or drawn over by a write elsewhere.
    bool holds_typed_work() const override { return typed_.changed(); }
    // What holds the typed work, by control name: for tests.
    std::vector<std::string> typed_controls() const { return typed_.changed_names(); }

    // ---- operations (buttons, menus and other screens run these)
    void clear_screen();              // the blank screen
    void clear_clicked();             // "Clear": the blank screen, once unsaved entry work is settled
    void add_player();                // "Add Player"
    void change_player();             // "Change Player"
    void save_event_information();    // "Save Event Information"
    // The saved entry of current_playernum, or a blank one. `typed_last`: what a load that
    // fails leaves in the last name box (show_player_not_loaded).
    void load_entry(const std::string& typed_last);
    bool add_selected_events();       // "Add Events >>"; false when nothing could be moved
    void remove_selected_events();    // "<< Remove Events"
    void pick_membership();           // "Membership"
    void show_help();
    // Asked before closing: unsaved entry work is settled first.
    bool query_close() override;
    // A player is shown and the entry on show differs from the one loaded, added or saved.
    bool has_unsaved_entry_work() const;
    // False while the shown player's entry could not be loaded: the entry area then holds
    // nothing of it, and nothing is saved over the stored entry.
    bool entry_loaded() const { return entry_.is_read(); }

    // A write elsewhere to the master list while the look-up list shows: the list read again,
    // its selected line and scroll kept.
    void lookup_again();

    // ---- the look-up
    void name_changed();              // a change of the last or first name box
    void lookup_players();            // fills the look-up list from the look-up text
    void load_selected_player();      // the player of the selected look-up line
    void load_player(long number) override;  // that player and his entry, as a look-up line would
    bool look_up_name(const std::string& last, const std::string& first) override;
    void load_first_match() override;  // Enter on the look-up list
    void show_lookup_list();
    void hide_lookup_list();
    bool lookup_busy = false;         // set while the screen rewrites the name boxes
    // Set while the shown player is read again after a write elsewhere, when his rating was
    // 0 already: the director was told so when he loaded him.
    bool zero_rating_told_ = false;
    // Under the look-up list: how to pick a player, or that the master list cannot be read.
    static constexpr const char* lookup_caption = "Double Click Name to Select";
    static constexpr const char* lookup_failed_caption = "The player list cannot be read.";
    // The message said once when a look-up cannot read the master list (the failure follows).
    static constexpr const char* lookup_failed_message = "The player list cannot be searched.\n";
    // While the master list cannot be read, the look-up list tries it again this often by
    // itself, and fills as soon as the file is free.
    static constexpr int lookup_retry_ms = 1000;
    bool retrying_lookup() const { return lookup_retry_.isActive(); }

    // ---- controls
    ui::command_button *Command2, *Command1, *chg, *Command3, *Command4, *Exit;
    ui::text_box *name2, *name3, *address1, *address2, *city, *state, *Zip, *country;
    ui::text_box *korbanum, *telnum, *club, *birthdate, *rating, *expdate, *ittfrank;
    ui::command_button *Command7, *Command8;  // "Cal" for the birth and expiration dates
    ui::combo_box* sex;                       // Combo1(6)
    ui::check_box *dbltm, *team;
    ui::text_box *findname, *bday, *edate;    // hidden working boxes
    std::array<ui::combo_box*, 6> date_selectors{};  // Combo1(0) to Combo1(5), hidden

    ui::list_box *all_events, *play_events;
    ui::command_button *add_events, *rem_events;
    ui::label* Label33;
    ui::frame* Frame4;
    std::array<ui::check_box*, fee_button_count> but_misc{};
    std::array<ui::text_box*, fee_button_count> qty{};
    ui::check_box *but_late, *checkin, *membership, *signature;
    ui::text_box *partner, *notes;

    ui::frame* Frame3;
    ui::label *feetotal, *Memberfee, *regist, *latefee, *misc_fee, *ratefee, *totalowe,
        *amtdue, *Label32;
    ui::text_box *adjust, *totalpd;

    ui::list_box* List1;
    ui::label* Label16;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // What started a recompute of the total owed.
    enum class owed_source { figure, late_fee, adjustment, events, clear };

    void build_controls();
    void build_menus();
    ui::label* field_label(const char* caption, int left, int top, int width);
    ui::text_box* record_box(const char* name, int left, int top, int width);

    // Record boxes to and from the rules' form.
    player_boxes read_boxes() const;
    void show_boxes(const player_boxes& b);

    void set_entry_area_enabled(bool on);
    void set_button_mode();
    void pick_date_into(ui::text_box* box);

    // Money figures.
    // The prices an entry is charged at, as stored now: every event's terms and the amount
    // of the membership type the entry needs.
    struct stored_prices {
        std::map<int, event_terms> events;
        std::optional<store::currency> membership;
    };
    // Throws store::error naming the file that cannot be read.
    stored_prices read_stored_prices() const;
    // Every fee and price the screen shows (the fee buttons' captions too), from `p` and the
    // settings held, and the totals worked out again; the typing stays as it is.
    void show_prices(const stored_prices& p);
    // The same from what is stored now; false, after saying why, when it cannot be read.
    bool show_stored_prices();
    void show_fee_buttons();
    // The Total Owed the entry stores, from the figures shown.
    std::string shown_total_due() const;
    void set_figure(ui::label* figure, const std::string& text);
    void figure_changed(ui::label* figure);
    // The terms of the Total Owed as the figures and the Adjustment box show them.
    owed_terms shown_owed_terms() const;
    void compute_total_owed(owed_source why);
    void compute_amount_due();
    void compute_misc_fees();
    void fee_button_clicked(int i);
    void late_fee_clicked();
    void membership_needed_clicked();
    void checked_in_clicked();
    void pick_membership_type();

    // Event lists.
    // False when the events could not be read (nothing moved) or were too many. `read`:
    // the events as the caller read them already, when it did.
    bool enter_events(const std::vector<int>& indexes, const std::map<int, event_terms>* read = nullptr);
    // As Add Events, for an entry being loaded too.
    bool enter_selected_events(const std::map<int, event_terms>* read = nullptr);
    void return_events(const std::vector<int>& indexes);
    // Asks before events at `indexes` of the events entered are taken off a player who
    // stands in their draws or has stored results in them; true to go on. A draw or
    // results that cannot be read are named, and nothing is removed.
    bool confirm_leaving_draws(const std::vector<int>& indexes);
    // Says so when the player stays on a pair or team of an event just removed.
    void tell_of_teams_kept(std::vector<int> removed);
    std::optional<std::map<int, event_terms>> read_events_for_entry();
    bool check_event_entry(const std::map<int, event_terms>& events, int eventnum);
    void update_event_fees(const std::map<int, event_terms>& events);
    void move_to_entered(int index, bool refused);
    // The marks of the events entered worked out again from the record boxes (rating, birth
    // date, sex) as they stand, as on loading the player: a beep for each newly refused.
    void mark_entered_events();
    void return_to_listing(int index);
    void fill_event_listing();
    // The events listing and the names of the events entered as `stored` now holds them (an
    // event added or renamed elsewhere), the events entered, the selection and the scroll kept.
    void relist_events(const std::vector<event_row>& stored);
    void show_membership_fee();

    void mark_expired_membership();
    // The record boxes as Clear leaves them.
    void clear_record_boxes();
    // After a load that failed at any step: nothing of that player on the screen, which is
    // as Clear leaves it but for `typed_last` in the last name box (selected, with the
    // focus, so that Enter looks it up again and typing replaces it) and the Fees frame
    // saying the entry is not loaded.
    void show_player_not_loaded(const std::string& typed_last);
    // After a failed load of the shown player's entry: the entry area empty and closed to
    // work, the Fees frame saying the entry is not loaded.
    void show_entry_not_loaded();
    void show_fees_caption();

    // Unsaved entry work. The entry as the screen shows it (events, check boxes, money,
    // fee buttons, partner and notes), as one text to compare.
    // What the screen shows now of the entry is what it read (the record boxes apart).
    void remember_entry_state();
    // What the record boxes show now is the player as read (shown_boxes_), or the blank screen.
    void remember_record_boxes();
    // The record boxes, as the typed work counts them apart from the entry's.
    std::vector<QWidget*> record_controls() const;
    // What a way off the shown player leaves behind unsaved: the entry only (Change
    // Player, which saves the record boxes itself); the entry and the record boxes but the
    // names (a look-up, whose names are the look-up's own text); everything (Exit, Clear,
    // the close box).
    enum class unsaved_scope { entry, all_but_names, everything };
    // The record boxes differ from the player as shown (for no player shown, from the
    // blank screen: a new player typed but not added).
    bool has_unsaved_record_work(unsaved_scope scope) const;
    // Before the shown player and entry are left: true to go on. With changes not saved it
    // asks whether to save first: Yes saves (false when that fails), No drops the changes,
    // Cancel keeps the screen as it is (false).
    bool settle_entry_work(unsaved_scope scope = unsaved_scope::everything);
    // The shown entry as it is to be stored, once every check before its write passed
    // (the entry loaded, its figures, its player still in the master list); empty, after
    // telling why, when it may not be.
    std::optional<entry_row> shown_entry_to_write();
    // Stores an entry checked so; false (after telling why) when nothing was written.
    bool store_entry(const entry_row& e);
    void tell_player_gone();
    // Adds the player the boxes show as a new player, or writes the changed record boxes
    // of the shown player; false (after telling why) when nothing was written.
    bool add_shown_player();
    bool write_shown_record(const player_boxes& b);
    // The record boxes to store for a way off the shown player: while the name boxes hold
    // a look-up, the names as shown.
    player_boxes record_to_write(unsaved_scope scope) const;

    std::string month_names_;
    // The record boxes as the player was shown (or as the blank screen shows them): Change
    // Player writes only the boxes that no longer show this.
    player_boxes shown_boxes_;
    ui::busy_flag busy_;
    int checkin_was_ = 0;  // the Checked In box's value before its latest change
    // Every control as it was when the screen read (or cleared) what it shows.
    ui::controls_as_read typed_{this};
    std::string entry_player_;  // the player's name then
    // Whether the shown player's entry was read, and the entry as stored when it was read or
    // saved (none when there was none): what a save writes over must still be this.
    ui::read_record<entry_row> entry_{this};
    bool lookup_failed_ = false;  // the latest look-up could not read the master list, and said so
    // Runs the look-up again while the list says the master list cannot be read.
    QTimer lookup_retry_;
    void retry_lookup();
};
