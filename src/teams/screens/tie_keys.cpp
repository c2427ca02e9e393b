#include "teams/screens/tie_keys.h"

#include "platform/ui/screen.h"
#include "teams/screens/teamsrrscores.h"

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
    // A group whose stored scores could not be read is read again.
    if (!loaded || !s.results_read()) s.show_group(g);
    s.show_modeless();
}
