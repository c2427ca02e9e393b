#include "schedule/screens/tsgrid.h"

#include "data/paths.h"
#include "data/stored_parts.h"
#include "platform/files/files.h"
#include "platform/print/jobs.h"
#include "platform/sys/clock.h"
#include "platform/text/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/failures.h"
#include "schedule/follows_events.h"

#include <QDate>
#include <QImage>
#include <QPixmap>
#include <QLocale>

#include <algorithm>

schedule_grid_screen::schedule_grid_screen(std::string name, grid_view_kind kind, std::string caption_start)
    : ui::screen(std::move(name)), kind_(kind), caption_start_(std::move(caption_start))
{
    set_caption(caption_start_);
    set_client_size_twips(8640, 6600);
    UpDown1 = add<ui::up_down>("UpDown1", 120, 60, 255, 495);
    Command2 = add<ui::command_button>("Command2", 3600, 120, 1215, 375);
    Command2->set_caption("print");
    Command1 = add<ui::command_button>("Command1", 6960, 120, 1215, 375);
    Command1->set_caption("Command1");
    Label1 = add<ui::label>("Label1", 400, 400, 3000, 200);
    Label1->hide();
    events_note = add<ui::label>("events_note", 200, 800, 8240, 300);
    events_note->setWordWrap(true);
    events_note->set_boxed(true);
    ui::set_back_color(events_note, QColor(255, 236, 160));
    ui::set_fore_color(events_note, QColor(150, 0, 0));
    events_note->hide();
    MSHFlexGrid1 = add<ui::grid>("MSHFlexGrid1", 200, 800, 14285, 8000);
    MSHFlexGrid1->set_word_wrap(false);
    Command1->on_click([this] { toggle_view(); });
    Command2->on_click([this] { print(); });
    UpDown1->on_down([this] { previous_day(); });
    UpDown1->on_up([this] { next_day(); });
}

void schedule_grid_screen::set_view_captions(int mode)
{
    set_caption(caption_start_ + (mode == 0 ? "  (Detailed View)" : "  (Summary View)"));
    Command1->set_caption(mode == 0 ? "Summary" : "Detailed");
}

void schedule_grid_screen::show_run(const grid_settings& g, const std::vector<timesch_row>& rows)
{
    bool shown = false;
    // What it could not read is not left on it as if stored: it closes, saying why.
    ui::attempt(
        [&] {
            if (settings_ && !run_shown_) {
                shown = show_stored({stored::schedule(), stored::schedule_settings()});
                return;
            }
            settings_ = g;
            run_shown_ = true;
            draw_run(run_grid_data(kind_, rows));
            shown = true;
        },
        {}, "\n\nThe screen " + caption() + " closes.");
    if (!shown) close_settled();
}

void schedule_grid_screen::draw_run(const grid_data& d)
{
    file_drawn_ = files::exists(tournament_path + schedule_file_name());
    players_shown_ = players_named(d);
    events_note->hide();
    MSHFlexGrid1->set_sheet(run_schedule_grid(*settings_, kind_, d));
    place(MSHFlexGrid1, 200, 200, 14285, 8000);
    MSHFlexGrid1->show();
    drawn_at_ = ui::stored_changes_made();
}

void schedule_grid_screen::draw(int mode, const grid_settings& g)
{
    set_view_captions(mode);
    settings_ = g;
    run_shown_ = false;
    draw_day(mode);
    show_modeless();
    if (outside_ > 0) ui::msgbox(outside_rows_message(outside_));
}

std::string schedule_grid_screen::schedule_file_name() const
{
    return kind_ == grid_view_kind::initial ? temp_timesch_file : timesch_file;
}

ui::stored_parts schedule_grid_screen::shown_parts() const
{
    if (!settings_) return {};
    ui::stored_parts shown{stored::schedule(), stored::events(), stored::schedule_settings()};
    if (kind_ == grid_view_kind::initial) return shown;
    // A day drawn: the groups of its group events, and the tournament's days its note
    // compares with the schedule's.
    if (!run_shown_) {
        shown.push_back(stored::groups());
        shown.push_back(stored::settings());
    }
    // The players its cells name.
    for (long p : players_shown_) shown.push_back(stored::players(p));
    return shown;
}

grid_settings_or_problem schedule_grid_screen::stored_settings() const
{
    const auto file = read_timsch_file();
    if (!file) return {settings_, {}};
    return grid_settings_of(*file, kind_);
}

bool schedule_grid_screen::show_as_stored(const ui::stored_change& c, bool made)
{
    if (!made || !settings_ || !ui::changed_since(drawn_at_, c.parts)) return true;
    return show_stored(c.parts);
}

bool schedule_grid_screen::show_stored(const ui::stored_parts& written)
{
    if (file_drawn_ && !files::exists(tournament_path + schedule_file_name())) {
        // Said where it was seen: the grid a run left unseen goes without a word.
        if (isVisible())
            ui::say_shown_gone(*this, "the schedule file " + tournament_path + schedule_file_name() + " is gone.");
        return false;
    }
    const ui::stored_parts settings_file{stored::schedule_settings()};
    if (ui::parts_meet(written, settings_file)) {
        const grid_settings_or_problem stored = stored_settings();
        if (!stored.settings) {
            ui::say_shown_gone(*this, "the time schedule settings saved in " + tournament_path + timsch_file_name +
                                          " give no grid: " + stored.problem);
            return false;
        }
        // Settings saved as they were drawn with leave the grid as it is, when nothing else
        // it shows was written.
        const bool same = *stored.settings == *settings_;
        const bool only_settings = std::all_of(written.begin(), written.end(), [&](const ui::stored_part& p) {
            return ui::parts_meet({p}, settings_file);
        });
        if (same && only_settings) return true;
        settings_ = stored.settings;
        grid_day = std::min(grid_day, settings_->day_count);
    }
    if (run_shown_) {
        const auto rows = read_timesch_file(schedule_file_name());
        draw_run(run_grid_data(kind_, rows ? *rows : std::vector<timesch_row>{}));
        return true;
    }
    const int outside_before = outside_;
    const ui::grid::standing at = MSHFlexGrid1->standing_now();
    draw_day(shown_mode());
    MSHFlexGrid1->stand_at(at);
    // Rows without a cell are told again only when their count changed.
    if (outside_ > 0 && outside_ != outside_before) ui::msgbox(outside_rows_message(outside_));
    return true;
}

void schedule_grid_screen::draw_day(int mode)
{
    const grid_settings& g = *settings_;
    const long shown = g.first_day + grid_day - 1;
    const text::date d = text::from_day_number(shown);
    Label1->set_caption(day_label(shown, ui::str(QLocale::system().toString(QDate(d.year, d.month, d.day),
                                                                             QLocale::ShortFormat))));
    place(Label1, 400, 400, 3000, 200);
    Label1->adjustSize();
    Label1->show();
    file_drawn_ = files::exists(tournament_path + schedule_file_name());
    const grid_data data = read_grid_data(kind_, grid_day - 1);
    // The players its cells name, found in the master list or not (one added later shows).
    players_shown_ = players_named(data);
    const grid_drawing drawing = draw_schedule_grid(g, mode, kind_, data);
    outside_ = drawing.outside;
    MSHFlexGrid1->set_sheet(drawing.sheet);
    // The schedule's grid says, over the grid, when the events or the tournament's days
    // moved since it was made for the days it is drawn with.
    std::string note;
    if (kind_ == grid_view_kind::schedule)
        if (const auto rows = read_timesch_file(timesch_file)) {
            const schedule_days tournament = days_of(stored_tournament_dates(sys::clock::today()));
            note = moved_events_note(events_moved_since(*rows, read_all_events()),
                                     !(tournament == schedule_days{g.first_day, g.day_count}));
        }
    int grid_top = 800;
    events_note->set_caption(note);
    if (note.empty()) {
        events_note->hide();
    } else {
        place(events_note, 200, 800, 8240, 300);
        events_note->resize(events_note->width(), events_note->heightForWidth(events_note->width()));
        events_note->show();
        grid_top += ui::to_twips(events_note->height()) + 60;
    }
    place(MSHFlexGrid1, 200, grid_top, 14285, 8000);
    MSHFlexGrid1->show();
    drawn_at_ = ui::stored_changes_made();
}

int schedule_grid_screen::shown_mode() const
{
    return Command1->caption().find("Detailed") != std::string::npos ? 1 : 0;
}

void schedule_grid_screen::toggle_view()
{
    if (!settings_) return;
    draw(Command1->caption().find("Detailed") != std::string::npos ? 0 : 1, *settings_);
}

void schedule_grid_screen::previous_day()
{
    if (!settings_) return;
    if (--grid_day < 1) {
        grid_day = 1;
        return;
    }
    draw(shown_mode(), *settings_);
}

void schedule_grid_screen::next_day()
{
    if (!settings_) return;
    if (++grid_day > settings_->day_count) {
        grid_day = settings_->day_count;
        return;
    }
    draw(shown_mode(), *settings_);
}

tsgrid::tsgrid() : schedule_grid_screen("tsgrid", grid_view_kind::schedule, "Time Schedule Grid") {}

void tsgrid::print()
{
    const std::string changed = write_grid_dump(MSHFlexGrid1->sheet());
    ui::msgbox("done" + changed);
}

temptsgrid::temptsgrid()
    : schedule_grid_screen("temptsgrid", grid_view_kind::initial, "Initial Time Schedule Grid")
{
    set_caption("Initial Timeschedule");
}

void temptsgrid::print()
{
    const QImage image = grab().toImage().convertToFormat(QImage::Format_ARGB32);
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        pixels.insert(pixels.end(), line, line + image.width());
    }
    auto job = print::begin_job(caption());
    job->inches();
    // The picture fills the page's width, or its height when it is the taller.
    double width = job->page_width();
    double height = image.width() > 0 ? width * image.height() / image.width() : 0;
    if (height > job->page_height()) {
        width = width * job->page_height() / height;
        height = job->page_height();
    }
    job->picture(0, 0, width, height, image.width(), image.height(), std::move(pixels));
    job->end_doc();
}
