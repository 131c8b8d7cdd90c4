#include "twitchclient.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

TwitchClient::TwitchClient(const QString &clientId, const QString &accessToken, QObject *parent)
    : QObject(parent), clientId(clientId), accessToken(accessToken),
      networkManager(new QNetworkAccessManager(this))
{
    connect(networkManager, &QNetworkAccessManager::finished, this, &TwitchClient::handleReply);
}

void TwitchClient::setCredentials(const QString &clientId, const QString &accessToken)
{
    this->clientId = clientId;
    this->accessToken = accessToken;
}

void TwitchClient::searchChannel(const QString &channel)
{
    Q_UNUSED(channel)
}

void TwitchClient::requestBoxArt(const QString &channel, int width, int height)
{
    Q_UNUSED(channel)
    Q_UNUSED(width)
    Q_UNUSED(height)
}

void TwitchClient::handleReply(QNetworkReply *reply)
{
    reply->deleteLater();
}

void TwitchClient::sendRequest(const QString &url)
{
    Q_UNUSED(url)
}
