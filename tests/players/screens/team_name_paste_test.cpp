// A team name pasted from another program into the real input box is stored on one line.
#include "players/screens/doubles.h"
#include "support/qt/mouse.h"

#include "data/shared_state.h"
#include "pairs_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

class team_name_paste : public pairs_test {
protected:
    void SetUp() override
    {
        pairs_test::SetUp();
        current_eventnum = 0;
        active_eventnum = 0;
        add_event(12, "TEAMS", 0, 1);
        add_entrant(1234, "Smith", "John", 1600, "12");
        add_entrant(87, "Jones", "Bob", 1400, "12");
    }
    static int row_of(const ui::list_box& list, long num)
    {
        for (int i = 0; i < list.count(); ++i)
            if (row_playernum(list.item_text(i)) == num) return i;
        return -1;
    }
};

}  // namespace

// "Bears", a tab, "One", a line break, "Two" pasted by Ctrl+V as the team's name: the
// team is stored, listed and shown on one line, the tab and line break each a blank.
TEST_F(team_name_paste, a_pasted_team_name_is_stored_on_one_line)
{
    open_pair_screen(12);
    doubles* s = ui::find_screen<doubles>();
    ASSERT_NE(s, nullptr);
    for (int list : {0, 1}) {
        const long num = list == 0 ? 1234 : 87;
        const int row = row_of(*s->player_lst[static_cast<std::size_t>(list)], num);
        ASSERT_GE(row, 0);
        click_row(s->player_lst[static_cast<std::size_t>(list)], row);
    }

    auto previous = ui::set_dialogs(nullptr);  // the real input box
    QString shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        auto* edit = box ? box->findChild<QLineEdit*>() : nullptr;
        if (!edit)
            return;
        QApplication::clipboard()->setText("Bears\tOne\nTwo");
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        shown = edit->text();
        QTest::keyClick(edit, Qt::Key_Return);
    });
    QTest::mouseClick(s->Command1, Qt::LeftButton);
    ui::set_dialogs(std::move(previous));

    EXPECT_EQ(shown, "Bears One Two");
    const auto rows = team_rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].teamname, "Bears One Two");
    EXPECT_EQ(rows[0].members, (std::array<long, 5>{1234, 87, 0, 0, 0}));
    ASSERT_EQ(s->List1->count(), 1);
    EXPECT_EQ(s->List1->item_text(0).find_first_of("\t\r\n"), std::string::npos);
    EXPECT_NE(s->List1->item_text(0).find("Bears One Two\\ "), std::string::npos);
}
