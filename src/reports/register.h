#pragma once
// Registers the membership screens by their names: "membtype" (Membership Types) and
// "memb2" (the membership picker the Player Entry Screen opens).
void register_reports_screens();
