#pragma once
// Key handling shared by the controls' own files; not for screens.
#include "platform/ui/controls.h"

#include "platform/text/collation.h"

#include <QKeyEvent>

#include <functional>
#include <string>

namespace ui::detail {

// The character a key press types, as the screens' key handlers see it; 0 for keys
// that type nothing (arrows, Tab, Delete, function keys, Alt combinations).
int typed_code(const QKeyEvent* e);
// The Qt key of a character code.
int key_for(int code);
// Runs a key-press handler on `e`. Returns true when the key was discarded or replaced
// (the replacement has then been delivered through `deliver`).
bool apply_key_handler(const key_press_handler& handler, QKeyEvent* e,
                       const std::function<void(QKeyEvent*)>& deliver);
inline bool is_printable(int code) { return code >= 32 && code != 127; }

// Where a sorted list or combo box places a new item: after every item that orders
// before or equal to it in the program's text order.
template <class TextAt>
int sorted_place(const std::string& key, int count, TextAt text_at)
{
    int lo = 0;
    int hi = count;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (text::collate(key, text_at(mid)) < 0)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

}  // namespace ui::detail
