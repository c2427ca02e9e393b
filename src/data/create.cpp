#include "data/create.h"

#include "data/stored_parts.h"

#include "data/held_files.h"
#include "data/held_numbers.h"
#include "data/open.h"
#include "data/paths.h"
#include "data/tournament_files.h"
#include "platform/files/files.h"
#include "platform/store/store.h"
#include "platform/text/strings.h"
#include "platform/text/text.h"

#include <algorithm>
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

bool same_file(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec) && !ec;
}

// The names a file made again takes: the file itself, the new file beside it ("~<name>",
// or with more "~" in front where that name is not the program's to use) and the claim of
// the new file ("~<name>.making"). The new file is made under its claim and then given its
// "~" name as a second name of that very file (a hard link), so a file saved under the "~"
// name after a claim was left never passes for the program's own; a claim that is no plain
// file is no claim.
struct remake_names {
    std::string target, fresh, claim;  // program paths
    std::filesystem::path target_host, fresh_host, claim_host;
    bool leftover = false;  // a file the program left under the "~" name, to be removed
};

// A claim that is a second name of the file in its place was left by a run cut short once
// the file had gone in place: it goes before any file can take the "~" name, or a file set
// aside there later (the old table itself, renamed) would pass for the program's.
void clear_claim_of_placed(const remake_names& n)
{
    if (std::filesystem::is_regular_file(status_of(n.claim_host)) &&
        std::filesystem::exists(status_of(n.target_host)) && same_file(n.claim_host, n.target_host)) {
        std::error_code ignored;
        std::filesystem::remove(n.claim_host, ignored);
    }
}

// A "~" name the program may use: nothing there, or the file of its own claim (left by a
// run cut short); a claim left with no file is cleared by the run. Nothing SQLite keeps
// beside the new file or its claim may be a directory.
bool usable(remake_names& n)
{
    clear_claim_of_placed(n);
    for (const char* side : side_files)
        if (std::filesystem::is_directory(status_of(beside(n.fresh_host, side))) ||
            std::filesystem::is_directory(status_of(beside(n.claim_host, side))))
            return false;
    const std::filesystem::file_status fresh = status_of(n.fresh_host);
    const std::filesystem::file_status claim = status_of(n.claim_host);
    const bool claim_is_file = std::filesystem::is_regular_file(claim);
    if (!std::filesystem::exists(fresh)) return claim_is_file || !std::filesystem::exists(claim);
    // A file under the "~" name that shares its claim is the program's only beside a table in
    // its place: with none there, it may be the table itself, set aside by the director under
    // that name while a claim left by an earlier run was still a second name of it.
    n.leftover = std::filesystem::is_regular_file(fresh) && claim_is_file && same_file(n.fresh_host, n.claim_host) &&
                 std::filesystem::exists(status_of(n.target_host));
    return n.leftover;
}

remake_names names_at(std::string_view directory, std::string_view target_name, const std::string& name)
{
    remake_names n;
    n.target = std::string(directory) + std::string(target_name);
    n.target_host = files::host_path(n.target);
    n.fresh = std::string(directory) + name;
    n.claim = n.fresh + ".making";
    n.fresh_host = files::host_path(n.fresh);
    n.claim_host = files::host_path(n.claim);
    return n;
}

remake_names remake_names_of(std::string_view directory, std::string_view file_name)
{
    for (std::string name = "~" + std::string(file_name);; name = "~" + name) {
        remake_names n = names_at(directory, file_name, name);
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

// What a run cut short left under the new file's names: the file of its claim, the claim,
// and what SQLite kept beside either.
void clear_leftover(const remake_names& n)
{
    store::release_file(n.fresh_host.string());
    store::release_file(n.claim_host.string());
    if (n.leftover) files::remove_file(n.fresh);
    remove_side_files(n.fresh_host, n.fresh);
    remove_if_there(n.claim_host, n.claim);
    remove_side_files(n.claim_host, n.claim);
}

// Removes a new file that is not to go in place, by both its names, without a word: what
// a failed removal leaves is the program's, and the next run clears it. A file under the
// "~" name is removed when it is a second name of the claim, or, with `made_by_this_run`,
// whenever it is a plain file: the run took that name free (the store may already have
// removed the claim of a file whose action failed).
void drop_new_file(const remake_names& n, bool made_by_this_run = false)
{
    store::release_file(n.fresh_host.string());
    store::release_file(n.claim_host.string());
    std::error_code ignored;
    if (std::filesystem::is_regular_file(status_of(n.fresh_host)) &&
        (made_by_this_run || same_file(n.fresh_host, n.claim_host)))
        std::filesystem::remove(n.fresh_host, ignored);
    std::filesystem::remove(n.claim_host, ignored);
    for (const char* side : side_files) {
        std::filesystem::remove(beside(n.fresh_host, side), ignored);
        std::filesystem::remove(beside(n.claim_host, side), ignored);
    }
}

// Gives the new file made under its claim its "~" name. A file system that takes no second
// name leaves the file under its claim alone: it goes in place from there.
std::string name_new_file(const remake_names& n)
{
    std::error_code ec;
    std::filesystem::create_hard_link(n.claim_host, n.fresh_host, ec);
    return ec ? n.claim : n.fresh;
}

// Makes the new file under its claim: the claim is there from the moment the file is, so a
// kill at any point leaves nothing the next run cannot tell for the program's. Returns the
// name it goes in place from.
std::string make_new_file(const remake_names& n, const new_file& f)
{
    if (f.bytes) {
        files::write_bytes(n.claim, *f.bytes);
        return name_new_file(n);
    }
    std::string from;
    {
        // The new file and all it holds land together: its own action, committed here.
        store::action act;
        store::database db = store::create_database(n.claim_host.string());
        from = name_new_file(n);
        f.fill(db);
        db.close();
    }
    store::release_file(n.claim_host.string());
    return from;
}

bool disk_full(const std::string& words)
{
    return words.find("disk is full") != std::string::npos ||
           words.find("No space left on device") != std::string::npos;
}

// Why a new file could not be made, in the director's words.
std::string why_not_made(const std::exception& e)
{
    const std::string words = e.what();
    return disk_full(words) ? "the disk is full." : words;
}

// What the old files are after a set was not made: the old file of a set of one, where
// there is one, and every old file of a larger set.
std::string old_files_stand(std::size_t count, bool old_file_there)
{
    if (count > 1) return "Nothing was replaced: the old files stand as they were.";
    return old_file_there ? "The old file stands as it was." : "";
}

// ---- Putting a set in place -----------------------------------------------------------

// One line of the list of a set being put in place: a new file and the file it replaces
// ("R", from, to, its claim), or a file moved ("M", from, to).
struct step {
    char kind = 'R';
    std::string from, to, claim;
};

std::string journal_path(std::string_view directory) { return std::string(directory) + replacing_journal; }

// The directory of the configuration (ending in "\\") and its file name.
std::string configuration_directory()
{
    const std::string_view c = configuration_file;
    return std::string(c.substr(0, c.find_last_of('\\') + 1));
}
std::string configuration_name()
{
    const std::string_view c = configuration_file;
    return std::string(c.substr(c.find_last_of('\\') + 1));
}

std::vector<std::string> journal_lines(const std::vector<step>& steps)
{
    std::vector<std::string> lines;
    for (const step& s : steps)
        lines.push_back(std::string(1, s.kind) + "\t" + s.from + "\t" + s.to + (s.kind == 'R' ? "\t" + s.claim : ""));
    return lines;
}

std::vector<step> read_journal(const std::string& path)
{
    std::vector<step> steps;
    for (const std::string& line : files::read_lines(path)) {
        std::vector<std::string> parts;
        std::size_t at = 0;
        for (std::size_t tab; (tab = line.find('\t', at)) != std::string::npos; at = tab + 1)
            parts.push_back(line.substr(at, tab - at));
        parts.push_back(line.substr(at));
        if (parts.size() >= 3 && (parts[0] == "R" || parts[0] == "M"))
            steps.push_back({parts[0][0], parts[1], parts[2], parts.size() > 3 ? parts[3] : std::string()});
    }
    return steps;
}

// Takes one step. A step whose file is no longer there was taken before a run was cut
// short. Returns the reason it could not be taken, or "".
std::string take_step(const step& s)
{
    try {
        const std::filesystem::path from = files::host_path(s.from);
        const std::filesystem::path to = files::host_path(s.to);
        if (!std::filesystem::exists(status_of(from))) return {};
        store::release_file(from.string());
        store::release_file(to.string());
        if (s.kind == 'M') {
            if (std::filesystem::exists(status_of(to))) return s.to + " is already there";
            files::move_file(s.from, s.to);
            return {};
        }
        // The old file's journal, rolled back by the check that no other program holds it,
        // goes before the new file takes its name: left there, it would be rolled into it.
        remove_side_files(to, s.to);
        // The claim goes first: once in place, the file has no second name a file set aside
        // later under the "~" name could share. The list names the file meanwhile.
        if (!s.claim.empty() && s.claim != s.from) {
            const std::filesystem::path claim = files::host_path(s.claim);
            if (std::filesystem::is_regular_file(status_of(claim)) && same_file(claim, from)) {
                std::error_code ignored;
                std::filesystem::remove(claim, ignored);
            }
        }
        std::error_code ec;
        std::filesystem::rename(from, to, ec);
        if (ec) return disk_full(ec.message()) ? std::string("the disk is full") : ec.message();
    } catch (const std::exception& e) {
        return disk_full(e.what()) ? std::string("the disk is full") : std::string(e.what());
    }
    return {};
}

struct steps_taken {
    std::vector<std::string> done;     // the files put in place or moved
    std::vector<std::string> not_done; // each with why
};

steps_taken take_steps(const std::vector<step>& steps)
{
    steps_taken t;
    for (const step& s : steps) {
        bool there = false;
        try {
            there = std::filesystem::exists(status_of(files::host_path(s.from)));
        } catch (const files::error&) {
            // take_step names the path
        }
        const std::string why = take_step(s);
        if (!why.empty())
            t.not_done.push_back(s.to + " (" + why + ")");
        else if (there)
            t.done.push_back(s.to);
    }
    return t;
}

// The words of a set put in place in part.
std::string partly_in_place(const steps_taken& t, std::string_view journal)
{
    std::string words;
    if (!t.done.empty()) words += "In place: " + text::listed(t.done) + ".\n";
    words += "Not in place: " + text::listed(t.not_done) + ".\nThe list of what is left is kept in " +
             std::string(journal) + "; the next start of the program puts them in place.";
    return words;
}

// Finishes the set a run cut short left listed in `directory`. Returns the files it put
// in place; throws files_partly_replaced naming what it could not.
std::vector<std::string> finish_journal_in(std::string_view directory)
{
    const std::string path = journal_path(directory);
    if (!files::exists(path)) return {};
    const steps_taken t = take_steps(read_journal(path));
    if (!t.not_done.empty())
        throw files_partly_replaced("A set of new files an earlier run was putting in place is not whole.\n" +
                                    partly_in_place(t, path));
    files::remove_file(path);
    return t.done;
}

// Clears what runs cut short left beside the file `file_name` of `directory`: a claim that
// is a second name of the file in its place, and a new file that never went in place with
// its claim (no list names it: a set is listed only once all its new files are made) beside
// a table in its place; with no table there, only the claim of that file goes.
void sweep_beside(std::string_view directory, std::string_view file_name)
{
    std::string name = "~" + std::string(file_name);
    for (int k = 0; k < 8; ++k, name = "~" + name) {
        const remake_names n = names_at(directory, file_name, name);
        const bool fresh_there = std::filesystem::exists(status_of(n.fresh_host));
        const bool claim_there = std::filesystem::exists(status_of(n.claim_host));
        if (!fresh_there && !claim_there) break;
        if (!std::filesystem::is_regular_file(status_of(n.claim_host))) continue;
        clear_claim_of_placed(n);
        if (!std::filesystem::exists(status_of(n.claim_host))) continue;
        if (!fresh_there) {
            drop_new_file(n);
            continue;
        }
        if (!std::filesystem::is_regular_file(status_of(n.fresh_host)) || !same_file(n.fresh_host, n.claim_host))
            continue;
        if (std::filesystem::exists(status_of(n.target_host))) {
            drop_new_file(n);
            continue;
        }
        // With no table in its place, the file may be that table set aside by the director:
        // only its claim goes (a second name), so that it never passes for the program's.
        std::error_code ignored;
        std::filesystem::remove(n.claim_host, ignored);
    }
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

void replace_files_together(const std::vector<new_file>& files, const std::vector<file_move>& moves,
                            std::string_view folder)
{
    if (files.empty() && moves.empty()) return;
    std::string journal_dir;
    if (!files.empty()) {
        journal_dir = files.back().directory;
        // A set that replaces the configuration (a new tournament, maybe in another
        // directory) is listed beside it: the next start reads the configuration there
        // before it knows any other directory, and would never look in a directory the old
        // configuration does not name, whose list a later run there would then finish over
        // the tables in use.
        for (const new_file& f : files)
            if (f.directory + f.file_name == configuration_directory() + configuration_name()) journal_dir = f.directory;
    } else {
        journal_dir = moves.front().from.substr(0, moves.front().from.find_last_of('\\') + 1);
    }
    // A set an earlier run left part way goes in place first: this one is made over it.
    finish_journal_in(journal_dir);
    std::vector<remake_names> names;
    for (const new_file& f : files) names.push_back(remake_names_of(f.directory, f.file_name));
    // Nothing is touched unless every name can be written or removed; a file another
    // program holds open stays its own.
    check_all(names);
    stored::set_part_rules();
    bool old_file_there = false;
    for (const remake_names& n : names) old_file_there |= std::filesystem::exists(status_of(n.target_host));
    const std::size_t count = files.size() + moves.size();
    const auto not_made = [&](const std::string& what, const std::string& path) {
        const std::string stands = old_files_stand(count, old_file_there);
        return files::error(what + (stands.empty() ? "" : " " + stands), path);
    };
    // What a run cut short left under the new files' names goes first, and a claim left
    // with no file.
    try {
        for (const remake_names& n : names) clear_leftover(n);
    } catch (const files::error& e) {
        throw not_made(e.what(), e.path());
    }
    std::vector<step> steps;
    std::size_t made = 0;
    bool folder_made = false;
    const auto undo = [&] {
        for (std::size_t i = 0; i < names.size() && i <= made; ++i) drop_new_file(names[i], true);
        if (!folder_made) return;
        std::string bare(folder);
        if (bare.ends_with('\\')) bare.pop_back();
        std::error_code ignored;
        std::filesystem::remove(files::host_path(bare), ignored);
    };
    try {
        for (; made < files.size(); ++made) {
            const remake_names& n = names[made];
            try {
                steps.push_back({'R', make_new_file(n, files[made]), n.target, n.claim});
            } catch (const held_file_error&) {
                throw;
            } catch (const creation_error&) {
                throw;
            } catch (const std::exception& e) {
                const std::string stands = old_files_stand(count, old_file_there);
                throw creation_error(n.target, why_not_made(e) + (stands.empty() ? "" : " " + stands));
            }
        }
        // A file another program took while the new ones were made stays its own.
        std::vector<std::string> targets;
        for (const remake_names& n : names) targets.push_back(n.target);
        check_files_not_held(targets);
        if (!moves.empty() && !folder.empty()) {
            std::string bare(folder);
            if (bare.ends_with('\\')) bare.pop_back();
            if (!files::exists(bare)) {
                files::make_directory(bare);
                folder_made = true;
            }
        }
        for (const file_move& m : moves) steps.push_back({'M', m.from, m.to, {}});
        // From here on the set goes in place, by this run or by the next.
        files::write_lines(journal_path(journal_dir), journal_lines(steps));
    } catch (const creation_error&) {
        undo();
        throw;
    } catch (const files::error& e) {
        undo();
        throw not_made(e.what(), e.path());
    } catch (...) {
        undo();
        throw;
    }
    const steps_taken t = take_steps(steps);
    if (!t.not_done.empty()) throw files_partly_replaced(partly_in_place(t, journal_path(journal_dir)));
    files::remove_file(journal_path(journal_dir));
    for (const new_file& f : files)
        if (f.placed) f.placed();
}

std::optional<std::string> finish_cut_short_replacements()
{
    // The set that replaces the configuration is listed beside it: it goes first.
    std::vector<std::string> dirs{configuration_directory()};
    for (const std::string& dir : {tournament_path, player_path})
        if (std::find(dirs.begin(), dirs.end(), dir) == dirs.end()) dirs.push_back(dir);
    std::vector<std::string> placed;
    std::optional<files_partly_replaced> left;
    for (const std::string& dir : dirs) {
        try {
            for (std::string& p : finish_journal_in(dir)) placed.push_back(std::move(p));
        } catch (const files_partly_replaced& e) {
            if (!left) left = e;
            continue;
        }
        for (const table_file& f : table_files())
            if (dir == directory_of(f)) sweep_beside(dir, f.file_name);
        if (dir != tournament_path) continue;
        for (const char* name : {"utils.dat", schedule_file, schedule_estimate_file}) sweep_beside(dir, name);
    }
    // The configuration is made again beside itself by Create New Tournament.
    sweep_beside(configuration_directory(), configuration_name());
    if (left) throw *left;
    if (placed.empty()) return std::nullopt;
    return "The program was stopped while it put new files in place; they are now in place: " +
           text::listed(placed) + ".";
}

void write_table_file_whole(std::string_view directory, std::string_view file_name,
                            const std::function<void(store::database&)>& fill)
{
    replace_files_together({new_file{std::string(directory), std::string(file_name), fill, std::nullopt, {}}});
}

new_file table_new_file(const table_file& file, std::string_view directory)
{
    // A master list made again gives none of the numbers the old one gave.
    const bool master_list = &file.def == &players_table_def() && directory == player_path;
    const long given = master_list ? player_numbers_to_keep() : 0;
    const std::string path = std::string(directory) + file.file_name;
    new_file f{std::string(directory), file.file_name,
               [&def = file.def, given](store::database& db) { make_tables(db, def, given); }, std::nullopt, {}};
    // The program's own list: a later loss of its mark's table is damage.
    if (master_list) f.placed = [path] { master_lists_taken_up.insert(path); };
    return f;
}

void make_table_file(const table_file& file, std::string_view directory)
{
    const std::string path = std::string(directory) + file.file_name;
    // Nothing goes unless every name the file is made under can be written or removed, and
    // a file another program holds is not taken from under it.
    check_table_files_remade({path});
    replace_files_together({table_new_file(file, directory)});
}

new_file membership_new_file(std::string_view directory, const std::vector<membership_type_row>& rows)
{
    const table_file& file = table_file_of(membership_table_def());
    // The file and its rows land together. A file left without its rows would be kept as it
    // is by every later run of the chain.
    return {std::string(directory), file.file_name,
            [&file, rows](store::database& db) {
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
            },
            std::nullopt,
            {}};
}

bool make_membership_file(std::string_view directory)
{
    return make_membership_file(directory, default_membership_types());
}

bool make_membership_file(std::string_view directory, const std::vector<membership_type_row>& rows)
{
    const table_file& file = table_file_of(membership_table_def());
    if (file_exists(std::string(directory) + file.file_name)) return false;
    replace_files_together({membership_new_file(directory, rows)});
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

// Runs the chain from the file of `first` to its end: its files replaced together. Every
// file the chain would change is checked first: one it could not change stops the chain
// before any file is touched, naming it.
void run_chain_from(const store::table_def& first)
{
    check_table_files_remade(files_from(first, player_path, tournament_path));
    replace_files_together(chain_new_files(first));
}

}  // namespace

std::vector<new_file> chain_new_files(const store::table_def& first)
{
    const auto& all = table_files();
    auto from = all.begin();
    while (&from->def != &first) ++from;
    std::vector<new_file> out;
    for (auto f = from; f != all.end(); ++f) {
        const std::string dir = directory_of(*f);
        if (&f->def == &membership_table_def()) {
            if (!file_exists(dir + f->file_name)) out.push_back(membership_new_file(dir, default_membership_types()));
        } else {
            out.push_back(table_new_file(*f, dir));
        }
    }
    return out;
}

std::vector<std::string> chain_files(std::string_view player_dir, std::string_view tournament_dir)
{
    return files_from(players_table_def(), player_dir, tournament_dir);
}

void make_teams_table() { run_chain_from(teams_table_def()); }
void make_membership_table() { run_chain_from(membership_table_def()); }
void make_rrgroups_table() { run_chain_from(rrgroups_table_def()); }
void make_scores_table() { run_chain_from(scores_table_def()); }
void make_tourny_table() { run_chain_from(tourny_table_def()); }
void make_events_table() { run_chain_from(events_table_def()); }
void make_players_table() { run_chain_from(players_table_def()); }
