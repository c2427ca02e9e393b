#pragma once
// Shared set-up of the table store tests: a fresh directory per test and a few tables
// shaped like the program's own.
#include "platform/store/store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace store_test {

using store::field_type;

inline store::table_def players_def()
{
    return {"Players",
            {{"playernum", field_type::int32},
             {"lname", field_type::text, 30},
             {"fname", field_type::text, 30},
             {"rating", field_type::int16},
             {"fullname", field_type::text, 50}},
            {{"PrimaryKey", "playerNum", true, true}, {"Name", "fullname", false, false}}};
}

inline store::table_def teams_def()
{
    return {"teams",
            {{"recordnum", field_type::counter},
             {"recordid", field_type::text, 33},
             {"eventnum", field_type::int16},
             {"teamname", field_type::text, 200}},
            {{"PrimaryKey", "recordnum", true, true},
             {"recid", "recordid", false, true},
             {"eventnum", "eventnum", false, false}}};
}

inline store::table_def scores_def()
{
    store::table_def d{"Scores",
                       {{"recordid", field_type::text, 22},
                        {"eventnum", field_type::int16},
                        {"player1", field_type::int32},
                        {"price", field_type::currency, 7}},  // a size where the width is fixed
                       {{"PrimaryKey", "recordid", true, true}}};
    for (int g = 1; g <= 9; ++g) d.fields.push_back({"game" + std::to_string(g), field_type::int16});
    return d;
}

class store_dir : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string tmpl = (std::filesystem::temp_directory_path() / "storetest-XXXXXX").string();
        char* made = mkdtemp(tmpl.data());
        ASSERT_NE(made, nullptr);
        dir = made;
    }
    void TearDown() override
    {
        store::release_connections();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    std::string path(const std::string& name) const { return (dir / name).string(); }

    // Makes a file holding one table.
    std::string make(const std::string& name, const store::table_def& def)
    {
        auto db = store::create_database(path(name));
        db.create_table(def);
        db.close();
        return path(name);
    }

    // Names of the files in the directory (to see that no side files linger).
    std::vector<std::string> files() const
    {
        std::vector<std::string> names;
        for (auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path dir;
};

// Adds one row with the given fields.
inline void add(store::table& t, const std::vector<std::pair<std::string, store::value>>& fields)
{
    t.add_new();
    for (const auto& [name, v] : fields) t.set(name, v);
    t.update();
}

// The values of one field along a walk from the first row to the end.
inline std::vector<std::string> walk(store::table& t, const std::string& field)
{
    std::vector<std::string> out;
    for (t.move_first(); !t.eof(); t.move_next()) {
        auto v = t.get(field);
        out.push_back(v.is_null() ? "<null>" : v.as_text());
    }
    return out;
}

// Catches the store error a call raises (fails the test when none is raised).
inline store::error error_of(const std::function<void()>& f)
{
    try {
        f();
    } catch (const store::error& e) {
        return e;
    }
    ADD_FAILURE() << "no store::error was raised";
    return store::error(store::error_kind::io, "");
}

}  // namespace store_test
