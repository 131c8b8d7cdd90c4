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

public:
    explicit FirewallChecker(QObject *parent = nullptr);

    // A probe without a complete answer line by then counts as not available.
    int probeDeadlineMs() const { return m_probeDeadlineMs; }
    void setProbeDeadlineMs(int milliseconds) { m_probeDeadlineMs = milliseconds; }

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
    void releaseProbe(QTcpSocket *probe);
    void settleTarget(const QString &target);

    QStringList pendingTargets;
    int m_probeDeadlineMs = 30000;
};
