#include "roundrobin/screens/score_screen.h"

#include "data/rrgroups_row.h"
#include "data/stored_parts.h"

#include "data/event_row.h"
#include "data/keys.h"
#include "data/shared_state.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/failures.h"
#include "platform/ui/unsaved_work.h"
#include "platform/text/text.h"
#include "platform/ui/wrapped_caption.h"
#include "roundrobin/advancers.h"
#include "roundrobin/draw_rules.h"
#include "roundrobin/score_grid_keys.h"
#include "roundrobin/score_places.h"
#include "roundrobin/score_sheets.h"
#include "roundrobin/standings.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace {

const char* event_not_found = "event not found,  cannot enter or update match scores.";
const char* help_scores =
    "Enter the losers points for each game played.  If player 1 has won the game the value is a plus "
    "otherwise the value is a minus. "
    "To Retire or Default a player type either 1 or 2 to specify which player is defaulting or retiring. "
    "Anytime you make updates to the scores remember to press the update scores button. Also the grid "
    "below will updated as well. "
    "But you must press the update advancers button at least once after all scores are entered.";

constexpr ui::colour_number green = ui::rgb(0, 192, 0);

// "Group 1 of event 05" as the middle of a sentence says it.
std::string in_sentence(std::string subject)
{
    if (!subject.empty()) subject[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(subject[0])));
    return subject;
}

}  // namespace

score_screen::score_screen(std::string name, int typed_from) : ui::screen(std::move(name)), typed_from_(typed_from) {}

void score_screen::build_score_controls(const layout& l)
{
    layout_ = l;
    set_caption(l.caption);
    move_twips(50, 950, 13545, 8250);
    ui::build_menus(menu_bar(), {
                                    {"updatescs", "&Update Scores", {}, [this] { update_scores(); }},
                                    {"exit_menu", "E&xit", {}, [this] { close_screen(); }},
                                });
    MSFlexGrid1 = add_at<ui::grid>("MSFlexGrid1", l.entry_grid);
    MSFlexGrid1->hide();
    MSFlexGrid2 = add<ui::grid>("MSFlexGrid2", 200, l.cross_table_top, 7300, 1800);
    MSFlexGrid2->hide();
    results_notice = add_at<ui::unread_notice>("results_notice", {l.entry_grid.left, l.entry_grid.top, l.entry_grid.width, 1100});
    results_notice->hide();
    // The names show whole: the two sides of the match grid and the name column of the
    // cross table are sized for the event's names (size_name_columns), and the grids grow
    // with them.
    for (ui::grid* g : {MSFlexGrid1, MSFlexGrid2}) g->on_columns_fitted([this] { lay_out_grids(); });

    Command1 = add_at<ui::command_button>("Command1", l.update_scores);
    Command1->set_caption("Update Scores");
    ui::set_back_color(Command1, ui::to_qcolor(green));
    updatescores = add_at<ui::command_button>("updatescores", l.update_advancers);
    updatescores->set_caption("Update Advancers");
    ui::set_back_color(updatescores, ui::to_qcolor(ui::bright_green));
    Label1 = add_at<ui::label>("Label1", l.scoring_help);
    Label1->setWordWrap(true);
    Label1->set_caption(help_scores);
    Label2 = add_at<ui::label>("Label2", l.advancer_help);
    Label2->setWordWrap(true);
    Label2->set_caption(std::string("Enter advancing ") + l.entrants +
                        " in the order they advance under the column Adv."
                        " Remember to press Update Advancers when any changes are made.");
    ui::wrap_caption(updatescores);  // the whole caption, on two lines
    Command1->raise();
    updatescores->raise();

    Command1->on_click([this] { update_scores(); });
    updatescores->on_click([this] { update_advancers(); });
    MSFlexGrid1->on_key_typed([this](int key) {
        MSFlexGrid1->edit([&](ui::sheet& s) { score_grid_keys(s, key); });
    });
    MSFlexGrid2->on_key_typed([this](int key) {
        MSFlexGrid2->edit([&](ui::sheet& s) { advancer_grid_key(s, static_cast<char>(key)); });
    });
}

void score_screen::show_group(const group_ref& g)
{
    load_group(g);
    // Read or not, the group's screen opens at full size.
    set_state(ui::window_state::maximised);
}

void score_screen::load_group(const group_ref& g)
{
    eventnum_ = g.event;
    groupnum_ = g.group;
    group_size_ = std::clamp(g.size, 0, max_group_size);
    best_of_ = g.best_of;
    try {
        if (event_found()) load();
        // The Adv. column as the load filled it: the stored order.
        remember_shown_advancers();
        group_loaded_.read({stored::groups(eventnum_, groupnum_), stored::results(eventnum_, groupnum_)},
                           group_title());
        results_notice->show_read();
    } catch (...) {
        // Half a group is no group: nothing of it shows, the screen says why where the
        // grids stood, and a save says why it writes nothing.
        ready_ = false;
        const std::string group = group_title();
        const char* again = "Open the group again once the file can be read.";
        group_loaded_.not_read(group, again);
        MSFlexGrid1->hide();
        MSFlexGrid2->hide();
        results_notice->show_unread(std::current_exception(),
                                    group + " is not shown: nothing on this screen is its stored state.", again);
        ui::report_failure();
    }
}

bool score_screen::event_found()
{
    rr_eventnum = eventnum_;
    const auto event = read_event(eventnum_);
    if (!event) {
        ui::msgbox(event_not_found);
        return false;
    }
    best_of_ = event->emg;
    tyg_ = event->tyg;
    event_name_ = event->name;
    return true;
}

void score_screen::size_name_columns(const std::vector<std::string>& entry_names,
                                     const std::vector<std::string>& cross_names)
{
    MSFlexGrid1->size_columns_for({1, 2}, entry_names, entry_side_width);
    MSFlexGrid2->size_columns_for({0}, cross_names, cross_name_width);
    lay_out_grids();
}

void score_screen::show_entry_sheet(ui::sheet s)
{
    MSFlexGrid1->set_sheet(std::move(s));
    lay_out_grids();
    MSFlexGrid1->show();
}

void score_screen::show_cross_table(ui::sheet s)
{
    MSFlexGrid2->set_sheet(std::move(s));
    lay_out_grids();
    MSFlexGrid2->show();
}

void score_screen::lay_out_grids()
{
    // The match grid grows to its columns as far as the screen has room to its right, and
    // the controls that stand there move along with its right edge (beyond, the game
    // columns scroll under the names); the cross table grows to its columns.
    const rect& e = layout_.entry_grid;
    std::vector<std::pair<QWidget*, const rect*>> beside = {{Command1, &layout_.update_scores},
                                                            {Label1, &layout_.scoring_help},
                                                            {updatescores, &layout_.update_advancers},
                                                            {Label2, &layout_.advancer_help}};
    for (const auto& [w, r] : own_beside_) beside.emplace_back(w, &r);
    const auto stands_beside = [&](const rect& r) { return r.left >= e.left + e.width; };
    int right = e.left + e.width;
    for (const auto& [w, r] : beside)
        if (stands_beside(*r)) right = std::max(right, r->left + r->width);
    const int room = std::max(0, client_width_twips() - 200 - right);
    // The sides take what room the screen has; a name cut there shows whole under the pointer.
    MSFlexGrid1->fit_sized_columns_in(e.width + room);
    const int grown = std::clamp(MSFlexGrid1->full_width() - e.width, 0, room);
    ui::screen::place(MSFlexGrid1, e.left, e.top, e.width + grown, e.height);
    for (const auto& [w, r] : beside) ui::screen::place(w, r->left + (stands_beside(*r) ? grown : 0), r->top, r->width, r->height);
    const int n = std::max(MSFlexGrid2->rows() - 1, 0);
    ui::screen::place(MSFlexGrid2, 200, layout_.cross_table_top, std::max(600 * n + 5500, MSFlexGrid2->full_width()),
                      400 * n + 600);
}

void score_screen::keep_beside_match_grid(QWidget* w, const rect& r)
{
    own_beside_.emplace_back(w, r);
    lay_out_grids();
}

void score_screen::resizeEvent(QResizeEvent* e)
{
    ui::screen::resizeEvent(e);
    if (Label2) lay_out_grids();  // once every control is there
}

void score_screen::remember_saved_scores() { saved_rows_ = typed_rows(MSFlexGrid1->sheet(), typed_from_); }

std::vector<bool> score_screen::rows_typed() const
{
    const auto now = typed_rows(MSFlexGrid1->sheet(), typed_from_);
    std::vector<bool> typed;
    for (std::size_t i = 0; i < now.size(); ++i) typed.push_back(i >= saved_rows_.size() || now[i] != saved_rows_[i]);
    return typed;
}

bool score_screen::has_unsaved_scores() const
{
    return ready_ && typed_rows(MSFlexGrid1->sheet(), typed_from_) != saved_rows_;
}

bool score_screen::has_typed_scores() const { return has_unsaved_scores() || !typed_boxes_part().empty(); }

void score_screen::remember_shown_advancers() { shown_advancers_ = advancer_column(MSFlexGrid2->sheet()); }

bool score_screen::has_typed_advancers() const
{
    return ready_ && group_loaded_.is_read() && advancer_column(MSFlexGrid2->sheet()) != shown_advancers_;
}

void score_screen::refill_keeping_typed_advancers()
{
    const auto before = advancer_column(MSFlexGrid2->sheet());
    const auto stored = shown_advancers_;
    const auto set_typed = [&](const std::vector<std::string>& from) {
        MSFlexGrid2->edit([&](ui::sheet& s) {
            for (std::size_t i = 0; i < before.size() && i < stored.size() && static_cast<int>(i) + 1 < s.rows(); ++i)
                if (before[i] != stored[i]) s.set(static_cast<int>(i) + 1, s.cols() - 1, from[i]);
        });
    };
    // The fill sees the stored order: what it leaves there, written or not, counts as stored.
    set_typed(stored);
    fill_results();
    shown_advancers_ = advancer_column(MSFlexGrid2->sheet());
    set_typed(before);
}

std::string score_screen::group_title() const
{
    return ::group_title(eventnum_, groupnum_);
}

bool score_screen::settle(bool with_advancers, const std::string& note)
{
    // One part of the screen's typed work: what the question calls it, and what Yes and No
    // do to it.
    struct part {
        std::string subject, what;
        bool singular, saved_first;
        std::function<bool()> save;  // true when saved
        std::function<void()> drop;
        ui::stored_part saved_to;    // where Yes writes it
    };
    const ui::stored_part results = stored::results(eventnum_, groupnum_);
    std::vector<part> parts;
    if (has_unsaved_scores())
        // A part saved before it may have saved the grid as well.
        parts.push_back({unsaved_question(), "typed scores", false, false,
                         [this] { return !has_unsaved_scores() || save_scores(); }, [this] { remember_saved_scores(); },
                         results});
    if (std::string boxes = typed_boxes_part(); !boxes.empty())
        parts.push_back({unsaved_question(), std::move(boxes), false, true, [this] { return save_typed_boxes(); },
                         [this] { drop_typed_boxes(); }, results});
    if (with_advancers && has_typed_advancers())
        parts.push_back({group_title(), "a typed advance order", true, false, [this] { return save_advancers(); },
                         [this] { remember_shown_advancers(); }, stored::groups(eventnum_, groupnum_)});

    // One question a subject, its parts listed; every one answered before anything is done.
    std::vector<std::string> subjects;
    for (const part& p : parts)
        if (std::find(subjects.begin(), subjects.end(), p.subject) == subjects.end()) subjects.push_back(p.subject);
    std::vector<bool> save(parts.size(), false), drop(parts.size(), false);
    for (const std::string& subject : subjects) {
        std::vector<std::string> listed;
        std::vector<std::size_t> of;
        ui::stored_parts saved_to;
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (parts[i].subject == subject) {
                listed.push_back(parts[i].what);
                of.push_back(i);
                saved_to.push_back(parts[i].saved_to);
            }
        const bool one = of.size() == 1 && parts[of.front()].singular;
        bool yes = false, no = false;
        const std::string lead = note.empty() ? std::string() : note + "\n\n";
        if (!ui::settle_unsaved_work(lead + subject + " has " + text::listed(listed) + (one ? " that is" : " that are") +
                                         " not saved.\n\nSave " + (one ? "it" : "them") + " first?",
                                     [&yes] { return yes = true; }, [&no] { no = true; }, ui::icon::question,
                                     saved_to))
            return false;
        for (std::size_t i : of) {
            save[i] = yes;
            drop[i] = no;
        }
    }
    for (const bool first : {true, false})
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (save[i] && parts[i].saved_first == first && !parts[i].save()) return false;
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (drop[i]) parts[i].drop();
    return true;
}

bool score_screen::settle_typed_scores() { return settle(false); }

bool score_screen::query_close() { return settle(true); }

bool score_screen::settle_before_edit(const std::string& note) { return settle(true, note); }

ui::stored_parts score_screen::shown_parts() const
{
    if (eventnum_ == 0) return {};
    return {stored::groups(eventnum_, groupnum_), stored::results(eventnum_, groupnum_), stored::events(eventnum_),
            stored::players()};
}

bool score_screen::settle_before_change(const ui::stored_change&, const std::string& note)
{
    return settle_before_edit(note);
}

bool score_screen::show_as_stored(const ui::stored_change& c, bool made)
{
    // Drawn again, the grids keep where the director stood on them: the current cell and
    // the scroll of each.
    const ui::grid::standing entries_at = MSFlexGrid1->standing_now();
    const ui::grid::standing table_at = MSFlexGrid2->standing_now();
    if (!read_group_again(c, made)) return false;
    MSFlexGrid1->stand_at(entries_at);
    MSFlexGrid2->stand_at(table_at);
    return true;
}

bool score_screen::read_group_again(const ui::stored_change&, bool)
{
    std::optional<rrgroups_row> header;
    try {
        header = read_rrgroups_header(eventnum_);
    } catch (...) {
        // The group's own load reads the groups as well, and says so when it cannot.
        load_group({eventnum_, groupnum_, group_size_, 0});
        return true;
    }
    if (!header || groupnum_ > header->groupnum) return false;
    // The largest group size of the draw as it now stands; the best-of count is read by
    // the load.
    load_group({eventnum_, groupnum_, header->position, 0});
    return true;
}

void score_screen::update_scores()
{
    if (!group_loaded_.may_write()) return;
    if (ready_) save_scores();
}

std::string score_screen::typed_scores_place() const { return "for " + in_sentence(unsaved_question()); }

bool score_screen::save_scores()
{
    if (!group_loaded_.may_write() || !entries_may_write()) return false;
    bool saved = false;
    // A file another program holds stops the save whole: the typing stays on the screen,
    // and the words say so before they name the file.
    if (!ui::attempt(
            [this, &saved] {
                if (!event_found()) return;
                // The games the grid takes are those of the best-of count the save reads.
                MSFlexGrid1->edit([this](ui::sheet& s) { close_empty_games_past(s, entry_game_col, best_of_); });
                if (const auto refusal = store_entries()) {
                    ui::msgbox(*refusal);
                    return;
                }
                saved = true;
            },
            typed_scores_not_saved(typed_scores_place())))
        return false;
    if (!saved) return false;
    ui::attempt([this] {
        show_saved_entries();
        remember_saved_scores();
        refill_keeping_typed_advancers();
        const std::string note = saved_note();
        ui::msgbox(note.empty() ? std::string("All scores updated.") : "All scores updated.\n\n" + note);
    });
    return true;
}

void score_screen::update_advancers() { save_advancers(); }

bool score_screen::save_advancers()
{
    if (!group_loaded_.may_write() || !ready_) return false;
    bool saved = false;
    ui::attempt(
        [this, &saved] {
            const auto adv = advancers_by_place(advancer_column(MSFlexGrid2->sheet()));
            std::string draw_note;
            if (const auto refusal = store_advancers(eventnum_, groupnum_, adv, &draw_note)) {
                ui::msgbox(*refusal);
                return;
            }
            saved = true;
            remember_shown_advancers();
            ui::msgbox(draw_note.empty() ? std::string("Advancers updated") : "Advancers updated\n\n" + draw_note);
        },
        "The advance order typed for " + in_sentence(group_title()) +
            " was not saved; it stays on the screen.\n");
    return saved;
}
