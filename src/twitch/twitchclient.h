#pragma once

#include "core/clock.h"
#include "twitch/helixtransport.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QVector>

class BoxArtFetcher;

// Live state and box art of Twitch channels through the Twitch Helix API, each ask
// answered with the channel number it came with. Only what may have changed is asked: a
// search already under way answers every ask for its channel, and box art comes from the
// fetcher, which keeps it. The requests go through the Helix transport, which holds them
// while Helix's request budget is spent.
class TwitchClient : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int transferTimeoutMs READ transferTimeoutMs WRITE setTransferTimeoutMs)

public:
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

    // Credentials renewed at a later login; requests from then on carry them.
    void setCredentials(const TwitchCredentials &credentials);
    // Answered by channelOnline or channelOffline with `gameNo`.
    void searchChannel(int gameNo, const QString &channel);
    // Answered by channelImageGot with `gameNo`: the box art of the game the channel
    // showed at its last search, a null picture when there is none.
    void requestBoxArt(int gameNo, const QString &channel, int width, int height);
    // The title of the game the channel showed at its last search, empty when unknown.
    QString gameName(const QString &channel) const { return m_channelGameNames.value(channel); }

signals:
    void channelOnline(int gameNo, QString channel);
    void channelOffline(int gameNo, QString channel);
    void channelImageGot(int gameNo, QString channel, QPixmap pixmap);

private:
    void handleSearchReply(const QString &channel, bool answered, const QByteArray &body);

    HelixTransport *m_transport;
    BoxArtFetcher *m_boxArt;
    QMap<QString, QString> m_channelGames;
    QMap<QString, QString> m_channelGameNames;
    // Channel name to the channel numbers of the asks its search under way answers.
    QHash<QString, QVector<int>> m_searchAskers;
};
