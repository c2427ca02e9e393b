#pragma once
// A temporary drive c: holding a tournament directory with empty tables (the master
// player list among them), and helpers that write list files and read the whole player
// table back.
#include "data/create.h"
#include "data/open.h"
#include "data/paths.h"
#include "data/tables.h"
#include "platform/files/files.h"
#include "platform/store/store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <string>

// A player row: each field's value as text, "<null>" for a field without value.
using player_row = std::map<std::string, std::string>;
using player_table = std::map<long, player_row>;

class exchange_test : public ::testing::Test {
protected:
    void SetUp() override
    {
        root_ = std::filesystem::temp_directory_path() /
                ("quorvex-exchange-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(root_ / "quorvex");
        files::set_drive_root(root_);
        tournament_path = "c:\\quorvex\\";
        player_path = tournament_path;
        // The tournament's tables too: an import steps over the numbers they hold.
        make_players_table();
    }
    void TearDown() override
    {
        files::set_drive_root({});
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    // Writes bytes to a file of drive c: and returns its path as the program spells it.
    static std::string write_file(const std::string& name, const std::string& bytes)
    {
        const std::string path = "c:\\" + name;
        files::write_bytes(path, bytes);
        return path;
    }

    // Every row of the player table, every field.
    static player_table players()
    {
        player_table out;
        auto pair = open_players();
        for (; !players_rs.eof(); players_rs.move_next()) {
            player_row row;
            for (const store::field_def& f : players_table_def().fields) {
                const store::value v = players_rs.get(f.name);
                row[f.name] = v.is_null() ? "<null>" : v.as_text();
            }
            out[static_cast<long>(players_rs.get("playernum").as_int())] = row;
        }
        return out;
    }

    // A row as a new player added by a list import gets it: `fields` over the defaults
    // every added player has.
    static player_row added_row(long playernum, const std::string& korbanum, player_row fields)
    {
        player_row row;
        for (const store::field_def& f : players_table_def().fields)
            row[f.name] = "<null>";
        row["playernum"] = std::to_string(playernum);
        row["korbanum"] = korbanum;
        for (const char* zero : {"ittf", "dblstm", "team", "tourn"})
            row[zero] = "0";
        for (auto& [k, v] : fields)
            row[k] = v;
        return row;
    }

    // Puts a row straight into the table.
    static void add_player_row(const player_row& fields)
    {
        auto pair = open_players();
        players_rs.add_new();
        for (const auto& [k, v] : fields) {
            if (v == "<null>")
                continue;
            const auto& defs = players_table_def().fields;
            const auto it = std::find_if(defs.begin(), defs.end(), [&](const store::field_def& f) {
                return f.name == k;
            });
            if (it != defs.end() && it->type != store::field_type::text)
                players_rs.set(k, std::stol(v));
            else
                players_rs.set(k, v);
        }
        players_rs.update();
    }

    std::filesystem::path root_;
};
