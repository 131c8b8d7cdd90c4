/*
 * Tracks, for numbered game slots, which game each Twitch channel shows, and routes box-art
 * requests. checkLiveState gathers the asks of one event-loop pass into one streams request.
 * handleStreamsReply answers each ask in order and records the game of each live channel. It then
 * hands the channels that are not live to ChannelCategories, whose categoryGot leads to
 * handleCategory. Channel ids and live states are stored through BoxArtFetcher's kept answers and
 * read back by setCacheDirectory and requestLastKnownBoxArt. m_channelGames is keyed by the
 * channel as given, m_lastLive by lower-case login, and m_shownGames by slot number.
 */
#include "twitch/twitchclient.h"

#include "twitch/boxartfetcher.h"
#include "twitch/channelcategories.h"
#include "twitch/helixanswer.h"

#include <QDebug>
#include <QUrlQuery>
#include <utility>

TwitchClient::TwitchClient(const TwitchCredentials &credentials, Clock &clock, QObject *parent)
    : QObject(parent), m_transport(new HelixTransport(credentials, clock, this)),
      m_boxArt(new BoxArtFetcher(*m_transport, clock, this)),
      m_categories(new ChannelCategories(*m_transport, clock, this))
{
    connect(m_categories, &ChannelCategories::categoryGot, this, &TwitchClient::handleCategory);
    // Ids never change: kept on disk, they are never asked again.
    connect(m_categories, &ChannelCategories::idsLearned, this,
            [this](const QByteArray &usersAnswer) {
                // Stored under the users address, the key setCacheDirectory reads it back from.
                m_boxArt->keepAnswer(usersAddress(), usersAnswer);
            });
    connect(m_boxArt, &BoxArtFetcher::pictureGot, this, &TwitchClient::channelImageGot);
    connect(m_boxArt, &BoxArtFetcher::keptPictureGot, this, &TwitchClient::lastKnownImageGot);
}

TwitchClient::~TwitchClient() = default;

void TwitchClient::setCacheDirectory(const QString &directory)
{
    m_boxArt->setCacheDirectory(directory);
    // A missing or unreadable kept answer gives an empty hash, not a failure.
    m_categories->setKeptIds(HelixAnswer::userIds(m_boxArt->keptAnswer(usersAddress()))
                                 .value_or(QHash<QString, QString>()));
}

QUrl TwitchClient::usersAddress() const
{
    return m_transport->apiAddress(QStringLiteral("/helix/users"));
}

void TwitchClient::setCredentials(const TwitchCredentials &credentials)
{
    m_transport->setCredentials(credentials);
}

void TwitchClient::requestBoxArt(int gameNo, const QString &channel, int width, int height)
{
    // Before any live-state answer the channel has no recorded game, and an empty id is passed.
    m_boxArt->request(gameNo, channel, m_channelGames.value(channel), width, height);
}

void TwitchClient::checkLiveState(int gameNo, const QString &channel)
{
    // Joins only when this login is part of the request under way; any other channel waits in
    // m_nextAsks.
    if (m_requestUnderWay && m_loginsUnderWay.contains(channel.toLower())) {
        qDebug() << "Live state of channel" << channel
                 << "already asked, the answer serves this ask too";
        m_asksUnderWay.append({gameNo, channel});
        return;
    }
    m_nextAsks.append({gameNo, channel});
    // One queued send is enough, and while a request is under way handleStreamsReply sends the
    // waiting asks when it finishes.
    if (m_requestUnderWay || m_requestQueued)
        return;
    // The other channels' asks of this pass join the same request.
    m_requestQueued = true;
    QMetaObject::invokeMethod(this, &TwitchClient::sendLiveStateRequest, Qt::QueuedConnection);
}

void TwitchClient::sendLiveStateRequest()
{
    m_requestQueued = false;
    // The queued call may find a request still under way, or the asks already taken by
    // handleStreamsReply's own call.
    if (m_requestUnderWay || m_nextAsks.isEmpty())
        return;
    QUrlQuery query;
    m_loginsUnderWay.clear();
    int taken = 0;
    // A repeated login is taken without a new query item. The loop stops at the first new login
    // beyond the limit, so with a limit of 100, 150 distinct channels go as 100 now and 50 in the
    // next request.
    for (; taken < m_nextAsks.size(); ++taken) {
        const QString login = m_nextAsks.at(taken).channel.toLower();
        if (m_loginsUnderWay.contains(login))
            continue;
        if (m_loginsUnderWay.size() == maxChannelsPerRequest)
            break;
        m_loginsUnderWay.insert(login);
        query.addQueryItem(QStringLiteral("user_login"), login);
    }
    // The first `taken` asks form this request; the rest stay for the next.
    m_asksUnderWay = m_nextAsks.mid(0, taken);
    m_nextAsks.remove(0, taken);
    m_requestUnderWay = true;
    m_transport->get(m_transport->apiAddress(QStringLiteral("/helix/streams"), query),
                     HelixTransport::maxAnswerBytes, [this](bool answered, const QByteArray &body) {
                         handleStreamsReply(answered, body);
                     });
}

void TwitchClient::connectAhead(const QSslConfiguration &tls)
{
    m_transport->connectAhead(tls);
    // Pictures of games new since the last run most likely come from the same host.
    const QUrl pictureAddress = m_boxArt->keptPictureAddress();
    if (!pictureAddress.isEmpty())
        m_transport->connectAhead(pictureAddress, tls);
}

void TwitchClient::requestLastKnownBoxArt(int gameNo, const QString &channel, int width, int height)
{
    // Uses the live states kept from the last readable streams answer; a channel not in it, or no
    // kept answer, gives an empty game id.
    const QString gameId = HelixAnswer::liveChannels(m_boxArt->keptLiveStates())
                               .value_or(HelixAnswer::LiveChannels())
                               .value(channel.toLower())
                               .gameId;
    m_boxArt->requestKept(gameNo, channel, gameId, width, height);
}

void TwitchClient::handleStreamsReply(bool answered, const QByteArray &body)
{
    const std::optional<HelixAnswer::LiveChannels> liveChannels =
        answered ? HelixAnswer::liveChannels(body) : std::nullopt;
    // Cleared before any signal goes out, so a slot calling checkLiveState starts a new ask
    // instead of joining a request that has already finished.
    const QVector<Ask> asks = std::exchange(m_asksUnderWay, {});
    m_requestUnderWay = false;
    m_loginsUnderWay.clear();
    if (!liveChannels) {
        // What was last known holds until an answer says otherwise; the next refresh asks
        // again.
        if (answered)
            qWarning() << "Twitch's live-state answer is unreadable";
        for (const Ask &ask : asks) {
            qDebug() << "Live state of channel" << ask.channel << "unknown, last known kept";
            emit liveStateUnknown(ask.gameNo, ask.channel);
        }
        // A failed request still lets the waiting asks go out.
        sendLiveStateRequest();
        return;
    }
    // Only a readable answer is kept, for requestLastKnownBoxArt on a later run.
    m_boxArt->keepLiveStates(body);
    QHash<QString, QString> ids;
    for (auto channel = liveChannels->cbegin(); channel != liveChannels->cend(); ++channel) {
        if (!channel->userId.isEmpty())
            ids.insert(channel.key(), channel->userId);
    }
    // Live channels' ids come with the streams answer, which spares ChannelCategories a users
    // request for them.
    m_categories->addIds(ids);

    QSet<QString> remembered;
    QSet<QString> streamEnded;
    for (const Ask &ask : asks) {
        // A channel asked twice with the same spelling is judged once, so the second ask does not
        // read the first one's update as wasLive.
        if (remembered.contains(ask.channel))
            continue;
        remembered.insert(ask.channel);
        const QString login = ask.channel.toLower();
        const bool live = liveChannels->contains(login);
        // A login never answered reads as not live.
        const bool wasLive = m_lastLive.value(login);
        m_lastLive.insert(login, live);
        if (live) {
            m_channelGames.insert(ask.channel, liveChannels->value(login).gameId);
            m_channelGameNames.insert(ask.channel, liveChannels->value(login).gameName);
        } else if (wasLive) {
            // Until its category is answered, the game it streamed is the likeliest.
            streamEnded.insert(login);
        } else {
            // A channel that is still offline takes its last answered category, or empty ids
            // before the first answer.
            const HelixAnswer::Category category =
                m_categories->category(ask.channel).value_or(HelixAnswer::Category());
            m_channelGames.insert(ask.channel, category.gameId);
            m_channelGameNames.insert(ask.channel, category.gameName);
        }
        qDebug() << "Remembering channel" << ask.channel << "to have game id"
                 << m_channelGames.value(ask.channel);
    }
    // Records what each slot shows, so handleCategory signals only when a later category differs.
    for (const Ask &ask : asks)
        m_shownGames.insert(ask.gameNo, m_channelGames.value(ask.channel));
    // Every ask gets its answer, in the order asked, as if each had sent its own request.
    for (const Ask &ask : asks) {
        if (liveChannels->contains(ask.channel.toLower())) {
            qDebug() << "Reporting channel" << ask.channel << "to be online";
            emit channelOnline(ask.gameNo, ask.channel);
        } else {
            qDebug() << "Reporting channel" << ask.channel << "to be offline";
            emit channelOffline(ask.gameNo, ask.channel);
        }
    }
    // Only a channel that is not live shows its category; one whose stream just ended may
    // have changed it meanwhile.
    for (const Ask &ask : asks) {
        const QString login = ask.channel.toLower();
        // mayHaveChanged is true only for a channel live before this answer, so its category is
        // asked even when the last answer is recent.
        if (!liveChannels->contains(login))
            m_categories->ask(ask.gameNo, ask.channel, streamEnded.contains(login));
    }
    // Sends the asks that came in while this request was under way.
    sendLiveStateRequest();
}

void TwitchClient::handleCategory(int gameNo, const QString &channel)
{
    // A live channel shows the game of its stream.
    const QString login = channel.toLower();
    // The default of true ignores a login never answered, and a channel that went live again while
    // its category was being asked keeps its stream's game.
    if (m_lastLive.value(login, true))
        return;
    const HelixAnswer::Category category =
        m_categories->category(channel).value_or(HelixAnswer::Category());
    m_channelGames.insert(channel, category.gameId);
    m_channelGameNames.insert(channel, category.gameName);
    // The same game id as the slot shows means nothing to redraw, so no signal.
    if (m_shownGames.value(gameNo) == category.gameId)
        return;
    m_shownGames.insert(gameNo, category.gameId);
    qDebug() << "Channel" << channel << "is not live and shows game id" << category.gameId;
    emit gameChanged(gameNo, channel);
}
