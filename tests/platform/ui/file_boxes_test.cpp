#include "platform/ui/file_boxes.h"

#include "platform/files/files.h"
#include "platform/ui/dialogs.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Drive c: is a fresh temporary directory holding the directories
//   quorvex (with Backup, data holding utils.dat, zeta, and the file readme.txt),
//   letters (with a.doc, B.DOC, letter.Doc, c.txt and a directory named x.doc),
//   other.
class file_boxes : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        root = fs::path(home.path().toStdString());
        files::set_drive_root(root);
        for (const char* d : {"quorvex/Backup", "quorvex/data", "quorvex/zeta", "letters/x.doc", "other"})
            fs::create_directories(root / d);
        for (const char* f : {"quorvex/data/utils.dat", "letters/a.doc", "letters/B.DOC", "letters/letter.Doc",
                              "letters/c.txt", "quorvex/readme.txt"})
            std::ofstream(root / f) << "x";
    }
    void TearDown() override { files::set_drive_root({}); }

    static std::vector<std::string> entries(const ui::directory_box& box)
    {
        std::vector<std::string> all;
        for (int i = -1; ; --i) {
            try {
                all.insert(all.begin(), box.list(i));
            } catch (const std::out_of_range&) {
                break;
            }
        }
        all.push_back("|");  // the open directory ends here
        for (int i = 0; i < box.list_count(); ++i) all.push_back(box.list(i));
        return all;
    }
    static std::vector<std::string> names(const ui::file_box& box)
    {
        std::vector<std::string> all;
        for (int i = 0; i < box.list_count(); ++i) all.push_back(box.list(i));
        return all;
    }
    static QPoint centre_of(QListWidget& list, int row)
    {
        return list.visualItemRect(list.item(row)).center();
    }
    // A double click as the mouse makes it: a press and release, then the double click.
    static void double_click(QListWidget& list, int row)
    {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centre_of(list, row));
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, centre_of(list, row));
    }

    QTemporaryDir home;
    fs::path root;
};

TEST_F(file_boxes, directory_box_opens_a_path_in_any_spelling_and_shows_the_tree_above_it)
{
    ui::directory_box box;
    box.resize(300, 400);
    int changed = 0;
    box.on_change([&] { ++changed; });

    struct asked { const char* path; const char* opened; };
    const asked cases[] = {
        {"c:\\quorvex", "c:\\quorvex"},
        {"C:\\QUORVEX\\", "c:\\quorvex"},
        {"c:\\quorvex\\data\\..", "c:\\quorvex"},
        {"\\quorvex\\DATA", "c:\\quorvex\\data"},
        {"..", "c:\\quorvex"},        // relative to the open directory
        {"zeta", "c:\\quorvex\\zeta"},
        {"c:", "c:\\"},
        {"c:\\", "c:\\"},
    };
    for (const asked& a : cases) {
        SCOPED_TRACE(a.path);
        const ui::box_result r = box.set_path(a.path);
        EXPECT_TRUE(r.ok) << r.message;
        EXPECT_EQ(box.path(), a.opened);
        EXPECT_EQ(box.list_index(), -1);
    }

    ASSERT_TRUE(box.set_path("c:\\QUORVEX").ok);
    EXPECT_EQ(entries(box), (std::vector<std::string>{"c:\\", "c:\\quorvex", "|", "c:\\quorvex\\Backup",
                                                      "c:\\quorvex\\data", "c:\\quorvex\\zeta"}));
    ASSERT_TRUE(box.set_path("c:\\quorvex\\data").ok);
    EXPECT_EQ(entries(box), (std::vector<std::string>{"c:\\", "c:\\quorvex", "c:\\quorvex\\data", "|"}));
    EXPECT_EQ(box.count(), 3);

    // Opening the directory already open is no change.
    changed = 0;
    ASSERT_TRUE(box.set_path("c:\\quorvex\\DATA\\").ok);
    EXPECT_EQ(changed, 0);
    ASSERT_TRUE(box.set_path("c:\\").ok);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(entries(box), (std::vector<std::string>{"c:\\", "|", "c:\\letters", "c:\\other", "c:\\quorvex"}));
    EXPECT_THROW(box.list(3), std::out_of_range);
    EXPECT_THROW(box.set_list_index(-2), std::out_of_range);
}

TEST_F(file_boxes, a_click_highlights_and_a_double_click_or_enter_opens)
{
    ui::directory_box box;
    box.resize(300, 400);
    box.show();
    ASSERT_TRUE(box.set_path("c:\\quorvex").ok);
    int changed = 0, clicked = 0;
    box.on_change([&] { ++changed; });
    box.on_click([&] { ++clicked; });

    // Row 0 the drive root, row 1 the open directory, rows 2.. its subdirectories.
    QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, centre_of(box, 3));
    EXPECT_EQ(box.list_index(), 1);
    EXPECT_EQ(box.list(box.list_index()), "c:\\quorvex\\data");
    EXPECT_EQ(box.path(), "c:\\quorvex");
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(changed, 0);

    double_click(box, 3);
    EXPECT_EQ(box.path(), "c:\\quorvex\\data");
    EXPECT_EQ(box.list_index(), -1);
    EXPECT_EQ(changed, 1);

    // Enter opens the highlighted entry, here the drive root above.
    box.set_list_index(-3);
    EXPECT_EQ(box.path(), "c:\\quorvex\\data");
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(box.path(), "c:\\");
    EXPECT_EQ(changed, 2);

    // Arrows move only the highlight.
    QTest::keyClick(&box, Qt::Key_Down);
    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(box.list_index(), 1);
    EXPECT_EQ(box.path(), "c:\\");
}

TEST_F(file_boxes, a_directory_that_cannot_be_read_leaves_the_box_as_it_was)
{
    ui::directory_box box;
    box.resize(300, 400);
    box.show();
    ASSERT_TRUE(box.set_path("c:\\quorvex").ok);
    box.set_list_index(0);
    const std::vector<std::string> before = entries(box);
    int changed = 0;
    box.on_change([&] { ++changed; });

    for (const char* bad : {"c:\\missing", "c:\\quorvex\\readme.txt", "c:\\quorvex\\data\\utils.dat\\x", "",
                            "c:\\bad|name"}) {
        SCOPED_TRACE(bad);
        const ui::box_result r = box.set_path(bad);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.message.empty());
        if (*bad) {
            EXPECT_NE(r.message.find(bad), std::string::npos) << r.message;
        }
        EXPECT_EQ(box.path(), "c:\\quorvex");
        EXPECT_EQ(entries(box), before);
        EXPECT_EQ(box.list_index(), 0);
    }
    EXPECT_EQ(changed, 0);

    // A subdirectory removed after the box listed it: the user's double click is
    // reported, and the box keeps what it showed.
    fs::remove_all(root / "quorvex" / "zeta");
    std::vector<std::string> failed;
    box.on_read_failed([&](const std::string& m) { failed.push_back(m); });
    double_click(box, 4);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_NE(failed.front().find("zeta"), std::string::npos);
    EXPECT_EQ(box.path(), "c:\\quorvex");
    EXPECT_EQ(entries(box), before);
    EXPECT_EQ(changed, 0);

    // Reading it again drops the entry.
    ASSERT_TRUE(box.refresh().ok);
    EXPECT_EQ(box.list_count(), 2);
}

TEST_F(file_boxes, drive_box_moves_the_directory_box_and_refuses_a_drive_it_cannot_read)
{
    fs::create_directories(root / ".drives" / "d" / "tournaments");
    ui::drive_box drive;
    ui::directory_box dir;
    ASSERT_TRUE(dir.set_path("c:\\quorvex").ok);
    // Linked as a screen links them: a new drive opens its root in the directory box,
    // and a drive that cannot be read is shown in a message.
    auto scripted = std::make_unique<ui::scripted_dialogs>([](const std::string& problem) { ADD_FAILURE() << problem; });
    ui::scripted_dialogs& dialogs = *scripted;
    ui::set_dialogs(std::move(scripted));
    ui::link(&drive, &dir);

    ASSERT_EQ(drive.count(), 2);
    EXPECT_EQ(drive.drive(), "c:");
    EXPECT_EQ(drive.itemText(1), "d:");

    // Picked by the user (arrow down in the closed box).
    drive.show();
    QTest::keyClick(&drive, Qt::Key_Down);
    EXPECT_EQ(drive.drive(), "d:");
    EXPECT_EQ(dir.path(), "d:\\");
    EXPECT_EQ(dir.list(0), "d:\\tournaments");

    // Set by code, by any text that starts with the drive letter.
    for (const char* name : {"C", "c:", "C:\\quorvex"}) {
        ASSERT_TRUE(drive.set_drive("d").ok);
        ASSERT_TRUE(drive.set_drive(name).ok) << name;
        EXPECT_EQ(drive.drive(), "c:");
        EXPECT_EQ(dir.path(), "c:\\");
    }
    const ui::box_result missing = drive.set_drive("q:");
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.message.find("q:"), std::string::npos);
    EXPECT_EQ(drive.drive(), "c:");

    // Drive d: gone while listed: the pick is refused and nothing moves.
    ASSERT_TRUE(dir.set_path("c:\\quorvex").ok);
    fs::remove_all(root / ".drives" / "d");
    dialogs.expect_message("d:", ui::answer::ok, ui::scripted_dialogs::match::contains);
    QTest::keyClick(&drive, Qt::Key_Down);
    EXPECT_EQ(drive.drive(), "c:");
    EXPECT_EQ(drive.currentText(), "c:");
    EXPECT_EQ(dir.path(), "c:\\quorvex");
    dialogs.verify();
    EXPECT_EQ(dialogs.texts().size(), 1u);
    EXPECT_FALSE(drive.set_drive("d").ok);
    ui::set_dialogs(nullptr);
}

TEST_F(file_boxes, file_box_lists_the_files_that_match_its_pattern)
{
    ui::file_box box;
    box.resize(300, 400);
    box.show();
    struct listing { const char* pattern; std::vector<std::string> want; };
    const listing cases[] = {
        {"*.doc", {"a.doc", "B.DOC", "letter.Doc"}},
        {"*.DOC", {"a.doc", "B.DOC", "letter.Doc"}},
        {"?.doc", {"a.doc", "B.DOC"}},
        {"*.doc;*.txt", {"a.doc", "B.DOC", "c.txt", "letter.Doc"}},
        {"*.txt; *.doc; c.*", {"a.doc", "B.DOC", "c.txt", "letter.Doc"}},
        {"*.xls", {}},
        {"*.*", {"a.doc", "B.DOC", "c.txt", "letter.Doc"}},
    };
    ASSERT_TRUE(box.set_path("c:\\Letters\\").ok);
    EXPECT_EQ(box.path(), "c:\\letters");
    for (const listing& l : cases) {
        SCOPED_TRACE(l.pattern);
        ASSERT_TRUE(box.set_pattern(l.pattern).ok);
        EXPECT_EQ(box.pattern(), l.pattern);
        EXPECT_EQ(names(box), l.want);
        EXPECT_EQ(box.file_name(), "");
    }

    ASSERT_TRUE(box.set_pattern("*.doc").ok);
    int picked = 0;
    box.on_double_click([&] { ++picked; });
    double_click(box, 2);
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(box.file_name(), "letter.Doc");

    // Another directory keeps the pattern; a missing one leaves the box as it was.
    ASSERT_TRUE(box.set_path("c:\\quorvex").ok);
    EXPECT_EQ(names(box), std::vector<std::string>{});
    ASSERT_TRUE(box.set_path("c:\\letters").ok);
    box.set_list_index(1);
    const ui::box_result r = box.set_path("c:\\nowhere");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("nowhere"), std::string::npos);
    EXPECT_EQ(box.path(), "c:\\letters");
    EXPECT_EQ(box.pattern(), "*.doc");
    EXPECT_EQ(names(box), (std::vector<std::string>{"a.doc", "B.DOC", "letter.Doc"}));
    EXPECT_EQ(box.file_name(), "B.DOC");

    // A new file shows after a refresh, the highlight staying on its file.
    std::ofstream(root / "letters" / "0.doc") << "x";
    ASSERT_TRUE(box.refresh().ok);
    EXPECT_EQ(names(box), (std::vector<std::string>{"0.doc", "a.doc", "B.DOC", "letter.Doc"}));
    EXPECT_EQ(box.file_name(), "B.DOC");
}

}  // namespace
