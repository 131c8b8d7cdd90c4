#pragma once

#include "network/ondemandnetworkaccess.h"

#include <QByteArray>
#include <QList>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QObject>
#include <QSslConfiguration>
#include <QSslError>
#include <QString>
#include <QUrl>
#include <QUrlQuery>
#include <functional>

class Clock;
class QNetworkAccessManager;
class QNetworkRequest;

// Sends GET requests for the launcher: each over one network access manager, with the
// launcher's TLS configuration, held to a deadline and a body size (ReplyLimits), and its
// outcome handed to one callback, exactly once. The callers only say what to ask and what
// an answer means to them.
class RequestSender : public QObject
{
    Q_OBJECT

public:
    struct Outcome {
        QUrl url;
        // The HTTP status of a complete answer; 0 when none came (no connection, TLS
        // failure, a limit hit).
        int status = 0;
        // The body of a complete answer, whatever its status.
        QByteArray body;
        // Why the request failed: the limit it hit or the network's error text, which
        // names an HTTP error status too; empty when it succeeded.
        QString error;
        QList<QNetworkReply::RawHeaderPair> headers;
        QNetworkReply::NetworkError networkError = QNetworkReply::NoError;
        // Why the peer's certificate was refused, when it was.
        QList<QSslError> sslErrors;
        // For a request without an answer, the proxy it was sent to; of type NoProxy when
        // it went to the server.
        QNetworkProxy proxy;
        // Whether a secured connection with the server itself was made.
        bool reachedServer = false;

        bool answered() const { return status != 0; }
        QByteArray header(const QByteArray &name) const;
        // A proxy stood between the launcher and the server, and the request never got
        // through it: it refused, asked for a password, or did not answer in time.
        bool stoppedAtProxy() const;
        // The proxy as "host:port", never with its user name or password.
        QString proxyAddress() const;
    };
    using Completion = std::function<void(const Outcome &outcome)>;

    // Requests go over a manager made at the first one.
    explicit RequestSender(Clock &clock, QObject *parent = nullptr);
    // Requests go over `network`, which outlives the sender.
    RequestSender(QNetworkAccessManager &network, Clock &clock, QObject *parent = nullptr);

    // How long a request may take from sending to its last byte; past it, it fails.
    int transferTimeoutMs() const { return m_transferTimeoutMs; }
    void setTransferTimeoutMs(int milliseconds) { m_transferTimeoutMs = milliseconds; }

    // `base` and `path` joined, with the query's items encoded.
    static QUrl address(const QString &base, const QString &path, const QUrlQuery &query = {});

    // Sends `request` (its headers and attributes as the caller set them) and hands the
    // outcome to `completion`, unless the sender is gone by then.
    void get(QNetworkRequest request, qint64 maxBodyBytes, Completion completion);
    int repliesInFlight() const { return m_repliesInFlight; }
    // Opens a connection to the origin of `url` that a later request takes over, so that
    // its handshakes are done meanwhile; `tls` must be the configuration requests use.
    void connectAhead(const QUrl &url, const QSslConfiguration &tls);
    // The manager if one was made: without one, no request was ever sent.
    QNetworkAccessManager *existingManager() const;

signals:
    // The last reply in flight has finished and its completion has run.
    void idle();

private:
    Clock &m_clock;
    OnDemandNetworkAccess m_onDemand;
    QNetworkAccessManager *const m_given = nullptr;
    int m_transferTimeoutMs = 15000;
    int m_repliesInFlight = 0;
};
