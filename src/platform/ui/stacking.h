#pragma once
// What the stacking rule (stacking.cpp) learns from the events the program sees, beside the
// notes screen.h declares: which window had the keys, and when the user last pressed a key
// or a mouse button.
#include <QWidget>

namespace ui {

// A window of the program (the main window, a screen) became the active window.
void note_activated(QWidget* w);
// The screen `w` brought to the front by the program (shown again) or clicked: one a child
// screen left behind the main window stands in front of it again.
void note_brought_back(const QWidget* w);
// A key or a mouse button pressed anywhere in the program.
void note_input();

}  // namespace ui
