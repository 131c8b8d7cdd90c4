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

quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// IHDR is the first chunk: length, type, width, height, ..., then a CRC over type and data.
void declarePngSize(QByteArray &png, const QSize &size)
{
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
    int segment = 2;
    while (segment + 4 <= jpeg.size() && quint8(jpeg.at(segment + 1)) != 0xc0)
        segment += 2 + qFromBigEndian<quint16>(jpeg.constData() + segment + 2);
    qToBigEndian(quint16(size.height()), jpeg.data() + segment + 5);
    qToBigEndian(quint16(size.width()), jpeg.data() + segment + 7);
}

} // namespace

FakeTwitch::FakeTwitch()
{
    m_api.setHandler([this](const TestHttpsServer::Request &request) {
        TestHttpsServer::Response empty;
        empty.contentType = "application/json";
        empty.body = R"({"data":[]})";
        return m_apiAnswers.value(request.target, empty);
    });
    m_pictures.setHandler([this](const TestHttpsServer::Request &request) {
        TestHttpsServer::Response response;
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
    if (!m_api.listen(QHostAddress::LocalHost, apiPort) || !m_pictures.start())
        return false;
    TestEnvironment::trustTestCa();
    qputenv("VANDREL_TWITCH_API_URL", m_api.baseUrl().toUtf8());
    return true;
}

void FakeTwitch::answerSearch(const QString &query, const QByteArray &body, int status)
{
    TestHttpsServer::Response response;
    response.status = status;
    response.contentType = "application/json";
    response.body = body;
    m_apiAnswers.insert("/helix/search/channels?query=" + query.toUtf8(), response);
}

void FakeTwitch::answerGame(const QString &gameId, const QString &boxArtUrl, int status)
{
    const QJsonObject game{{"id", gameId}, {"name", "Some game"}, {"box_art_url", boxArtUrl}};
    TestHttpsServer::Response response;
    response.status = status;
    response.contentType = "application/json";
    response.body = QJsonDocument(QJsonObject{{"data", QJsonArray{game}}}).toJson();
    m_apiAnswers.insert("/helix/games?id=" + gameId.toUtf8(), response);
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
    QByteArray bytes = encodedImage(QSize(8, 8), format);
    if (qstrcmp(format, "PNG") == 0)
        declarePngSize(bytes, size);
    else
        declareJpegSize(bytes, size);
    return bytes;
}
