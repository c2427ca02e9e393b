#include "schedule/screens/tsgrid.h"

#include "data/paths.h"
#include "data/stored_parts.h"
#include "platform/files/files.h"
#include "platform/print/jobs.h"
#include "platform/sys/clock.h"
#include "platform/text/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/failures.h"
#include "schedule/generation.h"
#include "schedule/screens/timeschedule.h"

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

std::optional<schedule_settings> schedule_grid_screen::settings_now(const ui::stored_parts& written) const
{
    const timeschedule* t = ui::find_screen<timeschedule>();
    if (t && !t->is_closing() && t->settings_shown()) return t->settings();
    if (ui::parts_meet(written, {stored::schedule_settings()}))
        if (auto file = read_timsch_file()) return file;
    return drawn_with_;
}

bool schedule_grid_screen::drawn_alike(const std::optional<schedule_settings>& s) const
{
    if (!s || !drawn_with_) return s.has_value() == drawn_with_.has_value();
    const auto a = grid_settings_of(*s, kind_), b = grid_settings_of(*drawn_with_, kind_);
    return a.settings == b.settings && settings_print(*s) == settings_print(*drawn_with_);
}

void schedule_grid_screen::show_run(const schedule_settings& s, const std::vector<timesch_row>& rows)
{
    bool shown = false;
    // What it could not read is not left on it as if stored: it closes, saying why.
    ui::attempt(
        [&] {
            if (settings_ && !run_shown_) {
                // A day in its view: drawn again as a fresh opening draws it, with the settings
                // the schedule was made with (those of the screen).
                const auto g = grid_settings_of(s, kind_);
                if (g.settings) {
                    drawn_with_ = s;
                    settings_ = g.settings;
                    grid_day = std::min(grid_day, settings_->day_count);
                }
                shown = show_stored({stored::schedule()});
                return;
            }
            const auto g = grid_settings_of(s, kind_);
            if (!g.settings) return;
            drawn_with_ = s;
            settings_ = g.settings;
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

bool schedule_grid_screen::draw_with(int mode, const schedule_settings& s)
{
    const int mode_before = shown_mode();
    set_view_captions(mode);
    const auto g = grid_settings_of(s, kind_);
    if (!g.settings) {
        ui::msgbox(g.problem);
        return false;
    }
    drawn_with_ = s;
    settings_ = g.settings;
    run_shown_ = false;
    grid_day = std::clamp(grid_day, 1, settings_->day_count);
    draw_day(mode);
    show_modeless();
    // The other view has rows of another height: the cell the director stands on is brought
    // into view, not the scroll of the last view kept, which in the summary lands hours past
    // the first rows of the day. Another day in the same view keeps the time of day in sight.
    if (mode != mode_before) MSHFlexGrid1->show_cell(MSHFlexGrid1->row(), MSHFlexGrid1->col());
    if (outside_ > 0) {
        ui::msgbox(outside_rows_message(outside_));
        // In front again once the message is gone, over the screen it was drawn from.
        show_modeless();
    }
    return true;
}

void schedule_grid_screen::draw(int mode, const schedule_settings& s) { draw_with(mode, s); }

std::string schedule_grid_screen::schedule_file_name() const
{
    return kind_ == grid_view_kind::initial ? temp_timesch_file : timesch_file;
}

ui::stored_parts schedule_grid_screen::shown_parts() const
{
    if (!settings_) return {};
    ui::stored_parts shown{stored::schedule(), stored::events(), stored::schedule_settings()};
    if (kind_ == grid_view_kind::initial) return shown;
    // A day drawn: the groups of its group events, and what its note compares with what the
    // schedule was made from (the tournament's days, the elimination draws and the players
    // they hold).
    if (!run_shown_) {
        shown.push_back(stored::groups());
        shown.push_back(stored::settings());
        shown.push_back(stored::elimination_draw());
    }
    // The players its cells name.
    for (long p : players_shown_) shown.push_back(stored::players(p));
    return shown;
}

bool schedule_grid_screen::show_as_stored(const ui::stored_change& c, bool made)
{
    if (!made || !settings_ || !ui::changed_since(drawn_at_, c.parts)) return true;
    return show_stored(c.parts);
}

void schedule_grid_screen::follow_settings()
{
    if (!settings_ || run_shown_ || is_closing()) return;
    const auto now = settings_now();
    if (!now || drawn_alike(now)) return;
    const auto g = grid_settings_of(*now, kind_);
    if (!g.settings) return;
    ui::attempt([&] {
        if (!show_stored({})) close_settled();
    });
}

bool schedule_grid_screen::show_stored(const ui::stored_parts& written)
{
    if (file_drawn_ && !files::exists(tournament_path + schedule_file_name())) {
        // Said where it was seen: the grid a run left unseen goes without a word.
        if (isVisible())
            ui::say_shown_gone(*this, "the schedule file " + tournament_path + schedule_file_name() + " is gone.");
        return false;
    }
    // The settings file saved, and nothing else it shows written: it draws with the Time
    // Scheduling screen's settings, so it stays as it is while they are those it drew with (a
    // run's grid keeps the run's).
    const ui::stored_parts settings_file{stored::schedule_settings()};
    const bool only_settings_file =
        !written.empty() && std::all_of(written.begin(), written.end(), [&](const ui::stored_part& p) {
            return ui::parts_meet({p}, settings_file);
        });
    if (only_settings_file && (run_shown_ || drawn_alike(settings_now(written)))) return true;
    const ui::grid::standing at = MSHFlexGrid1->standing_now();
    if (run_shown_) {
        // Laid out again as the run left it, the user's cell and scroll kept.
        const auto rows = read_timesch_file(schedule_file_name());
        draw_run(run_grid_data(kind_, rows ? *rows : std::vector<timesch_row>{}));
        MSHFlexGrid1->stand_at(at);
        return true;
    }
    // Drawn with the settings the Time Scheduling screen holds now; where they give no grid,
    // with those of the last drawing.
    if (const auto now = settings_now(written); now && !drawn_alike(now)) {
        if (const auto g = grid_settings_of(*now, kind_); g.settings) {
            drawn_with_ = now;
            settings_ = g.settings;
            grid_day = std::min(grid_day, settings_->day_count);
        }
    }
    const int outside_before = outside_;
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
    // The schedule's grid says, over the grid, which of the inputs a run reads changed since
    // the schedule was made, read as a run reads them.
    std::string note;
    if (kind_ == grid_view_kind::schedule)
        if (const auto rows = read_timesch_file(timesch_file)) {
            const schedule_input input = read_schedule_input();
            note = stale_schedule_note(*rows, *drawn_with_, input, sys::clock::today());
            for (const auto& [event, draw] : input.draws)
                for (long p : draw.lines)
                    if (p > 0) players_shown_.push_back(p);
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
    const auto s = settings_now();
    if (!s) return;
    draw_with(Command1->caption().find("Detailed") != std::string::npos ? 0 : 1, *s);
}

void schedule_grid_screen::previous_day()
{
    const auto s = settings_now();
    if (!s) return;
    if (--grid_day < 1) {
        grid_day = 1;
        return;
    }
    draw_with(shown_mode(), *s);
}

void schedule_grid_screen::next_day()
{
    const auto s = settings_now();
    if (!s) return;
    const auto g = grid_settings_of(*s, kind_);
    if (!g.settings) {
        draw_with(shown_mode(), *s);  // says why
        return;
    }
    if (++grid_day > g.settings->day_count) {
        grid_day = g.settings->day_count;
        return;
    }
    draw_with(shown_mode(), *s);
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
