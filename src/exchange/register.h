#pragma once
// Registers the screens of the imports, exports and letters by their names: "imports",
// "import_tarnwell", "exports", "dbexp", "dbexp2", "lab" and "Letters".
void register_exchange_screens();
