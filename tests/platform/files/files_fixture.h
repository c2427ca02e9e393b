/*
 * Gives each test a fresh, empty directory and makes the files functions treat it as drive c:,
 * then undoes both. put() and get() go to the host file system directly, so a test can prepare or
 * inspect files without the code it is testing.
 */
#pragma once
// A temporary directory standing in for drive c:.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/files/files.h"

class drive_fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The random number keeps test processes running at the same time out of each other's
        // directory.
        std::random_device rd;
        root_ = std::filesystem::temp_directory_path() / ("quorvex-files-" + std::to_string(rd()));
        std::filesystem::create_directories(root_);
        files::set_drive_root(root_);
    }
    void TearDown() override
    {
        files::set_drive_root({});
        std::error_code ec;
        // Permissions are given back first, because a directory a test has locked could not be
        // emptied. The error_code overloads keep a failed cleanup from throwing.
        std::filesystem::permissions(root_, std::filesystem::perms::all, ec);
        std::filesystem::remove_all(root_, ec);
    }

    // Writes bytes to a host file below the root ("a/b.txt").
    std::filesystem::path put(const std::string& rel, const std::string& bytes = {}) const
    {
        const std::filesystem::path p = root_ / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    // A file that does not exist reads as an empty string.
    std::string get(const std::string& rel) const
    {
        std::ifstream in(root_ / rel, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path root_;
};
