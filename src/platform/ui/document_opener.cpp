#include "platform/ui/document_opener.h"

#include "platform/files/files.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace ui {

namespace {

// How long the desktop's opener is given to say whether it found a program.
constexpr int opener_wait_ms = 10000;

bool desktop_open(const std::string& windows_path)
{
    const std::filesystem::path host = files::host_path(windows_path);
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(host.string())));
#else
    // The desktop's opener reports by its exit status whether a program took the file;
    // starting it says nothing yet.
    return run_opener("xdg-open", {host.string()}, opener_wait_ms);
#endif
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

bool run_opener(const std::string& program, const std::vector<std::string>& arguments, int wait_ms)
{
    QStringList args;
    for (const std::string& a : arguments)
        args << QString::fromStdString(a);
    // Parented to the application, so an opener still running when this returns lives on.
    auto* p = new QProcess(QCoreApplication::instance());
    p->setStandardOutputFile(QProcess::nullDevice());
    p->setStandardErrorFile(QProcess::nullDevice());
    p->start(QString::fromStdString(program), args);
    if (!p->waitForStarted()) {
        delete p;
        return false;
    }
    if (!p->waitForFinished(wait_ms)) {
        QObject::connect(p, &QProcess::finished, p, &QObject::deleteLater);
        return true;
    }
    const bool ok = p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0;
    delete p;
    return ok;
}

}  // namespace ui
