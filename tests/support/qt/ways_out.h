#pragma once
// The ways a director leaves a screen that holds typed work: its own Exit button (where it
// has one), its close box, the main window's close and the main window's File > Exit
// (which asks "Are you sure?" before the screens are asked; the test sets the program's
// end so that the run goes on).
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "platform/ui/screen.h"

#include <QAbstractButton>
#include <QTest>
#include <gtest/gtest.h>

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

// Leaves `s`, which holds typed work, by `way` twice: `question` answered Cancel keeps the
// screen and the main window with the work (`kept` checks it), then answered No lets the
// screen go. `expect` announces a message box and its answer, in order.
inline void cancel_then_no(const way_out& way, ui::main_frame& w, ui::screen& s, const std::string& question,
                           const std::function<void(const std::string&, ui::answer)>& expect,
                           const std::function<void()>& kept)
{
    for (ui::answer reply : {ui::answer::cancel, ui::answer::no}) {
        if (way.asks_are_you_sure)
            expect("Are you sure?", ui::answer::yes);
        expect(question, reply);
        way.leave(s);
        ui::do_events();
        if (reply == ui::answer::no)
            return;
        ASSERT_EQ(ui::find_screen(s.name()), &s);
        EXPECT_FALSE(s.is_closing());
        EXPECT_TRUE(s.isVisible());
        EXPECT_TRUE(w.isVisible());
        kept();
    }
}
