#pragma once
// The listing of every group of an event, as Print All Groups lays it out: three title
// lines from character column 30, then the groups two side by side, one band of grid rows
// for every two groups, each place shown by the first line of its cell.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A cell's field: what stands before its first "(" (trimmed) when it has one, line feeds
// as blanks, cut or padded to 50 characters.
std::string all_groups_field(std::string_view cell);

// The second title: "Event # ", the event code, two blanks and the name cut or padded to
// 30 characters (nothing after the blanks when the event has no row).
std::string all_groups_event_title(int eventnum, const std::string* event_name);

// The band lines of a grid of `rows` rows and `cols` columns (one column per group):
// for each band the rows of its one or two groups, each field followed by three blanks,
// then two empty lines.
std::vector<std::string> all_groups_band_lines(int rows, int cols,
                                               const std::function<std::string(int row, int col)>& cell);
