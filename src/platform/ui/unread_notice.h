#pragma once
// The notice a screen shows, where the user looks, while it could not read the stored
// results it shows: which file could not be read, what the screen shows instead, and how
// to read them again. Nothing on such a screen may pass for the stored state, so the
// notice stands over the place of what it could not show.
#include "platform/ui/controls.h"

#include <exception>
#include <string>
#include <string_view>

namespace ui {

// The file a failure names (a table store's or a file service's error), as the program
// names its files ("c:\quorvex\scores.mdb"); empty when it names none.
std::string failed_file(const std::exception_ptr& failure);

class unread_notice : public label {
    Q_OBJECT
public:
    explicit unread_notice(QWidget* parent = nullptr);

    // Shows "Results not read: <file> could not be read. <shown> <again>" (the file that
    // `failure` names; without one, "the stored results could not be read.").
    void show_unread(const std::exception_ptr& failure, std::string_view shown, std::string_view again);
    // The results are read: the notice goes.
    void show_read();
};

}  // namespace ui
