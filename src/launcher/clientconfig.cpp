/*
 * Builds the launcher's channel table and service settings. The constructor sets built-in
 * defaults, and applyJson() lays over them the sections a service answer carries. Channels are
 * looked up by position through channelAt(), and the three readers turn its null for an unknown
 * number into empty values.
 */
#include "launcher/clientconfig.h"

#include <QDebug>
#include <QJsonArray>

namespace
{

// The service runs these channels; a configuration with another number is suspect.
QList<ChannelConfig> defaultChannels()
{
    // Six channels, each with no Moonlight arguments and no control server; applyJson() compares a
    // received table's count against this one's.
    return {
        ChannelConfig(QStringLiteral("Vandrel_TV")),
        ChannelConfig(QStringLiteral("Vandrel_live")),
        ChannelConfig(QStringLiteral("Vandrel_chat")),
        ChannelConfig(QStringLiteral("Vandrel_ps3")),
        ChannelConfig(QStringLiteral("Vandrel_ps4")),
        ChannelConfig(QStringLiteral("Vandrel_ns")),
    };
}

} // namespace

ChannelConfig::ChannelConfig(const QString &twitchName, const QStringList &moonlightArguments,
                             const QString &controlServer)
    : twitchName(twitchName), moonlightArguments(moonlightArguments), controlServer(controlServer)
{
}

ChannelConfig ChannelConfig::fromJson(const QJsonObject &object)
{
    QStringList arguments;
    // When the key is absent the list stays empty; entries that are not strings become empty
    // strings, as QJsonValue::toString() makes them.
    if (object.contains(QLatin1String("moonlightArguments"))) {
        const QJsonArray values = object.value(QLatin1String("moonlightArguments")).toArray();
        for (const QJsonValue &value : values)
            arguments.append(value.toString());
    }
    return ChannelConfig(object.value(QLatin1String("twitchName")).toString(), arguments,
                         object.value(QLatin1String("controlServer")).toString());
}

ClientConfig::ClientConfig()
{
    setDefaults();
}

void ClientConfig::setDefaults()
{
    m_moonlightPath = QStringLiteral("moonlight");
    m_channels = defaultChannels();
}

void ClientConfig::applyJson(const QJsonObject &object)
{
    // Each section is optional and leaves the earlier values when absent. A section that is
    // present but not an object reads as an empty one and clears both of its fields.
    if (object.contains(QLatin1String("twitch"))) {
        const QJsonObject twitch = object.value(QLatin1String("twitch")).toObject();
        m_clientId = twitch.value(QLatin1String("clientId")).toString();
        m_secretKey = twitch.value(QLatin1String("secretKey")).toString();
    }
    if (object.contains(QLatin1String("upgradeVersion"))) {
        const QJsonObject upgrade = object.value(QLatin1String("upgradeVersion")).toObject();
        m_latestVersion = upgrade.value(QLatin1String("latestVersion")).toString();
        m_downloadUrl = upgrade.value(QLatin1String("downloadUrl")).toString();
    }
    if (object.contains(QLatin1String("channels"))) {
        // A channels array replaces the whole table; an empty array leaves no channels.
        m_channels.clear();
        const QJsonArray channels = object.value(QLatin1String("channels")).toArray();
        for (const QJsonValue &channel : channels)
            m_channels.append(ChannelConfig::fromJson(channel.toObject()));
        const int expected = defaultChannels().size();
        // A count other than six is only logged, and the table is kept as received.
        if (m_channels.size() != expected)
            qWarning() << "Warning! Got" << m_channels.size() << "channels, expected" << expected;
    }
}

const ChannelConfig *ClientConfig::channelAt(int gameNo) const
{
    // The pointer points into m_channels and holds only until the table is next replaced.
    return hasChannel(gameNo) ? &m_channels.at(gameNo) : nullptr;
}

QString ClientConfig::channelName(int gameNo) const
{
    const ChannelConfig *channel = channelAt(gameNo);
    return channel ? channel->twitchName : QString();
}

QString ClientConfig::channelControlServer(int gameNo) const
{
    const ChannelConfig *channel = channelAt(gameNo);
    return channel ? channel->controlServer : QString();
}

QStringList ClientConfig::channelArguments(int gameNo) const
{
    const ChannelConfig *channel = channelAt(gameNo);
    return channel ? channel->moonlightArguments : QStringList();
}
