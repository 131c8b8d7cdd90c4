/*
 * Watches one reply in three ways: the declared Content-Length when headers arrive, the buffered
 * byte count on each readyRead, and a one-shot deadline on the given clock. The first limit passed
 * records its reason and aborts the reply. answered and failure then tell a limit hit apart from a
 * failure below HTTP and from a full HTTP answer.
 */
#include "network/replylimits.h"

#include "core/clock.h"

#include <QNetworkReply>

// As the reply's child, this object is deleted with the reply.
ReplyLimits::ReplyLimits(QNetworkReply *reply, int deadlineMs, qint64 maxBodyBytes, Clock &clock)
    : QObject(reply), m_reply(reply), m_deadlineMs(deadlineMs), m_maxBodyBytes(maxBodyBytes)
{
    connect(reply, &QNetworkReply::metaDataChanged, this, &ReplyLimits::checkDeclaredSize);
    connect(reply, &QNetworkReply::readyRead, this, &ReplyLimits::checkReceivedSize);
    clock.singleShot(deadlineMs, this, [this] {
        abortFor(QStringLiteral("no complete answer within %1 ms").arg(m_deadlineMs));
    });
}

bool ReplyLimits::answered() const
{
    const QNetworkReply::NetworkError error = m_reply->error();
    // Qt numbers connection and proxy failures below ContentAccessDenied. Content, protocol and
    // server errors are numbered from it up, so a 404 still counts as answered.
    return !limitHit() &&
           (error == QNetworkReply::NoError || error >= QNetworkReply::ContentAccessDenied);
}

QString ReplyLimits::failure() const
{
    if (limitHit())
        return m_limitHit;
    return m_reply->error() == QNetworkReply::NoError ? QString() : m_reply->errorString();
}

void ReplyLimits::checkDeclaredSize()
{
    bool declared = false;
    const qint64 length =
        m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&declared);
    // Without a Content-Length header, declared stays false and only the received size is checked.
    if (declared && length > m_maxBodyBytes)
        abortFor(QStringLiteral("answer declares %1 bytes, more than the limit of %2 bytes")
                     .arg(length)
                     .arg(m_maxBodyBytes));
}

void ReplyLimits::checkReceivedSize()
{
    // The reply keeps everything unread until it finishes, so what is available is what
    // it holds.
    if (m_reply->bytesAvailable() > m_maxBodyBytes)
        abortFor(QStringLiteral("answer larger than the limit of %1 bytes").arg(m_maxBodyBytes));
}

void ReplyLimits::abortFor(const QString &reason)
{
    // Only the first reason is kept, and a finished reply is not aborted, so a deadline that fires
    // late changes nothing.
    if (m_reply->isFinished() || limitHit())
        return;
    m_limitHit = reason;
    m_reply->abort();
}
