/*
 * Builds the draw file's name from the event number and checks for it in the tournament directory.
 */
#include "data/elimination_draw_file.h"

#include "data/stored_reads.h"

#include "data/keys.h"
#include "data/paths.h"
#include "data/tournament_files.h"
#include "platform/files/files.h"

std::string elimination_draw_file_name(int eventnum) { return elimination_draw_form.name(eventnum); }

bool elimination_draw_file_exists(int eventnum)
{
    const std::string path = tournament_path + elimination_draw_file_name(eventnum);
    // Runs before the check, so for a missing file too.
    stored::draw_read(eventnum, path);
    return files::exists(path);
}
