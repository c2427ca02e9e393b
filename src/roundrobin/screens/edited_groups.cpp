#include "roundrobin/screens/edited_groups.h"

#include "data/rrgroups_row.h"
#include "data/score_row.h"
#include "roundrobin/screens/score_screen.h"

#include <QPointer>

#include <optional>
#include <vector>

namespace {

using open_scores = std::vector<QPointer<score_screen>>;

// Every open score screen on a group the edit changes, in the order they were loaded.
open_scores score_screens_on(const group_edit& e)
{
    open_scores on;
    for (ui::screen* s : ui::open_screens())
        if (auto* scores = dynamic_cast<score_screen*>(s); scores && !scores->is_closing())
            if (e.changes(scores->eventnum(), scores->groupnum())) on.emplace_back(scores);
    return on;
}

// Each screen shows its group as the draw now has it, or closes when the draw has it no
// more (its typed work was settled before: closing asks nothing).
void show_as_it_stands(const group_edit& e, const open_scores& on)
{
    if (on.empty()) return;
    std::optional<rrgroups_row> header;
    bool header_read = true;
    try {
        header = read_rrgroups_header(e.event);
    } catch (...) {
        // The group's own load reads the groups as well, and says so when it cannot.
        header_read = false;
    }
    for (const QPointer<score_screen>& s : on) {
        if (!s || s->is_closing()) continue;
        if (header_read && (!header || s->groupnum() > header->groupnum)) {
            s->close_screen();
            continue;
        }
        // The largest group size of the draw as it now stands; the best-of count is read
        // by the load.
        s->load_group({e.event, s->groupnum(), header ? header->position : s->group_size(), 0});
    }
}

}  // namespace

bool edit_drawn_groups(const group_edit& e, const std::function<bool()>& edit)
{
    const open_scores on = score_screens_on(e);
    // A place edit is refused once any score of the event is saved: while none is, saving
    // typed scores of a changed group keeps its players where they are, and the question
    // says so.
    const bool saving_locks = e.what != group_edit::kind::new_draw && !on.empty() && !event_has_results(e.event);
    for (std::size_t i = 0; i < on.size(); ++i) {
        if (!on[i]) continue;
        const std::string note = group_edit_note(e, on[i]->groupnum(), saving_locks && on[i]->has_typed_scores());
        if (on[i]->settle_before_edit(note)) continue;
        // A Cancel: the screens asked before it, whose work was saved or dropped, show
        // their groups as stored; the rest keep what they hold.
        show_as_it_stands(e, open_scores(on.begin(), on.begin() + static_cast<std::ptrdiff_t>(i)));
        return false;
    }
    bool made = false;
    try {
        made = edit();
    } catch (...) {
        show_as_it_stands(e, on);
        throw;
    }
    show_as_it_stands(e, on);
    return made;
}
