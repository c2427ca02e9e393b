/*
 * Lets the director save the two data directories and edit the tournament's settings record. A
 * path is checked, written to the configuration and then taken into use; when it is saved from its
 * button the settings are read again afterwards. Settings go from the record through setup_fields
 * into the controls, and come back the same way, with checks, when they are updated. The screen
 * remembers what it last showed or stored, and settle compares against that to offer a save before
 * a path is switched or the screen closes.
 */
#include "shell/screens/masterpath.h"

#include "shell/screens/data_paths.h"
#include "shell/screens/date_picker.h"

#include "data/paths.h"
#include "data/settings.h"
#include "data/stored_parts.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "platform/sys/clock.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/failures.h"
#include "platform/ui/file_boxes.h"
#include "platform/ui/unsaved_work.h"

#include <QMenuBar>

#include <functional>

namespace {

// The drive a configuration half names: the text before its first backslash, when
// there is one.
std::string drive_of(const std::string& dir)
{
    // "C:\TOURNEY" gives "C:"; a text without a backslash gives an empty string.
    const auto slash = dir.find('\\');
    return slash == std::string::npos ? std::string() : dir.substr(0, slash);
}

// The rows of the fee buttons from top to bottom, by button index.
constexpr std::array<int, fee_buttons> button_rows = {0, 1, 2, 3, 4, 8, 7, 6, 5, 9};

}  // namespace

masterpath::masterpath() : ui::screen("masterpath")
{
    set_caption("Tournament Setup");
    set_width_twips(13980);
    set_height_twips(8805);

    auto command = [](std::string name, std::string caption, std::function<void()> run) {
        ui::menu_item m;
        m.name = std::move(name);
        m.caption = std::move(caption);
        m.action = std::move(run);
        return m;
    };
    ui::menu_item file;
    file.name = "file";
    file.caption = "&File";
    file.items = {command("save_menu", "&Save Player Data Path", [this] { save_player_path(); }),
                  command("save_tournament_menu", "Save &Tournament Data Path",
                          [this] { save_tournament_path(); }),
                  command("exit_menu", "E&xit", [this] { close_screen(); })};
    ui::build_menus(menu_bar(), {file});

    // Along the top: the two path saves and Exit.
    auto* save = add<ui::command_button>("Save", 240, 120, 2895, 495);
    save->set_caption("Save Player Data Path");
    auto* exit = add<ui::command_button>("Exit", 6360, 120, 1215, 495);
    exit->set_caption("Exit");
    auto* save_tournament = add<ui::command_button>("save_tournament", 10680, 120, 2895, 495);
    save_tournament->set_caption("Save Tournament Data Path");

    // The player directory block (left) and the tournament directory block (right).
    auto path_block = [this](int left, const char* path_label, const char* box_label,
                             const char* pick_label, const char* drive, const char* dir,
                             ui::label*& shown, ui::drive_box*& drive_box,
                             ui::directory_box*& dir_box) {
        add<ui::label>(path_label, left, 780, 495, 255)->set_caption("Path");
        // The last three parameters are references to members, so the first call below fills
        // label1_, drive1_ and dir1_, and the second label4_, drive2_ and dir2_.
        shown = add<ui::label>(box_label, left + 540, 720, 6000, 345);
        shown->set_boxed(true);
        add<ui::label>(pick_label, left, 1200, 3600, 255)
            ->set_caption("Double Click on Directory to Select");
        drive_box = add<ui::drive_box>(drive, left, 1500, 2055, 315);
        dir_box = add<ui::directory_box>(dir, left + 2160, 1500, 4380, 1635);
    };
    path_block(240, "Label2", "Label1", "Label3", "Drive1", "Dir1", label1_, drive1_, dir1_);
    path_block(7080, "Label5", "Label4", "Label6", "Drive2", "Dir2", label4_, drive2_, dir2_);

    // The settings fields.
    add<ui::label>("Label18", 240, 3360, 1815, 255)->set_caption("Tournament Name");
    tname_ = add<ui::text_box>("tname", 2160, 3300, 4380, 315);
    tname_->set_max_length(35);  // the settings record keeps 35 characters of the name
    add<ui::label>("Label19", 240, 3780, 1815, 255)->set_caption("Tournament Dates");
    startdate_ = add<ui::text_box>("startdate", 2160, 3720, 1335, 315);
    auto* cal_start = add<ui::command_button>("Command2", 3540, 3720, 495, 315);
    add<ui::label>("Label20", 4200, 3780, 255, 255)->set_caption("to");
    enddate_ = add<ui::text_box>("enddate", 4560, 3720, 1335, 315);
    auto* cal_end = add<ui::command_button>("Command7", 5940, 3720, 495, 315);

    const char* fee_labels[] = {"Label17", "Label8", "Label12"};
    const char* fee_captions[] = {"Rating Fee", "Registration Fee", "Late Fee"};
    for (int i = 0; i < 3; ++i) {
        const int top = 4140 + 420 * i;
        add<ui::label>(fee_labels[i], 240, top + 60, 1815, 255)->set_caption(fee_captions[i]);
        fees_[i] = add<ui::combo_box>(ui::indexed("Combo1", i), 2160, top, 1095, 315);
        // Editable, so a fee outside the 99 list items can be typed.
        fees_[i]->set_style(ui::combo_box::style::editable);
    }
    add<ui::label>("Label13", 3540, 4200, 2895, 255)->set_caption("Oldest Jr. B-day Cutoff");
    cutoff_ = add<ui::text_box>("cutoff", 3540, 4560, 1335, 315);
    auto* cal_cutoff = add<ui::command_button>("Command3", 4920, 4560, 495, 315);
    // The dates cannot be typed; they come from the stored record or from the calendar behind each
    // Cal button.
    for (ui::text_box* box : {startdate_, enddate_, cutoff_})
        box->set_locked(true);
    for (ui::command_button* cal : {cal_start, cal_end, cal_cutoff})
        cal->set_caption("Cal");

    auto* frame1 = add<ui::frame>("Frame1", 240, 5460, 1695, 1095);
    frame1->set_caption("Event Fee?");
    const char* ev_captions[] = {"By Event", "By Table"};
    for (int i = 0; i < 2; ++i) {
        auto* b = add_in<ui::option_button>(frame1, ui::indexed("ev_fee", i), 120, 300 + 360 * i,
                                            1455, 315);
        b->set_caption(ev_captions[i]);
        // The order of adding gives the index that select and selected use: 0 is By Event and 1 is
        // By Table, matching fee_by_table.
        ev_fee_.add(b);
    }

    auto* frame2 = add<ui::frame>("Frame2", 2040, 5460, 4950, 1455);
    frame2->set_caption("Number of Events");
    add_in<ui::label>(frame2, "Label10", 90, 660, 630, 255)->set_caption("Adult");
    add_in<ui::label>(frame2, "Label11", 90, 1020, 630, 255)->set_caption("Jrs.");
    for (int i = 0; i < fee_buttons; ++i) {
        // The tenth column starts at 720 + 420 * 9 = 4500 and ends at 4890, just inside the
        // frame's width of 4950. Another column would need a wider frame.
        const int left = 720 + 420 * i;
        auto* heading = add_in<ui::label>(frame2, ui::indexed("Label9", i), left, 300, 390, 255);
        heading->set_caption(std::to_string(i + 1));
        heading->setAlignment(Qt::AlignCenter);
        heading->setAutoFillBackground(true);
        ui::set_back_color(heading, QColor(255, 255, 0));
        ad_tb_[i] = add_in<ui::text_box>(frame2, ui::indexed("ad_tb", i), left, 600, 390, 315);
        ad_tb_[i]->setAlignment(Qt::AlignCenter);
        jr_tb_[i] = add_in<ui::text_box>(frame2, ui::indexed("jr_tb", i), left, 960, 390, 315);
    }

    auto* frame3 = add<ui::frame>("Frame3", 7080, 3300, 6540, 4215);
    frame3->set_caption("Tournament Buttons");
    add_in<ui::label>(frame3, ui::indexed("Label14", 1), 240, 300, 2500, 255)->set_caption("Description");
    add_in<ui::label>(frame3, ui::indexed("Label15", 1), 3720, 300, 735, 255)->set_caption("Code");
    add_in<ui::label>(frame3, ui::indexed("Label16", 1), 4620, 300, 1215, 255)->set_caption("Price");
    for (int i = 0; i < fee_buttons; ++i) {
        // Buttons 5 to 8 stand in reverse order: button 5 is on row 8 with top 600 + 345 * 8 =
        // 3360, and button 8 on row 5 with top 2325. The index still names the button in the
        // record, so the layout has no effect on what is stored.
        const int top = 600 + 345 * button_rows[i];
        desc_[i] = add_in<ui::text_box>(frame3, ui::indexed("txt_button_desc", i), 240, top, 3300, 315);
        desc_[i]->set_max_length(15);
        code_[i] = add_in<ui::text_box>(frame3, ui::indexed("txt_button_code", i), 3720, top, 735, 315);
        code_[i]->set_max_length(2);
        price_[i] = add_in<ui::text_box>(frame3, ui::indexed("txt_button_price", i), 4620, top, 1215, 315);
    }

    // What load_setup_screen switches off when the record cannot be read. Disabling a frame
    // disables the boxes inside it, so those need no entry of their own. The Update button is left
    // out because pressing it is the way to read the record again.
    settings_controls_ = {tname_, startdate_, enddate_, cutoff_, cal_start, cal_end, cal_cutoff,
                          frame1, frame2, frame3};
    settings_controls_.insert(settings_controls_.end(), fees_.begin(), fees_.end());
    // The typed settings are every control but the drive and directory boxes, whose
    // directories count apart (a path is saved on its own, not with the settings).
    typed_.leave_out({drive1_, drive2_, dir1_, dir2_});

    auto* update = add<ui::command_button>("Command1", 240, 7080, 3495, 495);
    update->set_caption("Update Tournament Data");
    set_default_button(update);

    // Handlers.
    save->on_click([this] { save_player_path(); });
    save_tournament->on_click([this] { save_tournament_path(); });
    exit->on_click([this] { close_screen(); });
    update->on_click([this] { update_tournament_data(); });
    cal_start->on_click([this] { pick(startdate_); });
    cal_end->on_click([this] { pick(enddate_); });
    cal_cutoff->on_click([this] { pick(cutoff_); });
    ui::link(drive1_, dir1_);
    ui::link(drive2_, dir2_);

    // Opening: the screen near the top, the directory boxes on the configured directories.
    set_top_twips(100);
    // Gives both boxes a directory to stand on when there is no configuration file, or when a half
    // names no path.
    for (auto [drive, dir] : {std::pair{drive1_, dir1_}, std::pair{drive2_, dir2_}}) {
        dir->set_path(default_directory);
        drive->set_drive("c");
    }
    if (files::exists(configuration_file)) {
        try {
            const configuration c = read_configuration();
            tournament_half_ = c.tournament_half;
            player_half_ = c.player_half;
        } catch (...) {
            ui::report_failure();
        }
        struct side {
            const std::string& half;
            ui::label* shown;
            ui::drive_box* drive;
            ui::directory_box* dir;
        };
        for (const side& s : {side{player_half_, label1_, drive1_, dir1_},
                              side{tournament_half_, label4_, drive2_, dir2_}}) {
            // A half is padded with blanks to its fixed length, hence the trim. Text without a
            // backslash is shown in the label only, and the boxes stay on the default directory.
            const std::string dir = text::trim(s.half);
            s.shown->set_caption(dir);
            if (dir.find('\\') != std::string::npos) {
                s.drive->set_drive(drive_of(dir));
                s.dir->set_path(dir);
            }
        }
    }
    // Taken from the boxes and not from the configuration, because unsaved compares with path(). A
    // box that spells the directory differently, or could not open it, would otherwise count as
    // changed from the start.
    player_dir_shown_ = dir1_->path();
    tournament_dir_shown_ = dir2_->path();
    // The load makes a missing file empty and shows blank settings, which would pass for
    // the tournament's own: the screen says at once that there were none. (An empty file
    // is a new tournament's, whose blank settings need no word.)
    const std::string settings_file = settings_file_path(tournament_path);
    // Has to be asked before the load below, which creates the file.
    const bool settings_file_missing = !files::exists(settings_file);
    // When the load itself fails it has already reported that, and this second message is left
    // out.
    if (load_setup_screen() && settings_file_missing)
        ui::msgbox(settings_file + " is missing, so the tournament settings shown are blank.\n\n"
                                   "Update Tournament Data stores what the screen shows as this tournament's settings.",
                   ui::buttons::ok, ui::icon::exclamation);
}

bool masterpath::load_setup_screen()
{
    // Cleared first because this runs again after a path is saved; the 99 items would otherwise be
    // added a second time.
    for (ui::combo_box* fee : fees_) {
        fee->clear_items();
        for (int n = 1; n <= 99; ++n)
            fee->add_item(fee_list_item(n));
    }
    // A local record, so that showing the settings does not touch tournament_settings, the copy
    // the running program works with.
    settings_record copy;
    try {
        // Remembered so that update_tournament_data can notice a record that appeared after this
        // load.
        settings_were_stored_ = settings_record_stored(tournament_path);
        load_settings_record(copy);
    } catch (...) {
        // Nothing of the stored settings is shown, so nothing can be typed over them.
        settings_read_ = false;
        // With settings_read_ false these emptied fields do not count as unsaved work, and
        // update_tournament_data loads again instead of storing them.
        show_fields({});
        for (QWidget* w : settings_controls_)
            w->setEnabled(false);
        ui::report_failure("The tournament settings cannot be loaded.\n",
                           "\n\nThey are not shown, and nothing is saved over them: Update Tournament "
                           "Data reads them again.",
                           ui::icon::exclamation);
        return false;
    }
    show_fields(setup_fields_of(copy, sys::clock::today()));
    for (QWidget* w : settings_controls_)
        w->setEnabled(true);
    settings_read_ = true;
    // The mark that typed_.changed() compares with is taken after the fields are filled, so
    // filling them does not count as typing.
    typed_.read();
    return true;
}

// A change that was made replaces the fields with a fresh load; one that was not made leaves them
// alone, typed text included. A load that fails has reported itself and disabled the fields, so
// the result is true in that case too.
bool masterpath::show_as_stored(const ui::stored_change&, bool made)
{
    if (made)
        load_setup_screen();
    return true;
}

void masterpath::show_fields(const setup_fields& f)
{
    tname_->set_text(f.name);
    fees_[0]->set_text(f.rating_fee);
    fees_[1]->set_text(f.registration_fee);
    fees_[2]->set_text(f.late_fee);
    // No control shows this value or use_separation_. Both wait in members so that fields can hand
    // them back unchanged; without that an update would lose them.
    separation_kind_ = f.separation_kind;
    startdate_->set_text(f.start_date);
    cutoff_->set_text(f.cutoff);
    enddate_->set_text(f.end_date);
    ev_fee_.select(f.fee_by_table);
    for (int i = 0; i < fee_buttons; ++i) {
        ad_tb_[i]->set_text(f.adult_fees[i]);
        jr_tb_[i]->set_text(f.junior_fees[i]);
        desc_[i]->set_text(f.button_desc[i]);
        code_[i]->set_text(f.button_code[i]);
        price_[i]->set_text(f.button_price[i]);
    }
    use_separation_ = f.use_separation;
}

setup_fields masterpath::fields() const
{
    setup_fields f;
    f.name = tname_->text();
    f.rating_fee = fees_[0]->text();
    f.registration_fee = fees_[1]->text();
    f.late_fee = fees_[2]->text();
    f.separation_kind = separation_kind_;
    f.start_date = startdate_->text();
    f.end_date = enddate_->text();
    f.cutoff = cutoff_->text();
    // Any answer but button 1, including no choice at all, is stored as By Event.
    f.fee_by_table = ev_fee_.selected() == 1 ? 1 : 0;
    for (int i = 0; i < fee_buttons; ++i) {
        f.adult_fees[i] = ad_tb_[i]->text();
        f.junior_fees[i] = jr_tb_[i]->text();
        f.button_desc[i] = desc_[i]->text();
        f.button_code[i] = code_[i]->text();
        f.button_price[i] = price_[i]->text();
    }
    f.use_separation = use_separation_;
    return f;
}

void masterpath::pick(ui::text_box* box)
{
    calendar_date = box->text();
    pick_date();
    // Also runs when the calendar was closed without a choice. A box that was empty then gets
    // today's date, which counts as an unsaved change.
    box->set_text(calendar_date);
    calendar_date.clear();
}

// Reads both halves afresh because write_configuration writes both: the half that is not being
// saved must go back as the file has it now, not as it was when the screen opened. Without a
// configuration file each half is data_path_half_len blanks. On a failure the halves keep their
// earlier values.
bool masterpath::read_halves()
{
    try {
        const configuration c = read_configuration();
        tournament_half_ = c.exists ? c.tournament_half : std::string(data_path_half_len, ' ');
        player_half_ = c.exists ? c.player_half : std::string(data_path_half_len, ' ');
        return true;
    } catch (...) {
        ui::report_failure();
        return false;
    }
}

// Returns the picked directory without an ending backslash, or an empty string after telling the
// director why it is refused. Callers treat empty as a stop and add the backslash themselves where
// a program path is needed.
std::string masterpath::checked_directory(const ui::directory_box* box)
{
    const std::string dir = box->path();
    if (const std::string problem = data_path_problem(dir); !problem.empty()) {
        ui::msgbox(problem);
        return {};
    }
    if (held_by_another_copy(dir + "\\")) {
        ui::msgbox(std::string(open_in_another_copy_message));
        return {};
    }
    return dir;
}

namespace {

// Another data directory is a change of everything the open screens show: each settles its
// typed work where it was read first, then reads the new files or closes.
bool switch_data_directory(const std::string& from, const std::string& to, const std::string& note,
                           const std::function<bool()>& act, const ui::screen* acting)
{
    // Case and outer blanks do not count: "C:\DATA\" and "c:\data\" are one directory. The save
    // then runs directly, without asking the open screens to settle their work.
    if (text::upper(text::trim(from)) == text::upper(text::trim(to))) return act();
    const ui::stored_change c{stored::everything(), [note](const ui::stored_part&) { return note; }};
    return ui::change_stored(c, act, acting);
}

}  // namespace

// Saves the left block's directory as the player data path. The label and the remembered path
// change only after the switch succeeded, so a refusal or a failed write leaves the pick showing
// as unsaved.
bool masterpath::store_player_path()
{
    const std::string dir = checked_directory(dir1_);
    if (dir.empty() || !read_halves())
        return false;
    const bool switched = switch_data_directory(
        player_path, dir + "\\", "Save Player Data Path switches the program to the master list in " + dir + ".",
        [&] {
            try {
                // Written before the paths are switched, so a failed write leaves the running
                // program on its old master list.
                write_configuration(tournament_half_, dir);
            } catch (...) {
                ui::report_failure();
                return false;
            }
            use_data_paths(tournament_path, dir + "\\");
            return true;
        },
        this);
    if (!switched)
        return false;
    // Padded to the length a half has in the configuration, the same form read_halves gives.
    player_half_ = text::pad_right(dir, data_path_half_len);
    label1_->set_caption(dir);
    player_dir_shown_ = dir1_->path();
    ui::tell_done("Master List Data Path Saved");
    mark_earlier_master_list();
    return true;
}

void masterpath::save_player_path()
{
    // The settings are shown again from their file afterwards. What was saved on the way
    // (the settings, the typed work of the open screens) is said with the switch, in one box.
    unsaved_parts settings_only;
    // Asks about the settings only: the player path is about to be saved anyway, and a different
    // pick in the tournament box waits for its own save.
    settings_only.settings = unsaved().settings;
    {
        // The gathering ends with this block, before the input box asks its question.
        ui::gathered_messages said;
        if (!settle(settings_only) || !store_player_path())
            return;
    }

    const std::string answer = ui::inputbox("Change Tournament Data Path also? (Y/N)", {}, "Y");
    // Only the first letter counts, in either case, so "yes" is a Yes. An empty answer is a No.
    if (!answer.empty() && text::upper(answer.substr(0, 1)) == "Y") {
        // Copies the pick into the right block and then takes the same way as the button there,
        // with its checks of the directory.
        drive2_->set_drive(drive1_->drive());
        dir2_->set_path(dir1_->path());
        save_tournament_path();
    }
    // Needed after a No as well: typed settings the director chose not to save are still in the
    // fields, and this puts the stored ones back.
    load_setup_screen();
}

void masterpath::save_tournament_path()
{
    // The settings of the new directory replace those shown. What was saved on the way is
    // said with the switch, in one box.
    ui::gathered_messages said;
    unsaved_parts settings_only;
    settings_only.settings = unsaved().settings;
    if (settle(settings_only))
        store_tournament_path();
}

// Works as store_player_path does for the other half, and also replaces the settings in memory and
// on the screen, since they belong to the directory.
bool masterpath::store_tournament_path()
{
    const std::string dir = checked_directory(dir2_);
    if (dir.empty() || !read_halves())
        return false;
    const bool switched = switch_data_directory(
        tournament_path, dir + "\\", "Save Tournament Data Path switches the program to the tournament in " + dir + ".",
        [&] {
            try {
                write_configuration(dir, player_half_);
            } catch (...) {
                ui::report_failure();
                return false;
            }
            use_data_paths(dir + "\\", player_path);
            // The running program now works on the new tournament, with its own settings.
            try {
                // Comes after use_data_paths so that the new directory is the one in use. A
                // failure here is only reported: the configuration and the paths have changed by
                // now, so the switch still counts as made.
                load_settings_record(tournament_settings);
            } catch (...) {
                ui::report_failure();
            }
            return true;
        },
        this);
    if (!switched)
        return false;
    tournament_half_ = text::pad_right(dir, data_path_half_len);
    label4_->set_caption(dir);
    // From here on unsaved compares with the saved directory, so closing the screen does not ask
    // about it again.
    tournament_dir_shown_ = dir2_->path();
    ui::tell_done("Tournament Data Path Saved");
    load_setup_screen();
    return true;
}

// Goes through its checks in order: the screen has read the record, setup_problem finds nothing,
// and the dates can be read. The first one that fails returns false before anything is written,
// and settle then tries none of the saves after it.
bool masterpath::update_tournament_data()
{
    // A file with no record when the screen loaded that holds one now (it was away for a
    // moment, or another program wrote it) holds settings the screen never read either.
    if (!settings_read_ || (!settings_were_stored_ && settings_record_stored(tournament_path))) {
        // What the boxes hold is not the stored record: read it instead of writing over it.
        if (load_setup_screen())
            ui::msgbox("The tournament settings were read again from " + settings_file_path(tournament_path) +
                           " and are shown as stored. Nothing was saved.",
                       ui::buttons::ok, ui::icon::exclamation);
        return false;
    }
    if (const std::string problem = setup_problem(fields()); !problem.empty()) {
        ui::msgbox(problem);
        return false;
    }
    const settings_outcome outcome = settings_of(fields(), tournament_settings);
    if (outcome.refusal != setup_refusal::none) {
        // Every refusal other than the cutoff is reported under the tournament dates.
        const char* box = outcome.refusal == setup_refusal::cutoff ? "Oldest Jr. B-day Cutoff"
                                                                    : "Tournament Dates";
        ui::msgbox(std::string(box) + ": \"" + outcome.refused_text +
                   "\" is not a date (month-day-year).");
        return false;
    }
    const settings_record& r = outcome.record;
    try {
        store_settings_record(r);
    } catch (...) {
        ui::report_failure();
        return false;
    }
    // Memory follows the file only after the write succeeded, so a failed write leaves the program
    // on its earlier settings and the typed text still unsaved.
    tournament_settings = r;
    settings_were_stored_ = true;
    typed_.read();
    // There may be no main window, in which case no title is written.
    if (ui::main_frame* frame = ui::main_window())
        frame->set_caption(r.tournament_name);
    ui::tell_done("Tournament data saved.");
    return true;
}

// ---- changes not saved ---------------------------------------------------------------

masterpath::unsaved_parts masterpath::unsaved() const
{
    unsaved_parts u;
    // Fields emptied by a failed load are not the director's work and must not be offered for
    // saving.
    u.settings = settings_read_ && typed_.changed();
    // Opening another directory in the box is enough to count as a change, even before its save
    // button is pressed.
    u.player_path = dir1_->path() != player_dir_shown_;
    u.tournament_path = dir2_->path() != tournament_dir_shown_;
    return u;
}

// Deals only with the parts it is given, so a path save can ask about the settings alone while
// closing asks about everything. Callers go on only when the result is true.
bool masterpath::settle(unsaved_parts parts)
{
    if (!parts.any())
        return true;
    std::vector<std::string> names;
    if (parts.settings)
        names.emplace_back("the tournament settings");
    if (parts.player_path)
        names.emplace_back("the player data path");
    if (parts.tournament_path)
        names.emplace_back("the tournament data path");
    std::string list = text::listed(names);
    // The names start with "the", and the list is not empty because any() was true above. A player
    // path alone gives "The player data path has changes that are not saved." and "Save it
    // first?", while the settings alone already take "have" and "them".
    list[0] = 'T';
    const bool plural = names.size() > 1 || parts.settings;
    const std::string question = list + (plural ? " have" : " has") +
                                 " changes that are not saved.\n\nSave " + (plural ? "them" : "it") +
                                 " first?";
    return ui::settle_unsaved_work(
        question,
        // Each with its own save and its checks; the settings first, while the screen
        // still shows the tournament they belong to.
        [this, parts] {
            // Stops at the first save that fails. When both paths are saved, store_tournament_path
            // reads the configuration again and so writes back the player half stored just before
            // it.
            return (!parts.settings || update_tournament_data()) &&
                   (!parts.player_path || store_player_path()) &&
                   (!parts.tournament_path || store_tournament_path());
        },
        [this, parts] {
            // Going on without saving leaves the boxes as they are and only moves the marks they
            // are compared with, so the same changes are not asked about twice.
            if (parts.settings)
                typed_.read();
            if (parts.player_path)
                player_dir_shown_ = dir1_->path();
            if (parts.tournament_path)
                tournament_dir_shown_ = dir2_->path();
        });
}

// Covers the settings and both paths in one question; with nothing changed the screen closes
// without asking.
bool masterpath::query_close()
{
    return settle(unsaved());
}
