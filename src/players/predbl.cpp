/*
 * Lets the user choose the doubles or team event to make pairs or teams for. The constructor
 * builds the controls and fills the list. A click on an item and the OK button both lead to pick,
 * which reads the event number out of the item's text, stores it in current_eventnum and opens the
 * pair screen.
 */
#include "players/predbl.h"

#include "data/keys.h"
#include "data/open.h"
#include "data/shared_state.h"
#include "platform/files/files.h"
#include "platform/store/store.h"
#include "platform/ui/dialogs.h"
#include "players/doubles.h"
#include "players/pairs_rules.h"

#include <QListView>

predbl::predbl()
    : ui::screen("predbl")
{
    set_caption("Doubles / Team Creation");
    set_client_size_twips(6960, 3840);
    eventl = add<ui::list_box>("eventl", 120, 120, 6720, 2880);
    eventl->set_sorted(true);
    // Two columns: the items run down the first and on into the second, and the list
    // scrolls sideways when both are full.
    eventl->setFlow(QListView::TopToBottom);
    eventl->setWrapping(true);
    eventl->setResizeMode(QListView::Adjust);
    eventl->on_click([this] { pick(); });

    Command1 = add<ui::command_button>("Command1", 2880, 3180, 1215, 450);
    Command1->set_caption("OK");
    Command1->on_click([this] { pick(); });
    set_default_button(Command1);

    fill_list();
}

void predbl::fill_list()
{
    eventl->clear_items();
    // A store or file error is reported here, so the screen still opens, with the events listed up
    // to then.
    try {
        auto events = open_events();
        for (; !events_rs.eof(); events_rs.move_next())
            if (offers_pairs(events_rs.get("dbl").as_int(), events_rs.get("tem").as_int()))
                eventl->add_item(event_list_item(static_cast<int>(events_rs.get("EventNum").as_int()),
                                                 events_rs.get("EventName").as_text()));
    } catch (const store::error& e) {
        ui::msgbox(e.what());
    } catch (const files::error& e) {
        ui::msgbox(e.what());
    }
}

void predbl::pick()
{
    if (is_closing()) return;
    const int i = eventl->list_index();
    if (i < 0) return;
    // Set before the pair screen opens, because the constructor of doubles loads the event this
    // variable names.
    current_eventnum = event_list_item_number(eventl->item_text(i));
    close_screen();
    open_pair_screen();
}
