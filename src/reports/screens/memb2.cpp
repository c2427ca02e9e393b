/*
 * Lets the user pick a membership type by double click and passes the result on through the shared
 * membership_fee and membership_type. Activation zeroes the fee, and pick_row() sets both values
 * before it closes the screen.
 */
#include "reports/screens/memb2.h"

#include "data/shared_state.h"
#include "platform/ui/kept_view.h"
#include "reports/screens/membership_lists.h"
#include "reports/membership_rules.h"

memb2::memb2()
    : ui::screen("memb2")
{
    set_caption("Memberships");
    set_client_size_twips(6600, 3480);
    const QFont f = membership_list_font();

    List2 = add<ui::list_box>("List2", 120, 120, 6360, 300);
    List2->setFont(f);
    List2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List2->setFocusPolicy(Qt::NoFocus);
    List1 = add<ui::list_box>("List1", 120, 420, 6360, 2940);
    List1->setFont(f);
    List1->set_sorted(true);
    List1->on_double_click([this] { pick_row(List1->list_index()); });

    list_membership_types(List2, List1);
}

void memb2::activated()
{
    membership_fee = {};
}

bool memb2::show_as_stored(const ui::stored_change&, bool made)
{
    if (made) {
        // A type is found again by its code, whatever its fee now.
        const ui::kept_list_view kept(List1, [](const ui::list_box& list, int i) { return std::to_string(row_type(list.item_text(i))); });
        // kept is built before this call empties List1 and lives until after it, so it spans the
        // whole refill.
        list_membership_types(List2, List1);
    }
    return true;
}

void memb2::pick_row(int index)
{
    if (index < 0 || index >= List1->count())
        return;
    const std::string row = List1->item_text(index);
    // Both values are parsed from the displayed text, so a change to the row layout must be
    // matched in row_fee() and row_type().
    membership_fee = row_fee(row);
    membership_type = row_type(row);
    close_screen();
}
