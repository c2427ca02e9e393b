#pragma once
// Registers the report screens by their names: "membtype" (Membership Types), "memb2"
// (the membership picker the Player Entry Screen opens), "pstatus2" (Master List),
// "pstatus5" (Desk Copy), "pstatus3" (Player List), "finance" and "checkin".
void register_reports_screens();
