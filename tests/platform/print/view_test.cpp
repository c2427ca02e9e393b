// Drawing on a window: the view keeps its drawing and paints it again whenever asked.
#include "platform/print/view.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

bool dark(const QImage& img, int x, int y)
{
    return qGray(img.pixel(x, y)) < 100;
}

int dark_pixels(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += dark(img, x, y);
    return n;
}

TEST(print_view, keeps_and_repaints_its_drawing_until_cleared)
{
    print::view v;
    v.resize(800, 600);
    auto& p = v.surface();
    p.inches();
    p.line_width(2);
    p.line(0.5, 1.0, 2.5, 1.0);  // 96 pixels to the inch: row 96, columns 48 to 240
    p.font("Times New Roman", 12);
    p.bold(true);
    p.at(3.0, 2.0);
    p.text("Finals");
    p.filled_box(5.0, 5.0, 5.5, 5.5);
    v.show();

    const QImage first = v.grab().toImage();
    EXPECT_TRUE(dark(first, 150, 96));
    EXPECT_FALSE(dark(first, 150, 120));
    EXPECT_TRUE(dark(first, 504, 504));  // inside the filled box
    int text_pixels = 0;                  // the text stands right of and below (3, 2) inches
    for (int y = 192; y < 215; ++y)
        for (int x = 288; x < 360; ++x)
            text_pixels += dark(first, x, y);
    EXPECT_GT(text_pixels, 20);

    // Hidden and shown again, the window paints the same picture from what it kept.
    v.hide();
    v.show();
    EXPECT_EQ(v.grab().toImage(), first);
    EXPECT_EQ(v.drawing().texts().size(), 1u);

    v.cls();
    EXPECT_EQ(p.x(), 0);
    EXPECT_EQ(p.y(), 0);
    EXPECT_TRUE(v.drawing().empty());
    EXPECT_EQ(dark_pixels(v.grab().toImage()), 0);

    // Drawing goes on after a clear, also after an end of document.
    p.end_doc();
    v.cls();
    p.line(0, 0.25, 1, 0.25);
    EXPECT_TRUE(dark(v.grab().toImage(), 48, 24));
}

TEST(print_view, its_page_is_the_window_and_it_never_breaks_pages)
{
    print::view v;
    v.resize(480, 192);
    auto& p = v.surface();
    p.inches();
    EXPECT_DOUBLE_EQ(p.page_width(), 5.0);
    EXPECT_DOUBLE_EQ(p.page_height(), 2.0);
    p.font("Courier New", 10);
    for (int i = 0; i < 40; ++i)
        p.line_text("line");
    EXPECT_EQ(p.page(), 1);
    EXPECT_GT(p.y(), 2.0);
    // The size it asks for holds everything drawn.
    EXPECT_GE(v.sizeHint().height(), static_cast<int>(p.y() * print::view::pixels_per_inch));
}

}  // namespace
