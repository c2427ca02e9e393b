// The program: the main window, start-up, and every part's screens registered by name.
#include "shell/screens/main_window.h"
#include "shell/screens/register.h"
#include "shell/screens/startup.h"

#if __has_include("events/screens/register.h")
#include "events/screens/register.h"
#endif
#if __has_include("players/screens/register.h")
#include "players/screens/register.h"
#endif
#if __has_include("roundrobin/screens/register.h")
#include "roundrobin/screens/register.h"
#endif
#if __has_include("elimination/screens/register.h")
#include "elimination/screens/register.h"
#endif
#if __has_include("teams/screens/register.h")
#include "teams/screens/register.h"
#endif
#if __has_include("schedule/screens/register.h")
#include "schedule/screens/register.h"
#endif
#if __has_include("reports/screens/register.h")
#include "reports/screens/register.h"
#endif
#if __has_include("exchange/screens/register.h")
#include "exchange/screens/register.h"
#endif

#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"

#include <QApplication>
#include <QFont>

namespace {

void register_all_screens()
{
    register_shell_screens();
#if __has_include("events/screens/register.h")
    register_events_screens();
#endif
#if __has_include("players/screens/register.h")
    register_players_screens();
#endif
#if __has_include("roundrobin/screens/register.h")
    register_roundrobin_screens();
#endif
#if __has_include("elimination/screens/register.h")
    register_elimination_screens();
#endif
#if __has_include("teams/screens/register.h")
    register_teams_screens();
#endif
#if __has_include("schedule/screens/register.h")
    register_schedule_screens();
#endif
#if __has_include("reports/screens/register.h")
    register_reports_screens();
#endif
#if __has_include("exchange/screens/register.h")
    register_exchange_screens();
#endif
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
