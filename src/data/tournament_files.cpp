#include "data/tournament_files.h"

#include "data/held_files.h"
#include "data/keys.h"
#include "platform/files/files.h"
#include "platform/store/store.h"

#include <utility>

std::string event_file_form::name(int eventnum) const
{
    return std::string(prefix) + event_code(eventnum) + std::string(extension);
}

std::string event_file_form::pattern() const { return std::string(prefix) + "??" + std::string(extension); }

std::vector<event_file> list_event_files(std::string_view directory)
{
    std::vector<event_file> out;
    for (const event_file_form* form : event_file_forms)
        for (std::string& name : files::list_files(directory, form->pattern())) {
            const auto n = parse_event_code(std::string_view(name).substr(form->prefix.size(), 2));
            if (n && *n > 0) out.push_back({form, *n, std::move(name)});
        }
    return out;
}

std::vector<own_file> tournament_own_files(std::string_view directory)
{
    std::vector<own_file> out;
    if (!files::exists(directory))
        return out;
    const std::pair<std::string, own_file_kind> patterns[] = {
        {elimination_draw_form.pattern(), own_file_kind::draw},
        {elimination_draw_copy_form.pattern(), own_file_kind::draw},
        {group_seedings_form.pattern(), own_file_kind::seedings},
        {team_seedings_form.pattern(), own_file_kind::seedings},
        {schedule_file, own_file_kind::schedule},
        {schedule_estimate_file, own_file_kind::schedule},
        {schedule_settings_file, own_file_kind::schedule},
        {schedule_record_file, own_file_kind::schedule},
    };
    for (const auto& [pattern, kind] : patterns)
        for (std::string& name : files::list_files(directory, pattern))
            // "RRevent??.sdg" is no part of "TMRRevent??.sdg", and a name without
            // extension matches "name.*" only: each file comes once.
            out.push_back({std::move(name), kind});
    return out;
}

std::string replaced_files_folder(std::string_view directory, const text::date& day)
{
    const std::string base = std::string(directory) + "replaced " + text::format_date(day, "yyyy-mm-dd");
    std::string folder = base;
    for (int n = 2; files::exists(folder); ++n) folder = base + " (" + std::to_string(n) + ")";
    return folder + "\\";
}

namespace {

std::vector<std::string> paths_of(std::string_view directory, const std::vector<own_file>& own)
{
    std::vector<std::string> paths;
    for (const own_file& f : own) paths.push_back(std::string(directory) + f.name);
    return paths;
}

// The folder's path without its ending "\", as the directory services name it.
std::string_view bare(std::string_view folder)
{
    return folder.ends_with('\\') ? folder.substr(0, folder.size() - 1) : folder;
}

}  // namespace

void check_own_files_movable(std::string_view directory, const std::vector<own_file>& own, std::string_view folder)
{
    if (own.empty())
        return;
    // A move takes each file out of the directory and puts the new folder in: the
    // directory must take changes. A file that is read-only moves all the same.
    files::check_writable(bare(folder), true);
    check_files_not_held(paths_of(directory, own));
}

void move_own_files(std::string_view directory, const std::vector<own_file>& own, std::string_view folder,
                    std::vector<std::string>& moved)
{
    if (own.empty())
        return;
    files::make_directory(bare(folder));
    for (const own_file& f : own) {
        const std::string from = std::string(directory) + f.name;
        // The schedule's tables may still be kept open from their last use.
        store::release_file(files::host_path(from).string());
        files::move_file(from, std::string(folder) + f.name);
        moved.push_back(f.name);
    }
}
