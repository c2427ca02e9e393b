#pragma once
// What the Player Entry Screen's files share: its colours and its marks.
#include <QColor>

namespace master_parts {

inline const QColor screen_grey(224, 224, 224);
inline const QColor expired_green(0, 255, 0);
inline const QColor box_yellow(255, 255, 0);

// The superscript one that marks an event the player is not eligible for.
inline const char* const refused_mark = "\u00B9";

}  // namespace master_parts
