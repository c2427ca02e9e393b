#pragma once
// The ways a director leaves a screen that holds typed work: its own Exit button (where it
// has one), its close box, the main window's close and the main window's File > Exit
// (which asks "Are you sure?" before the screens are asked; the test sets the program's
// end so that the run goes on).
#include "platform/ui/controls.h"
#include "platform/ui/screen.h"

#include <QAbstractButton>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

struct way_out {
    std::string name;
    bool asks_are_you_sure = false;
    std::function<void(ui::screen&)> leave;
};

// `exit_button` gives the button of the screen that closes it, by the screen shown then.
inline std::vector<way_out> ways_out(ui::main_frame& w,
                                     std::function<QAbstractButton*(ui::screen&)> exit_button = {})
{
    std::vector<way_out> ways;
    if (exit_button)
        ways.push_back({"Exit", false, [exit_button](ui::screen& s) {
                            QTest::mouseClick(exit_button(s), Qt::LeftButton);
                        }});
    ways.push_back({"the close box", false, [](ui::screen& s) { s.frame_widget()->close(); }});
    ways.push_back({"the main window's close", false, [&w](ui::screen&) { w.close(); }});
    ways.push_back({"File > Exit", true, [&w](ui::screen&) { ui::choose_menu_item(&w, "exit1"); }});
    return ways;
}
