/*
 * Puts the exception being handled into a message box or, where it carries a repair, a Yes/No
 * question whose Yes runs the repair through attempt, so a failing repair comes back here.
 */
#include "platform/ui/failures.h"

#include "platform/failure/failure.h"

#include <optional>
#include <stdexcept>

namespace ui {

std::string failure_text(const std::exception_ptr& failure)
{
    try {
        // Rethrowing a null pointer is undefined; with none in hand the fixed text below is
        // returned.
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
    std::optional<failure::repair> offered;
    if (const std::exception_ptr current = std::current_exception()) {
        // Rethrown only to tell its type: other exceptions leave `offered` empty and get the plain
        // box.
        try {
            std::rethrow_exception(current);
        } catch (const failure::error& e) {
            if (e.offered()) offered = *e.offered();
        } catch (...) {
        }
    }
    if (!offered) {
        msgbox(text, buttons::ok, i);
        return;
    }
    // The repair is asked about with the failure's words; No leaves things as they are.
    const failure::repair repair = std::move(*offered);
    // Default button 2 is No, so Enter alone runs nothing.
    if (msgbox(text + "\n\n" + repair.question, buttons::yes_no, icon::question, {}, 2) == answer::yes)
        attempt(repair.run);
}

}  // namespace ui
