// Existence, length, delete, directory creation and directory listings.
#include <algorithm>
#include <cerrno>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "platform/files/files.h"
#include "platform/files/native.h"
#include "platform/text/collation.h"
#include "platform/text/strings.h"
#include "platform/text/utf8.h"

namespace files {
namespace {

// Turns UTF-8 bytes into one entry per character, so that "?" in a pattern takes a whole character
// and not one byte: "é" is two bytes but one entry. The loop moves on by the size decode_utf8
// reports, so that size must be at least one.
std::u32string code_points(std::string_view s)
{
    std::u32string out;
    for (std::size_t pos = 0; pos < s.size();) {
        const text::utf8_char c = text::decode_utf8(s, pos);
        out += c.code;
        pos += c.size;
    }
    return out;
}

// "*" any run, "?" exactly one character.
bool wildcard_match(std::u32string_view pat, std::u32string_view name)
{
    // p and n walk the pattern and the name; star is the place of the latest "*" and resume the
    // name position where its run ends. "A*C" against "ABCC": the run starts empty, "C" fails on
    // "B" and the run grows to "B"; then "C" matches but a "C" is left over, so the run grows to
    // "BC" and the last "C" ends both.
    std::size_t p = 0, n = 0, star = std::u32string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pat.size() && (pat[p] == U'?' || pat[p] == name[n])) {
            ++p, ++n;
        } else if (p < pat.size() && pat[p] == U'*') {
            star = p++;
            resume = n;
        } else if (star != std::u32string_view::npos) {
            // Remembering the latest star is enough: an earlier one needs no longer run, since the
            // later star can take up those characters itself.
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pat.size() && pat[p] == U'*') ++p;
    // The name is used up here; whatever the pattern still holds after its trailing stars would
    // need characters that are not there.
    return p == pat.size();
}

// Upper-casing both sides makes the match ignore case, and an empty pattern stands for "*".
bool matches(std::string_view pattern, std::string_view name)
{
    const std::u32string pat = code_points(text::upper(pattern.empty() ? "*" : pattern));
    const std::u32string nm = code_points(text::upper(name));
    if (wildcard_match(pat, nm)) return true;
    // "name.*" also matches "name" without extension, as "*.*" matches every file.
    if (pat.size() >= 2 && pat.ends_with(U".*") && nm.find(U'.') == std::u32string::npos)
        return wildcard_match(std::u32string_view(pat).substr(0, pat.size() - 2), nm);
    return false;
}

enum class kind { files, directories };

// Returns bare names without their folder, sorted because a directory iterator promises no order.
// The pattern counts for files and is ignored for directories.
std::vector<std::string> list(std::string_view dir, std::string_view pattern, kind what)
{
    const std::filesystem::path p = detail::resolve(dir, "Cannot read directory");
    std::error_code ec;
    std::filesystem::directory_iterator it(p, ec);
    if (ec) detail::fail("Cannot read directory", dir, detail::reason(ec));
    std::vector<std::string> names;
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (ec) detail::fail("Cannot read directory", dir, detail::reason(ec));
        const std::string n = detail::utf8_name(it->path().filename());
        // Skipping dot names also keeps out the temporary files that text_writer holds beside its
        // target while it writes.
        if (n.empty() || n.front() == '.') continue;
        // A separate error code: an entry whose type cannot be read is passed over, and the
        // listing goes on.
        std::error_code type_ec;
        const bool wanted = what == kind::files ? it->is_regular_file(type_ec) : it->is_directory(type_ec);
        if (!wanted || type_ec) continue;
        if (what == kind::files && !matches(pattern, n)) continue;
        names.push_back(n);
    }
    // A failed increment turns the iterator into the end iterator, so the loop stops and the error
    // is seen here. Without this test a partial list would pass for a complete one.
    if (ec) detail::fail("Cannot read directory", dir, detail::reason(ec));
    std::sort(names.begin(), names.end(), text::name_order);
    return names;
}

}  // namespace

bool exists(std::string_view windows_path)
{
    if (windows_path.empty()) return false;
    try {
        const std::filesystem::path p = host_path(windows_path);
        std::error_code ec;
        const std::filesystem::file_status st = std::filesystem::status(p, ec);
        if (ec) return false;
        if (std::filesystem::is_directory(st)) return true;
        // Devices, pipes and the like count as absent.
        if (!std::filesystem::is_regular_file(st)) return false;
        (void)std::filesystem::file_size(p, ec);
        return !ec;
    } catch (...) {
        return false;  // the one place where every failure simply means "not there"
    }
}

std::uintmax_t file_length(std::string_view windows_path)
{
    const std::filesystem::path p = detail::resolve(windows_path, "Cannot read the length of");
    std::error_code ec;
    if (std::filesystem::is_directory(p, ec))
        detail::fail("Cannot read the length of", windows_path, "it is a directory");
    const std::uintmax_t n = std::filesystem::file_size(p, ec);
    if (ec) detail::fail("Cannot read the length of", windows_path, detail::reason(ec));
    return n;
}

void remove_file(std::string_view windows_path)
{
    constexpr std::string_view action = "Cannot delete";
    const std::filesystem::path p = detail::resolve(windows_path, action);
    std::error_code ec;
    // symlink_status looks at a link itself, so a link is deleted rather than the file it points
    // to, and a broken link can be deleted too.
    const std::filesystem::file_status st = std::filesystem::symlink_status(p, ec);
    if (ec || !std::filesystem::exists(st)) detail::fail(action, windows_path, "file not found");
    // std::filesystem::remove would also take an empty directory, so directories are turned away
    // first.
    if (std::filesystem::is_directory(st)) detail::fail(action, windows_path, "it is a directory");
    // remove returns false without an error when the file vanished after the check above, hence
    // the two possible reasons.
    if (!std::filesystem::remove(p, ec) || ec)
        detail::fail(action, windows_path, ec ? detail::reason(ec) : "file not found");
}

void move_file(std::string_view from, std::string_view to)
{
    constexpr std::string_view action = "Cannot move";
    const std::filesystem::path src = detail::resolve(from, action);
    const std::filesystem::path dst = detail::resolve(to, action);
    std::error_code ec;
    const std::filesystem::file_status st = std::filesystem::symlink_status(src, ec);
    if (ec || !std::filesystem::exists(st)) detail::fail(action, from, "file not found");
    if (std::filesystem::is_directory(st)) detail::fail(action, from, "it is a directory");
    // rename can replace an existing file without a word, so a taken name is refused first. A
    // broken link at the destination counts as taken, and so does the source's own name.
    if (std::filesystem::exists(std::filesystem::symlink_status(dst, ec)))
        detail::fail(action, from, std::string(to) + " is already there");
    if (!std::filesystem::is_directory(dst.parent_path(), ec)) detail::fail(action, from, "path not found");
    std::filesystem::rename(src, dst, ec);
    if (ec) detail::fail(action, from, detail::reason(ec));
}

// Returns quietly when writing can go ahead. made_anew means that a fresh file will be created
// even where one exists, which needs rights in the folder besides rights on the file.
void check_writable(std::string_view windows_path, bool made_anew)
{
    constexpr std::string_view action = "Cannot write";
    const std::filesystem::path p = detail::resolve(windows_path, action);
    std::error_code ec;
    const std::filesystem::file_status st = std::filesystem::status(p, ec);
    // The status is asked here and not ec, which may be set for a missing file: a file yet to be
    // created is no failure.
    const bool there = std::filesystem::exists(st);
    if (std::filesystem::is_directory(st)) detail::fail(action, windows_path, "it is a directory");
    // Comes before the probe, because opening a pipe for writing can wait for a reader.
    if (there && !std::filesystem::is_regular_file(st)) detail::fail(action, windows_path, "it is not a file");
    if (there) {
        // Opened for appending and closed unwritten: the file stays as it was.
        int err = 0;
        std::FILE* probe = detail::open_file(p, "ab", err);
        if (!probe) detail::fail(action, windows_path, detail::reason_errno(err));
        std::fclose(probe);
    }
    // Writing in place adds no entry to the folder, so its rights do not matter.
    if (there && !made_anew) return;
    const std::filesystem::path dir = p.parent_path();
    if (!std::filesystem::is_directory(dir, ec)) detail::fail(action, windows_path, "path not found");
#ifdef _WIN32
    if (_waccess(dir.c_str(), 2) != 0) detail::fail(action, windows_path, detail::reason_errno(errno));
#else
    // On POSIX a new entry needs both write and search permission on the folder.
    if (::access(dir.c_str(), W_OK | X_OK) != 0) detail::fail(action, windows_path, detail::reason_errno(errno));
#endif
}

// Creates one level: with c:\a missing, c:\a\b fails with "path not found". A directory that is
// already there counts as success.
void make_directory(std::string_view windows_path)
{
    constexpr std::string_view action = "Cannot create directory";
    const std::filesystem::path p = detail::resolve(windows_path, action);
    std::error_code ec;
    const std::filesystem::file_status st = std::filesystem::status(p, ec);
    if (std::filesystem::is_directory(st)) return;
    if (std::filesystem::exists(st)) detail::fail(action, windows_path, "a file of that name exists");
    if (!std::filesystem::is_directory(p.parent_path(), ec))
        detail::fail(action, windows_path, "path not found");
    std::filesystem::create_directory(p, ec);
    // create_directory reports no error if the directory appeared in the meantime, so that ends
    // well too.
    if (ec) detail::fail(action, windows_path, detail::reason(ec));
}

std::vector<std::string> list_files(std::string_view dir, std::string_view pattern)
{
    return list(dir, pattern, kind::files);
}

std::vector<std::string> list_directories(std::string_view dir) { return list(dir, {}, kind::directories); }

}  // namespace files
