/*
 * Fills the drive, directory and file lists and moves them from place to place. The directory and
 * file boxes read through read_directory, which turns a requested path into a full one in box form
 * with its subdirectories; their fields are replaced after that read has succeeded, so a refusal
 * leaves the old contents standing. User actions arrive through Qt signals and key events and end
 * in the stored handlers, mostly run through run_for. link joins a drive box to a directory box by
 * setting such handlers.
 */
#include "platform/ui/file_boxes.h"

#include "platform/ui/failures.h"

#include "platform/files/files.h"
#include "platform/text/collation.h"
#include "platform/ui/dialogs.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>
#include <stdexcept>

namespace ui {

namespace {

// The failing result. Success is the default box_result, which the functions here return as `{}`.
box_result refused(std::string message) { return {false, std::move(message)}; }

// Looks at the first two characters alone, so "c:" and "c:name" pass as well as "c:\name".
bool has_drive(std::string_view path)
{
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    return path.size() >= 2 && letter(path[0]) && path[1] == ':';
}

// The directory's path in the boxes' form: "c:\" for a drive root, otherwise without an
// ending backslash, the drive letter in lower case.
std::string box_form(std::string path)
{
    while (path.size() > 3 && path.back() == '\\') path.pop_back();
    // The loop above stops at three characters, so a root keeps its backslash; a bare drive gets
    // one here: "C:" becomes "C:\", then "c:\".
    if (path.size() == 2) path += '\\';
    if (!path.empty() && path[0] >= 'A' && path[0] <= 'Z') path[0] = static_cast<char>(path[0] + 32);
    return path;
}

// A directory as the boxes show it: its path spelt as on the disk, in box form, and
// the names of its subdirectories. `base` is the directory a relative path starts from.
struct directory {
    std::string path;
    std::vector<std::string> subdirs;
};

// Completes a relative name from `base`: "data" becomes "c:\data" from "c:\" and "c:\a\data" from
// "c:\a". `out` is assigned as the last step, so a refused read leaves the caller's directory
// untouched.
box_result read_directory(std::string_view requested, const std::string& base, directory& out)
{
    std::string wanted(requested);
    // Refused before front() is called below, which needs a character to look at.
    if (wanted.empty()) return refused("Path not found: (no directory given)");
    if (!has_drive(wanted) && wanted.front() != '\\' && !base.empty())
        wanted = base + (base.back() == '\\' ? "" : "\\") + wanted;
    // Still relative here means that `base` was empty, so there is nothing to start from.
    if (!has_drive(wanted) && wanted.front() != '\\')
        return refused("Path not found: " + std::string(requested));
    try {
        // Going to the host's path and back yields the spelling kept in `path`. The result must
        // begin with a drive, because box_form and chain_of count on the three characters "c:\".
        const std::string found = files::windows_path(files::host_path(wanted));
        if (!has_drive(found)) return refused("Path not found: " + std::string(requested));
        directory d;
        d.path = box_form(found);
        d.subdirs = files::list_directories(d.path);
        out = std::move(d);
        return {};
    } catch (const files::error& e) {
        // The file layer's own message goes out unchanged, while other exceptions get the
        // requested directory put in front.
        return refused(e.what());
    } catch (const std::exception& e) {
        return refused("Cannot read directory " + std::string(requested) + ": " + e.what());
    }
}

// The drive root and each directory down to `path` ("c:\", "c:\a", "c:\a\b").
std::vector<std::string> chain_of(const std::string& path)
{
    // For "c:\a\b" the chain starts with "c:\"; the search from 3 finds the backslash at 4 and
    // adds "c:\a", the search from 5 finds none and adds the whole path. A root has length 3 and
    // skips the loop.
    std::vector<std::string> chain{path.substr(0, 3)};
    std::size_t start = 3;
    while (start < path.size()) {
        std::size_t end = path.find('\\', start);
        if (end == std::string::npos) end = path.size();
        chain.push_back(path.substr(0, end));
        start = end + 1;
    }
    return chain;
}

// Draws each entry of the directory tree indented by its depth.
constexpr int depth_role = Qt::UserRole + 1;

class tree_indent : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem shifted(option);
        // An item without depth data yields 0 and is drawn unshifted, which is why the file box
        // can use this delegate too.
        shifted.rect.setLeft(option.rect.left() + step * index.data(depth_role).toInt());
        QStyledItemDelegate::paint(painter, shifted, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QSize s = QStyledItemDelegate::sizeHint(option, index);
        // Must grow by the same shift as paint uses, or the list would reserve too little width
        // for deep entries: depth 2 adds 24 pixels.
        return {s.width() + step * index.data(depth_role).toInt(), s.height()};
    }
    static constexpr int step = 12;
};

// A root is returned whole, since the text after its last backslash is empty.
std::string last_name(const std::string& path)
{
    if (path.size() <= 3) return path;
    return path.substr(path.rfind('\\') + 1);
}

}  // namespace

// ---- drive box ------------------------------------------------------------------------

drive_box::drive_box(QWidget* parent) : QComboBox(parent)
{
    refresh();
    connect(this, &QComboBox::activated, this, &drive_box::picked);
}

// Reads current_ and not the combo's own index, which Qt has already moved when a pick is
// reported; until picked accepts the new drive, this still gives the old one.
std::string drive_box::drive() const
{
    return current_ < 0 ? std::string() : itemText(current_).toStdString();
}

void drive_box::refresh()
{
    // Taken before clear() removes the items drive() reads. The drive is found again by its text,
    // since its index may differ in the new list.
    const std::string shown = drive();
    std::vector<std::string> letters;
    try {
        letters = files::drive_letters();
    } catch (const std::exception&) {
        letters = {"c"};  // drive c: is always offered; reading it reports its own failure
    }
    QSignalBlocker quiet(this);
    clear();
    current_ = -1;
    for (const std::string& l : letters) {
        addItem(QString::fromStdString(l + ":"));
        if (l + ":" == shown || (shown.empty() && l == "c")) current_ = count() - 1;
    }
    // With the former drive gone, or no "c" on the first filling, the first drive listed is taken.
    // The change handler is not run here.
    if (current_ < 0 && count() > 0) current_ = 0;
    setCurrentIndex(current_);
}

box_result drive_box::set_drive(std::string_view name)
{
    if (name.empty()) return refused("No drive given");
    char letter = name[0];
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter + 32);
    const std::string wanted = std::string(1, letter) + ":";
    int index = findText(QString::fromStdString(wanted));
    if (index < 0) {
        refresh();  // a drive may have come since the list was made
        index = findText(QString::fromStdString(wanted));
    }
    if (index < 0) return refused("Drive " + wanted + " is not available");
    try {
        // Listed just to learn whether the root can be read; the names are dropped.
        files::list_directories(wanted + "\\");
    } catch (const std::exception& e) {
        return refused(e.what());
    }
    QSignalBlocker quiet(this);
    setCurrentIndex(index);
    // Ended before the handler runs, so that signals the handler causes on this box get through.
    quiet.unblock();
    if (index != current_) {
        // Set before the handler, because the handler link installs asks drive() for the new
        // drive.
        current_ = index;
        if (on_change_) run_for(this, on_change_);
    }
    return {};
}

void drive_box::picked(int index)
{
    // Qt reports a pick even when the same drive is chosen again; that needs neither a read nor a
    // handler call.
    if (index == current_) return;
    const std::string wanted = itemText(index).toStdString();
    try {
        files::list_directories(wanted + "\\");
    } catch (const std::exception& e) {
        {
            QSignalBlocker quiet(this);
            // The combo already shows the drive picked, so it is put back on the accepted one, and
            // the blocker's scope ends before the failure handler runs.
            setCurrentIndex(current_);
        }
        if (on_read_failed_) on_read_failed_(e.what());
        return;
    }
    current_ = index;
    if (on_change_) run_for(this, on_change_);
}

// ---- directory box ------------------------------------------------------------------------

directory_box::directory_box(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new tree_indent(this));
    connect(this, &QListWidget::itemClicked, this, [this] { if (on_click_) run_for(this, on_click_); });
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { open_entry(row(item)); });
    (void)set_path("c:\\");  // a box that cannot read the drive shows nothing until set
}

box_result directory_box::set_path(std::string_view path)
{
    directory d;
    if (box_result r = read_directory(path, path_, d); !r) return r;
    // Compared before path_ is overwritten. The handler waits until path, chain, names and rows
    // agree, so it may query the box.
    const bool moved = d.path != path_;
    path_ = std::move(d.path);
    chain_ = chain_of(path_);
    subdirs_ = std::move(d.subdirs);
    rebuild();
    if (moved && on_change_) run_for(this, on_change_);
    return {};
}

box_result directory_box::refresh()
{
    if (path_.empty()) return set_path("c:\\");
    const int highlighted = list_index();
    directory d;
    // path_ is a full path, so no base is needed. The chain stays as it is, since the path does
    // not change.
    if (box_result r = read_directory(path_, {}, d); !r) return r;
    subdirs_ = std::move(d.subdirs);
    rebuild();
    // rebuild has put the highlight on the open directory; it returns to its former number if that
    // many subdirectories remain. Negative numbers stay valid with the unchanged chain.
    if (highlighted < list_count()) set_list_index(highlighted);
    return {};
}

// Rows hold the chain first, then the subdirectories, so row = entry number + chain_size(). For
// "c:\a" with two subdirectories, rows 0 and 1 are "c:\" and "a", rows 2 and 3 the subdirectories
// at depth 2, and row 1 is highlighted.
void directory_box::rebuild()
{
    QSignalBlocker quiet(this);
    clear();
    const QIcon open_icon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed_icon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    auto add = [this](const QIcon& icon, const std::string& name, int depth) {
        auto* item = new QListWidgetItem(icon, QString::fromStdString(name));
        item->setData(depth_role, depth);
        addItem(item);
    };
    for (int i = 0; i < chain_size(); ++i) add(open_icon, last_name(chain_[i]), i);
    for (const std::string& name : subdirs_) add(closed_icon, name, chain_size());
    setCurrentRow(chain_size() - 1);
}

std::string directory_box::list(int index) const
{
    // With a chain of three, -1 gives chain_[2] and -3 the root chain_[0]; -4 falls through to the
    // exception.
    if (index < 0 && -index <= chain_size()) return chain_[chain_size() + index];
    if (index >= 0 && index < list_count()) {
        const std::string& name = subdirs_[index];
        return path_.back() == '\\' ? path_ + name : path_ + "\\" + name;
    }
    throw std::out_of_range("directory box: no entry " + std::to_string(index));
}

// Undoes the row offset: with a chain of two, row 0 is -2 and row 2 is 0. No current row also
// gives -1.
int directory_box::list_index() const
{
    const int r = currentRow();
    return r < 0 ? -1 : r - chain_size();
}

void directory_box::set_list_index(int index)
{
    if (index < -chain_size() || index >= list_count())
        throw std::out_of_range("directory box: no entry " + std::to_string(index));
    setCurrentRow(index + chain_size());
}

void directory_box::open_entry(int row)
{
    if (row < 0 || row >= count()) return;
    // Held as a copy, because set_path replaces the chain and the names it is built from.
    const std::string target = list(row - chain_size());
    if (box_result r = set_path(target); !r && on_read_failed_) on_read_failed_(r.message);
}

void directory_box::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        open_entry(currentRow());
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

// ---- file box ---------------------------------------------------------------------------

file_box::file_box(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new tree_indent(this));
    connect(this, &QListWidget::itemClicked, this, [this] { if (on_click_) run_for(this, on_click_); });
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { if (on_double_click_) run_for(this, on_double_click_); });
    (void)load("c:\\", pattern_);
}

box_result file_box::load(std::string_view path, std::string_view pattern)
{
    directory d;
    if (box_result r = read_directory(path, path_, d); !r) return r;
    std::vector<std::string> names;
    try {
        std::string_view rest = pattern;
        bool several = false;
        while (true) {
            // Without a further semicolon `semi` is npos, and substr then takes all that is left
            // as the last pattern.
            const std::size_t semi = rest.find(';');
            std::string_view one = rest.substr(0, semi);
            while (!one.empty() && one.front() == ' ') one.remove_prefix(1);
            while (!one.empty() && one.back() == ' ') one.remove_suffix(1);
            // Empty parts between semicolons are skipped; a wholly empty pattern still runs once
            // and lists "*.*".
            if (!one.empty() || semi == std::string_view::npos) {
                std::vector<std::string> found = files::list_files(d.path, one.empty() ? "*.*" : one);
                if (names.empty()) names = std::move(found);
                else {
                    several = true;
                    names.insert(names.end(), found.begin(), found.end());
                }
            }
            if (semi == std::string_view::npos) break;
            rest.remove_prefix(semi + 1);
        }
        if (several) {
            // unique drops equal neighbours, hence the sort first. A name matched by two patterns
            // would otherwise be listed twice.
            std::sort(names.begin(), names.end(), text::name_order);
            names.erase(std::unique(names.begin(), names.end()), names.end());
        }
    } catch (const std::exception& e) {
        return refused(e.what());
    }
    path_ = std::move(d.path);
    // `pattern` may be a view of pattern_ itself, as when set_path calls, so the text is copied
    // before the old one is replaced.
    pattern_ = std::string(pattern);
    names_ = std::move(names);
    QSignalBlocker quiet(this);
    clear();
    for (const std::string& n : names_) addItem(QString::fromStdString(n));
    // Row numbers equal indexes into names_; nothing is highlighted after a load.
    setCurrentRow(-1);
    return {};
}

box_result file_box::set_path(std::string_view path) { return load(path, pattern_); }

box_result file_box::set_pattern(std::string_view pattern)
{
    if (path_.empty()) {
        pattern_ = std::string(pattern);  // listed once a directory is set
        return {};
    }
    return load(path_, pattern);
}

box_result file_box::refresh()
{
    if (path_.empty()) return load("c:\\", pattern_);
    // Remembered by name before load clears the rows, since files added or removed can shift its
    // row.
    const std::string keep = file_name();
    box_result r = load(path_, pattern_);
    if (r && !keep.empty()) {
        const auto it = std::find(names_.begin(), names_.end(), keep);
        if (it != names_.end()) setCurrentRow(static_cast<int>(it - names_.begin()));
    }
    return r;
}

std::string file_box::list(int index) const
{
    if (index < 0 || index >= list_count()) throw std::out_of_range("file box: no entry " + std::to_string(index));
    return names_[index];
}

void file_box::set_list_index(int index)
{
    if (index < -1 || index >= list_count()) throw std::out_of_range("file box: no entry " + std::to_string(index));
    setCurrentRow(index);
}

std::string file_box::file_name() const
{
    const int r = currentRow();
    return r < 0 || r >= list_count() ? std::string() : names_[r];
}

// Replaces the drive box's change handler and both boxes' read-failed handlers. The lambda keeps
// the bare pointers, so `dir` must live as long as the drive box can run it.
void link(drive_box* drive, directory_box* dir)
{
    drive->on_change([drive, dir] {
        if (box_result r = dir->set_path(drive->drive() + "\\"); !r)
            msgbox(r.message);
    });
    drive->on_read_failed([](const std::string& message) { msgbox(message); });
    dir->on_read_failed([](const std::string& message) { msgbox(message); });
}

}  // namespace ui
