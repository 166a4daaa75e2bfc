#include <Brenvik/Testing/Loopback_http_server.h>

#include <QHostAddress>
#include <QTcpSocket>

#include <stdexcept>

namespace Brenvik::Testing
{

namespace
{

QByteArray reason_phrase(int status)
{
    switch (status)
    {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

QByteArray response_header(const Http_route& route)
{
    QByteArray header = "HTTP/1.1 " + QByteArray::number(route.status) + ' ' + reason_phrase(route.status) +
                        "\r\nContent-Length: " + QByteArray::number(route.body.size()) +
                        "\r\nConnection: close\r\n";
    for (const auto& field : route.headers)
        header += field.first + ": " + field.second + "\r\n";
    return header + "\r\n";
}

} // namespace

Loopback_http_server::Loopback_http_server(QObject* parent) : QObject(parent)
{
    if (!server_.listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error("The test HTTP server cannot listen: " +
                                 server_.errorString().toStdString());
    connect(&server_, &QTcpServer::newConnection, this, &Loopback_http_server::on_new_connection);
}

quint16 Loopback_http_server::port() const
{
    return server_.serverPort();
}

QString Loopback_http_server::host() const
{
    return QStringLiteral("127.0.0.1:%1").arg(port());
}

void Loopback_http_server::set_route(const QByteArray& target, const Http_route& route)
{
    routes_[target] = route;
}

const std::vector<QByteArray>& Loopback_http_server::request_lines() const
{
    return lines_;
}

std::vector<QByteArray> Loopback_http_server::request_targets() const
{
    std::vector<QByteArray> targets;
    for (const QByteArray& line : lines_)
    {
        const QList<QByteArray> parts = line.split(' ');
        targets.push_back(parts.size() > 1 ? parts[1] : QByteArray());
    }
    return targets;
}

void Loopback_http_server::on_new_connection()
{
    while (QTcpSocket* socket = server_.nextPendingConnection())
    {
        socket->setParent(this);
        pending_[socket];
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { on_ready_read(socket); });
        connect(socket, &QTcpSocket::disconnected, this,
                [this, socket]
                {
                    pending_.erase(socket);
                    socket->deleteLater();
                });
    }
}

void Loopback_http_server::on_ready_read(QTcpSocket* socket)
{
    const auto request = pending_.find(socket);
    if (request == pending_.end())
        return;
    request->second += socket->readAll();
    const int header_end = request->second.indexOf("\r\n\r\n");
    if (header_end < 0)
        return;
    const QByteArray line = request->second.left(request->second.indexOf("\r\n"));
    pending_.erase(request);
    lines_.push_back(line);
    const QList<QByteArray> parts = line.split(' ');
    answer(socket, parts.size() > 1 ? parts[1] : QByteArray());
}

void Loopback_http_server::answer(QTcpSocket* socket, const QByteArray& target)
{
    const auto found = routes_.find(target);
    Http_route route;
    if (found != routes_.end())
        route = found->second;
    else
    {
        route.status = 404;
        route.body = "no such target";
    }
    switch (route.mode)
    {
    case Http_route::Mode::hang:
        return;
    case Http_route::Mode::normal:
        socket->write(response_header(route) + route.body);
        break;
    case Http_route::Mode::close_mid_body:
        socket->write(response_header(route) + route.body.left(route.body.size() / 2));
        break;
    }
    // Closes once everything written has gone out.
    socket->disconnectFromHost();
}

} // namespace Brenvik::Testing
