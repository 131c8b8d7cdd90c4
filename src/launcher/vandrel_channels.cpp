#include "vandrel.h"

void Vandrel::checkChannelOnline(int game_no)
{
    Q_UNUSED(game_no)
}

void Vandrel::requestChannelImage(int game_no, int width, int height)
{
    Q_UNUSED(game_no)
    Q_UNUSED(width)
    Q_UNUSED(height)
}

void Vandrel::reportChannelOnline(QString channel)
{
    Q_UNUSED(channel)
}

void Vandrel::reportChannelOffline(QString channel)
{
    Q_UNUSED(channel)
}

void Vandrel::reportImage(QString channel, QPixmap pixmap)
{
    Q_UNUSED(channel)
    Q_UNUSED(pixmap)
}

QPixmap Vandrel::requestPixmap(const QString &id, QSize *size, const QSize &requestedSize)
{
    Q_UNUSED(id)
    Q_UNUSED(size)
    Q_UNUSED(requestedSize)
    return QPixmap();
}
