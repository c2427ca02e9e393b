#include "roundrobin/screens/edited_groups.h"

#include "data/keys.h"
#include "data/score_row.h"
#include "data/stored_parts.h"
#include "roundrobin/screens/score_screen.h"

#include <memory>
#include <optional>

namespace {

// Whether the score screen open on the group holds typed scores (a typed order of
// advancers alone saves no score).
bool typed_scores_on(int event, int group)
{
    for (ui::screen* s : ui::open_screens())
        if (auto* scores = dynamic_cast<score_screen*>(s);
            scores && !scores->is_closing() && scores->eventnum() == event && scores->groupnum() == group)
            return scores->has_typed_scores();
    return false;
}

}  // namespace

ui::stored_change drawn_groups_change(const group_edit& e)
{
    ui::stored_change c;
    if (e.what == group_edit::kind::new_draw) {
        c.parts = {stored::groups(e.event), stored::results(e.event), stored::elimination_draw(e.event)};
    } else {
        for (int g : e.groups) {
            c.parts.push_back(stored::groups(e.event, g));
            c.parts.push_back(stored::results(e.event, g));
        }
    }
    // A place edit is refused once any score of the event is saved: while none is, saving
    // typed scores of a changed group keeps its players where they are, and the question
    // says so. Whether any is saved is read when the first screen is asked.
    auto no_results_yet = std::make_shared<std::optional<bool>>();
    c.note = [e, no_results_yet](const ui::stored_part& shown) {
        // The elimination drawn from the groups goes with a new draw of them: its screen is
        // told so.
        const bool elimination = shown.meets(stored::elimination_draw()) ||
                                 (shown.meets(stored::results()) && shown.key.size() > 1 &&
                                  shown.key[1] == stored::elimination_key);
        if (elimination && e.what == group_edit::kind::new_draw)
            return "The new draw of the groups of event " + event_code(e.event) +
                   " deletes the elimination draw made from them, and the results stored on it.";
        // A group's own part names the group; another screen's the event's first.
        const int group = shown.key.size() > 1 && shown.key[1] > 0 ? static_cast<int>(shown.key[1])
                          : e.groups.empty()                       ? 1
                                                                   : e.groups.front();
        bool saving_locks = false;
        if (e.what != group_edit::kind::new_draw && typed_scores_on(e.event, group)) {
            if (!*no_results_yet) {
                try {
                    *no_results_yet = !event_has_results(e.event);
                } catch (...) {
                    // The edit reads the results again before it writes, and says so when it cannot.
                    *no_results_yet = false;
                }
            }
            saving_locks = **no_results_yet;
        }
        return group_edit_note(e, group, saving_locks);
    };
    return c;
}

bool edit_drawn_groups(const group_edit& e, const std::function<bool()>& edit, const ui::screen* acting)
{
    return ui::change_stored(drawn_groups_change(e), edit, acting);
}
