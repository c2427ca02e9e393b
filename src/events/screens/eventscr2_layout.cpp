// The event screen's controls, in their tab order, and their wiring.
#include "events/screens/eventscr2.h"

#include "platform/text/text.h"
#include "platform/ui/dialogs.h"

#include <QColor>

namespace {

// Builds the event screen's controls and connects them to the methods that do the work. The helper
// makes a captioned label inside a given parent, and build() uses it for the fixed texts and for a
// few labels kept in members. build() first creates the controls with their limits and starting
// values, then adds key filters, and connects the handlers last, so these find the controls they
// use already made. The handlers hold little logic of their own: arrows go to step(), the list to
// select_event(), the buttons to add_event(), change_event() and close_screen().
ui::label* caption_label(ui::screen& s, QWidget* parent, std::string_view name,
                         std::string_view caption, int left, int top, int width, int height = 255)
{
    auto* l = s.add_in<ui::label>(parent, name, left, top, width, height);
    l->set_caption(caption);
    return l;
}

}  // namespace

// Moving a creation line changes the Tab order. The member pointers are set here, so a control
// must be made before a buddy, a loop or show_criteria() uses it.
void eventscr2::build()
{
    // Positions are in twips. The list is the rightmost visible control and ends at 7140 + 3660 =
    // 10800, inside the width of 10920; a control placed at 12000 lies outside.
    set_client_size_twips(layout_width, layout_height);
    QWidget* c = client();
    // Left edge shared by the input boxes that stand beside the captions at 120.
    const int field = 1800;

    // Controls are made in their tab order.
    caption_label(*this, c, "Label1", "Event Number", 120, 150, 1600);
    number2 = add<ui::text_box>("number2", field, 120, 600, 315);
    number2->set_max_length(2);

    caption_label(*this, c, "Label2", "Event Name", 120, 550, 1600);
    name2 = add<ui::text_box>("name2", field, 520, 3600, 315);
    name2->set_max_length(30);
    name2->set_select_all_on_focus(true);
    // The name is put in capitals when the focus leaves, not while typing: "open singles" stays as
    // typed until then and becomes "OPEN SINGLES".
    name2->on_lost_focus([this] { name2->set_text(text::upper(name2->text())); });

    caption_label(*this, c, "Label3", "Day", 120, 950, 1600);
    // The box gets no items here; fill_days() supplies the tournament's days.
    day2 = add<ui::combo_box>("day2", field, 920, 900, 315);
    day2->set_style(ui::combo_box::style::fixed);

    // The old price box stands beyond the right edge where nobody sees it. It takes no
    // focus, so the Tab key cannot lead the user into a box they cannot see or leave.
    price2 = add<ui::text_box>("price2", 12000, 920, 800, 315);
    price2->set_max_length(6);
    price2->set_select_all_on_focus(true);
    price2->setFocusPolicy(Qt::NoFocus);
    price2->on_lost_focus([this] {
        const std::string t = text::trim(price2->text());
        // Blank text counts as not numeric, so an empty box brings the message too. One character
        // outside digits, point and signs is enough to refuse: "5,00" fails on its comma.
        bool numeric = !t.empty();
        for (char ch : t)
            if (!((ch >= '0' && ch <= '9') || ch == '.' || ch == '-' || ch == '+')) numeric = false;
        if (!numeric) {
            ui::msgbox("Data must be in numeric format");
            price2->setFocus();
        }
    });
    time2 = add<ui::text_box>("time2", 12000, 1320, 800, 315);
    time2->set_max_length(6);
    time2->hide();

    caption_label(*this, c, "Label4", "Time", 2850, 950, 500);
    Combo1 = add<ui::combo_box>("Combo1", 3360, 920, 750, 315);
    Combo2 = add<ui::combo_box>("Combo2", 4140, 920, 750, 315);
    Combo3 = add<ui::combo_box>("Combo3", 4920, 920, 810, 315);

    // Beside the time, while the loaded event's stored time is no time of day.
    time_note = caption_label(*this, c, "time_note", "", 2850, 1290, 2880, 420);
    time_note->setWordWrap(true);
    ui::set_fore_color(time_note, QColor(192, 0, 0));
    // Hidden until show_time_note() finds a reason to show it.
    time_note->hide();

    caption_label(*this, c, "Label5", "Price", 120, 1350, 1600);
    Combo4 = add<ui::combo_box>("Combo4", field, 1320, 900, 315);

    caption_label(*this, c, "Label6", "Minimum points to win a game", 120, 1750, 2800);
    // Index 2 is made before 0 and 1 because its row stands higher on the screen. The arrows
    // follow the index, not the row: UpDown4, UpDown5 and UpDown6 serve 0, 1 and 2.
    max_games[2] = add<ui::label>(ui::indexed("max_games", 2), 3500, 1720, 480, 315);
    UpDown6 = add<ui::up_down>("UpDown6", 4000, 1720, 255, 315);

    caption_label(*this, c, "Label9", "Event Format", 120, 2150, 1600);
    Combo5 = add<ui::combo_box>("Combo5", field, 2120, 3000, 315);

    Label11 = add<ui::label>("Label11", 120, 2560, 1560, 720);
    Label11->set_caption("Max. Number of Games in each round");
    Label11->set_boxed(true);
    Label11->setWordWrap(true);
    Label11->setAlignment(Qt::AlignCenter);
    caption_label(*this, c, "Label12", "Round Robin", 1780, 2590, 1680);
    max_games[0] = add<ui::label>(ui::indexed("max_games", 0), 3500, 2560, 480, 315);
    UpDown4 = add<ui::up_down>("UpDown4", 4000, 2560, 255, 315);
    caption_label(*this, c, "Label13", "Single Elimination", 1780, 2990, 1680);
    max_games[1] = add<ui::label>(ui::indexed("max_games", 1), 3500, 2960, 480, 315);
    UpDown5 = add<ui::up_down>("UpDown5", 4000, 2960, 255, 315);

    caption_label(*this, c, "Label14", "# of Advancers", 120, 3430, 1600);
    advancers = add<ui::label>("advancers", field, 3400, 480, 315);
    UpDown2 = add<ui::up_down>("UpDown2", 2300, 3400, 255, 315);
    caption_label(*this, c, "Label15", "Seed out of RR", 120, 3830, 1600);
    seedout = add<ui::label>("seedout", field, 3800, 480, 315);
    UpDown1 = add<ui::up_down>("UpDown1", 2300, 3800, 255, 315);
    caption_label(*this, c, "Label16", "Max. Entrants", 120, 4230, 1600);
    // The maximum of entrants is also typed: a click on it or its arrows takes the focus,
    // and the digits typed then replace its number.
    max_entry = add<ui::text_box>("max_entry", field, 4200, 480, 315);
    max_entry->setAlignment(Qt::AlignCenter);
    // Three digits keep a typed number at 999 or below, and the digit filter keeps out a sign or a
    // point.
    max_entry->set_max_length(3);
    max_entry->set_key_filter(ui::key_filter::digits());
    max_entry->set_select_all_on_focus(true);
    UpDown3 = add<ui::up_down>("UpDown3", 2300, 4200, 255, 315);
    // The other limits change only with their arrows; a click on one or on its arrows
    // still takes the focus, so nothing typed afterwards goes into the box left before.
    for (ui::label* l : {max_games[0], max_games[1], max_games[2], advancers, seedout}) {
        l->set_boxed(true);
        l->setAlignment(Qt::AlignCenter);
        l->setFocusPolicy(Qt::ClickFocus);
    }
    // These pairs must agree with the limits given to step() below. If they were crossed, a click
    // on an arrow would focus one number and change another.
    UpDown4->set_buddy(max_games[0]);
    UpDown5->set_buddy(max_games[1]);
    UpDown6->set_buddy(max_games[2]);
    UpDown2->set_buddy(advancers);
    UpDown1->set_buddy(seedout);
    UpDown3->set_buddy(max_entry);
    max_games[0]->set_caption("5");
    max_games[1]->set_caption("5");
    max_games[2]->set_caption("11");
    advancers->set_caption("1");
    seedout->set_caption("0");
    max_entry->set_text("64");

    // Controls added to the frame are placed from its corner, not the screen's: rate0 at 120, 300
    // stands at 240, 4940 of the client area.
    criteria = add<ui::frame>("criteria", 120, 4640, 5580, 1900);
    criteria->set_caption("Criteria");
    rate0 = add_in<ui::check_box>(criteria, "rate0", 120, 300, 1000, 285);
    rate0->set_caption("Rating");
    rate1 = caption_label(*this, criteria, "rate1", "Under....", 1200, 330, 800);
    rate2 = add_in<ui::text_box>(criteria, "rate2", 2000, 300, 700, 285);
    rate3 = caption_label(*this, criteria, "rate3", "Minimum", 2850, 330, 950);
    rate4 = add_in<ui::text_box>(criteria, "rate4", 3800, 300, 700, 285);
    age0 = add_in<ui::check_box>(criteria, "age0", 120, 700, 1000, 285);
    age0->set_caption("Age");
    age1[0] = add_in<ui::option_button>(criteria, ui::indexed("age1", 0), 1200, 700, 850, 285);
    age1[0]->set_caption("Over");
    age1[1] = add_in<ui::option_button>(criteria, ui::indexed("age1", 1), 2100, 700, 1000, 285);
    age1[1]->set_caption("Under");
    age2 = add_in<ui::text_box>(criteria, "age2", 3150, 700, 700, 285);
    // The boxes start at "0" rather than empty, so they hold a number even when nobody has typed
    // in them.
    for (ui::text_box* t : {rate2, rate4, age2}) {
        t->setAlignment(Qt::AlignRight);
        t->set_text("0");
    }
    // Over is chosen at the start, so the pair does not begin without a choice.
    age1[0]->setChecked(true);
    caption_label(*this, criteria, "Label17", "Sex", 120, 1130, 500);
    sex = add_in<ui::combo_box>(criteria, "sex", 650, 1100, 1100, 315);
    sex->set_style(ui::combo_box::style::fixed);
    Check1 = add_in<ui::check_box>(criteria, "Check1", 1950, 1100, 2400, 285);
    Check1->set_caption("Send results to KORBA");
    ui::set_back_color(Check1, QColor(255, 255, 0));
    chk_disabled = add_in<ui::check_box>(criteria, "chk_disabled", 120, 1500, 1200, 285);
    chk_disabled->set_caption("Disabled");
    team = add_in<ui::check_box>(criteria, "team", 1950, 1500, 1000, 285);
    team->set_caption("Team");
    dbls = add_in<ui::check_box>(criteria, "dbls", 3300, 1500, 1200, 285);
    dbls->set_caption("Doubles");

    addbut = add<ui::command_button>("addbut", 5880, 2400, 1095, 375);
    addbut->set_caption("Add >>");
    chg = add<ui::command_button>("chg", 5880, 2900, 1095, 375);
    chg->set_caption("<<Chg>>");

    caption_label(*this, c, "Label10", "#" + text::space(16) + "Name", 7140, 120, 3600);
    list = add<ui::list_box>("list", 7140, 400, 3660, 6300);
    // A line's place follows the sorting, not the order of adding, so an event must be found by
    // its number and not by a remembered position.
    list->set_sorted(true);
    caption_label(*this, c, "Label18", "Double Click to Select Event", 7140, 6800, 3600);

    exit = add<ui::command_button>("exit", 2400, 6720, 1215, 375);
    exit->set_caption("OK");

    // Hidden as well as placed beyond the right edge, so unlike price2 it needs no focus policy to
    // stay out of the Tab order.
    evformat = add<ui::combo_box>("evformat", 12000, 1720, 1200, 315);
    evformat->set_style(ui::combo_box::style::fixed);
    evformat->hide();
    poformat = add<ui::combo_box>("poformat", 12000, 2120, 1200, 315);
    poformat->set_style(ui::combo_box::style::fixed);
    poformat->hide();
    Label7 = caption_label(*this, c, "Label7", "Current Entries", 5880, 4200, 1300);
    // This label and Label8 stand inside the visible area, so hiding them is all that keeps them
    // from the user.
    Label7->hide();
    Label8 = caption_label(*this, c, "Label8", "0", 5880, 4500, 600);
    Label8->hide();

    for (ui::combo_box* box : {Combo1, Combo2, Combo3, Combo4})
        box->set_style(ui::combo_box::style::editable);
    // The format is one of its three items, chosen from the list and never typed.
    Combo5->set_style(ui::combo_box::style::fixed);
    for (ui::combo_box* box : {Combo1, Combo2, Combo5})
        box->set_key_filter(ui::key_filter::digits());
    // The half of the day takes digits as the other time boxes do, and A or P in either
    // case chooses Am or Pm as a key on its list does.
    Combo3->on_key_press([this](int& key) {
        // Codes outside 1 to 127 become '\0', which matches no letter, so they go on to the digit
        // filter instead of being cut down to a wrong character.
        const char typed = key > 0 && key < 128 ? static_cast<char>(key) : '\0';
        if (typed == 'a' || typed == 'A' || typed == 'p' || typed == 'P') {
            // Clearing the key stops the letter from also being typed into the box after the
            // choice is made.
            key = 0;
            // Relies on Am being the first item and Pm the second: "p" chooses item 1.
            Combo3->choose_item(typed == 'a' || typed == 'A' ? 0 : 1);
            // The edit line exists because Combo3 was made editable above; a fixed combo box has
            // none. Selecting the text lets the next key replace it.
            Combo3->lineEdit()->selectAll();
            return;
        }
        ui::key_filter::digits().handler()(key);
    });
    // A price may have cents, after a point or a decimal comma.
    Combo4->set_key_filter(ui::key_filter{"0123456789.,"});

    // Handlers.
    for (ui::combo_box* box : {Combo1, Combo2, Combo3}) {
        // Both events are needed, so that a typed time and one picked from the list each bring the
        // note up to date.
        box->on_change([this] { show_time_note(); });
        box->on_click([this] { show_time_note(); });
    }
    rate0->on_click([this] { show_criteria(); });
    age0->on_click([this] { show_criteria(); });
    // No click has happened yet, so this first call brings the criteria boxes in line with the
    // unticked Rating and Age.
    show_criteria();
    UpDown4->on_up([this] { step(event_limit::rr_games, true); });
    UpDown4->on_down([this] { step(event_limit::rr_games, false); });
    UpDown5->on_up([this] { step(event_limit::se_games, true); });
    UpDown5->on_down([this] { step(event_limit::se_games, false); });
    UpDown6->on_up([this] { step(event_limit::points, true); });
    UpDown6->on_down([this] { step(event_limit::points, false); });
    UpDown2->on_up([this] { step(event_limit::advancers, true); });
    UpDown2->on_down([this] { step(event_limit::advancers, false); });
    // The arrow numbers do not follow the rows: UpDown1 steps the seedouts, UpDown2 the advancers
    // above them.
    UpDown1->on_up([this] { step(event_limit::seedouts, true); });
    UpDown1->on_down([this] { step(event_limit::seedouts, false); });
    UpDown3->on_up([this] { step(event_limit::max_entry, true); });
    UpDown3->on_down([this] { step(event_limit::max_entry, false); });
    list->on_double_click([this] { select_event(); });
    list->on_enter([this] { select_event(); });
    // The result is not needed here; it matters to callers that go on only when the event was
    // stored.
    addbut->on_click([this] { add_event(); });
    chg->on_click([this] { change_event(); });
    // OK stores nothing by itself. It closes the screen, and query_close() then deals with unsaved
    // work.
    exit->on_click([this] { close_screen(); });
}
