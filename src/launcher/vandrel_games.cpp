#include "vandrel.h"

#include <QDebug>

void Vandrel::startGame(int game_no)
{
    Q_UNUSED(game_no)
}

void Vandrel::stopGame(int game_no)
{
    Q_UNUSED(game_no)
}

void Vandrel::setMoonligthClient(QString path)
{
    clientConfig.setMoonlightPath(path);
    qDebug() << "Moonlight client path is set to" << path;
}

void Vandrel::clearGameProcess(int code, QProcess::ExitStatus status)
{
    Q_UNUSED(code)
    Q_UNUSED(status)
}

void Vandrel::terminateGameProcess() {}
