#include "roundrobin/screens/edited_groups.h"

#include "data/stored_parts.h"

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
    c.note = [e](const ui::stored_part& shown) {
        // A group's own part names the group; another screen's the event's first.
        const int group = shown.key.size() > 1 && shown.key[1] > 0 ? static_cast<int>(shown.key[1])
                          : e.groups.empty()                       ? 1
                                                                   : e.groups.front();
        return group_edit_note(e, group);
    };
    return c;
}

bool edit_drawn_groups(const group_edit& e, const std::function<bool()>& edit, const ui::screen* acting)
{
    return ui::change_stored(drawn_groups_change(e), edit, acting);
}
