#pragma once
// The files kept beside the tables, noted as read (store::read_log) by their readers as the
// parts of stored_parts.h they are, found or not: a screen that reads one while it draws
// itself shows it, as it shows the rows the store hands it.
#include <string>

namespace stored {

void draw_read(int eventnum, const std::string& path);
void seedings_read(int eventnum, const std::string& path);
void schedule_settings_read(const std::string& path);
void settings_read(const std::string& path);

}  // namespace stored
