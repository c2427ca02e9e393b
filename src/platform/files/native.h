#pragma once
// Host file handling behind the files interface (not for use outside this folder).
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace files::detail {

// A host path from UTF-8 text, and a host name as UTF-8 text.
std::filesystem::path fs_path(std::string_view utf8);
std::string utf8_name(const std::filesystem::path& p);

// The host path of a program path, or files::error "<action> <path>: <reason>".
std::filesystem::path resolve(std::string_view windows_path, std::string_view action);

// Short reason for a failed host call, as shown to the user.
std::string reason(std::error_code ec);
std::string reason_errno(int e);

[[noreturn]] void fail(std::string_view action, std::string_view path, const std::string& why);

// C stdio on a host path (wide names on Windows); sets err on failure.
std::FILE* open_file(const std::filesystem::path& p, const char* mode, int& err);
bool seek(std::FILE* f, std::int64_t pos);
std::int64_t length_of(std::FILE* f);
// Flushes the C buffers and asks the system to put the data on disk.
bool flush_to_disk(std::FILE* f);

}  // namespace files::detail
