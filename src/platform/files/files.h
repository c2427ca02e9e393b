#pragma once
// Files as the program speaks of them: Windows-style paths ("c:\quorvex\utils.dat"),
// fixed-length record files, text files in the Windows-1252 code page.
//
// Paths. The program's paths name a drive letter and use backslashes, because its
// configuration and settings files store them so. host_path() maps one to the host:
//   - drive c: (either case) is the drive root: the user's home directory unless a root
//     was set with set_drive_root(); another drive letter x: is <drive root>/.drives/x
//     (so "d:\" exists when that folder does);
//   - a path starting with "\" is on drive c: (the current drive), "x:" alone is the root
//     of drive x:, a relative path is relative to the current directory, and a path
//     starting with "/" is already a host path and is left as it is;
//   - "\" and "/" both separate names, doubled separators collapse, "." is skipped,
//     ".." goes up one name (never above the drive root), and trailing blanks and dots
//     are dropped from a name as Windows drops them ("c:\quorvex \" is "c:\quorvex");
//   - each name is looked up without regard to case (letters of Windows-1252) when its
//     exact spelling does not exist, so "C:\QUORVEX\Utils.DAT" finds
//     <home>/quorvex/utils.dat; a name that does not exist keeps the spelling given, so
//     a new file takes the program's spelling.
// A name holding a control character or one of < > " | ? * (or ":" after the drive) is
// no valid file name: the operations refuse it with files::error.
//
// Failures throw files::error, whose message names the path as the program gave it.
#include "platform/failure/failure.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace files {

class error : public failure::error {
public:
    error(const std::string& message, std::string path);
    // The path as the program gave it.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// ---- paths ----------------------------------------------------------------------------

std::filesystem::path host_path(std::string_view windows_path);

// The root of drive c:. An empty path clears the override, and the root is then read
// from HOME (USERPROFILE on Windows) at each call.
void set_drive_root(std::filesystem::path root);
std::filesystem::path drive_root();

// The program's form of a host path: "c:\quorvex\utils.dat" for <root>/quorvex/utils.dat,
// "d:\x" for <root>/.drives/d/x; a path outside the drives is returned as it is.
std::string windows_path(const std::filesystem::path& host);

// The drive letters there are, lower case: "c" and every one-letter folder of
// <drive root>/.drives, in order.
std::vector<std::string> drive_letters();

// ---- file services --------------------------------------------------------------------

// True when the named file or directory exists, that is when its length can be read.
// Every failure (an empty or invalid name, a missing directory) gives false.
bool exists(std::string_view windows_path);

// Length in bytes of a file.
std::uintmax_t file_length(std::string_view windows_path);

// Deletes one file (not a directory). A file that is not there is an error.
void remove_file(std::string_view windows_path);

// Refuses (files::error "Cannot write <path>: <reason>") a file the program could not
// write where it stands, before an action writes it: something else than a plain file in
// its place (a directory), a file that cannot be opened for writing (read-only, access
// denied), or, where no file is there yet, a directory that is missing or takes no new
// file. With `made_anew` the file is deleted and made again, so its directory must take
// changes even when the file is there. Changes nothing.
void check_writable(std::string_view windows_path, bool made_anew = false);

// Moves one file (not a directory) to `to`, which must not exist yet; its directory
// must. Throws files::error naming the file ("Cannot move <from>: <reason>").
void move_file(std::string_view from, std::string_view to);

// Creates one directory; its parent must exist. A directory already there is left as
// it is; a file of that name is an error.
void make_directory(std::string_view windows_path);

// Names of the files of a directory that match a pattern ("*.mdb", "SEevent??.idx":
// "*" any run of characters, "?" exactly one; "*.*" every file; "name.*" also matches
// "name" without extension), compared without regard to case, in the program's text
// order. Hidden host files (names starting with ".") are not listed.
std::vector<std::string> list_files(std::string_view dir, std::string_view pattern = "*.*");

// Names of the subdirectories of a directory, in the program's text order; hidden host
// folders (names starting with ".") are not listed.
std::vector<std::string> list_directories(std::string_view dir);

// ---- Windows-1252 ---------------------------------------------------------------------

// UTF-8 to Windows-1252 bytes, one byte per character. A character the code page cannot
// hold (and a byte that is not UTF-8) becomes "?". The five byte values the code page
// leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) are the characters U+0081, U+008D,
// U+008F, U+0090 and U+009D, so every byte survives a round trip.
std::string to_cp1252(std::string_view utf8);
// Windows-1252 bytes to UTF-8.
std::string from_cp1252(std::string_view bytes);
// True when to_cp1252 keeps every character of the text: none becomes "?" for want of
// a byte.
bool cp1252_holds(std::string_view utf8);

// ---- fixed-length record files --------------------------------------------------------

// A random-access file of fixed-length records, counted from 1. Records hold bytes as
// they are on disk (convert texts with to_cp1252 / from_cp1252). Opened read-write it is
// created empty when missing; each write goes to disk before write() returns. The file
// is closed by close() or on destruction.
class record_file {
public:
    enum class access { read_write, read_only };

    record_file(std::string_view windows_path, long record_len, access how = access::read_write);
    ~record_file();
    record_file(record_file&& other) noexcept;
    record_file& operator=(record_file&& other) noexcept;
    record_file(const record_file&) = delete;
    record_file& operator=(const record_file&) = delete;

    // Record n (n >= 1) as record_len bytes; the part past the end of the file reads as
    // zero bytes, so a record past the end is record_len zero bytes.
    std::string read(long n);
    // Writes record n (n >= 1): bytes cut to record_len or padded with zero bytes. Writing
    // past the end fills the records between with zero bytes.
    void write(long n, std::string_view bytes);
    // Number of records: the length divided by record_len, a partial last record counted.
    long record_count() const;
    // Length of the file in bytes.
    std::int64_t size() const;
    // The byte at position pos (1-based) as 0 to 255, or -1 past the end of the file.
    // Reads ahead in blocks, so walking a file byte by byte is cheap.
    int read_byte(std::int64_t pos);

    long record_length() const { return record_len_; }
    const std::string& path() const { return path_; }
    void close();

private:
    std::FILE* f_ = nullptr;
    std::string path_;
    long record_len_ = 0;
    bool writable_ = false;
    std::string block_;            // bytes read ahead by read_byte
    std::int64_t block_start_ = 0;  // 0-based file position of block_[0]
};

// ---- text files -----------------------------------------------------------------------

// The lines of a text file as UTF-8. A line ends at CR LF, CR or LF; a last line without
// an ending is a line too, and an ending at the very end of the file starts no new one.
std::vector<std::string> read_lines(std::string_view windows_path);

// The whole file as bytes, unconverted.
std::string read_bytes(std::string_view windows_path);

// Writes a text file whole: each line converted to Windows-1252 and ended by CR LF.
// Written to a temporary file beside it and then put in place, so a failure leaves the
// old file as it was.
void write_lines(std::string_view windows_path, const std::vector<std::string>& lines);

// The bytes write_lines writes for `lines`: a file made as part of a set of files (see
// data/create.h) holds them.
std::string text_file_bytes(const std::vector<std::string>& lines);

// Writes bytes as the whole file, safely as write_lines.
void write_bytes(std::string_view windows_path, std::string_view bytes);

// A text file written line by line. Nothing reaches the file until close(): what was
// written goes to a temporary file beside it, and close() puts it in place whole. A
// writer destroyed without close() (an action that failed half way) leaves the file as
// it was. In append mode the new lines follow the file's old contents.
class text_writer {
public:
    enum class mode { replace, append };

    explicit text_writer(std::string_view windows_path, mode how = mode::replace);
    ~text_writer();
    text_writer(const text_writer&) = delete;
    text_writer& operator=(const text_writer&) = delete;

    // Text (UTF-8) followed by CR LF.
    void line(std::string_view utf8 = {});
    // Text without a line ending.
    void write(std::string_view utf8);
    // Raw bytes, unconverted.
    void write_raw(std::string_view bytes);
    // Puts the file in place; throws files::error naming the file when that fails.
    void close();

private:
    void discard() noexcept;

    std::FILE* f_ = nullptr;
    std::string path_;
    std::filesystem::path target_;
    std::filesystem::path temp_;
};

// ---- holding a directory --------------------------------------------------------------

// A hold on a directory against other running programs: a lock on the file .quorvex.lck
// in it. The system lets the lock go when the holder ends, however it ends, so the file
// a crashed program leaves behind holds nothing. Released on destruction.
class directory_lock {
public:
    directory_lock() = default;
    ~directory_lock();
    directory_lock(directory_lock&& other) noexcept;
    directory_lock& operator=(directory_lock&& other) noexcept;
    directory_lock(const directory_lock&) = delete;
    directory_lock& operator=(const directory_lock&) = delete;

    // Holds `windows_dir`, letting go of what was held before. False when another
    // program holds it (nothing is held then). A directory that is not there or where no
    // file can be made cannot be held by anyone either: true, with nothing held.
    bool hold(std::string_view windows_dir);
    void release() noexcept;
    // True when another holder (another program, or another lock of this one) holds
    // `windows_dir`. Only asks: a directory without the lock file is held by no one and
    // is left without one.
    static bool held_elsewhere(std::string_view windows_dir);
    // The host directory held, empty when none.
    const std::filesystem::path& held() const { return dir_; }

private:
    int fd_ = -1;
    std::filesystem::path dir_;
};

}  // namespace files
