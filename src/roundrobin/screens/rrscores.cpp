#include "roundrobin/screens/rrscores.h"

#include "data/keys.h"
#include "platform/text/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/failures.h"
#include "platform/ui/openers.h"
#include "roundrobin/score_grid_keys.h"
#include "roundrobin/score_places.h"
#include "roundrobin/score_sheets.h"
#include "roundrobin/standings.h"

#include <algorithm>

rrscores::rrscores() : score_screen("rrscores", entry_game_col)
{
    build_controls();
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
    // A group whose stored scores could not be read is read again.
    if (!loaded || !s->results_read()) s->show_group(g);
    s->show_modeless();
}

void rrscores::load()
{
    // Loaded again (its group changed by an edit of the draw): no pair of the old places
    // stays open in the game boxes.
    close_game_boxes();
    std::vector<std::string> entry_names{"Bye"}, cross_names;
    for (const score_place& p : read_event_places(eventnum_)) {
        entry_names.push_back(place_letter_name(p));
        cross_names.push_back(place_cross_name(p));
    }
    size_name_columns(entry_names, cross_names);
    const auto places = read_score_places(eventnum_, groupnum_, group_size_);
    letter_player_ = place_players(places);
    std::vector<std::string> names;
    for (const score_place& p : places) names.push_back(place_letter_name(p));
    show_entry_sheet(match_entry_sheet("Player 1", "Player 2", group_entry_rows(names), best_of_));
    ready_ = true;
    show_cross_table(cross_table_sheet(group_size_, "Player Name", {}, 750));
    load_stored_games();
    remember_saved_scores();
    fill_in_scores();
}

std::string rrscores::unsaved_question() const { return group_title(); }

void rrscores::load_stored_games()
{
    MSFlexGrid1->edit([&](ui::sheet& s) {
        const auto rows = group_entries(s, letter_player_);
        s = stored_entry_view(s, rows, read_stored_entries(eventnum_, groupnum_, rows), best_of_);
    });
}

save_refusal rrscores::store_entries()
{
    places_at_save_ = shown_places_;
    auto rows = group_entries(MSFlexGrid1->sheet(), letter_player_);
    const auto typed = rows_typed();
    for (std::size_t i = 0; i < rows.size() && i < typed.size(); ++i) rows[i].typed = typed[i];
    return save_group_entries(eventnum_, groupnum_, best_of_, tyg_, rows);
}

void rrscores::fill_in_scores()
{
    const auto places = read_score_places(eventnum_, groupnum_, group_size_);
    const auto results = read_group_results(eventnum_, groupnum_, place_players(places));
    std::optional<group_ranking> ranking;
    MSFlexGrid2->edit([&](ui::sheet& s) {
        ranking = fill_group_standings(s, MSFlexGrid1->sheet(), places, results, best_of_, tyg_);
    });
    shown_places_.clear();
    if (!ranking) return;
    shown_places_.assign(ranking->places.begin(), ranking->places.end());
    List1->clear_items();
    for (std::size_t p = 0; p < ranking->points.size(); ++p)
        List1->add_item(ranking_key(ranking->points[p], static_cast<int>(p)));
}

std::string rrscores::places_note(const std::vector<std::optional<int>>& before) const
{
    if (before.empty()) return {};  // nothing ranked before: no earlier places to compare
    return elimination_draw_note(eventnum_, groupnum_, letter_player_, before, shown_places_, advance_numbers::place);
}

std::string rrscores::saved_note() const { return places_note(places_at_save_); }

void rrscores::open_game_boxes(int p, int q)
{
    if (box_pair_ || !ready_) return;
    if (p < 1 || q <= p || q > group_size_) return;
    box_pair_ = {p, q};
    // The pair's names show whole: the label grows to its lines (up towards the match
    // grid, never over the cross table), and the boxes and buttons follow it.
    Label3->set_caption(pair_caption(MSFlexGrid2->sheet(), p, q));
    const QSize needed = Label3->sizeHint();
    const int label_width = std::max(2175, ui::to_twips(needed.width() + 4));
    const int label_height = std::clamp(ui::to_twips(needed.height() + 4), 615, 750);
    ui::screen::place(Label3, 100, 3965 - label_height, label_width, label_height);
    Label3->show();
    std::vector<std::string> boxes;
    try {
        boxes = stored_box_texts(eventnum_, groupnum_, best_of_, letter_player_[p - 1], letter_player_[q - 1]);
    } catch (...) {
        // Boxes left empty by a failed read are not the pair's stored games: a save from
        // them would write them over the games, so they stay closed.
        close_game_boxes();
        ui::report_failure();
        return;
    }
    boxes_left_ = 100 + label_width + 85;
    show_game_boxes(boxes, boxes);
}

void rrscores::show_game_boxes(const std::vector<std::string>& texts, const std::vector<std::string>& stored)
{
    // A box each game of the count; past it, a box only for a game the match can no
    // longer have (stored, or typed over one), open so that it can be emptied.
    const int b = std::clamp(static_cast<int>(std::max(texts.size(), stored.size())), 0, max_games);
    const int count = std::clamp(best_of_, 0, max_games);
    const auto at = [](const std::vector<std::string>& v, int i) {
        return i < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i)] : std::string();
    };
    box_texts_.clear();
    for (int i = 0; i < max_games; ++i) {
        Text5[i]->set_text(i < b ? at(texts, i) : std::string());
        Text5[i]->setVisible(i < b);
        Text5[i]->setEnabled(i < count || (i < b && (!at(texts, i).empty() || !at(stored, i).empty())));
        if (i < b) {
            ui::screen::place(Text5[i], boxes_left_ + 600 * i, 3400, 495, 350);
            box_texts_.push_back(at(stored, i));
        }
    }
    ui::screen::place(change, boxes_left_ + 600 * b, 3400, 975, 495);
    ui::screen::place(closegames, boxes_left_ + 1200 + 600 * b, 3400, 975, 495);
    change->show();
    closegames->show();
}

void rrscores::reread_game_boxes()
{
    if (!box_pair_) return;
    const auto [p, q] = *box_pair_;
    std::vector<std::string> stored;
    try {
        stored = stored_box_texts(eventnum_, groupnum_, best_of_, letter_player_[p - 1], letter_player_[q - 1]);
    } catch (...) {
        // Boxes that could not be read again no longer show what is stored: they go, as
        // when they could not be read to open.
        close_game_boxes();
        throw;
    }
    // A box typed and not saved keeps what is typed (and counts as typed against what is
    // stored now); every other box shows what is stored now.
    std::vector<std::string> texts = stored;
    for (std::size_t i = 0; i < box_texts_.size() && i < Text5.size(); ++i) {
        const std::string typed = Text5[i]->text();
        if (typed == box_texts_[i]) continue;
        if (i >= texts.size()) texts.resize(i + 1);
        texts[i] = typed;
    }
    show_game_boxes(texts, stored);
}

std::string rrscores::box_pair_label() const
{
    if (!box_pair_) return {};
    return std::string(1, static_cast<char>('@' + box_pair_->first)) + "-" + static_cast<char>('@' + box_pair_->second);
}

std::vector<bool> rrscores::boxes_typed() const
{
    std::vector<bool> typed;
    for (std::size_t i = 0; i < box_texts_.size() && i < Text5.size(); ++i)
        typed.push_back(Text5[i]->text() != box_texts_[i]);
    return typed;
}

bool rrscores::has_typed_boxes() const
{
    if (!box_pair_ || !ready_) return false;
    const auto typed = boxes_typed();
    return std::find(typed.begin(), typed.end(), true) != typed.end();
}

std::string rrscores::typed_boxes_part() const
{
    return has_typed_boxes() ? "typed games in the game boxes of " + box_pair_label() : std::string();
}

void rrscores::drop_typed_boxes() { close_game_boxes(); }

void rrscores::close_game_boxes_asking()
{
    if (has_typed_boxes() &&
        !ui::settle_unsaved_work(unsaved_question() + " has " + typed_boxes_part() +
                                     " that are not saved.\n\nSave them first?",
                                 [this] { return save_game_boxes(); }, [] {}))
        return;
    close_game_boxes();
}

bool rrscores::save_game_boxes()
{
    if (!box_pair_) return false;
    const auto [p, q] = *box_pair_;
    pair_games_outcome out;
    // A file another program holds stops the save whole: the games stay typed in the boxes,
    // and the words say so before they name the file.
    if (!ui::attempt(
            [&, p = p, q = q] {
                std::vector<std::string> boxes;
                for (std::size_t i = 0; i < box_texts_.size() && i < Text5.size(); ++i)
                    boxes.push_back(text::trim(Text5[i]->text()));
                // Only the games typed in the boxes are written: a box that shows the game it
                // was opened with keeps what is stored, which may be newer.
                out = save_pair_games(eventnum_, groupnum_, best_of_, box_pair_label(), letter_player_[p - 1],
                                      letter_player_[q - 1], boxes, boxes_typed());
            },
            typed_scores_not_saved("in the game boxes of " + box_pair_label())))
        return false;
    if (out.result == pair_games_saved::refused) {
        ui::msgbox(out.message);
        return false;
    }
    ui::attempt([&] {
        // The boxes show what is stored now, those typed as typed; all of it counts as saved.
        reread_game_boxes();
        for (std::size_t i = 0; i < box_texts_.size() && i < Text5.size(); ++i) box_texts_[i] = Text5[i]->text();
        // The rows not typed on show what is stored now; rows typed on (the pair's own
        // included) keep what is typed, and count as typed against what is stored.
        const auto places_before = shown_places_;
        MSFlexGrid1->edit([&](ui::sheet& s) {
            const auto rows = group_entries(s, letter_player_);
            show_stored_untyped(s, saved_rows_, rows, read_stored_entries(eventnum_, groupnum_, rows), best_of_);
        });
        refill_keeping_typed_advancers();
        if (out.result == pair_games_saved::stored) {
            const std::string note = places_note(places_before);
            ui::msgbox("Scores saved.  Press Close Games Box to select another." +
                       (note.empty() ? std::string() : "\n\n" + note));
        }
    });
    return true;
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
    box_texts_.clear();
}
