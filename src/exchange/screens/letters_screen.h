#pragma once
// Letters: the entrants of the chosen events with their money, membership and events,
// the letter the director chose in the file boxes, and the merge of one letter per
// listed entrant into a new document that the desktop's office program opens.
#include "data/stored_parts.h"
#include "platform/ui/controls.h"
#include "platform/ui/file_boxes.h"
#include "platform/ui/keys.h"
#include "platform/ui/screen.h"
#include "players/list_screens/event_filter.h"

#include <memory>

class Letters : public ui::screen, public ui::stored_view {
public:
    Letters();

    // Each time the screen becomes active: every event selected, the list rebuilt.
    void activated() override;
    void build_list();

    // The entries with their players and money, the events, the membership types and the
    // fees of the tournament settings in the totals.
    ui::stored_parts shown_parts() const override
    {
        return {stored::entries(), stored::players(), stored::events(), stored::memberships(), stored::settings()};
    }
    // The list built again from what is stored; the filter, the row, the folder shown and
    // the chosen letter kept.
    bool show_as_stored(const ui::stored_change&, bool made) override;
    // The double-clicked file becomes the letter.
    void choose_letter();
    // Print Letters from Screen List.
    void print_letters();

    event_filter& filter() { return *filter_; }

    ui::command_button *prtletters, *Command1, *Command2, *Exit, *Print;
    ui::list_box* List1;  // the header line
    ui::list_box* List;   // the entrants
    ui::list_box* List2;  // the totals
    ui::list_box* List3;  // the event filter
    ui::drive_box* Drive1;
    ui::directory_box* Dir1;
    ui::file_box* File1;
    ui::label *Label9, *Label2, *Label1;

private:
    std::unique_ptr<event_filter> filter_;
    ui::busy_flag busy_;
};
