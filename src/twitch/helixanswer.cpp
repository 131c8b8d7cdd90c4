#include "twitch/helixanswer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace
{

QJsonArray dataArray(const QByteArray &body)
{
    return QJsonDocument::fromJson(body).object().value(QLatin1String("data")).toArray();
}

} // namespace

namespace HelixAnswer
{

ChannelState searchedChannel(const QByteArray &body, const QString &channel)
{
    ChannelState state;
    const QJsonArray results = dataArray(body);
    for (const QJsonValue &value : results) {
        const QJsonObject result = value.toObject();
        if (result.value(QLatin1String("display_name")).toString().toLower() != channel.toLower() ||
            !result.contains(QLatin1String("is_live")))
            continue;
        state.gameId = result.value(QLatin1String("game_id")).toString();
        state.gameName = result.value(QLatin1String("game_name")).toString();
        state.live = result.value(QLatin1String("is_live")).toBool();
        break;
    }
    return state;
}

QString boxArtTemplate(const QByteArray &body)
{
    const QJsonArray games = dataArray(body);
    for (const QJsonValue &value : games) {
        const QJsonObject game = value.toObject();
        if (game.contains(QLatin1String("box_art_url")))
            return game.value(QLatin1String("box_art_url")).toString();
    }
    return QString();
}

QString sizedBoxArtAddress(QString boxArtTemplate, int width, int height)
{
    return boxArtTemplate.replace(QLatin1String("{width}"), QString::number(width))
        .replace(QLatin1String("{height}"), QString::number(height))
        .replace(QLatin1Char(' '), QLatin1String("%20"));
}

} // namespace HelixAnswer
