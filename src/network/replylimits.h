#pragma once

#include <QObject>
#include <QString>

class Clock;
class QNetworkReply;

// Holds one network reply to a deadline for the whole exchange and to a body size: past
// either, the reply is aborted, which finishes it as a failed reply. It lives as the
// reply's child.
//
// The deadline counts from the request to the last byte. Qt's own transfer time-out only
// measures silence, so a peer sending one byte a second would never reach it. The deadline
// runs on the given clock.
class ReplyLimits : public QObject
{
    Q_OBJECT

public:
    ReplyLimits(QNetworkReply *reply, int deadlineMs, qint64 maxBodyBytes, Clock &clock);

    // Whether the reply was aborted for passing its deadline or its size.
    bool limitHit() const { return !m_limitHit.isEmpty(); }
    // Whether an HTTP answer arrived in full: no limit hit and no failure below HTTP
    // (connection, name look-up, TLS, proxy). An HTTP error status still counts.
    bool answered() const;
    // Why the reply failed: the limit it hit, or the network's error text; empty when it
    // succeeded.
    QString failure() const;

private:
    void checkDeclaredSize();
    void checkReceivedSize();
    void abortFor(const QString &reason);

    QNetworkReply *const m_reply;
    const int m_deadlineMs;
    const qint64 m_maxBodyBytes;
    QString m_limitHit;
};
