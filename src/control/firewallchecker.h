#pragma once

#include <QAbstractSocket>
#include <QObject>
#include <QStringList>

class QTcpSocket;

// Asks a list of control servers, all at once, whether they are available.
class FirewallChecker : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int probeDeadlineMs READ probeDeadlineMs WRITE setProbeDeadlineMs)
    Q_PROPERTY(int writeWaitMs READ writeWaitMs WRITE setWriteWaitMs)

public:
    explicit FirewallChecker(QObject *parent = nullptr);

    // A probe without a complete answer line by then counts as not available.
    int probeDeadlineMs() const { return m_probeDeadlineMs; }
    void setProbeDeadlineMs(int milliseconds) { m_probeDeadlineMs = milliseconds; }
    // How long a probe waits for "CHECK" to be written.
    int writeWaitMs() const { return m_writeWaitMs; }
    void setWriteWaitMs(int milliseconds) { m_writeWaitMs = milliseconds; }

signals:
    void targetAvailable(QString target);
    void targetUnavailable(QString target);
    void allTargetsChecked();

public slots:
    void checkTargets(QStringList targets);

private slots:
    void checkConnection();
    void checkAnswer();
    void checkError(QAbstractSocket::SocketError error);

private:
    void expireProbe(QTcpSocket *probe);
    // Reports the probe's target unavailable and closes the probe at once.
    void dropProbe(QTcpSocket *probe);
    void releaseProbe(QTcpSocket *probe);
    void settleTarget(const QString &target);

    QStringList m_pendingTargets;
    int m_probeDeadlineMs = 30000;
    int m_writeWaitMs = 30000;
};
