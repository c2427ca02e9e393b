#pragma once
// A file or directory made read-only for a while, as the system enforces it on every
// user: its write permissions taken away, and, where the tests run with rights that
// ignore permissions, the system's immutable flag set as well. Given back when the scope
// ends.
#include <filesystem>
#include <fstream>
#include <system_error>

#ifdef __linux__
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

class read_only_scope {
public:
    explicit read_only_scope(std::filesystem::path p) : path_(std::move(p))
    {
        std::error_code ec;
        before_ = std::filesystem::status(path_, ec).permissions();
        std::filesystem::permissions(path_,
                                     std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                         std::filesystem::perms::others_write,
                                     std::filesystem::perm_options::remove, ec);
        if (!writable())
            return;
        set_immutable(true);
        immutable_ = !writable();
    }
    ~read_only_scope() { release(); }
    read_only_scope(const read_only_scope&) = delete;
    read_only_scope& operator=(const read_only_scope&) = delete;

    // False when nothing here keeps this process from writing the file (the test then
    // has nothing to show).
    bool holds() const { return !writable(); }

    void release()
    {
        if (path_.empty())
            return;
        if (immutable_)
            set_immutable(false);
        std::error_code ec;
        std::filesystem::permissions(path_, before_, ec);
        path_.clear();
    }

private:
    bool writable() const
    {
        std::error_code ec;
        if (std::filesystem::is_directory(path_, ec)) {
#ifdef __linux__
            return ::access(path_.c_str(), W_OK) == 0;
#else
            return true;
#endif
        }
        return std::ofstream(path_, std::ios::app).is_open();
    }

    void set_immutable(bool on) const
    {
#ifdef __linux__
        const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return;
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            (void)::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        ::close(fd);
#else
        (void)on;
#endif
    }

    std::filesystem::path path_;
    std::filesystem::perms before_ = std::filesystem::perms::unknown;
    bool immutable_ = false;
};
