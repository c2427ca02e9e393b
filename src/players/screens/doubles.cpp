#include "players/screens/doubles.h"

#include "platform/ui/kept_view.h"
#include "platform/ui/unsaved_work.h"

#include "data/stored_parts.h"

#include "data/shared_state.h"
#include "platform/files/files.h"
#include "platform/store/store.h"
#include "platform/text/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/failures.h"
#include "players/draw_questions.h"
#include "players/screens/predbl.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>
#include <memory>
#include <set>

namespace {

constexpr int list_margin = 240;       // left of the first member list, right of the last
constexpr int list_gap = 140;          // between two member lists
constexpr int member_list_width = 2500;  // the least width of a member list
constexpr int screen_width = 14010;      // the least width of the screen's client
constexpr int doubles_list_width = 5400;
constexpr int team_list_width = 13770;  // the least width of the list of teams
constexpr int pairs_list_left = 120;    // the list of pairs and teams
const char* const list_captions[team_places] = {"Player1", "Player2", "Player3", "player4",
                                                "Player5"};

// The row a member list has highlighted: the one current row of lists 1 and 2, the
// highlighted row nearest the end in lists 3 to 5; -1 when none.
int chosen_row(const ui::list_box& list)
{
    if (list.selection_mode() == ui::list_box::selection::single) return list.list_index();
    const auto rows = list.selected_indexes();
    return rows.empty() ? -1 : rows.back();
}

}  // namespace

doubles::doubles()
    : ui::screen("doubles")
{
    set_caption("Doubles Creation");
    set_client_size_twips(screen_width, 8790);
    setFont(ui::screen_font("MS Sans Serif", 8.25, true));

    for (int i = 0; i < team_places; ++i) {
        auto& list = player_lst[static_cast<std::size_t>(i)];
        const int left = list_margin + i * (member_list_width + list_gap);
        list = add<ui::list_box>(ui::indexed("player_lst", i), left, 360, member_list_width, 2760);
        list->set_sorted(true);
        list->set_shown_part(row_shown_part);
        if (i >= 2) list->set_selection(ui::list_box::selection::simple);
        // A member list shows of each row the rating and the name (the number at its end
        // is the screen's, not the reader's), from their start: it never scrolls sideways,
        // and a name cut at its edge ends in an ellipsis and shows whole under the pointer.
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QObject::connect(list->horizontalScrollBar(), &QScrollBar::valueChanged, list, [list](int at) {
            if (at != 0) list->horizontalScrollBar()->setValue(0);
        });
        auto& caption = Label4[static_cast<std::size_t>(i)];
        caption = add<ui::label>(ui::indexed("Label4", i), left, 120, member_list_width, 240);
        caption->set_caption(list_captions[i]);
    }
    Label3 = add<ui::label>("Label3", 240, 3240, 5160, 1035);
    Label3->setWordWrap(true);
    Label3->hide();

    Command1 = add<ui::command_button>("Command1", 240, 4560, 1515, 510);
    Command1->set_caption("Create Team");
    Command1->on_click(ui::guarded(busy_, [this] { create_pair_or_team(); }));
    Command2 = add<ui::command_button>("Command2", 2280, 4560, 1335, 495);
    Command2->set_caption("Select Event");
    Command2->on_click([this] { select_event(); });
    Command4 = add<ui::command_button>("Command4", 4200, 4560, 1215, 495);
    Command4->set_caption("Clear Event");
    Command4->on_click(ui::guarded(busy_, [this] { clear_event_pairs(); }));

    event_lbl = add<ui::label>("event_lbl", 7800, 4320, 2265, 240);
    Label1 = add<ui::label>("Label1", 120, 5160, 5400, 240);
    Label1->set_caption("To reset a team highlight the team and press delete.");
    List1 = add<ui::list_box>("List1", pairs_list_left, 5400, doubles_list_width, 3150);
    List1->set_sorted(true);
    List1->on_delete_key(ui::guarded(busy_, [this] { remove_pair_or_team(); }));

    // The typed work is the members picked, each list's picks found by player number; the
    // list of pairs and teams only chooses the line the Delete key removes.
    typed_.leave_out({List1});
    for (ui::list_box* list : player_lst)
        typed_.compare_list(
            list, [](std::string_view line) { return std::to_string(row_playernum(std::string(line))); },
            ui::controls_as_read::list_work::picks);
    load_event(current_eventnum);
}

void doubles::load_event(int eventnum)
{
    if (!set_up_mode(eventnum)) {
        close_screen();
        return;
    }
    typed_.read();
    Label3->set_caption(
        "To create a team highlight all players in each of the boxes and click create team."
        "  If any team members are missing select A Missing Player.");
    Label3->show();
}

int doubles::lists_in_use() const { return event_.mode == creation_mode::team ? 5 : 2; }

bool doubles::set_up_mode(int eventnum)
{
    std::optional<pair_event> ev;
    if (!ui::attempt([&] { ev = read_pair_event(eventnum); }) || !ev) return false;
    event_ = *ev;
    const bool team = event_.mode == creation_mode::team;
    for (int i = 2; i < team_places; ++i) {
        Label4[static_cast<std::size_t>(i)]->setVisible(team);
        player_lst[static_cast<std::size_t>(i)]->setVisible(team);
    }
    load_pair_lists();
    return true;
}

void doubles::load_pair_lists()
{
    List1->clear_items();
    for (auto* list : player_lst) list->clear_items();
    event_lbl->set_caption(event_.name);
    active_eventnum = event_.eventnum;

    pair_lists data;
    ui::attempt([&] { data = read_pair_lists(event_); });
    shown_.clear();
    for (const auto& p : data.pairs) add_line(p.line, p.identity());
    for (auto* list : player_lst) {
        list->add_item(empty_place_row());
        for (const auto& row : data.member_rows) list->add_item(row);
    }
    lay_out_lists();
    set_caption("Team Creation - Please select team members.  " +
                std::to_string(data.entered_count) + " players entered");
}

int doubles::add_line(const std::string& line, pair_identity shown)
{
    const int at = List1->add_item(line);
    List1->set_item_data(at, static_cast<int>(shown_.size()));
    shown_.push_back(std::move(shown));
    return at;
}

void doubles::lay_out_lists()
{
    // The member lists in use stand side by side, each as wide as the widest rating and
    // name it holds, and the screen grows to hold them as far as the desktop has room.
    // Five lists of long names may want more: they share the room, and a name cut at a
    // list's edge shows whole where the director points.
    const int n = lists_in_use();
    int width = member_list_width;
    for (int i = 0; i < n; ++i) width = std::max(width, player_lst[static_cast<std::size_t>(i)]->text_width());
    const QScreen* desk = QGuiApplication::primaryScreen();
    const int room = std::max(screen_width, desk ? ui::to_twips(desk->availableGeometry().width()) - 300 : 0);
    width = std::min(width, (room - 2 * list_margin - (n - 1) * list_gap) / n);
    for (int i = 0; i < team_places; ++i) {
        const int left = list_margin + i * (width + list_gap);
        ui::screen::place(player_lst[static_cast<std::size_t>(i)], left, 360, width, 2760);
        ui::screen::place(Label4[static_cast<std::size_t>(i)], left, 120, width, 240);
    }
    // The list of pairs and teams grows with its longest line, and the screen with it,
    // as far as the desktop has room; a line longer still shows whole where the director
    // points.
    const int least = event_.mode == creation_mode::team ? team_list_width : doubles_list_width;
    const int pairs_width = std::max(least, std::min(List1->text_width(), room - 2 * pairs_list_left));
    const int needed = std::max({screen_width, 2 * list_margin + n * width + (n - 1) * list_gap,
                                 pairs_width + 2 * pairs_list_left});
    if (state() == ui::window_state::normal && needed != client_width_twips())
        set_client_size_twips(needed, client_height_twips());
    const int most = std::max(least, std::max(needed, client_width_twips()) - 2 * pairs_list_left);
    ui::screen::place(List1, pairs_list_left, 5400, std::clamp(List1->text_width(), least, most), 3150);
}

bool doubles::create_pair_or_team()
{
    std::optional<pair_event> ev;
    if (!ui::attempt([&] { ev = read_pair_event(event_.eventnum); })) return false;
    if (!ev) {
        ui::msgbox("Event " + std::to_string(event_.eventnum) +
                   " is no longer a doubles or team event.");
        return false;
    }
    const bool team = event_.mode == creation_mode::team;

    std::string team_name;
    if (team) {
        // Asked until a name is typed; Cancel abandons the new team.
        while (team_name.empty()) {
            const auto typed = ui::current_dialogs().input_box(
                {"Enter Team Name", ui::application_title(), ""});
            if (!typed) return false;
            team_name = typed_team_name(*typed);
        }
    }

    new_pair_or_team p;
    p.eventnum = event_.eventnum;
    p.mode = event_.mode;
    std::vector<std::string> short_names;
    std::vector<long> ratings;
    // The members' whole names for a team's line, as the line of a stored team shows them.
    std::array<std::string, team_places> member_names;
    member_names.fill(std::string(missing_member_name));
    // The members' names and ratings as stored now, not as the lists showed them: a player
    // renamed, re-rated or taken from the event since the lists were read counts as stored.
    pair_lists stored_now;
    const std::string not_made = team ? "The team was not created.\n" : "The pair was not created.\n";
    if (!ui::attempt([&] { stored_now = read_pair_lists(*ev); }, not_made)) return false;
    for (int i = 0; i < lists_in_use(); ++i) {
        const ui::list_box& list = *player_lst[static_cast<std::size_t>(i)];
        const int row = chosen_row(list);
        if (row < 0) {
            short_names.emplace_back();
            ratings.push_back(0);
            continue;
        }
        const long playernum = row_playernum(list.item_text(row));
        if (playernum == 0) {
            // The empty place: its row is the screen's own, not a stored player's.
            const std::string text = list.item_text(row);
            short_names.push_back(row_short_name(text));
            ratings.push_back(row_rating(text));
            member_names[static_cast<std::size_t>(i)] = row_member_name(text);
            continue;
        }
        const auto stored_row = std::find_if(stored_now.member_rows.begin(), stored_now.member_rows.end(),
                                             [&](const std::string& r) { return row_playernum(r) == playernum; });
        // One no longer free keeps the row shown: the checks below refuse him, naming him.
        const std::string row_text = stored_row == stored_now.member_rows.end() ? list.item_text(row) : *stored_row;
        p.members[static_cast<std::size_t>(i)] = playernum;
        short_names.push_back(row_short_name(row_text));
        ratings.push_back(row_rating(row_text));
        member_names[static_cast<std::size_t>(i)] = row_member_name(row_text);
    }
    for (int i = 0; i < team_places; ++i)
        for (int j = i + 1; j < team_places; ++j)
            if (p.members[static_cast<std::size_t>(i)] != 0 &&
                p.members[static_cast<std::size_t>(i)] == p.members[static_cast<std::size_t>(j)]) {
                ui::msgbox("There cannot be the same person selected in more than one list.");
                return false;
            }

    p.rating = combined_rating(ratings);
    if (combined_rating_too_high(ev->ety, ev->rcr, p.rating)) {
        ui::msgbox("Players combined rating is too high.");
        return false;
    }
    if (p.rating > max_team_rating) {
        ui::msgbox("The combined rating " + std::to_string(p.rating) +
                   " is more than a team rating can hold (" + std::to_string(max_team_rating) +
                   ").");
        return false;
    }
    const std::string pair = pair_name(short_names);
    p.name = team ? team_name : pair;

    // Stored first, shown after: a refusal leaves the screen as it was, unless what it
    // showed of a member was no longer so, when it shows what is stored.
    pair_store_result stored;
    if (!ui::attempt([&] { stored = store_pair_or_team(p); }, not_made)) return false;
    const auto member = [&] { return member_names[static_cast<std::size_t>(std::max(stored.place, 0))]; };
    switch (stored.outcome) {
    case store_outcome::stored:
        break;
    case store_outcome::same_members:
        ui::msgbox("A team of these same players is already stored for this event.");
        return false;
    case store_outcome::name_taken:
        ui::msgbox("There is already a team named " + combined_name(p.name) + " in this event.");
        return false;
    case store_outcome::member_gone:
    case store_outcome::member_not_entered:
    case store_outcome::member_on_other:
        ui::msgbox(refused_member_message(stored.outcome, member(), stored.other, event_.mode),
                   ui::buttons::ok, ui::icon::exclamation);
        load_pair_lists();
        return false;
    }

    add_line(team ? stored_team_line(event_.mode, p.rating, team_name, member_names)
                  : created_team_line(event_.mode, p.rating, pair, team_name),
             {stored.recordnum, p.members, stored.teamname});
    std::set<long> members;
    for (long m : p.members)
        if (m != 0) members.insert(m);
    for (auto* list : player_lst)
        for (int k = list->count() - 1; k >= 0; --k)
            if (members.count(row_playernum(list->item_text(k)))) list->remove_item(k);
    lay_out_lists();
    // The members picked are a pair or team now: what the lists still highlight is as read.
    typed_.read();
    return true;
}

void doubles::remove_pair_or_team()
{
    const int at = List1->list_index();
    if (at < 0) return;
    const std::string name = team_line_name(List1->item_text(at));
    const int line = List1->item_data(at);
    if (line < 0 || line >= static_cast<int>(shown_.size())) return;
    const pair_identity shown = shown_[static_cast<std::size_t>(line)];

    // Only the row the line shows is removed: its number, members and name are checked
    // against what is stored first. A pair or team that stands in the event's draw or has
    // played a match is removed only when the director says so; a draw or results that
    // cannot be read remove nothing.
    pair_on_line on_line = pair_on_line::stored;
    std::optional<pair_standing> standing;
    if (!ui::attempt(
            [&] {
                on_line = stored_as_shown(event_.eventnum, shown);
                if (on_line == pair_on_line::stored) standing = where_pair_stands(event_.eventnum, shown.recordnum);
            },
            name + " was not removed: "))
        return;
    if (on_line == pair_on_line::changed) {
        ui::msgbox(stale_line_message(name, event_.mode), ui::buttons::ok, ui::icon::exclamation);
        load_pair_lists();
        return;
    }
    if (standing && standing->where.any() &&
        ui::msgbox(pair_removal_question(event_.mode, event_label(event_.eventnum, event_.name),
                                         {text::trim(standing->teamname), standing->where}),
                   ui::buttons::yes_no, ui::icon::question, {}, 2) != ui::answer::yes)
        return;

    std::optional<removed_pair> removed;
    if (!change_pairs(name + " is removed.", [&] { removed = ::remove_pair_or_team(event_.eventnum, shown); }))
        return;
    if (!removed) {
        ui::msgbox(name + " was not found.  Nothing was removed.");
        load_pair_lists();
        return;
    }
    std::vector<std::string> rows;
    ui::attempt([&] { rows = returned_member_rows(removed->members); });
    for (auto* list : player_lst)
        for (const auto& row : rows) list->add_item(row);
    List1->remove_item(at);
    lay_out_lists();
    ui::msgbox(name + " removed");
}

void doubles::clear_event_pairs()
{
    std::vector<pair_standing> all;
    if (!ui::attempt([&] { all = where_event_pairs_stand(event_.eventnum); }, "Nothing was cleared: ")) return;
    std::vector<standing> drawn;
    for (const auto& p : all)
        if (p.where.any()) drawn.push_back({text::trim(p.teamname), p.where});
    // One question: naming the pairs or teams a draw or result holds, or else how many go.
    // A single pair or team outside the draw goes as the Delete key removes it.
    const bool ask = !drawn.empty() || all.size() > 1;
    if (ask &&
        ui::msgbox(clear_event_question(event_.mode, event_label(event_.eventnum, event_.name),
                                        static_cast<int>(all.size()), drawn),
                   ui::buttons::yes_no, ui::icon::question, {}, 2) != ui::answer::yes)
        return;
    if (!change_pairs("Clear Event removes the pairs and teams of " + event_label(event_.eventnum, event_.name) + ".",
                      [&] { ::clear_event_pairs(event_.eventnum); }))
        return;
    // The members picked stay picked: every one of them is still free.
    if (!relist_keeping_picks()) close_screen();
}

void doubles::select_event()
{
    close_screen();
    ui::show_screen<predbl>();
}

void open_pair_screen(int eventnum)
{
    current_eventnum = eventnum;
    if (auto* open = ui::find_screen<doubles>()) {
        // The members picked for the event shown are asked about before another replaces it.
        if (open->eventnum() != current_eventnum) {
            if (!open->query_close()) {
                current_eventnum = open->eventnum();
                open->bring_forward();
                return;
            }
            open->load_event(current_eventnum);
        }
        if (!open->is_closing()) open->bring_forward();
        return;
    }
    ui::show_screen<doubles>();
}

// ---- what is stored under the screen -----------------------------------------------------

ui::stored_parts doubles::shown_parts() const
{
    return {stored::pairs(event_.eventnum), stored::entries(), stored::players(), stored::events(event_.eventnum)};
}

bool doubles::show_as_stored(const ui::stored_change&, bool made)
{
    if (!made) return true;
    // Picks still held once a change asked about them was made were answered No: they go
    // with it. Otherwise the members picked stay.
    if (ui::drop_answered_typing() && holds_typed_work()) {
        bool shown = false;
        {
            const ui::kept_list_view kept_line(List1, [](const ui::list_box& l, int i) { return l.item_text(i); });
            shown = set_up_mode(event_.eventnum);
        }
        if (shown) typed_.read();
        return shown;
    }
    return relist_keeping_picks();
}

bool doubles::relist_keeping_picks()
{
    // The members picked, the pair or team line picked and each list's scroll stay, found
    // again by player number and by line. Picks as read stay as read.
    const bool picked = holds_typed_work();
    bool shown = false;
    {
        std::vector<std::unique_ptr<ui::kept_list_view>> kept;
        for (ui::list_box* list : player_lst)
            kept.push_back(std::make_unique<ui::kept_list_view>(list, [](const ui::list_box& l, int i) {
                return std::to_string(row_playernum(l.item_text(i)));
            }));
        kept.push_back(std::make_unique<ui::kept_list_view>(
            List1, [](const ui::list_box& l, int i) { return l.item_text(i); }));
        shown = set_up_mode(event_.eventnum);
    }
    if (shown && !picked) typed_.read();
    return shown;
}

void doubles::changed_under_typing(const ui::stored_change& c)
{
    // The picks stay, and the lists show the entrants as stored: a member no longer free
    // goes from them, which the picks then say. An event no longer of pairs or teams keeps
    // the lists as they were, and the caption says it changed.
    if (!relist_keeping_picks()) ui::stored_view::changed_under_typing(c);
}

bool doubles::query_close()
{
    if (!holds_typed_work()) return true;
    const std::string question = event_.mode == creation_mode::team
                                     ? "The team picked is not created.\n\nCreate it first?"
                                     : "The pair picked is not created.\n\nCreate it first?";
    return ui::settle_unsaved_work(
        question, [this] { return create_pair_or_team(); },
        [this] {
            for (auto* list : player_lst) list->clearSelection();
            typed_.read();
        });
}

bool doubles::change_pairs(const std::string& note, const std::function<void()>& write)
{
    const ui::stored_change c{{stored::pairs(event_.eventnum), stored::players(), stored::entries()},
                              [note](const ui::stored_part&) { return note; }};
    return ui::change_stored(c, [&] { return ui::attempt(write); }, this);
}
