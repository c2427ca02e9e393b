#pragma once
// A picture of a window as it is drawn, written as a PNG file. Works without a
// display (on the offscreen platform), so a developer can look at a screen that a
// test has built.
#include <string>

class QWidget;

namespace ui {

// Draws `window` (a screen, the main window, or any control) into the PNG file at
// `host_path`, a path of the host system. A child screen is drawn with its frame in
// the work area. Returns false when the picture could not be written.
bool save_screenshot(QWidget* window, const std::string& host_path);

}  // namespace ui
