#include "recordinglauncher.h"

#include <QColor>

RecordingLauncher::RecordingLauncher() : QQuickImageProvider(QQmlImageProviderBase::Pixmap) {}

QPixmap RecordingLauncher::requestPixmap(const QString &id, QSize *size, const QSize &)
{
    m_pixmapRequests.append(id);
    QPixmap picture(150, 200);
    picture.fill(QColor(0x30, 0x60, 0x90));
    if (size)
        *size = picture.size();
    return picture;
}

void RecordingLauncher::setLoginBusy(bool busy)
{
    m_loginBusy = busy;
    emit loginBusyChanged(busy);
}

void RecordingLauncher::setCheckedChannels(const QVariantList &channels)
{
    m_checkedChannels = channels;
    emit checkedChannelsChanged();
}

void RecordingLauncher::setChannelGames(const QStringList &games)
{
    m_channelGames = games;
    emit channelGamesChanged();
}

void RecordingLauncher::setPasswordNotRemembered(bool notRemembered)
{
    m_passwordNotRemembered = notRemembered;
    emit passwordNotRememberedChanged(notRemembered);
}

void RecordingLauncher::tryLogin(QString username, QString password)
{
    record(QStringLiteral("tryLogin(%1, %2)").arg(username, password));
}

void RecordingLauncher::startGame(int game_no)
{
    record(QStringLiteral("startGame(%1)").arg(game_no));
}

void RecordingLauncher::stopGame(int game_no)
{
    record(QStringLiteral("stopGame(%1)").arg(game_no));
}

void RecordingLauncher::browseGameChannel(int game_no)
{
    record(QStringLiteral("browseGameChannel(%1)").arg(game_no));
}

void RecordingLauncher::checkChannelOnline(int game_no)
{
    record(QStringLiteral("checkChannelOnline(%1)").arg(game_no));
}

void RecordingLauncher::requestChannelImage(int game_no, int width, int height)
{
    record(QStringLiteral("requestChannelImage(%1, %2, %3)").arg(game_no).arg(width).arg(height));
}

void RecordingLauncher::setMoonligthClient(QString path)
{
    record(QStringLiteral("setMoonligthClient(%1)").arg(path));
}

void RecordingLauncher::record(const QString &call)
{
    m_calls.append(call);
    emit called(call);
}
