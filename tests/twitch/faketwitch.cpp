/*
 * FakeTwitch runs two local HTTPS servers: m_api answers Helix paths from in-memory maps filled by
 * setLive, setOffline, setCategory, answerGame and answerStreams, and m_pictures serves byte blobs
 * registered with servePicture by request target. Call start before the code under test sends
 * requests, because it trusts the test CA and points VANDREL_TWITCH_API_URL at the API server.
 * Channel names are stored lowercased, and user ids come from hashing the lowercased login, so
 * every endpoint agrees on them within one process. The image helpers build real encoded pictures,
 * or small ones whose headers declare a different size.
 */
#include "faketwitch.h"

#include "testenvironment.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

namespace
{

// Reflected CRC-32 with polynomial 0xedb88320, as PNG chunks use: it starts with all bits set and
// inverts the result.
quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is XORed in only then, with no branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// IHDR is the first chunk: length, type, width, height, ..., then a CRC over type and data.
void declarePngSize(QByteArray &png, const QSize &size)
{
    // Offset 12 is the 8-byte PNG signature plus IHDR's 4-byte length. Width goes at 16, height at
    // 20, and the CRC over type plus data (17 bytes) at 29. Without the new CRC, decoders reject
    // the chunk.
    const int type = 12;
    const int dataLength = 13;
    qToBigEndian(quint32(size.width()), png.data() + type + 4);
    qToBigEndian(quint32(size.height()), png.data() + type + 8);
    qToBigEndian(crc32(png.mid(type, 4 + dataLength)), png.data() + type + 4 + dataLength);
}

// Walks the segments after SOI to the baseline frame header (SOF0): marker, length,
// precision, height, width.
void declareJpegSize(QByteArray &jpeg, const QSize &size)
{
    // Scanning starts after the 2-byte SOI. A segment's length counts its own two bytes but not
    // the marker, hence the extra 2.
    int segment = 2;
    while (segment + 4 <= jpeg.size() && quint8(jpeg.at(segment + 1)) != 0xc0)
        segment += 2 + qFromBigEndian<quint16>(jpeg.constData() + segment + 2);
    // Inside SOF0, height is at offset 5 (marker 2, length 2, precision 1) and width at offset 7,
    // both big-endian.
    qToBigEndian(quint16(size.height()), jpeg.data() + segment + 5);
    qToBigEndian(quint16(size.width()), jpeg.data() + segment + 7);
}

} // namespace

FakeTwitch::FakeTwitch()
{
    m_api.setHandler(
        [this](const TestHttpsServer::Request &request) { return answerApi(request); });
    m_pictures.setHandler([this](const TestHttpsServer::Request &request) {
        TestHttpsServer::Response response;
        // A target that was never registered gets 404 with no body.
        const auto file = m_pictureFiles.constFind(request.target);
        if (file == m_pictureFiles.constEnd()) {
            response.status = 404;
            return response;
        }
        response.contentType = "application/octet-stream";
        response.body = file.value();
        return response;
    });
}

bool FakeTwitch::start(quint16 apiPort)
{
    // Only the API server takes apiPort; the picture server picks its own. The environment is
    // changed only after both servers are listening.
    if (!m_api.listen(QHostAddress::LocalHost, apiPort) || !m_pictures.start())
        return false;
    TestEnvironment::trustTestCa();
    qputenv("VANDREL_TWITCH_API_URL", m_api.baseUrl().toUtf8());
    return true;
}

void FakeTwitch::setLive(const QString &channel, const QString &gameId, const QString &gameName)
{
    // setLive also sets the category, so /helix/channels reports the game too. setOffline removes
    // only the stream and keeps the category.
    m_streams.insert(channel.toLower(), {gameId, gameName});
    setCategory(channel, gameId, gameName);
}

void FakeTwitch::setOffline(const QString &channel)
{
    m_streams.remove(channel.toLower());
}

void FakeTwitch::setCategory(const QString &channel, const QString &gameId, const QString &gameName)
{
    m_categories.insert(channel.toLower(), {gameId, gameName});
}

QString FakeTwitch::userId(const QString &channel)
{
    return QString::number(qHash(channel.toLower()));
}

void FakeTwitch::answerStreams(const QByteArray &body, int status,
                               const QMap<QByteArray, QByteArray> &headers)
{
    TestHttpsServer::Response response;
    response.status = status;
    response.headers = headers;
    response.contentType = "application/json";
    response.body = body;
    // Once set, this canned answer replaces every /helix/streams reply, whatever the query asks.
    m_streamsAnswer = response;
}

void FakeTwitch::answerGame(const QString &gameId, const QString &boxArtUrl, int status)
{
    m_games.insert(gameId, {boxArtUrl, status});
}

QList<TestHttpsServer::Request> FakeTwitch::apiRequests(const QString &path) const
{
    QList<TestHttpsServer::Request> matching;
    const QList<TestHttpsServer::Request> requests = m_api.requests();
    for (const TestHttpsServer::Request &request : requests) {
        if (request.path == path)
            matching.append(request);
    }
    return matching;
}

TestHttpsServer::Response FakeTwitch::answerApi(const TestHttpsServer::Request &request) const
{
    TestHttpsServer::Response response;
    response.contentType = "application/json";
    QJsonArray data;
    if (request.path == QLatin1String("/helix/streams")) {
        if (m_streamsAnswer)
            return *m_streamsAnswer;
        // Logins are matched case-insensitively, and unknown ones are dropped. user_login is
        // echoed lowercased, while user_name keeps the caller's spelling.
        const QStringList logins = request.query.allQueryItemValues(QStringLiteral("user_login"));
        for (const QString &login : logins) {
            const auto stream = m_streams.constFind(login.toLower());
            if (stream == m_streams.constEnd())
                continue;
            data.append(QJsonObject{{"user_login", login.toLower()},
                                    {"user_id", userId(login)},
                                    {"user_name", login},
                                    {"game_id", stream->gameId},
                                    {"game_name", stream->gameName},
                                    {"type", "live"}});
        }
    } else if (request.path == QLatin1String("/helix/users")) {
        const QStringList logins = request.query.allQueryItemValues(QStringLiteral("login"));
        for (const QString &login : logins)
            data.append(QJsonObject{{"id", userId(login)}, {"login", login.toLower()}});
    } else if (request.path == QLatin1String("/helix/channels")) {
        // Channels without a category are left out, as Helix leaves out unknown ids.
        const QStringList ids = request.query.allQueryItemValues(QStringLiteral("broadcaster_id"));
        // The loop walks the stored categories, not the requested ids, so the output follows map
        // order and a repeated id yields one entry.
        for (auto category = m_categories.cbegin(); category != m_categories.cend(); ++category) {
            if (ids.contains(userId(category.key())))
                data.append(QJsonObject{{"broadcaster_id", userId(category.key())},
                                        {"broadcaster_login", category.key()},
                                        {"game_id", category->gameId},
                                        {"game_name", category->gameName}});
        }
    } else if (request.path == QLatin1String("/helix/games")) {
        const QStringList ids = request.query.allQueryItemValues(QStringLiteral("id"));
        for (const QString &id : ids) {
            const auto game = m_games.constFind(id);
            if (game == m_games.constEnd())
                continue;
            // The first non-200 status among the found games becomes the response status. Those
            // games are still listed in the body.
            if (game->status != 200 && response.status == 200)
                response.status = game->status;
            data.append(
                QJsonObject{{"id", id}, {"name", "Some game"}, {"box_art_url", game->boxArtUrl}});
        }
    }
    // An unrecognised path still gets a JSON body with an empty data array.
    response.body = QJsonDocument(QJsonObject{{"data", data}}).toJson();
    return response;
}

void FakeTwitch::servePicture(const QString &path, const QByteArray &bytes)
{
    m_pictureFiles.insert(path.toUtf8(), bytes);
}

QString FakeTwitch::pictureUrl(const QString &path) const
{
    return m_pictures.baseUrl() + path;
}

QByteArray FakeTwitch::encodedImage(const QSize &size, const char *format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray FakeTwitch::pictureDeclaring(const QSize &size, const char *format)
{
    // The pixels are always 8×8, and only the header claims the given size. Any format other than
    // "PNG" is patched as a JPEG.
    QByteArray bytes = encodedImage(QSize(8, 8), format);
    if (qstrcmp(format, "PNG") == 0)
        declarePngSize(bytes, size);
    else
        declareJpegSize(bytes, size);
    return bytes;
}
