#include "teams/screens/teamsrrdraws.h"

#include "data/keys.h"
#include "data/score_row.h"
#include "data/shared_state.h"
#include "platform/text/text.h"
#include "platform/ui/dialogs.h"
#include "roundrobin/draw_tables.h"
#include "roundrobin/group_sizes.h"
#include "roundrobin/screens/size_grid.h"
#include "teams/screens/teamsrrgroups.h"
#include "teams/team_draw.h"

#include <QFont>

namespace {

std::string with_blank(int n) { return " " + std::to_string(n); }

std::string missing_event_message(int eventnum)
{
    return "Event " + event_code(eventnum) + " is not in the events table. No draw can be made.";
}

}  // namespace

teamsrrdraws::teamsrrdraws()
    : ui::screen("teamsrrdraws", kind::child)
{
    set_caption("Create Round Robin Team Draws");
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
    Label1->set_caption("This Grid Shows the number of Round Robin Groups by the number of teams in each group.");
    MSFlexGrid1 = add<ui::grid>("MSFlexGrid1", 240, 3360, 9750, 3755);

    Frame1 = add<ui::frame>("Frame1", 5760, 1080, 1455, 1095);
    Frame1->set_caption("Method");
    Frame1->setStyleSheet("QGroupBox { color: navy; } QRadioButton { color: navy; }");
    auto* straight = add_in<ui::option_button>(Frame1, ui::indexed("method", 0), 120, 360, 1095, 255);
    straight->set_caption("Straight");
    auto* snake = add_in<ui::option_button>(Frame1, ui::indexed("method", 1), 120, 720, 1095, 255);
    snake->set_caption("Snake");
    method = ui::option_group{straight, snake};
    method.select(1);

    createdraw = add<ui::command_button>("createdraw", 5760, 360, 1455, 495);
    createdraw->set_caption("Create Draw");
    createdraw->setEnabled(false);
    createdraw->on_click(ui::guarded(create_busy_, [this] { create_draw(); }));

    List = add<ui::list_box>("List", 7560, 240, 5175, 2565);
    List->set_sorted(true);
}

int teamsrrdraws::show_for_event(int eventnum)
{
    const bool fresh = ui::find_screen<teamsrrdraws>() == nullptr;
    teamsrrdraws& s = ui::load_screen<teamsrrdraws>();
    s.show_modeless();
    // Open for another event: the line, the list, the counts and the draw follow the new one.
    if (fresh || s.event_ != eventnum) s.load(eventnum);
    list_count = s.team_count_;
    return s.team_count_;
}

void teamsrrdraws::activated() { ui::center_form(*this); }

void teamsrrdraws::load(int eventnum)
{
    event_ = eventnum;
    event_found_ = false;
    team_count_ = entrants_ = 0;
    Label3->set_caption(
        "To select the maximum number of teams in each group use the up/down arrow.  To select the draw "
        "method click either straight or snake and to create the draw click on the Create Draw button");
    UpDown1->setEnabled(false);
    createdraw->setEnabled(false);
    plygrps->set_caption("");
    Label4->set_caption("");
    List->clear_items();
    list_count = 0;
    team_rr_eventnum_text = event_code(eventnum);
    rr_eventnum = eventnum;
    lay_out_size_grid(*MSFlexGrid1, " team", " grp max");

    const draw_event e = read_draw_event(eventnum);
    if (!e.found) {
        ui::msgbox(missing_event_message(eventnum));
        return;
    }
    event_found_ = true;
    team_count_ = static_cast<int>(list_draw_teams(eventnum).size());
    Label4->set_caption(team_event_line(eventnum, e.name, team_count_, e.sdo));
    list_count = team_count_;
    if (team_count_ > 2) {
        fill_group_sizes();
        return;
    }
    ui::msgbox("There aren't enough teams for a round robin. Please exit the create team round robins screen.");
}

void teamsrrdraws::fill_group_sizes()
{
    List->clear_items();
    const draw_event e = read_draw_event(event_);
    current_eventnum = event_;
    current_eventname = text::pad_right(e.name, 30);
    team_rr_eventnum_text = event_code(event_);
    rr_eventnum = event_;
    std::vector<draw_entrant> teams = list_draw_teams(event_);
    for (const draw_entrant& t : teams) List->add_item(team_draw_item(t.rating, t.playernum));
    // The seeded-out teams are the last items, the best first out.
    const int keep = std::max(0, List->count() - std::max(e.sdo, 0));
    while (List->count() > keep) List->remove_item(List->count() - 1);
    entrants_ = List->count();
    if (entrants_ < smallest_group_size) {
        ui::msgbox(too_few_teams_message(entrants_));
        return;
    }
    createdraw->setEnabled(true);
    fill_size_grid(*MSFlexGrid1, entrants_);
    UpDown1->setEnabled(true);
    show_size(proposed_group_size(entrants_));
}

int teamsrrdraws::chosen_size() const { return static_cast<int>(text::val(plygrps->caption())); }

void teamsrrdraws::show_size(int size) { plygrps->set_caption(with_blank(size)); }

void teamsrrdraws::step_group_size(bool up)
{
    if (!UpDown1->isEnabled()) return;
    show_size(::step_group_size(entrants_, chosen_size(), up));
}

void teamsrrdraws::create_draw()
{
    if (!event_found_) {
        ui::msgbox(missing_event_message(event_));
        return;
    }
    const int m = chosen_size();
    current_eventnum = event_;
    const draw_plan plan = plan_team_draw(event_, m);
    if (plan.refused == draw_plan::refusal::too_few) {
        ui::msgbox(too_few_teams_message(plan.entrants));
        return;
    }
    if (plan.refused == draw_plan::refusal::size_no_longer_fits) {
        ui::msgbox(team_size_no_longer_fits_message(m, plan.entrants));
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
               place_groups(kind, plan.entrants, m, plan.counts.full, plan.counts.short_groups),
               place_key::number_only);
    // The old draw file goes once the new draw is stored.
    delete_team_draw_file(event_);

    team_rr_eventnum_text = event_code(event_);
    rr_eventnum = event_;
    // This screen goes once its handler has returned (running pending events here would
    // delete it under its own Create Draw).
    close_screen();
    ui::show_screen<teamsrrgroups>();
}
