#pragma once
// Print All Groups: the groups of the shown event as one Courier New listing, printed
// from what the groups grid shows.
namespace ui {
class sheet;
}
namespace print {
class surface;
}

// Prints on `p` (the document is left open).
void print_all_groups(print::surface& p, int eventnum, const ui::sheet& groups);
// One print job on the default printer.
void print_all_groups(int eventnum, const ui::sheet& groups);
