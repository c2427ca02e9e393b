#pragma once
// Print Teams: every doubles pair and team of the tournament, one line each, narrowed to
// chosen events through the event filter, printed or written to teamlist.txt.
#include "platform/files/field_notes.h"
#include "platform/ui/controls.h"
#include "platform/ui/keys.h"
#include "data/stored_parts.h"
#include "platform/ui/screen.h"
#include "platform/ui/stored_change.h"
#include "players/list_screens/event_filter.h"

#include <memory>

class printteam : public ui::screen, public ui::stored_view {
public:
    printteam();

    // The pairs and teams with their members and events: built again after a change to them.
    ui::stored_parts shown_parts() const override { return {stored::pairs(), stored::players(), stored::events()}; }
    bool show_as_stored(const ui::stored_change&, bool made) override
    {
        // A list not yet built shows nothing stored to build again; a built one keeps the
        // events picked, its selected row and its scroll.
        if (made && built_) filter_->show_as_stored({List});
        return true;
    }

    ui::list_box* List1;           // the header line
    ui::list_box* List;            // the team list
    ui::label* Label2;             // the count caption
    ui::list_box* List3;           // the event filter
    ui::command_button* Command1;  // "Specify Events"
    ui::command_button* Command2;  // "Close Events List"
    ui::command_button* Print;
    ui::command_button* Exit;
    ui::command_button* Command3;  // "Output to File"

    // Every time the screen becomes active: all events selected, the list built afresh.
    void activated() override;

    void build_team_list();
    void print_list();
    void output_to_file();

    event_filter& filter() { return *filter_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void lay_out();
    std::unique_ptr<event_filter> filter_;
    files::field_notes list_notes_;  // the names of the list changed to stand in the file
    ui::busy_flag busy_;

private:
    bool built_ = false;  // the list shows the pairs and teams as read
};
