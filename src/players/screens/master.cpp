#include "players/screens/master.h"

#include "data/stored_parts.h"

#include "data/keys.h"
#include "data/money.h"
#include "data/open.h"
#include "data/player_row.h"
#include "data/settings.h"
#include "data/shared_state.h"
#include "players/fees.h"
#include "players/figures.h"
#include "players/screens/master_parts.h"
#include "platform/ui/unsaved_work.h"
#include "platform/text/text.h"
#include "platform/sys/clock.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/failures.h"
#include "platform/ui/kept_view.h"

#include <QFont>

#include <algorithm>

namespace {

// A date shown in a box ("mm-dd-yyyy", or the parts of one that is not a real date) as
// the number yyyymmdd; 0 when the box does not hold three parts.
long date_box_number(std::string_view box)
{
    const auto parts = date_box_parts(box);
    if (!parts)
        return 0;
    const long month = static_cast<long>(text::val(parts->month));
    const long day = static_cast<long>(text::val(parts->day));
    const long year = static_cast<long>(text::val(parts->year));
    return year * 10000 + month * 100 + day;
}

}  // namespace

using namespace master_parts;

master::master()
    : ui::screen("master")
{
    set_caption("Player Entry Screen");
    setFont(ui::screen_font("MS Sans Serif", 8.25, true));
    ui::set_back_color(client(), screen_grey);
    build_menus();
    build_controls();
    set_client_size_twips(14595, 6120);
    setFixedSize(size());

    lookup_retry_.setInterval(lookup_retry_ms);
    connect(&lookup_retry_, &QTimer::timeout, this, [this] { retry_lookup(); });

    // The typed work is every control but the look-up's and the hidden boxes the screen
    // works its values out in; an event is found in the lists by its code, whatever mark the
    // screen puts on its line, and the events listing, which the screen fills, by its picks.
    typed_.leave_out({List1, findname, bday, edate});
    for (ui::combo_box* c : date_selectors) typed_.leave_out({c});
    const auto code = [](std::string_view line) { return text::left(line, 2); };
    typed_.compare_list(play_events, code, ui::controls_as_read::list_work::lines_and_picks);
    typed_.compare_list(all_events, code, ui::controls_as_read::list_work::picks);
    // The membership type chosen in the picker, which no control holds.
    typed_.also("membership type", [] { return std::to_string(membership_type); });

    // Load: the look-up list covers the entry area, and the screen starts empty.
    place(List1, 120, 2040, 14055, 3000);
    clear_screen();
}

// ---- Clear -------------------------------------------------------------------------------

void master::clear_screen()
{
    List1->clear_items();
    current_playernum = 0;
    lookup_busy = true;
    clear_record_boxes();

    signature->set_value(0);
    membership->set_value(0);
    checkin->set_value(0);
    all_events->clear_items();
    play_events->clear_items();
    for (int i = 0; i < fee_button_count; ++i) {
        but_misc[i]->set_value(0);
        qty[i]->set_text("");
    }
    but_late->set_value(0);
    totalpd->set_text("");
    adjust->set_text("");
    for (ui::label* f : {misc_fee, feetotal, latefee, ratefee, Memberfee, amtdue, totalowe, regist})
        set_figure(f, "");
    partner->set_text("");
    notes->set_text("");
    membership_type = 0;
    lookup_busy = false;

    fill_event_listing();
    show_fee_buttons();
    // A quantity shows only while its button is checked.
    for (ui::text_box* q : qty)
        q->hide();

    for (QWidget* w : std::initializer_list<QWidget*>{Command1, chg, Command3, Command4})
        w->hide();
    compute_total_owed(owed_source::clear);
    entry_.none();  // a blank screen holds no entry to write over
    show_fees_caption();
    set_entry_area_enabled(false);

    remember_entry_state();
    ui::do_events();
    // A screen not shown yet takes the focus there once it is (else the first button,
    // where a typed Enter would act on it).
    name2->setFocus();
}

void master::clear_record_boxes()
{
    const bool was_busy = lookup_busy;
    lookup_busy = true;
    month_names_ = "JanFebMarAprMayJunJulAugSepOctNovDec";
    const text::date today = sys::clock::today();
    for (int k = 0; k < 2; ++k) {
        date_selectors[3 * k]->set_text(text::mid(month_names_, (today.month - 1) * 3 + 1, 3));
        date_selectors[3 * k + 1]->set_text(text::str(today.day));
        date_selectors[3 * k + 2]->set_text(text::str(today.year));
    }
    sex->clear_items();
    sex->add_item("M");
    sex->add_item("F");
    sex->set_list_index(0);

    for (ui::text_box* b : {birthdate, expdate, name2, name3, address1, address2, city, state,
                            Zip, korbanum, telnum, club, bday, edate, rating, ittfrank, country,
                            findname})
        b->set_text("");
    dbltm->set_value(0);
    team->set_value(0);
    // The mark of an expired membership goes with the expiration date it was read from.
    ui::set_back_color(membership, screen_grey);
    remember_record_boxes();
    lookup_busy = was_busy;
}

void master::clear_clicked()
{
    if (settle_entry_work())
        clear_screen();
}

ui::stored_parts master::shown_parts() const
{
    // The events listed and the settings' fees; with a player, he and his entry, and the
    // membership types his entry may need; with the look-up list, the master list.
    ui::stored_parts shown = current_playernum <= 0
                                 ? ui::stored_parts{stored::events(), stored::settings()}
                                 : ui::stored_parts{stored::players(current_playernum), stored::entries(current_playernum),
                                                    stored::events(), stored::settings(), stored::memberships()};
    if (ui::is_shown(List1)) shown.push_back(stored::players());
    return shown;
}

namespace {

// A change of single events only: what it changes of the entry shown is the price its
// events charge (a whole table made again or imported is asked about).
bool changes_single_events(const ui::stored_change& c)
{
    return !c.parts.empty() && std::all_of(c.parts.begin(), c.parts.end(), [](const ui::stored_part& p) {
        return p.meets(stored::events()) && !p.key.empty();
    });
}

}  // namespace

bool master::settle_before_change(const ui::stored_change& c, const std::string& note)
{
    // A new player typed on the blank screen stands on nothing stored: it stays as typed.
    if (changes_single_events(c) || current_playernum <= 0) return true;
    return ui::stored_view::settle_before_change(c, note);
}

void master::changed_under_typing(const ui::stored_change& c)
{
    // What the screen shows from what is stored apart from the typing (the prices, the events
    // listed, the look-up list) shows as stored at once; a change of the player shown, or of
    // his entry, marks the caption. A blank screen shows nothing else.
    const long shown = current_playernum;
    bool prices = false;
    bool record = false;
    bool lookup = false;
    for (const ui::stored_part& p : c.parts) {
        if (p.meets(stored::events()) || p.meets(stored::settings()) || p.meets(stored::memberships())) {
            prices = true;
            // The events table written whole (made again, imported): the events entered
            // may be gone, so the screen says it changed, as for the player's own rows.
            if (p.meets(stored::events()) && p.key.empty() && shown > 0) record = true;
        } else if (p.meets(stored::players())) {
            lookup = true;
            if (shown > 0 && p.meets(stored::players(shown))) record = true;
        } else if (shown <= 0) {
            continue;
        } else if (p.meets(stored::entries()) && entry_.is_read()) {
            // Player Numbers gives the number the player plays under, which the screen does
            // not show and its save keeps: the entry is still as read.
            try {
                if (!entry_as_read_for_save(current_playernum, entry_.row())) record = true;
            } catch (...) {
                record = true;
            }
        } else {
            record = true;
        }
    }
    if (prices) show_stored_prices();
    if (lookup) lookup_again();
    if (record) ui::stored_view::changed_under_typing(c);
}

bool master::show_as_stored(const ui::stored_change& c, bool)
{
    // The typing kept across a change of single events, or on the blank screen across any
    // change: what the screen shows beside it (the prices, the events listed, the look-up
    // list) shown as stored.
    if ((changes_single_events(c) || current_playernum <= 0) && holds_typed_work()) {
        show_stored_prices();
        lookup_again();
        return true;
    }
    // The typed work was settled before: what the boxes hold now is what is stored, read
    // again, also where the change was not made (its typing dropped). The event lists keep
    // their picks and scroll, which are then as read.
    const long shown = current_playernum;
    if (shown <= 0) {
        clear_screen();
        return true;
    }
    if (!player_in_master_list(shown)) return false;
    bool as_loaded = false;
    {
        const ui::kept_list_view kept_listing(all_events, ui::kept_list_view::leading(2));
        const ui::kept_list_view kept_entered(play_events, ui::kept_list_view::leading(2));
        zero_rating_told_ = text::val(rating->text()) == 0;
        load_player(shown);
        zero_rating_told_ = false;
        // The settings' fees and the fee buttons, which a load takes as the screen shows them.
        if (current_playernum == shown) {
            as_loaded = !has_unsaved_entry_work();
            show_stored_prices();
        }
    }
    if (as_loaded) remember_entry_state();
    return true;
}

bool master::query_close()
{
    return settle_entry_work();
}

// ---- unsaved entry work ------------------------------------------------------------------

std::vector<QWidget*> master::record_controls() const
{
    return {name2,   name3,   address1, address2, city,   state,     Zip, country, korbanum,
            telnum,  club,    birthdate, rating,  expdate, ittfrank, sex, dbltm,   team};
}

void master::remember_entry_state()
{
    typed_.read_all_but(record_controls());
    // Named in the question as shown now: the name boxes may later hold a look-up.
    entry_player_ = text::trim(text::trim(name3->text()) + " " + text::trim(name2->text()));
}

void master::remember_record_boxes()
{
    shown_boxes_ = read_boxes();
    typed_.read(record_controls());
}

bool master::has_unsaved_entry_work() const
{
    // An entry that could not be loaded is not on the screen, so no work on it is either.
    return current_playernum > 0 && entry_.is_read() && typed_.changed_outside(record_controls());
}

bool master::has_unsaved_record_work(unsaved_scope scope) const
{
    if (scope == unsaved_scope::entry)
        return false;
    std::vector<QWidget*> boxes = record_controls();
    // The names that found the player being loaded, or a look-up typed over the player
    // shown (a Yes never stores it as his name, record_to_write), are the look-up's. Names
    // typed on a blank screen are a new player's.
    if (scope == unsaved_scope::all_but_names || (current_playernum > 0 && ui::is_shown(List1)))
        std::erase_if(boxes, [this](const QWidget* w) { return w == name2 || w == name3; });
    return typed_.changed_among(boxes);
}

bool master::settle_entry_work(unsaved_scope scope)
{
    const bool entry = has_unsaved_entry_work();
    const bool record = has_unsaved_record_work(scope);
    if (!entry && !record)
        return true;
    std::string question;
    if (current_playernum == 0) {
        const std::string typed = text::trim(text::trim(name3->text()) + " " + text::trim(name2->text()));
        question = "The new player " + (typed.empty() ? std::string("typed") : typed) +
                   " is not added.\n\nAdd the player first?";
    } else if (!record) {
        question = "The entry of " + entry_player_ + " has changes that are not saved.\n\nSave the entry first?";
    } else {
        question = std::string(entry ? "The player information and the entry of " : "The player information of ") +
                   entry_player_ + (entry ? " have" : " has") + " changes that are not saved.\n\nSave them first?";
    }
    // Names alone on the blank screen while the look-up list shows players they match are
    // as likely a look-up as a new player: Enter lets them go rather than adding a second
    // of a player listed. Anything else typed makes them a new player's, Yes by default.
    const bool only_a_look_up = current_playernum == 0 && ui::is_shown(List1) && List1->count() > 0 &&
                                !has_unsaved_record_work(unsaved_scope::all_but_names);
    // Where a Yes writes: the new player's row, or the player's row and his entry.
    const ui::stored_parts saved_to =
        current_playernum == 0
            ? ui::stored_parts{stored::players()}
            : ui::stored_parts{stored::players(current_playernum), stored::entries(current_playernum)};
    return ui::settle_unsaved_work(
        question,
        [this, entry, record, scope] {
            if (current_playernum == 0)
                return add_shown_player();
            // The entry is checked before the first write.
            std::optional<entry_row> e;
            if (entry && !(e = shown_entry_to_write()))
                return false;
            if (record && !write_shown_record(record_to_write(scope)))
                return false;
            if (e) {
                if (!store_entry(*e))
                    return false;
                ui::tell_done("Player Events Saved.");
            }
            return true;
        },
        // What is shown next replaces the changes; none is asked about again meanwhile.
        [this] {
            remember_entry_state();
            remember_record_boxes();
        },
        ui::icon::question, saved_to, only_a_look_up);
}

// ---- the entry ---------------------------------------------------------------------------

void master::load_entry(const std::string& typed_last)
{
    // However the load ends, what it shows is the entry as saved.
    struct remember {
        master* m;
        ~remember() { m->remember_entry_state(); }
    } remembered{this};
    set_figure(ratefee, "0.00");
    set_figure(feetotal, "0.00");
    for (int i = play_events->count() - 1; i >= 0; --i)
        return_to_listing(i);
    ui::set_back_color(membership, screen_grey);
    entry_.none();
    show_fees_caption();
    if (current_playernum == 0)
        return;
    // Until the whole stored entry is on the screen, nothing of it may be saved over it.
    entry_.not_read("The entry of " + text::trim(text::trim(name3->text()) + " " + text::trim(name2->text())),
                           "Load the player again once the file can be read.");

    // Everything the entry needs is read first; a table that cannot be opened then
    // leaves the entry area as it is.
    bool player_found = false;
    std::optional<entry_row> entry;
    std::optional<entry_row> stored_entry;
    std::optional<store::currency> member_amount;
    // The events are read with the rest: a failure then shows no figure of a half-loaded
    // entry (a payment without the fees it pays) behind its message.
    std::optional<std::map<int, event_terms>> events;
    try {
        std::optional<player_row> player;
        {
            auto players = open_players();
            player = find_player(players_rs, current_playernum);
        }
        if (player) {
            player_found = true;
            // What a save writes over, shown or not (a row of a player not marked entered).
            stored_entry = read_entry(current_playernum);
            if (player->tourn != 0)
                entry = stored_entry;
            if (entry && entry->membership >= 1)
                member_amount = membership_amount(*entry->membership);
            if (entry)
                events = read_event_terms();
        }
    } catch (...) {
        show_player_not_loaded(typed_last);
        ui::report_failure("The player's entry cannot be loaded.\n", {}, ui::icon::exclamation);
        return;
    }
    if (!player_found) {
        // Gone from the master list since his row was read: nothing of him is shown.
        show_player_not_loaded(typed_last);
        return;
    }

    if (entry) {
        partner->set_text(entry_text_box(entry->partner));
        notes->set_text(entry_text_box(entry->notes));
        totalpd->set_text(format_figure(entry->totalpaid, "##0.00"));
        signature->set_value(entry->signature ? 1 : 0);
        membership_type = entry->membership.value_or(0);
        if (entry->membership < 1) {
            membership->set_value(0);
        } else {
            membership->set_value(1);
            if (member_amount) {
                membership_fee = *member_amount;
                set_figure(Memberfee, format_cents(currency_cents(*member_amount), "###.00"));
            }
        }
        checkin->set_value(entry->chin <= 0 ? 0 : 2);

        // The stored events go back through Add Events, so their checks and fees are
        // worked out afresh. A code that names no event is passed over.
        for (int i = 0; i < all_events->count(); ++i)
            all_events->set_selected(i, false);
        for (int n : stored_event_numbers(entry->events, all_events->count()))
            all_events->set_selected(n - 1, true);
        if (!enter_selected_events(&*events)) {
            // The stored events are not on the screen: a save would drop them.
            show_player_not_loaded(typed_last);
            return;
        }

        adjust->set_text(format_figure(entry->adj, "###0.00"));
        for (int i = 0; i < fee_button_count; ++i) {
            but_misc[i]->set_value(text::val(fee_button_field(entry->misc_but, i)) != 0 ? 1 : 0);
            qty[i]->set_text(text::general_number(text::val(fee_button_field(entry->misc_qty, i))));
        }
        compute_misc_fees();
        but_late->set_value(entry->late ? 1 : 0);
    } else {
        partner->set_text("");
        notes->set_text("");
        totalpd->set_text("");
        signature->set_value(0);
        membership->set_value(0);
        membership_type = 0;
        adjust->set_text("0.00");
        checkin->set_value(0);
        but_late->set_value(0);
        for (int i = 0; i < fee_button_count; ++i) {
            but_misc[i]->set_value(0);
            qty[i]->set_text("");
        }
    }

    // The entry stands on the player and the entry as read: a change made to the player
    // since (an import), or to what the save writes over of the entry (a table made again),
    // refuses its save.
    entry_.read(stored_entry, {stored::players(current_playernum)},
                       "The entry of " + text::trim(text::trim(name3->text()) + " " + text::trim(name2->text())));
    show_fees_caption();
    set_button_mode();
    if (text::val(rating->text()) == 0 && !zero_rating_told_)
        ui::msgbox("Invalid rating... Please correct");
    mark_expired_membership();
}

void master::show_entry_not_loaded()
{
    for (int i = play_events->count() - 1; i >= 0; --i)
        return_to_listing(i);
    for (int i = 0; i < all_events->count(); ++i)
        all_events->set_selected(i, false);
    signature->set_value(0);
    membership->set_value(0);
    membership_type = 0;
    checkin->set_value(0);
    but_late->set_value(0);
    for (int i = 0; i < fee_button_count; ++i) {
        but_misc[i]->set_value(0);
        qty[i]->set_text("");
        qty[i]->hide();
    }
    partner->set_text("");
    notes->set_text("");
    totalpd->set_text("");
    adjust->set_text("");
    // Every figure empty: none of them is the player's.
    for (ui::label* f : {misc_fee, feetotal, latefee, ratefee, Memberfee, totalowe, amtdue})
        f->set_caption("");
    Label32->set_caption(amount_due_heading(0));
    Command4->hide();
    set_entry_area_enabled(false);
    show_fees_caption();
}

void master::show_player_not_loaded(const std::string& typed_last)
{
    // (A load that failed before the entry was read has not marked it yet.)
    if (entry_.is_read())
        entry_.not_read("The player's entry", "Load the player again once the file can be read.");
    current_playernum = 0;
    List1->clear_items();
    // Every box of the player emptied, the first name too: left filled, it would narrow
    // the next look-up to players of that first name.
    clear_record_boxes();
    const bool was_busy = lookup_busy;
    lookup_busy = true;
    name2->set_text(typed_last);
    lookup_busy = was_busy;
    remember_record_boxes();
    show_entry_not_loaded();
    // The entry area shows, closed to work, and none of the four command buttons does.
    hide_lookup_list();
    Command1->hide();
    name2->setFocus();
    name2->selectAll();
}

void master::show_fees_caption()
{
    Frame3->set_caption(entry_.is_read() ? "Fees" : "Entry not loaded");
}

void master::mark_expired_membership()
{
    const text::date today = sys::clock::today();
    const long now = today.year * 10000L + today.month * 100L + today.day;
    const long expires = date_box_number(expdate->text());
    if (expires != 0 && now > expires)
        ui::set_back_color(membership, expired_green);
}

player_boxes master::record_to_write(unsaved_scope scope) const
{
    player_boxes b = read_boxes();
    if (scope == unsaved_scope::all_but_names || ui::is_shown(List1)) {
        // The name boxes hold a look-up, never the player's new name.
        b.name2 = shown_boxes_.name2;
        b.name3 = shown_boxes_.name3;
    }
    return b;
}

void master::save_event_information()
{
    if (!ui::is_shown(Command3) || current_playernum <= 0)
        return;
    // All is checked before the first write: the entry, and then a typed change of the
    // player's record, which the blank screen after the save would drop. Yes stores it
    // first, No lets it go, Cancel keeps the screen as it is.
    const std::optional<entry_row> e = shown_entry_to_write();
    if (!e)
        return;
    if (has_unsaved_record_work(unsaved_scope::everything)) {
        const bool go_on = ui::settle_unsaved_work(
            "The player information of " + entry_player_ + " has changes that are not saved.\n\nSave them first?",
            [this] { return write_shown_record(record_to_write(unsaved_scope::everything)); }, [] {});
        if (!go_on)
            return;
    }
    if (!store_entry(*e))
        return;
    ui::msgbox("Player Events Saved.");
    clear_screen();
    ui::do_events();
    name2->setFocus();
}

std::optional<entry_row> master::shown_entry_to_write()
{
    // A write elsewhere that left every field the save writes over as read (Player Numbers)
    // does not stop it.
    bool as_read = true;
    if (entry_.is_read() && current_playernum > 0 &&
        !ui::attempt([&] { as_read = entry_as_read_for_save(current_playernum, entry_.row()); },
                     "The player's events were not saved.\n", {}, ui::icon::exclamation))
        return std::nullopt;
    if (!entry_.may_write(as_read))
        return std::nullopt;
    for (const auto& [box, typed] : {std::pair<const char*, std::string>{"Total Paid", totalpd->text()},
                                     std::pair<const char*, std::string>{"Adjustment", adjust->text()}}) {
        if (const std::string problem = typed_figure_problem(box, typed); !problem.empty()) {
            ui::msgbox(problem + " Nothing was saved.", ui::buttons::ok, ui::icon::exclamation);
            return std::nullopt;
        }
    }
    entry_row e;
    e.signature = signature->value() ? 1 : 0;
    e.membership = membership->value() ? membership_type : 0;
    e.partner = entry_text_field(partner->text());
    e.notes = entry_text_field(notes->text());
    e.totalpaid = number_text(totalpd->text());
    e.totaldue = shown_total_due();
    e.chin = checkin->value();
    e.adj = number_text(adjust->text());
    e.events = events_run(play_events->items());
    std::array<std::string, fee_button_count> bought, quantities;
    for (int i = 0; i < fee_button_count; ++i) {
        bought[i] = std::to_string(but_misc[i]->value());
        quantities[i] = qty[i]->text();
    }
    for (int i = 0; i < fee_button_count; ++i) {
        if (but_misc[i]->value() != 1)
            continue;
        const std::string problem = fee_quantity_problem(but_misc[i]->caption(), quantities[i]);
        if (!problem.empty()) {
            ui::msgbox(problem + " Nothing was saved.", ui::buttons::ok, ui::icon::exclamation);
            return std::nullopt;
        }
    }
    e.misc_but = fee_button_fields(bought);
    e.misc_qty = fee_button_fields(quantities);
    e.late = but_late->value() ? 1 : 0;

    if (const std::string problem = entry_problem(e); !problem.empty()) {
        ui::msgbox(problem + " Nothing was saved.", ui::buttons::ok, ui::icon::exclamation);
        return std::nullopt;
    }
    // An entry is never stored for a player gone from the master list since the load.
    bool listed = false;
    try {
        listed = player_in_master_list(current_playernum);
    } catch (...) {
        ui::report_failure("The player's events were not saved.\n", {}, ui::icon::exclamation);
        return std::nullopt;
    }
    if (!listed) {
        tell_player_gone();
        return std::nullopt;
    }
    return e;
}

void master::tell_player_gone()
{
    ui::msgbox(entry_player_ + " (player " + std::to_string(current_playernum) +
                   ") is no longer in the master list. Nothing was saved.",
               ui::buttons::ok, ui::icon::exclamation);
}

bool master::store_entry(const entry_row& e)
{
    std::optional<entry_row> written;
    const auto write = [&] {
        std::string problem;
        bool gone = false;
        try {
            store::action act;
            // The totals are worked out from the prices stored now, read in the save itself:
            // the screen shows them, and the entry stores the Total Owed they make.
            show_prices(read_stored_prices());
            entry_row row = e;
            row.totaldue = shown_total_due();
            problem = entry_problem(row);
            if (!problem.empty())
                act.rollback();
            else if (!(gone = !write_entry(current_playernum, row)))
                written = read_entry(current_playernum);
        } catch (...) {
            ui::report_failure("The player's events were not saved.\n", {}, ui::icon::exclamation);
            return false;
        }
        // Said once the tables are closed again.
        if (!problem.empty()) {
            ui::msgbox(problem + " Nothing was saved.", ui::buttons::ok, ui::icon::exclamation);
            return false;
        }
        if (gone) {
            tell_player_gone();
            return false;
        }
        return true;
    };
    // An entry saved without events it had takes the player out of them: every other
    // screen showing the entries hears of it first (a pair screen lists its entrants).
    std::optional<entry_row> stored_entry;
    if (!ui::attempt([&] { stored_entry = read_entry(current_playernum); }, "The player's events were not saved.\n",
                     {}, ui::icon::exclamation))
        return false;
    std::string left;
    if (stored_entry) {
        const std::vector<int> now = stored_event_numbers(e.events, 99);
        for (int n : stored_event_numbers(stored_entry->events, 99))
            if (std::find(now.begin(), now.end(), n) == now.end()) left += (left.empty() ? "" : ", ") + event_code(n);
    }
    const std::string player = entry_player_;
    const ui::stored_change c{{stored::entries(current_playernum)}, [player, left](const ui::stored_part&) {
                                  return "The entry of " + player + " is saved without " +
                                         (left.find(',') == std::string::npos ? "event " : "events ") + left + ".";
                              }};
    if (!(left.empty() ? write() : ui::change_stored(c, write, this)))
        return false;
    // What this screen wrote is what it shows.
    if (left.empty())
        entry_.saved(written);
    else
        entry_.read(written, {stored::players(current_playernum)}, "The entry of " + player);
    remember_entry_state();
    return true;
}

void master::show_help()
{
    const std::string lf2 = "\n\n";
    ui::msgbox(
        std::string("To find an existing player or enter a new player start typing in the last name box. ") +
        " As you type in a list of names will appear matching the letters typed. " +
        " If you have completed the last name you can start entering the first name and this will" +
        " narrow down the list further.  If the name is not found just tab or arrow to the address and " +
        " the list box will disappear and you can finish entering the new player.  If the player is in the list," +
        " just double click on the player and the player info will appear, ready for entering or changing" +
        " player info or event information.  You will not be able to save event info for a new player until the new player" +
        " has been added to the player list.  Make sure you save every time you make changes!" +
        lf2 +
        "To add events for a player highlight the event names in the events listing box and click the add events button. " +
        lf2 +
        " To remove events for a player highlight the events in the playing in box and click the remove events button. ");
}
