#pragma once
// The files a tournament keeps in its data directory beside its tables: the draws of its
// elimination events (SEevent<NN>.idx) and their copies (SEevent<NN>.txt), the seedings
// of its round-robin and team draws (RRevent<NN>.sdg, TMRRevent<NN>.sdg) and its time
// schedule (timesch.mdb, the estimate temp_timesch.mdb, the settings timsch.txt and the
// record of what the schedule was made from, timesch.inputs).
// Their names are spelled here only. They belong to the tournament whose directory holds
// them: a new tournament made there takes them out of its way, into a folder of their
// own, so that none of its events opens a draw of the old one.
#include "platform/text/dates.h"

#include <string>
#include <string_view>
#include <vector>

// A file kept for each event: the prefix, the event's two-digit code, the extension.
struct event_file_form {
    std::string_view prefix, extension;
    // "SEevent05.idx" for event 5.
    std::string name(int eventnum) const;
    // "SEevent??.idx": every event's file of this form in a listing.
    std::string pattern() const;
};

inline constexpr event_file_form elimination_draw_form{"SEevent", ".idx"};
inline constexpr event_file_form elimination_draw_copy_form{"SEevent", ".txt"};
inline constexpr event_file_form group_seedings_form{"RRevent", ".sdg"};
inline constexpr event_file_form team_seedings_form{"TMRRevent", ".sdg"};

// Every form of an event's file, in the order the draws, their copies and the seedings
// are named.
inline constexpr const event_file_form* event_file_forms[] = {&elimination_draw_form, &elimination_draw_copy_form,
                                                              &group_seedings_form, &team_seedings_form};

// A file of one event found in a directory.
struct event_file {
    const event_file_form* form;
    int eventnum = 0;
    std::string name;  // as the directory spells it
    bool operator==(const event_file&) const = default;
};

// Every event's file in `directory` (ending in ""), in the order of event_file_forms and
// then of the names. A name whose two characters after the prefix are not digits, or are
// 00, is no event's file.
std::vector<event_file> list_event_files(std::string_view directory);

inline constexpr const char* schedule_file = "timesch.mdb";
inline constexpr const char* schedule_estimate_file = "temp_timesch.mdb";
inline constexpr const char* schedule_settings_file = "timsch.txt";
// What the schedule was made from, beside it: a schedule moved without it reads as made from
// nothing known.
inline constexpr const char* schedule_record_file = "timesch.inputs";

// What a tournament's own file is to the director.
enum class own_file_kind { draw, seedings, schedule };

struct own_file {
    std::string name;  // as the directory spells it
    own_file_kind kind;
    bool operator==(const own_file&) const = default;
};

// The tournament's own files in `directory` (ending in "\"): the draws and their copies,
// then the seedings, then the schedule's files. None when the directory is not there.
// Throws files::error naming the directory when it cannot be read.
std::vector<own_file> tournament_own_files(std::string_view directory);

// The folder of `directory` (ending in "\") that takes the own files of a tournament
// replaced on `day`: "replaced 2026-03-14", or "replaced 2026-03-14 (2)" and on when that
// name is taken by a file or folder. Ends in "\".
std::string replaced_files_folder(std::string_view directory, const text::date& day);

// Checks, changing nothing, that `files` of `directory` can move into `folder` (made by
// move_own_files): the directory takes the new folder, and no other program holds one of
// the files open. Throws the failure that names the first that cannot (files::error,
// held_file_error).
void check_own_files_movable(std::string_view directory, const std::vector<own_file>& files,
                             std::string_view folder);

// Makes `folder` and moves `files` of `directory` into it, keeping their names; each file
// moved is added to `moved` (its name), so a failure part way leaves a true account.
void move_own_files(std::string_view directory, const std::vector<own_file>& files, std::string_view folder,
                    std::vector<std::string>& moved);
