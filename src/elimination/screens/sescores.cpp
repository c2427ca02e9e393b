#include "elimination/screens/sescores.h"

#include "data/event_row.h"
#include "data/keys.h"
#include "data/open.h"
#include "data/player_row.h"
#include "data/shared_state.h"
#include "elimination/bracket.h"
#include "elimination/draw_file.h"
#include "elimination/screens/match_slips.h"
#include "elimination/screens/prtsedraw.h"
#include "elimination/screens/report.h"
#include "elimination/se_draws.h"
#include "platform/text/text.h"
#include "platform/sys/clock.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"

#include <cctype>

namespace {

const char* event_not_found = "event not found,  cannot enter or update match scores.";

const char* const heads[round_cols] = {"Round", "Match", "Player 1", "Player 2", " 1", " 2", " 3", " 4",
                                       " 5",    " 6",    " 7",       " 8",       " 9", "Ret", "Def"};

bool yes(ui::answer a) { return a == ui::answer::yes; }

bool is_game_col(int col) { return col >= col_game1 && col < col_ret; }
bool is_score_col(int col) { return col >= col_game1 && col <= col_def; }
bool is_place_col(int col) { return col == col_player1 || col == col_player2; }

}  // namespace

sescores::sescores()
    : ui::screen("sescores")
{
    set_caption("Single Elimination Draws");
    build_controls();
    set_state(ui::window_state::maximised);
    MSFlexGrid1->clear();
    show_draw_controls(false);
    se_run_reporting([this] { list_se_events(); });
}

bool sescores::event_list_shown() const { return ui::is_shown(eventl); }

void sescores::show_draw_controls(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{MSFlexGrid1, Label1, Label2, Label3, Text1, UpDown1, Command1,
                                                      Command2, Command3, readscores, updatescores, prtdrw})
        w->setVisible(on);
}

void sescores::activated()
{
    if (event_list_shown()) show_draw_controls(false);
}

void sescores::list_se_events()
{
    eventl->clear_items();
    show_draw_controls(false);
    List->hide();
    eventl->show();
    rr_groupnum = rr_group_size = rr_group_count = 0;
    event_ = 0;
    draw_.clear();
    for (const event_row& e : read_all_events()) {
        const bool se_only = e.typ && *e.typ == 1;
        const bool after_groups = e.tem == 0 && e.pty && *e.pty == 0;
        if (se_only || after_groups) eventl->add_item(event_list_item(e.eventnum, e.name, event_item_style::dot));
    }
}

void sescores::pick_event()
{
    if (eventl->list_index() < 0) return;
    const auto num = event_item_number(eventl->text());
    if (!num) return;
    event_ = *num;
    eventl->hide();
    key_row_ = key_col_ = 0;
    if (!load_round_one()) return;
    set_round_box("1", false);
    MSFlexGrid1->set_word_wrap(true);
    read_scores();
}

bool sescores::load_round_one()
{
    const draw_load load = load_or_create_draw(
        event_, [](const std::string& q) { return yes(ui::msgbox(q, ui::buttons::yes_no)); },
        [] { return sys::random(); });
    if (!load.message.empty()) ui::msgbox(load.message);
    if (load.close_screen) {
        close_screen();
        return false;
    }
    if (load.draw.empty()) {
        list_se_events();
        return false;
    }
    draw_ = load.draw;
    list_count = draw_size();  // the bracket view reads the shown draw's size from it
    if (!layout_first_round()) return false;
    show_draw_controls(true);
    return true;
}

void sescores::frame_grid(int match_rows)
{
    MSFlexGrid1->set_rows(match_rows + 1);
    MSFlexGrid1->set_cols(round_cols);
    MSFlexGrid1->set_fixed_rows(1);
    MSFlexGrid1->set_fixed_cols(0);
    MSFlexGrid1->set_row_height_min(600);
    for (int c = 0; c < round_cols; ++c) {
        MSFlexGrid1->set_col_width(c, c < 2 ? 750 : c < 4 ? 3500 : 500);
        MSFlexGrid1->set_text_matrix(0, c, heads[c]);
        MSFlexGrid1->set_cell_back_color(0, c, se_button_face);
        MSFlexGrid1->set_cell_alignment(0, c, ui::cell_alignment::centre_centre);
    }
    for (int r = 1; r <= match_rows; ++r)
        for (int c = 0; c < round_cols; ++c) MSFlexGrid1->set_text_matrix(r, c, "");
    MSFlexGrid1->set_word_wrap(true);
}

bool sescores::layout_first_round()
{
    const auto ev = read_event(event_);
    if (!ev) {
        ui::msgbox(event_not_found);
        return false;
    }
    best_of_ = ev->pmg;
    const std::vector<match_places> rows = first_round(draw_);
    frame_grid(static_cast<int>(rows.size()));
    for (int m = 1; m <= static_cast<int>(rows.size()); ++m) {
        MSFlexGrid1->set_text_matrix(m, col_round, "1");
        MSFlexGrid1->set_text_matrix(m, col_match, text::str(m));
        MSFlexGrid1->set_text_matrix(m, col_player1, rows[m - 1].player1);
        MSFlexGrid1->set_text_matrix(m, col_player2, rows[m - 1].player2);
        if (rows[m - 1].bye_side) MSFlexGrid1->set_text_matrix(m, col_def, std::to_string(rows[m - 1].bye_side));
        colour_row(m);
    }
    MSFlexGrid1->show();
    return true;
}

void sescores::paint_score_cells(int row, int bye_side)
{
    for (int c = col_game1; c <= col_def; ++c) {
        MSFlexGrid1->set_cell_alignment(row, c, ui::cell_alignment::centre_centre);
        const bool bye = bye_side != 0;
        MSFlexGrid1->set_cell_back_color(row, c, bye ? se_red : c < col_ret ? se_white : se_button_face);
        MSFlexGrid1->set_cell_fore_color(row, c, bye ? se_white : se_black);
    }
}

void sescores::colour_row(int row)
{
    for (int c : {col_round, col_match}) {
        MSFlexGrid1->set_cell_alignment(row, c, ui::cell_alignment::centre_centre);
        MSFlexGrid1->set_cell_back_color(row, c, se_button_face);
        MSFlexGrid1->set_cell_fore_color(row, c, se_black);
    }
    int bye_side = 0;
    for (int c : {col_player1, col_player2}) {
        const bool bye = is_bye_place(MSFlexGrid1->text_matrix(row, c));
        if (bye) bye_side = c - 1;
        MSFlexGrid1->set_cell_alignment(row, c, ui::cell_alignment::left_centre);
        MSFlexGrid1->set_cell_back_color(row, c, bye ? se_red : se_green);
        MSFlexGrid1->set_cell_fore_color(row, c, bye ? se_white : se_black);
    }
    paint_score_cells(row, bye_side);
}

int sescores::round_number() const
{
    const int r = static_cast<int>(text::val(Text1->text()));
    return r < 1 ? 1 : r;
}

void sescores::set_round_box(const std::string& t, bool show)
{
    quiet_round_box_ = !show;
    Text1->set_text(t);
    quiet_round_box_ = false;
}

void sescores::show_round()
{
    if (draw_.empty()) return;
    const int n = draw_size();
    const int rounds = round_count(n);
    const int typed = static_cast<int>(text::val(Text1->text()));
    if (typed > rounds) {
        ui::msgbox("Maximum Rounds = " + text::str(rounds));
        set_round_box(std::to_string(rounds), true);
        return;
    }
    if (typed < 1) set_round_box("1", false);  // round 0 is the first round
    const int r = round_number();
    Label3->setVisible(r == 1);
    Command2->setVisible(r == 1);
    Command3->set_caption("Print Match Cards for Round " + std::to_string(r));
    if (r == 1) {
        if (load_round_one()) read_scores();
        return;
    }
    const auto ev = read_event(event_);
    if (!ev) {
        ui::msgbox(event_not_found);
        return;
    }
    best_of_ = ev->pmg;
    const later_round built = build_later_round(event_, n, r);
    const int first = matches_before_round(n, r);
    frame_grid(static_cast<int>(built.rows.size()));
    for (int i = 1; i <= static_cast<int>(built.rows.size()); ++i) {
        MSFlexGrid1->set_text_matrix(i, col_round, std::to_string(r));
        MSFlexGrid1->set_text_matrix(i, col_match, text::str(first + i));
        MSFlexGrid1->set_text_matrix(i, col_player1, built.rows[i - 1].player1);
        MSFlexGrid1->set_text_matrix(i, col_player2, built.rows[i - 1].player2);
        colour_row(i);
    }
    if (built.no_scores) ui::msgbox("No scores have been saved.");
    read_scores();
}

result_cells sescores::cells_of(int row) const
{
    result_cells c;
    for (int g = 0; g < 9; ++g) c.games[g] = MSFlexGrid1->text_matrix(row, col_game1 + g);
    c.ret = MSFlexGrid1->text_matrix(row, col_ret);
    c.def = MSFlexGrid1->text_matrix(row, col_def);
    return c;
}

void sescores::put_cells(int row, const result_cells& c)
{
    for (int g = 0; g < 9; ++g) MSFlexGrid1->set_text_matrix(row, col_game1 + g, c.games[g]);
    MSFlexGrid1->set_text_matrix(row, col_ret, c.ret);
    MSFlexGrid1->set_text_matrix(row, col_def, c.def);
}

void sescores::read_scores()
{
    if (draw_.empty()) return;
    if (Text1->text().empty()) {
        set_round_box("1", true);  // shows round 1, which reads its scores
        return;
    }
    const int r = round_number();
    const auto ev = read_event(event_);
    if (!ev) return;
    best_of_ = ev->pmg;
    const int rows = std::min(matches_in_round(draw_size(), r), MSFlexGrid1->rows() - 1);
    std::vector<std::pair<long, long>> players;
    for (int i = 1; i <= rows; ++i)
        players.emplace_back(place_number(MSFlexGrid1->text_matrix(i, col_player1), r),
                             place_number(MSFlexGrid1->text_matrix(i, col_player2), r));
    const auto saved = read_round_results(event_, r, players);
    for (int i = 1; i <= rows; ++i) {
        if (!saved[i - 1]) continue;
        result_cells c = cells_of(i);
        show_saved_result(c, *saved[i - 1], best_of_);
        put_cells(i, c);
    }
    for (int i = 1; i < MSFlexGrid1->rows(); ++i) colour_row(i);
}

void sescores::update_scores()
{
    if (draw_.empty()) return;
    const int r = std::max(1, static_cast<int>(text::val(MSFlexGrid1->text_matrix(1, col_round))));
    const auto ev = read_event(event_);
    if (!ev) {
        ui::msgbox(event_not_found);
        return;
    }
    best_of_ = ev->pmg;
    const int rows = std::min(matches_in_round(draw_size(), r), MSFlexGrid1->rows() - 1);
    std::vector<match_entry> entries;
    for (int i = 1; i <= rows; ++i) {
        match_entry e;
        e.player1 = place_number(MSFlexGrid1->text_matrix(i, col_player1), r);
        e.player2 = place_number(MSFlexGrid1->text_matrix(i, col_player2), r);
        e.cells = cells_of(i);
        entries.push_back(std::move(e));
    }
    if (const std::string bad = game_range_message(entries, best_of_); !bad.empty()) {
        ui::msgbox(bad);
        return;
    }
    save_round(event_, r, best_of_, ev->tyg, entries);
    ui::msgbox("All scores updated.");
}

void sescores::initialize_draw()
{
    if (!yes(ui::msgbox(initialize_question(event_), ui::buttons::yes_no))) return;
    const auto ev = read_event(event_);
    if (!ev) {
        ui::msgbox(event_not_found);
        return;
    }
    best_of_ = ev->pmg;
    ::initialize_draw(event_);
    for (int i = 1; i < MSFlexGrid1->rows(); ++i)
        for (int c = col_game1; c <= col_def; ++c) MSFlexGrid1->set_text_matrix(i, c, "");
    // The new draw shows from its first round, whichever round was shown.
    set_round_box("1", false);
    Label3->show();
    Command2->show();
    Command3->set_caption("Print Match Cards for Round 1");
    if (!load_round_one()) return;
    ui::msgbox("Event initialized.");
}

void sescores::select_event()
{
    MSFlexGrid1->clear();
    list_se_events();
}

void sescores::round_down()
{
    set_round_box(" " + std::to_string(std::max(1, static_cast<int>(text::val(Text1->text())) - 1)), false);
    ui::do_events();
    show_round();
    ui::do_events();
}

void sescores::round_up()
{
    int r = static_cast<int>(text::val(Text1->text())) + 1;
    if (r > 10) r = round_count(draw_size());
    set_round_box(" " + std::to_string(r), false);
    ui::do_events();
    show_round();
    ui::do_events();
}

void sescores::grid_key(int key)
{
    const int row = MSFlexGrid1->row(), col = MSFlexGrid1->col();
    if (row < 1 || row >= MSFlexGrid1->rows()) return;
    const bool bye_match = is_bye_place(MSFlexGrid1->text_matrix(row, col_player1)) ||
                           is_bye_place(MSFlexGrid1->text_matrix(row, col_player2));
    if (is_game_col(col) && col - 3 > best_of_) return;
    if (is_game_col(col) && bye_match) return;
    if (col == col_round) return;
    if (col == col_match && key != 'M' && key != 'm') return;
    if (key != 8) se_print_row_ = 0;
    if (key == 8) {
        if (!is_score_col(col)) return;
        std::string t = MSFlexGrid1->text_matrix(row, col);
        if (!t.empty()) t.pop_back();
        MSFlexGrid1->set_text_matrix(row, col, t);
        return;
    }
    key_row_ = row;
    key_col_ = col;
    const std::string cell = MSFlexGrid1->text_matrix(row, col);
    if (is_game_col(col) && ((key >= '0' && key <= '9') || key == '-')) {
        if (key == '-' && cell.find('-') != std::string::npos) return;
        MSFlexGrid1->set_text_matrix(row, col, cell + static_cast<char>(key));
    } else if ((col == col_ret || col == col_def) && (key == '1' || key == '2')) {
        MSFlexGrid1->set_text_matrix(row, col, std::string(1, static_cast<char>(key)));
        MSFlexGrid1->set_text_matrix(row, col == col_ret ? col_def : col_ret, "");
    } else if (key == 27 && is_score_col(col)) {
        MSFlexGrid1->set_text_matrix(row, col, "");
    } else if (key == 'M' || key == 'm') {
        if (col != col_match || bye_match) return;  // a bye's match has no slip
        swap_mark_.text.clear();
        se_print_row_ = row;
        print_match_cards();
    } else if (std::string("DdIiSsXx").find(static_cast<char>(key)) != std::string::npos && key > 0 &&
               is_place_col(col) && static_cast<int>(text::val(Text1->text())) < 2) {
        const char k = static_cast<char>(std::toupper(key));
        if (k == 'I') saved_cell_text_.clear();
        if (draw_keys_refused()) return;
        switch (k) {
        case 'D':
            swap_mark_ = {};
            remove_from_draw(row, col);
            break;
        case 'I':
            swap_mark_ = {};
            saved_cell_text_ = cell;
            fill_insert_list();
            break;
        case 'S':
            swap_mark_ = {cell, row, col};
            break;
        case 'X':
            if (!swap_mark_.text.empty()) swap_draw_places(row, col, swap_mark_.row, swap_mark_.col);
            swap_mark_ = {};
            break;
        }
    }
}

bool sescores::draw_keys_refused()
{
    if (!event_has_elimination_results(event_)) return false;
    ui::msgbox("Players can not be changed once any scores for this event have been saved!");
    return true;
}

void sescores::fill_insert_list()
{
    screen::place(List, 5000, 2500, 3000, 5000);
    List->clear_items();
    for (const std::string& line : insert_list_lines()) List->add_item(line);
    List->show();
    List->raise();
    List->setFocus();
}

namespace {

int bye_side_of(const std::string& player1, const std::string& player2)
{
    return is_bye_place(player2) ? 2 : is_bye_place(player1) ? 1 : 0;
}

// The first line of a place.
std::string first_line(const std::string& cell) { return cell.substr(0, cell.find('\n')); }

}  // namespace

void sescores::refresh_first_round()
{
    const std::vector<match_places> rows = first_round(draw_);
    for (int m = 1; m <= static_cast<int>(rows.size()) && m < MSFlexGrid1->rows(); ++m) {
        const int before = bye_side_of(MSFlexGrid1->text_matrix(m, col_player1), MSFlexGrid1->text_matrix(m, col_player2));
        MSFlexGrid1->set_text_matrix(m, col_player1, rows[m - 1].player1);
        MSFlexGrid1->set_text_matrix(m, col_player2, rows[m - 1].player2);
        for (int c : {col_player1, col_player2}) {
            const bool bye = is_bye_place(MSFlexGrid1->text_matrix(m, c));
            MSFlexGrid1->set_cell_back_color(m, c, bye ? se_red : se_green);
            MSFlexGrid1->set_cell_fore_color(m, c, bye ? se_white : se_black);
        }
        if (rows[m - 1].bye_side == before) continue;
        colour_row(m);
        MSFlexGrid1->set_text_matrix(m, col_def, rows[m - 1].bye_side ? std::to_string(rows[m - 1].bye_side) : "");
    }
}

void sescores::remove_from_draw(int row, int col)
{
    const std::string cell = MSFlexGrid1->text_matrix(row, col);
    if (!yes(ui::msgbox("Remove player " + first_line(cell) + " from this draw?", ui::buttons::yes_no))) return;
    const auto next = remove_seed_from_draw_file(event_, read_place(cell, 1).seed);
    if (!next) return;
    draw_ = *next;
    refresh_first_round();
    ui::msgbox("Player Removed.");
}

void sescores::swap_draw_places(int row, int col, int mark_row, int mark_col)
{
    const std::string cell = MSFlexGrid1->text_matrix(row, col);
    const std::string marked = MSFlexGrid1->text_matrix(mark_row, mark_col);
    if (is_bye_place(cell) && is_bye_place(marked)) {
        ui::msgbox("Both positions are byes, there is no need for a change.");
        return;
    }
    const auto name = [](const std::string& t) { return " " + read_place(t, 1).name; };
    if (!yes(ui::msgbox("Swap Player " + name(swap_mark_.text) + " with " + name(cell) + "?", ui::buttons::yes_no)))
        return;
    const auto next = swap_seeds_in_draw_file(event_, read_place(marked, 1).seed, read_place(cell, 1).seed);
    if (!next) return;
    draw_ = *next;
    refresh_first_round();
    ui::msgbox("Players Swapped.");
}

// The list stands over the grid: once it goes, the grid takes the keys again (hidden
// with the focus, the list would hand it on to the round box, where a digit typed for
// the grid changes the round shown).
void sescores::hide_insert_list()
{
    List->hide();
    MSFlexGrid1->setFocus();
}

void sescores::insert_into_draw()
{
    const int seed = place_seed(MSFlexGrid1->text_matrix(key_row_, key_col_));
    const std::string item = List->text();
    const bool picked = List->list_index() >= 0 && !item.empty();
    hide_insert_list();
    const auto done = [this] { List->clear_items(); };
    if (!picked || seed < 1 || seed > draw_size()) return done();
    const long num = static_cast<long>(text::val(text::right(item, 6)));
    std::optional<player_row> player;
    {
        auto players = open_players();
        player = find_player(players_rs, num);
    }
    if (!player) return done();
    const std::string entrant = entrant_cell_text(*player);
    if (!yes(ui::msgbox("Insert " + text::mid(entrant, 15) + " into this draw?", ui::buttons::yes_no)))
        return done();
    if (!draw_file_exists(event_)) {
        MSFlexGrid1->set_text_matrix(key_row_, key_col_, saved_cell_text_);
        saved_cell_text_.clear();
        return done();
    }
    draw_ = insert_into_draw_file(event_, draw_, seed, num);
    ui::do_events();
    MSFlexGrid1->set_text_matrix(key_row_, key_col_, draw_cell_text(seed, num, &*player));
    colour_row(key_row_);
    int bye_side = 0;
    if (is_bye_place(MSFlexGrid1->text_matrix(key_row_, col_player1))) bye_side = 1;
    if (is_bye_place(MSFlexGrid1->text_matrix(key_row_, col_player2))) bye_side = 2;
    MSFlexGrid1->set_text_matrix(key_row_, col_def, bye_side ? std::to_string(bye_side) : "");
    ui::msgbox("Player Inserted.");
    done();
}

void sescores::print_match_cards()
{
    if (draw_.empty()) return;
    slip_round rq;
    rq.eventnum = event_;
    rq.draw_size = draw_size();
    rq.round = static_cast<int>(text::val(Text1->text()));
    rq.print_row = se_print_row_;
    for (int i = 1; i < MSFlexGrid1->rows(); ++i)
        rq.matches.emplace_back(MSFlexGrid1->text_matrix(i, col_player1), MSFlexGrid1->text_matrix(i, col_player2));
    print_match_slips(rq);
}

void sescores::view_draw()
{
    if (draw_.empty()) return;
    if (draw_size() > max_draw_size) {
        ui::msgbox("The maximum amount of players for a single elimination draw is 1024.");
        return;
    }
    prtsedraw& view = ui::load_screen<prtsedraw>();
    view.show_modeless();
    view.load_event(event_, draw_size());
    ui::do_events();
}
