// The Player Entry Screen's controls and menus.
#include "players/screens/master.h"

#include "players/screens/master_parts.h"
#include "data/entry_row.h"
#include "data/player_row.h"
#include "data/tables.h"
#include "platform/print/metrics.h"
#include "platform/ui/dialogs.h"

#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QMenuBar>

using namespace master_parts;

// Lays out the screen's controls at fixed positions and ties their events to the methods that do
// the work. A name typed in the record row runs a look-up, a line picked from the list loads a
// player, and the entry area then takes events, fees and payments. The look-up list lies over the
// entry area, so the two are shown in turn. Changes to most fees run on through the total owed to
// the amount due. The menus call the same methods as the buttons, and an event filter covers the
// one record field whose focus is watched that way.
ui::label* master::field_label(const char* caption, int left, int top, int width)
{
    auto* l = add<ui::label>("", left, top, width, 240);
    l->set_caption(caption);
    ui::set_fore_color(l, Qt::red);
    return l;
}

// The caller keeps the returned pointer in a member, through which read_boxes and show_boxes later
// reach the box.
ui::text_box* master::record_box(const char* name, int left, int top, int width)
{
    auto* b = add<ui::text_box>(name, left, top, width, 285);
    ui::set_back_color(b, Qt::white);
    return b;
}

// Has to run before any method that reads or fills the screen, since those use the control members
// without testing them for null. Within it, a control is created before the loops and handlers
// that name it.
void master::build_controls()
{
    // ---- command row
    auto button = [this](const char* name, const char* caption, int left, int width) {
        auto* b = add<ui::command_button>(name, left, 120, width, 375);
        b->set_caption(caption);
        return b;
    };
    Command2 = button("Command2", "Clear", 120, 855);
    Command1 = button("Command1", "Add Player", 1560, 1215);
    chg = button("chg", "Change Player", 3360, 1440);
    Command3 = button("Command3", "Save Event Information", 5400, 2415);
    Command4 = button("Command4", "Membership", 8400, 1215);
    Exit = button("Exit", "Exit", 10200, 735);
    Command2->on_click([this] { clear_clicked(); });
    // add_player and change_player test for themselves that their button is shown, so a call that
    // reaches them by another way does nothing while the button is hidden.
    Command1->on_click([this] { add_player(); });
    chg->on_click([this] { change_player(); });
    Command3->on_click([this] { save_event_information(); });
    Command4->on_click([this] { pick_membership(); });
    Exit->on_click([this] { close_screen(); });

    // ---- first record row
    field_label("Last Name", 120, 600, 2055);
    name2 = record_box("name2", 120, 840, 2055);
    // The limits for name2, country, club and ittfrank are given by hand. These boxes are left out
    // of the kept_by table below, which would otherwise replace the limits with the field sizes.
    name2->set_max_length(20);
    field_label("First Name", 2280, 600, 1575);
    name3 = record_box("name3", 2280, 840, 1575);
    field_label("Address 1", 3960, 600, 2775);
    address1 = record_box("address1", 3960, 840, 2775);
    field_label("Address 2", 6840, 600, 2895);
    address2 = record_box("address2", 6840, 840, 2895);
    field_label("City", 9840, 600, 2055);
    city = record_box("city", 9840, 840, 2055);
    field_label("ST", 12000, 600, 495);
    state = record_box("state", 12000, 840, 495);
    field_label("Zip", 12600, 600, 735);
    Zip = record_box("Zip", 12600, 840, 735);
    field_label("Country", 13440, 600, 915);
    country = record_box("country", 13440, 840, 915);
    country->set_max_length(5);

    // ---- second record row
    field_label("KORBA #", 120, 1320, 855);
    korbanum = record_box("korbanum", 120, 1560, 855);
    field_label("Phone #", 1200, 1320, 1455);
    telnum = record_box("telnum", 1200, 1560, 1455);
    field_label("Club Name", 2760, 1320, 2055);
    club = record_box("club", 2760, 1560, 2055);
    club->set_max_length(13);
    Command7 = add<ui::command_button>("Command7", 5040, 1575, 495, 255);
    Command7->set_caption("Cal");
    field_label("Birth Date", 5640, 1320, 1335);
    birthdate = record_box("birthdate", 5640, 1560, 1335);
    field_label("Rating", 7320, 1320, 855);
    rating = record_box("rating", 7320, 1560, 855);
    Command8 = add<ui::command_button>("Command8", 8520, 1575, 495, 255);
    Command8->set_caption("Cal");
    field_label("Expiration Date", 9120, 1320, 1335);
    expdate = record_box("expdate", 9120, 1560, 1335);
    field_label("Sex", 10800, 1320, 495);
    // Shares the name Combo1 with the six hidden date selectors, which take indexes 0 to 5. The
    // list starts empty: show_boxes adds M and F the first time it finds no items, then selects 0
    // for M, 1 for F and -1 for anything else.
    sex = add<ui::combo_box>(ui::indexed("Combo1", 6), 10800, 1560, 735, 285);
    sex->set_style(ui::combo_box::style::fixed);
    field_label("Ittf Rank", 11640, 1320, 840);
    ittfrank = record_box("ittfrank", 11640, 1560, 495);
    ittfrank->set_max_length(4);
    dbltm = add<ui::check_box>("dbltm", 12480, 1320, 1800, 255);
    dbltm->set_caption("Doubles Pair");
    team = add<ui::check_box>("team", 12480, 1680, 1800, 255);
    team->set_caption("Team");

    // The dates are filled only through their "Cal" buttons.
    for (ui::text_box* d : {birthdate, expdate}) {
        // Locking stops typing but not set_text, which is how pick_date_into writes the chosen
        // date.
        d->set_locked(true);
        d->set_key_filter(ui::key_filter::nothing());
    }
    // The birth date bears on which entered events are marked, so they are marked again once the
    // new date is in the box. The expiration date needs no such step.
    Command7->on_click([this] {
        pick_date_into(birthdate);
        mark_entered_events();
    });
    Command8->on_click([this] { pick_date_into(expdate); });
    // The filter limits the characters, not the value: the range from 0 to max_rating is checked
    // when the record is added or changed, which answers bad_rating.
    rating->set_key_filter(ui::key_filter::digits_and_point());
    ittfrank->set_key_filter(ui::key_filter::digits());

    // A box takes no more than its field keeps (where the screen allows less, that).
    const struct {
        // The sizes are read from the players table definition, so a field made wider or narrower
        // there changes its box without an edit here.
        ui::text_box* box;
        const char* field;
    } kept_by[] = {{name3, player_fields::fname},       {address1, player_fields::address1},
                   {address2, player_fields::address2}, {city, player_fields::city},
                   {state, player_fields::state},       {Zip, player_fields::zip},
                   {korbanum, player_fields::korbanum}, {telnum, player_fields::telnum}};
    for (const auto& k : kept_by)
        k.box->set_max_length(text_field_size(players_table_def(), k.field));
    for (ui::text_box* b : {name2, name3, address1, address2, city, state, Zip, country,
                            korbanum, telnum, club})
        b->set_select_all_on_focus(true);
    // Moving on to any other field of the record puts the look-up list away.
    for (ui::text_box* b : {address1, address2, city, state, Zip, country, korbanum, telnum,
                            club, rating, ittfrank})
        b->on_got_focus([this] {
            // hide_lookup_list also shows the entry area again and resets the buttons, so it is
            // skipped when the list is already away. The name boxes are not in this loop because
            // typing in them is what fills the list.
            if (ui::is_shown(List1))
                hide_lookup_list();
        });
    // The sex box has its focus watched through eventFilter below, which puts the look-up list
    // away as the handlers above do for the text boxes.
    sex->installEventFilter(this);
    // The events entered are marked by the rating, age and sex the boxes show, as on
    // loading the player.
    rating->on_lost_focus([this] { mark_entered_events(); });
    sex->on_click([this] { mark_entered_events(); });
    for (ui::check_box* c : {dbltm, team})
        c->on_click([this] {
            if (ui::is_shown(List1))
                hide_lookup_list();
        });
    // Fires for text set by code as well as typed. name_changed returns at once while lookup_busy
    // is set, so code that rewrites the names without wanting a look-up must set that flag first,
    // as show_boxes does.
    name2->on_change([this] { name_changed(); });
    name3->on_change([this] { name_changed(); });
    // Escape while a name is typed puts the look-up list away, as it does on the list.
    // Enter while the list is away looks up what the name boxes hold now, afresh.
    for (ui::text_box* b : {name2, name3})
        b->on_key_press([this](int& key) {
            if (key == 27 && ui::is_shown(List1)) {
                // Zero swallows the key, so the box does not handle it as well.
                key = 0;
                hide_lookup_list();
            } else if (key == 13 && !ui::is_shown(List1)) {
                key = 0;
                // Called directly because Enter leaves the text as it was, so no change event
                // would start the look-up.
                name_changed();
            }
        });

    // ---- hidden working controls
    findname = add<ui::text_box>("findname", 0, 6600, 1000, 285);
    bday = add<ui::text_box>("bday", 1200, 6600, 1000, 285);
    edate = add<ui::text_box>("edate", 2400, 6600, 1000, 285);
    for (ui::text_box* h : {findname, bday, edate}) {
        h->hide();
        // Without a focus policy of none, the keyboard could still be sent to these working boxes
        // if they were ever shown.
        h->setFocusPolicy(Qt::NoFocus);
    }
    for (int i = 0; i < 6; ++i) {
        // The selectors stand 700 apart, so index 0 is at 3600 and index 5 at 7100. load_player
        // blanks their text for each player it loads.
        date_selectors[i] = add<ui::combo_box>(ui::indexed("Combo1", i), 3600 + 700 * i, 6600,
                                               600, 285);
        date_selectors[i]->set_style(ui::combo_box::style::editable);
        date_selectors[i]->hide();
    }

    // ---- entry area: the event lists
    auto plain_label = [this](const char* caption, int left, int top, int width) {
        auto* l = add<ui::label>("", left, top, width, 240);
        l->set_caption(caption);
        return l;
    };
    plain_label("Events Listing", 120, 2040, 2655);
    all_events = add<ui::list_box>("all_events", 120, 2280, 2655, 2400);
    plain_label("Selected Events", 4560, 2040, 2655);
    play_events = add<ui::list_box>("play_events", 4560, 2280, 2655, 2400);
    for (ui::list_box* l : {all_events, play_events}) {
        l->set_sorted(true);
        l->set_selection(ui::list_box::selection::simple);
    }
    // A double click moves the item clicked, when it is selected.
    all_events->on_double_click([this] {
        // The current line need not be a selected one, so both are tested. A line that is current
        // but not selected gives an empty list of indexes.
        const int i = all_events->list_index();
        if (!entry_loaded())
            return;
        enter_events(i >= 0 && all_events->selected(i) ? std::vector<int>{i} : std::vector<int>{});
    });
    play_events->on_double_click([this] {
        const int i = play_events->list_index();
        return_events(i >= 0 && play_events->selected(i) ? std::vector<int>{i} : std::vector<int>{});
    });
    add_events = add<ui::command_button>("add_events", 2880, 2760, 1575, 375);
    add_events->set_caption("Add Events >>");
    add_events->on_click([this] { add_selected_events(); });
    rem_events = add<ui::command_button>("rem_events", 2880, 3360, 1575, 375);
    rem_events->set_caption("<< Remove Events");
    rem_events->on_click([this] { remove_selected_events(); });
    // Built from the same refused_mark constant that the screen's files share, so the legend shows
    // the mark as it is defined there.
    Label33 = add<ui::label>("Label33", 4560, 4740, 2655, 255);
    Label33->set_caption(std::string(refused_mark) + " - An error with this event.");

    // ---- entry area: fee buttons, desk check boxes, partner and notes
    Frame4 = add<ui::frame>("Frame4", 7320, 1980, 4680, 3240);
    auto frame_label = [](ui::frame* fr, const char* caption, int left, int top, int width) {
        auto* lab = new ui::label(fr);
        lab->set_caption(caption);
        ui::screen::place(lab, left, top, width, 240);
        return lab;
    };
    frame_label(Frame4, "Description", 120, 240, 1800);
    frame_label(Frame4, "Qty.", 1860, 240, 600);
    for (int i = 0; i < fee_button_count; ++i) {
        // Rows are 255 apart: row 0 is at 480, row 1 at 735. No caption is set here, as
        // show_fee_buttons takes it from the settings, whose descriptions count from 1, so
        // but_misc[0] shows button_desc[1].
        but_misc[i] = add_in<ui::check_box>(Frame4, ui::indexed("but_misc", i), 120,
                                            480 + 255 * i, 1680, 255);
        qty[i] = add_in<ui::text_box>(Frame4, ui::indexed("qty", i), 1860, 480 + 255 * i, 495,
                                      255);
        // The index is captured by value because the handler runs long after the loop has ended. A
        // click shows or hides the quantity box, puts 1 in it if a checked button has no number
        // there, and refigures the fees.
        but_misc[i]->on_click([this, i] { fee_button_clicked(i); });
        qty[i]->on_lost_focus([this] { compute_misc_fees(); });
    }
    but_late = add_in<ui::check_box>(Frame4, "but_late", 2460, 480, 2160, 255);
    but_late->set_caption("Late Entry Fee");
    but_late->on_click([this] { late_fee_clicked(); });
    checkin = add_in<ui::check_box>(Frame4, "checkin", 2460, 780, 2160, 255);
    checkin->set_caption("Checked In");
    // The box has three values. checked_in_clicked turns a 1 into 2, the dimmed check that means
    // checked in, or into 0 when the value before the click was 2.
    checkin->on_click([this] { checked_in_clicked(); });
    membership = add_in<ui::check_box>(Frame4, "membership", 2460, 1080, 2160, 255);
    membership->set_caption("Membership Needed");
    // Also runs when code sets the box: pick_membership sets it to 1 and relies on this handler to
    // show the fee.
    membership->on_click([this] { membership_needed_clicked(); });
    signature = add_in<ui::check_box>(Frame4, "signature", 2460, 1380, 2160, 255);
    signature->set_caption("Signature Needed");
    frame_label(Frame4, "Partner", 2460, 1740, 2100);
    partner = add_in<ui::text_box>(Frame4, "partner", 2460, 1980, 2100, 285);
    partner->set_max_length(40);
    frame_label(Frame4, "Notes", 2460, 2340, 2100);
    notes = add_in<ui::text_box>(Frame4, "notes", 2460, 2580, 2100, 285);
    notes->set_max_length(40);

    // ---- entry area: the fees
    Frame3 = add<ui::frame>("Frame3", 12120, 1980, 2355, 3960);
    Frame3->set_caption("Fees");
    // Figures are labels, so they change only through code. Use set_figure where the totals must
    // follow, since setting the caption directly skips figure_changed.
    auto figure = [this, frame_label](const char* caption, const char* name, int top) {
        frame_label(Frame3, caption, 120, top, 1200);
        auto* l = add_in<ui::label>(Frame3, name, 1320, top, 915, 240);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    auto money_box = [this, frame_label](const char* caption, const char* name, int top) {
        frame_label(Frame3, caption, 120, top, 1200);
        // The box starts 30 above its caption and is 45 taller, so the two line up as one row.
        auto* b = add_in<ui::text_box>(Frame3, name, 1320, top - 30, 915, 285);
        b->setAlignment(Qt::AlignRight);
        ui::set_back_color(b, box_yellow);
        return b;
    };
    auto rule = [this](int top) {
        // The frame is the line's parent and deletes it, so no member keeps the pointer.
        auto* line = new QFrame(Frame3);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
        place(line, 120, top, 2115, 30);
    };
    feetotal = figure("Event Fees", "feetotal", 300);
    Memberfee = figure("Membership", "Memberfee", 630);
    // figure_changed has no branch for this figure, so a new value reaches the total only when
    // compute_total_owed runs afterwards, as show_prices makes it do.
    regist = figure("Registration", "regist", 960);
    latefee = figure("Late Fee", "latefee", 1290);
    misc_fee = figure("Misc. Fees", "misc_fee", 1620);
    adjust = money_box("Adjustment", "adjust", 1950);
    ratefee = figure("Rate Fee", "ratefee", 2280);
    rule(2580);
    totalowe = figure("Total Owed", "totalowe", 2670);
    totalpd = money_box("Total Paid", "totalpd", 3000);
    rule(3300);
    amtdue = figure("", "amtdue", 3390);
    // The heading is a control of its own, and the amtdue row has a blank caption, because
    // compute_amount_due changes the wording with the amount.
    Label32 = add_in<ui::label>(Frame3, "Label32", 120, 3390, 1200, 240);
    Label32->set_caption("Amt Due");

    // The money boxes take what is typed, however long: Save refuses an amount beyond what
    // the desk takes, naming it, rather than the box cutting it to another amount.
    // Cents follow a point or a decimal comma.
    adjust->set_key_filter(ui::key_filter{"0123456789-.,"});
    // The adjustment source keeps compute_total_owed from rewriting this box, which would disturb
    // the typing. The text is put in its two-decimal form when the focus leaves.
    adjust->on_change([this] { compute_total_owed(owed_source::adjustment); });
    adjust->on_lost_focus([this] { adjust->set_text(format_figure(adjust->text(), "##0.00")); });
    totalpd->set_key_filter(ui::key_filter{"0123456789.,"});
    // A payment does not alter what is owed, so only the amount due is refigured. With 50.00 owed
    // and 20.00 paid it shows 30.00, and it goes blank while the text is no acceptable amount.
    totalpd->on_change([this] { compute_amount_due(); });

    // ---- the look-up list, over the entry area
    List1 = add<ui::list_box>("List1", 120, 2040, 14055, 3000);
    List1->set_sorted(true);
    // A fixed-width font keeps the columns of the look-up lines in step.
    List1->setFont(ui::screen_font("Courier New", 8.25, true));
    List1->on_enter([this] {
        // Enter with nothing selected takes the first line, as the down arrow would.
        if (List1->list_index() < 0 && List1->count() > 0)
            List1->set_list_index(0);
        load_selected_player();
    });
    List1->on_key_press([this](int& key) {
        if (key == 27) {
            key = 0;
            hide_lookup_list();
            // Back in the last name box, where Enter looks up again; the focus would
            // otherwise pass to Clear, and Enter would clear the name typed.
            name2->setFocus();
        }
    });
    List1->on_double_click([this] { load_selected_player(); });
    Label16 = add<ui::label>("Label16", 5160, 5040, 3375, 255);
    // lookup_players swaps this caption for the failure text while the players cannot be read, and
    // puts it back after a look-up that succeeds.
    Label16->set_caption(lookup_caption);
    // The list covers the same area as the event lists and frames, so it and its caption are
    // brought to the front.
    List1->raise();
    Label16->raise();
    List1->hide();
    Label16->hide();
}

void master::build_menus()
{
    // Takes the address of the button member, not its value, so the button is looked up when the
    // item is chosen. The menu action then does nothing while the matching button is hidden.
    auto while_shown = [](ui::command_button* const* b, void (master::*op)(), master* self) {
        return [b, op, self] {
            if (ui::is_shown(*b))
                (self->*op)();
        };
    };
    auto item = [](const char* name, const char* caption, std::function<void()> action) {
        ui::menu_item m;
        m.name = name;
        m.caption = caption;
        m.action = std::move(action);
        return m;
    };
    // The letter after each & is the item's access key. A, C, L, S, D, R, M, H and X are taken, so
    // a new item needs another letter.
    ui::build_menus(
        menu_bar(),
        {
            item("add_player_menu", "&Add Player", while_shown(&Command1, &master::add_player, this)),
            item("change_player_menu", "&Change Player", while_shown(&chg, &master::change_player, this)),
            item("clear_menu", "C&lear Screen", [this] { clear_clicked(); }),
            item("save_event_menu", "&Save Event Information", [this] { save_event_information(); }),
            item("add_event_menu", "A&dd Event", [this] { add_selected_events(); }),
            item("remove_event_menu", "&Remove Event", [this] { remove_selected_events(); }),
            item("membership_menu", "&Membership", [this] { pick_membership(); }),
            item("help_menu", "&Help", [this] { show_help(); }),
            item("exit_menu", "E&xit", [this] { close_screen(); }),
        });
}

// Sees the events of objects that installed this screen as their filter, before those objects do.
bool master::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == sex && e->type() == QEvent::FocusIn && ui::is_shown(List1))
        hide_lookup_list();
    // The focus event is passed on rather than swallowed, so the box still takes the focus and the
    // base screen's own filtering goes on.
    return ui::screen::eventFilter(watched, e);
}
