/*
 * Drives one GET at a time through a QNetworkAccessManager and turns its end into a single Reply
 * emitted by finished. get resets the per-request state and connects the reply. on_ready_read
 * keeps the data while counting it against limit_, and fail_soon defers the abort to the event
 * loop. Every end, whether received, failed or aborted, goes through on_reply_finished. That
 * method clears reply_ first, so a later signal or a get called from the slot finds no pending
 * request.
 */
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
    : QObject(parent), network_(new QNetworkAccessManager(this))
{
    network_->setProxy(proxy);
    // Manual redirects, set here and on each request, make a 3xx answer end as a status other than
    // 200.
    network_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

Update_client::~Update_client()
{
    if (!reply_)
        return;
    // Disconnecting before abort means abort's finished signal reaches no slot here, so finished
    // is never emitted from the destructor.
    reply_->disconnect(this);
    reply_->abort();
    delete reply_;
}

bool Update_client::is_pending() const
{
    return reply_ != nullptr;
}

void Update_client::get(const QUrl& url, qint64 max_size, qint64 expected_size)
{
    if (reply_)
        throw std::logic_error("a request of the update client is still pending");
    body_.clear();
    failure_.clear();
    aborting_ = false;
    expected_ = expected_size;
    // An announced size lowers the limit: with max_size 10 MB and expected_size 4 MB, reading
    // stops past 4 MB; expected_size 0 keeps max_size.
    limit_ = expected_size > 0 ? std::min(max_size, expected_size) : max_size;

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setRawHeader("Accept-Encoding", "identity");
    reply_ = network_->get(request);
    connect(reply_, &QNetworkReply::readyRead, this, &Update_client::on_ready_read);
    connect(reply_, &QNetworkReply::finished, this, &Update_client::on_reply_finished);
}

void Update_client::abort()
{
    if (!reply_)
        return;
    aborting_ = true;
    end_pending_reply();
}

void Update_client::end_pending_reply()
{
    // QNetworkReply::abort emits finished at once, which ends the request here; should it not
    // have, the request is ended all the same.
    reply_->abort();
    // reply_ is checked again because the finished signal emitted by abort has normally already
    // run on_reply_finished and cleared it.
    if (reply_)
        on_reply_finished();
}

void Update_client::on_ready_read()
{
    // Once a failure or an abort is set, further data is left unread.
    if (!reply_ || !failure_.isEmpty() || aborting_)
        return;
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const qint64 available = reply_->bytesAvailable();
    // The status is checked on each chunk, so the body of a non-200 answer is never kept.
    if (status != 200)
        fail_soon(QStringLiteral("HTTP status %1").arg(status));
    else if (body_.size() + available > limit_)
        fail_soon(QStringLiteral("the body exceeds %1 bytes").arg(limit_));
    else
        body_.append(reply_->read(available));
}

void Update_client::fail_soon(const QString& why)
{
    // A reply must not be aborted inside its own readyRead: it is, once control is back in the
    // event loop. Nothing more is read meanwhile.
    failure_ = why;
    // A one-byte read buffer keeps Qt from buffering the rest of the body while the abort waits.
    reply_->setReadBufferSize(1);
    QPointer<QNetworkReply> failing = reply_;
    QMetaObject::invokeMethod(
        this,
        [this, failing]
        {
            // The QPointer and the comparison make the queued call do nothing if the reply was
            // deleted or a new request has started meanwhile.
            if (failing && failing == reply_)
                end_pending_reply();
        },
        Qt::QueuedConnection);
}

void Update_client::on_reply_finished()
{
    if (!reply_)
        return;
    QNetworkReply* ended = reply_;
    reply_ = nullptr;
    ended->disconnect(this);
    ended->deleteLater();

    Reply result;
    const int status = ended->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // An abort outranks the client's own failure, which outranks a network error, which outranks a
    // bad status.
    if (aborting_)
        result.outcome = Reply::Outcome::aborted;
    else if (!failure_.isEmpty())
        result.error = failure_;
    else if (ended->error() != QNetworkReply::NoError)
        result.error = ended->errorString();
    else if (status != 200)
        result.error = QStringLiteral("HTTP status %1").arg(status);
    else
    {
        const qint64 rest = ended->bytesAvailable();
        // What is still buffered is counted before readAll, so the limit also covers data that
        // arrived with finished.
        if (body_.size() + rest > limit_)
            result.error = QStringLiteral("the body exceeds %1 bytes").arg(limit_);
        else
        {
            body_.append(ended->readAll());
            if (expected_ > 0 && body_.size() != expected_)
                result.error = QStringLiteral("the body holds %1 bytes, not the %2 announced")
                                   .arg(body_.size())
                                   .arg(expected_);
            else
            {
                result.outcome = Reply::Outcome::received;
                result.body = body_;
            }
        }
    }
    // The state is cleared before emitting, so a get called from the slot starts clean.
    body_.clear();
    aborting_ = false;
    failure_.clear();
    emit finished(result);
}

} // namespace Update
