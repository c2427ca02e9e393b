#include "teams/screens/tie_keys.h"

#include "platform/ui/screen.h"
#include "teams/screens/teamsrrscores.h"
#include "teams/screens/tie_prints.h"

void open_tie_scores(const group_ref& g)
{
    // A screen open on this group comes to the front; one open on another group goes
    // first, after asking about the scores typed there.
    if (auto* open = ui::find_screen<teamsrrscores>();
        open && (open->eventnum() != g.event || open->groupnum() != g.group)) {
        open->close_screen();
        if (!open->is_closing()) return;
    }
    const bool loaded = ui::find_screen<teamsrrscores>() != nullptr;
    teamsrrscores& s = ui::load_screen<teamsrrscores>();
    if (!loaded) s.show_group(g);
    s.show_modeless();
}

void print_group_tie_sheets(const ui::grid& groups, int eventnum, int group, int group_size)
{
    print_tie_sheets_of_group(groups.sheet(), eventnum, group, group_size);
}
