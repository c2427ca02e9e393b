/*
 * Hands out the surface for a print job and, when the job ends, turns what was drawn into printer
 * output or a PDF file. begin_job picks the kind of surface from the target held in one
 * process-wide state. A paper_surface keeps the drawing until finish replays its pages through a
 * single QPainter, while a recording surface shares its drawing with the state so that it can be
 * read back later. The state has no lock, so calls that use it must not overlap across threads.
 */
#include "platform/print/jobs.h"

#include "platform/files/files.h"

#include "platform/print/render.h"

#include <QDateTime>
#include <QDir>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QString>

#include <exception>
#include <stdexcept>
#include <system_error>

namespace print {

namespace {

// PDF pages are laid out at this resolution; a line width of n dots is n / 600 inch on
// paper, as on a common laser printer.
constexpr int pdf_dpi = 1200;
constexpr double paper_pen_dots_per_inch = 600;

// An empty output_dir means the home directory, and last_pdf is empty until a PDF has been
// written. The recordings are shared, so a drawing outlives the surface it was made on.
struct job_state {
    job_target target = job_target::automatic;
    std::filesystem::path output_dir;
    std::filesystem::path last_pdf;
    std::vector<std::shared_ptr<const recording>> recorded;
};

// Built at the first call, so code that runs during start-up in other source files finds it ready.
job_state& state()
{
    static job_state s;
    return s;
}

// Goes through UTF-16, which QString uses itself, so the result does not depend on the system's
// narrow encoding.
QString qpath(const std::filesystem::path& p)
{
    return QString::fromStdU16String(p.u16string());
}

std::string text_of(const std::filesystem::path& p)
{
    const auto u8 = p.u8string();
    return std::string(u8.begin(), u8.end());
}

// A path as messages name it: in the program's own form (c:\quorvex\printouts\...).
std::string shown_path(const std::filesystem::path& p)
{
    return files::windows_path(p);
}

// The char8_t string tells the path that the bytes are UTF-8. A plain std::string would be read in
// the native narrow encoding, which on Windows can garble accented names.
std::filesystem::path path_of(const std::string& utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// The job's name as part of a file name: characters that some file systems refuse
// become "_".
std::string file_safe(std::string_view name)
{
    std::string out;
    for (char c : name) {
        // Without the cast, bytes of multi-byte UTF-8 characters would be negative where char is
        // signed, fall below 32 and become "_".
        const auto u = static_cast<unsigned char>(c);
        const bool refused = u < 32 || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"'
                             || c == '<' || c == '>' || c == '|';
        out += refused ? '_' : c;
    }
    // Windows drops trailing spaces and dots from names. "Results: A/B." has become "Results_
    // A_B." by now and ends as "Results_ A_B".
    while (!out.empty() && (out.back() == ' ' || out.back() == '.'))
        out.pop_back();
    // An empty name, or one made of dots and spaces alone, still gives a usable file name.
    return out.empty() ? std::string("printout") : out;
}

// A job on paper: what is drawn is kept page by page and sent when the job ends.
class paper_surface : public surface {
public:
    // The page size is settled here because drawing code may ask for it long before the job is
    // sent. Throwing for a missing printer leaves no object behind, so the destructor does not run
    // and nothing is sent.
    paper_surface(std::string job_name, bool to_printer)
        : surface(std::move(job_name), true),
          to_printer_(to_printer),
          began_(QDateTime::currentDateTime()),
          exceptions_at_start_(std::uncaught_exceptions())
    {
        if (to_printer_) {
            const QPrinterInfo info = QPrinterInfo::defaultPrinter();
            if (info.isNull())
                throw print_error("There is no default printer to print \"" + drawing().job_name() + "\" on.");
            printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
            printer_->setDocName(QString::fromStdString(drawing().job_name()));
            const QRectF area = printer_->pageRect(QPrinter::Inch);
            width_in_ = area.width();
            height_in_ = area.height();
        } else {
            // These sizes have to agree with the Letter page less letter_margin_in that write_pdf
            // sets up, or drawings would not fit the printable area.
            width_in_ = letter_printable_width_in;
            height_in_ = letter_printable_height_in;
        }
    }

    // The job has to end here and not in the base destructor, where finish and the printer of this
    // class would already be gone. Comparing with the count taken at the start lets a job begun
    // while another exception was unwinding still print: 1 at the start and 1 now is normal, 2
    // means that this job was abandoned.
    ~paper_surface() override
    {
        if (ended())
            return;
        // An action that fails part way prints nothing of what it had drawn.
        if (std::uncaught_exceptions() > exceptions_at_start_)
            return;
        try {
            end_doc();
        } catch (const std::exception&) {
            // A destructor cannot report; callers that want to hear of a failure end
            // the job with end_doc().
        }
    }

    std::string destination() const override
    {
        if (to_printer_)
            return printer_->printerName().toStdString();
        // Before the PDF exists this is the folder it will go to, afterwards the file itself.
        return text_of(written_.empty() ? printouts_directory() : written_);
    }

protected:
    double page_width_in() const override { return width_in_; }
    double page_height_in() const override { return height_in_; }

    void finish() override
    {
        // Leaving early creates no empty PDF and keeps last_pdf as it was.
        if (drawing().empty())
            return;
        if (to_printer_)
            send_to_printer();
        else
            write_pdf();
    }

private:
    // Serves printer and PDF alike. The painter already stands on page 1 after begin, so newPage
    // is called from page 2 on: three pages make two calls.
    void render_all(QPainter& painter, QPagedPaintDevice& device, double dpi)
    {
        const render_resolution res{dpi, static_cast<double>(device.logicalDpiY()), paper_pen_dots_per_inch};
        for (int p = 1; p <= drawing().page_count(); ++p) {
            if (p > 1 && !device.newPage())
                throw print_error("Page " + std::to_string(p) + " of \"" + drawing().job_name()
                                  + "\" could not be started on " + destination() + ".");
            render_page(painter, drawing(), p, res);
        }
    }

    void send_to_printer()
    {
        QPainter painter;
        if (!painter.begin(printer_.get()))
            throw print_error("The printer " + destination() + " could not print \"" + drawing().job_name() + "\".");
        render_all(painter, *printer_, printer_->resolution());
        // end is called by hand because the painter's destructor would finish the job without
        // reporting a failure.
        if (!painter.end())
            throw print_error("The printer " + destination() + " could not finish \"" + drawing().job_name() + "\".");
    }

    std::filesystem::path choose_file()
    {
        const std::filesystem::path dir = printouts_directory();
        std::error_code ec;
        // Makes missing parent folders too. The return value is not used, as false can simply mean
        // that the folder was there already.
        std::filesystem::create_directories(dir, ec);
        if (ec || !std::filesystem::is_directory(dir))
            throw print_error("The folder " + shown_path(dir) + " for printouts cannot be made: " + ec.message());
        // Uses the time the job began, not the time it is written. Hyphens separate the time
        // because Windows refuses colons in file names.
        const std::string stem =
            began_.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")).toStdString() + "_" + file_safe(drawing().job_name());
        // The first file has no number. With stem.pdf and stem_2.pdf present, the loop settles on
        // stem_3.pdf.
        std::filesystem::path file = dir / path_of(stem + ".pdf");
        // Jobs begun in the same second under the same name (the pages of a bracket)
        // each get a file of their own.
        for (int n = 2; std::filesystem::exists(file); ++n)
            file = dir / path_of(stem + "_" + std::to_string(n) + ".pdf");
        return file;
    }

    void write_pdf()
    {
        const std::filesystem::path file = choose_file();
        {
            // The writer is declared before the painter so that it outlives it, also when an error
            // is thrown. Resolution and layout are set before painting begins, since the first
            // page takes them over.
            QPdfWriter writer(qpath(file));
            writer.setResolution(pdf_dpi);
            writer.setTitle(QString::fromStdString(drawing().job_name()));
            writer.setCreator(QStringLiteral("Quorvex"));
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                             QMarginsF(letter_margin_in, letter_margin_in, letter_margin_in,
                                                       letter_margin_in),
                                             QPageLayout::Inch));
            QPainter painter;
            if (!painter.begin(&writer))
                throw print_error("The printout " + shown_path(file) + " cannot be written.");
            render_all(painter, writer, pdf_dpi);
            if (!painter.end())
                throw print_error("The printout " + shown_path(file) + " could not be finished.");
        }
        std::error_code ec;
        // The writer has been destroyed by now, so the file is closed and its size is final. A
        // missing or empty file counts as a failure even if the painter reported none.
        if (!std::filesystem::exists(file, ec) || std::filesystem::file_size(file, ec) == 0 || ec)
            throw print_error("The printout " + shown_path(file) + " was not written.");
        // Reached on success alone, so after a failure last_pdf still names the earlier file.
        written_ = file;
        state().last_pdf = file;
    }

    bool to_printer_;
    QDateTime began_;
    int exceptions_at_start_;
    // Set exactly when to_printer_ is true; destination and send_to_printer use it without a test
    // for null.
    std::unique_ptr<QPrinter> printer_;
    double width_in_ = 0, height_in_ = 0;
    std::filesystem::path written_;
};

}  // namespace

// Affects later calls of begin_job; a surface already handed out keeps its kind.
void set_job_target(job_target target)
{
    state().target = target;
}

job_target current_job_target()
{
    return state().target;
}

bool default_printer_available()
{
    return !QPrinterInfo::defaultPrinter().isNull();
}

// Read when a PDF is written, not when its job begins, so a change also moves jobs still open. An
// empty path brings back the home directory.
void set_output_directory(const std::filesystem::path& dir)
{
    state().output_dir = dir;
}

std::filesystem::path output_directory()
{
    if (!state().output_dir.empty())
        return state().output_dir;
    return std::filesystem::path(QDir::homePath().toStdU16String());
}

std::filesystem::path printouts_directory()
{
    return output_directory() / "printouts";
}

std::filesystem::path last_pdf_file()
{
    return state().last_pdf;
}

std::unique_ptr<surface> begin_job(std::string_view job_name)
{
    std::string name(job_name);
    switch (state().target) {
    case job_target::recording: {
        auto s = std::make_unique<recording_surface>(name);
        state().recorded.push_back(s->shared_drawing());
        return s;
    }
    case job_target::printer:
        return std::make_unique<paper_surface>(name, true);
    case job_target::pdf:
        return std::make_unique<paper_surface>(name, false);
    // Leaves the switch for the return below, which looks for a default printer anew for each job.
    case job_target::automatic:
        break;
    }
    return std::make_unique<paper_surface>(name, default_printer_available());
}

void record_jobs()
{
    state().target = job_target::recording;
    state().recorded.clear();
}

// The list is a copy that shares the drawings, so it stays usable after the recordings are
// cleared.
std::vector<std::shared_ptr<const recording>> recorded_jobs()
{
    return state().recorded;
}

void clear_recorded_jobs()
{
    state().recorded.clear();
}

// previous_ has to be taken before record_jobs overwrites the target. There is one list for all
// scopes, so a nested scope empties that of the outer one.
recording_scope::recording_scope() : previous_(state().target)
{
    record_jobs();
}

recording_scope::~recording_scope()
{
    state().recorded.clear();
    state().target = previous_;
}

std::size_t recording_scope::count() const
{
    return state().recorded.size();
}

// The reference lasts as long as the recording is kept: clearing the list or ending the scope can
// end it. With two jobs recorded, index 2 throws.
const recording& recording_scope::job(std::size_t index) const
{
    const auto& jobs = state().recorded;
    if (index >= jobs.size())
        throw std::out_of_range("Only " + std::to_string(jobs.size()) + " print jobs were recorded; job "
                                + std::to_string(index) + " was asked for.");
    return *jobs[index];
}

const recording& recording_scope::last() const
{
    if (state().recorded.empty())
        throw std::out_of_range("No print job was recorded.");
    return *state().recorded.back();
}

}  // namespace print
