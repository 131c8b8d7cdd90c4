#pragma once

#include <QJsonArray>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
class QUrl;

// Live state and box art of Twitch channels through the Twitch Helix API.
class TwitchClient : public QObject
{
    Q_OBJECT

public:
    struct ImageRequest {
        QString channel;
        int width = 0;
        int height = 0;
        // Channels that asked for the same game while this download was running; they
        // get the same picture after `channel`.
        QStringList sharingChannels;
    };

    TwitchClient(const QString &clientId, const QString &accessToken, QObject *parent = nullptr);

    void setCredentials(const QString &clientId, const QString &accessToken);
    void searchChannel(const QString &channel);
    void requestBoxArt(const QString &channel, int width, int height);

signals:
    void channelOnline(QString channel);
    void channelOffline(QString channel);
    void channelImageGot(QString channel, QPixmap pixmap);

private:
    using ReplyHandler = std::function<void(QNetworkReply *)>;

    // Sends a GET whose reply goes to `handler`, which knows what was asked.
    void sendRequest(const QString &url, const ReplyHandler &handler);
    bool isApiOrigin(const QUrl &url) const;
    void handleSearchReply(const QString &channel, QNetworkReply *reply);
    void handleGamesReply(const QString &gameId, QNetworkReply *reply);
    void handlePictureReply(const QString &gameId, QNetworkReply *reply);
    static QJsonArray dataArray(const QByteArray &body);

    QString m_clientId;
    QString m_accessToken;
    QMap<QString, QString> m_channelGames;
    QNetworkAccessManager *m_network;
    QMap<QString, ImageRequest> m_imageRequests;
    const QString m_apiBase;
    int m_repliesInFlight = 0;
};
