#include "twitch/twitchclient.h"

#include "logging/secretredactor.h"
#include "network/serviceaddresses.h"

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

QString apiBaseWithoutTrailingSlash()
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

} // namespace

TwitchClient::TwitchClient(const QString &clientId, const QString &accessToken, QObject *parent)
    : QObject(parent), m_clientId(clientId), m_accessToken(accessToken),
      m_network(new QNetworkAccessManager(this)), m_apiBase(apiBaseWithoutTrailingSlash())
{
    SecretRedactor::addSecret(accessToken);
}

void TwitchClient::setCredentials(const QString &clientId, const QString &accessToken)
{
    m_clientId = clientId;
    m_accessToken = accessToken;
    SecretRedactor::addSecret(accessToken);
}

void TwitchClient::searchChannel(const QString &channel)
{
    sendRequest(m_apiBase + searchPath + channel,
                [this, channel](QNetworkReply *reply) { handleSearchReply(channel, reply); });
}

void TwitchClient::requestBoxArt(const QString &channel, int width, int height)
{
    QString gameId;
    const auto game = m_channelGames.constFind(channel);
    if (game == m_channelGames.constEnd())
        emit channelImageGot(channel, QPixmap());
    else
        gameId = game.value();

    const auto running = m_imageRequests.find(gameId);
    if (running != m_imageRequests.end()) {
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
    m_imageRequests.insert(gameId, request);
    sendRequest(m_apiBase + gamesPath + gameId,
                [this, gameId](QNetworkReply *reply) { handleGamesReply(gameId, reply); });
}

void TwitchClient::handleSearchReply(const QString &channel, QNetworkReply *reply)
{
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
    m_channelGames.insert(channel, gameId);
    if (live) {
        qDebug() << "Reporting channel" << channel << "to be online";
        emit channelOnline(channel);
    } else {
        qDebug() << "Reporting channel" << channel << "to be offline";
        emit channelOffline(channel);
    }
}

void TwitchClient::handleGamesReply(const QString &gameId, QNetworkReply *reply)
{
    const QString channel = m_channelGames.key(gameId);
    const ImageRequest request = m_imageRequests.value(gameId);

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
    sendRequest(imageUrl,
                [this, gameId](QNetworkReply *reply) { handlePictureReply(gameId, reply); });
}

void TwitchClient::handlePictureReply(const QString &gameId, QNetworkReply *reply)
{
    // Channels without a game share no download: there is no picture to hand out.
    if (gameId.isEmpty()) {
        qWarning() << "Got reply for unknown url" << reply->request().url().toString();
        return;
    }
    const ImageRequest request = m_imageRequests.take(gameId);

    QImageReader reader(reply);
    const QPixmap pixmap = QPixmap::fromImage(reader.read());
    qDebug() << "Returning image for channel" << request.channel;
    emit channelImageGot(request.channel, pixmap);
    for (const QString &channel : request.sharingChannels)
        emit channelImageGot(channel, pixmap);
}

void TwitchClient::sendRequest(const QString &url, const ReplyHandler &handler)
{
    qDebug() << "Sending network request: " + url;
    QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
    request.setSslConfiguration(ServiceAddresses::tlsConfiguration());
    // The credentials belong to the API; the box-art host named in its answers gets none.
    if (isApiOrigin(request.url())) {
        request.setRawHeader("client-id", m_clientId.toUtf8());
        request.setRawHeader("Authorization",
                             QStringLiteral("Bearer %1").arg(m_accessToken).toUtf8());
    }
    QNetworkReply *reply = m_network->get(request);
    ++m_repliesInFlight;
    connect(reply, &QNetworkReply::finished, this, [this, reply, handler] {
        reply->deleteLater();
        qDebug() << "Got answer from url: " + reply->request().url().toString();
        handler(reply);
        // A kept connection holds every TLS session it was handed, so it grows with each
        // refresh; between refreshes nothing is in flight and the connections go.
        if (--m_repliesInFlight == 0)
            m_network->clearConnectionCache();
    });
}

bool TwitchClient::isApiOrigin(const QUrl &url) const
{
    const QUrl base(m_apiBase);
    return url.scheme() == base.scheme() && url.host() == base.host() &&
           url.port(defaultPort(url.scheme())) == base.port(defaultPort(base.scheme()));
}

QJsonArray TwitchClient::dataArray(const QByteArray &body)
{
    return QJsonDocument::fromJson(body).object().value(QLatin1String("data")).toArray();
}
