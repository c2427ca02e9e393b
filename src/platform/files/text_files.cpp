// Sequential text files and whole-file reads and writes.
#include <atomic>
#include <cerrno>
#include <exception>
#include <system_error>
#include <utility>

#include "platform/files/files.h"
#include "platform/files/native.h"

#ifndef _WIN32
#include <unistd.h>
#else
#include <process.h>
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
    std::string bytes;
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

void write_lines(std::string_view windows_path, const std::vector<std::string>& lines)
{
    text_writer w(windows_path);
    for (const std::string& l : lines) w.line(l);
    w.close();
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

    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100 && !f_; ++attempt) {
        temp_ = dir / detail::fs_path("." + detail::utf8_name(target_.filename()) + "." +
                                      std::to_string(process_id()) + "-" + std::to_string(counter++) + ".tmp");
        f_ = detail::open_file(temp_, "wxb", err);
        if (!f_ && err != EEXIST) break;
    }
    if (!f_) detail::fail(write_action, path_, detail::reason_errno(err));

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
        detail::fail(write_action, path_, detail::reason_errno(e ? e : EIO));
    }
    const std::filesystem::file_status old = std::filesystem::status(target_, ec);
    if (!ec && std::filesystem::exists(old)) std::filesystem::permissions(temp_, old.permissions(), ec);
    std::filesystem::rename(temp_, target_, ec);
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
}

}  // namespace files
