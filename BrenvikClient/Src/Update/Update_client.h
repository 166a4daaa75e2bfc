#pragma once

#include <QByteArray>
#include <QNetworkProxy>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace Update
{

// How a request ended.
struct Reply
{
    enum class Outcome
    {
        received, // status 200 and a body within the limits
        failed,   // a network error, any other status (redirects too), or a body out of limits
        aborted,  // Update_client::abort
    };
    Outcome outcome = Outcome::failed;
    QByteArray body; // the whole body when received, else empty
    QString error;   // why it failed, for the log; empty otherwise
};

// An HTTP client for one GET at a time, through the given proxy (QNetworkProxy::NoProxy connects
// directly; the system's proxy settings are never used). Redirects are not followed. The body is
// counted as it arrives and the request ends as failed as soon as it exceeds its limit. No
// time-out: a request that hangs ends only by abort. GUI thread only.
class Update_client : public QObject
{
    Q_OBJECT

public:
    explicit Update_client(const QNetworkProxy& proxy, QObject* parent = nullptr);
    // Ends a pending request without emitting finished.
    ~Update_client() override;

    // Sends a GET of url. Throws std::logic_error while a request is pending. The body may hold at most
    // max_size bytes; with expected_size above 0 it must hold exactly that many. Asks for the body unencoded
    // (Accept-Encoding: identity), so that what is counted is what is kept.
    void get(const QUrl& url, qint64 max_size, qint64 expected_size = 0);

    // Ends the pending request: finished is emitted with Outcome::aborted before abort returns.
    // Nothing when no request is pending.
    void abort();

    bool is_pending() const;

signals:
    // Once per get, when the request has ended. The client takes a new get from the slot.
    void finished(const Update::Reply& reply);

private:
    void on_ready_read();
    void on_reply_finished();
    void fail_soon(const QString& why);
    void end_pending_reply();

    QNetworkAccessManager* network_;
    QNetworkReply* reply_ = nullptr; // the pending request; deleted later once it has ended
    QByteArray body_;
    qint64 limit_ = 0;
    qint64 expected_ = 0;
    QString failure_; // set when the client ended the request itself
    bool aborting_ = false;
};

} // namespace Update
