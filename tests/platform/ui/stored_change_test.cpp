// An action that changes what is stored reaches every open screen that shows it: typed
// work is settled first (a Cancel stops the action), then each screen reads again or
// closes; a record read before such a change is not written back.
#include "platform/ui/controls.h"
#include "platform/ui/screen.h"
#include "platform/ui/stored_change.h"
#include "platform/ui/unsaved_work.h"
#include "support/qt/fixture.h"

#include <QPointer>
#include <QTest>

#include <string>
#include <vector>

namespace {

// A screen with one box of typed work, asking on leaving as the program's screens do.
class typed_screen : public ui::screen {
public:
    explicit typed_screen(std::string name) : ui::screen(std::move(name))
    {
        set_caption(this->name());
        box = add<ui::text_box>("Text1", 120, 120, 2000, 285);
    }
    bool query_close() override
    {
        if (box->text() == shown) return true;
        return ui::settle_unsaved_work(
            "The text " + box->text() + " is not saved. Save it first?",
            [this] {
                saved.push_back(box->text());
                shown = box->text();
                return true;
            },
            [this] { box->set_text(shown); });
    }
    ui::text_box* box;
    std::string shown;
    std::vector<std::string> saved;
};

// The same, saying what it shows and reading it again after a change.
class viewing_screen : public typed_screen, public ui::stored_view {
public:
    viewing_screen(std::string name, ui::stored_parts parts) : typed_screen(std::move(name)), parts(std::move(parts)) {}
    ui::stored_parts shown_parts() const override { return parts; }
    bool show_as_stored(const ui::stored_change&, bool made) override
    {
        ++reads;
        last_made = made;
        return rereads;
    }
    ui::stored_parts parts;
    bool rereads = true;
    int reads = 0;
    bool last_made = false;
};

ui::stored_part part(const char* table, std::vector<long> key = {}) { return {table, std::move(key)}; }

ui::stored_change change(ui::stored_parts parts)
{
    return {std::move(parts), [](const ui::stored_part&) { return std::string("The draw is made again."); }};
}

using stored_change_test = screen_test;

TEST(stored_parts, meet_when_one_key_begins_the_other_in_the_same_table)
{
    struct meeting {
        ui::stored_part a, b;
        bool meets;
    };
    const meeting cases[] = {
        {part("RRGroups", {2}), part("RRGroups", {2, 3}), true},
        {part("RRGroups", {2, 3}), part("RRGroups", {2}), true},
        {part("RRGroups"), part("RRGroups", {7, 1}), true},
        {part("rrgroups", {2}), part("RRGROUPS", {2}), true},
        {part("RRGroups", {2, 3}), part("RRGroups", {2, 4}), false},
        {part("RRGroups", {2}), part("RRGroups", {3}), false},
        {part("RRGroups", {2}), part("Scores", {2}), false},
        {part("Scores", {2, -1}), part("Scores", {2, 1}), false},
        {part("Players"), part("Player"), false},
    };
    for (const meeting& m : cases) {
        EXPECT_EQ(m.a.meets(m.b), m.meets) << m.a.table << " / " << m.b.table;
        EXPECT_EQ(m.b.meets(m.a), m.meets) << m.b.table << " / " << m.a.table;
    }
    EXPECT_TRUE(ui::parts_meet({part("Events"), part("Scores", {2, 1})}, {part("Scores", {2})}));
    EXPECT_FALSE(ui::parts_meet({}, {part("Scores")}));
}

TEST_F(stored_change_test, screens_showing_the_change_are_asked_in_order_then_read_again_or_closed)
{
    auto* on_group = new viewing_screen("group", {part("RRGroups", {2, 1})});
    auto* other_event = new viewing_screen("other", {part("RRGroups", {3})});
    auto* no_reread = new viewing_screen("noreread", {part("RRGroups", {2})});
    no_reread->rereads = false;
    auto* unsaid = new typed_screen("unsaid");
    auto* acting = new viewing_screen("acting", {part("RRGroups")});
    for (ui::screen* s : std::initializer_list<ui::screen*>{on_group, other_event, no_reread, unsaid, acting})
        s->show_modeless();
    on_group->box->set_text("5 5 5");
    unsaid->box->set_text("typed");
    acting->box->set_text("its own");
    other_event->box->set_text("kept");
    QPointer<ui::screen> alive_no_reread(no_reread), alive_unsaid(unsaid);

    // Each question begins with what the change does; the acting screen and the screen of
    // another event are not asked.
    expect_message("The draw is made again.\n\nThe text 5 5 5 is not saved. Save it first?", ui::answer::yes);
    expect_message("The draw is made again.\n\nThe text typed is not saved. Save it first?", ui::answer::no);
    int acts = 0;
    EXPECT_TRUE(ui::change_stored(change({part("RRGroups", {2})}), [&] { return ++acts, true; }, acting));
    EXPECT_EQ(acts, 1);
    EXPECT_EQ(on_group->saved, std::vector<std::string>{"5 5 5"});
    EXPECT_EQ(on_group->reads, 1);
    EXPECT_TRUE(on_group->last_made);
    EXPECT_FALSE(on_group->is_closing());
    EXPECT_EQ(other_event->reads, 0);
    EXPECT_EQ(other_event->box->text(), "kept");
    EXPECT_EQ(acting->reads, 0);
    EXPECT_FALSE(acting->is_closing());
    // One that cannot read again closes, and so does one that says nothing of what it shows.
    EXPECT_TRUE(!alive_no_reread || alive_no_reread->is_closing());
    EXPECT_TRUE(!alive_unsaid || alive_unsaid->is_closing());
}

TEST_F(stored_change_test, a_cancel_stops_the_change_before_it_writes)
{
    auto* first = new viewing_screen("first", {part("Players")});
    auto* second = new typed_screen("second");
    auto* third = new viewing_screen("third", {part("Players", {12})});
    for (ui::screen* s : std::initializer_list<ui::screen*>{first, second, third}) s->show_modeless();
    first->box->set_text("a");
    second->box->set_text("b");
    third->box->set_text("c");

    expect_message_containing("The text a is not saved.", ui::answer::no);
    expect_message_containing("The text b is not saved.", ui::answer::cancel);
    bool acted = false;
    EXPECT_FALSE(ui::change_stored(change({part("Players")}), [&] { return acted = true; }));
    EXPECT_FALSE(acted);
    // Nothing changed: every screen keeps its typing, the one answered No included.
    for (viewing_screen* v : {first, third}) EXPECT_EQ(v->reads, 0);
    EXPECT_EQ(first->box->text(), "a");
    EXPECT_FALSE(second->is_closing());
    EXPECT_EQ(second->box->text(), "b");
    EXPECT_EQ(third->box->text(), "c");

    // A change not made (its own question answered No) keeps the typing answered No, closes
    // no screen that says nothing, and reads no screen again.
    expect_message_containing("The text a is not saved.", ui::answer::no);
    expect_message_containing("The text b is not saved.", ui::answer::yes);
    expect_message_containing("The text c is not saved.", ui::answer::yes);
    EXPECT_FALSE(ui::change_stored(change({part("Players", {12})}), [] { return false; }));
    EXPECT_FALSE(second->is_closing());
    EXPECT_EQ(first->box->text(), "a");
    EXPECT_EQ(third->saved, std::vector<std::string>{"c"});
    EXPECT_EQ(third->reads, 0);

    // Made, the typing answered No goes: the screen shows what is stored.
    expect_message_containing("The text a is not saved.", ui::answer::no);
    EXPECT_TRUE(ui::change_stored(change({part("Players", {12})}), [] { return true; }));
    EXPECT_EQ(first->reads, 1);
    EXPECT_TRUE(first->last_made);
}

TEST_F(stored_change_test, a_screen_settled_before_the_change_closes_without_asking_again)
{
    // Its No lets nothing go (a settings screen whose file keeps what it holds): the typing
    // stays in its box, and the screen, which cannot read again, closes all the same.
    class keeps_typing : public viewing_screen {
    public:
        using viewing_screen::viewing_screen;
        bool query_close() override
        {
            if (box->text() == shown) return true;
            ++asked;
            return ui::settle_unsaved_work("The settings are not saved. Save them first?", [] { return true; },
                                           [] {});
        }
        int asked = 0;
    };
    auto* settings = new keeps_typing("settings", {part("Events")});
    settings->rereads = false;
    settings->show_modeless();
    settings->box->set_text("typed");
    QPointer<keeps_typing> alive(settings);

    expect_message_containing("The settings are not saved.", ui::answer::no);
    EXPECT_TRUE(ui::change_stored(change({part("Events")}), [] { return true; }));
    EXPECT_EQ(settings->asked, 1);
    EXPECT_TRUE(!alive || alive->is_closing());
}

TEST_F(stored_change_test, a_record_read_before_a_change_to_it_is_not_written)
{
    ui::loaded_record draw, other, fresh;
    draw.read({part("SEevent", {2})}, "The draw of event 02");
    other.read({part("SEevent", {3})}, "The draw of event 03");
    EXPECT_TRUE(draw.may_write());
    EXPECT_TRUE(ui::change_stored(change({part("SEevent", {2})}), [] { return true; }));
    fresh.read({part("SEevent", {2})}, "The draw of event 02");

    expect_message("The draw of event 02 has changed since this screen read it, so nothing is saved: what is "
                   "stored stays as it is.\n\nShow it again to work on what is stored now.");
    EXPECT_FALSE(draw.may_write());
    EXPECT_TRUE(other.may_write());
    EXPECT_TRUE(fresh.may_write());
    // What the screen finds of the record itself counts too.
    expect_message_containing("The draw of event 03 has changed since this screen read it");
    EXPECT_FALSE(other.may_write(false));
    // A change that was not made changes nothing.
    EXPECT_FALSE(ui::change_stored(change({part("SEevent", {3})}), [] { return false; }));
    EXPECT_TRUE(other.may_write());
}

}  // namespace
