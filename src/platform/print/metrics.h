#pragma once
// Fonts and their measures, shared by every print surface.
//
// The program names the fonts of the desktop it was made for; "Courier New" and
// "Times New Roman" are met by the metric-compatible "Liberation Mono" and
// "Liberation Serif", so widths and line heights are the ones the layouts expect.
// Measures are taken at a fine resolution and without hinting, so that a width is the
// same on paper, in a PDF file, on a window and in a recording.
#include <QFont>
#include <string>
#include <string_view>

namespace print {

struct font_spec {
    std::string name;  // as the program names it
    double points = 10;
    bool bold = false, italic = false, underline = false;
    friend bool operator==(const font_spec&, const font_spec&) = default;
};

// The family that stands in for a font name ("Courier New" -> "Liberation Mono",
// "Times New Roman" -> "Liberation Serif", letter case ignored); other names unchanged.
std::string resolve_font_family(std::string_view name);

// A QFont for drawing in the given font on a device whose logical resolution is device_dpi when
// the drawing is laid out at pixels_per_inch (the two differ on a window drawn at the
// program's 96 pixels to the inch).
QFont make_qfont(const font_spec& spec, double pixels_per_inch, double device_dpi);

struct font_measures {
    double ascent_in = 0;       // top of the line to the base line
    double line_height_in = 0;  // one text line, with the font's leading
    double blank_width_in = 0;  // one blank
    double char_width_in = 0;   // the average character (for character columns)
};

// Measures need the application's font database: a QGuiApplication must exist, or a
// print_error says so.
font_measures measures(const font_spec& spec);
double text_width_in(const font_spec& spec, std::string_view utf8_line);

}  // namespace print
