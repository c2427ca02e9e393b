/*
 * Defines the layout of each table as a local static, built on first use and then shared by
 * reference, so that code creating a table and code asking for a field's size work from the same
 * definition. The small helpers build fields and indexes; table_files ties the seven main
 * definitions to their files and directories. Where a row header has names for the fields, the
 * definition uses those, so renaming one there also renames the column made here.
 */
#include "data/tables.h"

#include "data/rrgroups_row.h"
#include "data/score_row.h"
#include "data/team_row.h"

#include "platform/text/text.h"

#include <stdexcept>

using store::field_type;

namespace {

// The size is 0 for numbers, whose width follows from their type; text carries its length in
// characters.
store::field_def i16(const char* name) { return {name, field_type::int16, 0}; }
store::field_def i32(const char* name) { return {name, field_type::int32, 0}; }
store::field_def txt(const char* name, int size) { return {name, field_type::text, size}; }

// The last two flags are primary and unique, in that order. A primary index is always unique as
// well; a plain one allows repeated values.
store::index_def primary(const char* name, const char* field) { return {name, field, true, true}; }
store::index_def unique(const char* name, const char* field) { return {name, field, false, true}; }
store::index_def plain(const char* name, const char* field) { return {name, field, false, false}; }

}  // namespace

int text_field_size(const store::table_def& def, std::string_view field)
{
    // Both the name and the type must match: "LNAME" in Players gives 30, while "rating" is a
    // number there and ends in the exception below.
    for (const store::field_def& f : def.fields)
        if (f.type == store::field_type::text && text::upper(f.name) == text::upper(field))
            return f.size;
    throw std::out_of_range("The table " + def.name + " has no text field " + std::string(field) + ".");
}

// The name is kept in parts and again as fullname, which the Name index sorts by. That index and
// the one on korbanum are plain, so namesakes and players sharing an empty number can be stored.
const store::table_def& players_table_def()
{
    static const store::table_def def{
        "Players",
        {i32("playernum"), txt("lname", 30), txt("fname", 30), txt("address1", 30),
         txt("address2", 30), txt("city", 30), txt("state", 2), txt("zip", 10),
         txt("telnum", 30), txt("korbanum", 8), txt("club", 13), i16("ittf"), txt("bday", 10),
         i16("tourn"), i16("rating"), txt("edate", 10), i16("dblstm"), txt("sex", 1),
         i16("team"), txt("country", 50), txt("fullname", 50), txt("lplayed", 10),
         txt("email", 255)},
        {primary("PrimaryKey", "playerNum"), plain("Name", "fullname"),
         plain("korbanm", "korbanum")}};
    return def;
}

// Only the number identifies an event; the EventName index is plain, so two events may have the
// same name.
const store::table_def& events_table_def()
{
    // The event number index is made unique like every other primary index: events are
    // numbered one above the row count and never deleted, so no two rows share a number.
    static const store::table_def def{
        "Events",
        {i16("EventNum"), txt("EventName", 30), i16("Day"), txt("Time", 6),
         {"price", field_type::currency, 7}, i16("ety"), i16("rcr"), i16("aty"), i16("acr"),
         i16("typ"), i16("pty"), i16("mxe"), i16("irt"), i16("adv"), i16("sdo"), i16("dbl"),
         i16("emg"), i16("pmg"), i16("tem"), i16("sex"), i16("dis"), i16("mnr"), i16("tyg")},
        {primary("PrimaryKey", "EventNum"), plain("EventName", "EventName")}};
    return def;
}

// The primary key on Playernum allows one entry row per player. The separate playnum field has no
// index.
const store::table_def& tourny_table_def()
{
    static const store::table_def def{
        "tourny",
        {i32("Playernum"), txt("Events", 40), i16("signature"), i16("membership"),
         txt("partner", 40), txt("notes", 40), txt("totaldue", 10), txt("totalpaid", 10),
         i16("chin"), txt("adj", 10), i32("playnum"), i16("late"), txt("misc_but", 40),
         txt("misc_qty", 40)},
        {primary("PrimaryKey", "Playernum")}};
    return def;
}

const store::table_def& scores_table_def()
{
    // Built in a lambda because the game columns come from the array in score_fields and are
    // appended in a loop. The player indexes are plain, since one player appears in many matches.
    static const store::table_def def = [] {
        using namespace score_fields;
        store::table_def d{"Scores",
                           {txt(recordid, 22), i16(eventnum), i16(numgames), i16(typegames), i16(groupnum),
                            i32(player1), i32(player2), txt(matchstatep1, 1), txt(matchstatep2, 1),
                            txt(typematch, 1), i16(round)},
                           {primary("PrimaryKey", recordid), plain("player1", player1), plain("player2", player2)}};
        // The games follow round, and advance is added after them to stay the last column. A name
        // added to the array becomes a new column without a change here.
        for (const char* g : games) d.fields.push_back(i16(g));
        d.fields.push_back(i16(advance));
        return d;
    }();
    return def;
}

// Several rows share an event, among them the header row that holds the draw's group count and
// size, so the eventnum index is plain and recordid alone tells rows apart.
const store::table_def& rrgroups_table_def()
{
    using namespace rrgroups_fields;
    static const store::table_def def{
        "RRGroups",
        {txt(recordid, 21), i16(eventnum), i16(position), i16(groupnum), i16(rating), i32(player),
         i16(advanceposition)},
        {primary("PrimaryKey", recordid), plain("eventnum", eventnum)}};
    return def;
}

// The amount is text of up to 7 characters, not currency, so it must be converted before any
// calculation.
const store::table_def& membership_table_def()
{
    static const store::table_def def{
        "member",
        {txt(membership_fields::membertype, 2), txt(membership_fields::description, 30),
         txt(membership_fields::amount, 7)},
        {primary("PrimaryKey", "Membertype")}};
    return def;
}

const store::table_def& teams_table_def()
{
    using namespace team_fields;
    // The counter is the primary key, and the unique index on recordid keeps a second row with the
    // same event and members out. The five member columns are listed one by one, so a change to
    // team_places needs a change here too.
    static const store::table_def def{
        "teams",
        {{recordnum, field_type::counter, 0}, txt(recordid, 33), i16(eventnum), i32(members[0]),
         i32(members[1]), i32(members[2]), i32(members[3]), i32(members[4]), txt(teamname, 200),
         i16(teamrating)},
        {primary("PrimaryKey", recordnum), unique(teams_by_key, recordid), plain(teams_by_event, eventnum)}};
    return def;
}

const store::table_def& numbers_given_table_def()
{
    // A single column and no index, which is enough for a table of one row.
    static const store::table_def def{"NumbersGiven", {i32(numbers_given_fields::highest)}, {}};
    return def;
}

const std::vector<table_file>& table_files()
{
    // The entries hold references to the definitions, which is sound because those are statics
    // that last as long as the program. NumbersGiven has no entry, since it shares players.mdb
    // with Players.
    static const std::vector<table_file> files{
        {"players.mdb", data_directory::player, players_table_def()},
        {"events.mdb", data_directory::tournament, events_table_def()},
        {"tourny.mdb", data_directory::tournament, tourny_table_def()},
        {"scores.mdb", data_directory::tournament, scores_table_def()},
        {"rrgroups.mdb", data_directory::tournament, rrgroups_table_def()},
        {"membshp.mdb", data_directory::tournament, membership_table_def()},
        {"dblsteam.mdb", data_directory::tournament, teams_table_def()},
    };
    return files;
}

const std::vector<membership_type_row>& default_membership_types()
{
    // Codes are text of width 2, and the leading zero keeps them in numeric order when sorted as
    // text. Amounts are written as the table stores them, as text.
    static const std::vector<membership_type_row> rows{
        {"01", "One-Year Adult", "40"},       {"02", "Three-Year Adult", "100"},
        {"03", "One-Year Junior", "20"},      {"04", "Three-Year Junior", "50"},
        {"05", "One-Year Household", "60"},   {"06", "Three-Year Household", "150"},
        {"07", "Collegiate", "20"},           {"08", "Millenium Life", "650"},
        {"09", "Tournament Pass", "10"},
    };
    return rows;
}
