#pragma once
// Print jobs: how a report obtains a surface for paper.
//
//   auto p = print::begin_job("Events Listing");
//   p->font("Times New Roman", 12);
//   p->inches();
//   p->at(2.6, 0.2);
//   p->line_text("My tournament");
//   p->end_doc();
//
// A job goes to the system's default printer when one is configured, otherwise to a PDF
// file in the folder "printouts" of the output directory, named by the date and time the
// job began and the job's name. The job is sent when it ends (end_doc, or the surface is
// destroyed in the normal course); a job abandoned by an error thrown through it sends
// nothing. A job on which nothing was drawn sends nothing either.
//
// Tests make begin_job hand out recording surfaces (recording_scope) and read the
// finished jobs back.
#include "platform/print/surface.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace print {

enum class job_target {
    automatic,  // the default printer when there is one, else a PDF file
    printer,    // the default printer (begin_job throws print_error when there is none)
    pdf,        // a PDF file in the printouts folder
    recording,  // a recording surface, kept for recorded_jobs()
};

void set_job_target(job_target target);
job_target current_job_target();

// True when the system has a default printer.
bool default_printer_available();

// The directory whose folder "printouts" receives the PDF files (the program sets the
// tournament data directory). Until it is set, the user's home directory.
void set_output_directory(const std::filesystem::path& dir);
std::filesystem::path output_directory();
std::filesystem::path printouts_directory();  // output_directory() / "printouts"
// The PDF file most recently written, or an empty path.
std::filesystem::path last_pdf_file();

std::unique_ptr<surface> begin_job(std::string_view job_name);

// Makes begin_job hand out recording surfaces from now on and forgets earlier
// recordings.
void record_jobs();
// The jobs begun while recording, oldest first (each still growing while its surface
// is in use).
std::vector<std::shared_ptr<const recording>> recorded_jobs();
void clear_recorded_jobs();

// Records every job begun during its lifetime; afterwards the earlier target is back.
class recording_scope {
public:
    recording_scope();
    ~recording_scope();
    recording_scope(const recording_scope&) = delete;
    recording_scope& operator=(const recording_scope&) = delete;

    std::size_t count() const;
    const recording& job(std::size_t index) const;  // std::out_of_range past the end
    const recording& last() const;                  // std::out_of_range when none

private:
    job_target previous_;
};

}  // namespace print
