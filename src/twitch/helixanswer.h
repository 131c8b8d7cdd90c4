#pragma once

#include <QByteArray>
#include <QString>

// Reading the Helix API's answers, which come from afar: any bytes at all read as an
// answer that found nothing.
namespace HelixAnswer
{

struct ChannelState {
    QString gameId; // empty when the channel shows no game
    QString gameName;
    bool live = false;
};

// What a search answer says about `channel` (its display name in any case); a channel
// the answer does not name is offline with no game.
ChannelState searchedChannel(const QByteArray &body, const QString &channel);

// The box art address template ("{width}" and "{height}" in it) that a games answer
// names first; empty when it names none.
QString boxArtTemplate(const QByteArray &body);

// The address of a box art at `width` by `height` from its template.
QString sizedBoxArtAddress(QString boxArtTemplate, int width, int height);

} // namespace HelixAnswer
