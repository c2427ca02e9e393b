/*
 * Cuts a typed path into directory and name, then compares the name with each file the directory
 * look-up returns.
 */
#include "exchange/list_paths.h"

#include "platform/files/files.h"
#include "platform/text/text.h"

#include <string>

namespace exchange {

bool listed_in_directory(std::string_view answer, bool exact_case)
{
    const std::size_t cut = answer.find_last_of("\\/");
    const std::string_view name = cut == std::string_view::npos ? answer : answer.substr(cut + 1);
    // The separator stays with the directory: "\a.txt" gives "\", not an empty path.
    const std::string dir =
        cut == std::string_view::npos ? std::string(".") : std::string(answer.substr(0, cut + 1));
    if (name.empty() || name.find_first_of("*?") != std::string_view::npos)
        return false;
    // A look-up that throws files::error gives false, the same answer as a missing file.
    try {
        for (const std::string& listed : files::list_files(dir, name))
            if (exact_case ? listed == name : text::equal_ignoring_case(listed, name))
                return true;
    } catch (const files::error&) {
    }
    return false;
}

}  // namespace exchange
