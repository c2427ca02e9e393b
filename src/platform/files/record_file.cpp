// Random-access files of fixed-length records.
#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

#include "platform/files/files.h"
#include "platform/files/native.h"

namespace files {

record_file::record_file(std::string_view windows_path, long record_len, access how)
    : path_(windows_path), record_len_(record_len), writable_(how == access::read_write)
{
    constexpr std::string_view action = "Cannot open";
    if (record_len <= 0) detail::fail(action, windows_path, "bad record length");
    const std::filesystem::path p = detail::resolve(windows_path, action);
    std::error_code ec;
    // Asked before opening, because some systems let a directory be opened for reading and fail
    // only at the first read.
    if (std::filesystem::is_directory(p, ec)) detail::fail(action, windows_path, "it is a directory");
    int err = 0;
    if (!writable_) {
        f_ = detail::open_file(p, "rb", err);
    } else {
        // Tried first because "w+b" empties a file that exists. Only a file that is not found
        // leads to creating one; other errors are reported as they are.
        f_ = detail::open_file(p, "r+b", err);
        if (!f_ && err == ENOENT) {
            // Tells a missing folder from a missing file, as both give ENOENT.
            if (!std::filesystem::is_directory(p.parent_path(), ec)) detail::fail(action, windows_path, "path not found");
            f_ = detail::open_file(p, "w+b", err);  // created empty when missing
        }
    }
    if (!f_) detail::fail(action, windows_path, detail::reason_errno(err));
}

record_file::~record_file()
{
    // A failure here goes unreported; call close() to learn of one.
    if (f_) std::fclose(f_);
}

record_file::record_file(record_file&& other) noexcept
    : f_(std::exchange(other.f_, nullptr)),
      path_(std::move(other.path_)),
      record_len_(other.record_len_),
      writable_(other.writable_),
      block_(std::move(other.block_)),
      block_start_(other.block_start_)
{
}

record_file& record_file::operator=(record_file&& other) noexcept
{
    if (this != &other) {
        // The stream held so far is closed before the other one is taken over, or it would leak.
        if (f_) std::fclose(f_);
        f_ = std::exchange(other.f_, nullptr);
        path_ = std::move(other.path_);
        record_len_ = other.record_len_;
        writable_ = other.writable_;
        block_ = std::move(other.block_);
        block_start_ = other.block_start_;
    }
    return *this;
}

void record_file::close()
{
    // Without this, read_byte could still answer from the block after the file is closed.
    block_.clear();
    if (!f_) return;
    // The pointer is cleared even when fclose fails, because the stream is gone either way and
    // must not be closed again by the destructor.
    const int rc = std::fclose(std::exchange(f_, nullptr));
    if (rc != 0) detail::fail("Cannot close", path_, detail::reason_errno(errno));
}

// Moves the stream position to the end although it is const, so read, write and read_byte seek
// after calling it. It also refuses a closed file on their behalf.
std::int64_t record_file::size() const
{
    if (!f_) detail::fail("Cannot read", path_, "the file is closed");
    const std::int64_t n = detail::length_of(f_);
    if (n < 0) detail::fail("Cannot read", path_, detail::reason_errno(errno));
    return n;
}

long record_file::record_count() const
{
    const std::int64_t n = size();
    // Rounds up: 250 bytes in records of 100 give (250 + 99) / 100 = 3, and an empty file gives 0.
    return static_cast<long>((n + record_len_ - 1) / record_len_);
}

std::string record_file::read(long n)
{
    if (n < 1) detail::fail("Cannot read", path_, "bad record number " + std::to_string(n));
    // Widened before multiplying, since long has 32 bits on some hosts and the offset could
    // overflow it.
    const std::int64_t at = static_cast<std::int64_t>(n - 1) * record_len_;
    std::string bytes(static_cast<std::size_t>(record_len_), '\0');
    if (at >= size()) return bytes;
    if (!detail::seek(f_, at)) detail::fail("Cannot read", path_, detail::reason_errno(errno));
    // A short count is no error: record 3 of a 250-byte file with length 100 gets 50 bytes and
    // keeps 50 zero bytes.
    std::fread(bytes.data(), 1, bytes.size(), f_);
    if (std::ferror(f_)) {
        std::clearerr(f_);
        detail::fail("Cannot read", path_, detail::reason_errno(errno ? errno : EIO));
    }
    return bytes;  // the part past the end stays zero bytes
}

void record_file::write(long n, std::string_view bytes)
{
    constexpr std::string_view action = "Cannot write";
    if (!writable_) detail::fail(action, path_, "the file is open for reading only");
    if (n < 1) detail::fail(action, path_, "bad record number " + std::to_string(n));
    const std::int64_t at = static_cast<std::int64_t>(n - 1) * record_len_;
    const std::int64_t end = size();
    block_.clear();  // bytes read ahead may be stale now
    std::string record(bytes.substr(0, static_cast<std::size_t>(record_len_)));
    record.resize(static_cast<std::size_t>(record_len_), '\0');
    bool ok = true;
    // With length 100 and a file of 250 bytes, writing record 5 starts at 400, so 150 zero bytes
    // go in first; they also complete the partial record 3.
    if (at > end) {  // fill the records between with zero bytes
        ok = detail::seek(f_, end);
        const std::string zeros(static_cast<std::size_t>(at - end), '\0');
        ok = ok && std::fwrite(zeros.data(), 1, zeros.size(), f_) == zeros.size();
    }
    // C requires a seek between reading and writing on one stream, so this is needed even when the
    // position is already right.
    ok = ok && detail::seek(f_, at);
    ok = ok && std::fwrite(record.data(), 1, record.size(), f_) == record.size();
    ok = ok && std::fflush(f_) == 0;
    if (!ok) {
        // errno is saved before further calls can change it. The error flag is cleared so that a
        // later read does not take it for its own failure.
        const int e = errno ? errno : EIO;
        std::clearerr(f_);
        detail::fail(action, path_, detail::reason_errno(e));
    }
}

int record_file::read_byte(std::int64_t pos)
{
    if (pos < 1) detail::fail("Cannot read", path_, "bad position " + std::to_string(pos));
    const std::int64_t at = pos - 1;
    // A hit is answered without touching the file, so a change made through another handle stays
    // unseen until the block is replaced.
    if (at >= block_start_ && at < block_start_ + static_cast<std::int64_t>(block_.size()))
        return static_cast<unsigned char>(block_[static_cast<std::size_t>(at - block_start_)]);
    const std::int64_t end = size();
    if (at >= end) return -1;
    constexpr std::int64_t block_len = 65536;
    // The block is cut at the end of the file: with 70000 bytes, position 1 loads 65536 and
    // position 65537 loads the last 4464.
    block_.assign(static_cast<std::size_t>(std::min(block_len, end - at)), '\0');
    block_start_ = at;
    bool ok = detail::seek(f_, at);
    ok = ok && std::fread(block_.data(), 1, block_.size(), f_) == block_.size();
    if (!ok) {
        const int e = errno ? errno : EIO;
        std::clearerr(f_);
        // A failed read must not leave its zero-filled block behind, or the next call would return
        // those zeros as data.
        block_.clear();
        detail::fail("Cannot read", path_, detail::reason_errno(e));
    }
    // Without the cast a byte 0xFF could come out as -1, which means the end of the file.
    return static_cast<unsigned char>(block_[0]);
}

}  // namespace files
