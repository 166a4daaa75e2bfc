/*
 * Implements the freedesktop shell and the switch that lets another shell stand in for it:
 * desktop_shell gives the one set through set_desktop_shell, or else a System_desktop_shell made
 * on first use. show_file asks the file manager over the session bus first and falls back to
 * open_folder on the file's parent.
 */
#include "Platform/Desktop_shell.h"

#include <Kovra/Qt/Path.h>
#include <Kovra/Qt/String.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QDir>
#include <QStringList>
#include <QUrl>

namespace Platform
{

namespace
{
constexpr int file_manager_timeout_ms = 3000;

Desktop_shell* current_shell = nullptr;

QString native(const boost::filesystem::path& path)
{
    return QDir::toNativeSeparators(Kovra::Qt::path_text(path));
}

// True when a file manager took the request.
bool file_manager_shows(const boost::filesystem::path& file)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    // ShowItems takes a list of file URLs and a startup id, given here empty.
    call << QStringList{QUrl::fromLocalFile(native(file)).toString()} << QString();
    // Blocks the calling thread for up to file_manager_timeout_ms; an error reply, a timeout or no
    // session bus all count as not shown.
    return bus.call(call, QDBus::Block, file_manager_timeout_ms).type() == QDBusMessage::ReplyMessage;
}
} // namespace

void System_desktop_shell::open_folder(const boost::filesystem::path& folder)
{
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(native(folder))))
        throw Desktop_error("The folder \"" + Kovra::Qt::to_utf8(native(folder)) + "\" could not be opened.");
}

void System_desktop_shell::show_file(const boost::filesystem::path& file)
{
    // When the folder cannot be opened either, open_folder's Desktop_error comes out of here.
    if (!file_manager_shows(file))
        open_folder(file.parent_path());
}

Desktop_shell& desktop_shell()
{
    static System_desktop_shell system;
    return current_shell ? *current_shell : system;
}

Desktop_shell* set_desktop_shell(Desktop_shell* shell)
{
    Desktop_shell* const previous = current_shell;
    current_shell = shell;
    return previous;
}

} // namespace Platform
