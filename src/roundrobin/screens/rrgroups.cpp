#include "roundrobin/screens/rrgroups.h"

#include "data/event_row.h"
#include "data/keys.h"
#include "data/score_row.h"
#include "data/shared_state.h"
#include "platform/text/text.h"
#include "platform/sys/clock.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/openers.h"
#include "roundrobin/draw_tables.h"
#include "roundrobin/screens/group_grid.h"
#include "roundrobin/screens/group_printouts.h"
#include "roundrobin/screens/group_prints.h"
#include "roundrobin/screens/print_all_groups.h"
#include "roundrobin/screens/report.h"
#include "roundrobin/screens/rrdraws.h"
#include "roundrobin/screens/rrscores.h"
#include "roundrobin/seedings.h"

#include <QFont>

namespace {

constexpr ui::colour_number red = ui::rgb(255, 0, 0);
constexpr ui::colour_number black = ui::rgb(0, 0, 0);

// The screens and printouts of group results, reached by name.
constexpr const char* seedings_screen = "sescoresRR";
constexpr const char* match_sheet_command = "print_match_sheet";
constexpr const char* group_results_command = "print_group_results";

void show_registered(const char* name)
{
    if (ui::screen* s = ui::load_registered_screen(name)) s->show_modeless();
}

const char* key_help =
    "To enter scores highlight the cell that has the group number and press Q.\n"
    "To print group results hightlight the cell that has the group number and press P.\n"
    "To print match score sheets hightlight the cell that has the group number and press M.\n"
    "To remove a player and make a bye highlight the player and type D.\n"
    "To replace a bye or a player highlight that player and type I.\n"
    "To swap two players highlight the first player and type S and then highlight the second "
    "player and type X.";

}  // namespace

rrgroups::rrgroups()
    : ui::screen("rrgroups")
{
    set_caption("Round Robin Groups");
    move_twips(50, 650, 14985, 8715);

    eventl = add<ui::list_box>("eventl", 0, 120, 3735, 5280);
    eventl->set_sorted(true);
    eventl->setFont(ui::screen_font("Courier New", 8, true));
    eventl->on_double_click([this] { run_reporting([this] { pick_event(); }); });

    MSFlexGrid1 = add<ui::grid>("MSFlexGrid1", 100, 1500, 15000, 3200);
    MSFlexGrid1->set_word_wrap(false);
    MSFlexGrid1->hide();
    MSFlexGrid1->on_key_typed([this](int key) { grid_key(key); });

    Label3 = add<ui::label>("Label3", 500, 200, 7400, 1200);
    Label3->set_caption(key_help);
    Label3->hide();

    const auto button = [this](const char* name, const char* caption, int left, int top, int width) {
        auto* b = add<ui::command_button>(name, left, top, width, 495);
        b->set_caption(caption);
        b->hide();
        return b;
    };
    Command2 = button("Command2", "Select Event", 8040, 0, 1215);
    Command3 = button("Command3", "Print All Groups", 8040, 720, 1215);
    Command4 = button("Command4", "Print All Group Results", 9480, 0, 1215);
    Command1 = button("Command1", "Recreate Draw", 9480, 720, 1215);
    Command5 = button("Command5", "Create SE Seedings Draw", 10920, 0, 1455);
    Command6 = button("Command6", "View/Change SE Seedings Draw", 10920, 720, 1455);
    Command7 = button("Command7", "Print All Match Sheets", 12600, 0, 1215);
    Command2->on_click([this] { run_reporting([this] { select_event(); }); });
    Command1->on_click([this] { run_reporting([this] { recreate_draw(); }); });
    Command3->on_click([this] { run_reporting([this] { print_all(); }); });
    Command4->on_click([this] { run_reporting([this] { print_all_group_results(); }); });
    Command7->on_click([this] { run_reporting([this] { print_all_match_sheets(); }); });
    Command5->on_click([this] { run_reporting([this] { create_seedings_file(); }); });
    Command6->on_click([this] { run_reporting([this] { open_se_seedings(); }); });

    List = add<ui::list_box>("List", 5000, 2500, 3000, 5000);
    List->set_sorted(true);
    List->setFont(ui::screen_font("Courier New", 10));
    List->hide();
    List->on_double_click([this] { run_reporting([this] { pick_entrant(); }); });
    List->on_enter([this] {
        run_reporting([this] { pick_entrant(); });
        insert_cell_text_.clear();
    });
    List->on_key_press([this](int& key) {
        if (key != 27) return;
        key = 0;
        List->hide();
        List->clear_items();
    });

    const auto only_in_grid_view = [this](void (rrgroups::*command)()) {
        return [this, command] {
            if (grid_view()) run_reporting([this, command] { (this->*command)(); });
        };
    };
    ui::build_menus(menu_bar(),
                    {{"selectevent", "&Select Event", {}, only_in_grid_view(&rrgroups::select_event)},
                     {"recreate", "&Recreate Draw", {}, only_in_grid_view(&rrgroups::recreate_draw)},
                     {"printallgroups", "&Print All Groups", {}, only_in_grid_view(&rrgroups::print_all)},
                     {"exit_menu", "E&xit", {}, [this] { close_screen(); }}});

    connect(this, &ui::screen::closed, this, [] { rr_eventnum = 0; });
    run_reporting([this] { load_event_list(); });
}

bool rrgroups::grid_view() const { return !ui::is_shown(eventl); }

void rrgroups::hide_commands()
{
    for (auto* b : {Command1, Command2, Command3, Command4, Command5, Command6, Command7}) b->hide();
}

void rrgroups::show_commands()
{
    for (auto* b : {Command2, Command3, Command4, Command5, Command6, Command7}) b->show();
    // Results and match sheets print once their printouts are there.
    Command4->setEnabled(ui::is_command_registered(group_results_command));
    Command7->setEnabled(ui::is_command_registered(match_sheet_command));
    Label3->show();
}

void rrgroups::activated()
{
    hide_commands();
    if (event_ == 0) return;
    eventl->hide();
    ui::do_events();
    run_reporting([this] { load_group_grid(); });
}

void rrgroups::load_event_list()
{
    hide_commands();
    MSFlexGrid1->hide();
    Label3->hide();
    eventl->clear_items();
    eventl->show();
    event_ = 0;
    group_size_ = group_count_ = 0;
    rr_groupnum = rr_group_size = rr_group_count = rr_eventnum = 0;
    for (const std::string& item : round_robin_event_items()) eventl->add_item(item);
}

void rrgroups::pick_event()
{
    const int i = eventl->list_index();
    if (i < 0) return;
    event_ = event_item_number(eventl->item_text(i)).value_or(0);
    rr_eventnum = event_;
    eventl->hide();
    load_group_grid();
}

void rrgroups::load_group_grid()
{
    rr_eventnum = event_;
    rr_eventnum_text = event_code(event_);
    const auto groups = read_shown_groups(event_);
    if (!groups) {
        // No draw yet: the draw screen takes the event over. This screen closes last,
        // with nothing after it: the draw screen runs pending events while it loads, and
        // a screen closed before that would be deleted under its own double click.
        MSFlexGrid1->clear();
        const int event = event_;
        if (rrdraws::show_for_event(event) < 3)
            if (auto* draws = ui::find_screen<rrdraws>()) draws->close_screen();
        close_screen();
        return;
    }
    group_size_ = groups->largest_size;
    group_count_ = groups->groups;
    rr_group_size = group_size_;
    rr_group_count = group_count_;
    Command1->show();

    ui::grid& g = *MSFlexGrid1;
    lay_out_group_grid(g, group_size_, group_count_, 650);
    ui::screen::place(&g, 100, 1500, 15000, 1900 + 650 * (group_size_ - 1));
    g.show();
    fill_group_places(g, groups->places);
    show_commands();
    g.setFocus();
}

group_ref rrgroups::shown_group(int group) const
{
    const auto event = read_event(event_);
    return {event_, group, group_size_, event ? event->emg : 0};
}

bool rrgroups::is_place_cell(int row, int col) const { return is_group_place_cell(*MSFlexGrid1, row, col); }

void rrgroups::grid_key(int key)
{
    ui::reentry_guard guard(grid_busy_);
    if (!guard) return;
    key_row_ = MSFlexGrid1->row();
    key_col_ = MSFlexGrid1->col();
    const char letter = static_cast<char>(key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key);
    run_reporting([&] {
        const std::string& cell = MSFlexGrid1->text_matrix(key_row_, key_col_);
        switch (letter) {
        case 'Q':
        case 'M':
        case 'P': {
            const int group = key_row_ == 0 ? group_of_header(cell) : 0;
            if (group == 0) return;
            rr_eventnum_text = event_code(event_);
            rr_groupnum = group;
            if (letter == 'Q') open_group_scores(shown_group(group));
            else print_group(letter == 'M' ? match_sheet_command : group_results_command, group);
            return;
        }
        case 'D':
        case 'I':
        case 'S':
        case 'X':
            break;
        default:
            return;
        }
        if (event_has_results(event_)) {
            ui::msgbox("Players can not be changed once any scores for this event have been saved!");
            return;
        }
        if (!is_place_cell(key_row_, key_col_)) return;
        switch (letter) {
        case 'D':
            swap_mark_ = {};
            remove_to_bye();
            ui::do_events();
            break;
        case 'I':
            swap_mark_ = {};
            fill_entrant_list();
            ui::do_events();
            break;
        case 'S':
            swap_mark_ = {key_row_, key_col_, cell};
            break;
        case 'X':
            if (!swap_mark_.text.empty()) swap_with_mark();
            swap_mark_ = {};
            break;
        }
    });
}

void rrgroups::remove_to_bye()
{
    const int row = key_row_, col = key_col_;
    if (ui::msgbox(remove_question(MSFlexGrid1->text_matrix(row, col)), ui::buttons::yes_no) != ui::answer::yes)
        return;
    if (!::remove_to_bye(event_, {col + 1, row - 1})) return;
    MSFlexGrid1->set_text_matrix(row, col, bye_cell_text());
    MSFlexGrid1->set_cell_back_color(row, col, red);
    ui::msgbox("Player Removed.");
}

void rrgroups::fill_entrant_list()
{
    insert_cell_text_ = MSFlexGrid1->text_matrix(key_row_, key_col_);
    List->clear_items();
    for (const std::string& line : entrant_list_lines()) List->add_item(line);
    List->show();
    List->raise();
    List->setFocus();
}

void rrgroups::pick_entrant()
{
    const int i = List->list_index();
    const long playernum = i < 0 ? 0 : entrant_line_number(List->item_text(i));
    List->hide();
    const auto entrant = read_insert_entrant(playernum);
    if (!entrant) {
        List->clear_items();
        return;
    }
    List->clear_items();
    if (ui::msgbox(insert_question(entrant->cell), ui::buttons::yes_no) != ui::answer::yes) return;
    const int row = key_row_, col = key_col_;
    if (!put_in_place(event_, {col + 1, row - 1}, entrant->rating, entrant->playernum)) return;
    if (row < MSFlexGrid1->rows() && col < MSFlexGrid1->cols()) {
        MSFlexGrid1->set_text_matrix(row, col, entrant->cell);
        MSFlexGrid1->set_cell_back_color(row, col, group_column_colour(col));
        MSFlexGrid1->set_cell_fore_color(row, col, black);
    }
    ui::msgbox("Player Inserted.");
}

void rrgroups::swap_with_mark()
{
    // A mark outside the grid now shown counts as no mark.
    swap_group_places(*MSFlexGrid1, event_, swap_mark_.row, swap_mark_.col, key_row_, key_col_);
}

void rrgroups::select_event()
{
    rr_eventnum_text.clear();
    Label3->hide();
    load_event_list();
}

void rrgroups::recreate_draw()
{
    rr_eventnum_text = event_code(event_);
    rrdraws::show_for_event(event_);
    ui::step_aside_for(*this, ui::find_screen<rrdraws>());
}

void rrgroups::print_all()
{
    print_all_groups(event_, *MSFlexGrid1);
}

void rrgroups::print_each_group(const char* command)
{
    if (!is_group_printout_registered(command)) return;
    rr_eventnum_text = event_code(event_);
    for (int g = 1; g <= MSFlexGrid1->cols(); ++g) {
        rr_groupnum = g;
        print_group(command, g);
    }
}

void rrgroups::print_group(const char* printout, int group)
{
    run_group_printout(printout, shown_group(group), group_column_texts(*MSFlexGrid1, group, group_size_));
}

void rrgroups::print_all_group_results() { print_each_group(group_results_command); }
void rrgroups::print_all_match_sheets() { print_each_group(match_sheet_command); }

void rrgroups::create_seedings_file()
{
    const long advancers = static_cast<long>(MSFlexGrid1->cols()) * read_draw_event(event_).adv;
    const long size = seedings_draw_size(advancers);
    if (size > max_elimination_draw) {
        ui::msgbox(too_many_advancers_message(advancers));
        return;
    }
    sys::randomize();
    write_seedings_file(event_, tier_shuffle(size, [] { return sys::random(); }));
    ui::msgbox("SE Group seedings initialized.");
    rr_eventnum_text = event_code(event_);
    show_registered(seedings_screen);
}

void rrgroups::open_se_seedings()
{
    if (!seedings_file_exists(event_)) {
        ui::msgbox("Seedings for Draw not created. Please Create first.");
        return;
    }
    rr_eventnum_text = event_code(event_);
    show_registered(seedings_screen);
}
