// Figures pasted into the event screen's boxes, by Ctrl+V and Shift+Insert.
#include "events/screens/eventscr2.h"
#include "events_fixture.h"
#include "platform/ui/keys.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <functional>

namespace {

class pasted_figures : public events_test {
protected:
    eventscr2& open_screen()
    {
        auto& s = ui::show_screen<eventscr2>();
        activate(&s);
        return s;
    }
};

// Pastes `text` into `box` (its whole text selected first, as a user replaces it).
void paste(QWidget* box, const char* text, bool shift_insert)
{
    QApplication::clipboard()->setText(QString::fromUtf8(text));
    box->setFocus();
    ui::send_keys(box, "^a");
    ui::send_keys(box, shift_insert ? "+{INSERT}" : "^v");
}

}  // namespace

// A figure pasted into the price, the maximum of entrants, the hour or the minutes lands
// whole and is stored as typed figures are; a paste the box's keys would not take leaves
// the box as it was and gives the beep a refused key gives.
TEST_F(pasted_figures, a_figure_pasted_lands_and_a_text_is_refused_with_the_beep)
{
    auto& s = open_screen();
    const std::string hour = s.Combo1->text(), minutes = s.Combo2->text();
    const struct {
        const char* name;
        QWidget* box;
        std::function<std::string()> text;
    } boxes[] = {
        {"price", s.Combo4->lineEdit(), [&] { return s.Combo4->text(); }},
        {"max entrants", s.max_entry, [&] { return s.max_entry->text(); }},
        {"hour", s.Combo1->lineEdit(), [&] { return s.Combo1->text(); }},
        {"minutes", s.Combo2->lineEdit(), [&] { return s.Combo2->text(); }},
    };
    for (const bool shift_insert : {false, true})
        for (const auto& b : boxes) {
            SCOPED_TRACE(std::string(b.name) + (shift_insert ? ", Shift+Insert" : ", Ctrl+V"));
            const int beeps = dialogs().beeps();
            paste(b.box, "25", shift_insert);
            EXPECT_EQ(b.text(), "25");
            paste(b.box, "abc", shift_insert);
            EXPECT_EQ(b.text(), "25");
            EXPECT_EQ(dialogs().beeps(), beeps + 1);
        }

    // Stored as if typed: the price 25 dollars, at most 25 entrants (at the time the
    // screen offered).
    s.Combo1->set_text(hour);
    s.Combo2->set_text(minutes);
    s.name2->set_text("OPEN");
    s.addbut->click();
    auto want = sample_event(1, "OPEN");
    want.price.units = 25 * 10000;
    want.mxe = 25;
    EXPECT_EQ(read_all_events(), std::vector<event_row>{want});

    // Cents after a decimal comma, pasted, are cents.
    s.name2->set_text("NEXT");
    paste(s.Combo4->lineEdit(), "20,50", false);
    EXPECT_EQ(s.Combo4->text(), "20,50");
    s.addbut->click();
    const std::vector<event_row> all = read_all_events();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].price.units, 205000);
}
