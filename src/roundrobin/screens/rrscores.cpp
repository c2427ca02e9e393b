#include "roundrobin/screens/rrscores.h"

#include "data/event_row.h"
#include "data/keys.h"
#include "data/open.h"
#include "data/shared_state.h"
#include "platform/ui/unsaved_work.h"
#include "platform/text/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/openers.h"
#include "roundrobin/screens/reporting.h"
#include "roundrobin/advancers.h"
#include "roundrobin/group_results.h"
#include "roundrobin/score_grid_keys.h"
#include "roundrobin/score_places.h"
#include "roundrobin/standings.h"

#include <algorithm>
#include <exception>

namespace {

const char* event_not_found = "event not found,  cannot enter or update match scores.";
constexpr ui::colour_number defaulted_row = 0x8080FF;
constexpr int ret_col = 12, def_col = 13;

bool is_side(const std::string& cell) { return cell == "1" || cell == "2"; }

}  // namespace

rrscores::rrscores() : ui::screen("rrscores")
{
    build_controls();
}

void rrscores::show_group(const group_ref& g)
{
    eventnum_ = g.event;
    groupnum_ = g.group;
    group_size_ = std::clamp(g.size, 0, max_group_size);
    best_of_ = g.best_of;
    reporting([this] { load(); });
}

void open_group_scores(const group_ref& g)
{
    if (auto* open = ui::find_screen<rrscores>(); open && (open->eventnum() != g.event || open->groupnum() != g.group)) {
        open->close_screen();
        if (!open->is_closing()) return;
    }
    const bool loaded = ui::find_screen<rrscores>() != nullptr;
    auto* s = dynamic_cast<rrscores*>(ui::load_registered_screen("rrscores"));
    if (!s) return;
    if (!loaded) s->show_group(g);
    s->show_modeless();
}

bool rrscores::event_exists() const { return read_event(eventnum_).has_value(); }

void rrscores::load()
{
    rr_eventnum = eventnum_;
    const auto event = read_event(eventnum_);
    if (!event) {
        ui::msgbox(event_not_found);
        return;
    }
    tyg_ = event->tyg;
    letter_name_.fill({});
    letter_player_.fill(0);
    const auto places = read_score_places(eventnum_, groupnum_, group_size_);
    for (int p = 0; p < group_size_; ++p) {
        letter_name_[p + 1] = place_letter_name(places[p]);
        letter_player_[p + 1] = places[p].player;
    }
    build_entry_grid();
    scores_loaded_ = true;
    layout_cross_table();
    load_stored_games();
    remember_saved_scores();
    fill_in_scores();
    set_state(ui::window_state::maximised);
}

void rrscores::remember_saved_scores() { saved_cells_ = typed_cells(MSFlexGrid1->sheet(), 3); }

bool rrscores::has_unsaved_scores() const
{
    return scores_loaded_ && typed_cells(MSFlexGrid1->sheet(), 3) != saved_cells_;
}

bool rrscores::settle_typed_scores()
{
    if (!has_unsaved_scores()) return true;
    const std::string question = "Group " + std::to_string(groupnum_) + " of event " + event_code(eventnum_) +
                                 " has typed scores that are not saved.\n\nSave them first?";
    return ui::settle_unsaved_work(question, [this] { return save_scores(); }, [this] { remember_saved_scores(); });
}

bool rrscores::query_close() { return settle_typed_scores(); }

long rrscores::side_player(const std::string& label, bool second) const
{
    const std::size_t dash = label.find('-');
    const std::size_t at = second ? (dash == std::string::npos ? label.size() : dash + 1) : 0;
    if (at >= label.size()) return 0;
    const int letter = label[at] - 64;
    return letter >= 1 && letter <= 10 ? letter_player_[letter] : 0;
}

std::string rrscores::pair_label(int p, int q) const
{
    return std::string(1, static_cast<char>('@' + p)) + "-" + static_cast<char>('@' + q);
}

void rrscores::load_stored_games()
{
    ui::grid& g = *MSFlexGrid1;
    const int handled = handled_games(best_of_);
    {
        auto scores = open_scores();
        for (int r = 1; r < g.rows(); ++r) {
            const std::string label = g.text_matrix(r, 0);
            const long p1 = side_player(label, false), p2 = side_player(label, true);
            // A match against a bye shows the bye's default, whatever an older save left.
            if (const int bye = bye_side(p1, p2)) {
                for (int k = 0; k < max_games; ++k) g.set_text_matrix(r, 3 + k, "");
                g.set_text_matrix(r, ret_col, "");
                g.set_text_matrix(r, def_col, std::to_string(bye));
                continue;
            }
            const auto row = find_score_row(scores_rs, rr_match_key(eventnum_, groupnum_, p1, p2));
            if (!row) continue;
            for (int k = 0; k < handled; ++k)
                g.set_text_matrix(r, 3 + k, row->games[k] ? game_cell_text(*row->games[k]) : std::string());
            std::string ret = g.text_matrix(r, ret_col), def = g.text_matrix(r, def_col);
            show_stored_states({row->matchstatep1, row->matchstatep2}, ret, def);
            g.set_text_matrix(r, ret_col, ret);
            g.set_text_matrix(r, def_col, def);
            if (is_side(g.text_matrix(r, def_col))) {
                for (int k = 0; k < max_games; ++k) g.set_text_matrix(r, 3 + k, "");
                continue;
            }
            match_games shown;
            for (int k = 0; k < max_games; ++k)
                if (const auto v = game_cell_value(g.text_matrix(r, 3 + k))) shown[k] = *v > 0 ? 1 : 0;
            if (const int last = deciding_game(shown, best_of_))
                for (int k = last; k < max_games; ++k) g.set_text_matrix(r, 3 + k, "");
        }
    }
    for (int r = 1; r < g.rows(); ++r)
        if (is_side(g.text_matrix(r, def_col)))
            for (int c = 3; c <= def_col; ++c) g.set_cell_back_color(r, c, defaulted_row);
}

void rrscores::score_grid_keys(int key)
{
    ui::grid& g = *MSFlexGrid1;
    const int r = g.row(), c = g.col();
    bool taken = false;
    g.edit([&](ui::sheet& sheet) { taken = ::score_grid_keys(sheet, key, best_of_); });
    if (taken && key != 8) {
        entry_row_ = r;
        entry_col_ = c;
    }
}

void rrscores::update_scores()
{
    if (scores_loaded_) save_scores();
}

bool rrscores::save_scores()
{
    bool saved = false;
    reporting([this, &saved] {
        if (!event_exists()) {
            ui::msgbox(event_not_found);
            return;
        }
        ui::grid& g = *MSFlexGrid1;
        std::vector<match_entry> rows;
        for (int r = 1; r < g.rows(); ++r) {
            match_entry e;
            e.label = g.text_matrix(r, 0);
            e.player1 = side_player(e.label, false);
            e.player2 = side_player(e.label, true);
            for (int k = 0; k < max_games; ++k) e.games[k] = g.text_matrix(r, 3 + k);
            e.ret = g.text_matrix(r, ret_col);
            e.def = g.text_matrix(r, def_col);
            rows.push_back(std::move(e));
        }
        if (const auto refusal = save_group_entries(eventnum_, groupnum_, best_of_, tyg_, rows)) {
            ui::msgbox(*refusal);
            return;
        }
        saved = true;
        remember_saved_scores();
        fill_in_scores();
        ui::msgbox("All scores updated.");
    });
    return saved;
}

void rrscores::fill_in_scores()
{
    const int n = group_size_;
    ui::grid& g = *MSFlexGrid2;
    const auto places = read_score_places(eventnum_, groupnum_, n);
    for (int p = 0; p < n; ++p) {
        if (places[p].kind == place_kind::player) {
            g.set_text_matrix(p + 1, 0, place_cross_name(places[p]));
            g.set_cell_back_color(p + 1, 0, cross_green);
        } else if (places[p].kind == place_kind::bye) {
            g.set_text_matrix(p + 1, 0, place_cross_name(places[p]));
            g.set_cell_back_color(p + 1, 0, cross_bye);
        }
    }
    group_player_numbers_ = place_players(places);
    const auto results = read_group_results(eventnum_, groupnum_, group_player_numbers_);
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b) {
            const pair_result pr = cross_pair_result(results[a][b], best_of_);
            g.set_text_matrix(a + 1, b + 1, pair_result_text(pr.prefix1, pr.games1, pr.games2));
            g.set_cell_back_color(a + 1, b + 1, pair_result_colour(pr.games1, pr.games2, pr.decided(), true));
            g.set_text_matrix(b + 1, a + 1, pair_result_text(pr.prefix2, pr.games2, pr.games1));
            g.set_cell_back_color(b + 1, a + 1, pair_result_colour(pr.games2, pr.games1, pr.decided(), false));
        }
    const int adv_col = n + 3;
    for (int p = 0; p < n; ++p) g.set_text_matrix(p + 1, adv_col, text::str(places[p].advanceposition.value_or(0)));

    // The ranking: points from the stored states, ties broken from the two grids.
    ranking_input in;
    in.match_points = group_match_points(n, results);
    in.best_of = best_of_;
    in.tyg = tyg_;
    in.cells.assign(n, std::vector<std::string>(n));
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) in.cells[r][c] = g.text_matrix(r + 1, c + 1);
    const ui::grid& entry = *MSFlexGrid1;
    for (int r = 1; r < entry.rows(); ++r) {
        entry_pair_games e{entry.text_matrix(r, 0), {}};
        for (int k = 0; k < max_games; ++k) e.games.push_back(entry.text_matrix(r, 3 + k));
        in.entry_games.push_back(std::move(e));
    }
    const auto ranking = rank_group_places(in);
    if (!ranking) return;
    List1->clear_items();
    bool stored = false;
    for (int p = 0; p < n; ++p)
        if (places[p].advanceposition) {
            g.set_text_matrix(p + 1, adv_col, text::str(*places[p].advanceposition));
            stored = true;
        }
    for (int p = 0; p < n; ++p) {
        g.set_text_matrix(p + 1, n + 1, points_text(ranking->points[p]));
        List1->add_item(ranking_key(ranking->points[p], p));
        const std::string place = text::str(ranking->places[p]);
        g.set_text_matrix(p + 1, n + 2, place);
        if (!stored) g.set_text_matrix(p + 1, adv_col, place);
    }
}

void rrscores::advancer_keys(int key)
{
    MSFlexGrid2->edit([&](ui::sheet& s) { advancer_grid_key(s, static_cast<char>(key)); });
}

void rrscores::update_advancers()
{
    if (!scores_loaded_) return;
    reporting([this] {
        ui::grid& g = *MSFlexGrid2;
        std::vector<std::string> adv;
        for (int r = 1; r < g.rows(); ++r) adv.push_back(g.text_matrix(r, g.cols() - 1));
        if (const auto refusal = store_advancers(eventnum_, groupnum_, adv)) {
            ui::msgbox(*refusal);
            return;
        }
        ui::msgbox("Advancers updated");
    });
}

void rrscores::open_game_boxes(int p, int q)
{
    if (box_pair_ || !scores_loaded_) return;
    if (p < 1 || q <= p || q > group_size_) return;
    box_pair_ = {p, q};
    const int b = std::clamp(best_of_, 0, max_games);
    for (int i = 0; i < max_games; ++i) {
        Text5[i]->set_text("");
        Text5[i]->setVisible(i < b);
        if (i < b) ui::screen::place(Text5[i], 2360 + 600 * i, 3400, 495, 350);
    }
    ui::screen::place(change, 2360 + 600 * b, 3400, 975, 495);
    ui::screen::place(closegames, 3560 + 600 * b, 3400, 975, 495);
    change->show();
    closegames->show();
    Label3->set_caption(MSFlexGrid2->text_matrix(p, 0) + "\r      vs \r" + MSFlexGrid2->text_matrix(q, 0));
    Label3->show();
    reporting([&] {
        auto scores = open_scores();
        const auto row = find_score_row(scores_rs, rr_match_key(eventnum_, groupnum_, letter_player_[p], letter_player_[q]));
        if (!row) return;
        for (int k = 0; k < handled_games(best_of_); ++k)
            if (row->games[k]) Text5[k]->set_text(game_cell_text(*row->games[k]));
    });
}

void rrscores::save_game_boxes()
{
    if (!box_pair_) return;
    const auto [p, q] = *box_pair_;
    reporting([&, p = p, q = q] {
        std::vector<std::string> boxes;
        for (int i = 0; i < std::clamp(best_of_, 0, max_games); ++i) boxes.push_back(text::trim(Text5[i]->text()));
        const pair_games_outcome out = save_pair_games(eventnum_, groupnum_, best_of_, pair_label(p, q),
                                                       letter_player_[p], letter_player_[q], boxes);
        if (out.result == pair_games_saved::refused) {
            ui::msgbox(out.message);
            return;
        }
        // The grid shows the stored games again; scores typed elsewhere stay unsaved.
        const bool typed = has_unsaved_scores();
        load_stored_games();
        if (!typed) remember_saved_scores();
        fill_in_scores();
        if (out.result == pair_games_saved::stored)
            ui::msgbox("Scores saved.  Press Close Games Box to select another.");
    });
}

void rrscores::close_game_boxes()
{
    for (auto* box : Text5) {
        box->set_text("");
        box->hide();
    }
    change->hide();
    closegames->hide();
    Label3->set_caption("");
    Label3->hide();
    box_pair_.reset();
}
