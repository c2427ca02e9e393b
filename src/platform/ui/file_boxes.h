#pragma once
// The drive, directory and file boxes with which the director picks a data directory
// or a document, in the program's own paths ("c:\quorvex").
//
// - drive_box lists the drives ("c:", the user's home directory, and any further drive
//   the file layer maps). A drive whose root cannot be read is refused and the box stays
//   on the drive it showed.
// - directory_box shows the open directory as a classic directory tree: the drive root
//   and every directory above the open one, the open one itself, then its
//   subdirectories. The highlighted entry is kept apart from the open directory: a click
//   only highlights, a double click or Enter opens the highlighted entry. Entries are
//   numbered as the screens count them: the open directory is -1, the one above it -2
//   and so on up to the drive root; the subdirectories are 0, 1, ... in the program's
//   text order.
// - file_box lists the files of one directory that match a pattern ("*.doc").
//
// A screen joins a drive box to its directory box with link(drive, dir).
//
// A directory that cannot be read (missing, not a directory, unreadable) leaves a box as
// it was. Code learns it from the box_result returned; a double click or Enter of the
// user reports it to the box's read-failed handler, for the screen to show.
#include <QComboBox>
#include <QListWidget>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// Whether a box could be pointed where it was asked; when not, the message to show,
// which names the directory or drive and the reason.
struct box_result {
    bool ok = true;
    std::string message;
    explicit operator bool() const { return ok; }
};

class drive_box : public QComboBox {
    Q_OBJECT
public:
    explicit drive_box(QWidget* parent = nullptr);

    // The drive shown, lower case with its colon: "c:".
    std::string drive() const;
    // Takes the drive named by the first letter of the text ("d", "D:", "c:\quorvex").
    // Runs the change handler when the drive is another one.
    box_result set_drive(std::string_view drive);
    // Lists the drives again, staying on the drive shown when it is still there.
    void refresh();

    void on_change(std::function<void()> h) { on_change_ = std::move(h); }
    // A drive picked by the user could not be read; the box is back on its drive.
    void on_read_failed(std::function<void(const std::string& message)> h) { on_read_failed_ = std::move(h); }

private:
    void picked(int index);
    int current_ = -1;
    std::function<void()> on_change_;
    std::function<void(const std::string&)> on_read_failed_;
};

class directory_box : public QListWidget {
    Q_OBJECT
public:
    // Opens the drive root "c:\" when it can be read.
    explicit directory_box(QWidget* parent = nullptr);

    // The open directory: "c:\" at the drive root, else without an ending backslash
    // ("c:\quorvex"), spelt as the directory names are on the disk.
    std::string path() const { return path_; }
    // Opens a directory: a full path ("c:\quorvex", "c:\quorvex\", "c:") or a name
    // relative to the open directory. Runs the change handler when the open directory is another
    // one; the highlight goes to the open directory (-1).
    box_result set_path(std::string_view path);
    // Reads the open directory again.
    box_result refresh();

    // Number of subdirectories of the open directory.
    int list_count() const { return static_cast<int>(subdirs_.size()); }
    // Full path of an entry (-1 the open directory, -2 the one above, ..., 0 up the
    // subdirectories). std::out_of_range for an index not shown.
    std::string list(int index) const;
    // The highlighted entry, in the same numbering.
    int list_index() const;
    void set_list_index(int index);

    void on_change(std::function<void()> h) { on_change_ = std::move(h); }
    // A click on an entry (after it is highlighted).
    void on_click(std::function<void()> h) { on_click_ = std::move(h); }
    // A directory the user opened could not be read; the box is as it was.
    void on_read_failed(std::function<void(const std::string& message)> h) { on_read_failed_ = std::move(h); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void open_entry(int row);
    void rebuild();
    int chain_size() const { return static_cast<int>(chain_.size()); }

    std::string path_;
    std::vector<std::string> chain_;    // full paths from the drive root down to the open directory
    std::vector<std::string> subdirs_;  // names of the subdirectories
    std::function<void()> on_change_, on_click_;
    std::function<void(const std::string&)> on_read_failed_;
};

class file_box : public QListWidget {
    Q_OBJECT
public:
    // Lists the drive root "c:\" with the pattern "*.*" when it can be read.
    explicit file_box(QWidget* parent = nullptr);

    // The directory listed, in the form directory_box::path() gives.
    std::string path() const { return path_; }
    box_result set_path(std::string_view path);
    // "*" any run of characters, "?" one character, compared without regard to case;
    // several patterns are separated by ";" ("*.doc;*.txt").
    std::string pattern() const { return pattern_; }
    box_result set_pattern(std::string_view pattern);
    box_result refresh();

    int list_count() const { return static_cast<int>(names_.size()); }
    std::string list(int index) const;  // file name; std::out_of_range outside 0..count-1
    int list_index() const { return currentRow(); }  // -1 when none is highlighted
    void set_list_index(int index);
    // The highlighted file's name, "" when none is highlighted.
    std::string file_name() const;

    void on_click(std::function<void()> h) { on_click_ = std::move(h); }
    void on_double_click(std::function<void()> h) { on_double_click_ = std::move(h); }

private:
    box_result load(std::string_view path, std::string_view pattern);

    std::string path_;
    std::string pattern_ = "*.*";
    std::vector<std::string> names_;
    std::function<void()> on_click_, on_double_click_;
};

// Joins a drive box to its directory box: a drive chosen opens its root in `dir`, and
// a drive or directory that cannot be read is shown in a message.
void link(drive_box* drive, directory_box* dir);

}  // namespace ui
