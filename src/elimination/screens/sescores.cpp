#include "elimination/screens/sescores.h"

#include "data/event_row.h"
#include "data/keys.h"
#include "data/open.h"
#include "data/player_row.h"
#include "data/shared_state.h"
#include "elimination/bracket.h"
#include "data/stored_parts.h"
#include "elimination/draw_file.h"
#include "elimination/results.h"
#include "elimination/round_sheet.h"
#include "elimination/screens/match_slips.h"
#include "elimination/screens/prtsedraw.h"
#include "elimination/screens/report.h"
#include "elimination/typed_draw_edits.h"
#include "elimination/se_draws.h"
#include "platform/ui/unsaved_work.h"
#include "roundrobin/score_grid_keys.h"
#include "platform/text/text.h"
#include "platform/sys/clock.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/failures.h"
#include "platform/ui/keys.h"
#include "platform/ui/kept_view.h"
#include "platform/store/store.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <optional>

namespace {

const char* event_not_found = "event not found,  cannot enter or update match scores.";
const char* own_caption = "Single Elimination Draws";

bool yes(ui::answer a) { return a == ui::answer::yes; }

}  // namespace

sescores::sescores()
    : ui::screen("sescores")
{
    set_caption(own_caption);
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
    no_format->hide();
    show_draw_controls(false);
    List->hide();
    eventl->show();
    if (event_ != 0) drop_mark("when the screen went back to its list of events");
    event_ = 0;
    draw_.clear();
    show_results_read();
    const draw_event_choice events = elimination_event_items();
    for (const std::string& item : events.items) eventl->add_item(item);
    no_format->set_caption(events_without_format_note(events.without_format));
    no_format->setVisible(!events.without_format.empty());
    shown_as_stored();
}

void sescores::shown_as_stored()
{
    // Whatever another screen wrote while typing was held here, the screen now shows what
    // it has read since.
    ui::drop_changed_mark(*this);
}

void sescores::pick_event()
{
    if (eventl->list_index() < 0) return;
    const auto num = event_item_number(eventl->text());
    if (!num) return;
    // A mark belongs to the event it was made on.
    if (swap_mark_ && swap_mark_->event != *num) drop_mark("when event " + event_code(*num) + " was picked");
    event_ = *num;
    eventl->hide();
    no_format->hide();
    key_row_ = key_col_ = 0;
    try {
        if (!load_round_one()) return;
    } catch (...) {
        // A draw that could not be laid out leaves the list to pick from again, not an
        // empty screen.
        if (MSFlexGrid1->isHidden()) {
            drop_mark("when the screen went back to its list of events");
            draw_.clear();
            event_ = 0;
            eventl->show();
        }
        throw;
    }
    const round_named named(*this);
    set_round_box("1", false);
    MSFlexGrid1->set_word_wrap(true);
    bracket_view_follows();
    read_scores();
}

void sescores::bracket_view_follows()
{
    // An open bracket view shows the event worked on here, not one left before; a draw it
    // cannot show stays out of it, and its caption names the event it does show.
    prtsedraw* view = ui::find_screen<prtsedraw>();
    if (!view || draw_.empty() || draw_size() > max_draw_size) return;
    if (view->shown_event() == event_ && view->loaded()) return;
    view->load_event(event_, draw_size());
}

// Whatever a change of round meets (a file held by another program, the last round
// passed), the round box, the Print Match Cards button and the draw help name the round
// the grid shows once it is over.
sescores::round_named::~round_named() { screen.name_shown_round(); }

void sescores::name_shown_round()
{
    if (draw_.empty()) return;
    const int r = sheet_round(MSFlexGrid1->sheet());
    if (static_cast<int>(text::val(Text1->text())) != r) set_round_box(std::to_string(r), false);
    Command3->set_caption("Print Match Cards for Round " + std::to_string(r));
    if (!MSFlexGrid1->isHidden()) {
        Label3->setVisible(r == 1);
        Command2->setVisible(r == 1);
    }
}

bool sescores::load_round_one()
{
    const draw_load load = load_or_create_draw(
        event_, [](const std::string& q) { return yes(ui::msgbox(q, ui::buttons::yes_no)); },
        sys::new_lot());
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
    draw_loaded_.read({stored::elimination_draw(event_)}, "The draw of event " + event_code(event_));
    list_count = draw_size();  // the bracket view reads the shown draw's size from it
    if (!layout_first_round()) return false;
    show_draw_controls(true);
    return true;
}

bool sescores::layout_first_round()
{
    const auto ev = read_event(event_);
    if (!ev) {
        // Behind the message the round box names the round the grid still shows.
        name_shown_round();
        ui::msgbox(event_not_found);
        return false;
    }
    best_of_ = ev->pmg;
    const std::vector<match_places> rows = first_round(draw_);
    size_place_columns(rows);
    show_sheet(round_sheet(draw_size(), 1, rows, best_of_));
    MSFlexGrid1->show();
    return true;
}

void sescores::size_place_columns(const std::vector<match_places>& first)
{
    // The two player columns are sized once for the draw, not for the round shown: for the
    // widest place of round 1, whose places carry every entrant with the seed before him
    // (a later round shows the same lines without it), so the game columns stand at the
    // same place on every round of the event.
    place_texts_.clear();
    for (const match_places& m : first) {
        place_texts_.push_back(m.player1);
        place_texts_.push_back(m.player2);
    }
    size_place_columns();
}

void sescores::size_place_columns()
{
    MSFlexGrid1->size_columns_for({col_player1, col_player2}, place_texts_, round_place_width);
    fit_grid();
}

void sescores::fit_grid()
{
    // The grid grows with the player columns as far as the screen allows; beyond, the
    // places are cut and show whole under the pointer.
    const int room = std::max(round_grid_width, ui::to_twips(client()->width()) - 400);
    MSFlexGrid1->fit_sized_columns_in(room);
    MSFlexGrid1->resize(ui::to_pixels(std::clamp(MSFlexGrid1->full_width(), round_grid_width, room)),
                        MSFlexGrid1->height());
}

void sescores::resizeEvent(QResizeEvent* e)
{
    ui::screen::resizeEvent(e);
    if (MSFlexGrid1) fit_grid();
}

void sescores::show_sheet(ui::sheet s)
{
    MSFlexGrid1->set_sheet(std::move(s));
    fit_grid();
    take_snapshot();
}

void sescores::take_snapshot()
{
    shown_cells_.clear();
    const ui::sheet& s = MSFlexGrid1->sheet();
    for (int i = 1; i < s.rows(); ++i) shown_cells_.push_back(row_cells(s, i));
}

bool sescores::has_unsaved_scores() const
{
    if (draw_.empty() || event_list_shown() || !scores_loaded_.is_read()) return false;
    const ui::sheet& s = MSFlexGrid1->sheet();
    if (static_cast<int>(shown_cells_.size()) != s.rows() - 1) return false;
    for (int i = 1; i < s.rows(); ++i)
        if (row_cells(s, i) != shown_cells_[i - 1]) return true;
    return false;
}

bool sescores::settle_unsaved_scores(const std::function<void()>& drop)
{
    if (!has_unsaved_scores()) return true;
    const std::string question = "The scores typed for round " + std::to_string(sheet_round(MSFlexGrid1->sheet())) +
                                 " are not saved. Save them now?";
    return ui::settle_unsaved_work(
        question, [this] { return update_scores(); },
        [this, &drop] {
            if (drop) drop();
            take_snapshot();
        },
        ui::icon::none);
}

bool sescores::query_close() { return settle_unsaved_scores(); }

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
    const round_named named(*this);
    const int r = round_number();
    if (r == 1) {
        if (!load_round_one()) return;
    } else {
        const auto ev = read_event(event_);
        if (!ev) {
            name_shown_round();
            ui::msgbox(event_not_found);
            return;
        }
        best_of_ = ev->pmg;
        const later_round built = build_later_round(event_, n, r);
        show_sheet(round_sheet(n, r, built.rows, best_of_));
        if (built.no_scores) ui::msgbox("No scores have been saved.");
    }
    // The round is laid out afresh, its names as stored now: no typing of before is left.
    shown_as_stored();
    read_scores();
}

void sescores::read_scores()
{
    if (draw_.empty()) return;
    if (Text1->text().empty()) {
        set_round_box("1", true);  // shows round 1, which reads its scores
        return;
    }
    // Whatever the read meets, the round box names the round the grid shows.
    const round_named named(*this);
    const int r = sheet_round(MSFlexGrid1->sheet());
    // Until the round's saved results are on the grid, nothing is saved over them.
    scores_loaded_.not_read("The results of round " + std::to_string(r) + " of event " + event_code(event_),
                            "Show the round again once the file can be read.");
    std::optional<std::vector<std::optional<score_row>>> saved;
    try {
        if (const auto ev = read_event(event_)) {
            best_of_ = ev->pmg;
            saved = read_round_results(event_, r, sheet_players(MSFlexGrid1->sheet()));
        }
    } catch (...) {
        // The screen says so before the failure's own message is shown.
        close_unread_results(std::current_exception());
        throw;
    }
    if (!saved) {
        // The event is gone from the event file: its results are no more read than a
        // held file's, and the notice says why.
        close_unread_results({});
        results_notice->set_caption("Results not read: event " + event_code(event_) +
                                    " is no longer in the events file. The score cells of round " +
                                    std::to_string(r) +
                                    " are closed and empty: they are not its stored results. Press Select Event to "
                                    "pick an event from the list.");
        name_shown_round();
        ui::msgbox(event_not_found);
        return;
    }
    MSFlexGrid1->edit([&](ui::sheet& s) { show_saved_results(s, *saved, best_of_); });
    // What a saved row put into its match row is what is saved now.
    const ui::sheet& s = MSFlexGrid1->sheet();
    for (int i = 1; i < s.rows() && i <= static_cast<int>(shown_cells_.size()); ++i)
        if (i <= static_cast<int>(saved->size()) && (*saved)[i - 1]) shown_cells_[i - 1] = row_cells(s, i);
    show_results_read();
}

void sescores::show_results_read()
{
    scores_loaded_.read();
    if (results_notice->isHidden()) return;
    results_notice->show_read();
    MSFlexGrid1->edit([this](ui::sheet& s) {
        for (int i = 1; i < s.rows(); ++i) {
            for (int c = col_game1; c <= col_def; ++c) s.set_closed(i, c, false);
            colour_round_row(s, i);
        }
        close_round_games(s, best_of_);
    });
}

void sescores::close_unread_results(const std::exception_ptr& failure)
{
    const int r = sheet_round(MSFlexGrid1->sheet());
    MSFlexGrid1->edit([](ui::sheet& s) {
        for (int i = 1; i < s.rows(); ++i) {
            // A bye's row keeps the side its draw presets in Def; it is no saved result.
            const bool bye = is_bye_match_row(s, i);
            put_row_cells(s, i, {.games = {}, .ret = {}, .def = bye ? s.cell(i, col_def) : std::string()});
            if (bye) continue;  // red; its games take nothing typed (round_sheet_key)
            for (int c = col_game1; c <= col_def; ++c) s.set_closed(i, c, true);
        }
    });
    take_snapshot();
    results_notice->show_unread(failure,
                                "The score cells of round " + std::to_string(r) +
                                    " are closed and empty: they are not its stored results.",
                                "Press Read Scores once the file can be read.");
}

void sescores::read_saved_scores()
{
    // No drops the typing: the rows show again what they showed before it.
    if (!settle_unsaved_scores([this] {
            MSFlexGrid1->edit([&](ui::sheet& s) {
                for (int i = 1; i < s.rows() && i <= static_cast<int>(shown_cells_.size()); ++i)
                    put_row_cells(s, i, shown_cells_[i - 1]);
            });
        }))
        return;
    read_scores();
}

bool sescores::update_scores()
{
    if (draw_.empty()) return false;
    if (!scores_loaded_.may_write()) return false;
    if (!draw_loaded_.may_write(draw_file_exists(event_) && read_draw_file(event_) == draw_)) return false;
    const int r = sheet_round(MSFlexGrid1->sheet());
    const auto ev = read_event(event_);
    if (!ev) {
        ui::msgbox(event_not_found);
        return false;
    }
    best_of_ = ev->pmg;
    // The games the grid takes are those of the best-of count the save reads.
    MSFlexGrid1->edit([this](ui::sheet& s) { close_round_games(s, best_of_); });
    std::vector<round_match> rows = sheet_matches(MSFlexGrid1->sheet());
    // A row as it was shown, read or saved last holds nothing the director typed: a stored
    // result there is not rewritten.
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].typed_on = i >= shown_cells_.size() || rows[i].cells != shown_cells_[i];
    // A results file another program holds, or one that cannot be written, keeps the typing.
    const std::string not_saved = typed_scores_not_saved("for round " + std::to_string(r));
    round_save_plan plan;
    if (!ui::attempt([&] { plan = plan_round_save(event_, draw_size(), r, best_of_, rows); }, not_saved))
        return false;
    if (!plan.refusal.empty()) {
        ui::msgbox(plan.refusal);
        return false;
    }
    // Deleting results already saved is asked first, with No as the default.
    if (!plan.question.empty() &&
        !yes(ui::msgbox(plan.question, ui::buttons::yes_no, ui::icon::none, {}, 2))) {
        // The typed correction stays on the screen as unsaved work: say so, or it looks saved.
        ui::msgbox("Nothing was saved.  The scores typed for round " + std::to_string(r) +
                   " stay on the screen unsaved.");
        return false;
    }
    if (!ui::attempt([&] { save_round(event_, r, best_of_, ev->tyg, rows, plan.undone_keys); }, not_saved))
        return false;
    // The grid shows the round as stored now, not what was typed: the results the table
    // holds, and the names the players have now (renamed elsewhere while typing was held).
    set_round_box(std::to_string(r), false);
    show_round();
    ui::msgbox("All scores updated.");
    return true;
}

void sescores::initialize_draw()
{
    // The typed scores of the round shown go with the draw: the question names them, as
    // every draw edit's does.
    const std::string typed = typed_rows_question(typed_row_fates(draw_, {}), "Initialize Draw");
    if (!yes(ui::msgbox(initialize_question(event_) + typed, ui::buttons::yes_no, ui::icon::none, {}, 2))) return;
    const auto ev = read_event(event_);
    if (!ev) {
        ui::msgbox(event_not_found);
        return;
    }
    best_of_ = ev->pmg;
    // Every other screen on the event's draw or its results is asked first and shows the
    // draw as stored after.
    ui::stored_change c{{stored::elimination_draw(event_), stored::elimination_results(event_)},
                        [this](const ui::stored_part&) { return "Initialize Draw deletes the draw of event " +
                                                                event_code(event_) + " and its results."; }};
    if (!ui::change_stored(
            c,
            [this] {
                return ui::attempt([this] { ::initialize_draw(event_); },
                                   "The draw was not initialized; nothing was deleted.\n");
            },
            this))
        return;
    drop_mark("when its draw was made again");
    show_results_read();  // the event has no saved results now
    MSFlexGrid1->edit([](ui::sheet& s) {
        for (int i = 1; i < s.rows(); ++i) put_row_cells(s, i, {});
    });
    take_snapshot();
    // The new draw shows from its first round, whichever round was shown.
    const round_named named(*this);
    set_round_box("1", false);
    if (!load_round_one()) return;
    shown_as_stored();
    ui::msgbox("Event initialized.");
}

bool sescores::change_draw(const std::string& edit, const std::function<bool()>& write)
{
    const std::string draw = "the draw of event " + event_code(event_);
    const ui::stored_change c{{stored::elimination_draw(event_)},
                              [edit, draw](const ui::stored_part&) { return edit + " " + draw + "."; }};
    if (!ui::change_stored(c, write, this)) return false;
    // The draw this screen wrote is the one it shows.
    draw_loaded_.read({stored::elimination_draw(event_)}, "The draw of event " + event_code(event_));
    return true;
}

ui::stored_parts sescores::shown_parts() const
{
    if (event_list_shown() || event_ == 0) return {stored::events(), stored::elimination_draw()};
    ui::stored_parts shown{stored::elimination_draw(event_), stored::elimination_results(event_),
                           stored::events(event_), stored::players()};
    if (!List->isHidden()) shown.push_back(stored::entries());
    return shown;
}

namespace {

// Whether the change makes every draw again (another tournament's files, a new tournament),
// not an edit of one event's.
bool makes_every_draw(const ui::stored_change& c)
{
    const ui::stored_part every = stored::elimination_draw();
    return std::any_of(c.parts.begin(), c.parts.end(),
                       [&](const ui::stored_part& p) { return p.meets(every) && p.key.empty(); });
}

}  // namespace

void sescores::changed_under_typing(const ui::stored_change& c)
{
    // The typed scores stay as they are; the insert list holds none and lists what is
    // stored now.
    if (!List->isHidden()) refill_insert_list();
    ui::stored_view::changed_under_typing(c);
}

bool sescores::show_as_stored(const ui::stored_change& c, bool)
{
    if (makes_every_draw(c)) drop_mark("when its draw was made again elsewhere");
    if (!event_list_shown() && event_ != 0 && !draw_.empty() && draw_file_exists(event_)) {
        // A draw changed or made again elsewhere: the round shown is laid out from it as it
        // stands now, the first round when the new draw has fewer rounds.
        if (std::vector<long> stored = read_draw_file(event_); stored != draw_) {
            // A draw of another size is another draw: a place marked on the old one is not
            // one of its places.
            if (stored.size() != draw_.size()) drop_mark("when its draw was made again elsewhere");
            draw_ = std::move(stored);
            draw_loaded_.read({stored::elimination_draw(event_)}, "The draw of event " + event_code(event_));
            list_count = draw_size();
            if (round_number() > round_count(draw_size())) set_round_box("1", false);
        }
        // The current cell and the scroll stay where the director left them.
        const ui::grid::standing at = MSFlexGrid1->standing_now();
        show_round();
        MSFlexGrid1->stand_at(at);
        if (!List->isHidden()) refill_insert_list();
        return true;
    }
    if (event_ != 0 && !draw_file_exists(event_)) drop_mark("when its draw was removed elsewhere");
    MSFlexGrid1->clear();
    list_se_events();
    return true;
}

void sescores::select_event()
{
    if (!settle_unsaved_scores()) return;
    MSFlexGrid1->clear();
    list_se_events();
}

void sescores::round_down()
{
    if (!settle_unsaved_scores()) return;
    set_round_box(" " + std::to_string(std::max(1, static_cast<int>(text::val(Text1->text())) - 1)), false);
    ui::do_events();
    show_round();
    ui::do_events();
}

void sescores::round_up()
{
    if (!settle_unsaved_scores()) return;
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
    // Score cells whose saved results could not be read take nothing typed.
    if (!scores_loaded_.is_read() && col >= col_game1) {
        ui::beep();
        return;
    }
    const std::string cell = MSFlexGrid1->text_matrix(row, col);
    round_command command = round_command::none;
    MSFlexGrid1->edit([&](ui::sheet& s) { command = round_sheet_key(s, key); });
    if (key != 8) se_print_row_ = 0;
    if (command == round_command::print_slip) {
        drop_mark({});
        se_print_row_ = row;
        print_match_cards();
        return;
    }
    if (command == round_command::none) return;
    saved_cell_text_.clear();
    if (draw_keys_refused()) return;
    switch (command) {
    case round_command::remove:
        drop_mark({});
        remove_from_draw(row, col);
        break;
    case round_command::insert:
        drop_mark({});
        // The place the pick goes into, whatever is typed on the grid while the list is open.
        key_row_ = row;
        key_col_ = col;
        saved_cell_text_ = cell;
        fill_insert_list();
        break;
    case round_command::mark:
        drop_mark({});
        swap_mark_ = place_mark{event_, row, col, shown_place_at(row, col)};
        break;
    case round_command::exchange:
        swap_draw_places(row, col);
        drop_mark({});
        break;
    default:
        break;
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

void sescores::refill_insert_list()
{
    // A line is found again by its player number, whatever his name reads now.
    const ui::kept_list_view kept(List, [](const ui::list_box& l, int i) { return text::right(l.item_text(i), 6); });
    List->clear_items();
    for (const std::string& line : insert_list_lines()) List->add_item(line);
}

void sescores::drop_mark(const std::string& why)
{
    // A key of the grid (D, I, S, X, M) ends the mark without a word; a mark already gone
    // keeps what was said of it.
    if (why.empty())
        mark_gone_.clear();
    else if (swap_mark_)
        mark_gone_ = "Nothing was swapped: the place marked with S on event " + event_code(swap_mark_->event) +
                     " went " + why + ". Mark a place with S again, then type X on the other.";
    swap_mark_.reset();
}

draw_place sescores::shown_place_at(int row, int col) const
{
    if (row < 1 || row >= MSFlexGrid1->rows() || (col != col_player1 && col != col_player2) ||
        sheet_round(MSFlexGrid1->sheet()) != 1)
        return {};
    const place_text p = read_place(MSFlexGrid1->text_matrix(row, col), 1);
    return {p.seed, p.number, p.name};
}

namespace {

// The first line of a place.
std::string first_line(const std::string& cell) { return cell.substr(0, cell.find('\n')); }

}  // namespace

void sescores::refresh_first_round()
{
    const std::vector<match_places> rows = first_round(draw_);
    size_place_columns(rows);
    MSFlexGrid1->edit([&](ui::sheet& s) { set_first_round_places(s, rows); });
    keep_def_presets();
}

// A bye's Def preset comes with the draw, not from typing.
void sescores::keep_def_presets()
{
    const ui::sheet& s = MSFlexGrid1->sheet();
    for (int i = 1; i < s.rows() && i <= static_cast<int>(shown_cells_.size()); ++i)
        shown_cells_[i - 1].def = s.cell(i, col_def);
}

std::vector<typed_row_fate> sescores::typed_row_fates(const std::vector<long>& before,
                                                      const std::vector<long>& after) const
{
    const ui::sheet& s = MSFlexGrid1->sheet();
    std::vector<result_cells> cells;
    std::vector<bool> typed;
    for (int i = 1; i < s.rows() && i <= static_cast<int>(shown_cells_.size()); ++i) {
        cells.push_back(row_cells(s, i));
        typed.push_back(cells.back() != shown_cells_[static_cast<std::size_t>(i - 1)]);
    }
    return typed_rows_after_draw_edit(before, after, cells, typed);
}

std::string sescores::typed_rows_question(const std::vector<typed_row_fate>& fates, const std::string& edit) const
{
    const ui::sheet& s = MSFlexGrid1->sheet();
    std::vector<result_cells> cells;
    std::vector<std::pair<std::string, std::string>> names;
    std::vector<int> matches;
    const int round = sheet_round(s);
    for (int i = 1; i < s.rows(); ++i) {
        cells.push_back(row_cells(s, i));
        matches.push_back(static_cast<int>(text::val(s.cell(i, col_match))));
        names.emplace_back(read_place(s.cell(i, col_player1), round).name,
                           read_place(s.cell(i, col_player2), round).name);
    }
    const std::string note = typed_rows_note(fates, cells, names, matches, edit);
    return note.empty() ? note : "\n\n" + note;
}

void sescores::carry_typed_rows(const std::vector<long>& before, const std::vector<long>& after)
{
    const auto fates = typed_row_fates(before, after);
    if (fates.empty()) return;
    MSFlexGrid1->edit([&](ui::sheet& s) { ::carry_typed_rows(s, fates, shown_cells_); });
}

void sescores::remove_from_draw(int row, int col)
{
    const std::string cell = MSFlexGrid1->text_matrix(row, col);
    const int seed = read_place(cell, 1).seed;
    const std::string typed =
        seed >= 1 && seed <= draw_size()
            ? typed_rows_question(typed_row_fates(draw_, draw_without_seed(draw_, seed)), "the removal")
            : "";
    // No is the default, as for every question that takes something away.
    if (!yes(ui::msgbox("Remove player " + first_line(cell) + " from this draw?" + typed, ui::buttons::yes_no,
                        ui::icon::none, {}, 2)))
        return;
    std::optional<std::vector<long>> next;
    if (!change_draw("The removal changes", [&] { return (next = remove_seed_from_draw_file(event_, seed)).has_value(); }))
        return;
    const std::vector<long> before = draw_;
    draw_ = *next;
    // The typing of a row whose players changed is not left for the new ones.
    carry_typed_rows(before, draw_);
    refresh_first_round();
    ui::msgbox("Player Removed.");
}

void sescores::swap_draw_places(int row, int col)
{
    if (!swap_mark_) {
        // X with no mark does nothing; after a mark that went with its event or its draw
        // it says so.
        if (!mark_gone_.empty()) ui::msgbox(mark_gone_);
        return;
    }
    const place_mark mark = *swap_mark_;
    const draw_place marked = shown_place_at(mark.row, mark.col), current = shown_place_at(row, col);
    if (const std::string refusal = swap_mark_refusal(mark, event_, marked); !refusal.empty()) {
        ui::msgbox(refusal);
        return;
    }
    if (is_bye_place(MSFlexGrid1->text_matrix(row, col)) && is_bye_place(MSFlexGrid1->text_matrix(mark.row, mark.col))) {
        ui::msgbox("Both positions are byes, there is no need for a change.");
        return;
    }
    const int a = marked.seed, b = current.seed;
    const auto in_draw = [this](int seed) { return seed >= 1 && seed <= draw_size(); };
    const std::vector<typed_row_fate> fates =
        in_draw(a) && in_draw(b) ? typed_row_fates(draw_, draw_with_seeds_swapped(draw_, a, b))
                                 : std::vector<typed_row_fate>{};
    const bool drops = std::any_of(fates.begin(), fates.end(), [](const typed_row_fate& f) { return f.to_row == 0; });
    // Both places named as the grid shows them now; a swap that drops typed scores has No
    // as its default.
    if (!yes(ui::msgbox("Swap Player  " + marked.name + " with  " + current.name + "?" +
                            typed_rows_question(fates, "the swap"),
                        ui::buttons::yes_no, ui::icon::none, {}, drops ? 2 : 1)))
        return;
    draw_swap done;
    if (!change_draw("The swap changes", [&] {
            done = swap_shown_places(event_, marked, current);
            return done.draw.has_value();
        })) {
        if (!done.refusal.empty()) ui::msgbox(done.refusal);
        return;
    }
    const std::vector<long> before = draw_;
    draw_ = *done.draw;
    carry_typed_rows(before, draw_);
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
    std::vector<long> next = draw_;
    next[static_cast<std::size_t>(seed - 1)] = num;
    const std::vector<typed_row_fate> fates = typed_row_fates(draw_, next);
    const bool drops = std::any_of(fates.begin(), fates.end(), [](const typed_row_fate& f) { return f.to_row == 0; });
    if (!yes(ui::msgbox("Insert " + text::mid(entrant, 15) + " into this draw?" + typed_rows_question(fates, "the insert"),
                        ui::buttons::yes_no, ui::icon::none, {}, drops ? 2 : 1)))
        return done();
    if (!draw_file_exists(event_)) {
        MSFlexGrid1->set_text_matrix(key_row_, key_col_, saved_cell_text_);
        saved_cell_text_.clear();
        return done();
    }
    const std::vector<long> before = draw_;
    std::vector<long> inserted;
    if (!change_draw("The insert changes", [&] {
            inserted = insert_into_draw_file(event_, draw_, seed, num);
            return true;
        }))
        return done();
    draw_ = inserted;
    carry_typed_rows(before, draw_);
    ui::do_events();
    const std::string place = draw_cell_text(seed, num, &*player);
    place_texts_.push_back(place);
    size_place_columns();
    MSFlexGrid1->edit([&](ui::sheet& s) { put_entrant(s, key_row_, key_col_, place); });
    keep_def_presets();
    ui::msgbox("Player Inserted.");
    done();
}

void sescores::print_match_cards()
{
    if (draw_.empty()) return;
    slip_round rq;
    rq.eventnum = event_;
    rq.draw_size = draw_size();
    // The round the grid shows, which the button and the round box name.
    rq.round = sheet_round(MSFlexGrid1->sheet());
    rq.print_row = se_print_row_;
    const ui::sheet& s = MSFlexGrid1->sheet();
    for (int i = 1; i < s.rows(); ++i) rq.matches.emplace_back(s.cell(i, col_player1), s.cell(i, col_player2));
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
