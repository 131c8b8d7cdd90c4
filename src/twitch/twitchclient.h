#pragma once

#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <functional>

class QNetworkAccessManager;
class QUrl;

// Live state and box art of Twitch channels through the Twitch Helix API.
class TwitchClient : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int transferTimeoutMs READ transferTimeoutMs WRITE setTransferTimeoutMs)

public:
    // A Helix answer for one channel or game is a few kilobytes.
    static constexpr qint64 maxAnswerBytes = qint64{1024} * 1024;
    // Box art is a small picture; a larger download is cut off.
    static constexpr qint64 maxPictureBytes = qint64{4} * 1024 * 1024;

    struct ImageRequest {
        QString channel;
        int width = 0;
        int height = 0;
        // Channels that asked for the same game while this download was running; they
        // get the same picture after `channel`.
        QStringList sharingChannels;
    };

    TwitchClient(const QString &clientId, const QString &accessToken, QObject *parent = nullptr);

    // How long each request may take from sending to its last byte; past it the request
    // counts as failed.
    int transferTimeoutMs() const { return m_transferTimeoutMs; }
    void setTransferTimeoutMs(int milliseconds) { m_transferTimeoutMs = milliseconds; }

    void setCredentials(const QString &clientId, const QString &accessToken);
    void searchChannel(const QString &channel);
    void requestBoxArt(const QString &channel, int width, int height);
    // The title of the game the channel showed at its last search, empty when unknown.
    QString gameName(const QString &channel) const { return m_channelGameNames.value(channel); }

signals:
    void channelOnline(QString channel);
    void channelOffline(QString channel);
    void channelImageGot(QString channel, QPixmap pixmap);

private:
    // Gets the body of a complete answer with status 200; `answered` is false for any
    // other outcome, and the body is empty then.
    using ReplyHandler = std::function<void(bool answered, const QByteArray &body)>;

    // Sends a GET whose outcome goes to `handler`, which knows what was asked.
    void sendRequest(const QString &url, qint64 maxBodyBytes, const ReplyHandler &handler);
    void dropIdleConnections();
    bool isApiOrigin(const QUrl &url) const;
    bool isWebAddress(const QUrl &url) const;
    void handleSearchReply(const QString &channel, bool answered, const QByteArray &body);
    void handleGamesReply(const QString &gameId, bool answered, const QByteArray &body);
    void decodePicture(const QString &gameId, const QByteArray &bytes);
    // Hands the picture to every channel that waits for the game and ends its download.
    void deliverPicture(const QString &gameId, const QPixmap &pixmap);

    QString m_clientId;
    QString m_accessToken;
    QMap<QString, QString> m_channelGames;
    QMap<QString, QString> m_channelGameNames;
    QNetworkAccessManager *m_network;
    QMap<QString, ImageRequest> m_imageRequests;
    const QString m_apiBase;
    int m_repliesInFlight = 0;
    int m_transferTimeoutMs = 15000;
};
