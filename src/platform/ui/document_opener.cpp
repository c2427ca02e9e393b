#include "platform/ui/document_opener.h"

#include "platform/files/files.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace ui {

namespace {

bool desktop_open(const std::string& windows_path)
{
    const std::filesystem::path host = files::host_path(windows_path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(host.string())));
}

document_opener& current()
{
    static document_opener opener = desktop_open;
    return opener;
}

}  // namespace

document_opener set_document_opener(document_opener opener)
{
    document_opener old = current();
    current() = opener ? std::move(opener) : document_opener(desktop_open);
    return old;
}

bool open_document(const std::string& windows_path) { return current()(windows_path); }

}  // namespace ui
