#include "roundrobin/screens/group_draw_screen.h"

#include "data/stored_parts.h"

#include "data/keys.h"
#include "data/shared_state.h"
#include "platform/text/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/failures.h"
#include "platform/ui/kept_view.h"
#include "roundrobin/group_sizes.h"
#include "roundrobin/screens/edited_groups.h"
#include "roundrobin/screens/report.h"
#include "roundrobin/screens/size_grid.h"

#include <algorithm>

namespace {

constexpr int grid_width = 9900, grid_height = 3900;

std::string with_blank(int n) { return " " + std::to_string(n); }

std::string missing_event_message(int eventnum)
{
    return "Event " + event_code(eventnum) + " is not in the events table. No draw can be made.";
}

}  // namespace

group_draw_screen::group_draw_screen(const setup& k)
    : ui::screen(k.name, kind::child)
    , setup_(k)
{
    set_caption(k.caption);
    move_twips(360, 1185, 12825, 7245);

    Label5 = add<ui::label>("Label5", 360, 360, 4575, 255);
    Label5->set_caption("Event Selected");
    Label5->setAlignment(Qt::AlignCenter);
    Label4 = add<ui::label>("Label4", 360, 840, 4575, 495);
    Label4->set_boxed(true);
    Label4->setWordWrap(true);
    Label3 = add<ui::label>("Label3", 360, 1560, 4575, 855);
    Label3->setWordWrap(true);
    plygrps = add<ui::label>("plygrps", 360, 2520, 615, 255);
    plygrps->setAlignment(Qt::AlignCenter);
    UpDown1 = add<ui::up_down>("UpDown1", 1080, 2520, 240, 375);
    UpDown1->on_up([this] { step_group_size(true); });
    UpDown1->on_down([this] { step_group_size(false); });
    Label1 = add<ui::label>("Label1", 240, 3000, 9750, 255);
    Label1->set_caption(std::string("This Grid Shows the number of Round Robin Groups by the number of ") +
                        k.entrants_word + " in each group.");
    // Wide and high enough for its ten columns and nine rows with their lines: no scroll
    // bar hides the row of size 10.
    MSFlexGrid1 = add<ui::grid>("MSFlexGrid1", 240, 3360, grid_width, grid_height);

    Frame1 = add<ui::frame>("Frame1", 5760, 1080, 1455, 1095);
    Frame1->set_caption("Method");
    Frame1->setStyleSheet(k.frame_style);
    auto* straight = add_in<ui::option_button>(Frame1, ui::indexed("method", 0), 120, 360, k.option_width, 255);
    straight->set_caption("Straight");
    auto* snake = add_in<ui::option_button>(Frame1, ui::indexed("method", 1), 120, 720, k.option_width, 255);
    snake->set_caption("Snake");
    method = ui::option_group{straight, snake};
    method.select(1);

    createdraw = add<ui::command_button>("createdraw", 5760, 360, 1455, 495);
    createdraw->set_caption("Create Draw");
    createdraw->setEnabled(false);
    createdraw->on_click(ui::guarded(create_busy_, [this] { run_reporting([this] { create_rr_draw(); }); }));

    if (k.list_item) {
        List = add<ui::list_box>("List", 7560, 240, 5175, 2565);
        List->set_sorted(true);
    }
}

void group_draw_screen::hold_every_control()
{
    // The window's outer size leaves the grid's last row and the list's right edge under
    // its frame: the client area grows to hold every control whole.
    const int right = (List ? 7560 + 5175 : 240 + grid_width) + 120, bottom = 3360 + grid_height + 120;
    if (client_width_twips() < right || client_height_twips() < bottom)
        set_client_size_twips(std::max(client_width_twips(), right), std::max(client_height_twips(), bottom));
}

int group_draw_screen::show_loaded(int eventnum, bool fresh)
{
    show_modeless();
    hold_every_control();
    // Open for another event: the line, the list, the grid and the draw follow the new one.
    if (fresh || event_ != eventnum) run_reporting([&] { load(eventnum); });
    else list_count = list_count_;
    return list_count;
}

void group_draw_screen::activated() { ui::center_form(*this); }

ui::stored_parts group_draw_screen::shown_parts() const
{
    return {stored::events(event_), stored::entries(), stored::players(), stored::pairs(event_), stored::groups(event_)};
}

void group_draw_screen::hand_over() const
{
    rr_eventnum = event_;
}

void group_draw_screen::load(int eventnum) { show_event(eventnum, false); }

bool group_draw_screen::show_as_stored(const ui::stored_change&, bool made)
{
    // The screen holds no typed work: a change not made leaves it as it stands.
    if (!made || event_ == 0) return true;
    const draw_event e = read_draw_event(event_);
    if (setup_.needs_event_row && !e.found) {
        ui::say_shown_gone(*this, "event " + event_code(event_) + " is no longer in the events table.");
        return false;
    }
    show_event(event_, true);
    return true;
}

void group_draw_screen::show_event(int eventnum, bool again)
{
    // Drawn again, the director's choices stay: the method, and the size while the
    // entrants counted now can still be drawn in groups of it.
    const int chosen = again ? chosen_size() : 0;
    const ui::kept_list_view kept(again ? List : nullptr);
    event_ = eventnum;
    event_found_ = false;
    entrants_ = list_count_ = 0;
    Label3->set_caption(instructions());
    UpDown1->setEnabled(false);
    createdraw->setEnabled(false);
    plygrps->set_caption("");
    Label4->set_caption("");
    if (List) List->clear_items();
    if (!again) {
        list_count = 0;
        hand_over();
    }
    // The grid: headings only until the sizes are filled.
    lay_out_size_grid(*MSFlexGrid1, setup_.size_word, setup_.largest_word);

    const draw_event e = read_draw_event(eventnum);
    if (setup_.needs_event_row && !e.found) {
        ui::msgbox(missing_event_message(eventnum));
        return;
    }
    event_found_ = true;
    const int count = setup_.count(eventnum, e);
    if (count > 0 || setup_.needs_event_row)
        Label4->set_caption(draw_event_label(eventnum, e.name, setup_.count_word, count, e.sdo));
    list_count_ = count;
    if (!again) list_count = count;
    if (count > 2) {
        fill_sizes(again);
        if (again && createdraw->isEnabled() && group_size_usable(entrants_, chosen)) show_size(chosen);
        return;
    }
    if (again) {
        // Said where the director looks, without stopping the work on another screen.
        Label3->set_caption(setup_.too_few_counted);
        return;
    }
    ui::do_events();
    ui::msgbox(setup_.too_few_counted);
}

std::string group_draw_screen::instructions() const
{
    return std::string("To select the maximum number of ") + setup_.entrants_word +
           " in each group use the up/down arrow.  To select the draw method click either straight "
           "or snake and to create the draw click on the Create Draw button";
}

void group_draw_screen::fill_group_sizes() { fill_sizes(false); }

void group_draw_screen::fill_sizes(bool again)
{
    const draw_event e = read_draw_event(event_);
    if (!again) {
        current_eventnum = event_;
        current_eventname = text::pad_right(e.name, 30);
    }
    std::vector<draw_entrant> list = setup_.list(event_, e);
    // The seeded-out entrants are the last of the list, the best first out.
    seed_out(list, e.sdo);
    if (List) {
        List->clear_items();
        for (const draw_entrant& d : list) List->add_item(setup_.list_item(d));
    }
    const int n = static_cast<int>(list.size());
    entrants_ = n;
    if (n < smallest_group_size) {
        if (again)
            Label3->set_caption(setup_.too_few_left(n));
        else
            ui::msgbox(setup_.too_few_left(n));
        return;
    }
    createdraw->setEnabled(true);
    fill_size_grid(*MSFlexGrid1, n);
    UpDown1->setEnabled(true);
    show_size(proposed_group_size(n));
}

int group_draw_screen::chosen_size() const { return static_cast<int>(text::val(plygrps->caption())); }

void group_draw_screen::show_size(int size) { plygrps->set_caption(with_blank(size)); }

void group_draw_screen::step_group_size(bool up)
{
    if (!UpDown1->isEnabled()) return;
    show_size(::step_group_size(entrants_, chosen_size(), up));
}

void group_draw_screen::create_rr_draw()
{
    if (!event_found_) {
        ui::msgbox(missing_event_message(event_));
        return;
    }
    const int m = chosen_size();
    current_eventnum = event_;
    const draw_plan plan = setup_.plan(event_, m);
    if (plan.refused == draw_plan::refusal::too_few) {
        ui::msgbox(setup_.too_few_left(plan.entrants));
        return;
    }
    if (plan.refused == draw_plan::refusal::size_no_longer_fits) {
        ui::msgbox(setup_.size_no_longer_fits(m, plan.entrants));
        return;
    }
    // Typed work on a score screen of the event is settled first: scores saved then are
    // among the results the question below names.
    const bool drawn = edit_drawn_groups(new_draw_edit(event_), [&] {
        const draw_kind how = method.selected() == 0 ? draw_kind::straight : draw_kind::snake;
        // Whatever file stops the draw (held by another program, a directory in its place),
        // it is named before the question, in the same words, nothing is changed, and this
        // screen stays open for another try.
        try {
            check_draw_files(event_, {setup_.old_draw_file(event_)});
            if (const redraw_loss loss = read_redraw_loss(event_); loss.any()) {
                const draw_event e = read_draw_event(event_);
                // No is the default: a reflexive Enter keeps the saved work.
                if (ui::msgbox(redraw_question(event_, e.name, loss), ui::buttons::yes_no, ui::icon::question, {},
                               2) != ui::answer::yes)
                    return false;
            }
            write_draw(event_, m, how, plan.list,
                       place_groups(how, plan.entrants, m, plan.counts.full, plan.counts.short_groups), setup_.key,
                       {setup_.old_draw_file(event_)});
        } catch (const draw_files_left&) {
            // The draw is made; its words say which old file is still there.
            ui::report_failure({}, {}, ui::icon::exclamation);
            return true;
        } catch (...) {
            // Checked or undone whole: nothing of the draw is stored.
            ui::report_failure({}, "\n\nNothing was changed: the new draw of event " + event_code(event_) +
                                       " was not made.");
            return false;
        }
        return true;
    }, this);
    if (!drawn) return;

    hand_over();
    // This screen goes once its handler has returned: pending events are not run here,
    // since running them would delete the screen under its own Create Draw.
    close_screen();
    setup_.show_groups();
}
