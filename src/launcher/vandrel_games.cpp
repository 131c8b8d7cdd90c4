#include "vandrel.h"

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
    Q_UNUSED(path)
}

void Vandrel::clearGameProcess(int code, QProcess::ExitStatus status)
{
    Q_UNUSED(code)
    Q_UNUSED(status)
}

void Vandrel::terminateGameProcess() {}
