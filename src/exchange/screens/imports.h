#pragma once
// Import Ratings from KORBA: the screen of the player-list imports. Each button runs one
// import: the missing player table made first, the list asked for and checked, the
// whole file read and checked, then every line written as one action while the labels
// show the progress.
#include "platform/ui/controls.h"
#include "platform/ui/keys.h"
#include "platform/ui/screen.h"
#include "platform/ui/stored_change.h"

#include <array>
#include <optional>
#include <string>

#include "exchange/player_import.h"

#include <functional>
#include <string_view>

class imports : public ui::screen, public ui::stored_view {
    Q_OBJECT
public:
    // Shows the list imports to start, nothing stored.
    ui::stored_parts shown_parts() const override { return {}; }
    imports();

    // ---- operations (the buttons run these)
    void ratings_import();              // Command4
    void tarnwell_type_import();        // Command2
    void ostrow_list_import();          // Command7
    void qelm_import();                 // Command3
    void fixed_position_tab_import();   // Command5
    void write_names_list();            // ascii
    void strip_null_first_names();      // Command6
    void list_import_exit();            // Command1

    // ---- controls
    ui::command_button *Command4, *Command1, *Command2, *Command7, *Command3, *Command5,
        *ascii, *Command6;
    ui::label *Label3, *Label4, *Label5, *Label6, *Label2, *Label8;
    std::array<ui::label*, 3> Label1{};  // 0 rating, 1 membership number, 2 name
    ui::check_box *Check4, *Check14;

private:
    enum class file_check { directory_ignoring_case, directory_exact_case, exists };
    struct prompt {
        const char* text;
        const char* title;
        const char* default_answer;
    };

    void build_controls();
    // One list import from its prompt to its closing message.
    using list_reading_of = std::function<std::optional<exchange::line_refusal>(
        std::string_view bytes, const exchange::line_sink& sink, exchange::list_notes* notes)>;
    void run_list_import(const prompt& p, file_check check, const list_reading_of& read);
    // The missing player table, made with its messages.
    void make_missing_players_table();
    // The path typed at the prompt, asked again while empty; nothing on Cancel.
    std::optional<std::string> ask_path(const prompt& p);
    bool passes(file_check check, const std::string& path) const;
    void show_state(const char* state);

    ui::busy_flag busy_;
};
