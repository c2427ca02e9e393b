#pragma once
// The membership picker: a small window listing the membership types. A double click
// on a type hands its fee and code to the caller (membership_fee, membership_type) and
// closes the picker; closed any other way, it hands back a fee of 0 and leaves the type
// as it was.
#include "data/stored_parts.h"
#include "platform/ui/controls.h"
#include "platform/ui/screen.h"

class memb2 : public ui::screen, public ui::stored_view {
    Q_OBJECT
public:
    memb2();

    // Each time the picker becomes active, no fee has been picked yet.
    void activated() override;
    // Picks the type of row `index` and closes the picker.
    void pick_row(int index);

    // The membership types.
    ui::stored_parts shown_parts() const override { return {stored::memberships()}; }
    // The types listed again as stored, the highlighted type and the scroll kept.
    bool show_as_stored(const ui::stored_change&, bool made) override;

    ui::list_box* List2;  // the header line
    ui::list_box* List1;  // the types, sorted by code
};
