#pragma once
// A fresh tournament on the test's drive c: (both data directories c:\quorvex\), with
// the default membership types, and helpers that read and write the types' table.
#include "data/create.h"
#include "data/open.h"
#include "data/paths.h"
#include "data/settings.h"
#include "data/shared_state.h"
#include "platform/files/files.h"
#include "platform/store/store.h"
#include "support/qt/tournament_fixture.h"

#include <string>
#include <utility>
#include <vector>

class reports_test : public tournament_test {
protected:
    struct type_row {
        std::string code, description, amount;
        bool operator==(const type_row&) const = default;
    };

    static std::vector<type_row> stored_types()
    {
        std::vector<type_row> out;
        auto member = open_membership_types();
        for (; !member_rs.eof(); member_rs.move_next())
            out.push_back({member_rs.get("MemberType").as_text(),
                           member_rs.get("Description").as_text(),
                           member_rs.get("amount").as_text()});
        return out;
    }

    // Replaces every type by the given (code, description, amount) rows, stored as given.
    static void set_types(const std::vector<type_row>& rows)
    {
        auto member = open_membership_types();
        for (; !member_rs.eof(); member_rs.move_next())
            member_rs.remove();
        for (const auto& r : rows) {
            member_rs.add_new();
            member_rs.set("MemberType", r.code);
            member_rs.set("Description", r.description);
            member_rs.set("amount", r.amount);
            member_rs.update();
        }
    }
};
