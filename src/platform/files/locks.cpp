#include "platform/files/files.h"

#include <utility>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace files {

namespace {
// Hidden, so the lock never shows in the file lists of the screens.
constexpr const char* lock_name = ".quorvex.lck";
}

directory_lock::~directory_lock() { release(); }

directory_lock::directory_lock(directory_lock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), dir_(std::move(other.dir_))
{
    other.dir_.clear();
}

directory_lock& directory_lock::operator=(directory_lock&& other) noexcept
{
    if (this != &other) {
        release();
        fd_ = std::exchange(other.fd_, -1);
        dir_ = std::move(other.dir_);
        other.dir_.clear();
    }
    return *this;
}

void directory_lock::release() noexcept
{
#ifndef _WIN32
    if (fd_ >= 0)
        ::close(fd_);
#endif
    fd_ = -1;
    dir_.clear();
}

bool directory_lock::hold(std::string_view windows_dir)
{
    release();
    std::filesystem::path dir;
    try {
        dir = host_path(windows_dir);
    } catch (const error&) {
        return true;
    }
#ifndef _WIN32
    const std::filesystem::path file = dir / lock_name;
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return true;
    // flock belongs to the open file, not the process: a second hold within this
    // program on the same directory is refused as another program's would be.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    dir_ = dir;
#endif
    return true;
}

bool directory_lock::held_elsewhere(std::string_view windows_dir)
{
    std::filesystem::path dir;
    try {
        dir = host_path(windows_dir);
    } catch (const error&) {
        return false;
    }
#ifndef _WIN32
    // Opened as it stands, never made: a lock file only a holder leaves behind.
    const int fd = ::open((dir / lock_name).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
#else
    return false;
#endif
}

}  // namespace files
