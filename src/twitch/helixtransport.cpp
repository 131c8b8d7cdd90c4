/*
 * Sends GET requests through RequestSender to the Helix API and to other hosts, such as box-art
 * hosts. get sends at once or, while a rate-limit pause lasts, holds requests for the API. send
 * adds the credentials only for the API origin, and handleOutcome turns an API status 429 into a
 * pause that holds the same request again. Every other outcome calls the handler once, with
 * success only for status 200. pause takes its length from the Ratelimit-Reset header or from a
 * doubling back-off, and sets a numbered single-shot timer whose resume resends the held requests
 * in order.
 */
#include "twitch/helixtransport.h"

#include "core/clock.h"
#include "logging/secretredactor.h"
#include "network/serviceaddresses.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <limits>

namespace
{

const int tooManyRequests = 429;

QString apiBaseWithoutTrailingSlash()
{
    QString base = QUrl(ServiceAddresses::twitchApiUrl(), QUrl::TolerantMode).toString();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

int defaultPort(const QString &scheme)
{
    if (scheme == QLatin1String("https"))
        return 443;
    if (scheme == QLatin1String("http"))
        return 80;
    return -1;
}

} // namespace

HelixTransport::HelixTransport(const TwitchCredentials &credentials, Clock &clock, QObject *parent)
    : QObject(parent), m_clock(clock), m_sender(clock, this),
      m_apiBase(apiBaseWithoutTrailingSlash())
{
    // Done through setCredentials so the token is also registered with SecretRedactor before any
    // request can be logged.
    setCredentials(credentials);
    m_sender.setTransferTimeoutMs(defaultTransferTimeoutMs);
    // Not at once: a reply cut off by its limits finishes inside its own network signal.
    connect(&m_sender, &RequestSender::idle, this, &HelixTransport::reportIdle,
            Qt::QueuedConnection);
}

void HelixTransport::setCredentials(const TwitchCredentials &credentials)
{
    m_credentials = credentials;
    SecretRedactor::addSecret(credentials.accessToken);
}

QUrl HelixTransport::apiAddress(const QString &path, const QUrlQuery &query) const
{
    return RequestSender::address(m_apiBase, path, query);
}

void HelixTransport::get(const QUrl &url, qint64 maxBodyBytes, const Handler &handler)
{
    const PendingRequest pending{url, maxBodyBytes, handler};
    // Other hosts are not held, because the pause concerns only Helix's request budget.
    if (m_paused && isApiOrigin(url)) {
        qDebug() << "Holding network request until Twitch renews the request budget: " +
                        url.toString();
        m_heldRequests.append(pending);
        return;
    }
    send(pending);
}

void HelixTransport::send(const PendingRequest &pending)
{
    qDebug() << "Sending network request: " + pending.url.toString();
    QNetworkRequest request(pending.url);
    // Only the API origin gets the client id and token, so a box-art host never receives them.
    if (isApiOrigin(pending.url)) {
        // A redirect would carry the credentials elsewhere: it counts as a failed request.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::ManualRedirectPolicy);
        request.setRawHeader("client-id", m_credentials.clientId.toUtf8());
        request.setRawHeader("Authorization",
                             QStringLiteral("Bearer %1").arg(m_credentials.accessToken).toUtf8());
    }
    m_sender.get(request, pending.maxBodyBytes,
                 [this, pending](const RequestSender::Outcome &outcome) {
                     handleOutcome(outcome, pending);
                 });
}

void HelixTransport::handleOutcome(const RequestSender::Outcome &outcome,
                                   const PendingRequest &pending)
{
    qDebug() << "Got answer from url: " + outcome.url.toString();
    // A 429 from the API does not call the handler. The request is held and resent after the
    // pause, so its handler runs once, with the later outcome.
    if (outcome.status == tooManyRequests && isApiOrigin(outcome.url)) {
        // What the screen shows stays until the answer comes after the pause.
        pause(outcome.header("Ratelimit-Reset"));
        m_heldRequests.append(pending);
        return;
    }
    // A nonzero status here is never 429, so a refusal streak has ended. The back-off returns to
    // 1000 ms for the next refusal that has no usable reset second.
    if (outcome.status != 0 && isApiOrigin(outcome.url))
        m_backOffMs = minRateLimitPauseMs; // Any other answer ends a run of refusals.
    // Anything else reaches the handler as a failure with an empty body, including a 3xx, because
    // redirects are not followed.
    if (outcome.status == 200) {
        pending.handler(true, outcome.body);
    } else {
        qWarning() << "Request to" << outcome.url.toString() << "failed:"
                   << (outcome.error.isEmpty() ? QStringLiteral("status %1").arg(outcome.status)
                                               : outcome.error);
        pending.handler(false, QByteArray());
    }
}

void HelixTransport::pause(const QByteArray &resetHeader)
{
    const qint64 now = m_clock.currentMSecsSinceEpoch();
    const int namedPauseMs = pauseLength(resetHeader);
    // Refusals of the requests sent before the pause began change it only when they name a
    // later renewal.
    if (m_paused && (namedPauseMs == 0 || m_pausedUntilMs - now >= namedPauseMs))
        return;
    // With no usable header, the back-off gives 1000 ms for the first refusal in a row, then 2000,
    // then 4000, and so on up to 60000.
    int pauseMs = namedPauseMs;
    if (pauseMs == 0) {
        pauseMs = m_backOffMs;
        m_backOffMs = qMin(m_backOffMs * 2, maxRateLimitPauseMs);
    }
    qWarning() << "Twitch refused a request for its request budget; the next requests wait"
               << pauseMs << "ms";
    m_paused = true;
    m_pausedUntilMs = now + pauseMs;
    // The number lets resume ignore the timer of an earlier pause, so a pause lengthened by a
    // later refusal is not ended early by the shorter one's timer.
    const quint64 pauseNumber = ++m_pauseNumber;
    m_clock.singleShot(pauseMs, this, [this, pauseNumber] { resume(pauseNumber); });
}

int HelixTransport::pauseLength(const QByteArray &resetHeader) const
{
    // Helix names the second its budget is renewed. One already past (a clock running
    // ahead of Twitch's), unreadable or beyond any date tells nothing: 0, back off then.
    bool readable = false;
    // Whitespace around the number is allowed; anything else leaves readable false.
    const qint64 resetSeconds = resetHeader.trimmed().toLongLong(&readable);
    // The upper bound keeps resetSeconds * 1000 from overflowing qint64.
    if (!readable || resetSeconds <= 0 || resetSeconds > std::numeric_limits<qint64>::max() / 1000)
        return 0;
    const qint64 untilResetMs = resetSeconds * 1000 - m_clock.currentMSecsSinceEpoch();
    if (untilResetMs <= 0)
        return 0;
    // A reset 30.2 s ahead gives 30200 ms, one 0.4 s ahead is raised to 1000, and one 5 minutes
    // ahead is cut to 60000.
    return int(qBound<qint64>(minRateLimitPauseMs, untilResetMs, maxRateLimitPauseMs));
}

void HelixTransport::resume(quint64 pauseNumber)
{
    if (pauseNumber != m_pauseNumber)
        return;
    m_paused = false;
    // The queue is emptied before sending, so requests held again during this loop go into a fresh
    // queue rather than the one being walked.
    const QVector<PendingRequest> held = std::exchange(m_heldRequests, {});
    for (const PendingRequest &pending : held)
        send(pending);
}

void HelixTransport::reportIdle()
{
    // The signal arrives queued, so requests sent meanwhile, such as resent held ones, are counted
    // again before idle is reported.
    if (!hasRepliesInFlight())
        emit idle();
}

void HelixTransport::dropConnections()
{
    if (QNetworkAccessManager *network = m_sender.existingManager())
        network->clearConnectionCache();
}

bool HelixTransport::isApiOrigin(const QUrl &url) const
{
    const QUrl base(m_apiBase);
    // Scheme, host and effective port must all match the API base.
    return url.scheme() == base.scheme() && url.host() == base.host() &&
           url.port(defaultPort(url.scheme())) == base.port(defaultPort(base.scheme()));
}

bool HelixTransport::isWebAddress(const QUrl &url) const
{
    const QString scheme = url.scheme();
    // https is always allowed; plain http is allowed only when the API base itself is http.
    return scheme == QLatin1String("https") ||
           (scheme == QLatin1String("http") && QUrl(m_apiBase).scheme() == scheme);
}
