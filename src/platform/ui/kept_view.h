#pragma once
// What the user chose in a list, kept across the list being filled again with what is
// stored now: the selected rows, the current row and the scroll. A row is found again by
// its key (by default its item data when it carries one, such as a player number, else
// its text), so a row whose figures changed stays selected; a row whose key is gone is
// selected no more. The list's click handlers do not run: keeping a choice is no click.
//
//     {
//         const ui::kept_list_view kept(List);
//         build_list();  // clears and fills List
//     }                  // the selection, the current row and the scroll are back
#include <QPointer>

#include <functional>
#include <set>
#include <string>

namespace ui {

class list_box;

class kept_list_view {
public:
    // The key that finds row `index` of `list` again.
    using row_key = std::function<std::string(const list_box& list, int index)>;

    explicit kept_list_view(list_box* list, row_key key = {});
    ~kept_list_view();
    kept_list_view(const kept_list_view&) = delete;
    kept_list_view& operator=(const kept_list_view&) = delete;

    // The default key: "#" and the item data when it is not 0, otherwise the text.
    static std::string data_or_text(const list_box& list, int index);
    // A key of a row's first `n` characters (an event list's "03", whatever its name now).
    static row_key leading(long n);

private:
    QPointer<list_box> list_;
    row_key key_;
    std::set<std::string> selected_;
    bool has_current_ = false;
    std::string current_;
    int vertical_ = 0;
    int horizontal_ = 0;
};

}  // namespace ui
