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

std::filesystem::path beside(const std::filesystem::path& host, std::string_view suffix)
{
    std::filesystem::path p = host;
    p += std::string(suffix);
    return p;
}

std::filesystem::file_status status_of(const std::filesystem::path& host)
{
    std::error_code ec;
    return std::filesystem::symlink_status(host, ec);
}

// The names a table file made again takes: the file itself, the new file beside it
// ("~<name>", or with more "~" in front where that name is not the program's to use) and
// the claim of the new file ("~<name>.making"). The claim is a second name of the very file
// it claims (a hard link), so a file saved under the "~" name after the claim was left
// never passes for the program's own; a claim that is no plain file is no claim.
struct remake_names {
    std::string target, fresh, claim;  // program paths
    std::filesystem::path target_host, fresh_host, claim_host;
    bool leftover = false;  // a file the program left under the "~" name, to be removed
};

// A "~" name the program may use: nothing there, or the file of its own claim (left by a
// run cut short); a claim left with no file is cleared by the run. Nothing SQLite keeps
// beside the new file may be a directory.
bool usable(remake_names& n)
{
    for (const char* side : side_files)
        if (std::filesystem::is_directory(status_of(beside(n.fresh_host, side)))) return false;
    const std::filesystem::file_status fresh = status_of(n.fresh_host);
    const std::filesystem::file_status claim = status_of(n.claim_host);
    const bool claim_is_file = std::filesystem::is_regular_file(claim);
    if (!std::filesystem::exists(fresh)) return claim_is_file || !std::filesystem::exists(claim);
    std::error_code ec;
    n.leftover = std::filesystem::is_regular_file(fresh) && claim_is_file &&
                 std::filesystem::equivalent(n.fresh_host, n.claim_host, ec) && !ec;
    return n.leftover;
}

remake_names remake_names_of(std::string_view directory, std::string_view file_name)
{
    remake_names n;
    n.target = std::string(directory) + std::string(file_name);
    n.target_host = files::host_path(n.target);
    for (std::string name = "~" + std::string(file_name);; name = "~" + name) {
        n.fresh = std::string(directory) + name;
        n.claim = n.fresh + ".making";
        n.fresh_host = files::host_path(n.fresh);
        n.claim_host = files::host_path(n.claim);
        if (usable(n)) return n;
    }
}

// Checks, changing nothing, what making the file again writes or removes: the file and
// its directory (check_writable), the side files SQLite may have left beside it (removed
// before the new file takes its name), and a file of the program's own under the "~" name.
void check_names(const remake_names& n)
{
    files::check_writable(n.target, true);
    for (const char* side : side_files)
        if (std::filesystem::is_directory(status_of(beside(n.target_host, side))))
            throw files::error("Cannot delete " + n.target + side + ": it is a directory", n.target + side);
}

// Checks every name of `all` (check_names), then that no other program holds one of the
// files the runs would replace or remove: the holds last, as a held file is waited for a
// moment before it is refused.
void check_all(const std::vector<remake_names>& all)
{
    std::vector<std::string> held;
    for (const remake_names& n : all) {
        check_names(n);
        held.push_back(n.target);
        if (n.leftover) held.push_back(n.fresh);
    }
    check_files_not_held(held);
}

// The words of a table file not made again: what stopped it, naming the file in the way,
// and, where there is an old file, that it stands as it was.
files::error not_made_again(const std::string& what, const std::string& path, bool old_file_there)
{
    return files::error(what + (old_file_there ? " The old file stands as it was." : ""), path);
}

// Removes the file at `path`, where there is one.
void remove_if_there(const std::filesystem::path& host, const std::string& path)
{
    if (std::filesystem::exists(status_of(host))) files::remove_file(path);
}

// Removes the side files of the file at `path`; one left from another file would be rolled
// into the next file of that name.
void remove_side_files(const std::filesystem::path& host, const std::string& path)
{
    for (const char* side : side_files) remove_if_there(beside(host, side), path + side);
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

}  // namespace

void check_table_files_remade(const std::vector<std::string>& paths)
{
    std::vector<remake_names> all;
    for (const std::string_view path : paths) {
        const std::size_t cut = path.find_last_of('\\') + 1;
        all.push_back(remake_names_of(path.substr(0, cut), path.substr(cut)));
    }
    check_all(all);
}

void write_table_file_whole(std::string_view directory, std::string_view file_name,
                            const std::function<void(store::database&)>& fill)
{
    const remake_names n = remake_names_of(directory, file_name);
    // Nothing is touched unless every name can be written or removed; a file another
    // program holds open stays its own.
    check_all({n});
    stored::set_part_rules();
    const bool old_file_there = std::filesystem::exists(status_of(n.target_host));
    // What a run cut short left under the new file's name goes first, and a claim left with
    // no file.
    try {
        store::release_file(n.fresh_host.string());
        if (n.leftover) files::remove_file(n.fresh);
        remove_side_files(n.fresh_host, n.fresh);
        remove_if_there(n.claim_host, n.claim);
    } catch (const files::error& e) {
        throw not_made_again(e.what(), e.path(), old_file_there);
    }
    const auto drop_claim = [&] {
        std::error_code ignored;
        std::filesystem::remove(n.claim_host, ignored);
    };
    try {
        // The new file and all it holds land together: its own action, committed here.
        store::action act;
        store::database db = store::create_database(n.fresh_host.string());
        // Claimed by a second name of its own: a folder that takes no link leaves it
        // unclaimed, and a run cut short then leaves it as it would a director's file.
        std::error_code unlinked;
        std::filesystem::create_hard_link(n.fresh_host, n.claim_host, unlinked);
        fill(db);
        db.close();
    } catch (...) {
        // A failed action removes the file it made; what a failed removal leaves is made
        // again by the next run.
        store::release_file(n.fresh_host.string());
        std::error_code ignored;
        if (!std::filesystem::exists(n.fresh_host, ignored)) drop_claim();
        throw;
    }
    store::release_file(n.fresh_host.string());
    // The old file's kept connection ends: it is the old file that goes. Its journal, rolled
    // back by the check that no other program holds it, goes too, before the new file takes
    // its name: left there, it would be rolled into the new file.
    store::release_file(n.target_host.string());
    try {
        remove_side_files(n.target_host, n.target);
    } catch (const files::error& e) {
        std::error_code ignored;
        std::filesystem::remove(n.fresh_host, ignored);
        drop_claim();
        throw not_made_again(e.what(), e.path(), old_file_there);
    }
    // One step: the old file or the new one stands at any moment.
    std::error_code ec;
    std::filesystem::rename(n.fresh_host, n.target_host, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(n.fresh_host, ignored);
        drop_claim();
        throw not_made_again("The new file could not be put in place: " + ec.message() + ".", n.target,
                             old_file_there);
    }
    drop_claim();
}

void make_table_file(const table_file& file, std::string_view directory)
{
    const std::string path = std::string(directory) + file.file_name;
    // Nothing goes unless every name the file is made under can be written or removed, and
    // a file another program holds is not taken from under it.
    check_table_files_remade({path});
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
    check_table_files_remade(files_from(first, player_path, tournament_path));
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
