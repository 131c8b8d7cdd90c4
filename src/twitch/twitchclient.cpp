#include "twitchclient.h"

#include "serviceaddresses.h"

#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

namespace
{

const QString searchPath = QStringLiteral("/helix/search/channels?query=");
const QString gamesPath = QStringLiteral("/helix/games?id=");

// The API base as QUrl writes it back, so that request URLs built from it and the URLs
// of their replies compare equal as text.
QString normalizedApiBase()
{
    QString base = QUrl(ServiceAddresses::twitchApiUrl(), QUrl::TolerantMode).toString();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

int defaultPort(const QString &scheme)
{
    if (scheme == QLatin1String("https"))
        return 443;
    if (scheme == QLatin1String("http"))
        return 80;
    return -1;
}

QString lastPartAfter(const QString &text, const QString &separator)
{
    return text.split(separator, Qt::KeepEmptyParts).constLast();
}

} // namespace

TwitchClient::TwitchClient(const QString &clientId, const QString &accessToken, QObject *parent)
    : QObject(parent), clientId(clientId), accessToken(accessToken),
      networkManager(new QNetworkAccessManager(this)), apiBase(normalizedApiBase())
{
    connect(networkManager, &QNetworkAccessManager::finished, this, &TwitchClient::handleReply);
}

void TwitchClient::setCredentials(const QString &clientId, const QString &accessToken)
{
    this->clientId = clientId;
    this->accessToken = accessToken;
}

void TwitchClient::searchChannel(const QString &channel)
{
    sendRequest(apiBase + searchPath + channel);
}

void TwitchClient::requestBoxArt(const QString &channel, int width, int height)
{
    QString gameId;
    const auto game = channelGames.constFind(channel);
    if (game == channelGames.constEnd())
        emit channelImageGot(channel, QPixmap());
    else
        gameId = game.value();

    const auto running = imageRequests.find(gameId);
    if (running != imageRequests.end()) {
        // A known game is fetched once, whoever asks while the download runs.
        if (!gameId.isEmpty()) {
            if (running->channel != channel && !running->sharingChannels.contains(channel))
                running->sharingChannels.append(channel);
            return;
        }
        qCritical() << "Error! Channel image requested while previous request in progress!";
    }

    ImageRequest request;
    request.channel = channel;
    request.width = width;
    request.height = height;
    imageRequests.insert(gameId, request);
    sendRequest(apiBase + gamesPath + gameId);
}

void TwitchClient::handleReply(QNetworkReply *reply)
{
    reply->deleteLater();
    const QString replyUrl = reply->request().url().toString();
    qDebug() << "Got answer from url: " + replyUrl;

    if (replyUrl.startsWith(apiBase + searchPath))
        handleSearchReply(replyUrl, reply);
    else if (replyUrl.startsWith(apiBase + gamesPath))
        handleGamesReply(replyUrl, reply);
    else
        handlePictureReply(replyUrl, reply);
}

void TwitchClient::handleSearchReply(const QString &replyUrl, QNetworkReply *reply)
{
    const QString channel = lastPartAfter(replyUrl, QStringLiteral("query="));
    QString gameId;
    bool live = false;
    const QJsonArray results = dataArray(reply->readAll());
    for (const QJsonValue &value : results) {
        const QJsonObject result = value.toObject();
        if (result.value(QLatin1String("display_name")).toString().toLower() != channel.toLower() ||
            !result.contains(QLatin1String("is_live")))
            continue;
        gameId = result.value(QLatin1String("game_id")).toString();
        live = result.value(QLatin1String("is_live")).toBool();
        break;
    }

    qDebug() << "Remembering channel" << channel << "to have game id" << gameId;
    channelGames.insert(channel, gameId);
    if (live) {
        qDebug() << "Reporting channel" << channel << "to be online";
        emit channelOnline(channel);
    } else {
        qDebug() << "Reporting channel" << channel << "to be offline";
        emit channelOffline(channel);
    }
}

void TwitchClient::handleGamesReply(const QString &replyUrl, QNetworkReply *reply)
{
    const QString gameId = lastPartAfter(replyUrl, QStringLiteral("id="));
    const QString channel = channelGames.key(gameId);
    const ImageRequest request = imageRequests.value(gameId);

    QString imageUrl;
    const QJsonArray games = dataArray(reply->readAll());
    for (const QJsonValue &value : games) {
        const QJsonObject game = value.toObject();
        if (!game.contains(QLatin1String("box_art_url")))
            continue;
        imageUrl = game.value(QLatin1String("box_art_url"))
                       .toString()
                       .replace(QLatin1String("{width}"), QString::number(request.width))
                       .replace(QLatin1String("{height}"), QString::number(request.height));
        break;
    }
    imageUrl.replace(QLatin1Char(' '), QLatin1String("%20"));

    qDebug() << "Image URL for channel" << channel << "is" << imageUrl;
    imageRequests[gameId].imageUrl = imageUrl;
    sendRequest(imageUrl);
}

void TwitchClient::handlePictureReply(const QString &replyUrl, QNetworkReply *reply)
{
    // The reply carries the URL as QUrl writes it back ("%20" shows as a space), so the
    // stored text is compared in that same form.
    auto download = imageRequests.begin();
    while (download != imageRequests.end() &&
           (download.key().isEmpty() ||
            QUrl(download->imageUrl, QUrl::TolerantMode).toString() != replyUrl))
        ++download;
    if (download == imageRequests.end()) {
        qWarning() << "Got reply for unknown url" << replyUrl;
        return;
    }
    const ImageRequest request = download.value();
    imageRequests.erase(download);

    QImageReader reader(reply);
    const QPixmap pixmap = QPixmap::fromImage(reader.read());
    qDebug() << "Returning image for channel" << request.channel;
    emit channelImageGot(request.channel, pixmap);
    for (const QString &channel : request.sharingChannels)
        emit channelImageGot(channel, pixmap);
}

void TwitchClient::sendRequest(const QString &url)
{
    qDebug() << "Sending network request: " + url;
    QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
    request.setSslConfiguration(ServiceAddresses::tlsConfiguration());
    // The credentials belong to the API; the box-art host named in its answers gets none.
    if (isApiOrigin(request.url())) {
        request.setRawHeader("client-id", clientId.toUtf8());
        request.setRawHeader("Authorization",
                             QStringLiteral("Bearer %1").arg(accessToken).toUtf8());
    }
    networkManager->get(request);
}

bool TwitchClient::isApiOrigin(const QUrl &url) const
{
    const QUrl base(apiBase);
    return url.scheme() == base.scheme() && url.host() == base.host() &&
           url.port(defaultPort(url.scheme())) == base.port(defaultPort(base.scheme()));
}

QJsonArray TwitchClient::dataArray(const QByteArray &body)
{
    return QJsonDocument::fromJson(body).object().value(QLatin1String("data")).toArray();
}
