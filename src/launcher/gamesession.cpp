#include "launcher/gamesession.h"

#include "control/firewallconnection.h"
#include "core/clock.h"
#include "launcher/moonlightcommand.h"

#include <QDateTime>
#include <QDebug>

namespace
{

// A killed process ends at once; the wait only collects it.
constexpr int killedProcessWaitMs = 1000;

} // namespace

GameSession::GameSession(QObject *parent) : GameSession(Clock::system(), parent) {}

GameSession::GameSession(Clock &clock, QObject *parent)
    : QObject(parent), m_clock(clock), m_connection(new FirewallConnection(clock, this))
{
    connect(m_connection, &FirewallConnection::connectionRefused, this,
            &GameSession::terminateProcess);
    connect(m_connection, &FirewallConnection::connectionTerminated, this,
            &GameSession::terminateProcess);
    connect(m_connection, &FirewallConnection::idle, this, &GameSession::reportIfIdle);
}

GameSession::~GameSession()
{
    if (!m_process)
        return;
    // Killed as QProcess's own destructor would, without its warning in the member's log.
    m_process->disconnect(this);
    m_process->kill();
    m_process->waitForFinished(killedProcessWaitMs);
    delete m_process;
}

bool GameSession::isIdle() const
{
    return !m_process && m_connection->isIdle();
}

void GameSession::start(int gameNo, bool channelAvailable, const QString &member)
{
    if (!channelAvailable || m_process) {
        qDebug() << "Start game button" << gameNo << "pressed, but is disabled";
        return;
    }
    qDebug() << "Start game button" << gameNo << "pressed, starting Moonlight";

    m_connection->startConnection(m_config.channelControlServer(gameNo), member, QString(),
                                  m_config.channelName(gameNo));

    const MoonlightCommand command =
        MoonlightCommand::forChannel(m_config.moonlightPath(), m_config.channelArguments(gameNo));
    m_process = new QProcess(this);
    m_process->setProgram(command.program);
    m_process->setArguments(command.arguments);
    routeClientOutput(gameNo);
    m_process->setStandardInputFile(QProcess::nullDevice());
    connect(m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [this, gameNo](int code, QProcess::ExitStatus status) {
                clearProcess(gameNo, code, status);
            });

    m_process->start();
    if (m_process->waitForStarted(m_startWaitMs)) {
        qDebug() << "Successfully started Moonlight client";
        m_currentGameNo = gameNo;
        emit clientStarted(gameNo, m_process->program(), m_process->arguments());
        return;
    }

    qCritical() << "Failed to start moonlight client" << m_process->error();
    const QString program = m_process->program();
    const QStringList arguments = m_process->arguments();
    // A client that did not start holds nothing: free the channel for the next attempt.
    releaseProcess(m_process);
    m_process = nullptr;
    m_connection->breakConnection();
    emit clientFailed(program, arguments);
}

void GameSession::stop(int gameNo)
{
    if (!m_process || gameNo != m_currentGameNo) {
        qDebug() << "Stop game button" << gameNo << "pressed, but is disabled";
        return;
    }
    m_connection->breakConnection();
    qDebug() << "Stop game button" << gameNo << "pressed";
    stopClient(Ending::Asked);
}

void GameSession::end()
{
    if (!m_process || m_ending != Ending::None)
        return;
    qDebug() << "Ending the game at channel" << m_currentGameNo << "as the launcher ends";
    m_connection->breakConnection();
    stopClient(Ending::Asked);
}

void GameSession::stopClient(Ending ending)
{
    m_currentGameNo = -1;
    if (m_ending != Ending::None)
        return;
    m_ending = ending;
    QProcess *process = m_process;
    // On Windows a close request to the client's windows.
    process->terminate();
    m_clock.singleShot(m_stopWaitMs, process, [process, waitMs = m_stopWaitMs] {
        if (process->state() == QProcess::NotRunning)
            return;
        qWarning() << "Moonlight client did not end within" << waitMs << "ms, killing it";
        process->kill();
    });
}

void GameSession::clearProcess(int gameNo, int code, QProcess::ExitStatus status)
{
    const bool connectionBroken = m_ending == Ending::ConnectionBroken;
    releaseProcess(m_process);
    m_process = nullptr;
    m_ending = Ending::None;
    m_currentGameNo = -1;
    // A broken connection has been told already, and there is nothing left to close.
    if (!connectionBroken) {
        qDebug() << "Moonlight client at channel" << gameNo << "finished with status" << status
                 << "and code" << code;
        m_connection->breakConnection();
    }
    emit clientStopped();
    reportIfIdle();
}

void GameSession::terminateProcess()
{
    qDebug() << "Moonlight client at channel" << m_currentGameNo
             << "terminated due to broken control connection";
    if (m_process)
        stopClient(Ending::ConnectionBroken);
    m_currentGameNo = -1;
    emit controlConnectionFailed();
}

void GameSession::reportIfIdle()
{
    if (isIdle())
        emit idle();
}

void GameSession::routeClientOutput(int gameNo)
{
    const QString heading =
        QStringLiteral("=== %1 channel %2: %3 %4 ===")
            .arg(QDateTime::currentDateTime().toString(Qt::ISODate))
            .arg(gameNo)
            .arg(m_process->program(), m_process->arguments().join(QLatin1Char(' ')));
    if (!m_clientLog.begin(heading)) {
        m_process->setProcessChannelMode(QProcess::ForwardedChannels);
        return;
    }
    // Read as it comes and written at once, so a chatty client neither blocks on a full
    // pipe nor fills the launcher's memory, and its log stays bounded.
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    connect(m_process, &QProcess::readyReadStandardOutput, this, &GameSession::logClientOutput);
}

void GameSession::logClientOutput()
{
    if (auto *process = qobject_cast<QProcess *>(sender()))
        m_clientLog.append(process->readAllStandardOutput());
}

void GameSession::releaseProcess(QProcess *process)
{
    m_clientLog.append(process->readAllStandardOutput());
    m_clientLog.end();
    // A process that no longer belongs to a game: its late finished notice must not end
    // the game that holds m_process by then.
    process->disconnect(this);
    process->deleteLater();
}
