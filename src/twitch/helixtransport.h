#pragma once

#include "network/requestsender.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QUrlQuery>
#include <QVector>
#include <functional>

class Clock;

struct TwitchCredentials {
    QString clientId;
    QString accessToken;
};

// The way to the Twitch Helix API and to the box-art host its answers name; the
// credentials go to the API only. When Helix refuses a request for its spent request
// budget, nothing more goes to it until the second it names for the renewal: the refused
// request and those made meanwhile wait and are sent then. Connections are kept from one
// refresh to the next, so a refresh costs no new handshake.
class HelixTransport : public QObject
{
    Q_OBJECT

public:
    // A Helix answer for one channel or game is a few kilobytes.
    static constexpr qint64 maxAnswerBytes = qint64{1024} * 1024;
    // The shortest and the longest pause after a refusal for the request budget, whatever
    // Helix names: its budget is per minute. Without a renewal second still to come, the
    // pause starts at the shortest and doubles with each refusal in a row.
    static constexpr int minRateLimitPauseMs = 1000;
    static constexpr int maxRateLimitPauseMs = 60000;
    static constexpr int defaultTransferTimeoutMs = 15000;

    // Gets the body of a complete answer with status 200; `answered` is false for any
    // other outcome, and the body is empty then.
    using Handler = std::function<void(bool answered, const QByteArray &body)>;

    // The pause and the deadlines run on `clock`.
    HelixTransport(const TwitchCredentials &credentials, Clock &clock, QObject *parent = nullptr);

    void setCredentials(const TwitchCredentials &credentials);
    int transferTimeoutMs() const { return m_sender.transferTimeoutMs(); }
    void setTransferTimeoutMs(int milliseconds) { m_sender.setTransferTimeoutMs(milliseconds); }

    // The address of `path` on the API with the query's items encoded.
    QUrl apiAddress(const QString &path, const QUrlQuery &query = {}) const;
    // Whether an address from an answer may be fetched: https, or plain http where the
    // API itself is plain http (a loopback test service).
    bool isWebAddress(const QUrl &url) const;

    // Sends a GET whose outcome goes to `handler`, which knows what was asked.
    void get(const QUrl &url, qint64 maxBodyBytes, const Handler &handler);
    bool hasRepliesInFlight() const { return m_sender.repliesInFlight() > 0; }
    void dropConnections();
    // Connects to the API, or to the host of `url`, while other work runs, with the
    // requests' TLS configuration.
    void connectAhead(const QSslConfiguration &tls) { m_sender.connectAhead(QUrl(m_apiBase), tls); }
    void connectAhead(const QUrl &url, const QSslConfiguration &tls)
    {
        m_sender.connectAhead(url, tls);
    }

signals:
    // Nothing is in flight any more.
    void idle();

private:
    struct PendingRequest {
        QUrl url;
        qint64 maxBodyBytes;
        Handler handler;
    };

    void send(const PendingRequest &pending);
    void handleOutcome(const RequestSender::Outcome &outcome, const PendingRequest &pending);
    void pause(const QByteArray &resetHeader);
    int pauseLength(const QByteArray &resetHeader) const;
    void resume(quint64 pauseNumber);
    void reportIdle();
    bool isApiOrigin(const QUrl &url) const;

    TwitchCredentials m_credentials;
    Clock &m_clock;
    RequestSender m_sender;
    const QString m_apiBase;
    QVector<PendingRequest> m_heldRequests;
    bool m_paused = false;
    qint64 m_pausedUntilMs = 0;
    // The pause after the next refusal without a usable renewal second.
    int m_backOffMs = minRateLimitPauseMs;
    // Tells the end of the latest pause from those of earlier, shorter ones.
    quint64 m_pauseNumber = 0;
};
