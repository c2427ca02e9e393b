/*
 * Runs the screen on which a player's record and tournament entry are looked up, edited and saved.
 * Typing a name fills a list laid over the entry area; choosing a line goes through load_player,
 * which fills the record boxes, and load_entry, which rebuilds the event lists and fees.
 * current_playernum, 0 when no player is loaded, decides which buttons show. Changed fees flow
 * through set_figure into the total owed and from there into the amount due. lookup_busy must be
 * set while the code itself writes the name boxes, or that would start a look-up.
 */
#include "players/master.h"

#include "data/keys.h"
#include "data/open.h"
#include "data/settings.h"
#include "data/shared_state.h"
#include "players/fees.h"
#include "players/figures.h"
#include "players/lookup.h"
#include "platform/files/files.h"
#include "platform/print/metrics.h"
#include "platform/store/store.h"
#include "platform/text/text.h"
#include "platform/ui/clock.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/openers.h"
#include "shell/date_picker.h"

#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QMenuBar>

#include <stdexcept>

namespace {

const QColor screen_grey(224, 224, 224);
const QColor expired_green(0, 255, 0);
const QColor box_yellow(255, 255, 0);

// The superscript one that marks an event the player is not eligible for.
const char* const refused_mark = "\u00B9";

// A store or file failure in the program's words: what could not be done and the
// failure itself, which names the file.
void show_failure(const std::string& what, const std::exception& e)
{
    ui::msgbox(what + "\n" + e.what(), ui::buttons::ok, ui::icon::exclamation);
}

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
    // March 15, 2024 becomes 2024 * 10000 + 3 * 100 + 15 = 20240315. With the year in front, a
    // later date is always the greater number, so two dates compare with a plain >.
    return year * 10000 + month * 100 + day;
}

}  // namespace

master::master()
    : ui::screen("master")
{
    set_caption("Player Entry Screen");
    // The screen's font, met by a metric-compatible sans serif where it is not installed.
    QFont f;
    f.setFamilies({"MS Sans Serif", "Liberation Sans", "Arial"});
    f.setPointSizeF(8.25);
    f.setBold(true);
    setFont(f);
    ui::set_back_color(client(), screen_grey);
    // The menus come first, while the buttons do not exist yet; build_menus allows for this by
    // keeping the addresses of the button pointers and not their values.
    build_menus();
    build_controls();
    set_client_size_twips(14595, 6120);
    setFixedSize(size());

    // Load: the look-up list covers the entry area, and the screen starts empty.
    place(List1, 120, 2040, 14055, 3000);
    // This needs every control in place, as it writes to nearly all of them. It also lists the
    // events and shows the registration fee, so a new screen and a cleared one start the same way.
    clear_screen();
}

ui::label* master::field_label(const char* caption, int left, int top, int width)
{
    auto* l = add<ui::label>("", left, top, width, 240);
    l->set_caption(caption);
    ui::set_fore_color(l, Qt::red);
    return l;
}

ui::text_box* master::record_box(const char* name, int left, int top, int width)
{
    auto* b = add<ui::text_box>(name, left, top, width, 285);
    ui::set_back_color(b, Qt::white);
    return b;
}

// Creates the controls in screen order and connects each to its handler. The look-up list is made
// last because it lies over the entry area. Positions are in twips, and several names carry an
// index ("but_misc", "qty", "Combo1") that matches the place in the member array, apart from the
// sex box, which is "Combo1" number 6.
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
    Command2->on_click([this] { clear_screen(); });
    Command1->on_click([this] { add_player(); });
    chg->on_click([this] { change_player(); });
    Command3->on_click([this] { save_event_information(); });
    Command4->on_click([this] { pick_membership(); });
    Exit->on_click([this] { close_screen(); });

    // ---- first record row
    field_label("Last Name", 120, 600, 2055);
    name2 = record_box("name2", 120, 840, 2055);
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
        d->set_locked(true);
        d->set_key_filter(ui::key_filter::nothing());
    }
    Command7->on_click([this] { pick_date_into(birthdate); });
    Command8->on_click([this] { pick_date_into(expdate); });
    rating->set_key_filter(ui::key_filter::digits_and_point(true));
    ittfrank->set_key_filter(ui::key_filter::digits(true));

    for (ui::text_box* b : {name2, name3, address1, address2, city, state, Zip, country,
                            korbanum, telnum, club})
        b->set_select_all_on_focus(true);
    // Moving on to any other field of the record puts the look-up list away.
    for (ui::text_box* b : {address1, address2, city, state, Zip, country, korbanum, telnum,
                            club, rating, ittfrank})
        b->on_got_focus([this] {
            // The test matters after Clear, when the command buttons are hidden. hide_lookup_list
            // ends by setting the buttons again, so without the test just entering a box would
            // bring up Add Player before a name was typed.
            if (ui::is_shown(List1))
                hide_lookup_list();
        });
    // The combo box reports its focus through the event filter of this screen; eventFilter does
    // for it what the focus handlers above do for the text boxes.
    sex->installEventFilter(this);
    for (ui::check_box* c : {dbltm, team})
        c->on_click([this] {
            if (ui::is_shown(List1))
                hide_lookup_list();
        });
    name2->on_change([this] { name_changed(); });
    name3->on_change([this] { name_changed(); });

    // ---- hidden working controls
    findname = add<ui::text_box>("findname", 0, 6600, 1000, 285);
    bday = add<ui::text_box>("bday", 1200, 6600, 1000, 285);
    edate = add<ui::text_box>("edate", 2400, 6600, 1000, 285);
    for (ui::text_box* h : {findname, bday, edate}) {
        h->hide();
        h->setFocusPolicy(Qt::NoFocus);
    }
    // Six selectors form two groups of month, day and year: 0 to 2 and 3 to 5. clear_screen sets
    // both groups to today.
    for (int i = 0; i < 6; ++i) {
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
        // Sorting means that an item added does not stay at the end but goes to its place by text.
        // An index into either list is therefore good only until the next add or remove.
        l->set_sorted(true);
        l->set_selection(ui::list_box::selection::simple);
    }
    // A double click moves the item clicked, when it is selected.
    all_events->on_double_click([this] {
        const int i = all_events->list_index();
        // An item that is not selected gives an empty list. enter_events then moves nothing but
        // still reads the events and works out the fees again.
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
    Label33 = add<ui::label>("Label33", 4560, 4740, 2655, 255);
    Label33->set_caption(std::string(refused_mark) + " - An error with this event.");

    // ---- entry area: fee buttons, desk check boxes, partner and notes
    Frame4 = add<ui::frame>("Frame4", 7320, 1980, 4680, 3240);
    auto frame_label = [](ui::frame* fr, const char* caption, int left, int top, int width) {
        // The frame is the label's Qt parent and deletes it, so the pointer need not be kept.
        auto* lab = new ui::label(fr);
        lab->set_caption(caption);
        ui::screen::place(lab, left, top, width, 240);
        return lab;
    };
    frame_label(Frame4, "Description", 120, 240, 1800);
    frame_label(Frame4, "Qty.", 1860, 240, 600);
    for (int i = 0; i < fee_button_count; ++i) {
        but_misc[i] = add_in<ui::check_box>(Frame4, ui::indexed("but_misc", i), 120,
                                            480 + 255 * i, 1680, 255);
        qty[i] = add_in<ui::text_box>(Frame4, ui::indexed("qty", i), 1860, 480 + 255 * i, 495,
                                      255);
        // The index is captured by value, because the loop variable is gone by the time a click
        // arrives. The quantity has no change handler: its fee is worked out when the box loses
        // focus, and code that sets a quantity must call compute_misc_fees itself.
        but_misc[i]->on_click([this, i] { fee_button_clicked(i); });
        qty[i]->on_lost_focus([this] { compute_misc_fees(); });
    }
    but_late = add_in<ui::check_box>(Frame4, "but_late", 2460, 480, 2160, 255);
    but_late->set_caption("Late Entry Fee");
    but_late->on_click([this] { late_fee_clicked(); });
    checkin = add_in<ui::check_box>(Frame4, "checkin", 2460, 780, 2160, 255);
    checkin->set_caption("Checked In");
    checkin->on_click([this] { checked_in_clicked(); });
    membership = add_in<ui::check_box>(Frame4, "membership", 2460, 1080, 2160, 255);
    membership->set_caption("Membership Needed");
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
    // Makes a caption and a right-aligned figure in the fees frame. The figures are labels and
    // send no change event of their own, so a figure that feeds a total has to be written with
    // set_figure for the total to follow.
    auto figure = [this, frame_label](const char* caption, const char* name, int top) {
        frame_label(Frame3, caption, 120, top, 1200);
        auto* l = add_in<ui::label>(Frame3, name, 1320, top, 915, 240);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    auto money_box = [this, frame_label](const char* caption, const char* name, int top) {
        frame_label(Frame3, caption, 120, top, 1200);
        auto* b = add_in<ui::text_box>(Frame3, name, 1320, top - 30, 915, 285);
        b->setAlignment(Qt::AlignRight);
        ui::set_back_color(b, box_yellow);
        return b;
    };
    auto rule = [this](int top) {
        auto* line = new QFrame(Frame3);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
        place(line, 120, top, 2115, 30);
    };
    feetotal = figure("Event Fees", "feetotal", 300);
    Memberfee = figure("Membership", "Memberfee", 630);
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
    Label32 = add_in<ui::label>(Frame3, "Label32", 120, 3390, 1200, 240);
    Label32->set_caption("Amt Due");

    adjust->set_key_filter(ui::key_filter{"0123456789-.", false});
    // Each keystroke updates the total, but the text is put into its money format only when the
    // box loses focus. Formatting during typing would rewrite a half-typed amount under the user's
    // hands.
    adjust->on_change([this] { compute_total_owed(owed_source::adjustment); });
    adjust->on_lost_focus([this] { adjust->set_text(format_figure(adjust->text(), "##0.00")); });
    totalpd->set_key_filter(ui::key_filter::digits_and_point(true));
    totalpd->on_change([this] { compute_amount_due(); });

    // ---- the look-up list, over the entry area
    List1 = add<ui::list_box>("List1", 120, 2040, 14055, 3000);
    List1->set_sorted(true);
    // The look-up lines are laid out by padding with blanks, so their columns stand under each
    // other only in a fixed-width font.
    QFont mono(print::resolve_font_family("Courier New").c_str());
    mono.setPointSizeF(8.25);
    mono.setBold(true);
    List1->setFont(mono);
    List1->on_enter([this] {
        // Enter with nothing selected takes the first line, as the down arrow would.
        if (List1->list_index() < 0 && List1->count() > 0)
            List1->set_list_index(0);
        load_selected_player();
    });
    List1->on_key_press([this](int& key) {
        if (key == 27) {
            // Setting the key to 0 uses up the Escape key, so that it does nothing beyond putting
            // the list away.
            key = 0;
            hide_lookup_list();
        }
    });
    List1->on_double_click([this] { load_selected_player(); });
    Label16 = add<ui::label>("Label16", 5160, 5040, 3375, 255);
    Label16->set_caption("Double Click Name to Select");
    // The list and its hint share their space with the event lists and frames, so they are raised
    // above them and stay hidden until a name is typed.
    List1->raise();
    Label16->raise();
    List1->hide();
    Label16->hide();
}

void master::build_menus()
{
    // Wraps a menu action so that it runs only while its button is shown. The lambda keeps the
    // address of the button member, which is still unset when the menus are built, and reads the
    // pointer when the item is chosen. Capturing the pointer itself here would keep the unset
    // value.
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
    ui::build_menus(
        menu_bar(),
        {
            item("add_player_menu", "&Add Player", while_shown(&Command1, &master::add_player, this)),
            item("change_player_menu", "&Change Player", while_shown(&chg, &master::change_player, this)),
            item("clear_menu", "C&lear Screen", [this] { clear_screen(); }),
            item("save_event_menu", "&Save Event Information", [this] { save_event_information(); }),
            item("add_event_menu", "A&dd Event", [this] { add_selected_events(); }),
            item("remove_event_menu", "&Remove Event", [this] { remove_selected_events(); }),
            item("membership_menu", "&Membership", [this] { pick_membership(); }),
            item("help_menu", "&Help", [this] { show_help(); }),
            item("exit_menu", "E&xit", [this] { close_screen(); }),
        });
}

// Puts the look-up list away when the sex box takes the focus. The event is still passed to the
// base class, so the combo box handles its focus as usual.
bool master::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == sex && e->type() == QEvent::FocusIn && ui::is_shown(List1))
        hide_lookup_list();
    return ui::screen::eventFilter(watched, e);
}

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

// Writes a record into the boxes. It does not touch current_playernum or the remembered dates; a
// caller that makes the record the current one sets those itself.
void master::show_boxes(const player_boxes& b)
{
    // The screen's own rewrite of the names starts no look-up.
    const bool was_busy = lookup_busy;
    lookup_busy = true;
    name2->set_text(b.name2);
    name3->set_text(b.name3);
    // The earlier value is put back and not simply false, because load_player calls this with
    // lookup_busy already set and relies on it staying set until it has finished.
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
    // The items were added as M then F, so "M" is index 0 and "F" is 1. Any other stored value
    // selects nothing, and read_boxes then takes whatever text the box shows.
    sex->set_list_index(b.sex == "F" ? 1 : b.sex == "M" ? 0 : -1);
    dbltm->set_value(b.dbltm);
    team->set_value(b.team);
}

// ---- modes -------------------------------------------------------------------------------

void master::set_entry_area_enabled(bool on)
{
    // Disabling a frame disables the controls inside it, so the fee buttons, the partner, the
    // notes and the money boxes need no mention here.
    for (QWidget* w : std::initializer_list<QWidget*>{all_events, play_events, Frame3, Frame4})
        w->setEnabled(on);
}

// Derives the buttons from current_playernum alone: Add Player without a loaded player, the other
// three with one. Callers must therefore set current_playernum before calling this or
// hide_lookup_list.
void master::set_button_mode()
{
    const bool loaded = current_playernum > 0;
    Command1->setVisible(!loaded);
    chg->setVisible(loaded);
    Command3->setVisible(loaded);
    Command4->setVisible(loaded);
    set_entry_area_enabled(loaded);
}

// Covers the entry area with the look-up list and hides all that lies there, along with the
// command buttons other than Clear and Exit. As several actions test whether their button is
// shown, they are also out of reach while the list is up.
void master::show_lookup_list()
{
    List1->show();
    Label16->show();
    for (QWidget* w : std::initializer_list<QWidget*>{
             Command1, chg, Command3, Command4, all_events, play_events, Frame3, Frame4, Label33,
             add_events, rem_events})
        w->hide();
}

// The counterpart of show_lookup_list. The command buttons are not simply shown again but chosen
// by set_button_mode, because a player may have been loaded in the meantime.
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
    // Both name boxes report each change here, including changes made by the code. While
    // lookup_busy is set those are ignored, so loading or clearing a player does not open the
    // list.
    if (lookup_busy)
        return;
    show_lookup_list();
    findname->set_text(lookup_text(name2->text(), name3->text()));
    lookup_players();
    ui::do_events();
}

// Refills the list from the text in findname. lookup_busy is reset on the failure path as well;
// left set, it would make name_changed ignore all further typing.
void master::lookup_players()
{
    lookup_busy = true;
    List1->clear_items();
    try {
        // The leading :: picks the free function from lookup.h. Without it the name would mean
        // this member function, which takes no text.
        for (const std::string& line : ::lookup_players(findname->text()))
            List1->add_item(line);
    } catch (const std::exception& e) {
        lookup_busy = false;
        show_failure("The player list cannot be searched.", e);
        return;
    }
    lookup_busy = false;
}

// Turns the selected line into a player number. With no line selected it passes 0, and the screen
// then ends up with no player loaded unless the table has a row numbered 0.
void master::load_selected_player()
{
    load_player(List1->list_index() >= 0 ? lookup_line_playernum(List1->text()) : 0);
}

void master::load_player(long number)
{
    // The row is read before anything on the screen changes, so a table that cannot be
    // opened leaves the screen as it was.
    std::optional<player_boxes> found;
    try {
        auto players = open_players();
        players_rs.seek("=", number);
        if (!players_rs.no_match())
            found = boxes_of_row(players_rs);
    } catch (const std::exception& e) {
        show_failure("The player cannot be loaded.", e);
        return;
    }

    // The number is 0 until a row is known to exist. If none was found, the boxes keep what they
    // showed, the buttons go to the mode for a new player and load_entry stops early.
    current_playernum = 0;
    lookup_busy = true;
    sex->set_list_index(-1);
    for (ui::combo_box* c : date_selectors)
        c->set_text("");
    if (found) {
        current_playernum = number;
        show_boxes(*found);
        // The dates as loaded are the baseline for change_player, which tells the store only those
        // dates as changed that differ from these.
        shown_birthdate_ = found->birthdate;
        shown_expdate_ = found->expdate;
        Command1->hide();
    }
    lookup_busy = false;
    // current_playernum is settled by now, so the right buttons come up. The entry is loaded after
    // that, as it writes to the event lists and frames that this call shows again.
    hide_lookup_list();
    load_entry();
}

// ---- Clear -------------------------------------------------------------------------------

void master::clear_screen()
{
    List1->clear_items();
    current_playernum = 0;
    // The name boxes are emptied below, and each would otherwise open the look-up list through
    // name_changed.
    lookup_busy = true;

    month_names_ = "JanFebMarAprMayJunJulAugSepOctNovDec";
    const QDate today = ui::clock::today();
    for (int k = 0; k < 2; ++k) {
        // The names are three letters each in one string, counted from 1. March gives (3 - 1) * 3
        // + 1 = 7, and the three characters from 7 are "Mar"; January gives 1.
        date_selectors[3 * k]->set_text(text::mid(month_names_, (today.month() - 1) * 3 + 1, 3));
        date_selectors[3 * k + 1]->set_text(text::str(today.day()));
        date_selectors[3 * k + 2]->set_text(text::str(today.year()));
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
    shown_birthdate_.clear();
    shown_expdate_.clear();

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
    // The registration fee is not among the figures that figure_changed follows, so setting its
    // caption changes no total. compute_total_owed further down takes it in.
    regist->set_caption(format_cents(dollars_cents(tournament_settings.registration_fee), "###.00"));

    for (int i = 0; i < fee_button_count; ++i) {
        // The settings count the button descriptions from 1 and the controls from 0, so button 0
        // takes description 1. A button with a blank description is hidden.
        const std::string desc = tournament_settings.button_desc[i + 1];
        if (!text::rtrim(settings_text(desc)).empty()) {
            but_misc[i]->set_caption(settings_text(desc));
            but_misc[i]->show();
        } else {
            but_misc[i]->hide();
        }
        // A quantity shows only while its button is checked.
        qty[i]->hide();
    }

    for (QWidget* w : std::initializer_list<QWidget*>{Command1, chg, Command3, Command4})
        w->hide();
    compute_total_owed(owed_source::clear);
    set_entry_area_enabled(false);

    ui::do_events();
    // The constructor also comes through here, before the screen is shown, and then the focus is
    // left alone.
    if (isVisible())
        name2->setFocus();
}

// Appends one item per event, with the number in front. The rest of the screen identifies an event
// by the first two characters of its item, so that front part must stay in place. A failure is
// shown and leaves the items added so far.
void master::fill_event_listing()
{
    try {
        auto events = open_events();
        for (; !events_rs.eof(); events_rs.move_next())
            all_events->add_item(event_code(static_cast<int>(events_rs.get("EventNum").as_int())) +
                                 " - " + events_rs.get("EventName").as_text());
    } catch (const std::exception& e) {
        show_failure("The events cannot be listed.", e);
    }
}

// ---- the entry ---------------------------------------------------------------------------

void master::load_entry()
{
    set_figure(ratefee, "0.00");
    set_figure(feetotal, "0.00");
    // All entered events of the previous player go back to the listing before the new entry is
    // read. Counting down keeps the remaining indexes valid as items are removed.
    for (int i = play_events->count() - 1; i >= 0; --i)
        return_to_listing(i);
    // The colour may still be green from a player whose membership had expired;
    // mark_expired_membership sets it again at the end if need be.
    ui::set_back_color(membership, screen_grey);
    if (current_playernum == 0)
        return;

    // Everything the entry needs is read first; a table that cannot be opened then
    // leaves the entry area as it is.
    bool player_found = false;
    std::optional<entry_record> entry;
    std::optional<double> member_amount;
    try {
        auto players = open_players();
        players_rs.seek("=", current_playernum);
        if (!players_rs.no_match()) {
            player_found = true;
            // The entry is read only when the player's tourn field is nonzero. Otherwise entry
            // stays empty and the branch for a player without an entry blanks the fields below.
            if (players_rs.get("tourn").as_int() != 0)
                entry = read_entry(current_playernum);
            if (entry && entry->membership >= 1)
                member_amount = membership_amount(entry->membership);
        }
    } catch (const std::exception& e) {
        show_failure("The player's entry cannot be loaded.", e);
        return;
    }
    if (!player_found)
        return;

    if (entry) {
        partner->set_text(entry_text_box(entry->partner));
        notes->set_text(entry_text_box(entry->notes));
        totalpd->set_text(format_figure(entry->totalpaid, "##0.00"));
        signature->set_value(entry->signature ? 1 : 0);
        // The type is set before the box is checked. Checking the box runs
        // membership_needed_clicked, which opens the membership picker when the type is still 0.
        membership_type = entry->membership;
        if (entry->membership < 1) {
            membership->set_value(0);
        } else {
            membership->set_value(1);
            if (member_amount) {
                // This follows the checking of the box because the click handler sets
                // membership_fee back to 0.
                membership_fee = static_cast<float>(*member_amount);
                set_figure(Memberfee, format_cents(dollars_cents(*member_amount), "###.00"));
            }
        }
        // The box has three values, and 2 is the one that means checked in. A stored value of 0 or
        // less clears the box and any other shows as 2.
        checkin->set_value(entry->chin <= 0 ? 0 : 2);

        // The stored events go back through Add Events, so their checks and fees are
        // worked out afresh. A code that names no event is passed over.
        for (int i = 0; i < all_events->count(); ++i)
            all_events->set_selected(i, false);
        // Event number n is selected at index n - 1, so number 7 is the item at 6. That relies on
        // a full listing in number order from 1 without gaps, which is why the entered events were
        // returned first.
        for (int n : stored_event_numbers(entry->events, all_events->count()))
            all_events->set_selected(n - 1, true);
        add_selected_events();

        adjust->set_text(format_figure(entry->adj, "###0.00"));
        for (int i = 0; i < fee_button_count; ++i) {
            but_misc[i]->set_value(text::val(fee_button_field(entry->misc_but, i)) != 0 ? 1 : 0);
            // The quantity comes after the check box, whose click handler puts "1" into a quantity
            // that is not a number. Setting it here replaces that default with the stored
            // quantity, and compute_misc_fees below then counts it.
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

    if (text::val(rating->text()) == 0)
        ui::msgbox("Invalid rating... Please correct");
    mark_expired_membership();
}

// Colours the membership box green when the expiration date has passed. A membership is still good
// on its last day: with 20240315 for both dates the test is false, and it turns true on 20240316.
// A box without a date gives 0 and is never marked.
void master::mark_expired_membership()
{
    const QDate today = ui::clock::today();
    const long now = today.year() * 10000L + today.month() * 100L + today.day();
    const long expires = date_box_number(expdate->text());
    if (expires != 0 && now > expires)
        ui::set_back_color(membership, expired_green);
}

// Gathers the entry area into one record, checks it and writes it for the current player. The menu
// item calls this without a test of its own, so the first lines make sure that a player is loaded
// and the look-up list is not up.
void master::save_event_information()
{
    if (!ui::is_shown(Command3) || current_playernum <= 0)
        return;

    entry_record e;
    e.signature = signature->value() ? 1 : 0;
    // A type picked earlier may still be remembered while the box is unchecked; the entry then
    // stores 0, which load_entry reads as no membership.
    e.membership = membership->value() ? membership_type : 0;
    e.partner = entry_text_field(partner->text());
    e.notes = entry_text_field(notes->text());
    e.totalpaid = number_text(totalpd->text());
    // The amount stored as due is the total owed before payment and not the amount due shown on
    // the screen. What was paid is stored beside it in totalpaid.
    e.totaldue = number_text(totalowe->caption());
    e.chin = checkin->value();
    e.adj = number_text(adjust->text());
    e.events = events_run(play_events->items());
    std::array<std::string, fee_button_count> bought, quantities;
    for (int i = 0; i < fee_button_count; ++i) {
        bought[i] = std::to_string(but_misc[i]->value());
        quantities[i] = qty[i]->text();
    }
    // The states and the quantities are each packed into one field, in button order. load_entry
    // takes them apart again with fee_button_field, by the same index.
    e.misc_but = fee_button_fields(bought);
    e.misc_qty = fee_button_fields(quantities);
    e.late = but_late->value() ? 1 : 0;

    // An empty text means that the entry can be stored. The check stands before the write, and on
    // a problem or a failed write the screen is not cleared, so the user can correct the input and
    // save again.
    if (const std::string problem = entry_problem(e); !problem.empty()) {
        ui::msgbox(problem + " Nothing was saved.", ui::buttons::ok, ui::icon::exclamation);
        return;
    }
    try {
        write_entry(current_playernum, e);
    } catch (const std::exception& ex) {
        show_failure("The player's events were not saved.", ex);
        return;
    }
    ui::msgbox("Player Events Saved.");
    clear_screen();
    ui::do_events();
    name2->setFocus();
}

// ---- the master record -------------------------------------------------------------------

void master::add_player()
{
    if (!ui::is_shown(Command1))
        return;
    player_boxes b = read_boxes();
    add_result r;
    try {
        r = ::add_player(b);
    } catch (const std::exception& e) {
        show_failure("The player was not added.", e);
        return;
    }
    switch (r.outcome) {
    case record_outcome::blank_name:
        ui::msgbox("Player name cannot be blank");
        name2->setFocus();
        return;
    case record_outcome::duplicate:
        ui::msgbox("Player already exists in the master database.");
        return;
    case record_outcome::bad_rating:
        ui::msgbox("The rating must be a number from 0 to " + std::to_string(max_rating) + ".");
        rating->setFocus();
        return;
    case record_outcome::not_found:
    case record_outcome::done:
        break;
    }
    // From here on the new player counts as loaded, so his events can be entered at once. The
    // dates just stored become the baseline for a later change_player.
    current_playernum = r.playernum;
    show_boxes(b);
    shown_birthdate_ = b.birthdate;
    shown_expdate_ = b.expdate;
    Command1->hide();
    chg->show();
    Command3->show();
    Command4->show();
    set_entry_area_enabled(true);
    ui::msgbox("Player Added.");
}

// Saves the record boxes of the loaded player and, once saved, clears the screen. On a refusal or
// a failure everything stays as typed. The event entry is not saved here; save_event_information
// does that.
void master::change_player()
{
    if (!ui::is_shown(chg) || current_playernum == 0)
        return;
    player_boxes b = read_boxes();
    // A date counts as changed when its box text differs from what was shown at loading, so a date
    // the user did not pick anew is passed on as unchanged.
    const date_changes changed{b.birthdate != shown_birthdate_, b.expdate != shown_expdate_};
    record_outcome r;
    try {
        r = ::change_player(current_playernum, b, changed);
    } catch (const std::exception& e) {
        show_failure("The player's information was not saved.", e);
        return;
    }
    switch (r) {
    case record_outcome::blank_name:
        ui::msgbox("Player Name cannot be blank");
        name2->setFocus();
        return;
    case record_outcome::bad_rating:
        ui::msgbox("The rating must be a number from 0 to " + std::to_string(max_rating) + ".");
        rating->setFocus();
        return;
    case record_outcome::not_found:
        ui::msgbox("The player is no longer in the master database. Nothing was saved.",
                   ui::buttons::ok, ui::icon::exclamation);
        return;
    case record_outcome::duplicate:
    case record_outcome::done:
        break;
    }
    show_boxes(b);
    ui::msgbox("Player Information Saved.");
    clear_screen();
}

void master::pick_date_into(ui::text_box* box)
{
    // calendar_date carries the date both ways: the box's text goes in before pick_date, and what
    // it holds afterwards goes back into the box. It is emptied at the end so that the next use
    // does not start from this date.
    calendar_date = box->text();
    pick_date();
    ui::do_events();
    box->set_text(calendar_date);
    calendar_date.clear();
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

// ---- money figures -----------------------------------------------------------------------

void master::set_figure(ui::label* figure, const std::string& t)
{
    // Stopping at an unchanged text keeps the chain of recalculations from running for nothing.
    // The caption is written before figure_changed is called because the totals are worked out
    // from the captions.
    if (figure->caption() == t)
        return;
    figure->set_caption(t);
    figure_changed(figure);
}

// Passes a change on to whatever is computed from that figure. The fee parts lead to totalowe, and
// totalowe leads to the amount due. The rate fee and registration have no branch, so code that
// changes them must call compute_total_owed itself.
void master::figure_changed(ui::label* figure)
{
    if (figure == totalowe)
        compute_amount_due();
    else if (figure == latefee)
        compute_total_owed(owed_source::late_fee);
    else if (figure == feetotal || figure == misc_fee || figure == Memberfee)
        compute_total_owed(owed_source::figure);
}

// Adds up the total afresh from the texts on the screen, so it does not matter which part changed.
// The parameter only decides whether the adjustment box is reformatted afterwards.
void master::compute_total_owed(owed_source why)
{
    owed_terms t;
    t.event_fees = figure_cents(feetotal->caption());
    t.late_fee = figure_cents(latefee->caption());
    t.misc_fees = figure_cents(misc_fee->caption());
    t.rate_fee = figure_cents(ratefee->caption());
    t.membership = figure_cents(Memberfee->caption());
    t.registration = figure_cents(regist->caption());
    t.adjustment = figure_cents(adjust->text());
    set_figure(totalowe, format_cents(total_owed(t), "##0.00"));
    // Reformatting fires the box's change handler, which calls back with owed_source::adjustment.
    // That source is left out of the test, so the calls end there and a user typing in the box
    // keeps his text as typed.
    if (why == owed_source::figure || why == owed_source::events)
        adjust->set_text(format_figure(adjust->text(), "##0.00"));
}

void master::compute_amount_due()
{
    // Owed 45.00 and paid 20.00 give 4500 - 2000 = 2500 cents, shown as 25.00. A payment above the
    // total makes the amount negative, and the heading is chosen from the amount shown.
    const cents due = figure_cents(totalowe->caption()) - figure_cents(totalpd->text());
    set_figure(amtdue, format_cents(due, "##0.00"));
    Label32->set_caption(amount_due_heading(figure_cents(amtdue->caption())));
}

void master::compute_misc_fees()
{
    std::array<bool, fee_button_count> checked{};
    std::array<std::string, fee_button_count> quantities;
    for (int i = 0; i < fee_button_count; ++i) {
        // A quantity can remain in a hidden box after its button was unchecked, so the checked
        // flags go along with the quantities.
        checked[i] = but_misc[i]->value() == 1;
        quantities[i] = qty[i]->text();
    }
    set_figure(misc_fee, "0.00");
    set_figure(misc_fee, format_cents(misc_fees(tournament_settings, checked, quantities), "###0.00"));
}

void master::fee_button_clicked(int i)
{
    if (but_misc[i]->value() == 1) {
        qty[i]->show();
        // Only a quantity that is not a number is replaced, so unchecking a button and checking it
        // again brings back the number entered before.
        if (!is_number_text(qty[i]->text()))
            qty[i]->set_text("1");
    } else {
        qty[i]->hide();
    }
    compute_misc_fees();
}

void master::late_fee_clicked()
{
    // The late fee is the settings' late fee while the box is checked, whatever the
    // figure showed before.
    set_figure(latefee, late_fee_figure(but_late->value() != 0, tournament_settings));
}

void master::checked_in_clicked()
{
    // A click on an unchecked box checks the player in (shown dimmed and checked); a
    // click on a checked-in box takes the check-in back.
    const int was = checkin_was_;
    // The new value is remembered before set_value, which runs this handler again. Checking in
    // goes from 0 to 1 and is turned into 2; the second pass records the 2. The next click gives 1
    // with 2 remembered, and that is turned into 0.
    checkin_was_ = checkin->value();
    if (checkin->value() == 1)
        checkin->set_value(was == 2 ? 0 : 2);
}

void master::show_membership_fee()
{
    // The figure shows the fee of the membership the entry will store: the one just
    // picked, or else the type chosen before.
    cents fee = dollars_cents(membership_fee);
    // membership_fee is 0 after membership_needed_clicked has reset it, and the amount is then
    // looked up by type. If the lookup fails or finds nothing, the figure shows a zero fee.
    if (fee == 0 && membership_type != 0) {
        try {
            if (const auto amount = membership_amount(membership_type))
                fee = dollars_cents(*amount);
        } catch (const std::exception& e) {
            show_failure("The membership types cannot be read.", e);
        }
    }
    set_figure(Memberfee, format_cents(fee, "###.00"));
}

// Handles each change of the box, by the user or by the code. The remembered fee is dropped first,
// so that the figure cannot show the fee of an earlier player or type. The picker opens only when
// no type is known yet.
void master::membership_needed_clicked()
{
    membership_fee = 0;
    if (membership->value() == 0) {
        set_figure(Memberfee, "0.00");
        return;
    }
    if (membership_type == 0)
        pick_membership_type();
    show_membership_fee();
}

// Waits until the picker is closed; the callers then read the choice from membership_type and
// membership_fee. If no such screen is registered, nothing happens and both keep their values.
void master::pick_membership_type()
{
    // The membership types are picked on their own screen, shown modally.
    if (ui::screen* picker = ui::load_registered_screen("memb2"))
        picker->show_modal();
}

// Opens the picker even when a type is already chosen, which the check box does not do. With the
// box already checked, no click would follow, so the fee is shown directly.
void master::pick_membership()
{
    if (!ui::is_shown(Command4))
        return;
    pick_membership_type();
    if (membership->value() == 0) {
        membership->set_value(1);  // its click shows the fee
    } else {
        show_membership_fee();
    }
}

// ---- event lists -------------------------------------------------------------------------

namespace {

// An item that begins with "07" gives 7. The mark of a refused event comes after these two
// characters, so the number reads the same from either list.
int item_eventnum(const std::string& item)
{
    return static_cast<int>(text::val(text::left(item, 2)));
}

}  // namespace

// Reads the terms of all events at once for a whole move. An empty result means that the failure
// has already been shown, and the caller must leave both lists as they are.
std::optional<std::map<int, event_terms>> master::read_events_for_entry()
{
    try {
        return read_event_terms();
    } catch (const std::exception& e) {
        show_failure("The events cannot be read, so no event was moved.", e);
        return std::nullopt;
    }
}

// Returns true when the event refuses the player, not when he passes. The facts come from the
// boxes as they stand, so a rating or birth date that was edited but not yet saved counts.
bool master::check_event_entry(const std::map<int, event_terms>& events, int eventnum)
{
    const auto row = events.find(eventnum);
    if (row == events.end())
        return false;  // no such event: nothing to test
    entrant_facts player;
    player.rating = text::val(rating->text());
    // An unknown birth date counts as the assumed year for the age rules, but the
    // birth date box stays empty: the player's record is not given a date he never had.
    player.birth_year = birth_year_of(birthdate->text());
    player.sex = sex->text();
    return refused_by_event(row->second, player, ui::clock::today().year());
}

// Works out the event and rate fees from the whole list of entered events, not by adding or
// subtracting the ones just moved. It must therefore run after the items have been moved. Refused
// events are in that list too and are priced like the others.
void master::update_event_fees(const std::map<int, event_terms>& events)
{
    normalise_settings(tournament_settings);
    bday->set_text(birth_date_key(birthdate->text()));
    const fee_table table = fee_table_for(bday->text(), tournament_settings.junior_cutoff);

    std::vector<cents> prices;
    bool any_rated = false;
    for (const std::string& item : play_events->items()) {
        const auto row = events.find(item_eventnum(item));
        // An event without a row still adds a price of 0, so prices has one element for each
        // entered event.
        prices.push_back(row == events.end() ? 0 : row->second.price);
        any_rated = any_rated || (row != events.end() && row->second.rated);
    }
    set_figure(feetotal, format_cents(event_fees(tournament_settings, table, prices), "##0.00"));
    set_figure(ratefee, rate_fee_figure(any_rated, tournament_settings));
    // The rate fee does not update the total by itself, and set_figure does nothing for unchanged
    // event fees, so the total is asked for here.
    compute_total_owed(owed_source::events);
}

// Moves one item from the listing to the entered events. A refused event is entered all the same,
// with the mark behind its number and a beep as a warning. The text is copied before the removal,
// after which the index belongs to another item.
void master::move_to_entered(int index, bool refused)
{
    const std::string item = all_events->item_text(index);
    if (refused) {
        play_events->add_item(text::left(item, 2) + refused_mark + " " + text::mid(item, 5));
        ui::beep();
    } else {
        play_events->add_item(item);
    }
    all_events->remove_item(index);
}

void master::return_to_listing(int index)
{
    const std::string item = play_events->item_text(index);
    // The third and fourth characters are replaced by ". ", which drops a refusal mark. The text
    // from the fifth character on is carried over unchanged, so an event can go back and forth
    // without its name changing.
    all_events->add_item(text::left(item, 2) + ". " + text::mid(item, 5));
    play_events->remove_item(index);
}

// Enters the listed items after testing each against the player. The indexes must run from high to
// low and refer to the list as it is now. With 18 events entered and 3 selected, 21 is over the
// limit of twenty and none of the three is moved.
void master::enter_events(const std::vector<int>& indexes)
{
    // The entry stores at most twenty events; an addition past them is refused whole.
    if (play_events->count() + static_cast<int>(indexes.size()) > max_entry_events) {
        ui::msgbox("A player can be entered in at most " + std::to_string(max_entry_events) +
                       " events.",
                   ui::buttons::ok, ui::icon::exclamation);
        return;
    }
    const auto events = read_events_for_entry();
    if (!events)
        return;
    // From the last item to the first, so a removal leaves the places still to visit.
    for (int i : indexes)
        move_to_entered(i, check_event_entry(*events, item_eventnum(all_events->item_text(i))));
    update_event_fees(*events);
}

// Takes entered events back into the listing; these indexes too must run from high to low. The
// events are read although nothing is tested, because the fees of those that remain need their
// prices. If the reading fails, nothing is moved.
void master::return_events(const std::vector<int>& indexes)
{
    const auto events = read_events_for_entry();
    if (!events)
        return;
    for (int i : indexes)
        return_to_listing(i);
    update_event_fees(*events);
}

namespace {

// The selected items of a list, last first.
std::vector<int> selected_last_first(const ui::list_box* list)
{
    std::vector<int> out;
    // For selected items 2 and 5 this gives 5, 2. Removing 5 leaves item 2 where it was, whereas
    // removing 2 first would shift the old item 5 to place 4.
    for (int i = list->count() - 1; i >= 0; --i)
        if (list->selected(i))
            out.push_back(i);
    return out;
}

}  // namespace

// Used by the button, by the menu and by load_entry, which selects the stored events first and so
// puts them through the same tests and fees as a user's choice.
void master::add_selected_events()
{
    enter_events(selected_last_first(all_events));
}

void master::remove_selected_events()
{
    return_events(selected_last_first(play_events));
}
