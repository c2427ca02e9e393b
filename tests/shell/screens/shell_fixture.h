#pragma once
// Screen tests of the shell: a temporary drive c:, the program's paths and settings
// reset, and helpers that make and inspect a tournament's files.
#include "support/qt/fixture.h"

#include "data/create.h"
#include "data/open.h"
#include "data/paths.h"
#include "data/settings.h"
#include "platform/files/files.h"
#include "platform/store/store.h"
#include "platform/text/text.h"

#include <QApplication>
#include <QFont>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

class shell_test : public screen_test {
protected:
    void SetUp() override
    {
        screen_test::SetUp();
        QApplication::setFont(QFont("Liberation Sans", 8));  // as the program sets it
        tournament_path.clear();
        player_path.clear();
        tournament_settings = settings_record{};
    }

    std::filesystem::path host(const std::string& windows_path) const
    {
        return files::host_path(windows_path);
    }
    bool exists(const std::string& windows_path) const
    {
        return std::filesystem::exists(host(windows_path));
    }
    void make_dir(const std::string& windows_path) const
    {
        std::filesystem::create_directories(host(windows_path));
    }
    std::string bytes_of(const std::string& windows_path) const
    {
        std::ifstream in(host(windows_path), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void write_bytes(const std::string& windows_path, const std::string& bytes) const
    {
        std::filesystem::create_directories(host(windows_path).parent_path());
        std::ofstream(host(windows_path), std::ios::binary) << bytes;
    }

    // The configuration file with the two halves as given (each padded to 100).
    void write_config(const std::string& tournament_dir, const std::string& player_dir) const
    {
        write_bytes("c:\\quorvex\\quorvex.dat",
                    text::pad_right(tournament_dir, 100) + text::pad_right(player_dir, 100));
    }
    std::string config_tournament_half() const
    {
        return text::rtrim(bytes_of("c:\\quorvex\\quorvex.dat").substr(0, 100));
    }
    std::string config_player_half() const
    {
        return text::rtrim(bytes_of("c:\\quorvex\\quorvex.dat").substr(100, 100));
    }

    // A whole tournament in `dir` (ending in "\"): the seven tables and a settings record
    // named `name`. The program's paths point at it afterwards.
    void make_tournament(const std::string& dir, const std::string& name) const
    {
        make_dir(dir);
        tournament_path = dir;
        player_path = dir;
        make_players_table();
        settings_record r = blank_settings_record();
        r.tournament_name = name;
        store_settings_record(r);
    }

    // Adds one event row to events.mdb in `dir`.
    static void add_event(const std::string& dir, int number, const std::string& name)
    {
        store::database db = open_database(dir + "events.mdb");
        store::table rs = db.open_table("Events");
        rs.add_new();
        rs.set("EventNum", static_cast<std::int64_t>(number));
        rs.set("EventName", name);
        rs.update();
        rs.close();
        db.close();
    }
    static long rows_of(const std::string& file, const std::string& table)
    {
        store::database db = open_database(file);
        store::table rs = db.open_table(table);
        const long n = rs.record_count();
        rs.close();
        db.close();
        return n;
    }
    // Adds players of these numbers (named "P<n>") to the master list `db` holds.
    static void add_listed(store::database& db, std::initializer_list<long> numbers)
    {
        store::table rs = db.open_table("Players");
        for (long n : numbers) {
            rs.add_new();
            rs.set("playernum", n);
            rs.set("lname", "P" + std::to_string(n));
            rs.update();
        }
        rs.close();
    }
    // The seven database files of a tournament.
    bool has_all_tables(const std::string& dir) const
    {
        for (const char* f : {"players.mdb", "events.mdb", "tourny.mdb", "scores.mdb",
                              "rrgroups.mdb", "membshp.mdb", "dblsteam.mdb"})
            if (!exists(dir + f))
                return false;
        return true;
    }
};
