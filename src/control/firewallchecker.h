#pragma once

#include <QAbstractSocket>
#include <QList>
#include <QObject>
#include <QString>

class Clock;
class QTcpSocket;

// Asks a list of control servers, all at once, whether they are available.
class FirewallChecker : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int probeDeadlineMs READ probeDeadlineMs WRITE setProbeDeadlineMs)
    Q_PROPERTY(int writeWaitMs READ writeWaitMs WRITE setWriteWaitMs)

public:
    // A control server's address and the channel numbers it serves; every report about
    // the server names them.
    struct Target {
        QString address;
        QList<int> gameNos;
    };

    explicit FirewallChecker(QObject *parent = nullptr);
    // The probes' deadlines run on `clock`.
    explicit FirewallChecker(Clock &clock, QObject *parent = nullptr);

    // A probe without a complete answer line by then counts as not available.
    int probeDeadlineMs() const { return m_probeDeadlineMs; }
    void setProbeDeadlineMs(int milliseconds) { m_probeDeadlineMs = milliseconds; }
    // How long a probe waits for "CHECK" to be written.
    int writeWaitMs() const { return m_writeWaitMs; }
    void setWriteWaitMs(int milliseconds) { m_writeWaitMs = milliseconds; }

    // One probe per target; allTargetsChecked follows the last probe's report.
    void checkTargets(const QList<Target> &targets);

signals:
    void targetAvailable(QString target, QList<int> gameNos);
    void targetUnavailable(QString target, QList<int> gameNos);
    void allTargetsChecked();

private:
    void checkConnection(QTcpSocket *probe, const Target &target);
    void checkAnswer(QTcpSocket *probe, const Target &target);
    void checkError(QTcpSocket *probe, const Target &target, QAbstractSocket::SocketError error);
    void expireProbe(QTcpSocket *probe, const Target &target);
    // Reports the probe's target unavailable and closes the probe at once.
    void dropProbe(QTcpSocket *probe, const Target &target);
    void releaseProbe(QTcpSocket *probe);
    void settleProbe();

    Clock &m_clock;
    int m_pendingProbes = 0;
    int m_probeDeadlineMs = 30000;
    int m_writeWaitMs = 30000;
};
