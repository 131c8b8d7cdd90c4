#include "faketwitch.h"

#include "testenvironment.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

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

void FakeTwitch::answerGame(const QString &gameId, const QString &boxArtUrl)
{
    const QJsonObject game{{"id", gameId}, {"name", "Some game"}, {"box_art_url", boxArtUrl}};
    TestHttpsServer::Response response;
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
