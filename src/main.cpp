// The program: the main window, start-up, and every part's screens registered by name.
#include "events/register.h"
#include "players/register.h"
#include "reports/register.h"
#include "shell/main_window.h"
#include "shell/register.h"
#include "shell/startup.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"

#include <QApplication>
#include <QFont>

namespace {

void register_all_screens()
{
    // Each subsystem's screens, by name; a new subsystem adds its own line here.
    register_shell_screens();
    register_events_screens();
    register_players_screens();
    register_reports_screens();
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The screens are laid out in twips for an 8-point sans-serif face.
    QApplication::setFont(QFont("Liberation Sans", 8));
    ui::set_application_title("Quorvex");
    register_all_screens();

    auto* window = new MDIForm1();
    window->showMaximized();
    ui::do_events();
    if (!start_up())
        return 1;
    // The loaded tournament's name shows from the start.
    window->activated();
    return app.exec();
}
