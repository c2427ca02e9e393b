#pragma once
// The draw of an elimination event, SEevent<NN>.idx in the tournament data directory:
// one line per seed, seed 1 first, each a player number or a bye (a negative number).
// The one reader and the one writer of the file for the whole program.
#include "platform/failure/failure.h"

#include <string>
#include <vector>

// "SEevent05.idx", and its copy "SEevent05.txt" written by the shuffle.
std::string draw_file_name(int eventnum);
std::string draw_copy_name(int eventnum);

// How a bye is written: "-00001" by the draw from entries and the shuffle, "-000001" by
// the import and the edits of a draw. Both read alike. Players are six digits either way.
enum class bye_form { five_digits, six_digits };
std::string draw_line(long value, bye_form form);

// A draw file that cannot be laid out: its message names the file and what is wrong.
class draw_file_error : public failure::error {
public:
    using failure::error::error;
};

// The values of a draw file's lines. The lines must be 2 to 1024, a power of two, each a
// whole number (blanks around it allowed); one empty last line is ignored. Anything else
// throws draw_file_error naming `file_name`.
// `kind` names the file in the message ("draw file", "seedings file").
std::vector<long> parse_draw_lines(const std::vector<std::string>& lines,
                                   const std::string& file_name, const std::string& kind = "draw file");

bool draw_file_exists(int eventnum);
// Reads and checks the event's draw file. Throws draw_file_error when it is not a draw,
// files::error when it cannot be read.
std::vector<long> read_draw_file(int eventnum);
// Writes the event's draw file whole; a failed write leaves the old file as it was.
void write_draw_file(int eventnum, const std::vector<long>& draw, bye_form form);
// Writes the copy SEevent<NN>.txt.
void write_draw_copy(int eventnum, const std::vector<long>& draw, bye_form form);
// Writes a newly made draw of the event, each file written once with the draw's final
// order. With `with_copy`, the draw file and its copy SEevent<NN>.txt are replaced together
// (replace_files_together): both names are checked before either file is touched
// (files::error naming the one that cannot be written, held_file_error for a file another
// program holds); a failure while the new files are made (creation_error, files::error)
// leaves both as they were, and a run cut short while putting them in place is finished by
// the next start (files_partly_replaced names what is not in place yet). Without the copy
// the draw file alone is written whole, its place checked first.
void write_new_draw(int eventnum, const std::vector<long>& draw, bye_form form, bool with_copy);
// Throws files::error naming the first of the event's draw files (the copy only when
// `with_copy`) that cannot be written; writes neither.
void check_draw_files_writable(int eventnum, bool with_copy);
// Deletes the event's draw file when there is one (the copy stays).
void delete_draw_file(int eventnum);
