#pragma once
// Drawing one page of a recording with a QPainter: the paper jobs render their pages
// this way when they end, and the window view repaints from it.
#include "platform/print/surface.h"

class QPainter;

namespace print {

struct render_resolution {
    double pixels_per_inch = 96;  // painter units to the inch of the layout
    double device_dpi = 96;       // the device's logical resolution (turns points into dots)
    double pen_dots_per_inch = 96;  // a line width of n dots is n / this inch wide
};

void render_page(QPainter& painter, const recording& drawing, int page, const render_resolution& res);

}  // namespace print
