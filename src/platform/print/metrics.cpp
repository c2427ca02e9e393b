/*
 * Measures fonts and lines of text in inches, so that layout does not depend on the output device.
 * Both measuring functions build their font with make_qfont and ask Qt against a tiny image set to
 * measure_dpi, then divide the dots by that resolution. Measures of a font are cached by its
 * specification, in a map without a lock, while line widths are worked out anew at each call. A
 * QGuiApplication must exist before anything is measured that is not cached.
 */
#include "platform/print/metrics.h"

#include "platform/print/surface.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cctype>
#include <map>
#include <tuple>

namespace print {

namespace {

// Resolution at which widths are measured: fine enough that rounding to whole dots
// does not show in inches.
constexpr double measure_dpi = 1200.0;

bool same_name(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
           && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                  return std::tolower(static_cast<unsigned char>(x))
                         == std::tolower(static_cast<unsigned char>(y));
              });
}

const QImage& measure_device()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        // 1200 / 0.0254 is 47244.09, stored as 47244 dots per metre, which Qt turns back into 1200
        // dots per inch.
        const int dots_per_meter = static_cast<int>(measure_dpi / 0.0254 + 0.5);
        image.setDotsPerMeterX(dots_per_meter);
        image.setDotsPerMeterY(dots_per_meter);
        return image;
    }();
    return device;
}

void require_gui()
{
    // The cast gives null both when there is no application and when it is a plain
    // QCoreApplication without fonts.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw print_error("Printing needs the application's fonts, and there is no "
                          "QGuiApplication yet.");
}

using font_key = std::tuple<std::string, double, bool, bool, bool>;

// Must hold each field that make_qfont reads; one left out would let two different fonts share a
// cache entry.
font_key key_of(const font_spec& s)
{
    return {s.name, s.points, s.bold, s.italic, s.underline};
}

QFontMetricsF metrics_for(const font_spec& spec)
{
    require_gui();
    const QImage& device = measure_device();
    return QFontMetricsF(make_qfont(spec, measure_dpi, device.logicalDpiY()), &device);
}

}  // namespace

// The Liberation families have the same character widths as the fonts they replace, so line
// lengths stay the same.
std::string resolve_font_family(std::string_view name)
{
    if (same_name(name, "Courier New"))
        return "Liberation Mono";
    if (same_name(name, "Times New Roman"))
        return "Liberation Serif";
    return std::string(name);
}

// 12 points at 1200 pixels per inch on a 96 dpi device become 12 * 1200 / 96 = 150. The floor of
// 0.1 is there because Qt rejects sizes of zero or less.
QFont make_qfont(const font_spec& spec, double pixels_per_inch, double device_dpi)
{
    QFont f(QString::fromStdString(resolve_font_family(spec.name)));
    // A point is 1/72 inch of the layout; the device turns points into its own dots.
    f.setPointSizeF(std::max(0.1, spec.points) * pixels_per_inch / device_dpi);
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    f.setUnderline(spec.underline);
    // Hinting and kerning are off so that widths scale evenly with resolution and a character's
    // advance does not depend on its neighbour.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

font_measures measures(const font_spec& spec)
{
    // Plain numbers are kept, never Qt's font objects, so nothing outlives the
    // application's font database.
    static std::map<font_key, font_measures> cache;
    const auto key = key_of(spec);
    if (auto it = cache.find(key); it != cache.end())
        return it->second;
    const QFontMetricsF m = metrics_for(spec);
    font_measures r;
    r.ascent_in = m.ascent() / measure_dpi;
    r.line_height_in = m.lineSpacing() / measure_dpi;
    r.blank_width_in = m.horizontalAdvance(QStringLiteral(" ")) / measure_dpi;
    r.char_width_in = m.averageCharWidth() / measure_dpi;
    cache.emplace(key, r);
    return r;
}

double text_width_in(const font_spec& spec, std::string_view utf8_line)
{
    // Returns before the font is needed, so an empty line can be measured without an application.
    if (utf8_line.empty())
        return 0;
    const QFontMetricsF m = metrics_for(spec);
    const QString s = QString::fromUtf8(utf8_line.data(), static_cast<qsizetype>(utf8_line.size()));
    return m.horizontalAdvance(s) / measure_dpi;
}

}  // namespace print
