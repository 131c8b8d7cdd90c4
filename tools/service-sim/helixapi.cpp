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

} // namespace

HttpsServer::Response HelixApi::handle(const HttpsServer::Request &request)
{
    if (!m_rateLimit.isActive())
        return answer(request);
    HttpsServer::Response response;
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
    response.headers.insert("Ratelimit-Reset", QByteArray::number(m_rateLimit.resetEpochSeconds() +
                                                                  m_resetOffsetSeconds));
    return response;
}

void HelixApi::switchGame(int channel)
{
    if (!m_switchedChannels.remove(channel))
        m_switchedChannels.insert(channel);
}

HttpsServer::Response HelixApi::answer(const HttpsServer::Request &request) const
{
    HttpsServer::Response response;
    response.contentType = "application/json; charset=utf-8";
    if (!isAuthorised(request)) {
        qDebug() << "Helix: request without valid client id and token refused";
        response.status = 401;
        response.body = errorDocument(401, "Unauthorized", "OAuth token is missing or invalid");
    } else if (request.path == QLatin1String("/helix/search/channels")) {
        response.body = searchChannels(request.query.queryItemValue("query", QUrl::FullyDecoded));
    } else if (request.path == QLatin1String("/helix/games")) {
        response.body = games(request.query.allQueryItemValues("id", QUrl::FullyDecoded));
    } else {
        response.status = 404;
        response.body = errorDocument(404, "Not Found", "");
    }
    return response;
}

bool HelixApi::isAuthorised(const HttpsServer::Request &request) const
{
    return request.headers.value("client-id") == m_clientId.toUtf8() &&
           request.headers.value("authorization") == "Bearer " + m_accessToken.toUtf8();
}

QByteArray HelixApi::searchChannels(const QString &query) const
{
    QJsonArray data;
    const int rotation = m_rotateGames ? ++m_searches : 0;
    for (int index = 0; index < ChannelCatalog::channels().size(); ++index) {
        const SimChannel &channel = ChannelCatalog::channels().at(index);
        if (query.isEmpty() || !channel.twitchName.contains(query, Qt::CaseInsensitive))
            continue;
        const SimChannel &game =
            m_switchedChannels.contains(index) ? ChannelCatalog::spareGame() : channel;
        const QString gameId = ChannelCatalog::rotatedGameId(game.gameId, rotation);
        data.append(QJsonObject{
            {"broadcaster_login", channel.twitchName.toLower()},
            {"display_name", channel.twitchName},
            {"game_id", gameId},
            {"game_name", game.gameTitle},
            {"id", QString::number(channel.gameId.toInt() + 1000)},
            {"is_live", true},
            {"title", QStringLiteral("%1 on %2").arg(game.gameTitle, channel.twitchName)},
        });
    }
    return dataDocument(data);
}

QByteArray HelixApi::games(const QStringList &ids) const
{
    QJsonArray data;
    for (const QString &id : ids) {
        if (const SimChannel *channel = ChannelCatalog::findByGameId(id)) {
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
