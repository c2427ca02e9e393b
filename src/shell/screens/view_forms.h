#pragma once
// Two empty screens that keep what is drawn on them: `vform` ("view form"), on which the
// registration report draws a player's sheet, and `matchcards` ("Match Cards").
#include "platform/print/view.h"
#include "platform/ui/screen.h"

// A maximised screen without controls whose client area is one drawing view.
class drawing_screen : public ui::screen {
public:
    drawing_screen(std::string name, std::string_view caption);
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
