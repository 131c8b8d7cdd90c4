#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

struct ChannelConfig {
    ChannelConfig(const QString &twitchName, const QStringList &moonlightArguments = {},
                  const QString &controlServer = {});

    static ChannelConfig fromJson(const QJsonObject &object);

    QString twitchName;
    QStringList moonlightArguments;
    QString controlServer;
};

// The configuration the service hands over at login, with the built-in defaults that
// apply until then. A channel's position in the table is its channel number.
class ClientConfig
{
public:
    ClientConfig();

    void setDefaults();
    void applyJson(const QJsonObject &object);

    QString clientId() const { return m_clientId; }
    QString secretKey() const { return m_secretKey; }
    QString moonlightPath() const { return m_moonlightPath; }
    QString latestVersion() const { return m_latestVersion; }
    QString downloadUrl() const { return m_downloadUrl; }
    void setMoonlightPath(const QString &path) { m_moonlightPath = path; }

    // Reads by channel number; a number outside the table answers empty values.
    QString channelName(int gameNo) const;
    QString channelControlServer(int gameNo) const;
    QStringList channelArguments(int gameNo) const;
    int channelCount() const { return m_channels.size(); }
    bool hasChannel(int gameNo) const { return gameNo >= 0 && gameNo < m_channels.size(); }

private:
    const ChannelConfig *channelAt(int gameNo) const;

    QString m_clientId;
    QString m_secretKey;
    QString m_moonlightPath;
    QString m_latestVersion;
    QString m_downloadUrl;
    QList<ChannelConfig> m_channels;
};
