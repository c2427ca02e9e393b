#pragma once
// Buttons whose caption is too long for one line show it on several, as the buttons of
// the program's first platform did.
namespace ui {

class command_button;

// When the caption does not fit the button's width, the button keeps its caption (for
// code that reads it) and a word-wrapped label over it shows the text.
void wrap_caption(command_button* b);

}  // namespace ui
