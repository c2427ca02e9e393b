// Print jobs: recorded in tests, written as PDF files when there is no printer.
#include "platform/print/jobs.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Runs a poppler tool on a file and gives back what it wrote.
std::string run_tool(const QString& tool, const QStringList& args)
{
    QProcess proc;
    proc.start(tool, args);
    // The order matters: the exit code means something only once the tool has started and
    // finished. Starting may take 10 seconds and the run 30.
    if (!proc.waitForStarted(10000) || !proc.waitForFinished(30000) || proc.exitCode() != 0)
        throw std::runtime_error(tool.toStdString() + " failed: " + proc.readAllStandardError().toStdString());
    return proc.readAllStandardOutput().toStdString();
}

std::string pdf_text(const fs::path& file)
{
    // The final "-" sends the text to standard output, where run_tool collects it, and -layout
    // keeps words placed as on the page.
    return run_tool("pdftotext", {"-layout", QString::fromStdString(file.string()), "-"});
}

int pdf_pages(const fs::path& file)
{
    const std::string info = run_tool("pdfinfo", {QString::fromStdString(file.string())});
    const auto at = info.find("Pages:");
    if (at == std::string::npos)
        throw std::runtime_error("pdfinfo gave no page count");
    // Skips the six characters of "Pages:"; stoi passes over the blanks and stops after the
    // number.
    return std::stoi(info.substr(at + 6));
}

// Gives an empty list for a missing folder, so a test can ask for printouts when none were made.
// The paths are sorted because a directory is read in no fixed order.
std::vector<fs::path> files_in(const fs::path& dir)
{
    std::vector<fs::path> out;
    if (fs::exists(dir))
        for (const auto& e : fs::directory_iterator(dir))
            out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

// Sends jobs to PDF files under a temporary output directory.
class pdf_jobs : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        // The target must be read before it is changed, since TearDown puts this value back.
        previous_ = print::current_job_target();
        print::set_job_target(print::job_target::pdf);
        print::set_output_directory(root());
    }
    void TearDown() override
    {
        // Target and output directory are shared by the whole program, so later tests would
        // otherwise print into a folder that is gone.
        print::set_job_target(previous_);
        print::set_output_directory({});
    }
    fs::path root() const { return fs::path(dir_.path().toStdString()); }
    fs::path printouts() const { return root() / "printouts"; }

private:
    QTemporaryDir dir_;
    // TearDown runs even when SetUp stops at its assertion, and then restores this value.
    print::job_target previous_ = print::job_target::automatic;
};

TEST_F(pdf_jobs, a_job_becomes_a_readable_pdf_named_by_date_time_and_job)
{
    auto p = print::begin_job("Events Listing");
    p->inches();
    p->font("Times New Roman", 12);
    p->new_line();
    p->at(2.6, p->y());
    p->line_text("Spring Open 2024");
    // Drawing need not go down the page: this is placed above the text already printed.
    p->at(0.6, 1.0);
    p->text("07");
    p->at(1.5, 1.0);
    p->line_text("Open Singles");
    p->line(0.5, 1.5, 7.5, 1.5);
    p->end_doc();

    const auto files = files_in(printouts());
    ASSERT_EQ(files.size(), 1u);
    // The file found on disk, the last file reported and the job's own destination must be the
    // same.
    EXPECT_EQ(print::last_pdf_file(), files[0]);
    EXPECT_EQ(p->destination(), files[0].string());
    const std::string name = files[0].filename().string();
    // yyyy-MM-dd_HH-mm-ss_<job>.pdf
    ASSERT_EQ(name.size(), 20 + std::string("Events Listing.pdf").size()) << name;
    // The date and time take 19 characters and an underscore follows, so the job name starts at
    // 20; the marks checked here are at 4, 7 and 10.
    EXPECT_EQ(name.substr(4, 1) + name.substr(7, 1) + name.substr(10, 1), "--_");
    EXPECT_EQ(name.substr(20), "Events Listing.pdf");

    const std::string text = pdf_text(files[0]);
    EXPECT_NE(text.find("Spring Open 2024"), std::string::npos) << text;
    EXPECT_NE(text.find("Open Singles"), std::string::npos) << text;
    EXPECT_EQ(pdf_pages(files[0]), 1);
}

TEST_F(pdf_jobs, lines_that_overflow_the_page_continue_on_a_second_page)
{
    {
        auto p = print::begin_job("Player List");
        p->font("Courier New", 10);
        for (int i = 1; i <= 100; ++i)
            p->line_text("Player " + std::to_string(i));
        // Read while the job is still open: the page break comes as the lines are printed, not at
        // the end.
        EXPECT_EQ(p->page(), 2);
        // Ended by going out of use, as when a report returns.
    }
    const auto files = files_in(printouts());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(pdf_pages(files[0]), 2);
    const std::string text = pdf_text(files[0]);
    const auto feed = text.find('\f');
    ASSERT_NE(feed, std::string::npos);
    // The form feed separates the pages in the extracted text. The line break in the search keeps
    // "Player 1" from matching "Player 10" or "Player 100".
    EXPECT_LT(text.find("Player 1\n"), feed);
    EXPECT_GT(text.find("Player 100"), feed);
}

TEST_F(pdf_jobs, jobs_of_one_name_in_one_second_get_files_of_their_own)
{
    // The three jobs normally fall within one second and so share date, time and name; without a
    // further distinction one file would replace another.
    for (int page = 1; page <= 3; ++page) {
        auto p = print::begin_job("Bracket");
        p->line_text("Page " + std::to_string(page));
        p->end_doc();
    }
    EXPECT_EQ(files_in(printouts()).size(), 3u);
}

TEST_F(pdf_jobs, nothing_is_written_for_an_empty_or_abandoned_job)
{
    // Ended properly, but with nothing drawn on it.
    print::begin_job("Nothing drawn")->end_doc();
    try {
        auto p = print::begin_job("Fails half way");
        p->line_text("first half");
        // The job goes out of scope because of an exception and is dropped, whereas the player
        // list above went out of scope normally and was written.
        throw std::runtime_error("table in use");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(files_in(printouts()).empty());
}

TEST_F(pdf_jobs, a_folder_that_cannot_be_made_is_reported_at_the_end_of_the_job)
{
    // The output directory is a file, so no printouts folder can be made under it.
    const fs::path blocker = root() / "plain file";
    // The stream is a temporary object and closes at the end of this statement, so the file is
    // there before it is used as a directory.
    std::ofstream(blocker) << "x";
    print::set_output_directory(blocker);
    auto p = print::begin_job("Finance Report");
    p->line_text("Total");
    try {
        // Starting the job and drawing on it succeed; the folder is first missed here, and the
        // message must name the path.
        p->end_doc();
        FAIL() << "the failure was not reported";
    } catch (const print::print_error& e) {
        EXPECT_NE(std::string(e.what()).find("plain file"), std::string::npos) << e.what();
    }
}

TEST(recorded_jobs, begin_job_hands_out_recordings_while_a_scope_lasts)
{
    const auto before = print::current_job_target();
    {
        // While this scope lasts, begin_job gives recordings, so no output directory is needed.
        print::recording_scope rec;
        EXPECT_EQ(print::current_job_target(), print::job_target::recording);
        EXPECT_THROW(rec.last(), std::out_of_range);
        for (const char* name : {"Check-In Report", "Finance Report"}) {
            auto p = print::begin_job(name);
            p->line_text(name);
            p->end_doc();
        }
        {
            auto p = print::begin_job("Not ended");
            p->line_text("dropped without end_doc");
        }
        // The handles are gone, yet their recordings can still be read through the scope. The job
        // that was never ended counts as well.
        ASSERT_EQ(rec.count(), 3u);
        EXPECT_EQ(rec.job(0).job_name(), "Check-In Report");
        EXPECT_EQ(rec.job(1).all_lines(), std::vector<std::string>{"Finance Report"});
        EXPECT_TRUE(rec.job(1).ended());
        EXPECT_FALSE(rec.last().ended());  // a test can tell that a report left its job open
        EXPECT_EQ(print::recorded_jobs().size(), 3u);
        EXPECT_THROW(rec.job(3), std::out_of_range);
    }
    // The end of the scope brings back the earlier target and discards the recordings, so none
    // reach the next test.
    EXPECT_EQ(print::current_job_target(), before);
    EXPECT_TRUE(print::recorded_jobs().empty());
}

}  // namespace
