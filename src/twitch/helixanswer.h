#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

// Reading the Helix API's answers, which come from afar: any bytes at all are read
// without harm, and bytes that are no Helix answer (no JSON object with a "data" array)
// read as none.
namespace HelixAnswer
{

struct ChannelState {
    QString gameId; // empty when the channel shows no game
    QString gameName;
    bool live = false;
    QString userId; // the channel's id, empty when the answer names none
};
using LiveChannels = QHash<QString, ChannelState>;

// The game a channel is set to show, live or not; empty when it never showed one.
struct Category {
    QString gameId;
    QString gameName;
};
// By channel id.
using Categories = QHash<QString, Category>;

// The live channels a streams answer names, by their login in lower case; a channel it
// does not name is offline. Nothing when the body is no Helix answer.
std::optional<LiveChannels> liveChannels(const QByteArray &body);

// The channel ids a users answer names, by login in lower case. Nothing when the body is
// no Helix answer.
std::optional<QHash<QString, QString>> userIds(const QByteArray &body);

// The categories a channels answer names, by channel id. Nothing when the body is no Helix
// answer.
std::optional<Categories> channelCategories(const QByteArray &body);

// The box art address templates ("{width}" and "{height}" in them) a games answer names,
// by game id.
QHash<QString, QString> boxArtTemplates(const QByteArray &body);

// The box art address template that a games answer names first; empty when it names none.
QString boxArtTemplate(const QByteArray &body);

// The address of a box art at `width` by `height` from its template.
QString sizedBoxArtAddress(QString boxArtTemplate, int width, int height);

} // namespace HelixAnswer
