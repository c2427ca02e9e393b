/*
 * Builds the lines of names.txt from a semicolon-separated list and cuts "NULL" out of first names
 * in the master list. names_list_of works in memory alone; its lines reach the disk when they are
 * handed to write_names_file. strip_null_first_names walks the shared recordset players_rs and
 * asks first_name_without_null, row by row, whether there is anything to change.
 */
#include "exchange/repair_tools.h"

#include "data/open.h"
#include "data/paths.h"
#include "data/player_row.h"
#include "exchange/list_imports.h"
#include "exchange/list_text.h"
#include "platform/files/files.h"
#include "platform/store/store.h"
#include "platform/text/text.h"

namespace exchange {

names_list names_list_of(std::string_view bytes)
{
    // Cut as the Tarnwell-type import cuts the list: a quoted cell keeps its ";" and may
    // run over a line end, its line break named among the values changed.
    names_list out;
    list_record_reader records(bytes, ';', {});
    records.set_record_cells(tarnwell_record_cells);
    std::vector<std::string_view> cells;
    while (records.next(cells)) {
        out.joined_lines += records.joined();
        std::vector<std::string> values(cells.begin(), cells.end());
        // Positions count cells from 1, hence the "- 1" into the vector.
        for (const quoted_cell_splitter::blanked_cell& c : records.blanked())
            values[static_cast<std::size_t>(c.position - 1)] = c.text;
        const std::string who = "line " + std::to_string(records.line());
        auto field = [&](int n) {
            return out.notes.field(cell_at(values, n).value_or(std::string()), who, names_format);
        };
        // One after another, so that the notes keep the line's order.
        std::string line = field(2);
        for (int n : {3, 5, 6})
            line += "\\" + field(n);
        out.lines.push_back(line + "  " + field(7));
    }
    if (const auto& stop = records.stopped()) {
        // A fresh result is returned so that the lines already built are dropped: a refused list
        // yields its refusal and no lines.
        names_list refused;
        refused.refused = stop_refusal(*stop);
        return refused;
    }
    return out;
}

std::string names_file_path() { return tournament_path + "names.txt"; }

void write_names_file(const std::vector<std::string>& lines)
{
    files::write_lines(names_file_path(), lines);
}

std::optional<std::string> first_name_without_null(std::string_view fname)
{
    const std::size_t p = fname.find("NULL");
    if (p == std::string_view::npos)
        return std::nullopt;
    // "Ann NULL" gives "Ann"; "NULL" alone leaves nothing before it, so the row keeps its name.
    std::string kept = text::trim(fname.substr(0, p));
    if (kept.empty())
        return std::nullopt;
    return kept;
}

long strip_null_first_names(const std::function<void()>& changed)
{
    // Declared before the table is opened, so it outlives every row change below.
    store::action all_or_nothing;
    auto players = open_players();
    long count = 0;
    for (; !players_rs.eof(); players_rs.move_next()) {
        const store::value fname = players_rs.get(player_fields::fname);
        // A null field is a missing name, not the text "NULL".
        if (fname.is_null())
            continue;
        const auto repaired = first_name_without_null(fname.text_view());
        if (!repaired)
            continue;
        player_row row;
        row.fname = *repaired;
        players_rs.edit();
        write_player_fields(players_rs, row, {player_field::fname});
        players_rs.update();
        ++count;
        if (changed)
            changed();
    }
    players.close();
    return count;
}

}  // namespace exchange
