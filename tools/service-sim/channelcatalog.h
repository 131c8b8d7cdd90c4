#pragma once

#include <QColor>
#include <QString>
#include <QVector>

// The six channels the simulated service runs, each showing its own game.
struct SimChannel {
    QString twitchName;
    QString gameId;
    QString gameTitle;
    QColor boxArtColour;
};

namespace ChannelCatalog
{

const QVector<SimChannel> &channels();
// A game no channel shows until one switches to it (the "switch" command).
const SimChannel &spareGame();
// Index of the channel named (case-insensitive) or given by its number, or -1.
int indexOf(const QString &nameOrNumber);
// The channel showing the game, or the spare game; a rotated game id finds the game it
// was made from.
const SimChannel *findByGameId(const QString &gameId);
// A game id of its own for the game's `rotation`th appearance (0: the game's own id).
QString rotatedGameId(const QString &gameId, int rotation);

} // namespace ChannelCatalog
