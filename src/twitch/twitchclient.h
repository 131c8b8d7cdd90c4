#pragma once

#include "core/clock.h"
#include "twitch/helixtransport.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QVector>

class BoxArtFetcher;
class ChannelCategories;

// Live state and box art of Twitch channels through the Twitch Helix API, each ask
// answered with the channel number it came with. Only what may have changed is asked: the
// asks made in one pass of the event loop share one streams request for all their
// channels, a request under way answers every ask for a channel it covers, and box art
// comes from the fetcher, which keeps it. A live channel shows the game of its stream, a
// channel that is not live the game of its category, which is asked far less often than
// the live state: after a live-state answer that finds the channel not live, once the last
// category answer is old or at once when its stream has just ended. The requests go
// through the Helix transport, which holds them while Helix's request budget is spent.
class TwitchClient : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int transferTimeoutMs READ transferTimeoutMs WRITE setTransferTimeoutMs)

public:
    // Helix takes at most this many channels in one streams request.
    static constexpr int maxChannelsPerRequest = 100;

    // Pauses, deadlines and the disk cache's age run on `clock`.
    explicit TwitchClient(const TwitchCredentials &credentials, Clock &clock = Clock::system(),
                          QObject *parent = nullptr);
    ~TwitchClient() override;

    // Keeps games answers and pictures in this folder from one run to the next; without
    // one they are kept for the run only.
    void setCacheDirectory(const QString &directory);

    // How long each request may take from sending to its last byte; past it the request
    // counts as failed.
    int transferTimeoutMs() const { return m_transport->transferTimeoutMs(); }
    void setTransferTimeoutMs(int milliseconds) { m_transport->setTransferTimeoutMs(milliseconds); }

    // Connects to the API ahead of the first request, while the login runs, and to the
    // picture host of the last run's games.
    void connectAhead(const QSslConfiguration &tls);
    // Drops the kept connections, which lead nowhere after the computer slept.
    void dropConnections() { m_transport->dropConnections(); }

    // Credentials renewed at a later login; requests from then on carry them.
    void setCredentials(const TwitchCredentials &credentials);
    // Answered by channelOnline or channelOffline with `gameNo`, or by liveStateUnknown.
    void checkLiveState(int gameNo, const QString &channel);
    // Answered by channelImageGot with `gameNo`: the box art of the game the channel
    // shows by its last live-state or category answer, a null picture when there is none.
    void requestBoxArt(int gameNo, const QString &channel, int width, int height);
    // Answered by lastKnownImageGot, only when the disk cache holds it: the box art of the
    // game the channel showed at the last live-state answer of an earlier run.
    void requestLastKnownBoxArt(int gameNo, const QString &channel, int width, int height);
    // The title of the game the channel shows by its last live-state or category answer,
    // empty when unknown.
    QString gameName(const QString &channel) const { return m_channelGameNames.value(channel); }

signals:
    void channelOnline(int gameNo, QString channel);
    void channelOffline(int gameNo, QString channel);
    // The ask's request failed or its answer was unreadable: the channel's live state and
    // game stay as last known.
    void liveStateUnknown(int gameNo, QString channel);
    // The channel is not live and its category changed since it was reported: it shows
    // another game now.
    void gameChanged(int gameNo, QString channel);
    void channelImageGot(int gameNo, QString channel, QPixmap pixmap);
    void lastKnownImageGot(int gameNo, QString channel, QPixmap pixmap);

private:
    struct Ask {
        int gameNo;
        QString channel;
    };

    void sendLiveStateRequest();
    void handleStreamsReply(bool answered, const QByteArray &body);
    void handleCategory(int gameNo, const QString &channel);
    QUrl usersAddress() const;

    HelixTransport *m_transport;
    BoxArtFetcher *m_boxArt;
    ChannelCategories *m_categories;
    QMap<QString, QString> m_channelGames;
    QMap<QString, QString> m_channelGameNames;
    // Whether each channel (by login) was live at its last live-state answer.
    QHash<QString, bool> m_lastLive;
    // The game id last reported for each channel number.
    QHash<int, QString> m_shownGames;
    // Asks waiting for the next streams request, and those the request under way answers.
    QVector<Ask> m_nextAsks;
    QVector<Ask> m_asksUnderWay;
    QSet<QString> m_loginsUnderWay;
    bool m_requestUnderWay = false;
    bool m_requestQueued = false;
};
