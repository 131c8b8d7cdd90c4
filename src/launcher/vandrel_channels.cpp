/*
 * Connects slot numbers to the Twitch client's channel names. Requests go out by slot and are sent
 * under the slot's channel name. Answers come back by name, are turned into a slot with
 * channelIndex, and are emitted again. Box art is kept per slot in channelImages, and
 * requestPixmap serves it by ids whose first '/'-separated part is the slot number.
 */
#include "vandrel.h"

#include "twitchclient.h"

#include <QDebug>

namespace
{

// The size of the black image served for a slot that has no stored image yet.
const QSize placeholderSize(150, 200);

} // namespace

void Vandrel::checkChannelOnline(int game_no)
{
    if (!clientConfig.hasChannel(game_no)) {
        qDebug() << "No channel" << game_no << "to check for a live stream";
        return;
    }
    twitchClient->searchChannel(clientConfig.channelName(game_no));
}

void Vandrel::requestChannelImage(int game_no, int width, int height)
{
    if (!clientConfig.hasChannel(game_no)) {
        qDebug() << "No channel" << game_no << "to request an image for";
        return;
    }
    twitchClient->requestBoxArt(clientConfig.channelName(game_no), width, height);
}

void Vandrel::reportChannelOnline(QString channel)
{
    emit channelOnline(clientConfig.channelIndex(channel), channel);
}

void Vandrel::reportChannelOffline(QString channel)
{
    emit channelOffline(clientConfig.channelIndex(channel), channel);
}

void Vandrel::reportImage(QString channel, QPixmap pixmap)
{
    const int gameNo = clientConfig.channelIndex(channel);
    channelImages.insert(gameNo, pixmap);
    emit channelImageGot(gameNo, channel, pixmap);
}

QPixmap Vandrel::requestPixmap(const QString &id, QSize *size, const QSize &requestedSize)
{
    Q_UNUSED(requestedSize)
    const int gameNo = id.split(QLatin1Char('/'), Qt::KeepEmptyParts).constFirst().toInt();
    const auto stored = channelImages.constFind(gameNo);
    if (stored == channelImages.constEnd()) {
        QPixmap placeholder(placeholderSize);
        placeholder.fill(Qt::black);
        return placeholder;
    }
    // The size out-parameter is left as it was for the placeholder.
    if (size)
        *size = stored->size();
    return stored.value();
}
