#include "roundrobin/screens/drawn_groups_screen.h"

#include "data/stored_parts.h"

#include "data/event_row.h"
#include "data/keys.h"
#include "data/score_row.h"
#include "data/shared_state.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/failures.h"
#include "platform/ui/kept_view.h"
#include "platform/ui/wrapped_caption.h"
#include "roundrobin/group_sheet.h"
#include "roundrobin/screens/edited_groups.h"
#include "roundrobin/screens/group_draw_screen.h"
#include "roundrobin/screens/print_all_groups.h"
#include "roundrobin/screens/report.h"

#include <algorithm>
#include <cstring>

drawn_groups_screen::drawn_groups_screen(const setup& s)
    : ui::screen(s.name)
    , setup_(s)
{
    set_caption(s.caption);
    move_twips(50, 650, 14985, s.height);

    eventl = add<ui::list_box>("eventl", 0, 120, 3735, 5280);
    eventl->set_sorted(true);
    eventl->setFont(ui::screen_font("Courier New", 8, true));
    eventl->on_double_click([this] { run_reporting([this] { pick_event(); }); });
    no_format = add<ui::label>("no_format", 0, 5520, 7900, 735);
    no_format->setWordWrap(true);
    no_format->hide();

    MSFlexGrid1 = add<ui::grid>("MSFlexGrid1", 100, 1500, 15000, s.grid_base_height + s.row_height * 2);
    MSFlexGrid1->set_word_wrap(false);
    // A place's lines show whole: every group's column is as wide as its widest line.
    MSFlexGrid1->fit_columns_to_text(ui::grid::all_columns);
    MSFlexGrid1->on_columns_fitted([this] {
        if (MSFlexGrid1->isVisibleTo(this)) place_grid();
    });
    MSFlexGrid1->hide();
    MSFlexGrid1->on_key_typed([this](int key) { grid_key(key); });

    // The key help reaches from the grid's left edge to the buttons, its lines wrapped
    // where a font draws them wider: the letter at the end of each line shows.
    Label3 = add<ui::label>("Label3", 100, 200, 7900, 1250);
    Label3->setWordWrap(true);
    Label3->set_caption(s.help);
    Label3->hide();

    const auto button = [this](const char* name, const char* caption, int left, int top, int width) {
        auto* b = add<ui::command_button>(name, left, top, width, 495);
        b->set_caption(caption);
        ui::wrap_caption(b);  // the whole caption, on two lines where one is too short
        b->hide();
        return b;
    };
    Command2 = button("Command2", "Select Event", 8040, 0, 1215);
    Command3 = button("Command3", "Print All Groups", 8040, 720, 1215);
    Command4 = button("Command4", "Print All Group Results", 9480, 0, 1215);
    Command1 = button("Command1", "Recreate Draw", 9480, 720, 1215);
    Command7 = button("Command7", s.match_sheets_caption, s.match_sheets_left, 0, s.match_sheets_width);
    commands_ = {Command2, Command3, Command4, Command7};
    Command2->on_click([this] { run_reporting([this] { select_event(); }); });
    Command1->on_click([this] { run_reporting([this] { recreate_draw(); }); });
    Command3->on_click([this] { run_reporting([this] { print_all(); }); });
    Command4->on_click([this] { run_reporting([this] { print_all_group_results(); }); });
    Command7->on_click([this] { run_reporting([this] { print_all_match_sheets(); }); });

    List = add<ui::list_box>("List", s.list_left, s.list_top, s.list_width, s.list_height);
    List->set_sorted(true);
    List->setFont(ui::screen_font("Courier New", 10));
    List->hide();
    List->on_double_click([this] { run_reporting([this] { pick_entrant(); }); });
    List->on_enter([this] { run_reporting([this] { pick_entrant(); }); });
    List->on_key_press([this](int& key) {
        if (key != 27) return;
        key = 0;
        List->hide();
        List->clear_items();
    });

    const auto only_in_grid_view = [this](void (drawn_groups_screen::*command)()) {
        return [this, command] {
            if (grid_view()) run_reporting([this, command] { (this->*command)(); });
        };
    };
    ui::build_menus(menu_bar(),
                    {{"selectevent", "&Select Event", {}, only_in_grid_view(&drawn_groups_screen::select_event)},
                     {"recreate", "&Recreate Draw", {}, only_in_grid_view(&drawn_groups_screen::recreate_draw)},
                     {"printallgroups", "&Print All Groups", {}, only_in_grid_view(&drawn_groups_screen::print_all)},
                     {"exit_menu", "E&xit", {}, [this] { close_screen(); }}});

    connect(this, &ui::screen::closed, this, [] { rr_eventnum = 0; });
    run_reporting([this] { load_event_list(); });
}

bool drawn_groups_screen::grid_view() const { return !ui::is_shown(eventl); }

void drawn_groups_screen::hide_commands()
{
    Command1->hide();
    for (auto* b : commands_) b->hide();
}

void drawn_groups_screen::show_commands()
{
    for (auto* b : commands_) b->show();
    // Results and match sheets print once their printouts are there.
    Command4->setEnabled(prints('P'));
    Command7->setEnabled(prints('M'));
    Label3->show();
}

void drawn_groups_screen::activated()
{
    hide_commands();
    if (event_ == 0) return;
    eventl->hide();
    no_format->hide();
    ui::do_events();
    // Come back to, the grid shows the groups as stored with the cell and the scroll kept.
    const ui::grid::standing at = MSFlexGrid1->standing_now();
    const bool shown = MSFlexGrid1->isVisibleTo(this);
    run_reporting([this] { show_event_groups(); });
    if (shown && MSFlexGrid1->isVisibleTo(this)) MSFlexGrid1->stand_at(at);
}

void drawn_groups_screen::load_event_list()
{
    hide_commands();
    MSFlexGrid1->hide();
    Label3->hide();
    eventl->clear_items();
    eventl->show();
    event_ = 0;
    group_size_ = group_count_ = 0;
    rr_eventnum = 0;
    no_format->hide();
    const draw_event_choice events = setup_.event_items();
    for (const std::string& item : events.items) eventl->add_item(item);
    no_format->set_caption(events_without_format_note(events.without_format));
    no_format->setVisible(!events.without_format.empty());
}

void drawn_groups_screen::pick_event()
{
    const int i = eventl->list_index();
    if (i < 0) return;
    event_ = event_item_number(eventl->item_text(i)).value_or(0);
    if (event_ == 0) return;
    rr_eventnum = event_;
    eventl->hide();
    no_format->hide();
    show_event_groups();
}

void drawn_groups_screen::show_event_groups()
{
    const int event = event_;
    try {
        load_group_grid();
    } catch (...) {
        // Groups that cannot be read leave the list to pick from again, not an empty screen.
        ui::report_failure("The groups of event " + event_code(event) + " cannot be shown.\n", {},
                           ui::icon::exclamation);
        if (!is_closing()) load_event_list();
    }
}

void drawn_groups_screen::hand_over_event() const
{
    rr_eventnum = event_;
}

void drawn_groups_screen::load_group_grid()
{
    // The draw screen runs pending events while it loads; on a desktop this screen may be
    // activated meanwhile, and it must not load (or hand the event over) a second time
    // under the first.
    ui::reentry_guard guard(load_busy_);
    if (!guard) return;
    // A mark belongs to the event it was made on.
    if (mark_event_ != event_) mark_ = {};
    hand_over_event();
    const auto groups = setup_.read_groups(event_);
    if (!groups) {
        // No draw yet: the draw screen takes the event over. This screen closes last,
        // with nothing after it: the draw screen runs pending events while it loads, and
        // a screen closed before that would be deleted under its own double click.
        MSFlexGrid1->clear();
        if (setup_.show_draw_screen(event_) < 3)
            if (group_draw_screen* draws = setup_.open_draw_screen()) draws->close_screen();
        close_screen();
        return;
    }
    group_size_ = groups->largest_size;
    group_count_ = groups->groups;
    Command1->show();

    ui::grid& g = *MSFlexGrid1;
    g.edit([&](ui::sheet& s) { show_groups_on_sheet(s, *groups, setup_.row_height); });
    place_grid();
    g.show();
    show_commands();
    g.setFocus();
}

ui::stored_parts drawn_groups_screen::shown_parts() const
{
    if (!grid_view()) return {stored::events(), stored::groups()};
    return {stored::groups(event_), stored::results(event_), stored::events(event_), stored::entries(),
            stored::players(), stored::pairs(event_)};
}

bool drawn_groups_screen::show_as_stored(const ui::stored_change&, bool made)
{
    // The screen holds no typed work: a change not made leaves it as it stands.
    if (!made) return true;
    if (!grid_view()) {
        const ui::kept_list_view kept(eventl, ui::kept_list_view::leading(2));
        load_event_list();
        return true;
    }
    // Groups that cannot be read are not left on the screen as if stored: the failure is
    // shown and the screen closes.
    const std::optional<shown_groups> groups = setup_.read_groups(event_);
    if (!groups) return false;
    // The swap mark stays on its place (its group and position), the current cell and the
    // scroll where the director left them.
    const ui::grid::standing at = MSFlexGrid1->standing_now();
    load_group_grid();
    MSFlexGrid1->stand_at(at);
    if (!mark_.text.empty() && is_group_place_cell(MSFlexGrid1->sheet(), mark_.row, mark_.col))
        mark_.text = MSFlexGrid1->sheet().cell(mark_.row, mark_.col);
    else
        mark_ = {};
    return true;
}

group_ref drawn_groups_screen::shown_group(int group) const
{
    const auto event = read_event(event_);
    return {event_, group, group_size_, event ? event->emg : 0};
}

void drawn_groups_screen::grid_key(int key)
{
    ui::reentry_guard guard(grid_busy_);
    if (!guard) return;
    key_row_ = MSFlexGrid1->row();
    key_col_ = MSFlexGrid1->col();
    const char letter = static_cast<char>(key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key);
    if (letter == 0) return;
    const auto one_of = [letter](const char* letters) { return std::strchr(letters, letter) != nullptr; };
    run_reporting([&] {
        const ui::sheet& s = MSFlexGrid1->sheet();
        if (one_of(setup_.header_keys)) {
            const int group = header_group(s, key_row_, key_col_);
            if (group == 0) return;
            hand_over_event();
            header_key(letter, group);
            return;
        }
        if (!one_of(setup_.edit_keys)) return;
        if (refused_for_results()) return;
        switch (letter) {
        case 'S':
            if (!is_group_place_cell(s, key_row_, key_col_)) return;
            mark_ = {key_row_, key_col_, s.cell(key_row_, key_col_)};
            mark_event_ = event_;
            break;
        case 'X':
            if (!is_group_place_cell(s, key_row_, key_col_)) return;
            if (!mark_.text.empty()) swap_with_mark();
            mark_ = {};
            break;
        default:
            edit_key(letter);
            break;
        }
    });
}

void drawn_groups_screen::swap_with_mark()
{
    // A mark outside the grid now shown counts as no mark.
    const ui::sheet& s = MSFlexGrid1->sheet();
    const int mark_row = mark_.row, mark_col = mark_.col, row = key_row_, col = key_col_;
    if (!is_group_place_cell(s, mark_row, mark_col)) return;
    if (ui::msgbox(swap_question(setup_.entrant_kind, s.cell(mark_row, mark_col), s.cell(row, col)),
                   ui::buttons::yes_no) !=
        ui::answer::yes)
        return;
    const bool swapped =
        edit_places(swap_edit(event_, mark_col + 1, col + 1), not_swapped_message(setup_.entrant_kind), [&] {
            if (!swap_group_slots(event_, {mark_col + 1, mark_row - 1}, {col + 1, row - 1})) return false;
            MSFlexGrid1->edit([&](ui::sheet& t) { exchange_group_cells(t, mark_row, mark_col, row, col); });
            return true;
        });
    if (swapped) ui::msgbox(swapped_message(setup_.entrant_kind));
}

bool drawn_groups_screen::edit_places(const group_edit& e, const std::string& not_made,
                                      const std::function<bool()>& edit)
{
    return edit_drawn_groups(e, [&] {
        bool made = false;
        ui::attempt([&] {
            // Scores saved from a score screen on the way keep the players where they are.
            made = !refused_for_results() && edit();
        }, not_made + "\n");
        return made;
    }, this);
}

bool drawn_groups_screen::refused_for_results() const
{
    if (!event_has_results(event_)) return false;
    ui::msgbox(setup_.refusal);
    return true;
}

void drawn_groups_screen::place_grid()
{
    // As wide and high as the groups want, within the screen: a grid reaching beyond it
    // would hide its own scroll bars and the places under them (the grid scrolls instead).
    // Every place of the largest group is wanted whole, as high as its rows are (a team's
    // place stands on several lines), so a screen made larger shows more of them.
    const int height = std::max(setup_.grid_base_height + setup_.row_height * std::max(group_size_ - 1, 1),
                                MSFlexGrid1->full_height());
    const int width = std::max(15000, MSFlexGrid1->full_width());
    ui::screen::place(MSFlexGrid1, 100, 1500, std::min(width, client_width_twips() - 100 - 60),
                      std::min(height, client_height_twips() - 1500 - 60));
}

void drawn_groups_screen::resizeEvent(QResizeEvent* e)
{
    ui::screen::resizeEvent(e);
    if (MSFlexGrid1->isVisibleTo(this)) place_grid();
}

void drawn_groups_screen::place_list() { ui::screen::place(List, 5000, 2500, 3000, 5000); }

void drawn_groups_screen::select_event()
{
    mark_ = {};
    load_event_list();
}

void drawn_groups_screen::recreate_draw()
{
    hand_over_event();
    setup_.show_draw_screen(event_);
    ui::step_aside_for(*this, setup_.open_draw_screen());
}

void drawn_groups_screen::print_all() { print_all_groups(event_, MSFlexGrid1->sheet()); }

void drawn_groups_screen::print_each_group(char letter)
{
    if (!prints(letter)) return;
    hand_over_event();
    for (int g = 1; g <= MSFlexGrid1->cols(); ++g) {
        print_group(letter, g);
        ui::do_events();
    }
}

void drawn_groups_screen::print_all_group_results() { print_each_group('P'); }
void drawn_groups_screen::print_all_match_sheets() { print_each_group('M'); }
