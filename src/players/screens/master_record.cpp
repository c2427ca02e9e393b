// The Player Entry Screen's look-up and the player's master record.
#include "players/screens/master.h"

#include "data/open.h"
#include "data/shared_state.h"
#include "players/lookup.h"
#include "players/screens/master_parts.h"
#include "platform/store/store.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/failures.h"
#include "platform/ui/keys.h"
#include "platform/ui/kept_view.h"
#include "shell/screens/date_picker.h"

#include <exception>

using namespace master_parts;

// ---- record boxes ------------------------------------------------------------------------

player_boxes master::read_boxes() const
{
    player_boxes b;
    b.name2 = name2->text();
    b.name3 = name3->text();
    b.address1 = address1->text();
    b.address2 = address2->text();
    b.city = city->text();
    b.state = state->text();
    b.zip = Zip->text();
    b.country = country->text();
    b.korbanum = korbanum->text();
    b.telnum = telnum->text();
    b.club = club->text();
    b.ittfrank = ittfrank->text();
    b.rating = rating->text();
    b.birthdate = birthdate->text();
    b.expdate = expdate->text();
    b.sex = sex->text();
    b.dbltm = dbltm->value() ? 1 : 0;
    b.team = team->value() ? 1 : 0;
    return b;
}

void master::show_boxes(const player_boxes& b)
{
    // The screen's own rewrite of the names starts no look-up.
    const bool was_busy = lookup_busy;
    lookup_busy = true;
    name2->set_text(b.name2);
    name3->set_text(b.name3);
    lookup_busy = was_busy;
    address1->set_text(b.address1);
    address2->set_text(b.address2);
    city->set_text(b.city);
    state->set_text(b.state);
    Zip->set_text(b.zip);
    country->set_text(b.country);
    korbanum->set_text(b.korbanum);
    telnum->set_text(b.telnum);
    club->set_text(b.club);
    ittfrank->set_text(b.ittfrank);
    rating->set_text(b.rating);
    birthdate->set_text(b.birthdate);
    expdate->set_text(b.expdate);
    if (sex->count() == 0) {
        sex->add_item("M");
        sex->add_item("F");
    }
    sex->set_list_index(b.sex == "F" ? 1 : b.sex == "M" ? 0 : -1);
    dbltm->set_value(b.dbltm);
    team->set_value(b.team);
}

// ---- modes -------------------------------------------------------------------------------

void master::set_entry_area_enabled(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{all_events, play_events, Frame3, Frame4})
        w->setEnabled(on);
}

void master::set_button_mode()
{
    const bool loaded = current_playernum > 0;
    Command1->setVisible(!loaded);
    chg->setVisible(loaded);
    Command3->setVisible(loaded);  // a save of an entry not loaded says why it does nothing
    // An entry that could not be loaded takes no work.
    Command4->setVisible(loaded && entry_.is_read());
    set_entry_area_enabled(loaded && entry_.is_read());
}

void master::show_lookup_list()
{
    List1->show();
    Label16->show();
    for (QWidget* w : std::initializer_list<QWidget*>{
             Command1, chg, Command3, Command4, all_events, play_events, Frame3, Frame4, Label33,
             add_events, rem_events})
        w->hide();
}

void master::hide_lookup_list()
{
    List1->hide();
    Label16->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{all_events, play_events, Frame3, Frame4,
                                                      Label33, add_events, rem_events})
        w->show();
    set_button_mode();
}

// ---- the look-up -------------------------------------------------------------------------

void master::name_changed()
{
    if (lookup_busy)
        return;
    show_lookup_list();
    findname->set_text(lookup_text(name2->text(), name3->text()));
    lookup_players();
    ui::do_events();
}

bool master::look_up_name(const std::string& last, const std::string& first)
{
    // The names of the shown player are replaced: a typed change of his is settled first
    // (while the look-up list shows over him, the name boxes hold a look-up, and the load
    // that follows settles the rest). Names typed on a blank screen are a new player's.
    if ((current_playernum <= 0 || !ui::is_shown(List1)) && !settle_entry_work(unsaved_scope::everything))
        return false;
    // Each assignment looks the name up as typing would; names already in the boxes are
    // looked up once more, so the list always holds this name's matches.
    const bool same = name2->text() == last && name3->text() == first;
    name2->set_text(last);
    name3->set_text(first);
    if (same)
        name_changed();
    return true;
}

void master::load_first_match()
{
    List1->setFocus();
    ui::send_keys(List1, "{ENTER}");
}

void master::lookup_players()
{
    lookup_busy = true;
    List1->clear_items();
    try {
        for (const std::string& line : ::lookup_players(findname->text()))
            List1->add_item(line);
    } catch (...) {
        lookup_busy = false;
        // The list says so under it for every look-up while the master list cannot be
        // read; the message comes once, and the keys the director types on while it shows
        // go on into the name box he is typing in, not into the message.
        Label16->set_caption(lookup_failed_caption);
        // Nothing shows as if it were the list: the look-up is tried again by itself until
        // it reads the file (or the list is put away or emptied), once the director stops
        // typing for a moment (each key looks up for itself meanwhile).
        lookup_retry_.start();
        if (!lookup_failed_) {
            lookup_failed_ = true;
            // The keys typed while the list was waited for land in the box before the
            // message shows (a window the message covers takes no keys); when their own
            // look-ups read the list after all, there is nothing to say.
            const std::exception_ptr failure = std::current_exception();
            ui::do_events();
            if (!lookup_failed_)
                return;
            {
                ui::typing_goes_on keys(name3->hasFocus() ? name3 : name2->hasFocus() ? name2 : nullptr);
                try {
                    std::rethrow_exception(failure);
                } catch (...) {
                    ui::report_failure(lookup_failed_message, {}, ui::icon::exclamation);
                }
            }
            // OK read: the file may be free by now, so the look-up of what the boxes hold
            // is tried at once.
            retry_lookup();
        }
        return;
    }
    if (lookup_failed_ && !findname->text().empty()) {
        lookup_failed_ = false;
        Label16->set_caption(lookup_caption);
        // A look-up tried again while the message says the list cannot be searched has
        // read it: the message no longer holds.
        ui::withdraw_message(lookup_failed_message);
    }
    if (!lookup_failed_)
        lookup_retry_.stop();
    lookup_busy = false;
}

void master::lookup_again()
{
    if (!ui::is_shown(List1) || lookup_busy) return;
    // The selected line is found again by its player's number.
    const ui::kept_list_view kept(List1, [](const ui::list_box& l, int i) {
        return std::to_string(lookup_line_playernum(l.item_text(i)));
    });
    lookup_players();
}

void master::retry_lookup()
{
    // Only while the list shows a look-up that could not be read; an empty look-up text
    // reads nothing, so the next key typed looks up instead.
    if (!lookup_failed_ || !ui::is_shown(List1) || findname->text().empty()) {
        lookup_retry_.stop();
        return;
    }
    // A look-up or a rewrite of the name boxes under way: the next tick.
    if (lookup_busy)
        return;
    lookup_players();
}

void master::load_selected_player()
{
    load_player(List1->list_index() >= 0 ? lookup_line_playernum(List1->text()) : 0);
}

void master::load_player(long number)
{
    // What the director typed to find the player, when a look-up led here; a load that
    // fails leaves only that.
    const std::string typed_last = ui::is_shown(List1) ? name2->text() : std::string();
    // While the look-up list shows, the name boxes hold the look-up that led here, not a
    // change to the shown player; otherwise (a load another screen asks for) they count.
    if (!settle_entry_work(ui::is_shown(List1) ? unsaved_scope::all_but_names : unsaved_scope::everything))
        return;
    std::optional<player_boxes> found;
    try {
        auto players = open_players();
        players_rs.seek("=", number);
        if (!players_rs.no_match())
            found = boxes_of_row(players_rs);
    } catch (...) {
        // The player shown before was settled (saved, or his changes dropped) to make way
        // for this one: the screen now holds no player.
        show_player_not_loaded(typed_last);
        ui::report_failure("The player cannot be loaded.\n", {}, ui::icon::exclamation);
        return;
    }
    if (!found && number != 0) {
        // Asked for by another screen, or gone from the master list since the look-up:
        // the player shown before stays no more than a player who failed to load does,
        // lest Add Player store his fields again as a new player.
        show_player_not_loaded(typed_last);
        ui::msgbox("Player " + std::to_string(number) + " is not in the master list.", ui::buttons::ok,
                   ui::icon::exclamation);
        return;
    }

    current_playernum = 0;
    lookup_busy = true;
    sex->set_list_index(-1);
    for (ui::combo_box* c : date_selectors)
        c->set_text("");
    if (found) {
        current_playernum = number;
        show_boxes(*found);
        Command1->hide();
    }
    remember_record_boxes();
    lookup_busy = false;
    hide_lookup_list();
    load_entry(typed_last);
}

// ---- the master record -------------------------------------------------------------------

void master::add_player()
{
    if (ui::is_shown(Command1))
        add_shown_player();
}

bool master::add_shown_player()
{
    player_boxes b = read_boxes();
    add_result r;
    try {
        r = ::add_player(b);
    } catch (...) {
        ui::report_failure("The player was not added.\n", {}, ui::icon::exclamation);
        return false;
    }
    switch (r.outcome) {
    case record_outcome::blank_name:
        ui::msgbox("Player name cannot be blank");
        name2->setFocus();
        return false;
    case record_outcome::duplicate:
        ui::msgbox("Player already exists in the master database.");
        return false;
    case record_outcome::bad_rating:
        ui::msgbox("The rating must be a number from 0 to " + std::to_string(max_rating) + ".");
        rating->setFocus();
        return false;
    case record_outcome::not_found:
    case record_outcome::done:
        break;
    }
    current_playernum = r.playernum;
    show_boxes(b);
    remember_record_boxes();
    Command1->hide();
    chg->show();
    Command3->show();
    Command4->show();
    entry_.none();  // a new player has no stored entry to write over
    show_fees_caption();
    set_entry_area_enabled(true);
    remember_entry_state();
    ui::tell_done("Player Added.");
    return true;
}

void master::change_player()
{
    if (!ui::is_shown(chg) || current_playernum == 0)
        return;
    // The record boxes are what this saves; only the entry is asked about first.
    if (!settle_entry_work(unsaved_scope::entry))
        return;
    if (write_shown_record(read_boxes()))
        clear_screen();
}

bool master::write_shown_record(const player_boxes& shown)
{
    player_boxes b = shown;
    record_outcome r;
    try {
        r = ::change_player(current_playernum, b, shown_boxes_);
    } catch (...) {
        ui::report_failure("The player's information was not saved.\n", {}, ui::icon::exclamation);
        return false;
    }
    switch (r) {
    case record_outcome::blank_name:
        ui::msgbox("Player Name cannot be blank");
        name2->setFocus();
        return false;
    case record_outcome::bad_rating:
        ui::msgbox("The rating must be a number from 0 to " + std::to_string(max_rating) + ".");
        rating->setFocus();
        return false;
    case record_outcome::not_found:
        ui::msgbox("The player is no longer in the master database. Nothing was saved.",
                   ui::buttons::ok, ui::icon::exclamation);
        return false;
    case record_outcome::duplicate:
    case record_outcome::done:
        break;
    }
    show_boxes(b);
    remember_record_boxes();
    // The entered events read against the record as stored now (a screen that stays shows it).
    mark_entered_events();
    ui::tell_done("Player Information Saved.");
    return true;
}

void master::pick_date_into(ui::text_box* box)
{
    calendar_date = box->text();
    pick_date();
    ui::do_events();
    box->set_text(calendar_date);
    calendar_date.clear();
}
