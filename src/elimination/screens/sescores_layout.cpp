// The controls and menus of the elimination screen, as first laid out (twips).
#include "elimination/screens/report.h"
#include "elimination/round_sheet.h"
#include "elimination/screens/sescores.h"

#include <QFont>

namespace {

const char* score_help =
    "Enter the losers points for each game played.  If player 1 has won the game the value is a "
    "plus otherwise the value is a minus.\n"
    "To Retire or Default a player type either 1 or 2 to specify which player is defaulting or "
    "retiring.\n"
    "To print a single match card highlight the match # and type M.";

const char* draw_help =
    "To remove a player and make a bye highlight the player and type D.\n"
    "To replace a bye or a player highlight that player and type I.\n"
    "To swap two players highlight the first player and type S and then highlight the second "
    "player and type X.\n"
    "To print a single match card hightlight the match number and press M.\n"
    "Anytime you make updates to the scores remember to press the update scores button.";

}  // namespace

// The four numbers given to each add are left, top, width and height. The controls are made first
// and the handlers attached last, so the texts and hidden states set while laying out reach no
// handler of this screen. The handlers capture this and use the control members when they fire, so
// those members must stay valid as long as the controls can raise events.
void sescores::build_controls()
{
    Label1 = add<ui::label>("Label1", 120, 240, 615, 255);
    Label1->set_caption("Round");
    Text1 = add<ui::text_box>("Text1", 840, 240, 375, 285);
    Text1->setAlignment(Qt::AlignCenter);
    Text1->set_text("1");
    UpDown1 = add<ui::up_down>("UpDown1", 1320, 120, 240, 495);

    // The row of buttons shares one top (240) and one height (375); only left and width differ
    // from button to button.
    const auto button = [this](const char* name, const char* caption, int left, int width) {
        auto* b = add<ui::command_button>(name, left, 240, width, 375);
        b->set_caption(caption);
        return b;
    };
    Command1 = button("Command1", "Select Event", 2160, 1215);
    updatescores = button("updatescores", "Update Scores", 3840, 1215);
    readscores = button("readscores", "Read Scores", 5520, 1215);
    prtdrw = button("prtdrw", "View/Print Draw", 7200, 1335);
    Command3 = button("Command3", "Print Match Cards", 9360, 2415);
    Command2 = button("Command2", "Initialize Draw ", 12600, 1215);
    Command4 = add<ui::command_button>("Command4", 120, 720, 855, 375);
    Command4->set_caption("Import RR");
    Command4->hide();

    eventl = add<ui::list_box>("eventl", 1000, 1500, 4000, 6000);
    // The note starts at 7620, just under the event list, whose lower edge is at 1500 + 6000 =
    // 7500.
    no_format = add<ui::label>("no_format", 1000, 7620, 8000, 735);
    no_format->setWordWrap(true);
    no_format->hide();
    MSFlexGrid1 = add<ui::grid>("MSFlexGrid1", 200, 2100, 14285, 8000);
    // The list lies within the area of the grid, so it starts hidden. Its fixed-width font keeps
    // padded columns in line.
    List = add<ui::list_box>("List", 9960, 2520, 1215, 1020);
    List->set_sorted(true);
    List->setFont(ui::screen_font("Courier New", 9));
    List->hide();

    // The help texts stand side by side above the grid so that both can be read.
    Label2 = add<ui::label>("Label2", 200, 720, 7000, 1300);
    Label2->set_caption(score_help);
    Label2->setWordWrap(true);
    Label3 = add<ui::label>("Label3", 7400, 720, 7000, 1300);
    Label3->set_caption(draw_help);
    Label3->setWordWrap(true);
    // Stands over both help texts while the round's results could not be read.
    results_notice = add<ui::unread_notice>("results_notice", 200, 720, 14200, 1300);
    // The notice runs from 200 to 14400, which is where Label3 ends (7400 + 7000), and like both
    // labels it stops at 2020, above the grid's top at 2100.
    results_notice->hide();

    // Wraps a member function as a menu action that does nothing while the event list is shown.
    // The test runs at each click, not when the menu is built.
    const auto in_event = [this](auto command) {
        return [this, command] {
            if (!event_list_shown()) se_run_reporting([this, command] { (this->*command)(); });
        };
    };
    ui::build_menus(menu_bar(),
                    {{"updatescores_menu", "&Update Scores", {}, in_event(&sescores::update_scores)},
                     {"readscores_menu", "&Read Scores", {}, in_event(&sescores::read_saved_scores)},
                     {"viewprint_menu", "&View Print Draws", {}, in_event(&sescores::view_draw)},
                     {"printmatchcards_menu", "&Print Match Cards", {}, in_event(&sescores::print_all_match_cards)},
                     {"initializedraw_menu", "&Initialize Draw", {}, in_event(&sescores::initialize_draw)},
                     {"exit_menu", "E&xit", {}, [this] { close_screen(); }}});

    // Takes f by copy, because the handler is called long after build_controls has returned.
    // Anything f throws is left to se_run_reporting.
    const auto reporting = [](auto f) { return [f] { se_run_reporting(f); }; };
    Command1->on_click(reporting([this] { select_event(); }));
    Command2->on_click(reporting([this] { initialize_draw(); }));
    updatescores->on_click(reporting([this] { update_scores(); }));
    Command3->on_click(reporting([this] { print_all_match_cards(); }));
    prtdrw->on_click(reporting([this] { view_draw(); }));
    readscores->on_click(reporting([this] { read_saved_scores(); }));
    UpDown1->on_down(reporting([this] { round_down(); }));
    UpDown1->on_up(reporting([this] { round_up(); }));
    Text1->set_key_filter(ui::key_filter::digits());
    Text1->on_change([this] {
        // While quiet_round_box_ is set a change of the text is ignored, so code can write the box
        // without laying out a round.
        if (quiet_round_box_) return;
        const std::string t = Text1->text();
        // An empty box, as while a number is being retyped, leaves the shown round alone.
        if (t.empty() || t[0] < '0' || t[0] > '9') return;
        se_run_reporting([this] {
            // Unsaved scores are settled before show_round replaces what the grid holds. When that
            // fails, the return keeps the grid and its typing.
            if (!settle_unsaved_scores()) {
                // The round shown stays, and the box names it again.
                set_round_box(std::to_string(sheet_round(MSFlexGrid1->sheet())), false);
                return;
            }
            show_round();
        });
    });
    eventl->on_double_click(reporting([this] { pick_event(); }));
    eventl->on_enter(reporting([this] { pick_event(); }));
    MSFlexGrid1->on_key_typed([this](int key) { se_run_reporting([this, key] { grid_key(key); }); });
    List->on_double_click(reporting([this] { insert_into_draw(); }));
    // Enter also drops the saved cell text, which a double click leaves alone. If the insertion
    // throws, the text is kept.
    List->on_enter(reporting([this] {
        insert_into_draw();
        saved_cell_text_.clear();
    }));
    // Key 27 is Escape: the list closes with nothing inserted. key is a reference, so the caller
    // sees it zeroed; other keys pass unchanged.
    List->on_key_press([this](int& key) {
        if (key != 27) return;
        key = 0;
        hide_insert_list();
        List->clear_items();
    });
}
