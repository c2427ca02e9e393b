#pragma once
// A temporary drive c: with a tournament directory and a player directory, and every
// shared value reset at the start and end of each test.
#include "data/paths.h"
#include "data/shared_state.h"
#include "platform/files/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

class data_test : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_shared_state();
        root_ = std::filesystem::temp_directory_path() /
                ("quorvex-data-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(root_ / "quorvex");
        std::filesystem::create_directories(root_ / "players");
        files::set_drive_root(root_);
        tournament_path = "c:\\quorvex\\";
        player_path = "c:\\players\\";
    }
    void TearDown() override
    {
        reset_shared_state();
        files::set_drive_root({});
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    std::filesystem::path host(const std::string& windows_path) const
    {
        return files::host_path(windows_path);
    }
    std::filesystem::path root_;
};
