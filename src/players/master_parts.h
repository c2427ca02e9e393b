#pragma once
// What the Player Entry Screen's files share: its colours, its marks and its way of
// showing a failure.
#include "platform/ui/dialogs.h"

#include <QColor>

#include <exception>
#include <string>

namespace master_parts {

inline const QColor screen_grey(224, 224, 224);
inline const QColor expired_green(0, 255, 0);
inline const QColor box_yellow(255, 255, 0);

// The superscript one that marks an event the player is not eligible for.
inline const char* const refused_mark = "\u00B9";

// A store or file failure in the program's words: what could not be done and the
// failure itself, which names the file.
inline void show_failure(const std::string& what, const std::exception& e)
{
    ui::msgbox(what + "\n" + e.what(), ui::buttons::ok, ui::icon::exclamation);
}

}  // namespace master_parts
