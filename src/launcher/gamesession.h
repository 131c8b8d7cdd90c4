#pragma once

#include "launcher/clientconfig.h"
#include "launcher/clientlog.h"

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

class Clock;
class FirewallConnection;

// One game at a time: the streaming client runs for a channel only while that channel's
// control connection holds, and the end of either ends the other. A client is asked to
// stop first, so that it can end its stream, and killed only if it is still there after
// stopWaitMs.
class GameSession : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int startWaitMs READ startWaitMs WRITE setStartWaitMs)
    Q_PROPERTY(int stopWaitMs READ stopWaitMs WRITE setStopWaitMs)

public:
    static constexpr int defaultStopWaitMs = 3000;

    explicit GameSession(QObject *parent = nullptr);
    // The client's stop deadline and the control connection's waits run on `clock`.
    explicit GameSession(Clock &clock, QObject *parent = nullptr);
    // A client still running is killed: there is no time left to ask it (end() does).
    ~GameSession() override;

    // The channels and the client program later starts use; a running game keeps its own.
    void setConfiguration(const ClientConfig &config) { m_config = config; }

    // How long the client gets to start; the thread waits for it meanwhile.
    int startWaitMs() const { return m_startWaitMs; }
    void setStartWaitMs(int milliseconds) { m_startWaitMs = milliseconds; }
    // How long a client asked to stop gets before it is killed.
    int stopWaitMs() const { return m_stopWaitMs; }
    void setStopWaitMs(int milliseconds) { m_stopWaitMs = milliseconds; }

    // Where the client's output goes (see ClientLog), each run after a line naming it;
    // empty: to the launcher's own output.
    void setClientLogPath(const QString &path) { m_clientLog.setPath(path); }

    // A client runs, or has been asked to stop and is not gone yet.
    bool isRunning() const { return m_process != nullptr; }
    // The channel whose client runs and is not being stopped, or -1.
    int currentGameNo() const { return m_currentGameNo; }
    // No client, and no control connection still saying goodbye.
    bool isIdle() const;

    // Starts the channel's client for `member`, unless the channel is not available or a
    // game runs already.
    void start(int gameNo, bool channelAvailable, const QString &member);
    // Ends the running game when it is the one for `gameNo`.
    void stop(int gameNo);
    // Ends the game, if one runs, because the launcher ends: the control connection closes
    // with "DISCONNECT" and the client is stopped as for a lost connection. idle() follows
    // once both are gone.
    void end();

signals:
    void clientStarted(int gameNo, QString program, QStringList arguments);
    void clientFailed(QString program, QStringList arguments);
    // A client that had started has ended, whichever side ended the game.
    void clientStopped();
    void controlConnectionFailed();
    // The client has gone and the control connection is closed (see isIdle).
    void idle();

private:
    enum class Ending {
        None,             // the client runs
        Asked,            // stop() or end(): the client's end is its own finish
        ConnectionBroken, // told as the broken connection, not as the client's finish
    };

    void clearProcess(int gameNo, int code, QProcess::ExitStatus status);
    void terminateProcess();
    void stopClient(Ending ending);
    void releaseProcess(QProcess *process);
    void routeClientOutput(int gameNo);
    void logClientOutput();
    void reportIfIdle();

    Clock &m_clock;
    ClientConfig m_config;
    FirewallConnection *m_connection;
    QProcess *m_process = nullptr;
    Ending m_ending = Ending::None;
    int m_currentGameNo = -1;
    int m_startWaitMs = 30000;
    int m_stopWaitMs = defaultStopWaitMs;
    ClientLog m_clientLog;
};
