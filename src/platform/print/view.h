#pragma once
// Drawing on a window: a widget that keeps what is drawn on it and repaints itself from
// it, so a screen can print a bracket or a registration sheet onto itself with the same
// operations as on paper. The window is laid out at the program's 96 pixels to the inch
// (15 twips to a pixel). Controls placed on the view stand above the drawing. A text that
// a cell cut shows whole where the pointer rests on it.
//
//   print::view v;                       // or a screen's own view
//   auto& p = v.surface();
//   p.cls();                             // clear, position to the top left
//   p.inches(); p.font("Times New Roman", 8);
//   p.line(0.7, 0.5, 2.2, 0.5);
#include "platform/print/surface.h"

#include <QWidget>

namespace print {

class view;

// The surface of a view. It has one page the size of the window, begins no page by
// itself, and its end_doc() does nothing but stop further drawing until cls().
class view_surface : public surface {
public:
    explicit view_surface(view& owner);
    // Clears the window and puts the position at the top left.
    void cls();
    std::string destination() const override { return "window"; }

protected:
    double page_width_in() const override;
    double page_height_in() const override;
    void changed() override;

private:
    view& owner_;
};

class view : public QWidget {
    Q_OBJECT
public:
    static constexpr double pixels_per_inch = 96.0;

    explicit view(QWidget* parent = nullptr);
    ~view() override;

    print::view_surface& surface() { return surface_; }
    const print::view_surface& surface() const { return surface_; }
    void cls() { surface_.cls(); }
    const recording& drawing() const { return surface_.drawing(); }

    QSize sizeHint() const override;
    // The whole text of a cut text drawn at `at` (in the view's pixels); empty elsewhere.
    QString whole_text_at(QPoint at) const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    view_surface surface_;
};

}  // namespace print
