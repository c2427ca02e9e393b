#include "platform/ui/failures.h"

#include <stdexcept>

namespace ui {

std::string failure_text(const std::exception_ptr& failure)
{
    try {
        if (failure)
            std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "An unexpected error stopped this action.";
}

void report_failure(std::string_view before, std::string_view after, icon i)
{
    std::string text(before);
    text += failure_text(std::current_exception());
    text += after;
    msgbox(text, buttons::ok, i);
}

}  // namespace ui
