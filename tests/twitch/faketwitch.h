#pragma once

#include "testhttpsserver.h"

#include <QMap>
#include <QSize>

// The Twitch side for tests: a Helix-like API server and a separate box-art host, both
// HTTPS on 127.0.0.1. Unknown searches and games answer an empty "data" array, unknown
// pictures 404.
class FakeTwitch
{
public:
    FakeTwitch();

    // Starts both servers (the API server on apiPort, 0 for one the system picks), trusts
    // the test CA and points the launcher at the API server; clients created afterwards
    // use it.
    bool start(quint16 apiPort = 0);

    void answerSearch(const QString &query, const QByteArray &body, int status = 200);
    // A games answer whose only game has this box-art URL template.
    void answerGame(const QString &gameId, const QString &boxArtUrl, int status = 200);
    void servePicture(const QString &path, const QByteArray &bytes);
    QString pictureUrl(const QString &path) const;

    TestHttpsServer &api() { return m_api; }
    TestHttpsServer &pictures() { return m_pictures; }

    static QByteArray encodedImage(const QSize &size, const char *format);
    // A small, well-formed "PNG" or "JPG" file whose header declares `size`, far more
    // pixels than it holds.
    static QByteArray pictureDeclaring(const QSize &size, const char *format);

private:
    TestHttpsServer m_api;
    TestHttpsServer m_pictures;
    QMap<QByteArray, TestHttpsServer::Response> m_apiAnswers;
    QMap<QByteArray, QByteArray> m_pictureFiles;
};
