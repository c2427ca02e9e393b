#include "players/screens/predbl.h"

#include "data/event_row.h"
#include "data/keys.h"
#include "data/shared_state.h"
#include "platform/files/files.h"
#include "platform/store/store.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/failures.h"
#include "platform/ui/kept_view.h"
#include "platform/text/text.h"
#include "platform/ui/openers.h"
#include "players/screens/doubles.h"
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
    // An item's name is padded with blanks: they are no text cut short.
    eventl->setTextElideMode(Qt::ElideNone);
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
    try {
        for (const event_row& ev : read_all_events())
            if (offers_pairs(ev.dbl, ev.tem))
                eventl->add_item(event_list_item(ev.eventnum, ev.name, event_item_style::dot));
    } catch (...) {
        ui::report_failure();
    }
}

bool predbl::show_as_stored(const ui::stored_change&, bool made)
{
    if (made) {
        // An event is found again by its number.
        const ui::kept_list_view kept(eventl, ui::kept_list_view::leading(2));
        fill_list();
    }
    return true;
}

void predbl::pick()
{
    if (is_closing()) return;
    const int i = eventl->list_index();
    if (i < 0) return;
    const int eventnum = event_item_number(eventl->item_text(i)).value_or(0);
    close_screen();
    ui::open_screen("doubles", eventnum);
}
