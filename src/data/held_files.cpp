#include "data/held_files.h"

#include "platform/files/files.h"
#include "platform/store/held.h"
#include "platform/store/store.h"

held_file_error::held_file_error(const store::error& e) : store::error(e) {}

void check_files_not_held(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths) {
        std::string host;
        try {
            host = files::host_path(path).string();
        } catch (const files::error&) {
            continue;  // a name no file can bear is held by no one; its own action names it
        }
        try {
            store::check_not_held(host);
        } catch (const store::error& e) {
            throw held_file_error(store::error(e.kind(), path, e.table(), e.field(), e.value_text(), e.detail()));
        }
    }
}

void check_files_replaceable(const std::vector<std::string>& replaced, const std::vector<std::string>& written)
{
    for (const std::string& path : replaced)
        files::check_writable(path, true);
    for (const std::string& path : written)
        files::check_writable(path);
    // The holds last: a held file is waited for a moment before it is refused.
    check_files_not_held(replaced);
    check_files_not_held(written);
}
