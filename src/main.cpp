// The program: the main window, start-up, and every part's screens registered by name.
#include "register_all.h"
#include "shell/screens/main_window.h"
#include "shell/screens/startup.h"

#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "platform/ui/screen.h"

#include <QFont>

int main(int argc, char** argv)
{
    ui::application app(argc, argv);
    // The screens are laid out in twips for an 8-point sans-serif face.
    QApplication::setFont(ui::screen_font("MS Sans Serif", 8));
    ui::set_application_title("Quorvex");
    register_all_screens();

    // The main window shows only once start-up holds the tournament: a start refused
    // (another copy holds it) ends with its message and no window of its own.
    auto* window = new MDIForm1();
    if (!start_up([window] {
            window->showMaximized();
            ui::do_events();
        }))
        return 1;
    // The loaded tournament's name shows from the start.
    window->activated();
    return app.exec();
}
