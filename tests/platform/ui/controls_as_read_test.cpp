// A screen's typed work as every control compared with what it held when the screen read it.
#include "platform/ui/controls_as_read.h"

#include "platform/sheet/sheet.h"
#include "platform/ui/grid.h"
#include "support/qt/fixture.h"
#include "support/qt/mouse.h"

#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A screen with one control of every kind, a hidden quantity box, a box inside a frame, a
// look-up list left out, a list whose lines the screen fills (only its picks count) and a
// list whose lines are the user's while a line picked there only shows where one stands.
class typed_screen : public ui::screen {
public:
    typed_screen() : ui::screen("typed_screen")
    {
        set_caption("Typed");
        set_client_size_twips(9000, 6000);
        name = add<ui::text_box>("name", 120, 120, 2000, 285);
        quantity = add<ui::text_box>("quantity", 2200, 120, 600, 285);
        quantity->hide();
        paid = add<ui::check_box>("paid", 120, 480, 1500, 285);
        paid->set_caption("Paid");
        sex = add<ui::combo_box>("sex", 1800, 480, 800, 285);
        sex->add_item("M");
        sex->add_item("F");
        sex->set_list_index(0);
        note_frame = add<ui::frame>("note_frame", 3000, 120, 2500, 800);
        notes = new ui::text_box(note_frame);
        notes->setObjectName("notes");
        notes->setGeometry(10, 20, 150, 20);
        entered = add<ui::list_box>("entered", 120, 900, 2500, 1500);
        entered->set_selection(ui::list_box::selection::simple);
        listing = add<ui::list_box>("listing", 2800, 900, 2500, 1500);
        listing->set_selection(ui::list_box::selection::simple);
        lookup = add<ui::list_box>("lookup", 5500, 900, 2500, 1500);
        times = add<ui::list_box>("times", 5500, 2600, 2500, 1500);
        cells = add<ui::grid>("cells", 120, 2600, 4000, 1500);
        cells->set_rows(3);
        cells->set_cols(3);
        cells->on_key_typed([this](int key) {
            ui::sheet s = cells->sheet();
            ui::set_typed(s, ui::typed_text(s, key));
            cells->set_sheet(s);
        });
        for (const char* line : {"01 - OPEN", "02 - U1800"}) entered->add_item(line);
        for (const char* line : {"03 - WOMEN", "04 - OVER 40"}) listing->add_item(line);
        for (const char* line : {"3/ 5/ 2025   9:00 Am", "3/ 6/ 2025  10:00 Am"}) times->add_item(line);
    }

    ui::text_box *name, *quantity, *notes;
    ui::check_box* paid;
    ui::combo_box* sex;
    ui::frame* note_frame;
    ui::list_box *entered, *listing, *lookup, *times;
    ui::grid* cells;
    std::string chosen_type = "0";  // a type chosen in a picker
};

std::string first_two(std::string_view line) { return std::string(line.substr(0, 2)); }

class controls_as_read_test : public screen_test {
protected:
    void SetUp() override
    {
        screen_test::SetUp();
        s = &ui::show_screen<typed_screen>();
        ui::activate(s);
        typed = std::make_unique<ui::controls_as_read>(s);
        typed->leave_out({s->lookup});
        typed->compare_list(s->entered, first_two, ui::controls_as_read::list_work::lines_and_picks);
        typed->compare_list(s->listing, first_two, ui::controls_as_read::list_work::picks);
        typed->compare_list(s->times, {}, ui::controls_as_read::list_work::lines);
        typed->also("chosen type", [this] { return s->chosen_type; });
        typed->read();
    }
    typed_screen* s = nullptr;
    std::unique_ptr<ui::controls_as_read> typed;
};

// A click on the box of the check box, as the director clicks it.
void click_paid(typed_screen& t) { QTest::mouseClick(t.paid, Qt::LeftButton, {}, QPoint(8, t.paid->height() / 2)); }

void type_into(ui::text_box* box, const char* keys)
{
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, keys);
}

}  // namespace

// Each change the user makes, by keys and clicks, is typed work by itself, named by the
// control's name; the same change undone by the user is none. What the screen itself does
// to a control left out, to a list's lines it fills, or to a line's mark is no typed work.
TEST_F(controls_as_read_test, every_control_changed_since_it_was_read_counts_and_only_those)
{
    struct change {
        const char* what;
        std::function<void(typed_screen&)> make;
        std::function<void(typed_screen&)> undo;  // none: read again instead
        std::vector<std::string> named;            // empty: nothing counts
    };
    const std::vector<change> changes = {
        {"a name typed", [](typed_screen& t) { type_into(t.name, "Ada"); },
         [](typed_screen& t) {
             for (int i = 0; i < 3; ++i) QTest::keyClick(t.name, Qt::Key_Backspace);
         },
         {"name"}},
        {"a box inside a frame", [](typed_screen& t) { type_into(t.notes, "late"); }, {}, {"notes"}},
        {"a hidden box", [](typed_screen& t) { t.quantity->set_text("3"); }, {}, {"quantity"}},
        {"a check box clicked", click_paid, click_paid, {"paid"}},
        {"a combo box chosen", [](typed_screen& t) { t.sex->choose_item(1); },
         [](typed_screen& t) { t.sex->choose_item(0); }, {"sex"}},
        {"a line picked in a list of work", [](typed_screen& t) { click_row(t.entered, 1); },
         [](typed_screen& t) { click_row(t.entered, 1); }, {"entered"}},
        {"a line picked in a list the screen fills", [](typed_screen& t) { click_row(t.listing, 0); },
         [](typed_screen& t) { click_row(t.listing, 0); }, {"listing"}},
        {"a line of work gone", [](typed_screen& t) { t.entered->remove_item(0); }, {}, {"entered"}},
        {"a line added to a list of lines", [](typed_screen& t) { t.times->add_item("3/ 6/ 2025  11:00 Am"); }, {},
         {"times"}},
        {"a line of a list of lines gone", [](typed_screen& t) { t.times->remove_item(1); }, {}, {"times"}},
        {"a grid cell typed",
         [](typed_screen& t) {
             QTest::mouseClick(t.cells->viewport(), Qt::LeftButton, {}, t.cells->cell_rect(1, 1).center());
             QTest::keyClicks(t.cells, "21");
         },
         {}, {"cells"}},
        {"a type chosen in a picker", [](typed_screen& t) { t.chosen_type = "2"; },
         [](typed_screen& t) { t.chosen_type = "0"; }, {"chosen type"}},
        // The screen's own work, none the user's:
        {"the look-up list filled", [](typed_screen& t) { t.lookup->add_item("OKAFOR ADA"); }, {}, {}},
        {"a line picked in a list of lines", [](typed_screen& t) { click_row(t.times, 1); }, {}, {}},
        {"a line the screen adds to its listing", [](typed_screen& t) { t.listing->add_item("05 - JUNIORS"); }, {},
         {}},
        {"a mark on a line of work", [](typed_screen& t) {
             t.entered->set_item_text(0, t.entered->item_text(0).substr(0, 2) + "\u00B9  OPEN");
         }, {}, {}},
    };
    for (const change& c : changes) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(typed->changed());
        c.make(*s);
        EXPECT_EQ(typed->changed_names(), c.named);
        EXPECT_EQ(typed->changed(), !c.named.empty());
        if (c.undo) {
            c.undo(*s);
            EXPECT_FALSE(typed->changed());
            EXPECT_TRUE(typed->changed_names().empty());
        }
        typed->read();
    }
}

// A part of the screen read again on its own (its save) leaves what was typed elsewhere
// counted; a part compared alone sees only its own controls.
TEST_F(controls_as_read_test, a_part_read_again_leaves_the_rest_counted)
{
    const std::vector<QWidget*> record = {s->name, s->sex};
    type_into(s->name, "Ada");
    type_into(s->notes, "late");
    s->chosen_type = "2";
    EXPECT_TRUE(typed->changed_among(record));
    EXPECT_TRUE(typed->changed_outside(record));

    typed->read(record);
    EXPECT_FALSE(typed->changed_among(record));
    EXPECT_TRUE(typed->changed_outside(record));
    EXPECT_EQ(typed->changed_names(), (std::vector<std::string>{"notes", "chosen type"}));

    type_into(s->name, "x");
    typed->read_all_but(record);
    EXPECT_FALSE(typed->changed_outside(record));
    EXPECT_EQ(typed->changed_names(), (std::vector<std::string>{"name"}));
    typed->read();
    EXPECT_FALSE(typed->changed());
}
