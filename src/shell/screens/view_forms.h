#pragma once
// Two empty screens that keep what is drawn on them: `vform` ("view form"), on which the
// registration report draws a player's sheet, and `matchcards` ("Match Cards").
#include "platform/print/view.h"
#include "platform/ui/screen.h"
#include "platform/ui/stored_change.h"

// A maximised screen without controls whose client area is one drawing view. What is
// drawn on it is a sheet as its report made it at that moment, like paper: no write
// draws it again or closes it.
class drawing_screen : public ui::screen, public ui::stored_view {
public:
    drawing_screen(std::string name, std::string_view caption);
    ui::stored_parts shown_parts() const override { return {}; }
    print::view& drawing() { return *view_; }
    print::view_surface& surface() { return view_->surface(); }

private:
    print::view* view_;
};

class vform : public drawing_screen {
public:
    vform();
};

class matchcards : public drawing_screen {
public:
    matchcards();
};
