#pragma once
// Export Players for Labels: the label file of the players chosen by state, membership
// expiration and life membership, and the club address list.
#include "platform/ui/controls.h"
#include "platform/ui/keys.h"
#include "platform/ui/screen.h"
#include "platform/ui/stored_change.h"

class lab : public ui::screen, public ui::stored_view {
public:
    lab();

    // Its boxes are the director's choices, nothing stored.
    ui::stored_parts shown_parts() const override { return {}; }

    void start_labels();     // Start, "&Start"
    void flag_records();     // the hidden "flag records": Start without the city rule
    void clubs_only();       // Clubs only

    ui::label *Label7, *Label1, *Label2, *Label5, *Label3, *Label6, *Label4;
    ui::text_box *Text1, *Text2, *Text4, *Text3, *Text5;
    ui::command_button *Command1, *Command3, *Command2, *Command4;

private:
    void label_export(bool city_rule);

    ui::busy_flag busy_;
};
