/*
 * Holds the simulator's fixed six channels and one spare game, and finds them by index, name or
 * game id. A game id can be rotated by adding multiples of rotationStep; findByGameId strips the
 * rotation with a remainder, so any rotated id still finds its game.
 */
#include "channelcatalog.h"

namespace ChannelCatalog
{

namespace
{
// Above every game's own id.
const qint64 rotationStep = 100000;
} // namespace

const QVector<SimChannel> &channels()
{
    static const QVector<SimChannel> all = {
        {"Vandrel_TV", "50001", "Starfall Rally", QColor(0x1f, 0x6f, 0xd1)},
        {"Vandrel_live", "50002", "Moss Kingdom", QColor(0x2e, 0x9e, 0x4f)},
        {"Vandrel_chat", "50003", "Word Harbour", QColor(0xe0, 0x8a, 0x1e)},
        {"Vandrel_ps3", "50004", "Iron Orbit", QColor(0x8e, 0x3c, 0xc8)},
        {"Vandrel_ps4", "50005", "Ember Coast", QColor(0xc8, 0x32, 0x3c)},
        {"Vandrel_ns", "50006", "Pocket Tides", QColor(0x17, 0xa2, 0xa8)},
    };
    return all;
}

const SimChannel &spareGame()
{
    static const SimChannel spare = {"", "50007", "Lantern Vale", QColor(0xb8, 0x9a, 0x2a)};
    return spare;
}

// A number is returned only when it is a valid index ("7" gives -1); otherwise names compare
// case-insensitively, so "vandrel_tv" gives 0.
int indexOf(const QString &nameOrNumber)
{
    bool isNumber = false;
    const int number = nameOrNumber.toInt(&isNumber);
    if (isNumber)
        return number >= 0 && number < channels().size() ? number : -1;
    for (int i = 0; i < channels().size(); ++i) {
        if (channels().at(i).twitchName.compare(nameOrNumber, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

const SimChannel *findByGameId(const QString &gameId)
{
    // "250003" % 100000 gives "50003", the Word Harbour channel; text that is not a number gives
    // "0", which matches nothing.
    const QString ownId = QString::number(gameId.toLongLong() % rotationStep);
    for (const SimChannel &channel : channels()) {
        if (channel.gameId == ownId)
            return &channel;
    }
    return ownId == spareGame().gameId ? &spareGame() : nullptr;
}

QString rotatedGameId(const QString &gameId, int rotation)
{
    // rotatedGameId("50003", 2) gives "250003".
    return QString::number(gameId.toLongLong() + qint64{rotation} * rotationStep);
}

} // namespace ChannelCatalog
