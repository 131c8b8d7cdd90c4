#pragma once

#include <QJsonArray>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>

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
        QString imageUrl;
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

private slots:
    void handleReply(QNetworkReply *reply);

private:
    void sendRequest(const QString &url);
    bool isApiOrigin(const QUrl &url) const;
    void handleSearchReply(const QString &replyUrl, QNetworkReply *reply);
    void handleGamesReply(const QString &replyUrl, QNetworkReply *reply);
    void handlePictureReply(const QString &replyUrl, QNetworkReply *reply);
    static QJsonArray dataArray(const QByteArray &body);

    QString clientId;
    QString accessToken;
    QMap<QString, QString> channelGames;
    QNetworkAccessManager *networkManager;
    QMap<QString, ImageRequest> imageRequests;
    const QString apiBase;
};
