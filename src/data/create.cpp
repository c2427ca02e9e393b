#include "data/create.h"

#include "data/open.h"
#include "data/paths.h"
#include "platform/files/files.h"
#include "platform/store/store.h"
#include "platform/text/text.h"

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

void create_database_file(const std::string& path, const store::table_def& def)
{
    try {
        // The file and its table are made together: a failure part way leaves no file
        // behind that would pass for a made one.
        store::action act;
        store::database db = store::create_database(files::host_path(path).string());
        db.create_table(def);
        db.close();
    } catch (const failure::error& e) {
        throw creation_error(path, e.what());
    }
}

}  // namespace

void make_table_file(const table_file& file, std::string_view directory)
{
    const std::string path = std::string(directory) + file.file_name;
    if (file_exists(path)) {
        try {
            // The file's kept connection ends first: it is the old file that goes.
            store::release_file(files::host_path(path).string());
            files::remove_file(path);
        } catch (const files::error& e) {
            throw creation_error(path, e.what());
        }
    }
    create_database_file(path, file.def);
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
        store::action act;
        create_database_file(path, file.def);
        store::database db = open_database(path);
        store::table rs = db.open_table("member");
        for (const auto& row : rows) {
            rs.add_new();
            rs.set(membership_fields::membertype, row.code);
            rs.set(membership_fields::description, text::pad_right(row.description, 30));
            rs.set(membership_fields::amount, row.amount);
            rs.update();
        }
        rs.close();
        db.close();
    } catch (const store::error& e) {
        throw creation_error(path, e.what());
    }
    return true;
}

namespace {

void make_one(const store::table_def& def) { make_table_file(table_file_of(def), directory_of(table_file_of(def))); }

}  // namespace

void make_teams_table() { make_one(teams_table_def()); }

void make_membership_table()
{
    make_membership_file(tournament_path);
    make_teams_table();
}

void make_rrgroups_table()
{
    make_one(rrgroups_table_def());
    make_membership_table();
}

void make_scores_table()
{
    make_one(scores_table_def());
    make_rrgroups_table();
}

void make_tourny_table()
{
    make_one(tourny_table_def());
    make_scores_table();
}

void make_events_table()
{
    make_one(events_table_def());
    make_tourny_table();
}

void make_players_table()
{
    make_one(players_table_def());
    make_events_table();
}
