#include "twitch/twitchclient.h"

#include "twitch/boxartfetcher.h"
#include "twitch/helixanswer.h"

#include <QDebug>
#include <QUrlQuery>

TwitchClient::TwitchClient(const TwitchCredentials &credentials, Clock &clock, QObject *parent)
    : QObject(parent), m_transport(new HelixTransport(credentials, clock, this)),
      m_boxArt(new BoxArtFetcher(*m_transport, clock, this))
{
    connect(m_boxArt, &BoxArtFetcher::pictureGot, this, &TwitchClient::channelImageGot);
}

TwitchClient::~TwitchClient() = default;

void TwitchClient::setCacheDirectory(const QString &directory)
{
    m_boxArt->setCacheDirectory(directory);
}

void TwitchClient::setCredentials(const TwitchCredentials &credentials)
{
    m_transport->setCredentials(credentials);
}

void TwitchClient::searchChannel(int gameNo, const QString &channel)
{
    const auto underWay = m_searchAskers.find(channel);
    if (underWay != m_searchAskers.end()) {
        qDebug() << "Search for channel" << channel << "already under way, it answers this ask too";
        underWay->append(gameNo);
        return;
    }
    m_searchAskers.insert(channel, {gameNo});
    const QUrl url = m_transport->apiAddress(QStringLiteral("/helix/search/channels"),
                                             QUrlQuery{{QStringLiteral("query"), channel}});
    m_transport->get(url, HelixTransport::maxAnswerBytes,
                     [this, channel](bool answered, const QByteArray &body) {
                         handleSearchReply(channel, answered, body);
                     });
}

void TwitchClient::requestBoxArt(int gameNo, const QString &channel, int width, int height)
{
    m_boxArt->request(gameNo, channel, m_channelGames.value(channel), width, height);
}

void TwitchClient::handleSearchReply(const QString &channel, bool answered, const QByteArray &body)
{
    // A failed search reads like one that found nothing: the channel is offline.
    const HelixAnswer::ChannelState state =
        answered ? HelixAnswer::searchedChannel(body, channel) : HelixAnswer::ChannelState();

    qDebug() << "Remembering channel" << channel << "to have game id" << state.gameId;
    m_channelGames.insert(channel, state.gameId);
    m_channelGameNames.insert(channel, state.gameName);
    // Every ask gets its answer, as if each had sent its own search.
    const QVector<int> askers = m_searchAskers.take(channel);
    for (const int gameNo : askers) {
        if (state.live) {
            qDebug() << "Reporting channel" << channel << "to be online";
            emit channelOnline(gameNo, channel);
        } else {
            qDebug() << "Reporting channel" << channel << "to be offline";
            emit channelOffline(gameNo, channel);
        }
    }
}
