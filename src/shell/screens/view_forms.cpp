/*
 * A shared constructor sets up the drawing view and the window; each screen passes it only a name
 * and a caption.
 */
#include "shell/screens/view_forms.h"

#include <QVBoxLayout>

drawing_screen::drawing_screen(std::string name, std::string_view caption)
    : ui::screen(std::move(name)), view_(new print::view(client()))
{
    set_caption(caption);
    view_->setObjectName("drawing");
    auto* layout = new QVBoxLayout(client());
    // Qt's default layout margins would leave a border around the view.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    set_state(ui::window_state::maximised);
}

vform::vform() : drawing_screen("vform", "view form") {}

matchcards::matchcards() : drawing_screen("matchcards", "Match Cards") {}
