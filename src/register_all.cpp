/*
 * Calls the registration function of each subsystem in a fixed sequence, so that a single call
 * makes their screens known by name; the team ties have a registration of their own, apart from
 * that of the teams.
 */
#include "register_all.h"

#include "elimination/register.h"
#include "events/register.h"
#include "exchange/register.h"
#include "players/register.h"
#include "reports/register.h"
#include "roundrobin/register.h"
#include "schedule/register.h"
#include "shell/register.h"
#include "teams/register.h"
#include "teams/ties_register.h"

void register_all_screens()
{
    // Each subsystem's screens, by name; a new subsystem adds its own line here.
    register_shell_screens();
    register_events_screens();
    register_players_screens();
    register_roundrobin_screens();
    register_reports_screens();
    register_exchange_screens();
    register_elimination_screens();
    register_schedule_screens();
    register_teams_screens();
    register_team_ties_screens();
}
