#include "vandrel.h"

#include "firewallconnection.h"

#include <QDebug>

namespace
{

constexpr int processWaitMs = 30000;

// Releases a client process that no longer belongs to a game: its late finished notice
// must not end the game that holds gameProcess by then.
void releaseProcess(QProcess *process, QObject *launcher)
{
    process->disconnect(launcher);
    process->deleteLater();
}

} // namespace

void Vandrel::startGame(int game_no)
{
    if (!firewallAvailability.value(game_no, false) || gameProcess) {
        qDebug() << "Start game button" << game_no << "pressed, but is disabled";
        return;
    }
    qDebug() << "Start game button" << game_no << "pressed, starting Moonlight";

    firewallConnection->startConnection(clientConfig.channelControlServer(game_no), currentUsername,
                                        QString(), clientConfig.channelName(game_no));

    gameProcess = new QProcess(this);
    gameProcess->setProgram(clientConfig.moonlightPath());
    gameProcess->setArguments(clientConfig.channelArguments(game_no));
    // The client's output is never read: it goes where the launcher's own goes, so a
    // chatty client neither blocks on a full pipe nor fills the launcher's memory.
    gameProcess->setProcessChannelMode(QProcess::ForwardedChannels);
    gameProcess->setStandardInputFile(QProcess::nullDevice());
    connect(gameProcess, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &Vandrel::clearGameProcess);

    gameProcess->start();
    if (gameProcess->waitForStarted(processWaitMs)) {
        qDebug() << "Successfully started Moonlight client";
        currentGameNo = game_no;
        emit moonlightClientStarted(gameProcess->program(), gameProcess->arguments());
        openPopoutChat(game_no);
        return;
    }

    qCritical() << "Failed to start moonlight client" << gameProcess->error();
    const QString program = gameProcess->program();
    const QStringList arguments = gameProcess->arguments();
    // A client that did not start holds nothing: free the channel for the next attempt.
    releaseProcess(gameProcess, this);
    gameProcess = nullptr;
    firewallConnection->breakConnection();
    emit moonlightClientFailed(program, arguments);
}

void Vandrel::stopGame(int game_no)
{
    if (!gameProcess || game_no != currentGameNo) {
        qDebug() << "Stop game button" << game_no << "pressed, but is disabled";
        return;
    }
    firewallConnection->breakConnection();
    qDebug() << "Stop game button" << game_no << "pressed";
    // clearGameProcess may run inside the wait and clear the member.
    QProcess *process = gameProcess;
    process->terminate();
    if (!process->waitForFinished(processWaitMs))
        process->kill();
}

void Vandrel::setMoonligthClient(QString path)
{
    clientConfig.setMoonlightPath(path);
    qDebug() << "Moonlight client path is set to" << path;
}

void Vandrel::clearGameProcess(int code, QProcess::ExitStatus status)
{
    if (!gameProcess)
        return;
    gameProcess->deleteLater();
    gameProcess = nullptr;
    qDebug() << "Moonlight client at channel" << currentGameNo << "finished with status" << status
             << "and code" << code;
    currentGameNo = -1;
    firewallConnection->breakConnection();
}

void Vandrel::terminateGameProcess()
{
    qDebug() << "Moonlight client at channel" << currentGameNo
             << "terminated due to broken control connection";
    if (gameProcess) {
        // Cleared before the wait, so the finished notice arriving during it finds no game.
        QProcess *process = gameProcess;
        gameProcess = nullptr;
        currentGameNo = -1;
        process->terminate();
        process->waitForFinished(processWaitMs);
        process->kill();
        releaseProcess(process, this);
    }
    currentGameNo = -1;
    emit controlConnectionFailed();
}
