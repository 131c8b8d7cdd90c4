/*
 * Answers Helix-style requests. handle applies the optional rate limit; answer then checks the
 * client id and bearer token, rejects more than 100 values of the endpoint's repeated parameter,
 * and routes the path to a builder that returns compact JSON. Builders read the catalogue through
 * gameOf, so a switched channel reports the spare game. Offline channels are left out of streams
 * and flagged in search. With rotation on, searches and stream lookups share one counter, so each
 * call names fresh game ids.
 */
#include "helixapi.h"

#include "channelcatalog.h"

#include <QDateTime>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace
{

QByteArray dataDocument(const QJsonArray &data)
{
    return QJsonDocument(QJsonObject{{"data", data}}).toJson(QJsonDocument::Compact);
}

QByteArray errorDocument(int status, const QString &error, const QString &message)
{
    return QJsonDocument(QJsonObject{{"error", error}, {"status", status}, {"message", message}})
        .toJson(QJsonDocument::Compact);
}

// Helix takes at most this many of one repeated parameter.
constexpr int maxRepeatedParameters = 100;

// The repeated parameter of each endpoint that takes one.
QString repeatedParameter(const QString &path)
{
    if (path == QLatin1String("/helix/streams"))
        return QStringLiteral("user_login");
    if (path == QLatin1String("/helix/games"))
        return QStringLiteral("id");
    if (path == QLatin1String("/helix/users"))
        return QStringLiteral("login");
    if (path == QLatin1String("/helix/channels"))
        return QStringLiteral("broadcaster_id");
    return QString();
}

// Twitch's id of the channel's user, the same in every answer.
QString userIdOf(const SimChannel &channel)
{
    // Built from the channel's own game id, not from gameOf's game, so a game switch leaves it
    // unchanged: gameId "21" gives "1021", and a non-numeric id converts to 0 and gives "1000".
    return QString::number(channel.gameId.toInt() + 1000);
}

} // namespace

HttpsServer::Response HelixApi::handle(const HttpsServer::Request &request)
{
    // Without a limit, the answer carries no Ratelimit headers.
    if (!m_rateLimit.isActive())
        return answer(request);
    HttpsServer::Response response;
    // Admitted and refused requests alike carry the three Ratelimit headers set below.
    if (m_rateLimit.admit(QDateTime::currentMSecsSinceEpoch())) {
        response = answer(request);
    } else {
        response.status = 429;
        response.contentType = "application/json; charset=utf-8";
        response.body = errorDocument(429, "Too Many Requests", "");
    }
    // Twitch's own header names.
    response.headers.insert("Ratelimit-Limit", QByteArray::number(m_rateLimit.limit()));
    response.headers.insert("Ratelimit-Remaining", QByteArray::number(m_rateLimit.remaining()));
    // With a reset at second 1000 and an offset of -30, the header reads 970.
    response.headers.insert("Ratelimit-Reset", QByteArray::number(m_rateLimit.resetEpochSeconds() +
                                                                  m_resetOffsetSeconds));
    return response;
}

void HelixApi::switchGame(int channel)
{
    // QSet::remove reports whether the channel was there, so each call toggles it, and two calls
    // restore the channel's own game.
    if (!m_switchedChannels.remove(channel))
        m_switchedChannels.insert(channel);
}

void HelixApi::setLive(int channel, bool live)
{
    // A channel counts as live unless it is in the set, so every channel starts live.
    if (live)
        m_offlineChannels.remove(channel);
    else
        m_offlineChannels.insert(channel);
}

HttpsServer::Response HelixApi::answer(const HttpsServer::Request &request) const
{
    HttpsServer::Response response;
    response.contentType = "application/json; charset=utf-8";
    // Credentials are checked before the path, so an unknown path without them gets 401, not 404.
    if (!isAuthorised(request)) {
        qDebug() << "Helix: request without valid client id and token refused";
        response.status = 401;
        response.body = errorDocument(401, "Unauthorized", "OAuth token is missing or invalid");
        return response;
    }
    const QString repeated = repeatedParameter(request.path);
    // Duplicates are kept, so "?id=5&id=5" counts two values toward the limit of 100.
    const QStringList values = request.query.allQueryItemValues(repeated, QUrl::FullyDecoded);
    if (values.size() > maxRepeatedParameters) {
        response.status = 400;
        response.body = errorDocument(
            400, "Bad Request",
            QStringLiteral("The parameter \"%1\" was malformed: the value must be less than or "
                           "equal to %2")
                .arg(repeated)
                .arg(maxRepeatedParameters));
    } else if (request.path == QLatin1String("/helix/search/channels")) {
        response.body = searchChannels(request.query.queryItemValue("query", QUrl::FullyDecoded));
    } else if (request.path == QLatin1String("/helix/streams")) {
        response.body = streams(values);
    } else if (request.path == QLatin1String("/helix/games")) {
        response.body = games(values);
    } else if (request.path == QLatin1String("/helix/users")) {
        response.body = users(values);
    } else if (request.path == QLatin1String("/helix/channels")) {
        response.body = channels(values);
    } else {
        response.status = 404;
        response.body = errorDocument(404, "Not Found", "");
    }
    return response;
}

bool HelixApi::isAuthorised(const HttpsServer::Request &request) const
{
    // The header names are lower case because parseRequest lowers them. The values are compared as
    // exact bytes, so the token must come as "Bearer " followed by it.
    return request.headers.value("client-id") == m_clientId.toUtf8() &&
           request.headers.value("authorization") == "Bearer " + m_accessToken.toUtf8();
}

QByteArray HelixApi::searchChannels(const QString &query) const
{
    QJsonArray data;
    // m_searches is shared with streams. With rotation on, the first such call uses 1 and the next
    // 2. With it off, 0 keeps the game's own id.
    const int rotation = m_rotateGames ? ++m_searches : 0;
    for (int index = 0; index < ChannelCatalog::channels().size(); ++index) {
        const SimChannel &channel = ChannelCatalog::channels().at(index);
        // An empty query matches no channel; any other query is a case-insensitive substring of
        // the channel name.
        if (query.isEmpty() || !channel.twitchName.contains(query, Qt::CaseInsensitive))
            continue;
        const SimChannel &game = gameOf(index);
        const QString gameId = ChannelCatalog::rotatedGameId(game.gameId, rotation);
        data.append(QJsonObject{
            {"broadcaster_login", channel.twitchName.toLower()},
            {"display_name", channel.twitchName},
            {"game_id", gameId},
            {"game_name", game.gameTitle},
            {"id", userIdOf(channel)},
            {"is_live", !m_offlineChannels.contains(index)},
            {"title", QStringLiteral("%1 on %2").arg(game.gameTitle, channel.twitchName)},
        });
    }
    return dataDocument(data);
}

QByteArray HelixApi::streams(const QStringList &logins) const
{
    // Only the live channels asked, each once; a login that is no channel is not live.
    QJsonArray data;
    // The same counter as searchChannels, so a streams call right after a search gets the next
    // rotation.
    const int rotation = m_rotateGames ? ++m_searches : 0;
    for (int index = 0; index < ChannelCatalog::channels().size(); ++index) {
        const SimChannel &channel = ChannelCatalog::channels().at(index);
        // Each catalogue channel is checked once, so a login asked twice yields one entry; offline
        // channels are skipped.
        if (!logins.contains(channel.twitchName, Qt::CaseInsensitive) ||
            m_offlineChannels.contains(index))
            continue;
        const SimChannel &game = gameOf(index);
        // The stream id is the game id plus 9000: "21" gives "9021".
        data.append(QJsonObject{
            {"id", QString::number(channel.gameId.toInt() + 9000)},
            {"user_id", userIdOf(channel)},
            {"user_login", channel.twitchName.toLower()},
            {"user_name", channel.twitchName},
            {"game_id", ChannelCatalog::rotatedGameId(game.gameId, rotation)},
            {"game_name", game.gameTitle},
            {"type", "live"},
            {"title", QStringLiteral("%1 on %2").arg(game.gameTitle, channel.twitchName)},
            {"viewer_count", 1},
            {"language", "en"},
        });
    }
    return QJsonDocument(QJsonObject{{"data", data}, {"pagination", QJsonObject()}})
        .toJson(QJsonDocument::Compact);
}

QByteArray HelixApi::users(const QStringList &logins) const
{
    // Each user asked once; a login that is no channel is no user.
    QJsonArray data;
    for (const SimChannel &channel : ChannelCatalog::channels()) {
        if (!logins.contains(channel.twitchName, Qt::CaseInsensitive))
            continue;
        data.append(QJsonObject{
            {"id", userIdOf(channel)},
            {"login", channel.twitchName.toLower()},
            {"display_name", channel.twitchName},
            {"type", ""},
            {"broadcaster_type", "partner"},
            {"description", QStringLiteral("Cloud gaming on %1").arg(channel.twitchName)},
            {"profile_image_url", ""},
            {"offline_image_url", ""},
            {"view_count", 0},
            {"created_at", "2019-03-01T12:00:00Z"},
        });
    }
    return dataDocument(data);
}

QByteArray HelixApi::channels(const QStringList &ids) const
{
    // Every channel asked, live or not, with the game it shows or showed last; unknown ids
    // are left out.
    QJsonArray data;
    for (int index = 0; index < ChannelCatalog::channels().size(); ++index) {
        const SimChannel &channel = ChannelCatalog::channels().at(index);
        // Ids match as exact strings, so "01021" does not find "1021".
        if (!ids.contains(userIdOf(channel)))
            continue;
        // No rotation here: the game id is that of gameOf's game as it stands.
        const SimChannel &game = gameOf(index);
        data.append(QJsonObject{
            {"broadcaster_id", userIdOf(channel)},
            {"broadcaster_login", channel.twitchName.toLower()},
            {"broadcaster_name", channel.twitchName},
            {"broadcaster_language", "en"},
            {"game_id", game.gameId},
            {"game_name", game.gameTitle},
            {"title", QStringLiteral("%1 on %2").arg(game.gameTitle, channel.twitchName)},
            {"delay", 0},
            {"tags", QJsonArray{"English"}},
        });
    }
    return dataDocument(data);
}

const SimChannel &HelixApi::gameOf(int channel) const
{
    // A switched channel reports the spare game's id and title in place of its own.
    return m_switchedChannels.contains(channel) ? ChannelCatalog::spareGame()
                                                : ChannelCatalog::channels().at(channel);
}

QByteArray HelixApi::games(const QStringList &ids) const
{
    QJsonArray data;
    // One entry per id asked, in the order asked, so duplicates repeat. findByGameId maps a
    // rotated id back to its game, and the id is echoed as sent, with that game's title.
    for (const QString &id : ids) {
        if (const SimChannel *channel = ChannelCatalog::findByGameId(id)) {
            // {width} and {height} stay literal in the URL.
            data.append(QJsonObject{
                {"box_art_url",
                 QStringLiteral("%1/boxart/%2-{width}x{height}.jpg").arg(m_boxArtBaseUrl, id)},
                {"id", id},
                {"name", channel->gameTitle},
            });
        }
    }
    return dataDocument(data);
}
