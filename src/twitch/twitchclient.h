#pragma once

#include "network/ondemandnetworkaccess.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>
#include <functional>
#include <memory>

class QNetworkReply;
class QUrl;
class ReplyLimits;
class TwitchDiskCache;

// Live state and box art of Twitch channels through the Twitch Helix API. Only what may
// have changed is asked: a search already under way answers every ask for its channel,
// and a game's box-art address and picture are kept for the run (and on disk with a
// cache folder). When Helix says the request budget is spent, nothing more goes to it
// until the budget is renewed; the requests wait and are sent then.
class TwitchClient : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int transferTimeoutMs READ transferTimeoutMs WRITE setTransferTimeoutMs)

public:
    // A Helix answer for one channel or game is a few kilobytes.
    static constexpr qint64 maxAnswerBytes = qint64{1024} * 1024;
    // Box art is a small picture; a larger download is cut off.
    static constexpr qint64 maxPictureBytes = qint64{4} * 1024 * 1024;
    // The longest pause after a refusal for the request budget, whatever Helix names:
    // its budget is per minute.
    static constexpr int maxRateLimitPauseMs = 60000;

    struct ImageRequest {
        QString channel;
        int width = 0;
        int height = 0;
        // Channels that asked for the same game while this download was running; they
        // get the same picture after `channel`.
        QStringList sharingChannels;
    };

    TwitchClient(const QString &clientId, const QString &accessToken, QObject *parent = nullptr);
    ~TwitchClient() override;

    // Keeps games answers and pictures in this folder from one run to the next; without
    // one they are kept for the run only.
    void setCacheDirectory(const QString &directory);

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

    struct PendingRequest {
        QString url;
        qint64 maxBodyBytes;
        ReplyHandler handler;
    };

    // Sends a GET whose outcome goes to `handler`, which knows what was asked. While the
    // Helix budget is spent, a request to the API waits for its renewal.
    void sendRequest(const QString &url, qint64 maxBodyBytes, const ReplyHandler &handler);
    void send(const PendingRequest &pending);
    void handleFinished(QNetworkReply *reply, const ReplyLimits &limits,
                        const PendingRequest &pending);
    void pauseHelix(const QByteArray &resetHeader);
    void resumeHelix();
    void dropIdleConnections();
    void releaseFreedMemoryWhenIdle();
    bool isApiOrigin(const QUrl &url) const;
    bool isWebAddress(const QUrl &url) const;
    QString gamesUrl(const QString &gameId) const;
    void handleSearchReply(const QString &channel, bool answered, const QByteArray &body);
    void fetchGame(const QString &gameId);
    // Whether the games answer's box-art address template gives an address that may be
    // fetched; the picture is on its way then.
    bool fetchBoxArt(const QString &gameId, const QString &boxArtTemplate);
    void fetchPicture(const QString &gameId, const QString &imageUrl);
    void decodePicture(const QString &gameId, const QString &imageUrl, const QByteArray &bytes,
                       bool fromDisk);
    // Hands the picture to every channel that waits for the game and ends its download.
    void deliverPicture(const QString &gameId, const QPixmap &pixmap);

    QString m_clientId;
    QString m_accessToken;
    QMap<QString, QString> m_channelGames;
    QMap<QString, QString> m_channelGameNames;
    OnDemandNetworkAccess m_network;
    QMap<QString, ImageRequest> m_imageRequests;
    // Channel name to how many asks its search under way answers.
    QHash<QString, int> m_searchAskers;
    // Game id to the box-art address template of its games answer.
    QHash<QString, QString> m_boxArtTemplates;
    // Box-art address to its decoded picture.
    QHash<QString, QPixmap> m_pictures;
    std::unique_ptr<TwitchDiskCache> m_diskCache;
    QVector<PendingRequest> m_heldRequests;
    QTimer m_helixPause;
    const QString m_apiBase;
    int m_repliesInFlight = 0;
    int m_transferTimeoutMs = 15000;
};
