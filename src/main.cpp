// The program: the main window, start-up, and every part's screens registered by name.
#include "shell/main_window.h"
#include "shell/register.h"
#include "shell/startup.h"

#if __has_include("events/register.h")
#include "events/register.h"
#endif
#if __has_include("players/register.h")
#include "players/register.h"
#endif
#if __has_include("roundrobin/register.h")
#include "roundrobin/register.h"
#endif
#if __has_include("elimination/register.h")
#include "elimination/register.h"
#endif
#if __has_include("teams/register.h")
#include "teams/register.h"
#endif
#if __has_include("schedule/register.h")
#include "schedule/register.h"
#endif
#if __has_include("reports/register.h")
#include "reports/register.h"
#endif
#if __has_include("exchange/register.h")
#include "exchange/register.h"
#endif

#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"

#include <QFont>

namespace {

void register_all_screens()
{
    register_shell_screens();
#if __has_include("events/register.h")
    register_events_screens();
#endif
#if __has_include("players/register.h")
    register_players_screens();
#endif
#if __has_include("roundrobin/register.h")
    register_roundrobin_screens();
#endif
#if __has_include("elimination/register.h")
    register_elimination_screens();
#endif
#if __has_include("teams/register.h")
    register_teams_screens();
#endif
#if __has_include("schedule/register.h")
    register_schedule_screens();
#endif
#if __has_include("reports/register.h")
    register_reports_screens();
#endif
#if __has_include("exchange/register.h")
    register_exchange_screens();
#endif
}

}  // namespace

int main(int argc, char** argv)
{
    ui::application app(argc, argv);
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
