// A picture of a screen written as a PNG without a display.
#include "demo_screen.h"
#include "platform/ui/screenshot.h"
#include "support/qt/fixture.h"

#include <QImage>
#include <QMdiSubWindow>

#include <set>

namespace {

class screenshots : public screen_test {};

TEST_F(screenshots, screen_is_written_as_a_readable_png)
{
    open_main_window<demo_main>();
    demo& d = ui::show_screen<demo>();
    d.name2->set_text("SMITH");
    const auto top = screenshot(&d, "demo");
    QImage picture(QString::fromStdString(top.string()));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), d.frame_widget()->size() * d.devicePixelRatio());
    // Not a blank sheet: the box and the buttons are drawn.
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 3)
        for (int x = 0; x < picture.width(); x += 3)
            colours.insert(picture.pixel(x, y));
    EXPECT_GT(colours.size(), 3u);

    // A child screen is drawn with its frame in the work area.
    demo_child& c = ui::show_screen<demo_child>();
    const auto child = screenshot(&c, "child");
    EXPECT_EQ(QImage(QString::fromStdString(child.string())).size(), c.sub_window()->size());

    EXPECT_FALSE(ui::save_screenshot(&d, (home() / "no such dir" / "x.png").string()));
}

}  // namespace
