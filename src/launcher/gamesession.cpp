#include "launcher/gamesession.h"

#include "control/firewallconnection.h"
#include "launcher/moonlightcommand.h"

#include <QDateTime>
#include <QDebug>

GameSession::GameSession(QObject *parent)
    : QObject(parent), m_connection(new FirewallConnection(this))
{
    connect(m_connection, &FirewallConnection::connectionRefused, this,
            &GameSession::terminateProcess);
    connect(m_connection, &FirewallConnection::connectionTerminated, this,
            &GameSession::terminateProcess);
}

GameSession::~GameSession()
{
    if (!m_process)
        return;
    // Killed as QProcess's own destructor would, without its warning in the member's log.
    m_process->disconnect(this);
    m_process->kill();
    m_process->waitForFinished(m_processWaitMs);
    delete m_process;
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
            &GameSession::clearProcess);

    m_process->start();
    if (m_process->waitForStarted(m_processWaitMs)) {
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
    // clearProcess may run inside the wait and clear the member.
    QProcess *process = m_process;
    process->terminate();
    if (!process->waitForFinished(m_processWaitMs))
        process->kill();
}

void GameSession::clearProcess(int code, QProcess::ExitStatus status)
{
    if (!m_process)
        return;
    m_clientLog.append(m_process->readAllStandardOutput());
    m_clientLog.end();
    m_process->deleteLater();
    m_process = nullptr;
    qDebug() << "Moonlight client at channel" << m_currentGameNo << "finished with status" << status
             << "and code" << code;
    m_currentGameNo = -1;
    m_connection->breakConnection();
    emit clientStopped();
}

void GameSession::terminateProcess()
{
    qDebug() << "Moonlight client at channel" << m_currentGameNo
             << "terminated due to broken control connection";
    if (m_process) {
        // Cleared before the wait, so the finished notice arriving during it finds no game.
        QProcess *process = m_process;
        m_process = nullptr;
        m_currentGameNo = -1;
        process->terminate();
        process->waitForFinished(m_processWaitMs);
        process->kill();
        releaseProcess(process);
        emit clientStopped();
    }
    m_currentGameNo = -1;
    emit controlConnectionFailed();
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
