#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpServer>

#include <map>
#include <utility>
#include <vector>

class QTcpSocket;

namespace Brenvik::Testing
{

// What the server answers to one request target.
struct Http_route
{
    enum class Mode
    {
        normal,         // the whole answer, then the connection is closed
        hang,           // reads the request and answers nothing, keeping the connection open
        close_mid_body, // the header (announcing the whole body) and half the body, then closes
    };
    int status = 200;
    QByteArray body;
    Mode mode = Mode::normal;
    std::vector<std::pair<QByteArray, QByteArray>> headers; // more header fields, such as Location
};

// An HTTP/1.1 server for tests on 127.0.0.1 with a free port, in the thread that makes it (it
// works while that thread runs an event loop). Each request target is answered by its route, an
// unknown one with 404. Every request line is logged. Throws std::runtime_error when it cannot
// listen.
class Loopback_http_server : public QObject
{
    Q_OBJECT

public:
    explicit Loopback_http_server(QObject* parent = nullptr);

    quint16 port() const;
    // "127.0.0.1:" and the port: the form of the program's update host setting.
    QString host() const;

    // Answers the exact request target (path and query, as the request line holds it).
    void set_route(const QByteArray& target, const Http_route& route);

    // Every request line received ("GET /x HTTP/1.1"), in order of arrival.
    const std::vector<QByteArray>& request_lines() const;
    // The targets of those lines.
    std::vector<QByteArray> request_targets() const;

private:
    void on_new_connection();
    void on_ready_read(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const QByteArray& target);

    QTcpServer server_;
    std::map<QByteArray, Http_route> routes_;
    std::map<QTcpSocket*, QByteArray> pending_; // the bytes of a request header not yet complete
    std::vector<QByteArray> lines_;
};

} // namespace Brenvik::Testing
