#pragma once
// Registers the import screens by their names: "imports" (Import Ratings from KORBA)
// and "import_tarnwell" (Import Tarnwell Data).
void register_exchange_screens();
