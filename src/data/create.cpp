#include "data/create.h"

#include "data/stored_parts.h"

#include "data/held_files.h"
#include "data/held_numbers.h"
#include "data/open.h"
#include "data/paths.h"
#include "platform/files/files.h"
#include "platform/store/store.h"
#include "platform/text/text.h"

#include <filesystem>
#include <functional>
#include <system_error>

creation_error::creation_error(std::string file, const std::string& reason)
    : failure::error("The file " + file + " could not be made: " + reason),
      file_(std::move(file))
{
}

const table_file& table_file_of(const store::table_def& def)
{
    for (const auto& f : table_files())
        if (&f.def == &def) return f;
    throw std::logic_error("no file for table " + def.name);
}

namespace {

std::string directory_of(const table_file& f)
{
    return f.directory == data_directory::player ? player_path : tournament_path;
}

// What SQLite keeps beside a file while it is written.
const char* const side_files[] = {"-journal", "-wal", "-shm"};

// Removes the side files of the file at `host`; one left from another file would be rolled
// into the next file of that name. One that cannot be removed stops the action.
void remove_side_files(const std::filesystem::path& host, const std::string& path)
{
    for (const char* side : side_files) {
        std::filesystem::path p = host;
        p += side;
        std::error_code ec;
        if (!std::filesystem::remove(p, ec) && ec)
            throw files::error("The file could not be removed: " + ec.message(), path + side);
    }
}

// Removes the file at `host` with its side files.
void remove_with_side_files(const std::filesystem::path& host, const std::string& path)
{
    std::error_code ec;
    if (!std::filesystem::remove(host, ec) && ec)
        throw files::error("The file could not be removed: " + ec.message(), path);
    remove_side_files(host, path);
}

// The tables of `def` in a new file: for the master list with its mark of the numbers
// given (held_numbers.h).
void make_tables(store::database& db, const store::table_def& def, long given)
{
    db.create_table(def);
    if (&def != &players_table_def()) return;
    db.create_table(numbers_given_table_def());
    store::table mark = db.open_table(numbers_given_table_def().name);
    mark.add_new();
    mark.set(numbers_given_fields::highest, given);
    mark.update();
    mark.close();
    note_master_list_taken_up(db);
}

// The name the new file is made under beside `file_name`: "~<name>", or with more "~" in
// front where a file of that name is not one the program left there (a director's own
// copy stays as it is). What the program makes there is claimed by a file of the same name
// ending in ".making", so a run cut short leaves a file the next run knows for its own.
std::string fresh_name_for(std::string_view directory, std::string_view file_name)
{
    std::string name = "~" + std::string(file_name);
    for (;; name = "~" + name) {
        const std::string path = std::string(directory) + name;
        std::error_code ec;
        if (!std::filesystem::exists(files::host_path(path), ec) ||
            std::filesystem::exists(files::host_path(path + ".making"), ec))
            return name;
    }
}

}  // namespace

void write_table_file_whole(std::string_view directory, std::string_view file_name,
                            const std::function<void(store::database&)>& fill)
{
    const std::string target = std::string(directory) + std::string(file_name);
    const std::string fresh = std::string(directory) + fresh_name_for(directory, file_name);
    const std::string claim = fresh + ".making";
    const std::filesystem::path target_host = files::host_path(target);
    const std::filesystem::path fresh_host = files::host_path(fresh);
    const std::filesystem::path claim_host = files::host_path(claim);
    // A file another program holds open stays its own: nothing is made or replaced.
    check_files_not_held({target, fresh});
    stored::set_part_rules();
    // What a run cut short left beside the file goes first.
    store::release_file(fresh_host.string());
    remove_with_side_files(fresh_host, fresh);
    files::write_lines(claim, {std::string(file_name)});
    const auto drop_claim = [&] {
        std::error_code ignored;
        std::filesystem::remove(claim_host, ignored);
    };
    try {
        // The new file and all it holds land together: its own action, committed here.
        store::action act;
        store::database db = store::create_database(fresh_host.string());
        fill(db);
        db.close();
    } catch (...) {
        // A failed action removes the file it made; what a failed removal leaves is made
        // again by the next run.
        store::release_file(fresh_host.string());
        std::error_code ignored;
        if (!std::filesystem::exists(fresh_host, ignored)) drop_claim();
        throw;
    }
    store::release_file(fresh_host.string());
    // The old file's kept connection ends: it is the old file that goes. Its journal, rolled
    // back by the check that no other program holds it, goes too, before the new file takes
    // its name: left there, it would be rolled into the new file.
    store::release_file(target_host.string());
    try {
        remove_side_files(target_host, target);
    } catch (const files::error& e) {
        std::error_code ignored;
        std::filesystem::remove(fresh_host, ignored);
        drop_claim();
        throw files::error(std::string(e.what()) + " The old file stands as it was.", e.path());
    }
    // One step: the old file or the new one stands at any moment.
    std::error_code ec;
    std::filesystem::rename(fresh_host, target_host, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(fresh_host, ignored);
        drop_claim();
        throw files::error("The new file could not be put in place: " + ec.message() +
                               ". The old file stands as it was.",
                           target);
    }
    drop_claim();
}

void make_table_file(const table_file& file, std::string_view directory)
{
    const std::string path = std::string(directory) + file.file_name;
    // A file another program holds is not taken from under it.
    check_files_not_held({path});
    // A master list made again gives none of the numbers the old one gave.
    const bool master_list = &file.def == &players_table_def() && directory == player_path;
    const long given = master_list ? player_numbers_to_keep() : 0;
    try {
        write_table_file_whole(directory, file.file_name,
                               [&](store::database& db) { make_tables(db, file.def, given); });
    } catch (const held_file_error&) {
        throw;
    } catch (const failure::error& e) {
        throw creation_error(path, e.what());
    }
    // The program's own list: a later loss of its mark's table is damage.
    if (master_list) master_lists_taken_up.insert(path);
}

bool make_membership_file(std::string_view directory)
{
    return make_membership_file(directory, default_membership_types());
}

bool make_membership_file(std::string_view directory, const std::vector<membership_type_row>& rows)
{
    const table_file& file = table_file_of(membership_table_def());
    const std::string path = std::string(directory) + file.file_name;
    if (file_exists(path)) return false;
    try {
        // The file and its rows land together. A file left without its rows would be
        // kept as it is by every later run of the chain.
        write_table_file_whole(directory, file.file_name, [&](store::database& db) {
            make_tables(db, file.def, 0);
            store::table rs = db.open_table("member");
            for (const auto& row : rows) {
                rs.add_new();
                rs.set(membership_fields::membertype, row.code);
                rs.set(membership_fields::description, text::pad_right(row.description, 30));
                rs.set(membership_fields::amount, row.amount);
                rs.update();
            }
            rs.close();
        });
    } catch (const failure::error& e) {
        throw creation_error(path, e.what());
    }
    return true;
}

namespace {

bool chain_leaves(const table_file& f, const std::string& path)
{
    // membshp.mdb is made only where it is missing: a file there is never replaced. (A
    // directory of its name is not kept: the check refuses it.)
    if (&f.def != &membership_table_def()) return false;
    try {
        std::error_code ec;
        return std::filesystem::is_regular_file(files::host_path(path), ec);
    } catch (const files::error&) {
        return false;  // the check names a path no file can bear
    }
}

std::vector<std::string> files_from(const store::table_def& first, std::string_view player_dir,
                                    std::string_view tournament_dir)
{
    const auto& all = table_files();
    auto from = all.begin();
    while (&from->def != &first) ++from;
    std::vector<std::string> paths;
    for (auto f = from; f != all.end(); ++f) {
        std::string path =
            std::string(f->directory == data_directory::player ? player_dir : tournament_dir) + f->file_name;
        if (!chain_leaves(*f, path)) paths.push_back(std::move(path));
    }
    return paths;
}

// Runs the chain from the file of `first` to its end. Every file the chain would change
// is checked first: one it could not change stops the chain before any file is touched,
// naming it.
void run_chain_from(const store::table_def& first, chain_progress& done)
{
    check_files_replaceable(files_from(first, player_path, tournament_path));
    const auto& all = table_files();
    auto from = all.begin();
    while (&from->def != &first) ++from;
    for (auto f = from; f != all.end(); ++f) {
        const std::string path = directory_of(*f) + f->file_name;
        const bool was_there = file_exists(path);
        try {
            if (&f->def == &membership_table_def()) {
                if (!make_membership_file(tournament_path)) continue;
            } else {
                make_table_file(*f, directory_of(*f));
            }
        } catch (...) {
            if (was_there && !file_exists(path)) done.deleted = path;
            throw;
        }
        (was_there ? done.replaced : done.made).push_back(path);
    }
}

void run_chain_from(const store::table_def& first)
{
    chain_progress ignored;
    run_chain_from(first, ignored);
}

}  // namespace

std::vector<std::string> chain_files(std::string_view player_dir, std::string_view tournament_dir)
{
    return files_from(players_table_def(), player_dir, tournament_dir);
}
void make_all_tables(chain_progress& done) { run_chain_from(players_table_def(), done); }

void make_teams_table() { run_chain_from(teams_table_def()); }
void make_membership_table() { run_chain_from(membership_table_def()); }
void make_rrgroups_table() { run_chain_from(rrgroups_table_def()); }
void make_scores_table() { run_chain_from(scores_table_def()); }
void make_tourny_table() { run_chain_from(tourny_table_def()); }
void make_events_table() { run_chain_from(events_table_def()); }
void make_players_table() { run_chain_from(players_table_def()); }
