/*
 * Gives the folder one set of host file helpers for both platforms: names cross as UTF-8, offsets
 * are 64-bit, and a system error number becomes a short reason. A program path passes through
 * resolve() to a host path, open_file() makes a C stream of it, and the seek, length and flush
 * helpers work on that stream. The stream helpers only report failure by their result; fail() is
 * what turns a reason into a files::error.
 */
#include "platform/files/native.h"

#include <cerrno>

#include "platform/files/files.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace files::detail {

std::filesystem::path fs_path(std::string_view utf8)
{
#ifdef _WIN32
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
#else
    return std::filesystem::path(std::string(utf8));
#endif
}

std::string utf8_name(const std::filesystem::path& p)
{
    const std::u8string u = p.u8string();
    return std::string(u.begin(), u.end());
}

std::string reason_errno(int e)
{
    switch (e) {
    case ENOENT: return "not found";
    case ENOTDIR: return "path not found";
    case EACCES:
    case EPERM: return "access denied";
    case EROFS: return "the medium is read-only";
    case ENOSPC: return "the disk is full";
    case EISDIR: return "it is a directory";
    case EEXIST: return "it already exists";
    case EBUSY:
    case ETXTBSY: return "it is in use";
    case ENAMETOOLONG: return "the name is too long";
    default: return std::generic_category().message(e);
    }
}

std::string reason(std::error_code ec)
{
    if (ec.category() == std::generic_category() || ec.category() == std::system_category())
        return reason_errno(ec.value());
    return ec.message();
}

void fail(std::string_view action, std::string_view path, const std::string& why)
{
    throw error(std::string(action) + " " + std::string(path) + ": " + why, std::string(path));
}

std::filesystem::path resolve(std::string_view windows_path, std::string_view action)
{
    // host_path gives an empty path for an empty name and does not throw, so that case has to be
    // refused here.
    if (windows_path.empty()) fail(action, windows_path, "no file name given");
    try {
        return host_path(windows_path);
    } catch (const error& e) {
        // host_path names the fault; keep the action's wording.
        const std::string& m = e.what();
        // The last ": " is taken because the path may hold a colon too. The colon that ends the
        // bad-name message has no blank after it, so it is not matched.
        const std::size_t colon = m.rfind(": ");
        fail(action, windows_path, colon == std::string::npos ? m : m.substr(colon + 2));
    }
}

std::FILE* open_file(const std::filesystem::path& p, const char* mode, int& err)
{
    errno = 0;
#ifdef _WIN32
    std::wstring wmode(mode, mode + std::char_traits<char>::length(mode));
    std::FILE* f = _wfopen(p.c_str(), wmode.c_str());
#else
    std::FILE* f = std::fopen(p.c_str(), mode);
#endif
    // A failed open always gives a nonzero err: errno was cleared first, and EIO stands in when
    // the library set nothing.
    err = f ? 0 : (errno ? errno : EIO);
    return f;
}

bool seek(std::FILE* f, std::int64_t pos)
{
#ifdef _WIN32
    return _fseeki64(f, pos, SEEK_SET) == 0;
#else
    return fseeko(f, static_cast<off_t>(pos), SEEK_SET) == 0;
#endif
}

// Leaves the stream positioned at its end, so a caller must seek before it reads or writes. Gives
// -1 on failure.
std::int64_t length_of(std::FILE* f)
{
#ifdef _WIN32
    if (_fseeki64(f, 0, SEEK_END) != 0) return -1;
    return _ftelli64(f);
#else
    if (fseeko(f, 0, SEEK_END) != 0) return -1;
    return static_cast<std::int64_t>(ftello(f));
#endif
}

bool flush_to_disk(std::FILE* f)
{
    // The C buffer has to be emptied first, since the system call below covers only bytes the
    // system already has.
    if (std::fflush(f) != 0) return false;
#ifdef _WIN32
    return _commit(_fileno(f)) == 0;
#else
    return ::fsync(fileno(f)) == 0;
#endif
}

}  // namespace files::detail
