// Mapping the program's Windows-style paths onto the host.
#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/files/files.h"
#include "platform/files/native.h"
#include "platform/text/strings.h"

namespace files {
namespace {

// Guards root_override, which is set and copied out only under this lock.
std::mutex root_mutex;
std::filesystem::path root_override;

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char lower_letter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

bool valid_name_char(char c)
{
    // Where char is signed, bytes from 128 up are negative and would fail the test below; the cast
    // keeps accented and UTF-8 names valid.
    const auto u = static_cast<unsigned char>(c);
    if (u < 32) return false;
    switch (c) {
    case '<': case '>': case '"': case '|': case '?': case '*': case ':': return false;
    default: return true;
    }
}

[[noreturn]] void bad_name(std::string_view windows_path)
{
    throw error("Invalid file name " + std::string(windows_path) +
                    ": a name may not hold control characters or < > \" | ? * :",
                std::string(windows_path));
}

// Expects a lower-case letter, so callers lower it first: "C" would miss the test for drive c: and
// land under .drives.
std::filesystem::path drive_folder(char letter)
{
    const std::filesystem::path root = drive_root();
    if (letter == 'c') return root;
    return root / ".drives" / std::string(1, letter);
}

// The entry of dir named `name`: its exact spelling when that exists, otherwise the
// first entry (in byte order) whose name is the same without regard to case, otherwise
// the name as given.
std::filesystem::path find_entry(const std::filesystem::path& dir, std::string_view name, bool& missing)
{
    const std::filesystem::path exact = dir / detail::fs_path(name);
    // Nothing can exist below a missing name, so the names after it are appended as given without
    // reading a directory.
    if (missing) return exact;
    std::error_code ec;
    // symlink_status looks at the link itself, so a link whose target is gone still counts as an
    // existing name.
    if (std::filesystem::exists(std::filesystem::symlink_status(exact, ec))) return exact;
    std::optional<std::string> best;
    const std::string key = text::upper(name);
    std::filesystem::directory_iterator it(dir, ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string n = detail::utf8_name(it->path().filename());
        // Directory order is not fixed, so the smallest spelling is kept to make the choice
        // repeatable: with "Data" and "DATA" both there, "data" finds "DATA".
        if (text::upper(n) == key && (!best || n < *best)) best = n;
    }
    // A directory that cannot be read also ends here when no match was seen, and its name is
    // treated as missing.
    if (!best) {
        missing = true;
        return exact;
    }
    return dir / detail::fs_path(*best);
}

}  // namespace

error::error(const std::string& message, std::string path) : failure::error(message), path_(std::move(path)) {}

void set_drive_root(std::filesystem::path root)
{
    std::lock_guard lock(root_mutex);
    root_override = std::move(root);
}

std::filesystem::path drive_root()
{
    {
        std::lock_guard lock(root_mutex);
        if (!root_override.empty()) return root_override;
    }
#ifdef _WIN32
    if (const wchar_t* h = _wgetenv(L"USERPROFILE"); h && *h) return std::filesystem::path(h);
    throw error("No drive c: the USERPROFILE environment variable is not set", "c:\\");
#else
    // A variable that is set but empty counts as not set.
    if (const char* h = std::getenv("HOME"); h && *h) return std::filesystem::path(h);
    throw error("No drive c: the HOME environment variable is not set", "c:\\");
#endif
}

std::filesystem::path host_path(std::string_view wp)
{
    if (wp.empty()) return {};
    if (wp.front() == '/') {
        // A host path skips the name rules and the lookup; only a zero byte is refused, since C
        // file calls would end the name there.
        if (wp.find('\0') != std::string_view::npos) bad_name(wp);
        return detail::fs_path(wp);
    }

    std::filesystem::path base;
    std::string_view rest = wp;
    // The separator after the colon is optional: "c:quorvex" gives the same path as "c:\quorvex",
    // as there is no current directory per drive.
    if (wp.size() >= 2 && is_letter(wp[0]) && wp[1] == ':') {
        base = drive_folder(lower_letter(wp[0]));
        rest = wp.substr(2);
    } else if (wp.front() == '\\') {
        base = drive_folder('c');
    } else {
        base = std::filesystem::current_path();
    }

    std::vector<std::string_view> names;
    std::size_t start = 0;
    // Runs one step past the end so that the last name is taken even without a separator after it.
    for (std::size_t i = 0; i <= rest.size(); ++i) {
        if (i < rest.size() && rest[i] != '\\' && rest[i] != '/') continue;
        std::string_view name = rest.substr(start, i - start);
        start = i + 1;
        // Must come before the trimming of dots, which would leave nothing of ".." and skip it.
        // Names are dropped from the list before any lookup, so in "a\..\b" the folder a need not
        // exist.
        if (name == "..") {
            if (!names.empty()) names.pop_back();
            continue;
        }
        // As on Windows, trailing blanks and dots are no part of a name ("c:\quorvex \"
        // is "c:\quorvex"), and "." names the directory itself.
        while (!name.empty() && (name.back() == ' ' || name.back() == '.')) name.remove_suffix(1);
        // Catches doubled separators, "." and names made only of blanks and dots.
        if (name.empty()) continue;
        for (char c : name)
            if (!valid_name_char(c)) bad_name(wp);
        names.push_back(name);
    }

    // Carried through the whole walk. With only quorvex on disk, "C:\QUORVEX\New\a.dat" becomes
    // <root>/quorvex/New/a.dat: New sets the flag and a.dat is then added without a lookup.
    bool missing = false;
    std::filesystem::path p = base;
    for (std::string_view name : names) p = find_entry(p, name, missing);
    return p;
}

std::string windows_path(const std::filesystem::path& host)
{
    std::filesystem::path root;
    try {
        root = drive_root();
    } catch (const error&) {
        // Without a drive root no drive form can be made, so the host path is returned and the
        // error goes no further.
        return detail::utf8_name(host);
    }
    // Works on the text of the path alone: the file need not exist, and links are not followed.
    const std::filesystem::path p = host.lexically_normal();
    const auto inside = [&](const std::filesystem::path& base) -> std::optional<std::filesystem::path> {
        const std::filesystem::path r = p.lexically_relative(base.lexically_normal());
        // A relative path that starts with ".." lies outside base; base itself gives ".", which
        // counts as inside.
        if (r.empty() || *r.begin() == "..") return std::nullopt;
        return r;
    };
    const auto join = [](std::string drive, const std::filesystem::path& rel, bool skip_first) {
        drive += ":\\";
        bool first = true, any = false;
        for (const auto& part : rel) {
            if (std::exchange(first, false) && skip_first) continue;
            const std::string n = detail::utf8_name(part);
            // Dropping "." makes the drive root itself come out as "c:\".
            if (n.empty() || n == ".") continue;
            if (any) drive += '\\';
            drive += n;
            any = true;
        }
        return drive;
    };
    // Tested before the root, which contains .drives: otherwise <root>/.drives/d/x would come out
    // as "c:\.drives\d\x". The first part of the relative path is the drive letter, so join leaves
    // it out.
    if (auto rel = inside(root / ".drives")) {
        const std::string letter = detail::utf8_name(*rel->begin());
        if (letter.size() == 1 && is_letter(letter[0])) return join(std::string(1, lower_letter(letter[0])), *rel, true);
    }
    if (auto rel = inside(root)) return join("c", *rel, false);
    return detail::utf8_name(host);
}

std::vector<std::string> drive_letters()
{
    std::vector<std::string> letters{"c"};
    std::error_code ec;
    // Without a .drives folder ec is set, the loop does not run and the result is just "c".
    std::filesystem::directory_iterator it(drive_root() / ".drives", ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string n = detail::utf8_name(it->path().filename());
        // A folder c in .drives is passed over, because host_path maps drive c: to the root and
        // never looks there.
        if (n.size() == 1 && is_letter(n[0]) && lower_letter(n[0]) != 'c' && it->is_directory(ec))
            letters.emplace_back(1, lower_letter(n[0]));
    }
    std::sort(letters.begin(), letters.end());
    // unique removes only neighbours, so the sort must come first. Doubles arise where the host
    // holds both "D" and "d".
    letters.erase(std::unique(letters.begin(), letters.end()), letters.end());
    return letters;
}

}  // namespace files
