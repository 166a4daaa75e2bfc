#pragma once

// The update server and the package maker of tools/update_server, run with python3.

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace Update_server_tool
{

inline QString folder()
{
    return QStringLiteral(BRENVIK_SOURCE_DIR "/tools/update_server");
}

// Zips the command file into a package in served_folder and lists it there (make_package.py).
// Throws std::runtime_error when the tool fails.
inline void make_package(const QString& commands, const QString& served_folder, const QString& description)
{
    QProcess process;
    process.start(QStringLiteral("python3"), {folder() + QStringLiteral("/make_package.py"), commands,
                                              served_folder, QStringLiteral("--description"), description});
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        throw std::runtime_error("make_package.py failed: " + process.readAllStandardError().toStdString());
}

// The update server on a free port of 127.0.0.1, serving a folder; stopped at destruction.
class Server
{
public:
    // Throws std::runtime_error when the server does not report its port.
    explicit Server(const QString& served_folder)
    {
        process.start(QStringLiteral("python3"),
                      {folder() + QStringLiteral("/update_server.py"), served_folder,
                       QStringLiteral("--port"), QStringLiteral("0")});
        QString banner;
        while (!banner.contains(QLatin1Char('\n')) && process.waitForReadyRead(20000))
            banner += QString::fromUtf8(process.readAllStandardOutput());
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("127\\.0\\.0\\.1:(\\d+)")).match(banner);
        if (!match.hasMatch())
        {
            stop();
            throw std::runtime_error("the update server did not start: " + banner.toStdString() +
                                     process.readAllStandardError().toStdString());
        }
        host = QStringLiteral("127.0.0.1:") + match.captured(1);
    }
    ~Server() { stop(); }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // "127.0.0.1:port", as the options file's update host.
    QString host;

private:
    void stop()
    {
        process.kill();
        process.waitForFinished();
    }

    QProcess process;
};

// The options file of a user whose update host is host.
inline std::string options_with_update_host(const QString& host)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Options>\n <Update Host=\"" + host.toStdString() +
           "\" ProxyType=\"2\"/>\n</Options>\n";
}

} // namespace Update_server_tool
