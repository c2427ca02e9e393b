#include "platform/print/render.h"

#include "platform/print/metrics.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QString>

#include <algorithm>

namespace print {

namespace {

QColor qcolor(const color& c)
{
    return QColor(c.red, c.green, c.blue);
}

}  // namespace

namespace {

void draw_line_item(QPainter& painter, const line_item& l, const render_resolution& res)
{
    const double ppi = res.pixels_per_inch;
    const QPointF a(l.x1_in * ppi, l.y1_in * ppi);
    const QPointF b(l.x2_in * ppi, l.y2_in * ppi);
    QPen pen(qcolor(l.fore));
    pen.setWidthF(std::max(1.0, l.width * ppi / res.pen_dots_per_inch));
    pen.setCapStyle(Qt::FlatCap);
    switch (l.kind) {
    case shape::line:
        painter.setPen(pen);
        painter.drawLine(a, b);
        break;
    case shape::box:
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(a, b).normalized());
        break;
    case shape::filled_box:
        painter.fillRect(QRectF(a, b).normalized(), qcolor(l.fore));
        break;
    }
}

void draw_text_item(QPainter& painter, const text_item& t, const render_resolution& res)
{
    if (t.text.empty())
        return;
    const double ppi = res.pixels_per_inch;
    const font_spec spec{t.font_name, t.font_size, t.bold, t.italic, t.underline};
    painter.setFont(make_qfont(spec, ppi, res.device_dpi));
    painter.setPen(qcolor(t.fore));
    // The position is the top left corner of the text; Qt draws from the base line.
    const double base = (t.top_in + measures(spec).ascent_in) * ppi;
    painter.drawText(QPointF(t.left_in * ppi, base), QString::fromStdString(t.text));
}

}  // namespace

void render_page(QPainter& painter, const recording& drawing, int page, const render_resolution& res)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // Pictures first: texts and lines drawn on a page stand on them.
    for (const auto& p : drawing.pictures()) {
        if (p.page != page || p.pixel_width == 0 || p.pixel_height == 0)
            continue;
        const QImage image(reinterpret_cast<const uchar*>(p.pixels.data()), p.pixel_width, p.pixel_height,
                           p.pixel_width * 4, QImage::Format_ARGB32);
        const double ppi = res.pixels_per_inch;
        painter.drawImage(QRectF(p.left_in * ppi, p.top_in * ppi, p.width_in * ppi, p.height_in * ppi), image);
    }
    // Texts and lines are drawn in the order they were made, so a filled box drawn
    // over a text covers it and a text drawn over a box stands on it.
    const auto& texts = drawing.texts();
    const auto& lines = drawing.lines();
    std::size_t t = 0, l = 0;
    while (t < texts.size() || l < lines.size()) {
        const bool text_next = l == lines.size() || (t < texts.size() && texts[t].order < lines[l].order);
        if (text_next) {
            if (texts[t].page == page)
                draw_text_item(painter, texts[t], res);
            ++t;
        } else {
            if (lines[l].page == page)
                draw_line_item(painter, lines[l], res);
            ++l;
        }
    }
    painter.restore();
}

}  // namespace print
