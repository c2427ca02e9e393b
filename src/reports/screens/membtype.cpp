#include "reports/screens/membtype.h"

#include "players/list_screens/list_report.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/kept_view.h"
#include "platform/ui/failures.h"
#include "platform/ui/unsaved_work.h"
#include "reports/screens/membership_lists.h"
#include "reports/membership_rules.h"

#include <exception>

membtype::membtype()
    : ui::screen("membtype")
{
    set_caption("Membership Types");
    set_client_size_twips(9600, 6000);

    List2 = add<ui::list_box>("List2", 240, 240, 7200, 300);
    List2->setFont(membership_list_font());
    List2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List2->setFocusPolicy(Qt::NoFocus);
    List1 = add<ui::list_box>("List1", 240, 540, 7200, 3600);
    List1->setFont(membership_list_font());
    List1->set_sorted(true);
    List1->on_double_click([this] { edit_row(List1->list_index()); });

    Label1 = add<ui::label>("Label1", 240, 4380, 4200, 255);
    Label1->set_caption("Description");
    Text2 = add<ui::text_box>("Text2", 240, 4650, 4200, 315);
    Text2->set_max_length(30);
    Label2 = add<ui::label>("Label2", 4680, 4380, 1200, 255);
    Label2->set_caption("Amount");
    Text3 = add<ui::text_box>("Text3", 4680, 4650, 1200, 315);
    Text3->setAlignment(Qt::AlignRight);
    Text3->set_max_length(7);

    auto button = [this](const char* name, const char* caption, int top) {
        auto* b = add<ui::command_button>(name, 7800, top, 1455, 495);
        b->set_caption(caption);
        return b;
    };
    Print = button("Print", "Print", 540);
    ad = button("ad", "Add", 1200);
    sve = button("sve", "Save", 1860);
    Exit = button("Exit", "Exit", 3600);
    Print->on_click(ui::guarded(busy_, [this] { print_types(); }));
    ad->on_click([this] { add_type(); });
    sve->on_click(ui::guarded(busy_, [this] { save_type(); }));
    Exit->on_click([this] { close_screen(); });

    // The typed work is every box but the lists, which show the types as stored: a line
    // highlighted there only chooses the type a double click opens.
    typed_.leave_out({List1, List2});
    show_edit_fields(false);
    fill_lists();
    typed_.read();
    set_state(ui::window_state::maximised);
}

bool membtype::fill_lists()
{
    types_listed_ = list_membership_types(List2, List1);
    return types_listed_;
}

bool membtype::show_as_stored(const ui::stored_change&, bool made)
{
    if (!made)
        return true;
    list_types_again();
    if (!ui::is_shown(sve) || has_unsaved_type())
        return true;
    if (adding_) {
        current_code_ = next_listed_code();
        return true;
    }
    for (int i = 0; i < List1->count(); ++i) {
        const std::string row = List1->item_text(i);
        if (row_code(row) != current_code_)
            continue;
        Text2->set_text(row_description(row));
        Text3->set_text(row_amount(row));
        read_description_ = row_description(row);
        read_amount_ = row_amount(row);
        remember_edit_fields();
        return true;
    }
    close_edit_fields();
    return true;
}

void membtype::list_types_again()
{
    // A type is found again by its code, whatever its description and amount now.
    const ui::kept_list_view kept(List1, [](const ui::list_box& list, int i) { return row_code(list.item_text(i)); });
    fill_lists();
}

void membtype::changed_under_typing(const ui::stored_change& c)
{
    list_types_again();
    ui::stored_view::changed_under_typing(c);
}

std::string membtype::next_listed_code() const
{
    const int n = List1->count();
    return next_membership_code(n == 0 ? std::string() : List1->item_text(n - 1));
}

void membtype::close_edit_fields()
{
    show_edit_fields(false);
    Text2->set_text("");
    Text3->set_text("");
    remember_edit_fields();
}

void membtype::show_edit_fields(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{sve, Text2, Text3, Label1, Label2})
        w->setVisible(on);
    ad->setVisible(!on);
}

void membtype::add_type()
{
    // The next code comes from the list: never from a list that is not the table's.
    if (!types_listed_ && !fill_lists())
        return;
    adding_ = true;
    Text2->set_text("");
    Text3->set_text("");
    show_edit_fields(true);
    current_code_ = next_listed_code();
    remember_edit_fields();
    Text2->setFocus();
}

void membtype::edit_row(int index)
{
    if (index < 0 || index >= List1->count())
        return;
    // The type being typed is settled before another (or the same one afresh) replaces it.
    if (!query_close()) {
        // Kept: the list shows again which type the boxes hold (none for a new one).
        int shown = -1;
        for (int i = 0; i < List1->count() && !adding_; ++i)
            if (row_code(List1->item_text(i)) == current_code_)
                shown = i;
        List1->set_list_index(shown);
        return;
    }
    if (index >= List1->count())
        return;
    List1->set_list_index(index);  // a save has listed the types afresh
    const std::string row = List1->item_text(index);
    adding_ = false;
    show_edit_fields(true);
    Text2->set_text(row_description(row));
    Text3->set_text(row_amount(row));
    read_description_ = row_description(row);
    read_amount_ = row_amount(row);
    current_code_ = row_code(row);
    remember_edit_fields();
    Text2->setFocus();
}

void membtype::remember_edit_fields()
{
    typed_.read();
}

bool membtype::save_type()
{
    if (!ui::is_shown(sve))
        return false;
    bool saved = false;
    const type_problem problem =
        membership_type_problem(current_code_, Text2->text(), Text3->text());
    if (problem != type_problem::none) {
        ui::msgbox(problem_text(problem, Text3->text()), ui::buttons::ok, ui::icon::exclamation);
        // A description or an amount can be put right; a code past 99 cannot.
        if (problem != type_problem::no_code)
            return false;
    } else {
        try {
            if (adding_) {
                if (!add_membership_type(current_code_, Text2->text(), Text3->text())) {
                    // The code was proposed from a list that was not the table's: the
                    // stored type keeps its own, and the new one takes the next free code.
                    const std::string taken = current_code_;
                    if (fill_lists())
                        current_code_ = next_listed_code();
                    ui::msgbox("Membership type " + taken +
                                   " is stored already and stays as it is; the types are listed again. Nothing was saved.",
                               ui::buttons::ok, ui::icon::exclamation);
                    return false;
                }
            } else if (!change_membership_type(current_code_, read_description_, read_amount_, Text2->text(),
                                               Text3->text())) {
                // Changed or removed elsewhere since it was opened: what was typed is not
                // written over it, and stays on the screen.
                ui::msgbox("Membership type " + current_code_ +
                               " has changed since this screen read it, so nothing is saved: what is stored stays "
                               "as it is.\n\nOpen it again to work on what is stored now.",
                           ui::buttons::ok, ui::icon::exclamation);
                return false;
            }
        } catch (...) {
            ui::report_failure("The membership type was not saved.\n", {}, ui::icon::exclamation);
            return false;
        }
        saved = true;
        ui::msgbox("Information Saved");
    }
    close_edit_fields();
    fill_lists();
    return saved;
}

bool membtype::query_close()
{
    if (!has_unsaved_type())
        return true;
    const std::string question =
        adding_ ? "The new membership type " + current_code_ + " is not added.\n\nAdd it first?"
                : "The membership type " + current_code_ + " has changes that are not saved.\n\nSave them first?";
    return ui::settle_unsaved_work(question, [this] { return save_type(); },
                                   [this] { remember_edit_fields(); });
}

void membtype::print_types()
{
    list_report r;
    r.title = " - Player List ";
    r.font_size = 12;
    r.header = List2->count() > 0 ? List2->item_text(0) : std::string();
    r.rows = List1->items();
    r.job_name = "Membership Types";
    print_list_report(r);
}
