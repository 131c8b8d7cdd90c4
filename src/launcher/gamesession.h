#pragma once

#include "launcher/clientconfig.h"

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

class FirewallConnection;

// One game at a time: the streaming client runs for a channel only while that channel's
// control connection holds, and the end of either ends the other.
class GameSession : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int processWaitMs READ processWaitMs WRITE setProcessWaitMs)

public:
    explicit GameSession(QObject *parent = nullptr);

    // The channels and the client program later starts use; a running game keeps its own.
    void setConfiguration(const ClientConfig &config) { m_config = config; }

    // How long the client gets to start, and to end after it was asked to.
    int processWaitMs() const { return m_processWaitMs; }
    void setProcessWaitMs(int milliseconds) { m_processWaitMs = milliseconds; }

    // Where the client's output goes, each run after a line naming it; empty: to the
    // launcher's own output.
    void setClientLogPath(const QString &path) { m_clientLogPath = path; }

    bool isRunning() const { return m_process != nullptr; }
    // The channel whose client runs, or -1.
    int currentGameNo() const { return m_currentGameNo; }

    // Starts the channel's client for `member`, unless the channel is not available or a
    // game runs already.
    void start(int gameNo, bool channelAvailable, const QString &member);
    // Ends the running game when it is the one for `gameNo`.
    void stop(int gameNo);

signals:
    void clientStarted(int gameNo, QString program, QStringList arguments);
    void clientFailed(QString program, QStringList arguments);
    // A started client is gone, whatever ended it.
    void clientEnded();
    void controlConnectionFailed();

private:
    void clearProcess(int code, QProcess::ExitStatus status);
    void terminateProcess();
    void releaseProcess(QProcess *process);
    void routeClientOutput(int gameNo);

    ClientConfig m_config;
    FirewallConnection *m_connection;
    QProcess *m_process = nullptr;
    int m_currentGameNo = -1;
    int m_processWaitMs = 30000;
    QString m_clientLogPath;
};
