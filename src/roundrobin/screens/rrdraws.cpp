#include "roundrobin/screens/rrdraws.h"

#include "data/keys.h"
#include "data/score_row.h"
#include "data/shared_state.h"
#include "platform/text/text.h"
#include "platform/ui/dialogs.h"
#include "roundrobin/draw_tables.h"
#include "roundrobin/group_sizes.h"
#include "roundrobin/screens/report.h"
#include "roundrobin/screens/rrgroups.h"
#include "roundrobin/screens/size_grid.h"

namespace {

std::string with_blank(int n) { return " " + std::to_string(n); }

}  // namespace

rrdraws::rrdraws()
    : ui::screen("rrdraws", kind::child)
{
    set_caption("Create Round Robin Draws");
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
    Label1->set_caption(
        "This Grid Shows the number of Round Robin Groups by the number of players in each group.");
    MSFlexGrid1 = add<ui::grid>("MSFlexGrid1", 240, 3360, 9750, 3755);

    Frame1 = add<ui::frame>("Frame1", 5760, 1080, 1455, 1095);
    Frame1->set_caption("Method");
    Frame1->setStyleSheet("QGroupBox { color: navy; }");
    auto* straight = add_in<ui::option_button>(Frame1, ui::indexed("method", 0), 120, 360, 1200, 255);
    straight->set_caption("Straight");
    auto* snake = add_in<ui::option_button>(Frame1, ui::indexed("method", 1), 120, 720, 1200, 255);
    snake->set_caption("Snake");
    method = ui::option_group{straight, snake};
    method.select(1);

    createdraw = add<ui::command_button>("createdraw", 5760, 360, 1455, 495);
    createdraw->set_caption("Create Draw");
    createdraw->setEnabled(false);
    createdraw->on_click(ui::guarded(create_busy_, [this] { run_reporting([this] { create_rr_draw(); }); }));
}

int rrdraws::show_for_event(int eventnum)
{
    const bool fresh = ui::find_screen<rrdraws>() == nullptr;
    rrdraws& s = ui::load_screen<rrdraws>();
    s.show_modeless();
    // Open for another event: the label, the grid and the draw follow the new one.
    if (fresh || s.event_ != eventnum) run_reporting([&] { s.load(eventnum); });
    else list_count = s.list_count_;
    return list_count;
}

void rrdraws::activated() { ui::center_form(*this); }

void rrdraws::load(int eventnum)
{
    event_ = eventnum;
    entrants_ = 0;
    Label3->set_caption(
        "To select the maximum number of players in each group use the up/down arrow.  To "
        "select the draw method click either straight or snake and to create the draw click on "
        "the Create Draw button");
    UpDown1->setEnabled(false);
    createdraw->setEnabled(false);
    plygrps->set_caption("");
    Label4->set_caption("");
    list_count = 0;
    rr_eventnum = eventnum;
    rr_eventnum_text = event_code(eventnum);

    // The grid: headings only until the sizes are filled.
    lay_out_size_grid(*MSFlexGrid1, " man", " max");

    const draw_event e = read_draw_event(eventnum);
    const int count = count_draw_entrants(eventnum);
    if (count > 0) Label4->set_caption(draw_event_label(eventnum, e.name, " players = ", count, e.sdo));
    list_count = count;
    list_count_ = count;
    if (count > 2) {
        fill_group_sizes();
        return;
    }
    ui::do_events();
    ui::msgbox("There aren't enough teams for a round robin. Please exit the create round robin teams screen.");
}

void rrdraws::fill_group_sizes()
{
    const draw_event e = read_draw_event(event_);
    current_eventnum = event_;
    current_eventname = text::pad_right(e.name, 30);
    std::vector<draw_entrant> list = list_draw_entrants(event_, e, slice_match::code);
    seed_out(list, e.sdo);
    const int n = static_cast<int>(list.size());
    entrants_ = n;
    if (n < smallest_group_size) {
        ui::msgbox(too_few_players_message(n));
        return;
    }
    createdraw->setEnabled(true);
    fill_size_grid(*MSFlexGrid1, n);
    UpDown1->setEnabled(true);
    show_size(proposed_group_size(n));
}

int rrdraws::chosen_size() const { return static_cast<int>(text::val(plygrps->caption())); }

void rrdraws::show_size(int size) { plygrps->set_caption(with_blank(size)); }

void rrdraws::step_group_size(bool up)
{
    if (!UpDown1->isEnabled()) return;
    show_size(::step_group_size(entrants_, chosen_size(), up));
}

void rrdraws::create_rr_draw()
{
    const int m = chosen_size();
    const draw_plan plan = plan_draw(event_, m);
    if (plan.refused == draw_plan::refusal::too_few) {
        ui::msgbox(too_few_players_message(plan.entrants));
        return;
    }
    if (plan.refused == draw_plan::refusal::size_no_longer_fits) {
        ui::msgbox(size_no_longer_fits_message(m, plan.entrants));
        return;
    }
    if (const redraw_loss loss = read_redraw_loss(event_); loss.any()) {
        const draw_event e = read_draw_event(event_);
        // No is the default: a reflexive Enter keeps the saved work.
        if (ui::msgbox(redraw_question(event_, e.name, loss), ui::buttons::yes_no, ui::icon::question, {}, 2) !=
            ui::answer::yes)
            return;
    }
    const draw_kind kind = method.selected() == 0 ? draw_kind::straight : draw_kind::snake;
    write_draw(event_, m, kind, plan.list,
               place_groups(kind, plan.entrants, m, plan.counts.full, plan.counts.short_groups));
    // The seedings were made from the old groups; they go once the new draw is stored.
    delete_seedings_file(event_);

    rr_eventnum = event_;
    rr_eventnum_text = event_code(event_);
    current_eventnum = event_;
    // This screen goes once its handler has returned: pending events are not run here,
    // since running them would delete the screen under its own Create Draw.
    close_screen();
    ui::show_screen<rrgroups>();
}
