// Sequential text files and whole-file reads and writes.
#include <atomic>
#include <cerrno>
#include <exception>
#include <mutex>
#include <set>
#include <system_error>
#include <utility>

#include "platform/files/files.h"
#include "platform/files/native.h"

#ifndef _WIN32
#include <signal.h>
#include <unistd.h>
#else
#include <process.h>
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace files {
namespace {

constexpr std::string_view write_action = "Cannot write";

long process_id()
{
#ifdef _WIN32
    return _getpid();
#else
    return static_cast<long>(::getpid());
#endif
}

// Whether a process of that number runs now. One we may not signal runs too.
bool process_running(long long pid)
{
#ifdef _WIN32
    HANDLE h = ::OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
    if (!h) return ::GetLastError() == ERROR_ACCESS_DENIED;
    const bool running = ::WaitForSingleObject(h, 0) == WAIT_TIMEOUT;
    ::CloseHandle(h);
    return running;
#else
    if (pid <= 0) return true;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
#endif
}

// The temporary files this process's writers hold open now.
std::mutex open_temps_mutex;
std::set<std::filesystem::path>& open_temps()
{
    static std::set<std::filesystem::path> temps;
    return temps;
}

void hold_temp(const std::filesystem::path& p)
{
    const std::lock_guard<std::mutex> lock(open_temps_mutex);
    open_temps().insert(p);
}

void let_go_temp(const std::filesystem::path& p)
{
    const std::lock_guard<std::mutex> lock(open_temps_mutex);
    open_temps().erase(p);
}

// The writer's temporary files are named "." + the file's name + "." + the writing
// process's number + "-" + a counter + ".tmp". The process number of such a name, or -1
// for a name of any other form.
long long temp_owner(std::string_view name, std::string_view target)
{
    const std::string head = "." + std::string(target) + ".";
    if (name.size() <= head.size() + 4 || name.substr(0, head.size()) != head ||
        name.substr(name.size() - 4) != ".tmp")
        return -1;
    const std::string_view middle = name.substr(head.size(), name.size() - head.size() - 4);
    const std::size_t dash = middle.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash + 1 == middle.size() || dash > 10)
        return -1;
    for (std::size_t i = 0; i < middle.size(); ++i)
        if (i != dash && (middle[i] < '0' || middle[i] > '9'))
            return -1;
    return std::stoll(std::string(middle.substr(0, dash)));
}

// Removes what writers of this file left behind when their program ended half way (a
// kill, a crash, a power cut): the temporary files of its own name form whose process is
// no longer running, and this process's own that no writer holds. Another running
// program's file, and every other file, stay. Nothing here stops the writing.
void remove_stale_temps(const std::filesystem::path& target)
{
    const std::string target_name = detail::utf8_name(target.filename());
    const long long me = process_id();
    std::error_code ec;
    std::filesystem::directory_iterator it(target.parent_path(), ec);
    for (const std::filesystem::directory_iterator end; !ec && it != end; it.increment(ec)) {
        const long long owner = temp_owner(detail::utf8_name(it->path().filename()), target_name);
        if (owner < 0) continue;
        if (owner == me) {
            const std::lock_guard<std::mutex> lock(open_temps_mutex);
            if (open_temps().count(it->path())) continue;
        } else if (process_running(owner)) {
            continue;
        }
        std::error_code ignored;
        if (std::filesystem::is_regular_file(it->symlink_status(ignored)))
            std::filesystem::remove(it->path(), ignored);
    }
}

}  // namespace

std::string read_bytes(std::string_view windows_path)
{
    constexpr std::string_view action = "Cannot read";
    const std::filesystem::path p = detail::resolve(windows_path, action);
    std::error_code ec;
    if (std::filesystem::is_directory(p, ec)) detail::fail(action, windows_path, "it is a directory");
    int err = 0;
    std::FILE* f = detail::open_file(p, "rb", err);
    if (!f) detail::fail(action, windows_path, detail::reason_errno(err));
    // Read in one piece at the size the file has now, then on for whatever it gained.
    std::string bytes;
    const auto size = std::filesystem::file_size(p, ec);
    if (!ec && size > 0) {
        bytes.resize(static_cast<std::size_t>(size));
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
    }
    char buf[65536];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
    const bool failed = std::ferror(f) != 0;
    const int e = errno;
    std::fclose(f);
    if (failed) detail::fail(action, windows_path, detail::reason_errno(e ? e : EIO));
    return bytes;
}

std::vector<std::string> read_lines(std::string_view windows_path)
{
    const std::string bytes = read_bytes(windows_path);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') continue;
        lines.push_back(from_cp1252(std::string_view(bytes).substr(start, i - start)));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < bytes.size()) lines.push_back(from_cp1252(std::string_view(bytes).substr(start)));
    return lines;
}

std::string text_file_bytes(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& l : lines) bytes += to_cp1252(l) + "\r\n";
    return bytes;
}

void write_lines(std::string_view windows_path, const std::vector<std::string>& lines)
{
    write_bytes(windows_path, text_file_bytes(lines));
}

void write_bytes(std::string_view windows_path, std::string_view bytes)
{
    text_writer w(windows_path);
    w.write_raw(bytes);
    w.close();
}

text_writer::text_writer(std::string_view windows_path, mode how) : path_(windows_path)
{
    target_ = detail::resolve(windows_path, write_action);
    std::error_code ec;
    if (std::filesystem::is_symlink(target_, ec)) {
        // Replace the file the link points to, not the link.
        const std::filesystem::path real = std::filesystem::weakly_canonical(target_, ec);
        if (!ec) target_ = real;
    }
    if (std::filesystem::is_directory(target_, ec)) detail::fail(write_action, path_, "it is a directory");
    const std::filesystem::path dir = target_.parent_path();
    if (!std::filesystem::is_directory(dir, ec)) detail::fail(write_action, path_, "path not found");

    const bool existed = std::filesystem::exists(target_, ec);
    int err = 0;
    if (existed) {
        // The old file must be one we may write (a read-only file is refused as it would be
        // on open), although the new contents go to a temporary file first.
        std::FILE* probe = detail::open_file(target_, "ab", err);
        if (!probe) detail::fail(write_action, path_, detail::reason_errno(err));
        std::fclose(probe);
    }

    remove_stale_temps(target_);
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100 && !f_; ++attempt) {
        temp_ = dir / detail::fs_path("." + detail::utf8_name(target_.filename()) + "." +
                                      std::to_string(process_id()) + "-" + std::to_string(counter++) + ".tmp");
        f_ = detail::open_file(temp_, "wxb", err);
        if (!f_ && err != EEXIST) break;
    }
    if (!f_) detail::fail(write_action, path_, detail::reason_errno(err));
    hold_temp(temp_);

    if (how == mode::append && existed) {
        try {
            write_raw(read_bytes(windows_path));
        } catch (...) {
            discard();
            throw;
        }
    }
}

text_writer::~text_writer() { discard(); }

void text_writer::write_raw(std::string_view bytes)
{
    if (!f_) detail::fail(write_action, path_, "the file is closed");
    if (std::fwrite(bytes.data(), 1, bytes.size(), f_) != bytes.size())
        detail::fail(write_action, path_, detail::reason_errno(errno ? errno : EIO));
}

void text_writer::write(std::string_view utf8) { write_raw(to_cp1252(utf8)); }

void text_writer::line(std::string_view utf8)
{
    write(utf8);
    write_raw("\r\n");
}

void text_writer::close()
{
    if (!f_) detail::fail(write_action, path_, "the file is closed");
    const bool flushed = detail::flush_to_disk(f_);
    int e = errno;
    const bool closed = std::fclose(std::exchange(f_, nullptr)) == 0;
    if (flushed && !closed) e = errno;
    std::error_code ec;
    if (!flushed || !closed) {
        std::filesystem::remove(temp_, ec);
        let_go_temp(temp_);
        detail::fail(write_action, path_, detail::reason_errno(e ? e : EIO));
    }
    const std::filesystem::file_status old = std::filesystem::status(target_, ec);
    if (!ec && std::filesystem::exists(old)) std::filesystem::permissions(temp_, old.permissions(), ec);
    std::filesystem::rename(temp_, target_, ec);
    let_go_temp(temp_);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temp_, ignored);
        detail::fail(write_action, path_, detail::reason(ec));
    }
}

void text_writer::discard() noexcept
{
    if (!f_) return;
    std::fclose(std::exchange(f_, nullptr));
    std::error_code ignored;
    std::filesystem::remove(temp_, ignored);
    let_go_temp(temp_);
}

}  // namespace files
