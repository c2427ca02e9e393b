/*
 * Supplies the font, lists, row loading and File menu that the desk report screens share. The
 * player's number travels as item data: add_player_rows attaches it, and the double click set up
 * by add_rows_list reads it back to open that player.
 */
#include "reports/screens/desk_screens.h"

#include "platform/print/metrics.h"
#include "platform/ui/dialogs.h"
#include "players/list_screens/show_player_entry.h"

QFont desk_list_font(double points)
{
    QFont f(QString::fromStdString(print::resolve_font_family("Courier New")));
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

ui::list_box* add_header_list(ui::screen& s, int left, int top, int width, int height)
{
    auto* list = s.add<ui::list_box>("List1", left, top, width, height);
    list->setFont(desk_list_font(8.25));
    list->set_sorted(true);
    // Scroll bars and focus are switched off so that the list behaves as a fixed heading.
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setFocusPolicy(Qt::NoFocus);
    return list;
}

ui::list_box* add_rows_list(ui::screen& s, int left, int top, int width, int height, bool sorted)
{
    auto* list = s.add<ui::list_box>("List", left, top, width, height);
    list->setFont(desk_list_font(8.25));
    list->set_sorted(sorted);
    list->on_double_click([list] { open_row_player(list); });
    return list;
}

void add_player_rows(ui::list_box* list, const std::vector<money_row_item>& rows)
{
    for (const money_row_item& r : rows) {
        // A sorted list may place the row anywhere, so the number is attached at the index
        // add_item returns, not at the end.
        const int i = list->add_item(r.row);
        list->set_item_data(i, static_cast<int>(r.playernum));
    }
}

void open_row_player(const ui::list_box* list)
{
    const int i = list->list_index();
    // With nothing selected the index is outside the list, and asking for its item data would have
    // no row to answer for.
    if (i < 0 || i >= list->count())
        return;
    const long playernum = list->item_data(i);
    if (playernum > 0)
        show_player_entry(playernum, list);
}

void add_report_file_menu(ui::screen& s, std::function<void()> print, const char* exit_name)
{
    ui::menu_item file;
    file.name = "file_menu";
    file.caption = "&File";
    file.items = {
        {"print_menu", "&Print", {}, std::move(print)},
        {exit_name, "&Exit", {}, [&s] { s.close_screen(); }},
    };
    ui::build_menus(s.menu_bar(), {file});
}

