/*
 * Reads the JSON bodies of Helix answers into hashes keyed by lower-case login, by channel id or
 * by game id. The streams, users and channels readers go through helixData, which gives nothing
 * when the body has no "data" array, so a caller can tell an unreadable answer from one that names
 * no entries. The two box-art readers go through dataArray, where such a body simply yields no
 * games. In every reader the first entry for a key wins and later duplicates are skipped, and
 * sizedBoxArtAddress fills in a template that a games answer named.
 */
#include "twitch/helixanswer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace
{

QJsonArray dataArray(const QByteArray &body)
{
    // A body that is not JSON, not an object, or has nothing usable under "data" gives an empty
    // array, so the box-art readers see no games rather than a failure.
    return QJsonDocument::fromJson(body).object().value(QLatin1String("data")).toArray();
}

std::optional<QJsonArray> helixData(const QByteArray &body)
{
    const QJsonValue data = QJsonDocument::fromJson(body).object().value(QLatin1String("data"));
    // An absent or non-array "data" gives nothing, while an empty array is a valid answer that
    // names no entries.
    if (!data.isArray())
        return std::nullopt;
    return data.toArray();
}

} // namespace

namespace HelixAnswer
{

std::optional<LiveChannels> liveChannels(const QByteArray &body)
{
    const std::optional<QJsonArray> streams = helixData(body);
    if (!streams)
        return std::nullopt;
    LiveChannels channels;
    for (const QJsonValue &value : *streams) {
        const QJsonObject stream = value.toObject();
        // Lower case lets a lookup by any spelling of the channel match; an entry without a login
        // cannot be keyed and is skipped.
        const QString login = stream.value(QLatin1String("user_login")).toString().toLower();
        // Helix marks a stream that went wrong with an empty type: not live.
        if (login.isEmpty() || channels.contains(login) ||
            stream.value(QLatin1String("type")).toString() != QLatin1String("live"))
            continue;
        // Fields go in ChannelState's order: game id, game name, live, user id. Missing fields
        // read as empty strings, so a stream without a game keeps an empty gameId.
        channels.insert(login, {stream.value(QLatin1String("game_id")).toString(),
                                stream.value(QLatin1String("game_name")).toString(), true,
                                stream.value(QLatin1String("user_id")).toString()});
    }
    return channels;
}

std::optional<QHash<QString, QString>> userIds(const QByteArray &body)
{
    const std::optional<QJsonArray> users = helixData(body);
    if (!users)
        return std::nullopt;
    QHash<QString, QString> ids;
    for (const QJsonValue &value : *users) {
        const QJsonObject user = value.toObject();
        const QString login = user.value(QLatin1String("login")).toString().toLower();
        const QString id = user.value(QLatin1String("id")).toString();
        // Both login and id must be present, and a repeated login keeps the first id named.
        if (!login.isEmpty() && !id.isEmpty() && !ids.contains(login))
            ids.insert(login, id);
    }
    return ids;
}

std::optional<Categories> channelCategories(const QByteArray &body)
{
    const std::optional<QJsonArray> channels = helixData(body);
    if (!channels)
        return std::nullopt;
    Categories categories;
    for (const QJsonValue &value : *channels) {
        const QJsonObject channel = value.toObject();
        const QString id = channel.value(QLatin1String("broadcaster_id")).toString();
        // A repeated channel id keeps its first category; a missing game reads as empty id and
        // name.
        if (!id.isEmpty() && !categories.contains(id))
            categories.insert(id, {channel.value(QLatin1String("game_id")).toString(),
                                   channel.value(QLatin1String("game_name")).toString()});
    }
    return categories;
}

QHash<QString, QString> boxArtTemplates(const QByteArray &body)
{
    QHash<QString, QString> templates;
    const QJsonArray games = dataArray(body);
    for (const QJsonValue &value : games) {
        const QJsonObject game = value.toObject();
        const QString id = game.value(QLatin1String("id")).toString();
        // The field's presence is checked so a game without box art is left out rather than mapped
        // to an empty template.
        if (!id.isEmpty() && game.contains(QLatin1String("box_art_url")) && !templates.contains(id))
            templates.insert(id, game.value(QLatin1String("box_art_url")).toString());
    }
    return templates;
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
    // The template is taken by value, so the replacements work on a copy. For example,
    // "a/{width}x{height} b.jpg" at 52 by 72 becomes "a/52x72%20b.jpg"; spaces are escaped so the
    // result reads as one address.
    return boxArtTemplate.replace(QLatin1String("{width}"), QString::number(width))
        .replace(QLatin1String("{height}"), QString::number(height))
        .replace(QLatin1Char(' '), QLatin1String("%20"));
}

} // namespace HelixAnswer
