/*
 * Shows drawing operations in a window by way of a recording instead of painting them at once. An
 * operation on the view's surface adds to the recording and calls changed(), which asks the widget
 * to repaint; the later paint event renders the latest page from that recording. The size hint and
 * the tooltips read the same recording, matching its inches to pixels at 96 to the inch.
 */
#include "platform/print/view.h"

#include "platform/print/render.h"

#include <QHelpEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace print {

view_surface::view_surface(view& owner) : surface(std::string("window"), false), owner_(owner) {}

void view_surface::cls()
{
    // A window's drawing starts afresh: an ended drawing can be drawn on again.
    clear_drawing();
}

double view_surface::page_width_in() const
{
    // Worked out at each call, so the page follows the window as it is resized: a widget 960
    // pixels wide gives a page 10 inches wide.
    return owner_.width() / view::pixels_per_inch;
}

double view_surface::page_height_in() const
{
    return owner_.height() / view::pixels_per_inch;
}

void view_surface::changed()
{
    // update() only schedules a paint event, and Qt merges requests that are still waiting, so a
    // screen that draws many lines in a row is not repainted for each one.
    owner_.update();
}

view::view(QWidget* parent) : QWidget(parent), surface_(*this)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAutoFillBackground(true);
}

view::~view() = default;

QSize view::sizeHint() const
{
    // Large enough for everything drawn so far, and never smaller than a small window.
    double right = 0, bottom = 0;
    const recording& d = surface_.drawing();
    const int page = d.page_count();
    for (const auto& t : d.texts())
        if (t.page == page) {
            right = std::max(right, t.left_in + t.width_in);
            bottom = std::max(bottom, t.top_in + t.height_in);
        }
    for (const auto& l : d.lines())
        if (l.page == page) {
            right = std::max({right, l.x1_in, l.x2_in});
            bottom = std::max({bottom, l.y1_in, l.y2_in});
        }
    // Rounded up, with one pixel more, so that the last edge stays inside: a drawing that ends at
    // 5 inches asks for 481 pixels.
    return QSize(std::max(320, static_cast<int>(std::ceil(right * pixels_per_inch)) + 1),
                 std::max(240, static_cast<int>(std::ceil(bottom * pixels_per_inch)) + 1));
}

QString view::whole_text_at(QPoint at) const
{
    const double x = at.x() / pixels_per_inch;
    const double y = at.y() / pixels_per_inch;
    const recording& d = surface_.drawing();
    for (const text_item& t : d.texts())
        if (t.page == d.page_count() && !t.whole.empty() && x >= t.left_in && x <= t.left_in + t.width_in &&
            y >= t.top_in && y <= t.top_in + t.height_in)
            return QString::fromStdString(t.whole);
    return {};
}

bool view::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const QString whole = whole_text_at(help->pos());
        if (whole.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), whole, this);
        return true;
    }
    return QWidget::event(e);
}

void view::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const render_resolution res{pixels_per_inch, static_cast<double>(logicalDpiY()), pixels_per_inch};
    // A window shows its latest page: drawing after a new page starts on a clean window.
    render_page(painter, surface_.drawing(), surface_.drawing().page_count(), res);
}

}  // namespace print
