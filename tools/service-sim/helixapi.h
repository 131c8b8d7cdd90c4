#pragma once

#include "httpsserver.h"
#include "ratelimit.h"

struct SimChannel;

#include <QSet>

// A Twitch Helix-compatible API for the six channels: channel search, live streams, users,
// channel information and games, answering only requests that carry the service's client id
// and access token, within the request budget when one is set.
class HelixApi
{
public:
    HelixApi(QString clientId, QString accessToken, QString boxArtBaseUrl, int requestsPerMinute)
        : m_clientId(std::move(clientId)), m_accessToken(std::move(accessToken)),
          m_boxArtBaseUrl(std::move(boxArtBaseUrl)), m_rateLimit(requestsPerMinute)
    {
    }

    HttpsServer::Response handle(const HttpsServer::Request &request);
    // The channel shows the spare game from now on, or its own again if it did.
    void switchGame(int channel);
    // The channel streams (the default) or not.
    void setLive(int channel, bool live);
    // Shifts every Ratelimit-Reset by this many seconds.
    void setResetOffsetSeconds(int seconds) { m_resetOffsetSeconds = seconds; }
    // Every search names a game no search named before.
    void setRotateGames(bool rotate) { m_rotateGames = rotate; }

private:
    HttpsServer::Response answer(const HttpsServer::Request &request) const;
    bool isAuthorised(const HttpsServer::Request &request) const;
    QByteArray searchChannels(const QString &query) const;
    QByteArray streams(const QStringList &logins) const;
    QByteArray users(const QStringList &logins) const;
    QByteArray channels(const QStringList &ids) const;
    QByteArray games(const QStringList &ids) const;
    const SimChannel &gameOf(int channel) const;

    QString m_clientId;
    QString m_accessToken;
    QString m_boxArtBaseUrl;
    RateLimit m_rateLimit;
    QSet<int> m_switchedChannels;
    QSet<int> m_offlineChannels;
    int m_resetOffsetSeconds = 0;
    bool m_rotateGames = false;
    mutable int m_searches = 0;
};
