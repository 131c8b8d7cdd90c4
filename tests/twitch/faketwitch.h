#pragma once

#include "testhttpsserver.h"

#include <QMap>
#include <QSize>
#include <optional>

// The Twitch side for tests: a Helix-like API server and a separate box-art host, both
// HTTPS on 127.0.0.1. A streams request is answered with the live channels it names, a
// users request with an id for every login, a channels request with the category of
// the channels it names, a games request with the known games it names; unknown pictures
// 404.
class FakeTwitch
{
public:
    FakeTwitch();

    // Starts both servers (the API server on apiPort, 0 for one the system picks), trusts
    // the test CA and points the launcher at the API server; clients created afterwards
    // use it.
    bool start(quint16 apiPort = 0);

    // The channel streams `gameId` until setOffline; its category becomes that game.
    void setLive(const QString &channel, const QString &gameId,
                 const QString &gameName = QStringLiteral("Some game"));
    void setOffline(const QString &channel);
    // The game the channel is set to show, live or not.
    void setCategory(const QString &channel, const QString &gameId,
                     const QString &gameName = QStringLiteral("Some game"));
    // Twitch's id of the channel's user.
    static QString userId(const QString &channel);
    // Every streams request gets this answer from now on, whatever it asks, until
    // answerStreamsFromChannels.
    void answerStreams(const QByteArray &body, int status = 200,
                       const QMap<QByteArray, QByteArray> &headers = {});
    void answerStreamsFromChannels() { m_streamsAnswer.reset(); }
    // The game's box-art URL template; a games request naming the game gets `status` (the
    // first such status among the games it names) when it is not 200.
    void answerGame(const QString &gameId, const QString &boxArtUrl, int status = 200);
    // What the API server answers unless told otherwise.
    TestHttpsServer::Response answerApi(const TestHttpsServer::Request &request) const;
    // The requests to the API whose path is `path` ("/helix/streams", "/helix/games").
    QList<TestHttpsServer::Request> apiRequests(const QString &path) const;
    void servePicture(const QString &path, const QByteArray &bytes);
    QString pictureUrl(const QString &path) const;

    TestHttpsServer &api() { return m_api; }
    TestHttpsServer &pictures() { return m_pictures; }

    static QByteArray encodedImage(const QSize &size, const char *format);
    // A small, well-formed "PNG" or "JPG" file whose header declares `size`, far more
    // pixels than it holds.
    static QByteArray pictureDeclaring(const QSize &size, const char *format);

private:
    struct Stream {
        QString gameId;
        QString gameName;
    };
    struct Game {
        QString boxArtUrl;
        int status;
    };

    TestHttpsServer m_api;
    TestHttpsServer m_pictures;
    QMap<QString, Stream> m_streams;
    QMap<QString, Stream> m_categories;
    QMap<QString, Game> m_games;
    std::optional<TestHttpsServer::Response> m_streamsAnswer;
    QMap<QByteArray, QByteArray> m_pictureFiles;
};
