#pragma once
// Registers the shell's screens by name: masterpath, CreateTourny, Create_tables,
// Calendar, vform and matchcards.
void register_shell_screens();
