#include "Update/Update_client.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <algorithm>
#include <stdexcept>

namespace Update
{

Update_client::Update_client(const QNetworkProxy& proxy, QObject* parent)
    : QObject(parent), network(new QNetworkAccessManager(this))
{
    network->setProxy(proxy);
    network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

Update_client::~Update_client()
{
    if (!reply)
        return;
    reply->disconnect(this);
    reply->abort();
    delete reply;
}

bool Update_client::is_pending() const
{
    return reply != nullptr;
}

void Update_client::get(const QUrl& url, qint64 max_size, qint64 expected_size)
{
    if (reply)
        throw std::logic_error("a request of the update client is still pending");
    body.clear();
    failure.clear();
    aborting = false;
    expected = expected_size;
    limit = expected_size > 0 ? std::min(max_size, expected_size) : max_size;

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setRawHeader("Accept-Encoding", "identity");
    reply = network->get(request);
    connect(reply, &QNetworkReply::readyRead, this, &Update_client::on_ready_read);
    connect(reply, &QNetworkReply::finished, this, &Update_client::on_reply_finished);
}

void Update_client::abort()
{
    if (!reply)
        return;
    aborting = true;
    end_pending_reply();
}

void Update_client::end_pending_reply()
{
    // QNetworkReply::abort emits finished at once, which ends the request here; should it not
    // have, the request is ended all the same.
    reply->abort();
    if (reply)
        on_reply_finished();
}

void Update_client::on_ready_read()
{
    if (!reply || !failure.isEmpty() || aborting)
        return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const qint64 available = reply->bytesAvailable();
    if (status != 200)
        fail_soon(QStringLiteral("HTTP status %1").arg(status));
    else if (body.size() + available > limit)
        fail_soon(QStringLiteral("the body exceeds %1 bytes").arg(limit));
    else
        body.append(reply->read(available));
}

void Update_client::fail_soon(const QString& why)
{
    // A reply must not be aborted inside its own readyRead: it is, once control is back in the
    // event loop. Nothing more is read meanwhile.
    failure = why;
    reply->setReadBufferSize(1);
    QPointer<QNetworkReply> failing = reply;
    QMetaObject::invokeMethod(
        this,
        [this, failing]
        {
            if (failing && failing == reply)
                end_pending_reply();
        },
        Qt::QueuedConnection);
}

void Update_client::on_reply_finished()
{
    if (!reply)
        return;
    QNetworkReply* ended = reply;
    reply = nullptr;
    ended->disconnect(this);
    ended->deleteLater();

    Reply result;
    const int status = ended->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (aborting)
        result.outcome = Reply::Outcome::aborted;
    else if (!failure.isEmpty())
        result.error = failure;
    else if (ended->error() != QNetworkReply::NoError)
        result.error = ended->errorString();
    else if (status != 200)
        result.error = QStringLiteral("HTTP status %1").arg(status);
    else
    {
        const qint64 rest = ended->bytesAvailable();
        if (body.size() + rest > limit)
            result.error = QStringLiteral("the body exceeds %1 bytes").arg(limit);
        else
        {
            body.append(ended->readAll());
            if (expected > 0 && body.size() != expected)
                result.error = QStringLiteral("the body holds %1 bytes, not the %2 announced")
                                   .arg(body.size())
                                   .arg(expected);
            else
            {
                result.outcome = Reply::Outcome::received;
                result.body = body;
            }
        }
    }
    body.clear();
    aborting = false;
    failure.clear();
    emit finished(result);
}

} // namespace Update
